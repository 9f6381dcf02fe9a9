#pragma once
// A temporary distribution medium holding every file of the copy plan, and
// helpers that look at a folder as a whole.

#include "CopyPlan.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

namespace setuptest {

// Relative path (with '/') -> content of every file below `folder`.
inline QMap<QString, QByteArray> Tree(const QString &folder)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        tree.insert(base.relativeFilePath(path), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
    }
    return tree;
}

// Every folder below `folder`, relative.
inline QStringList Folders(const QString &folder)
{
    QStringList folders;
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext())
        folders << base.relativeFilePath(it.next());
    folders.sort();
    return folders;
}

inline void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}

inline QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A medium as the build makes it: Setup, Readme.txt, and every distributed
// file but the engine, the six example flowsheets and results among them.
// Each file has its own content, so a file copied to the wrong place shows.
class Medium {
public:
    Medium()
    {
        write(QStringLiteral("Setup"), "setup program");
        write(QStringLiteral("Readme.txt"), "read me");
        for (const setup::PlanEntry &e : setup::FixedEntries())
            if (!setup::IsOptional(e.path))
                write(e.path, "file " + e.path.toUtf8() + "\r\n");
        QFile::setPermissions(file(QStringLiteral("Tarvento")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }
    QString path() const { return dir_.path(); }
    QString file(const QString &relative) const { return dir_.filePath(relative); }
    void write(const QString &relative, const QByteArray &bytes) const { WriteFile(file(relative), bytes); }
    // The files the installation must produce: the medium less Setup and
    // Readme.txt.
    QMap<QString, QByteArray> expected() const
    {
        QMap<QString, QByteArray> tree = Tree(path());
        tree.remove(QStringLiteral("Setup"));
        tree.remove(QStringLiteral("Readme.txt"));
        return tree;
    }

private:
    QTemporaryDir dir_;
};

} // namespace setuptest
