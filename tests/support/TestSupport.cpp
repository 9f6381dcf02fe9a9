#include "TestSupport.h"

#include "model/FlowsheetModel.h"
#include "platform/InstallFolder.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

MessageRecorder::MessageRecorder() { tv::SetMessageSink(this); }
MessageRecorder::~MessageRecorder() { tv::SetMessageSink(nullptr); }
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
    if (::geteuid() != 0) {
        reason_ = QStringLiteral("a full file system needs a tmpfs, which only root can mount");
        return;
    }
    if (!dir_.isValid()) {
        reason_ = QStringLiteral("no temporary folder for the tmpfs");
        return;
    }
    const QByteArray where = QFile::encodeName(dir_.path());
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k,mode=0700") != 0) {
        reason_ = QStringLiteral("mounting a tmpfs failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    mounted_ = true;
}

FullDisk::~FullDisk()
{
    if (installSet_)
        tv::SetInstallFolderForTests(previousInstall_);
    if (settingsSet_)
        tv::SetSettingsFileForTests(previousSettings_);
    if (mounted_)
        ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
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
    QStringList names = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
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
    const QString previous = tv::SetInstallFolderForTests(dir_.path());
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

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    struct rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    previous_ = limit.rlim_cur;
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = rlim_t(bytes);
    ready_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    struct rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0) {
        limit.rlim_cur = rlim_t(previous_);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::signal(SIGXFSZ, previousHandler_ ? previousHandler_ : SIG_DFL);
}

} // namespace tvtest
