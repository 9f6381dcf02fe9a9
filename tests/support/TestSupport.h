#pragma once
// Shared fixtures for the tests: a message recorder in place of the real boxes,
// a temporary install folder and settings store, and a clean model. None of
// them needs a window.

#include "FileSizeLimit.h"
#include "PrivateTmpfs.h"
#include "core/platform/Messages.h"

#include <QDateTime>
#include <QDir>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>
#include <utility>

// Calls a helper that checks with QVERIFY or QCOMPARE. A check that fails
// there ends only the helper, so the test function (or the helper) that
// called it ends here too, instead of going on with what failed.
#define TV_CHECKED(...)                                                                            \
    do {                                                                                           \
        __VA_ARGS__;                                                                               \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

namespace tvtest {

// Records every beep and box as a line: "beep", "box:<title>:<text>",
// "warning:<title>:<text>". Installed for its lifetime; one made while
// another is installed records until its end, then the other again.
class MessageRecorder : public tv::MessageSink {
public:
    MessageRecorder();
    ~MessageRecorder() override;
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;
    void beep() override;
    void plainBox(const QString &title, const QString &text) override;
    void warningBox(const QString &title, const QString &text) override;

    QStringList events;
    void clear() { events.clear(); }
    // The events so far, which leaves none: a check that compares what it
    // takes has looked at every message till then.
    QStringList take() { return std::exchange(events, {}); }
    // The events of one WarnUser(text).
    static QStringList warned(const QString &text);
    static QStringList fileError();

private:
    MessageRecorder *before_;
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

// A tiny file system of its own (a tmpfs of a few pages over a fresh
// temporary folder, PrivateTmpfs), to be filled up so that writes meet a full
// disk. It needs no privilege where users may make namespaces, else root;
// ready() is false otherwise, with the reason in skipReason(). While
// `asInstallFolder` or `asSettingsStore` is in force, the install folder or the
// settings store lies on it. Gone at its end.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool ready() const { return mounted_; }
    QString skipReason() const { return reason_; }
    QString file(const QString &name) const { return QDir(root_).filePath(name); }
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
    std::unique_ptr<PrivateTmpfs> tmpfs_;
    QString root_;   // where the tmpfs is reached
    bool mounted_ = false;
    QString reason_;
    bool installSet_ = false;
    bool settingsSet_ = false;
    QString previousInstall_;
    QString previousSettings_;
};

// How a test makes writes fail. A file size limit works on every machine and
// for every user; a full tmpfs where the test can mount one (FullDisk).
enum class WriteFailure { SizeLimit, FullDisk };
// The size limit always, the full tmpfs where it can be mounted.
QList<WriteFailure> WriteFailures();
const char *WriteFailureName(WriteFailure how);

// A folder in which writes can be made to fail one of those ways. Until
// failWrites() it is an ordinary folder to lay fixtures in.
class FailingDisk {
public:
    explicit FailingDisk(WriteFailure how);
    ~FailingDisk();
    FailingDisk(const FailingDisk &) = delete;
    FailingDisk &operator=(const FailingDisk &) = delete;

    QString path() const;
    QString file(const QString &name) const;
    void write(const QString &name, const QByteArray &bytes) const;
    QByteArray read(const QString &name) const;
    // The names in the folder (a full disk's filler left out), sorted.
    QStringList entries() const;
    void asInstallFolder();
    void asSettingsStore(const QString &name);

    // From here on a file written takes at most a few bytes, then the write
    // fails; until restore() for a size limit, for good on a full disk.
    void failWrites();
    // Lifts a size limit, so that the test may write its log again.
    void restore();
    // The system's reason a failing write gives.
    QString reason() const;

private:
    WriteFailure how_;
    std::unique_ptr<FullDisk> full_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<FileSizeLimit> limit_;
    bool installSet_ = false;
    bool settingsSet_ = false;
    QString previousInstall_;
    QString previousSettings_;
};

// A named pipe that serves `head`, then up to `tailBytes` bytes of `tailLine`
// over and over, as fast as a reader takes them, and counts what the pipe
// took. A reader that stops reading and closes the file ends the feed, so
// taken() tells how far it read: the bytes it took, and at most a few
// kilobytes the pipe held for it.
class PipeFeed {
public:
    PipeFeed(const QString &path, const QByteArray &head, const QByteArray &tailLine, qint64 tailBytes);
    ~PipeFeed();
    PipeFeed(const PipeFeed &) = delete;
    PipeFeed &operator=(const PipeFeed &) = delete;
    bool ready() const { return ready_; }
    // Waits for the feed to end (the reader closed the pipe, or all was
    // served) and returns the bytes the pipe took.
    qint64 taken();
    // What more than `head` a reader may be said to have taken when it stopped
    // right after it: the pipe's own buffer and one read of the reader's.
    static constexpr qint64 Slack = 256 * 1024;

private:
    void feed(const QByteArray &head, const QByteArray &tailLine, qint64 tailBytes);
    void finish();
    QString path_;
    bool ready_ = false;
    std::atomic<bool> stop_{false};
    std::thread feeder_;
    qint64 taken_ = 0;
    void (*savedHandler_)(int) = nullptr;
};

// The bytes the reads of this process have returned so far, as the system
// counts them ("rchar" of /proc/self/io), whatever they read from: a file on
// disk, a pipe, the count itself. -1 where the system keeps no such count.
qint64 BytesReadByProcess();

// Where a long file comes from: a named pipe that feeds it (PipeFeed), or a
// regular file, which a reader could take in one read of its known size.
enum class LongSource { Pipe, RegularFile };
const char *LongSourceName(LongSource source);

// `head`, then `tailBytes` bytes of `tailLine` over and over, at `path`, as a
// pipe or as a regular file. taken() tells how far a reader read: for a pipe
// what the pipe took, for a regular file what the process has read since the
// file was laid (BytesReadByProcess), so a reading in between should read
// nothing else of any size. Either way a reader that stops right after
// `head` has taken less than head.size() + Slack; a count that could not be
// had is the largest there is.
class LongFeed {
public:
    LongFeed(LongSource source, const QString &path, const QByteArray &head, const QByteArray &tailLine,
             qint64 tailBytes);
    bool ready() const { return pipe_ ? pipe_->ready() : readBefore_ >= 0; }
    qint64 taken();
    static constexpr qint64 Slack = PipeFeed::Slack;

private:
    std::unique_ptr<PipeFeed> pipe_;
    qint64 readBefore_ = -1;
};

// Model back to program start, then the main window's start-up.
void FreshModel();

// Sets the modification time of a file or folder; false when it cannot.
bool SetModified(const QString &path, const QDateTime &time);


} // namespace tvtest
