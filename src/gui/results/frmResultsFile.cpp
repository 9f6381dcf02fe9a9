#include "gui/results/frmResultsFile.h"

#include "core/editor/Diagram.h"
#include "core/model/FlowsheetModel.h"
#include "core/platform/Messages.h"
#include "core/results/ResultsFile.h"
#include "gui/results/frmResults.h"

#include <QDebug>
#include <memory>

namespace tv {

namespace {
const FileDialogKind ResultsFileSelection{"frmResultsFile", "Results File Selection", true, false, true};
} // namespace

frmResultsFile::frmResultsFile() : FileDialog(ResultsFileSelection) {}

void frmResultsFile::unload()
{
    Model().FileMode = FileNone;
}

void frmResultsFile::fileOK(const QString &path)
{
    auto scratch = std::make_unique<FlowsheetModel>();
    QString why;
    if (!ReadResultsFile(path, *scratch, &why)) {
        qWarning().noquote() << "Results file not read:" << path << why;
        ReportFileError();
        return;
    }
    TakeResults(*scratch, Model());

    const DiagramResult built = PresentResultsDiagram(*this, FileResults);
    if (!built.ok()) {
        qWarning().noquote() << "Results diagram not drawn whole:" << path << built.detail;
        ReportFileError();
    }
}

} // namespace tv
