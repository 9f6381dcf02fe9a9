#pragma once
// The flowsheet editor: the title, the number of feeds, the units picked
// through the unit type windows, all drawn on the block flow diagram; then
// the hand-over of each feed to the feed window and of each unit to the data
// window of its type, one at a time in diagram order. What leads on to a
// window of another feature it says by its signals.

#include "core/editor/EditorRules.h"
#include "gui/controls/DiagramView.h"
#include "gui/platform/Forms.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace tv {

struct UnitVariant;

class frmUnits : public Form {
    Q_OBJECT
public:
    frmUnits();

    // Title row.
    QLabel *Label1 = nullptr;
    QLineEdit *TxtTITLE = nullptr;
    QPushButton *CmdTitleOK = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *ComboNF = nullptr;
    QPushButton *CmdCancel = nullptr;
    // The diagram.
    DiagramView *Frame1 = nullptr;
    // Unit type row.
    QLabel *Label3 = nullptr;
    QComboBox *ComboUnits = nullptr;
    QPushButton *CmdUnits = nullptr;
    // First command row.
    QPushButton *CmdFileCr = nullptr;
    QPushButton *CmdDataOK = nullptr;
    QPushButton *CmdModData = nullptr;
    QPushButton *CmdModSel = nullptr;
    QPushButton *CmdUnitsOK = nullptr;
    // Second command row and position row (the modification commands).
    QPushButton *CmdAddUnit = nullptr;
    QPushButton *CmdRemUnit = nullptr;
    QPushButton *CmdModUnit = nullptr;
    QPushButton *CmdModFeed = nullptr;
    QPushButton *CmdOK = nullptr;
    QPushButton *CancelMod = nullptr;
    ClickLabel *LabelMod = nullptr;
    QListWidget *ListMod = nullptr;
    QLineEdit *TxtFieldMod = nullptr;

    // The pick of `text` from ComboNF's list (what its click does).
    void pickFeedCount(const QString &text);
    // Whether the unit type row takes a pick: shown and enabled.
    bool unitTypeRowActive() const;

    // The editor as a loaded flowsheet opens it, with `title`: the height
    // first (title row, diagram, unit type row and first command row in
    // sight), then the rows greyed but for the title and the two
    // modification commands.
    void prepareForModification(const QString &title);

    // The pick of a variant in the window of its unit type shown for
    // choosing: the next unit placed on the diagram and the window closed;
    // nothing while the unit type row takes no pick.
    void placeUnitVariant(const UnitVariant &variant);

    // Diagram state shortcuts for the windows that draw on it.
    DiagramState &diagram() { return Frame1->state(); }
    void showDiagram() { Frame1->showState(); }

signals:
    // "Data File Creation": the editor is down to its title row and diagram,
    // and the data file creation window is to open.
    void fileCreationAsked();
    // A click on the picture or badge of a unit whose row names a unit type:
    // the unit to be handed over to its type's data window.
    void unitClicked(const tv::UnitHandOver &handOver);

protected:
    void load() override;
    void unload() override;

private:
    void titleOK();
    void unitDescription();
    void endOfUnitsSelection();
    void feedBlockClick();
    void unitClick(int u);
    void cancel();
    void dataCompletion();
    void dataFileCreation();
    // The modification commands.
    void modifyUnitsSelections();
    void chooseUnitEdit(int action);
    void okMod();
    void closeModificationRow();
    void cancelMod();
    void changeFeedBlock();
    void modifyUnitsData();
};

// The outlet count the editor hands to the data window of unit u.
int HandOverOutletCount(int unit);

// Shows the window of unit type t: for choosing at its selection height,
// its variant picks then placing units on the open editor; or for reading
// with its height as it is (a closed window opens at its design height).
void ShowUnitTypeWindow(int type, bool forChoosing);

// The walk after unit u's data are confirmed: its picture and badge
// disabled, the next unit's enabled, or after the last unit "Modify Units
// Selections", "Modify Units Data" and "Data Completion" enabled. Works on
// the open editor; does nothing when none is open.
void UnitDataWalk(int unit);

// The editor's "Cancel" pressed in code: through its button while the editor
// exists; otherwise its close handling's steps (the dependants closed, the
// modes cleared, the model emptied), creating no window.
void PressEditorCancel();

} // namespace tv
