#pragma once
// The per-user settings store: text values addressed by application title,
// section and key. It lives in the user's own settings folder; tests put a
// temporary file in its place so they never touch the user's settings.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace tv {

// The stored text, or `defaultValue` when the key is not in the store.
QString GetSetting(const QString &appName, const QString &section, const QString &key,
                   const QString &defaultValue);
// False when the value could not be stored (folder not writable, disk full),
// with the system's reason in `why`; the store is then exactly as it was.
bool SaveSetting(const QString &appName, const QString &section, const QString &key,
                 const QString &value, QString *why = nullptr);
// Several keys of one section in one reading: each key's stored text, or its
// default (the pair's second) when it is not in the store.
QStringList GetSettings(const QString &appName, const QString &section,
                        const std::vector<std::pair<QString, QString>> &keysAndDefaults);
// Several keys of one section in one write, in the order given. A save that
// would leave the file's bytes as they are does not write it.
bool SaveSettings(const QString &appName, const QString &section,
                  const std::vector<std::pair<QString, QString>> &values, QString *why = nullptr);

// Tests: every read and write goes to the INI file `path` instead; an empty
// path goes back to the user's store.
// Returns the file set before.
QString SetSettingsFileForTests(const QString &path);

} // namespace tv
