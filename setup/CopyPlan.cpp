/*
 * Copies a fixed list of files from a medium into a folder, in one of two ways. InstallFresh
 * creates the folder itself and fails if the name is taken; LayIn works in a folder that is
 * already there and adds what it lacks. Both take their list from CopyPlan, hand each usable
 * source to copyNew and note in an Undo what they created, so that on failure fail can remove it
 * before the caller gets false. The report then tells what was copied, what the medium lacked and
 * why the run stopped.
 */
#include "CopyPlan.h"

#include "SetupFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace setup {

namespace {

// Spelled out because the letters follow no count: 1 and 3 run from A to E, 10 has only A and B,
// and 2 has none.
const char *const UnitPictures[] = {"U01A", "U01B", "U01C", "U01D", "U01E", "U02",  "U03A", "U03B", "U03C",
                                    "U03D", "U03E", "U04A", "U04B", "U04C", "U04D", "U04E", "U05",  "U06",
                                    "U07",  "U08",  "U09",  "U10A", "U10B", "U11",  "U12",  "U13",  "U14",
                                    "U15",  "U16",  "U17",  "U18",  "U19",  "U20",  "U21",  "U22"};

// Pads to two digits: "F", 3 and ".bmp" give "F03.bmp". The stem goes in first, so it must hold no
// % marker, which the later arg calls would fill.
QString numbered(const char *stem, int n, const char *ext)
{
    return QStringLiteral("%1%2%3").arg(QLatin1String(stem)).arg(n, 2, 10, QLatin1Char('0')).arg(QLatin1String(ext));
}

// A source must be a regular file of its own, found by its exact name on the
// medium. A folder or a device would make the copy misbehave, and a link
// could bring in a file from anywhere, a private one included.
bool sourcePresent(const QString &path)
{
    // isFile follows a link to its target, so a link to a regular file passes it; only the second
    // test turns that away.
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

// Anything at all under the name, a dangling link too.
bool anythingAt(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// On Unix this is mode 0644, and Executable below is 0755.
const QFileDevice::Permissions ReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                           QFileDevice::ReadOther;
const QFileDevice::Permissions Executable =
    ReadWrite | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;

// Copies `from` to a file that must not exist yet at `to`. A partial file is
// removed again. The copy is writable by the user whatever the medium's
// permissions are, and the programs stay executable.
bool copyNew(const QString &from, const QString &to, FileKind kind, QString *why)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("cannot read %1: %2").arg(from, in.errorString());
        return false;
    }
    QFile out(to);
    // NewOnly makes the check and the creation one step. On failure this returns at once and skips
    // the removal below, which would delete a file that was there before.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *why = QStringLiteral("cannot create %1: %2").arg(to, out.errorString());
        return false;
    }
    bool ok = true;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0) {
            *why = QStringLiteral("cannot read %1: %2").arg(from, in.errorString());
            ok = false;
            break;
        }
        if (n == 0)
            break;
        if (out.write(buffer, n) != n) {
            *why = QStringLiteral("cannot write %1: %2").arg(to, out.errorString());
            ok = false;
            break;
        }
    }
    // QFile buffers its writes, so a full disk may show only here and not in the loop above.
    if (ok && !out.flush()) {
        *why = QStringLiteral("cannot write %1: %2").arg(to, out.errorString());
        ok = false;
    }
    // close returns nothing, so error() is the only way to learn that it failed.
    out.close();
    if (ok && out.error() != QFileDevice::NoError) {
        *why = QStringLiteral("cannot write %1: %2").arg(to, out.errorString());
        ok = false;
    }
    if (ok && !QFile::setPermissions(to, kind == FileKind::Program ? Executable : ReadWrite)) {
        *why = QStringLiteral("cannot set the permissions of %1").arg(to);
        ok = false;
    }
    // The callers note a file in their Undo only after success, so a half-made one must be removed
    // here.
    if (!ok)
        QFile::remove(to);
    return ok;
}

// What one run created, so that a failure can take exactly that away again.
class Undo {
public:
    // Call this and file() only after the creation succeeded, and in that order: run() walks
    // backwards and relies on a parent being noted before its subfolders.
    void folder(const QString &path) { folders_.append(path); }
    void file(const QString &path) { files_.append(path); }
    void run()
    {
        // Files go first, since rmdir refuses a folder that still holds something.
        for (auto it = files_.crbegin(); it != files_.crend(); ++it)
            QFile::remove(*it);
        // Innermost first, and only while empty: never a recursive delete.
        for (auto it = folders_.crbegin(); it != folders_.crend(); ++it)
            QDir().rmdir(*it);
    }

private:
    QStringList folders_;
    QStringList files_;
};

// Returns false so that callers can return its result directly. The copied list is emptied because
// those files are gone again; the missing list stays.
bool fail(CopyReport &report, Undo &undo, const QString &why)
{
    undo.run();
    report.copied.clear();
    report.failure = why;
    return false;
}

} // namespace

// These must match the folder parts of the paths in FixedEntries, as copyNew creates no folders.
QStringList SubFolders()
{
    return {QStringLiteral("Data Files"), QStringLiteral("Results Files")};
}

// The whole list, 95 entries in copying order, with paths relative to both the medium and the
// target folder.
QVector<PlanEntry> FixedEntries()
{
    QVector<PlanEntry> plan;
    plan.append({QStringLiteral("Tarvento"), FileKind::Program});
    plan.append({QStringLiteral("Tarvento.ico"), FileKind::Icon});
    plan.append({QStringLiteral("Tv"), FileKind::Program});
    plan.append({QStringLiteral("Tv.ico"), FileKind::Icon});
    for (const char *bank : {"PhprAgri.dat", "PhprAgri.tmp", "PhprChem.dat", "PhprChem.tmp"})
        plan.append({QLatin1String(bank), FileKind::Bank});
    for (int n = 1; n <= 9; ++n)
        plan.append({numbered("F", n, ".bmp"), FileKind::Picture});
    for (int n = 1; n <= 9; ++n)
        plan.append({numbered("P", n, ".bmp"), FileKind::Picture});
    for (const char *u : UnitPictures)
        plan.append({QLatin1String(u) + QStringLiteral(".bmp"), FileKind::Picture});
    for (int n = 1; n <= 22; ++n)
        plan.append({numbered("H5UnitData", n, ".bmp"), FileKind::Picture});
    for (int n = 1; n <= 6; ++n)
        plan.append({numbered("Data Files/Example", n, ".tvd"), FileKind::Example});
    for (int n = 1; n <= 6; ++n)
        plan.append({numbered("Results Files/Results", n, ".tvr"), FileKind::Example});
    return plan;
}

bool IsOptional(const QString &path)
{
    return path == QLatin1String("Tv") || path == QLatin1String("Tv.ico");
}

// An optional entry stays in the plan when anything bears its name, even a folder or a link.
// sourcePresent then rejects it and it counts as missing instead of being passed over in silence.
QVector<PlanEntry> CopyPlan(const QString &medium)
{
    QVector<PlanEntry> plan;
    const QDir source(medium);
    for (const PlanEntry &e : FixedEntries())
        if (!IsOptional(e.path) || anythingAt(source.filePath(e.path)))
            plan.append(e);
    return plan;
}

bool InstallFresh(const QString &medium, const QString &folder, bool requireEverySource, CopyReport *out)
{
    CopyReport local;
    CopyReport &report = out ? *out : local;
    // Clears what an earlier run left in the caller's report.
    report = CopyReport();
    Undo undo;

    const QDir source(medium);
    QVector<PlanEntry> plan;
    // Sources are checked before anything is created, so a required one that is absent ends the
    // run with the disk untouched.
    for (const PlanEntry &e : CopyPlan(medium)) {
        if (sourcePresent(source.filePath(e.path)))
            plan.append(e);
        else if (requireEverySource)
            return fail(report, undo, QStringLiteral("the medium lacks %1").arg(e.path));
        else
            report.missing.append(e.path);
    }

    // mkdir, not mkpath: a missing parent fails, and so does anything that is
    // already there under that name.
    const QString root = QDir::cleanPath(folder);
    if (!QDir().mkdir(root))
        return fail(report, undo, QStringLiteral("cannot create the folder %1").arg(root));
    undo.folder(root);
    for (const QString &sub : SubFolders()) {
        const QString path = QDir(root).filePath(sub);
        if (!QDir().mkdir(path))
            return fail(report, undo, QStringLiteral("cannot create the folder %1").arg(path));
        undo.folder(path);
    }

    const QDir target(root);
    for (const PlanEntry &e : plan) {
        const QString to = target.filePath(e.path);
        QString why;
        if (!copyNew(source.filePath(e.path), to, e.kind, &why))
            return fail(report, undo, why);
        undo.file(to);
        report.copied.append(e.path);
    }
    return true;
}

// The folder itself is never noted in the Undo, so a failure removes only the subfolders and files
// this run added.
bool LayIn(const QString &medium, const QString &folder, CopyReport *out)
{
    CopyReport local;
    CopyReport &report = out ? *out : local;
    report = CopyReport();
    Undo undo;

    const QString root = QDir::cleanPath(folder);
    if (!QFileInfo(root).isDir())
        return fail(report, undo, QStringLiteral("%1 is not a folder").arg(root));
    for (const QString &sub : SubFolders()) {
        const QString path = ResolveWithoutCase(root, sub);
        if (QFileInfo(path).isDir())
            continue;
        if (!QDir().mkdir(path))
            return fail(report, undo, QStringLiteral("cannot create the folder %1").arg(path));
        undo.folder(path);
    }

    const QDir source(medium);
    for (const PlanEntry &e : CopyPlan(medium)) {
        const QString from = source.filePath(e.path);
        // Tested before the target, so a file the medium lacks is reported missing even if the
        // folder already has it.
        if (!sourcePresent(from)) {
            report.missing.append(e.path);
            continue;
        }
        const QString resolved = ResolveWithoutCase(root, e.path);
        // Whatever already has the name is kept, a dangling link too, and appears in neither list
        // of the report.
        if (QFileInfo::exists(resolved) || QFileInfo(resolved).isSymLink())
            continue;
        // A new file takes the plan's name inside the folder as it exists.
        const QString to = QDir(QFileInfo(resolved).path()).filePath(QFileInfo(e.path).fileName());
        QString why;
        if (!copyNew(from, to, e.kind, &why))
            return fail(report, undo, why);
        undo.file(to);
        report.copied.append(e.path);
    }
    return true;
}

} // namespace setup
