#pragma once
// The component selection window: the doorway to the two bank windows, and
// in selection mode the list of the components chosen for a new flowsheet,
// whose "End of Selection" says that the flowsheet's editor is to open.

#include "core/model/FlowsheetModel.h"
#include "gui/platform/Forms.h"
#include "core/propbank/PropertyBank.h"

class QListWidget;

namespace tv {

class BankForm;

class frmProp : public Form {
    Q_OBJECT
public:
    frmProp();

    ClickLabel *ImgAgri = nullptr;
    ClickLabel *ImgChem = nullptr;
    QPushButton *cmdCansel = nullptr;
    QPushButton *cmdEnd = nullptr;
    QPushButton *cmdComprem = nullptr;
    QPushButton *cmdQuit = nullptr;
    QLabel *LblComp = nullptr;
    QListWidget *ListComp = nullptr;

    // The buttons once the last bank window has closed, by PropertyMode;
    // untouched when PropertyMode is 0.
    void setButtonsAfterBankWindows();

signals:
    // "End of Selection" with components chosen: the mass basis is set and
    // the window has closed.
    void selectionEnded();

protected:
    void unload() override;

private:
    void openBankWindow(Bank bank);
    void removeComponent();
    void cancelSelections();
    void endOfSelection();
    void setSelectionButtons(bool selectionOpen);
};

// Sets the component selection window up for the current PropertyMode
// (buttons, width, list of selected components) and shows it. The caller has
// set PropertyMode (and DataPreparationActive for a new flowsheet) first.
void ShowComponentSelection();

// Removes the component named exactly `name`; the later ones move down by
// one (names and properties 1 to 20) and the last row is emptied. False, with
// nothing changed, when no component bears the name.
bool RemoveComponent(FlowsheetModel &m, const QString &name);

// Empties the names and properties 1 to 20 of all 14 component rows and sets
// ComponentCount to 0.
void ClearComponentSelections(FlowsheetModel &m);

} // namespace tv
