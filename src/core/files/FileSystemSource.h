#pragma once
// What the file windows show of the machine: its volumes, the folders and the
// files of a folder. The program reads the mounted volumes and the disk; tests
// and the help pictures put a fixed volume list and folder tree in its place.
// Paths use "/" and a folder's path never ends with "/" except a root's.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace tv {

struct Volume {
    QString root;    // "/", "/home", "/media/stick"
    QString label;   // the volume's name, may be empty
    // What the drive list shows: the root, and the label in brackets.
    QString displayName() const;
};

class FileSystemSource {
public:
    virtual ~FileSystemSource() = default;
    // The volumes, in the order the drive list shows them.
    virtual QList<Volume> volumes() const = 0;
    // The folder the lists start at.
    virtual QString currentFolder() const = 0;
    // The names of the folders and of the files in `folder`, sorted; false
    // when the folder cannot be read (a volume with no medium, no right to
    // read it, a folder that is gone).
    virtual bool list(const QString &folder, QStringList &folders, QStringList &files) const = 0;
};

// The volumes a reader lists, read again only when the mount table's bytes
// have changed since the last reading: listing the volumes asks every mounted
// file system for its size, reading the table is a small read. A table that
// cannot be read gives a fresh reading every time.
class MountedVolumes {
public:
    using Reader = std::function<QList<Volume>()>;
    MountedVolumes(const QString &mountTable, Reader read);
    QList<Volume> volumes();

private:
    QString table_;
    Reader read_;
    bool known_ = false;
    QByteArray tableBytes_;
    QList<Volume> volumes_;
};

// The machine's own: the mounted volumes (without the pseudo file systems of
// the kernel), the disk, and the program's current folder.
class DiskFileSystem : public FileSystemSource {
public:
    QList<Volume> volumes() const override;
    QString currentFolder() const override;
    bool list(const QString &folder, QStringList &folders, QStringList &files) const override;

    // Whether a mounted file system of this type holds no user files.
    static bool IsPseudoFileSystem(const QByteArray &type, const QString &root);
};

// A fixed volume list and folder tree. Folders added with addFolder are known
// with their files; a volume with no folder of its own added is read from
// the disk, so tests can save into it; an unreadable volume or folder fails.
class FixedFileSystem : public FileSystemSource {
public:
    void addVolume(const QString &root, const QString &label = QString(), bool readable = true);
    void addFolder(const QString &path, const QStringList &files = {});
    void setUnreadable(const QString &folder);
    void setCurrentFolder(const QString &path) { current_ = path; }

    QList<Volume> volumes() const override { return volumes_; }
    QString currentFolder() const override { return current_; }
    bool list(const QString &folder, QStringList &folders, QStringList &files) const override;

private:
    bool inTree(const QString &folder) const;

    QList<Volume> volumes_;
    QMap<QString, QStringList> tree_;   // folder -> its files
    QSet<QString> unreadable_;
    QString current_;
};

// The source the file windows use; the disk unless one has been set.
FileSystemSource &CurrentFileSystem();
// Sets the source (tests, help pictures); nullptr goes back to the disk.
void SetFileSystem(FileSystemSource *source);

// The volume that holds `path`: the one with the longest root that is a
// prefix of it; -1 when none does.
int VolumeOf(const QList<Volume> &volumes, const QString &path);
// The folder that holds `folder`; a root is its own parent.
QString ParentFolder(const QString &folder);
// The folder, then "/" unless it already ends with one, then the name
// unchanged.
QString JoinFolderAndName(const QString &folder, const QString &name);
// `path` with `extension` (".tvd") appended unless its last characters are
// exactly that extension: the comparison is case-sensitive.
QString WithExtension(const QString &path, const QString &extension);
// The file a creation window saves to for a typed name in a folder: the two
// joined, then `extension` unless the name ends with exactly it (so
// "Run1.TVR" gives "Run1.TVR.tvr").
QString CreatedFilePath(const QString &folder, const QString &name, const QString &extension);
// Whether a file name matches a pattern "*.ext". Case is ignored, so "*.tvd"
// also lists "A.TVD".
bool MatchesPattern(const QString &name, const QString &pattern);

} // namespace tv
