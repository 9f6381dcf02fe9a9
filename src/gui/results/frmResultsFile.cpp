#include "gui/results/frmResultsFile.h"

#include "core/model/FlowsheetModel.h"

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
    emit fileChosen(path);
}

} // namespace tv
