#pragma once
// The guards in front of the commands that start work: each refuses a command
// that would clash with work under way, with the beep and a message.

#include <QString>

namespace tv {

// The flowsheet commands: refused while a results file is presented, a data
// file is in use, a new flowsheet is being prepared, the editor holds a
// flowsheet, or the component list is full. True when the command may start.
bool FlowsheetMenuGuard();

// The property bank commands: refused with `text` while the component
// selection window serves any work. True when the command may start.
bool PropertyMenuGuard(const QString &text);

// The texts of the guards.
inline QString ResultsFileInUseText() { return QStringLiteral("Flowsheet results file is already in use"); }
inline QString DataFileInUseText() { return QStringLiteral("Flowsheet data file is already in use"); }
inline QString PropertyFileAlreadyInUseText()
{
    return QStringLiteral("Physical properties data file is already in use");
}
inline QString PropertyFileInUseText() { return QStringLiteral("Physical properties data file is in use"); }

} // namespace tv
