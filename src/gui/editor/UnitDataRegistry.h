#pragma once
// The editor hands a unit to the data window of its type. The hand-over
// touches the window's TxtFields(1) with the unit number (the first touch
// creates and loads it; an open window only gets the text), then TxtFields(2)
// with the type number, then shows it. The editor has set OutletCount and
// CurrentUnit before. Every unit type 1 to 22 has its window (frmData01 to
// frmData22, reached by number), which the road layer opens, as the data
// windows stand above the editor; tests may stand a window of their own in
// for a type, or none, so that a click on its unit does nothing.

#include "gui/editor/EditorDependants.h"
#include "gui/platform/Forms.h"

#include <QLineEdit>
#include <QString>
#include <functional>

namespace tv {

using UnitDataHandOver = std::function<void(const QString &unitText, const QString &typeText)>;

// The hand-over of unit type t: its own data window unless a stand-in is
// set; empty for a type outside 1 to 22 or an empty stand-in.
UnitDataHandOver UnitDataWindowFor(int type);

// Sets the stand-in of unit type t (an empty function: no window).
void RegisterUnitDataWindow(int type, UnitDataHandOver handOver);
// Drops every stand-in: each type hands over to its own window again.
void RegisterUnitDataWindows();

// The hand-over to a window class F whose text boxes are the member array
// TxtFields (indexed from 1). The window joins the editor's dependants.
template <class F> void HandOverToUnitDataWindow(const QString &unitText, const QString &typeText)
{
    F *w = form<F>();
    JoinEditorDependants(w);
    w->TxtFields[1]->setText(unitText);
    w->TxtFields[2]->setText(typeText);
    w->showForm();
}

template <class F> void RegisterUnitDataWindow(int type)
{
    RegisterUnitDataWindow(type, &HandOverToUnitDataWindow<F>);
}

} // namespace tv
