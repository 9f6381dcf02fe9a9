#include "TestSupport.h"

#include "core/model/FlowsheetModel.h"
#include "core/platform/InstallFolder.h"
#include "core/platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace tvtest {

namespace {

struct Sealed {
    std::unique_ptr<QTemporaryDir> base;
    QString originalHome;
    QString install;
    QString settings;
};

Sealed &sealed()
{
    static Sealed s;
    return s;
}

QString makeFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        qFatal("cannot create the sealed test folder %s", qPrintable(path));
    return path;
}

} // namespace

void SealTestProcess()
{
    Sealed &s = sealed();
    if (s.base)
        return;
    s.originalHome = QString::fromLocal8Bit(qgetenv("HOME"));
    s.base = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tarvento-test-XXXXXX"));
    if (!s.base->isValid())
        qFatal("cannot create a private test folder");
    const QString root = s.base->path();
    const QString home = makeFolder(root + QStringLiteral("/home"));
    qputenv("HOME", QFile::encodeName(home));
    const struct {
        const char *name;
        const char *folder;
    } xdg[] = {{"XDG_CONFIG_HOME", "/home/.config"},
               {"XDG_CACHE_HOME", "/home/.cache"},
               {"XDG_DATA_HOME", "/home/.local/share"},
               {"XDG_STATE_HOME", "/home/.local/state"},
               {"XDG_RUNTIME_DIR", "/runtime"}};
    for (const auto &x : xdg)
        qputenv(x.name, QFile::encodeName(makeFolder(root + QLatin1String(x.folder))));
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    s.install = makeFolder(root + QStringLiteral("/install"));
    s.settings = makeFolder(root + QStringLiteral("/settings")) + QStringLiteral("/Tarvento.ini");
    tv::SetInstallFolderForTests(s.install);
    tv::SetSettingsFileForTests(s.settings);
}

QString OriginalHome() { return sealed().originalHome; }
QString SealedInstallFolder() { return sealed().install; }
QString SealedSettingsFile() { return sealed().settings; }

namespace {
MessageRecorder *installedRecorder = nullptr;
} // namespace

MessageRecorder::MessageRecorder() : before_(installedRecorder)
{
    installedRecorder = this;
    tv::SetMessageSink(this);
}
MessageRecorder::~MessageRecorder()
{
    if (installedRecorder == this) {
        installedRecorder = before_;
        tv::SetMessageSink(before_);
        return;
    }
    // Ended before one made after it: that one goes back to this one's own.
    for (MessageRecorder *r = installedRecorder; r; r = r->before_)
        if (r->before_ == this) {
            r->before_ = before_;
            break;
        }
}
void MessageRecorder::beep() { events << QStringLiteral("beep"); }
void MessageRecorder::plainBox(const QString &title, const QString &text)
{
    events << QStringLiteral("box:%1:%2").arg(title, text);
}
void MessageRecorder::warningBox(const QString &title, const QString &text)
{
    events << QStringLiteral("warning:%1:%2").arg(title, text);
}
QStringList MessageRecorder::warned(const QString &text)
{
    return {QStringLiteral("beep"), QStringLiteral("box:Tarvento:%1").arg(text)};
}
QStringList MessageRecorder::fileError()
{
    return {QStringLiteral("beep"), QStringLiteral("warning:Editor:File Error")};
}

TempInstallFolder::TempInstallFolder() : previous_(tv::SetInstallFolderForTests(dir_.path())) {}
TempInstallFolder::~TempInstallFolder() { tv::SetInstallFolderForTests(previous_); }

void TempInstallFolder::write(const QString &name, const QByteArray &bytes) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(name));
}

QByteArray TempInstallFolder::read(const QString &name) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

TempSettingsFile::TempSettingsFile() : previous_(tv::SetSettingsFileForTests(path())) {}
TempSettingsFile::~TempSettingsFile() { tv::SetSettingsFileForTests(previous_); }

namespace {
const char FillerName[] = "filler";
} // namespace

FullDisk::FullDisk()
{
    if (!dir_.isValid()) {
        reason_ = QStringLiteral("no temporary folder for the tmpfs");
        return;
    }
    tmpfs_ = std::make_unique<PrivateTmpfs>(QFile::encodeName(dir_.path()).toStdString(), "size=64k,mode=0700");
    if (!tmpfs_->ready()) {
        reason_ = QString::fromStdString(tmpfs_->reason());
        return;
    }
    root_ = QFile::decodeName(QByteArray::fromStdString(tmpfs_->path()));
    mounted_ = true;
}

FullDisk::~FullDisk()
{
    if (installSet_)
        tv::SetInstallFolderForTests(previousInstall_);
    if (settingsSet_)
        tv::SetSettingsFileForTests(previousSettings_);
}

void FullDisk::write(const QString &name, const QByteArray &bytes) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
        qFatal("cannot write fixture %s", qPrintable(name));
}

QByteArray FullDisk::read(const QString &name) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QStringList FullDisk::entries() const
{
    QStringList names = QDir(root_).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    names.removeAll(QString::fromLatin1(FillerName));
    return names;
}

void FullDisk::fill()
{
    QFile f(file(QString::fromLatin1(FillerName)));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        qFatal("cannot open the filler");
    // Whole pages first, then single bytes into the last partial page.
    const QByteArray page(4096, 'x');
    while (f.write(page) == page.size()) {
    }
    while (f.write("x", 1) == 1) {
    }
}

void FullDisk::asInstallFolder()
{
    const QString previous = tv::SetInstallFolderForTests(root_);
    if (!installSet_)
        previousInstall_ = previous;
    installSet_ = true;
}

void FullDisk::asSettingsStore(const QString &name)
{
    const QString previous = tv::SetSettingsFileForTests(file(name));
    if (!settingsSet_)
        previousSettings_ = previous;
    settingsSet_ = true;
}

QList<WriteFailure> WriteFailures()
{
    static const bool canMount = [] {
        FullDisk probe;
        return probe.ready();
    }();
    QList<WriteFailure> out{WriteFailure::SizeLimit};
    if (canMount)
        out << WriteFailure::FullDisk;
    return out;
}

const char *WriteFailureName(WriteFailure how)
{
    return how == WriteFailure::SizeLimit ? "file size limit" : "full disk";
}

FailingDisk::FailingDisk(WriteFailure how) : how_(how)
{
    if (how == WriteFailure::FullDisk) {
        full_ = std::make_unique<FullDisk>();
        if (!full_->ready())
            qFatal("no full disk here: %s", qPrintable(full_->skipReason()));
    } else {
        dir_ = std::make_unique<QTemporaryDir>();
        if (!dir_->isValid())
            qFatal("cannot create a temporary folder");
    }
}

FailingDisk::~FailingDisk()
{
    limit_.reset();
    if (installSet_)
        tv::SetInstallFolderForTests(previousInstall_);
    if (settingsSet_)
        tv::SetSettingsFileForTests(previousSettings_);
}

QString FailingDisk::path() const
{
    return full_ ? QFileInfo(full_->file(QStringLiteral("x"))).path() : dir_->path();
}

QString FailingDisk::file(const QString &name) const
{
    return QDir(path()).filePath(name);
}

void FailingDisk::write(const QString &name, const QByteArray &bytes) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
        qFatal("cannot write fixture %s", qPrintable(name));
}

QByteArray FailingDisk::read(const QString &name) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QStringList FailingDisk::entries() const
{
    if (full_)
        return full_->entries();
    return QDir(path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

void FailingDisk::asInstallFolder()
{
    const QString previous = tv::SetInstallFolderForTests(path());
    if (!installSet_)
        previousInstall_ = previous;
    installSet_ = true;
}

void FailingDisk::asSettingsStore(const QString &name)
{
    const QString previous = tv::SetSettingsFileForTests(file(name));
    if (!settingsSet_)
        previousSettings_ = previous;
    settingsSet_ = true;
}

void FailingDisk::failWrites()
{
    if (full_) {
        full_->fill();
    } else {
        limit_ = std::make_unique<FileSizeLimit>(8);
        if (!limit_->ok())
            qFatal("cannot set a file size limit");
    }
}

void FailingDisk::restore() { limit_.reset(); }

QString FailingDisk::reason() const
{
    return QString::fromLocal8Bit(std::strerror(how_ == WriteFailure::SizeLimit ? EFBIG : ENOSPC));
}

PipeFeed::PipeFeed(const QString &path, const QByteArray &head, const QByteArray &tailLine, qint64 tailBytes)
    : path_(path)
{
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        return;
    // A reader that has gone must end the feed with an error, not the process.
    savedHandler_ = std::signal(SIGPIPE, SIG_IGN);
    ready_ = true;
    feeder_ = std::thread([this, head, tailLine, tailBytes] { feed(head, tailLine, tailBytes); });
}

PipeFeed::~PipeFeed()
{
    finish();
    if (ready_) {
        std::signal(SIGPIPE, savedHandler_);
        ::unlink(QFile::encodeName(path_).constData());
    }
}

qint64 PipeFeed::taken()
{
    finish();
    return taken_;
}

void PipeFeed::finish()
{
    stop_ = true;
    if (feeder_.joinable())
        feeder_.join();
}

void PipeFeed::feed(const QByteArray &head, const QByteArray &tailLine, qint64 tailBytes)
{
    // The pipe is opened without blocking, so that a feed whose reader never
    // comes can still be ended.
    const QByteArray name = QFile::encodeName(path_);
    int fd = -1;
    while (fd < 0) {
        fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            break;
        if (errno != ENXIO || stop_)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::fcntl(fd, F_SETPIPE_SZ, 4096);   // the least the pipe holds for its reader
    const auto put = [&](const char *data, qint64 size) {
        qint64 done = 0;
        while (done < size) {
            const ssize_t n = ::write(fd, data + done, static_cast<size_t>(size - done));
            if (n > 0) {
                done += n;
                taken_ += n;
            } else if (n < 0 && errno == EAGAIN) {
                // A reader that stopped without closing the pipe is waited for
                // only until the test asks what was taken.
                if (stop_)
                    return false;
                pollfd p{fd, POLLOUT, 0};
                ::poll(&p, 1, 10);
            } else if (!(n < 0 && errno == EINTR)) {
                return false;   // the reader has closed the pipe
            }
        }
        return true;
    };
    QByteArray block;
    while (!tailLine.isEmpty() && block.size() < 64 * 1024)
        block += tailLine;
    if (put(head.constData(), head.size())) {
        for (qint64 left = tailBytes; left > 0 && !block.isEmpty();) {
            const qint64 piece = qMin<qint64>(left, block.size());
            if (!put(block.constData(), piece))
                break;
            left -= piece;
        }
    }
    ::close(fd);
}

qint64 BytesReadByProcess()
{
    // Read with one plain read of its own, not through a buffer that would
    // take more than the count's few lines.
    const int fd = ::open("/proc/self/io", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char text[1024];
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0)
        return -1;
    const QByteArray io(text, int(n));
    for (const QByteArray &line : io.split('\n')) {
        if (!line.startsWith("rchar:"))
            continue;
        bool ok = false;
        const qint64 count = line.mid(6).trimmed().toLongLong(&ok);
        return ok ? count : -1;
    }
    return -1;
}

const char *LongSourceName(LongSource source)
{
    return source == LongSource::Pipe ? "pipe" : "regular file";
}

LongFeed::LongFeed(LongSource source, const QString &path, const QByteArray &head, const QByteArray &tailLine,
                   qint64 tailBytes)
{
    if (source == LongSource::Pipe) {
        pipe_ = std::make_unique<PipeFeed>(path, head, tailLine, tailBytes);
        return;
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(head) != head.size())
        return;
    QByteArray block;
    while (!tailLine.isEmpty() && block.size() < 64 * 1024)
        block += tailLine;
    for (qint64 left = tailBytes; left > 0 && !block.isEmpty();) {
        const qint64 piece = qMin<qint64>(left, block.size());
        if (f.write(block.constData(), piece) != piece)
            return;
        left -= piece;
    }
    f.close();
    if (f.error() != QFileDevice::NoError)
        return;
    readBefore_ = BytesReadByProcess();
}

qint64 LongFeed::taken()
{
    if (pipe_)
        return pipe_->taken();
    // A count that cannot be had counts as everything.
    const qint64 now = BytesReadByProcess();
    return readBefore_ < 0 || now < 0 ? std::numeric_limits<qint64>::max() : now - readBefore_;
}

void FreshModel()
{
    tv::ClearModelForTests();
    tv::StartModel();
}

bool SetModified(const QString &path, const QDateTime &time)
{
    const qint64 ms = time.toMSecsSinceEpoch();
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = ms / 1000;
    times[1].tv_nsec = (ms % 1000) * 1000000;
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

} // namespace tvtest
