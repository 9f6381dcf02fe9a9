#include "core/files/EngineHandOver.h"

#include "core/files/FlowsheetDataFile.h"
#include "core/platform/InstallFolder.h"
#include "core/platform/TextFile.h"

#include <QFile>
#include <QFileInfo>

namespace tv {

namespace {

void SetWhy(QString *why, const QString &text)
{
    if (why)
        *why = text;
}

bool CopyLines(const QString &path, TextFileWriter &out, QString *why)
{
    TextFileReader in;
    if (!in.open(path)) {
        SetWhy(why, in.errorString());
        return false;
    }
    QByteArray line;
    while (in.readRawLine(line))
        out.printRawLine(line);
    // A read that fails must not pass for the end of the file.
    if (in.readFailed()) {
        SetWhy(why, in.errorString());
        return false;
    }
    return true;
}

} // namespace

QString EngineInputPath()
{
    return InstallPath(QStringLiteral("DatFile.tmp"));
}

QString EngineOutputPath()
{
    return InstallPath(QStringLiteral("ResFile.tmp"));
}

bool WriteEngineInput(const QString &dataFile, FlowsheetModel &scratch, QString *why)
{
    QList<QByteArray> componentLines;
    if (!ReadFlowsheetFile(dataFile, scratch, &componentLines, why))
        return false;

    // An output of an earlier run must not pass for this run's.
    const QString output = EngineOutputPath();
    if (QFileInfo::exists(output) && !QFile::remove(output)) {
        SetWhy(why, QStringLiteral("%1 cannot be removed").arg(output));
        return false;
    }

    TextFileWriter out(EngineInputPath());
    if (!PrintFlowsheetData(scratch, out, &componentLines, why))
        return false;
    if (!out.commit()) {
        SetWhy(why, out.errorString());
        return false;
    }
    return true;
}

bool EngineOutputPresent()
{
    TextFileReader in;
    if (!in.open(EngineOutputPath()))
        return false;
    QByteArray line;
    while (in.readRawLine(line))
        if (!line.trimmed().isEmpty())
            return true;
    return false;
}

bool MakeResultsFile(const QString &target, QString *why)
{
    TextFileWriter out(target);
    if (!CopyLines(EngineInputPath(), out, why) || !CopyLines(EngineOutputPath(), out, why))
        return false;
    if (!out.commit()) {
        SetWhy(why, out.errorString());
        return false;
    }
    return true;
}

void DeleteEngineFiles()
{
    QFile::remove(EngineInputPath());
    QFile::remove(EngineOutputPath());
}

} // namespace tv
