#include "gui/files/frmResultsFileCr.h"

#include "core/files/EngineHandOver.h"
#include "core/platform/Messages.h"

#include <QDebug>

namespace tv {

namespace {
const FileDialogKind ResultsFileCreation{"frmResultsFileCr", "Results File Creation", true, true, false};
} // namespace

frmResultsFileCr::frmResultsFileCr() : FileDialog(ResultsFileCreation) {}

void frmResultsFileCr::fileOK(const QString &path)
{
    QString why;
    if (!MakeResultsFile(path, &why)) {
        qWarning().noquote() << "Results file not saved:" << path << why;
        ReportFileError();
        return;
    }
    closeForm();
}

void frmResultsFileCr::unload()
{
    emit runEnded();
}

} // namespace tv
