#include "core/unitdata/RoleBoxes.h"

#include <cmath>

namespace tv {

std::array<std::array<bool, RoleCount>, MaxComponents + 1> RoleTicks::allEnabled()
{
    std::array<std::array<bool, RoleCount>, MaxComponents + 1> a{};
    for (auto &row : a)
        row.fill(true);
    return a;
}

void RoleTicks::click(int c, int role, bool on)
{
    if (c < 1 || c > MaxComponents || role < 0 || role >= RoleCount)
        return;
    ticked[c][role] = on;
    for (int r = 0; r < RoleCount; ++r)
        if (r != role)
            enabled[c][r] = !on;
}

RoleCounts CountRoles(const RoleTicks &ticks, int componentCount)
{
    RoleCounts n;
    for (int c = 1; c <= componentCount && c <= MaxComponents; ++c) {
        n.miscible += ticks.ticked[c][Miscible];
        n.immiscible += ticks.ticked[c][Immiscible];
        n.nonCondensable += ticks.ticked[c][NonCondensable];
    }
    return n;
}

QString ClassRuleMessage(const RoleCounts &n)
{
    if (n.miscible == 1)
        return QStringLiteral("Check number of miscible liquids for mistakes");
    if (n.immiscible >= 3)
        return QStringLiteral("Check number of immiscible liquids for mistakes");
    if (n.immiscible == 2 && n.miscible != 0)
        return QStringLiteral("Check combination of miscible and immiscible liquids for mistakes");
    return {};
}

std::vector<std::pair<int, float>> ClassListColumns(const RoleTicks &ticks, int componentCount, int countColumn)
{
    const RoleCounts n = CountRoles(ticks, componentCount);
    std::vector<std::pair<int, float>> out;
    out.emplace_back(countColumn, float(n.miscible));
    out.emplace_back(countColumn + 1, float(n.immiscible));
    out.emplace_back(countColumn + 2, float(n.nonCondensable));
    int k = countColumn + 2;
    for (int role = 0; role < RoleCount; ++role)
        for (int c = 1; c <= componentCount && c <= MaxComponents; ++c)
            if (ticks.ticked[c][role])
                out.emplace_back(++k, float(c));
    return out;
}

namespace {
int WholeCount(float v)
{
    // A count no record can hold still stops at the table's last column.
    if (std::isnan(v) || v < 0)
        return 0;
    return v > MaxUnitColumns ? MaxUnitColumns : int(std::lround(v));
}
} // namespace

std::vector<std::pair<int, int>> StoredRoleTicks(const FlowsheetModel &m, int u, int countColumn)
{
    std::vector<std::pair<int, int>> out;
    if (countColumn + 2 > MaxUnitColumns)
        return out;
    const int counts[RoleCount] = {WholeCount(m.UnitTable(u, countColumn)), WholeCount(m.UnitTable(u, countColumn + 1)),
                                   WholeCount(m.UnitTable(u, countColumn + 2))};
    bool taken[MaxComponents + 1] = {};
    int col = countColumn + 3;
    for (int role = 0; role < RoleCount; ++role) {
        for (int i = 0; i < counts[role]; ++i, ++col) {
            if (col > MaxUnitColumns)
                return out;
            const float v = m.UnitTable(u, col);
            if (!std::isfinite(v))
                continue;
            const long c = std::lround(v);
            if (c < 1 || c > m.ComponentCount || c > MaxComponents || taken[c])
                continue;
            taken[c] = true;
            out.emplace_back(int(c), role);
        }
    }
    return out;
}

} // namespace tv
