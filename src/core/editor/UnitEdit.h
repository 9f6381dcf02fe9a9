#pragma once
// The editor's modification steps on the model and the diagram, without the
// window: the position "OK Mod" reads, whether it fits the action, the row
// shifts of an add and a remove (the moved columns drawn again from their
// rows, a missing picture leaving the box empty), the clearing of a changed
// unit, and the start of a re-entry pass.
//
// Nothing is renumbered inside the records: outlet targets, the source code
// of the two-inlet types and the feeds' destinations keep the unit numbers
// they held; the re-entry pass shows them and the user corrects them.

#include "core/editor/Diagram.h"
#include "core/model/FlowsheetModel.h"

#include <QString>

namespace tv {

// "Add unit after No:", "Remove unit No:", "Change unit No:" for actions 1
// to 3; empty for any other value.
QString UnitEditCaption(int action);

// The picked position: the leading number of the position box, rounded to a
// whole number; an empty text reads as 0. A reading that is not finite or
// far beyond any unit gives -1.
int PickedPosition(const QString &text);

// Whether "OK Mod" can carry `action` out at position n on a flowsheet of
// `unitCount` units: an add after unit 0 (a new unit 1) to after the last
// unit while there are fewer than 10 units; a remove or a change of a unit
// 1 to unitCount. Any other action never fits.
bool UnitEditFits(int action, int n, int unitCount);

// An add after unit n (0 to UnitCount, fewer than 10 units), up to the
// press of "Modify Units Data": CurrentUnit n + 1, UnitCount one more, rows
// n + 1 on moved one row down (columns 2 to 100, from the end), the last row
// numbered, row n + 1 cleared, its column hidden with an empty type label,
// the moved columns drawn again and the last column shown.
void InsertUnitRow(FlowsheetModel &m, DiagramState &d, int n);

// A remove of unit n (1 to UnitCount), up to the press of "Modify Units
// Data": CurrentUnit n, UnitCount one less, the rows after n moved one row
// up (columns 2 to 100), the last row cleared, its column hidden with an
// empty type label, columns n to the new count drawn again.
void RemoveUnitRow(FlowsheetModel &m, DiagramState &d, int n);

// A change of unit n (1 to UnitCount), up to the press of "Modify Units
// Data": CurrentUnit n, columns 2 to 100 of row n cleared (the unit keeps
// its number), its column hidden with an empty type label.
void ClearUnitRow(FlowsheetModel &m, DiagramState &d, int n);

// What "Modify Units Data" does to the model and the diagram: ModifyDataMode
// 1, UnitProductCount of units 1 to UnitCount 0, every stream label empty,
// the product column back at its design place and hidden, the feed block
// enabled unless an add, a change or a change of the feed block waits for
// its pick, CurrentFeed 0.
void StartReentryPass(FlowsheetModel &m, DiagramState &d);

} // namespace tv
