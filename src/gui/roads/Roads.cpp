#include "gui/roads/Roads.h"

#include "gui/editor/EditorDependants.h"
#include "gui/editor/frmUnits.h"
#include "core/files/EngineHandOver.h"
#include "gui/files/frmDataFileCr.h"
#include "core/model/FlowsheetModel.h"
#include "gui/platform/RoadSeam.h"
#include "gui/results/frmResults.h"
#include "gui/unitdata/UnitDataForm.h"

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
    r.unitDataWindow = [](int type, const QString &unitText, const QString &typeText) {
        UnitDataForm *w = UnitDataWindows::form<UnitDataForm>(type);
        JoinEditorDependants(w);
        w->TxtFields[1]->setText(unitText);
        w->TxtFields[2]->setText(typeText);
        w->showForm();
    };
}

} // namespace tv
