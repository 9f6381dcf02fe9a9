#include "files/frmDataFile.h"

#include "model/FlowsheetModel.h"
#include "platform/RoadSeam.h"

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
