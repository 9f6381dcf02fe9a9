#include "gui/files/frmDataFileCr.h"

#include "gui/controls/Dependants.h"
#include "core/files/FlowsheetDataFile.h"
#include "core/platform/Messages.h"

#include <QDebug>

namespace tv {

namespace {
const FileDialogKind DataFileCreation{"frmDataFileCr", "Data File Creation", false, true, false};
} // namespace

frmDataFileCr::frmDataFileCr() : FileDialog(DataFileCreation) {}

void frmDataFileCr::load()
{
    JoinEditorDependants(this);
}

void frmDataFileCr::fileOK(const QString &path)
{
    // The file is written from a converted copy and put in place whole, so a
    // failure leaves the model and any old file as they were, and a retry
    // writes exactly what a first save would.
    QString why;
    if (!SaveFlowsheetFile(path, Model(), &why)) {
        qWarning().noquote() << "Data file not saved:" << path << why;
        ReportFileError();
        return;
    }
    closeForm();
}

void frmDataFileCr::unload()
{
    emit closed();
}

} // namespace tv
