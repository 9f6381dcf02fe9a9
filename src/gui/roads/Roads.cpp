#include "gui/roads/Roads.h"

#include "core/editor/EditorRules.h"
#include "core/model/FlowsheetModel.h"
#include "gui/editor/frmUnits.h"
#include "gui/files/frmDataFile.h"
#include "gui/files/frmDataFileCr.h"
#include "gui/propbank/frmProp.h"
#include "gui/unitdata/UnitDataForm.h"

namespace tv::roads {

frmProp *OpenComponentSelection()
{
    frmProp *selection = OpenConnected<frmProp>([](frmProp *p) {
        OnEvent(p, &frmProp::selectionEnded, p, [] { OpenEditor()->showForm(); });
    });
    ShowComponentSelection();
    return selection;
}

frmUnits *OpenEditor()
{
    return OpenConnected<frmUnits>([](frmUnits *ed) {
        // The save road: the editor has shrunk to its title row and diagram.
        OnEvent(ed, &frmUnits::fileCreationAsked, ed, [] { OpenDataFileCreation(); });
        OnEvent(ed, &frmUnits::unitClicked, ed, [](const UnitHandOver &h) { HandUnitOver(h); });
    });
}

frmDataFileCr *OpenDataFileCreation()
{
    frmDataFileCr *w = OpenConnected<frmDataFileCr>([](frmDataFileCr *cr) {
        // Saved or not, the flowsheet ends with the window: the editor closes
        // and so empties the model.
        OnEvent(cr, &frmDataFileCr::closed, cr, [] { PressEditorCancel(); });
    });
    w->showForm();
    return w;
}

void HandUnitOver(const UnitHandOver &h)
{
    FlowsheetModel &m = Model();
    m.OutletCount = static_cast<std::int16_t>(h.outletCount);
    m.CurrentUnit = static_cast<std::int16_t>(h.currentUnit);
    OpenUnitDataWindow(h.type, h.unitText, QString::number(h.type));
}

UnitDataForm *OpenUnitDataWindow(int type, const QString &unitText, const QString &typeText)
{
    const bool made = UnitDataWindows::existing<UnitDataForm>(type) == nullptr;
    UnitDataForm *w = UnitDataWindows::form<UnitDataForm>(type);
    if (!w)
        return nullptr;
    if (made) {
        frmUnits *editor = existingForm<frmUnits>();
        w->setDiagram(editor ? editor->Frame1 : nullptr);
        OnEvent(w, &UnitDataForm::accepted, w, [](int unit) { UnitDataWalk(unit); });
    }
    return HandOverTexts(w, unitText, typeText);
}

frmDataFile *OpenDataFileSelection(std::int16_t fileMode)
{
    Model().FileMode = fileMode;
    frmDataFile *w = OpenConnected<frmDataFile>([](frmDataFile *selection) {
        OnEvent(selection, &frmDataFile::fileChosen, selection, [selection](const QString &path) {
            if (Model().FileMode == FileModify)
                ModifyPath(*selection, path);
            else
                RunPath(*selection, path);
        });
    });
    w->showForm();
    return w;
}

} // namespace tv::roads
