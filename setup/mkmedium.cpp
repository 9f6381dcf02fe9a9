// Build-only: makes the distribution medium from what the build produced.
// Every file of the copy plan that the build made is laid in under the plan's
// name, and nothing else; Setup and its Readme.txt stand beside them, and the
// examples come from the build's example folder.
//
//   mkmedium <medium> <Setup> <Readme.txt> <example folder> <source folder>...

#include "CopyPlan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

bool copyInto(const QString &from, const QString &to)
{
    QFile::remove(to);
    if (QFile::copy(from, to))
        return true;
    std::fprintf(stderr, "mkmedium: cannot copy %s to %s\n", qPrintable(from), qPrintable(to));
    return false;
}

// The file at the relative `path`, its name matched without regard to case,
// in the first source folder that has one.
QString findSource(const QStringList &folders, const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    for (const QString &folder : folders) {
        const QDir dir(QFileInfo(QDir(folder).filePath(path)).path());
        const QStringList entries = dir.entryList(QDir::Files);
        if (entries.contains(name))
            return dir.filePath(name);
        for (const QString &e : entries)
            if (e.compare(name, Qt::CaseInsensitive) == 0)
                return dir.filePath(e);
    }
    return QString();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: mkmedium <medium> <Setup> <Readme.txt> <example folder> <source folder>...\n");
        return 2;
    }
    const QDir medium(args[1]);
    const QStringList examples{args[4]};
    const QStringList sources = args.mid(5);
    if (!QDir().mkpath(medium.path()))
        return 1;

    bool ok = copyInto(args[2], medium.filePath(QStringLiteral("Setup")));
    ok = copyInto(args[3], medium.filePath(QStringLiteral("Readme.txt"))) && ok;

    for (const QString &sub : setup::SubFolders())
        ok = QDir().mkpath(medium.filePath(sub)) && ok;

    QStringList notBuilt;
    for (const setup::PlanEntry &e : setup::FixedEntries()) {
        const QString from = findSource(e.kind == setup::FileKind::Example ? examples : sources, e.path);
        if (from.isEmpty()) {
            if (!setup::IsOptional(e.path))
                notBuilt.append(e.path);
            continue;
        }
        ok = copyInto(from, medium.filePath(e.path)) && ok;
    }

    if (!notBuilt.isEmpty())
        std::printf("The distribution folder lacks %lld files the build does not make yet (%s to %s)\n",
                    static_cast<long long>(notBuilt.size()), qPrintable(notBuilt.first()),
                    qPrintable(notBuilt.last()));
    return ok ? 0 : 1;
}
