#include "platform/Settings.h"

#include "platform/InstallFolder.h"
#include "platform/TextFile.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

namespace tv {

// The store is an INI file as QSettings writes it ("[section]", then
// "key=value" lines). It is read and written here, not through QSettings:
// QSettings saves through QSaveFile, whose commit() in Qt 6.4 renames an
// empty file into place when the disk is full, and it caches what it read.
// A save rewrites the whole file through the text file layer, so a failed
// save leaves the old file as it was; lines it does not change keep their
// bytes.

namespace {

QString &testFile()
{
    static QString path;
    return path;
}

QString storePath(const QString &appName)
{
    if (!testFile().isEmpty())
        return testFile();
    // Where QSettings keeps an INI file of organization "Tarvento" for the user.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Tarvento/")
        + appName + QStringLiteral(".ini");
}

QByteArrayList splitLines(const QByteArray &bytes)
{
    QByteArrayList lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

// The section a "[name]" line opens, or a null array for any other line.
QByteArray sectionOf(const QByteArray &line)
{
    const QByteArray t = line.trimmed();
    if (t.size() >= 2 && t.startsWith('[') && t.endsWith(']'))
        return t.mid(1, t.size() - 2).trimmed();
    return QByteArray();
}

bool keyLine(const QByteArray &line, QByteArray &key, QByteArray &value)
{
    const qsizetype eq = line.indexOf('=');
    if (eq < 0 || line.trimmed().startsWith(';'))
        return false;
    key = line.left(eq).trimmed();
    value = line.mid(eq + 1).trimmed();
    return true;
}

QString unquoted(const QByteArray &raw)
{
    if (raw.size() < 2 || !raw.startsWith('"'))
        return QString::fromUtf8(raw);
    QByteArray out;
    for (qsizetype i = 1; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '"')
            break;
        if (c == '\\' && i + 1 < raw.size()) {
            const char e = raw[++i];
            out += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
        } else {
            out += c;
        }
    }
    return QString::fromUtf8(out);
}

// A value as QSettings reads it back unchanged: plain where it can be,
// otherwise in double quotes.
QByteArray quoted(const QString &value)
{
    const QByteArray v = value.toUtf8();
    bool plain = !v.isEmpty() && v.trimmed() == v && !v.startsWith('@');
    for (char c : v)
        if (c == '"' || c == '\\' || c == ';' || c == ',' || c == '=' || static_cast<unsigned char>(c) < 0x20)
            plain = false;
    if (plain || v.isEmpty())
        return v;
    QByteArray out("\"");
    for (char c : v) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out + '"';
}

// Reads the store's lines, and its bytes when asked; false when the file
// exists but cannot be read.
bool readStore(const QString &path, QByteArrayList &lines, QByteArray *read = nullptr)
{
    lines.clear();
    if (!QFileInfo::exists(path))
        return true;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    lines = splitLines(bytes);
    if (read)
        *read = bytes;
    return true;
}

// The store's file as this process last read or wrote it, so that a save
// can tell the values it would write are there already without reading the
// file again.
struct KnownStore {
    QString path;
    FileStamp stamp;
    QByteArray bytes;
};

KnownStore &knownStore()
{
    static KnownStore known;
    return known;
}

// Reads the store as readStore does, from what is known of it while the
// file is unchanged.
bool readKnownStore(const QString &path, QByteArrayList &lines, QByteArray &bytes)
{
    KnownStore &known = knownStore();
    const FileStamp now = FileStamp::of(path);
    if (known.path == path && known.stamp.stillHolds(now)) {
        bytes = known.bytes;
        lines = splitLines(bytes);
        return true;
    }
    bytes = QByteArray();
    if (!readStore(path, lines, &bytes))
        return false;
    known = {path, now, bytes};
    return true;
}

// The stored text of `key` in `section`; false when it is not stored.
bool findKey(const QByteArrayList &lines, const QString &section, const QString &key, QString &text)
{
    const QByteArray wantedSection = section.toUtf8();
    const QByteArray wantedKey = key.toUtf8();
    bool inSection = false;
    for (const QByteArray &line : lines) {
        const QByteArray s = sectionOf(line);
        if (!s.isNull()) {
            inSection = s == wantedSection;
            continue;
        }
        QByteArray k, v;
        if (inSection && keyLine(line, k, v) && k == wantedKey) {
            text = unquoted(v);
            return true;
        }
    }
    return false;
}

} // namespace

QString GetSetting(const QString &appName, const QString &section, const QString &key,
                   const QString &defaultValue)
{
    return GetSettings(appName, section, {{key, defaultValue}}).value(0);
}

QStringList GetSettings(const QString &appName, const QString &section,
                        const std::vector<std::pair<QString, QString>> &keysAndDefaults)
{
    QByteArrayList lines;
    QByteArray bytes;
    const bool read = readKnownStore(storePath(appName), lines, bytes);
    QStringList out;
    for (const auto &[key, defaultValue] : keysAndDefaults) {
        QString text;
        out << (read && findKey(lines, section, key, text) ? text : defaultValue);
    }
    return out;
}

namespace {

// Puts `key`'s line into its section: replaces it, or adds it after the
// section's last entry, or adds the section at the end.
void putKey(QByteArrayList &lines, const QByteArray &wantedSection, const QByteArray &wantedKey,
            const QString &value)
{
    const QByteArray newLine = wantedKey + '=' + quoted(value);
    qsizetype sectionEnd = -1;   // after the section's last entry
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray s = sectionOf(lines[i]);
        if (!s.isNull()) {
            inSection = s == wantedSection;
            if (inSection)
                sectionEnd = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        QByteArray k, v;
        if (keyLine(lines[i], k, v) && k == wantedKey) {
            lines[i] = newLine;
            return;
        }
        if (!lines[i].trimmed().isEmpty())
            sectionEnd = i + 1;
    }
    if (sectionEnd >= 0) {
        lines.insert(sectionEnd, newLine);
        return;
    }
    if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
        lines << QByteArray();
    lines << '[' + wantedSection + ']' << newLine;
}

} // namespace

bool SaveSettings(const QString &appName, const QString &section,
                  const std::vector<std::pair<QString, QString>> &values)
{
    const QString path = storePath(appName);
    QByteArrayList lines;
    QByteArray before;
    if (!readKnownStore(path, lines, before))
        return false;
    for (const auto &[key, value] : values)
        putKey(lines, section.toUtf8(), key.toUtf8(), value);
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + '\n';
    // The store holds these values already (the main window closed where
    // it opened): the file stays untouched.
    if (!before.isNull() && bytes == before)
        return true;

    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    TextFileWriter out(path);
    out.printRaw(bytes);
    if (!out.commit())
        return false;
    knownStore() = {path, FileStamp::of(path), bytes};
    return true;
}

bool SaveSetting(const QString &appName, const QString &section, const QString &key,
                 const QString &value)
{
    return SaveSettings(appName, section, {{key, value}});
}

QString SetSettingsFileForTests(const QString &path)
{
    return std::exchange(testFile(), path);
}

} // namespace tv
