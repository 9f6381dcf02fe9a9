#pragma once
// The fixed install folder, and the one resolver through which every file in
// it is opened. Names there match without regard to case, which a
// case-sensitive file system needs code for.

#include <QHash>
#include <QString>

namespace tv {

// The install folder: the build-time folder if one was set, else the folder
// "Tarvento" in the user's home folder. Tests put a temporary folder in place.
QString InstallFolder();
// Returns the folder set before; empty goes back to the real one.
QString SetInstallFolderForTests(const QString &folder);

// The path of `name` (one or more components joined by '/') inside the install
// folder. Each component that exists under another case resolves to the entry
// that does exist (an exact match wins); the rest is kept as given, so a file
// about to be created gets the name as written.
QString InstallPath(const QString &name);

// What a reading of a file or folder is kept by: its modification time and
// size, the time its entry last changed (rights, a rename over it), and when
// it was read. A reading stays good while the file's stamp is what it was,
// unless it was read so soon after the file's last change (up to two
// seconds, the coarsest step of file times, on FAT) that a change within the
// same step of the file's clock could leave the stamp as it was.
struct FileStamp {
    qint64 modified = -1;   // nanoseconds since 1970; -1: no such file
    qint64 changed = -1;    // nanoseconds since 1970
    qint64 size = -1;
    qint64 readAt = 0;      // nanoseconds since 1970

    // The stamp of `path` now.
    static FileStamp of(const QString &path);
    // Whether a reading stamped with this stamp still holds for a file whose
    // stamp is now `current`.
    bool stillHolds(const FileStamp &current) const;
};

// What was read from files of the install folder, each kept while its file
// is unchanged. A name that was found as written costs one stat to check;
// any other is resolved again first, as a file of its name under another
// case may have come or gone.
template <class T> class InstallFileCache {
public:
    // The value for `name`, read by `read(path)` when nothing kept holds.
    template <class Read> T get(const QString &name, Read read)
    {
        const QString asWritten = InstallFolder() + QLatin1Char('/') + name;
        auto it = entries_.find(asWritten);
        if (it != entries_.end() && it->path == asWritten && it->stamp.stillHolds(FileStamp::of(asWritten)))
            return it->value;
        const QString path = InstallPath(name);
        const FileStamp now = FileStamp::of(path);
        if (it != entries_.end() && it->path == path && it->stamp.stillHolds(now))
            return it->value;
        T value = read(path);
        entries_.insert(asWritten, {path, now, value});
        return value;
    }
    void clear() { entries_.clear(); }

private:
    struct Entry {
        QString path;
        FileStamp stamp;
        T value;
    };
    QHash<QString, Entry> entries_;
};

} // namespace tv
