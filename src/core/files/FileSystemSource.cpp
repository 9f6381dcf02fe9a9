#include "core/files/FileSystemSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <utility>

namespace tv {

namespace {

FileSystemSource *&installed()
{
    static FileSystemSource *source = nullptr;
    return source;
}

bool Under(const QString &path, const QString &root)
{
    if (root == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

void SortNames(QStringList &names)
{
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
}

} // namespace

QString Volume::displayName() const
{
    return label.isEmpty() ? root : QStringLiteral("%1 [%2]").arg(root, label);
}

// --- the disk ----------------------------------------------------------------

bool DiskFileSystem::IsPseudoFileSystem(const QByteArray &type, const QString &root)
{
    static const QSet<QByteArray> pseudo = {
        "proc", "sysfs", "devtmpfs", "devpts", "cgroup", "cgroup2", "securityfs", "debugfs",
        "tracefs", "pstore", "bpf", "mqueue", "hugetlbfs", "configfs", "fusectl", "binfmt_misc",
        "autofs", "efivarfs", "nsfs", "rpc_pipefs", "selinuxfs", "ramfs", "squashfs"};
    if (pseudo.contains(type))
        return true;
    for (const char *system : {"/proc", "/sys", "/dev", "/run", "/snap"})
        if (Under(root, QLatin1String(system)))
            return true;
    return false;
}

MountedVolumes::MountedVolumes(const QString &mountTable, Reader read) : table_(mountTable), read_(std::move(read))
{
}

QList<Volume> MountedVolumes::volumes()
{
    QFile f(table_);
    QByteArray bytes;
    bool readable = f.open(QIODevice::ReadOnly);
    if (readable) {
        bytes = f.readAll();
        readable = f.error() == QFileDevice::NoError;
    }
    if (!readable) {
        known_ = false;
        return read_();
    }
    if (!known_ || bytes != tableBytes_) {
        volumes_ = read_();
        tableBytes_ = bytes;
        known_ = true;
    }
    return volumes_;
}

QList<Volume> DiskFileSystem::volumes() const
{
    static MountedVolumes mounted(QStringLiteral("/proc/self/mounts"), [] {
        QList<Volume> found;
        for (const QStorageInfo &s : QStorageInfo::mountedVolumes()) {
            const QString root = s.rootPath();
            if (root.isEmpty() || IsPseudoFileSystem(s.fileSystemType(), root))
                continue;
            if (std::any_of(found.cbegin(), found.cend(), [&](const Volume &v) { return v.root == root; }))
                continue;
            found.append({root, s.name()});
        }
        return found;
    });
    QList<Volume> out = mounted.volumes();
    // The current folder's volume is always there, also in a sandbox whose
    // mount table shows little.
    const QString here = currentFolder();
    if (VolumeOf(out, here) < 0)
        out.append({QStringLiteral("/"), QString()});
    std::sort(out.begin(), out.end(), [](const Volume &a, const Volume &b) { return a.root < b.root; });
    return out;
}

QString DiskFileSystem::currentFolder() const
{
    return QDir::cleanPath(QDir::currentPath());
}

bool DiskFileSystem::list(const QString &folder, QStringList &folders, QStringList &files) const
{
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;
    // One reading of the folder, in the order two readings (folders, then
    // files) would give each.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    folders.clear();
    files.clear();
    for (const QFileInfo &e : entries)
        (e.isDir() ? folders : files).append(e.fileName());
    SortNames(folders);
    SortNames(files);
    return true;
}

// --- a fixed tree ------------------------------------------------------------

void FixedFileSystem::addVolume(const QString &root, const QString &label, bool readable)
{
    volumes_.append({root, label});
    if (!readable)
        unreadable_.insert(root);
    if (current_.isEmpty())
        current_ = root;
}

void FixedFileSystem::addFolder(const QString &path, const QStringList &files)
{
    // Every folder above it exists too.
    for (QString p = path;; p = ParentFolder(p)) {
        if (!tree_.contains(p))
            tree_.insert(p, {});
        if (ParentFolder(p) == p)
            break;
    }
    tree_[path] = files;
}

void FixedFileSystem::setUnreadable(const QString &folder)
{
    unreadable_.insert(folder);
}

bool FixedFileSystem::inTree(const QString &folder) const
{
    const int v = VolumeOf(volumes_, folder);
    if (v < 0)
        return false;
    const QString root = volumes_.at(v).root;
    for (auto it = tree_.cbegin(); it != tree_.cend(); ++it)
        if (Under(it.key(), root) && VolumeOf(volumes_, it.key()) == v)
            return true;
    return false;
}

bool FixedFileSystem::list(const QString &folder, QStringList &folders, QStringList &files) const
{
    if (unreadable_.contains(folder))
        return false;
    const int v = VolumeOf(volumes_, folder);
    if (v < 0 || unreadable_.contains(volumes_.at(v).root))
        return false;
    if (!inTree(folder))
        return DiskFileSystem().list(folder, folders, files);
    if (!tree_.contains(folder))
        return false;
    folders.clear();
    for (auto it = tree_.cbegin(); it != tree_.cend(); ++it)
        if (it.key() != folder && ParentFolder(it.key()) == folder)
            folders.append(it.key().mid(it.key().lastIndexOf(QLatin1Char('/')) + 1));
    files = tree_.value(folder);
    SortNames(folders);
    SortNames(files);
    return true;
}

// --- rules -------------------------------------------------------------------

FileSystemSource &CurrentFileSystem()
{
    static DiskFileSystem disk;
    return installed() ? *installed() : disk;
}

void SetFileSystem(FileSystemSource *source)
{
    installed() = source;
}

int VolumeOf(const QList<Volume> &volumes, const QString &path)
{
    int best = -1;
    for (int i = 0; i < volumes.size(); ++i)
        if (Under(path, volumes.at(i).root)
            && (best < 0 || volumes.at(i).root.size() > volumes.at(best).root.size()))
            best = i;
    return best;
}

QString ParentFolder(const QString &folder)
{
    const int slash = folder.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || folder == QLatin1String("/"))
        return folder;
    return slash == 0 ? QStringLiteral("/") : folder.left(slash);
}

QString JoinFolderAndName(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString WithExtension(const QString &path, const QString &extension)
{
    return path.endsWith(extension, Qt::CaseSensitive) ? path : path + extension;
}

QString CreatedFilePath(const QString &folder, const QString &name, const QString &extension)
{
    return WithExtension(JoinFolderAndName(folder, name), extension);
}

bool MatchesPattern(const QString &name, const QString &pattern)
{
    if (!pattern.startsWith(QLatin1Char('*')))
        return QString::compare(name, pattern, Qt::CaseInsensitive) == 0;
    return name.endsWith(pattern.mid(1), Qt::CaseInsensitive);
}

} // namespace tv
