#pragma once
// Shared fixtures for the tests: a message recorder in place of the real boxes,
// a temporary install folder and settings store, and a clean model. None of
// them needs a window.

#include "platform/Messages.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>

namespace tvtest {

// Records every beep and box as a line: "beep", "box:<title>:<text>",
// "warning:<title>:<text>". Installed for its lifetime.
class MessageRecorder : public tv::MessageSink {
public:
    MessageRecorder();
    ~MessageRecorder() override;
    void beep() override;
    void plainBox(const QString &title, const QString &text) override;
    void warningBox(const QString &title, const QString &text) override;

    QStringList events;
    void clear() { events.clear(); }
    // The events of one WarnUser(text).
    static QStringList warned(const QString &text);
    static QStringList fileError();
};

// Points the install folder, the settings store and HOME with the XDG folders
// at one private temporary folder of the process, so that nothing a test does
// can reach the user's own files. Every test main calls it before its first
// test; later calls do nothing.
void SealTestProcess();
// The HOME the process was started with, which tests must never touch.
QString OriginalHome();
// The sealed folders.
QString SealedInstallFolder();
QString SealedSettingsFile();

// A fresh temporary folder used as the install folder for its lifetime; the
// folder in place before it comes back at its end.
class TempInstallFolder {
public:
    TempInstallFolder();
    ~TempInstallFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString &name) const { return dir_.filePath(name); }
    // Writes `bytes` to a file in the folder.
    void write(const QString &name, const QByteArray &bytes) const;
    QByteArray read(const QString &name) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

// A fresh settings file used as the settings store for its lifetime.
class TempSettingsFile {
public:
    TempSettingsFile();
    ~TempSettingsFile();
    QString path() const { return dir_.filePath(QStringLiteral("settings.ini")); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// A tiny file system of its own (a tmpfs of a few pages mounted over a fresh
// temporary folder), to be filled up so that writes meet a full disk. Needs
// root; ready() is false otherwise, with the reason in skipReason(). While
// `asInstallFolder` or `asSettingsStore` is in force, the install folder or the
// settings store lies on it. Unmounted at its end.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool ready() const { return mounted_; }
    QString skipReason() const { return reason_; }
    QString file(const QString &name) const { return dir_.filePath(name); }
    void write(const QString &name, const QByteArray &bytes) const;
    QByteArray read(const QString &name) const;
    // The names in the folder besides the filler, sorted.
    QStringList entries() const;
    // Takes up every free byte with a filler file.
    void fill();

    void asInstallFolder();
    void asSettingsStore(const QString &name);

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString reason_;
    bool installSet_ = false;
    bool settingsSet_ = false;
    QString previousInstall_;
    QString previousSettings_;
};

// Model back to program start, then the main window's start-up.
void FreshModel();

// Sets the modification time of a file or folder; false when it cannot.
bool SetModified(const QString &path, const QDateTime &time);

// While it lives, no file of this process may grow beyond `bytes`: a write
// past it fails as on a full disk (the signal that would end the process is
// ignored). Needs no privileges.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool ready() const { return ready_; }

private:
    bool ready_ = false;
    unsigned long long previous_ = 0;
    void (*previousHandler_)(int) = nullptr;
};

} // namespace tvtest
