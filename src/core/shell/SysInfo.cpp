#include "core/shell/SysInfo.h"

#include "core/platform/Messages.h"
#include "core/platform/Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <exception>

namespace tv {

namespace {

ProgramStarter &testStarter()
{
    static ProgramStarter starter;
    return starter;
}

bool startProgram(const QString &program)
{
    if (testStarter())
        return testStarter()(program);
    return QProcess::startDetached(program, QStringList());
}

// The program to start, or "" when none is known.
QString findSysInfoProgram()
{
    QString path;
    if (GetKeyValue(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                    QStringLiteral("PATH"), path))
        return path;   // whether it is there shows when it is started

    path.clear();
    if (GetKeyValue(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                    QStringLiteral("MSINFO"), path)) {
        const QString file = path + QDir::separator() + QStringLiteral("MSINFO32.EXE");
        if (QFileInfo::exists(file))
            return file;
    }

    for (const QString &name : SysInfoProgramNames()) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

} // namespace

QStringList SysInfoProgramNames()
{
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("gnome-system-monitor")};
}

void SetProgramStarterForTests(ProgramStarter starter)
{
    testStarter() = std::move(starter);
}

void StartSysInfo()
{
    try {
        const QString program = findSysInfoProgram();
        if (!program.isEmpty() && startProgram(program))
            return;
    } catch (const std::exception &) {
        // A value that cannot be read ends in the message like any other failure.
    }
    ShowNotice(QStringLiteral("System Information Is Unavailable At This Time"));
}

} // namespace tv
