#include "core/editor/UnitEdit.h"

#include "core/model/NumberForm.h"

#include <cmath>

namespace tv {

namespace {

void CopyUnitRow(FlowsheetModel &m, int from, int to)
{
    for (int c = ColUnitType; c <= MaxUnitColumns; ++c)
        m.UnitTable(to, c) = m.UnitTable(from, c);
}

void ClearColumns(FlowsheetModel &m, int u, int first)
{
    for (int c = first; c <= MaxUnitColumns; ++c)
        m.UnitTable(u, c) = 0.0f;
}

void HideUnitColumn(DiagramState &d, int u)
{
    d.Images(u).visible = false;
    d.Labels(u).visible = false;
    d.LblUType(u).caption.clear();
}

} // namespace

QString UnitEditCaption(int action)
{
    switch (action) {
    case EditAddUnit:
        return QStringLiteral("Add unit after No:");
    case EditRemoveUnit:
        return QStringLiteral("Remove unit No:");
    case EditChangeUnit:
        return QStringLiteral("Change unit No:");
    default:
        return {};
    }
}

int PickedPosition(const QString &text)
{
    const double v = ReadNumber(text);
    if (!std::isfinite(v) || std::fabs(v) > 1.0e6)
        return -1;
    return static_cast<int>(std::nearbyint(v));
}

bool UnitEditFits(int action, int n, int unitCount)
{
    if (unitCount < 0 || unitCount > MaxUnits)
        return false;
    switch (action) {
    case EditAddUnit:
        return unitCount < MaxUnits && n >= 0 && n <= unitCount;
    case EditRemoveUnit:
    case EditChangeUnit:
        return n >= 1 && n <= unitCount;
    default:
        return false;
    }
}

void InsertUnitRow(FlowsheetModel &m, DiagramState &d, int n)
{
    const int t = m.UnitCount;
    m.CurrentUnit = static_cast<std::int16_t>(n + 1);
    m.UnitCount = static_cast<std::int16_t>(t + 1);
    for (int p = 1; p <= t - n; ++p)
        CopyUnitRow(m, t + 1 - p, t + 2 - p);
    m.UnitTable(t + 1, ColUnitNo) = static_cast<float>(t + 1);
    ClearColumns(m, n + 1, ColUnitNo);
    HideUnitColumn(d, n + 1);
    for (int u = n + 2; u <= t + 1; ++u)
        DrawUnitColumn(d, m, u, MissingPicture::LeaveEmpty);
    if (n + 1 != t + 1) {
        d.Images(t + 1).visible = true;
        d.Labels(t + 1).visible = true;
    }
}

void RemoveUnitRow(FlowsheetModel &m, DiagramState &d, int n)
{
    const int t = m.UnitCount;
    m.CurrentUnit = static_cast<std::int16_t>(n);
    m.UnitCount = static_cast<std::int16_t>(t - 1);
    for (int p = n; p <= t - 1; ++p)
        CopyUnitRow(m, p + 1, p);
    ClearColumns(m, t, ColUnitNo);
    HideUnitColumn(d, t);
    for (int u = n; u <= t - 1; ++u)
        DrawUnitColumn(d, m, u, MissingPicture::LeaveEmpty);
}

void ClearUnitRow(FlowsheetModel &m, DiagramState &d, int n)
{
    m.CurrentUnit = static_cast<std::int16_t>(n);
    ClearColumns(m, n, ColUnitType);
    HideUnitColumn(d, n);
}

void StartReentryPass(FlowsheetModel &m, DiagramState &d)
{
    m.ModifyDataMode = 1;
    for (int u = 1; u <= m.UnitCount && u <= MaxUnits; ++u)
        m.UnitProductCount(u) = 0;
    EmptyStreamLabels(d);
    const int action = m.UnitEditAction;
    if (action != EditAddUnit && action != EditChangeUnit && action != EditChangeFeeds) {
        d.ImgFeed.enabled = true;
        d.LblFeed.enabled = true;
    }
    m.CurrentFeed = 0;
}

} // namespace tv
