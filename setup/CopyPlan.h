#pragma once
// The distributed files, in the order they are copied, and the copying itself.
// Both Setup and the build's own lay-in tool use this; it needs no window.

#include <QString>
#include <QStringList>
#include <QVector>

namespace setup {

enum class FileKind {
    Program,   // the program and the engine: kept executable
    Icon,
    Bank,      // the property banks and their scratch files: the user's entries
    Picture,
    Example,   // example flowsheets and results
};

struct PlanEntry {
    QString path;   // relative to the medium and to the install folder, '/'-separated
    FileKind kind;
};

// The two subfolders of the install folder, created after it in this order.
QStringList SubFolders();

// Every distributed file in copy order: the program and its icon, the engine
// and its icon, the banks with their scratch files, the feed, product and unit
// pictures, the unit type help pictures, the six example flowsheets in "Data
// Files" and the six example results in "Results Files". Nothing else on a
// medium is ever copied.
QVector<PlanEntry> FixedEntries();
// The engine is not built here: it is copied only where the medium holds it.
bool IsOptional(const QString &path);

// The copy plan for one medium: the fixed entries, less the engine and its
// icon where the medium has nothing at all under their names. Whatever the
// plan names must be a regular file on the medium (not a link, not a
// folder); anything else counts as missing.
QVector<PlanEntry> CopyPlan(const QString &medium);

struct CopyReport {
    QStringList copied;    // relative paths laid in by this run, in order
    QStringList missing;   // plan entries the medium lacks (lay-in only)
    QString failure;       // why the run failed; empty on success
};

// A fresh installation: every source is checked before anything is created
// (with `requireEverySource` a missing one fails; without, it is skipped and
// listed); then the install folder (whose parent must exist and which must not
// exist in any form) and its subfolders are made and the plan is copied in
// order. A failure removes exactly the files this run copied, then the
// folders it made, innermost first, and leaves everything else alone.
bool InstallFresh(const QString &medium, const QString &folder, bool requireEverySource, CopyReport *report);

// Into an existing install folder: makes the subfolders that are missing under
// any case and copies only the plan files that exist under no case there;
// never replaces a file. Files the medium lacks are skipped and listed. A
// failure undoes this run as InstallFresh does.
bool LayIn(const QString &medium, const QString &folder, CopyReport *report);

} // namespace setup
