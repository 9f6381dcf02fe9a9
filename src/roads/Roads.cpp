#include "roads/Roads.h"

#include "editor/frmUnits.h"
#include "files/EngineHandOver.h"
#include "files/frmDataFileCr.h"
#include "model/FlowsheetModel.h"
#include "platform/RoadSeam.h"
#include "results/frmResults.h"

namespace tv {

void EndEngineRun()
{
    DeleteEngineFiles();
    PressResultsCancel();
}

void InstallRoads()
{
    RoadHooks &r = Roads();
    r.dataFileChosen = [](Form &selection, const QString &path) {
        if (Model().FileMode == FileModify)
            ModifyPath(selection, path);
        else
            RunPath(selection, path);
    };
    // The save road: the editor opens the data file creation, whose close,
    // saved or not, closes the editor and so empties the model.
    r.dataFileCreation = [] { form<frmDataFileCr>()->showForm(); };
    r.dataFileCreationClosed = PressEditorCancel;
    r.engineRunEnded = EndEngineRun;
}

} // namespace tv
