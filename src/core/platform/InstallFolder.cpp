#include "core/platform/InstallFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <utility>

#include <sys/stat.h>
#include <time.h>

namespace tv {

namespace {
QString &testFolder()
{
    static QString folder;
    return folder;
}

// A folder's listing, kept while the folder is unchanged: resolving the
// names of one operation would otherwise list the folder once for each name.
QStringList folderEntries(const QDir &dir)
{
    struct Listing {
        FileStamp stamp;
        QStringList entries;
    };
    static QHash<QString, Listing> listings;
    const QString path = dir.absolutePath();
    const FileStamp now = FileStamp::of(path);
    auto it = listings.find(path);
    if (it != listings.end() && it->stamp.stillHolds(now))
        return it->entries;
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    listings.insert(path, {now, entries});
    return entries;
}

// The entry of `dir` named `component` without regard to case, or `component`.
QString matchEntry(const QDir &dir, const QString &component)
{
    if (component.isEmpty() || component == QLatin1String(".") || component == QLatin1String(".."))
        return component;
    // An exact match wins; only a name that is not there as written needs
    // the folder's listing.
    if (QFileInfo::exists(dir.filePath(component)))
        return component;
    const QStringList entries = folderEntries(dir);
    if (entries.contains(component))
        return component;
    for (const QString &e : entries)
        if (e.compare(component, Qt::CaseInsensitive) == 0)
            return e;
    return component;
}
} // namespace

FileStamp FileStamp::of(const QString &path)
{
    // From stat itself: a file time as a local date would cost a look at
    // the time zone each time.
    FileStamp s;
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    s.readAt = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        s.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        s.changed = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
        s.size = qint64(st.st_size);
    }
    return s;
}

bool FileStamp::stillHolds(const FileStamp &current) const
{
    // A time with a fraction of a second comes from a file system that keeps
    // fine times (stepped by the kernel's clock tick, a few milliseconds);
    // one without may come from one that keeps whole seconds, or two.
    const qint64 step = modified % 1000000000 != 0 ? 100000000 : 2000000000;
    return modified >= 0 && current.modified == modified && current.changed == changed && current.size == size &&
           qMax(modified, changed) + step < readAt;
}

QString InstallFolder()
{
    if (!testFolder().isEmpty())
        return testFolder();
    const QString built = QStringLiteral(TARVENTO_INSTALL_DIR);
    if (!built.isEmpty())
        return QDir::cleanPath(built);
    return QDir(QDir::homePath()).filePath(QStringLiteral("Tarvento"));
}

QString SetInstallFolderForTests(const QString &folder)
{
    return std::exchange(testFolder(), folder);
}

QString InstallPath(const QString &name)
{
    QString path = InstallFolder();
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QString actual = matchEntry(QDir(path), part);
        path = QDir(path).filePath(actual);
    }
    return path;
}

} // namespace tv
