#pragma once
// The unit type catalogue: the unit type list and what each unit type window
// shows, read from the types' records, and the presets a variant pick writes
// into the new unit's row. Plain data; the windows only show it.

#include "core/editor/Diagram.h"
#include "core/editor/UnitVariants.h"
#include "core/model/FlowsheetModel.h"
#include "core/unittypes/UnitTypeRecord.h"

#include <QString>
#include <QStringList>

namespace tv {

// The caption of unit type `type` in the unit type list, "01: ..." to
// "22: ...", from its record; empty for a type outside 1 to 22.
QString UnitTypeCaption(int type);
// The unit type list: the captions of the 22 types in type order.
const QStringList &UnitTypeNames();

// The window data of unit type t (1 to 22); throws ModelIndexError outside.
const UnitTypeInfo &UnitTypeWindowInfo(int type);
// The left edge (twips) of variant picture `picture` in the type window:
// five in a row, a single one centred, the two of type 10 either side.
int VariantPictureLeft(int type, int picture);
// The height given to a type window for choosing: H + 1560, outer.
int SelectionHeight(int type);
// Writes the variant's presets into row u of UnitTable: UnitNo, UnitType,
// LastColumn where fixed, the non-process code where the variant has one,
// then InletCount. No other column is touched.
void WriteVariantPresets(FlowsheetModel &m, int u, const UnitVariant &v);

// A pick of variant v placing the next unit: UnitCount one more, the unit's
// column drawn (its picture, a missing one leaving the box empty; its badge;
// its type label), its presets written. Under an add or a change the column
// is shown, UnitCount goes back to SavedUnitCount, the feed block is enabled
// and the edit ends.
struct PlacedUnit {
    int unit;         // the unit placed
    bool editEnded;   // it ended an add or a change
};
PlacedUnit PlaceUnitVariant(FlowsheetModel &m, DiagramState &d, const UnitVariant &v);

// Whether a pick in a type window places a unit: only while the editor's
// unit type row is in use and fewer than ten units stand on the diagram.
bool UnitPickPlaces(bool unitTypeRowActive, int unitCount);

} // namespace tv
