#pragma once
// The component role boxes of the evaporating and condensing unit types: per
// component three boxes, "Miscible Liq.", "Immiscible Liq." and
// "Non-Cond. Gas", at most one of them ticked; on OK their counts, the rules
// on the counts and the ascending class lists stored in the unit's record.

#include "core/model/FlowsheetModel.h"

#include <QString>
#include <array>
#include <utility>
#include <vector>

namespace tv {

enum Role : int { Miscible = 0, Immiscible = 1, NonCondensable = 2 };
constexpr int RoleCount = 3;

struct RoleTicks {
    std::array<std::array<bool, RoleCount>, MaxComponents + 1> ticked{};
    std::array<std::array<bool, RoleCount>, MaxComponents + 1> enabled = allEnabled();

    // The click rule: a box that became ticked disables the other two of its
    // row, one that became clear enables them again.
    void click(int c, int role, bool on);

private:
    static std::array<std::array<bool, RoleCount>, MaxComponents + 1> allEnabled();
};

struct RoleCounts {
    int miscible = 0, immiscible = 0, nonCondensable = 0;
    int sum() const { return miscible + immiscible + nonCondensable; }
};

// The ticks of components 1 to componentCount; rows beyond are never counted.
RoleCounts CountRoles(const RoleTicks &ticks, int componentCount);

// The first broken rule's message, or an empty text.
QString ClassRuleMessage(const RoleCounts &counts);

// The columns the class lists take in a record: counts in countColumn to
// countColumn + 2, then the component numbers by class, ascending.
// (column, value) pairs in writing order.
std::vector<std::pair<int, float>> ClassListColumns(const RoleTicks &ticks, int componentCount, int countColumn);

// The boxes to tick again from a stored record, in order (component, role).
// Entries that are not a component number 1 to componentCount, entries
// already ticked, and columns beyond the table are skipped.
std::vector<std::pair<int, int>> StoredRoleTicks(const FlowsheetModel &m, int u, int countColumn);

} // namespace tv
