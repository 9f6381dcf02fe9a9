#pragma once
// The rules every unit data window follows, without a window: the lists, the
// texts a "Modify Units Data" pass shows, the reading of sources and
// component names, the free inlet search, and the OK: the type's checks in
// order, the destination checks, product numbering, and - only when every
// check has passed - the unit's record, the product counters and the labels.

#include "core/model/FlowsheetModel.h"
#include "core/editor/Diagram.h"
#include "core/unitdata/RoleBoxes.h"
#include "core/unittypes/UnitTypeRow.h"

#include <QString>
#include <QStringList>
#include <array>
#include <tuple>
#include <vector>

namespace tv {

// What the boxes of a unit data window hold when OK is pressed.
struct UnitEntries {
    std::array<QString, MaxUnitColumns + 1> box;                                 // TxtFields(k)
    std::array<QString, MaxOutlets + 1> phase;                                   // TxtPhase(j)
    std::array<std::array<QString, MaxComponents + 1>, MaxOutlets + 1> grid;      // TxtCompOut<j>(c)
    std::array<QString, MaxComponents + 1> component;                            // a value per component (TxtCompSt(c))
    std::array<bool, MaxComponents + 1> marked{};                                // a mark per component (Checkh(c))
    std::array<bool, 3> ticked{};                                                // check boxes 1 and 2 (Check1, Check2)
    int option = 0;                                                              // option that is on, 0 none
    RoleTicks roles;
};

// "P", then the unit numbers 1 to unitCount without u.
QStringList DestinationList(int unitCount, int u);
// "F1", "F2" to "F9" while k <= feedCount, then the unit numbers without u.
QStringList SourceList(int feedCount, int unitCount, int u);
// The names of components 1 to ComponentCount.
QStringList ComponentList(const FlowsheetModel &m);

// A source box as stored: "F1" to "F9" give their FeedId, anything else the
// number read ("" gives 0).
float SourceValue(const QString &text);
// The last component whose name equals `name` exactly, 0 when none does.
int FindComponent(const FlowsheetModel &m, const QString &name);

// Texts of stored values in a "Modify Units Data" pass.
QString DestinationText(float v);   // whole unit number, or "P" below 1
QString SourceText(float v);        // "F1" to "F9", else the whole number
QString ComponentBoxText(const FlowsheetModel &m, float v);   // empty outside 1 to ComponentCount

// The first free inlet slot of destination unit t (InletSlots by its
// InletCount and type), 0 when none is free or t names no unit 1 to UnitCount.
int FreeInletSlot(const FlowsheetModel &m, const DiagramState &d, int t);

// The number of destination fields of the unit's window; 0 when the hand-over
// count does not fit the unit's record (its window then opens empty and its
// OK refuses).
int DestinationFieldCount(const UnitTypeRow &row, const FlowsheetModel &m, int u);
// The number of outlets the unit shows on the diagram.
int DiagramOutletCount(const UnitTypeRow &row, const FlowsheetModel &m, int u);

// The window height its Load sets, 0 for none.
int LoadHeight(const UnitTypeRow &row, const FlowsheetModel &m, int u);

// What the Load of a "Modify Units Data" pass shows.
struct PrefillBox {
    int box;          // TxtFields(k)
    QString text;
    bool picked;      // a pick field: list hidden, box shown
    int unitLabel;    // -1 none; 0 hidden; 1 shown
};
struct Prefill {
    bool active = false;
    int option = 0;                               // option to set first, 0 none
    std::vector<PrefillBox> boxes;                // in order
    std::vector<std::pair<int, QString>> phases;  // (outlet j, text)
    std::vector<std::tuple<int, int, QString>> grid;   // (outlet j, component c, text)
    std::vector<std::pair<int, int>> ticks;       // (component, role)
    std::vector<std::pair<int, QString>> components;   // (component c, text of its value box)
    std::vector<int> marks;                       // components to mark, in order
    int tick = 0;                                 // check box 1 or 2 to tick, 0 none
};
Prefill PlanPrefill(const UnitTypeRow &row, const FlowsheetModel &m, int u);

// The OK of a unit data window for u = CurrentUnit: every check first; on the
// first failure its message is returned and nothing changes. Otherwise the
// record, the counters and the labels are written and "" is returned.
QString UnitDataOk(const UnitTypeRow &row, const UnitEntries &entries, FlowsheetModel &m, DiagramState &d);

} // namespace tv
