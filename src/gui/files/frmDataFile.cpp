#include "gui/files/frmDataFile.h"

#include "core/model/FlowsheetModel.h"

namespace tv {

namespace {
const FileDialogKind DataFileSelection{"frmDataFile", "Data File Selection", false, false, false};
} // namespace

frmDataFile::frmDataFile() : FileDialog(DataFileSelection) {}

void frmDataFile::unload()
{
    Model().FileMode = FileNone;
}

void frmDataFile::fileOK(const QString &path)
{
    emit fileChosen(path);
}

} // namespace tv
