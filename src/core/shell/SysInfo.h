#pragma once
// The About box's "System Information...": finds and starts the system's
// system-information program.

#include <QString>
#include <QStringList>
#include <functional>

namespace tv {

// Starts the system-information program without waiting for it, or tells
// the user "System Information Is Unavailable At This Time".
void StartSysInfo();

// The system-information programs of this platform, looked up on the PATH
// in this order when the registry names none.
QStringList SysInfoProgramNames();

// Starts `program` on its own, without a shell and without waiting; true
// when it started.
using ProgramStarter = std::function<bool(const QString &program)>;
// Tests: programs go to `starter` instead; an empty function goes back to
// starting them.
void SetProgramStarterForTests(ProgramStarter starter);

} // namespace tv
