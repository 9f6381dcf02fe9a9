#pragma once
// A fresh temporary folder as the one volume "Work" the file windows show,
// and their current folder, for its lifetime; then the disk again.

#include "core/files/FileSystemSource.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace tvtest {

class WorkDisk {
public:
    WorkDisk()
    {
        fs_.addVolume(dir_.path(), QStringLiteral("Work"));
        fs_.setCurrentFolder(dir_.path());
        tv::SetFileSystem(&fs_);
    }
    ~WorkDisk() { tv::SetFileSystem(nullptr); }
    WorkDisk(const WorkDisk &) = delete;
    WorkDisk &operator=(const WorkDisk &) = delete;

    QString path() const { return dir_.path(); }
    QString filePath(const QString &name) const { return dir_.filePath(name); }
    // Writes `bytes` to a file in the folder; false when that failed.
    bool write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    // The volume list and folder tree, for a test that adds to them.
    tv::FixedFileSystem &fs() { return fs_; }

private:
    QTemporaryDir dir_;
    tv::FixedFileSystem fs_;
};

} // namespace tvtest
