#include "gui/files/frmDataFile.h"

#include "core/model/FlowsheetModel.h"
#include "gui/platform/RoadSeam.h"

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
    TakeRoad(Roads().dataFileChosen, *this, path);
}

} // namespace tv
