#pragma once
// The roads between windows of different features. A window says by its
// signals what happened (a file chosen, a unit clicked, a run ended); the
// road opens the window that leads on and connects its signals in the same
// function, so each way reads top to bottom here. A window is made on first
// touch and destroyed on close, so every opening of a closed window is a new
// one, which its road connects again.
//
// A new flowsheet and the editor's ways: Roads.cpp. The data file selection
// leads to the modification (ModifyPath.cpp) or to an engine run
// (RunPath.cpp); a results file is presented in ResultsPath.cpp.

#include "core/editor/Diagram.h"
#include "gui/controls/Dependants.h"
#include "gui/platform/Forms.h"

#include <QLineEdit>
#include <QString>
#include <cstdint>

namespace tv {

class frmDataFile;
class frmDataFileCr;
class frmProgRun;
class frmProp;
class frmResultsFile;
class frmResultsFileCr;
class frmUnits;
class UnitDataForm;
struct UnitHandOver;

namespace roads {

// The window F, made on first touch (form<F>()); `connect` runs on a window
// this touch made, so that an open window is not connected twice.
template <class F, class Connect> F *OpenConnected(Connect connect)
{
    const bool made = existingForm<F>() == nullptr;
    F *w = form<F>();
    if (made)
        connect(w);
    return w;
}

// ---- A new flowsheet and the editor

// The component selection for the PropertyMode the menu has set, as
// ShowComponentSelection sets it up and shows it; "End of Selection" then
// opens the editor and shows it.
frmProp *OpenComponentSelection();

// The flowsheet editor, made on first touch (not shown): its "Data File
// Creation" opens the data file creation window, and a click on a unit hands
// the unit over to the data window of its type.
frmUnits *OpenEditor();

// The data file creation window, shown; whenever it closes, saved or not, it
// presses the editor's "Cancel", so the editor closes and the model is
// emptied.
frmDataFileCr *OpenDataFileCreation();

// The hand-over of a unit to the data window of its type: OutletCount and
// CurrentUnit set, then the window opened with the unit's and the type's
// numbers, so that its load finds them.
void HandUnitOver(const UnitHandOver &handOver);

// The data window of unit type t (1 to 22) with `unitText` in TxtFields(1)
// and `typeText` in TxtFields(2), shown; its first touch creates and loads
// it, and a window made so works on the open editor: its OK labels the
// editor's diagram and moves UnitDataWalk on. nullptr for another t.
UnitDataForm *OpenUnitDataWindow(int type, const QString &unitText, const QString &typeText);

// The writes of the hand-over to a data window w (its text boxes TxtFields
// indexed from 1): w joins the editor's dependants, takes the unit's number,
// then the type's, and shows. An open window only gets the texts again.
template <class W> W *HandOverTexts(W *w, const QString &unitText, const QString &typeText)
{
    JoinEditorDependants(w);
    w->TxtFields[1]->setText(unitText);
    w->TxtFields[2]->setText(typeText);
    w->showForm();
    return w;
}

// ---- A saved flowsheet: modification or engine run

// FileMode set to `fileMode`, then the data file selection shown. Its chosen
// file goes on by the FileMode at its OK: with FileMode 3 to ModifyPath,
// with any other to RunPath.
frmDataFile *OpenDataFileSelection(std::int16_t fileMode);

// The modification road's load: reads the data file at `path` into a scratch
// model and checks all of it; only a whole, valid flowsheet reaches the
// model. Then sets the editor up, closes `window` (the data file selection),
// sets FileMode 3, shows the editor and draws the whole diagram on it. A file
// that cannot be read gives "File Error" with the model, FileMode and the
// windows as they were; a picture that cannot be loaded gives "File Error"
// with the editor open as far as it was drawn.
void ModifyPath(Form &window, const QString &path);

// The engine run road from the chosen data file: the engine input written,
// `window` (the data file selection) closed, the run's diagram shown and the
// engine run window opened.
void RunPath(Form &window, const QString &path);

// The engine run window, shown: "Program run properly" opens the results file
// creation; any other close ends the run.
frmProgRun *OpenEngineRun();

// The results file creation window, shown; however it closes, the run ends.
frmResultsFileCr *OpenResultsFileCreation();

// Ends an engine run: deletes DatFile.tmp and ResFile.tmp, ignoring
// failures, and presses the results diagram's "Cancel".
void EndEngineRun();

// ---- Results

// FileMode set to FileResults, then the results file selection shown; its
// chosen file goes to ResultsPath.
frmResultsFile *OpenResultsFileSelection();

// Reads the results file at `path` into a scratch model with every check;
// only a whole, valid file reaches the model and is presented from `window`
// (the results file selection) in results mode. A file that cannot be read
// gives "File Error" and changes nothing.
void ResultsPath(Form &window, const QString &path);

// PresentResultsDiagram on the results diagram window, whose unit type
// labels show their types' windows.
DiagramResult PresentResults(Form &opener, std::int16_t fileMode);

} // namespace roads

} // namespace tv
