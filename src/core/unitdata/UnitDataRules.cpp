#include "core/unitdata/UnitDataRules.h"

#include "core/model/Codes.h"
#include "core/editor/Diagram.h"
#include "core/editor/EditorRules.h"
#include "core/model/NumberForm.h"

#include <cmath>
#include <algorithm>
#include <tuple>

namespace tv {

namespace {

const QString OneOutletMessage = QStringLiteral("Check stream destination for mistakes");
const QString MultiOutletMessage = QStringLiteral("Check streams destination for mistakes");
const QString SameDestinationMessage = QStringLiteral("Check streams for same destination");
const QString ProductLimitMessage = QStringLiteral("Total number of product streams is higher than 9");
const QString Undefined = QStringLiteral("Undefined");

// A whole number 1 to max held exactly by a stored value, else 0.
int WholeIn(float v, int max)
{
    for (int k = 1; k <= max; ++k)
        if (v == float(k))
            return k;
    return 0;
}

// The whole part of a stored value as digits.
QString WholeText(float v)
{
    return WholeNumberDigits(std::floor(double(v)));
}

bool Holds(const When &w, int option, const FlowsheetModel &m, int u)
{
    switch (w.kind) {
    case When::Always: return true;
    case When::OptionIn: return option >= 0 && option < 32 && (w.options & (1u << option));
    case When::PresetIs: return m.UnitTable(u, w.column) == w.code;
    }
    return false;
}

// A stored count of marked components that a record can hold after its
// count column: a whole number 0 to the columns left.
bool MarkedCountFits(float v, int countColumn)
{
    return v == 0.0f || WholeIn(v, MaxUnitColumns - countColumn) != 0;
}

int ProductsBefore(const FlowsheetModel &m, int u)
{
    int b = 0;
    for (int v = 1; v < u; ++v)
        b += m.UnitProductCount(v);
    return b;
}

int StoredOption(const UnitTypeRow &row, const FlowsheetModel &m, int u)
{
    const int options = std::max<int>(row.optionCount, int(row.optionHeights.size()));
    for (const FieldRow &f : row.fields)
        if (f.kind == FieldKind::OptionCode)
            for (int k = 1; k <= options; ++k)
                if (m.UnitTable(u, f.column) == float(k))
                    return k;
    return 0;
}

// The column of a field, which may move with the number of components.
int ColumnOf(const FieldRow &f, int nc)
{
    return f.column + f.perComponent * nc;
}

bool IsFeedText(const QString &text)
{
    for (int k = 1; k <= MaxFeeds; ++k)
        if (text == QStringLiteral("F%1").arg(k))
            return true;
    return false;
}

// The first slot of unit t in InletSlots that neither the diagram nor this OK
// has taken; 0 when none, or when t names no unit of the flowsheet.
int FirstFreeSlot(const FlowsheetModel &m, const DiagramState &d, int t, const std::vector<int> *reserved)
{
    if (t < 1 || t > m.UnitCount || t > MaxUnits)
        return 0;
    for (int slot : InletSlotOrder(m, t)) {
        const int index = StreamLabelIndex(t, slot);
        if (d.LblF(index).caption.isEmpty() &&
            (!reserved || std::find(reserved->begin(), reserved->end(), index) == reserved->end()))
            return slot;
    }
    return 0;
}

// The marks of components 1 to componentCount; marks beyond are never counted.
int MarkedCount(const UnitEntries &e, int componentCount)
{
    int n = 0;
    for (int c = 1; c <= componentCount && c <= MaxComponents; ++c)
        n += e.marked[c];
    return n;
}

// A check of the type's own; the message when it fails, else "".
QString RunCheck(const CheckRow &c, const UnitEntries &e, const FlowsheetModel &m, int n)
{
    const QString msg = QString::fromUtf8(c.message);
    auto num = [&](int box) { return ReadTypedNumber(e.box[box]); };
    switch (c.kind) {
    case CheckKind::Positive: {
        const TypedNumber v = num(c.box);
        return v.value > 0 && v.storable() ? QString() : msg;
    }
    case CheckKind::PositiveOrUndefined: {
        if (e.box[c.box] == Undefined)
            return {};
        const TypedNumber v = num(c.box);
        return v.value > 0 && v.storable() ? QString() : msg;
    }
    case CheckKind::NotAbove: {
        const TypedNumber v = num(c.box);
        return v.value <= c.limit && v.storable() ? QString() : msg;
    }
    case CheckKind::NotBelow: {
        const TypedNumber v = num(c.box);
        return v.value >= c.limit && v.storable() ? QString() : msg;
    }
    case CheckKind::NotEmpty:
        return e.box[c.box].isEmpty() ? msg : QString();
    case CheckKind::SourceGiven: {
        if (e.box[c.box].startsWith(QLatin1Char('F')))
            return {};
        const TypedNumber v = num(c.box);
        return v.value > 0 && v.storable() ? QString() : msg;
    }
    case CheckKind::OutletFractions: {
        float sum = 0.0f;
        for (int j = 1; j <= n; ++j) {
            const TypedNumber f = num(c.box + j - 1);
            if (!(f.value > 0) || !f.storable())
                return msg;
            sum = ToSingle(double(sum) + f.value);
        }
        return sum == 1.0f ? QString() : msg;
    }
    case CheckKind::SplitGrid:
        for (int comp = 1; comp <= m.ComponentCount && comp <= MaxComponents; ++comp) {
            float sum = 0.0f;
            bool storable = true;
            for (int j = 1; j <= n; ++j) {
                const TypedNumber f = ReadTypedNumber(e.grid[j][comp]);
                storable = storable && f.storable();
                sum = ToSingle(double(sum) + f.value);
            }
            if (!storable || sum != 1.0f)
                return msg + m.ComponentNames(comp) + QString::fromUtf8(c.suffix);
        }
        return {};
    case CheckKind::Less:
        return num(c.box).value < num(c.limitBox).value ? QString() : msg;
    case CheckKind::ClassRules:
        return ClassRuleMessage(CountRoles(e.roles, m.ComponentCount));
    case CheckKind::Composition: {
        // Summed in component order, rounded to single precision at every step.
        float sum = 0.0f;
        for (int comp = 1; comp <= m.ComponentCount && comp <= MaxComponents; ++comp) {
            const TypedNumber f = ReadTypedNumber(e.grid[c.box][comp]);
            if (!f.storable())
                return msg;
            sum = ToSingle(double(sum) + f.value);
        }
        return sum == 1.0f ? QString() : msg;
    }
    case CheckKind::FractionBelow: {
        const TypedNumber v = num(c.box);
        return v.value >= 0 && v.value < c.limit && v.storable() ? QString() : msg;
    }
    case CheckKind::ComponentFractions:
        for (int comp = 1; comp <= m.ComponentCount && comp <= MaxComponents; ++comp) {
            const TypedNumber v = ReadTypedNumber(e.component[comp]);
            if (!(v.value >= 0 && v.value <= 1) || !v.storable())
                return msg + m.ComponentNames(comp) + QString::fromUtf8(c.suffix);
        }
        return {};
    case CheckKind::AnyTicked:
        return e.ticked[1] || e.ticked[2] ? QString() : msg;
    case CheckKind::MarksBelowComponents:
        return MarkedCount(e, m.ComponentCount) < m.ComponentCount ? QString() : msg;
    }
    return {};
}

// A typed number that the table cannot hold, in a field that no check tested.
QString StorableFields(const UnitTypeRow &row, const UnitEntries &e, const FlowsheetModel &m, int u, int n)
{
    for (const FieldRow &f : row.fields) {
        if (!Holds(f.when, e.option, m, u))
            continue;
        const QString msg = QString::fromUtf8(f.message);
        switch (f.kind) {
        case FieldKind::Number:
            if (!ReadTypedNumber(e.box[f.box]).storable())
                return msg;
            break;
        case FieldKind::EnterUndefined:
            if (e.box[f.box] != Undefined && !ReadTypedNumber(e.box[f.box]).storable())
                return msg;
            break;
        case FieldKind::Source:
            if (!IsFeedText(e.box[f.box]) && !ReadTypedNumber(e.box[f.box]).storable())
                return msg;
            break;
        case FieldKind::OutletNumbers:
            for (int j = 1; j <= n; ++j)
                if (!ReadTypedNumber(e.box[f.box + j - 1]).storable())
                    return msg;
            break;
        case FieldKind::ComponentValues:
            for (int c = 1; c <= m.ComponentCount && c <= MaxComponents; ++c)
                if (!ReadTypedNumber(e.component[c]).storable())
                    return msg + m.ComponentNames(c) + QString::fromUtf8(f.suffix);
            break;
        default:
            break;
        }
    }
    return {};
}

// Everything an accepted OK writes, gathered before anything is written.
struct OkPlan {
    std::vector<std::pair<int, float>> cells;          // row u
    std::vector<std::pair<int, QString>> inletLabels;  // LblF index, text
    std::vector<std::pair<int, QString>> outletLabels; // LblP index, text
    int unitProducts = 0;
};

void StoreFields(const UnitTypeRow &row, const UnitEntries &e, const FlowsheetModel &m, int u, int n, OkPlan &plan)
{
    const int nc = std::min<int>(m.ComponentCount, MaxComponents);
    for (const FieldRow &f : row.fields) {
        if (!Holds(f.when, e.option, m, u))
            continue;
        const int col = ColumnOf(f, nc);
        switch (f.kind) {
        case FieldKind::Number:
            plan.cells.emplace_back(col, ReadTypedNumber(e.box[f.box]).stored);
            break;
        case FieldKind::EnterUndefined:
            plan.cells.emplace_back(col, e.box[f.box] == Undefined ? 0.0f : ReadTypedNumber(e.box[f.box]).stored);
            break;
        case FieldKind::Source:
            plan.cells.emplace_back(col, SourceValue(e.box[f.box]));
            break;
        case FieldKind::ComponentName:
            if (const int k = FindComponent(m, e.box[f.box]))
                plan.cells.emplace_back(col, float(k));
            break;
        case FieldKind::NamedComponent:
            if (const int k = FindComponent(m, QString::fromUtf8(f.name)))
                plan.cells.emplace_back(col, float(k));
            break;
        case FieldKind::Zero:
            plan.cells.emplace_back(col, 0.0f);
            break;
        case FieldKind::OptionCode:
            plan.cells.emplace_back(col, float(e.option));
            break;
        case FieldKind::OutletNumbers:
            for (int j = 1; j <= n; ++j)
                plan.cells.emplace_back(f.column + j - 1, ReadTypedNumber(e.box[f.box + j - 1]).stored);
            break;
        case FieldKind::SplitGrid:
            for (int j = 1; j <= n; ++j)
                for (int c = 1; c <= nc; ++c)
                    plan.cells.emplace_back(9 + (j - 1) * nc + c, ReadTypedNumber(e.grid[j][c]).stored);
            break;
        case FieldKind::OutletPhases:
            for (int j = 1; j <= n; ++j)
                if (const int code = PhaseCodeOf(e.phase[j]); code >= 0)
                    plan.cells.emplace_back(9 + n * nc + j, float(code));
            break;
        case FieldKind::ClassLists: {
            const auto cols = ClassListColumns(e.roles, nc, f.column);
            for (const auto &cv : cols)
                if (cv.first <= MaxUnitColumns)
                    plan.cells.push_back(cv);
            const int lists = f.column + 2 + CountRoles(e.roles, nc).sum();
            const int last = lists + f.lastColumnExtra;
            // A record that ends past its lists: what an earlier, longer
            // record left there must not reach the data file.
            for (int col = lists + 1; col <= last && col <= MaxUnitColumns; ++col)
                plan.cells.emplace_back(col, 0.0f);
            plan.cells.emplace_back(ColLastColumn, float(std::min(last, int(MaxUnitColumns))));
            break;
        }
        case FieldKind::Phase:
            if (const int code = PhaseCodeOf(e.box[f.box]); code >= 0)
                plan.cells.emplace_back(col, float(code));
            break;
        case FieldKind::OutletPhase:
            if (f.box >= 1 && f.box <= MaxOutlets)
                if (const int code = PhaseCodeOf(e.phase[f.box]); code >= 0)
                    plan.cells.emplace_back(col, float(code));
            break;
        case FieldKind::Composition:
            if (f.box >= 1 && f.box <= MaxOutlets)
                for (int c = 1; c <= nc; ++c)
                    plan.cells.emplace_back(col + c - 1, ReadTypedNumber(e.grid[f.box][c]).stored);
            break;
        case FieldKind::ComponentValues:
            for (int c = 1; c <= nc && f.column + c <= MaxUnitColumns; ++c)
                plan.cells.emplace_back(f.column + c, ReadTypedNumber(e.component[c]).stored);
            break;
        case FieldKind::MarkedComponents: {
            int col = f.column;
            for (int c = 1; c <= nc && col < MaxUnitColumns; ++c)
                if (e.marked[c])
                    plan.cells.emplace_back(++col, float(c));
            plan.cells.emplace_back(f.column, float(col - f.column));
            plan.cells.emplace_back(ColLastColumn, float(col));
            break;
        }
        case FieldKind::TickCode:
            if (e.ticked[1])
                plan.cells.emplace_back(f.column, 1.0f);
            else if (e.ticked[2])
                plan.cells.emplace_back(f.column, 2.0f);
            break;
        }
    }
    if (row.rewritePresetColumn)
        plan.cells.emplace_back(row.rewritePresetColumn, row.rewritePresetCode);
}

} // namespace

QStringList DestinationList(int unitCount, int u)
{
    QStringList l{QStringLiteral("P")};
    for (int k = 1; k <= unitCount && k <= MaxUnits; ++k)
        if (k != u)
            l << QString::number(k);
    return l;
}

QStringList SourceList(int feedCount, int unitCount, int u)
{
    QStringList l{QStringLiteral("F1")};
    for (int k = 2; k <= feedCount && k <= MaxFeeds; ++k)
        l << QStringLiteral("F%1").arg(k);
    l << DestinationList(unitCount, u).mid(1);
    return l;
}

QStringList ComponentList(const FlowsheetModel &m)
{
    QStringList l;
    for (int c = 1; c <= m.ComponentCount && c <= MaxComponents; ++c)
        l << m.ComponentNames(c);
    return l;
}

float SourceValue(const QString &text)
{
    for (int k = 1; k <= MaxFeeds; ++k)
        if (text == QStringLiteral("F%1").arg(k))
            return FeedId(k);
    return ReadTypedNumber(text).stored;
}

int FindComponent(const FlowsheetModel &m, const QString &name)
{
    int found = 0;
    for (int c = 1; c <= m.ComponentCount && c <= MaxComponents; ++c)
        if (m.ComponentNames(c) == name)
            found = c;
    return found;
}

QString DestinationText(float v)
{
    return v >= 1.0f ? WholeText(v) : QStringLiteral("P");
}

QString SourceText(float v)
{
    if (const int k = CodeNumber(v))
        return QStringLiteral("F%1").arg(k);
    return WholeText(v);
}

QString ComponentBoxText(const FlowsheetModel &m, float v)
{
    const int k = WholeIn(std::isfinite(v) ? std::floor(v) : 0.0f, std::min<int>(m.ComponentCount, MaxComponents));
    return k ? m.ComponentNames(k) : QString();
}

int FreeInletSlot(const FlowsheetModel &m, const DiagramState &d, int t)
{
    return FirstFreeSlot(m, d, t, nullptr);
}

int DestinationFieldCount(const UnitTypeRow &row, const FlowsheetModel &m, int u)
{
    if (row.destinationCount == DestinationCount::Fixed)
        return row.destinations;
    const int n = m.OutletCount;
    if (n < 1 || n > MaxOutlets)
        return 0;
    const float last = m.UnitTable(u, ColLastColumn);
    switch (row.fit) {
    case OutletCountFit::None: return n;
    case OutletCountFit::NinePlusN: return last == float(9 + n) ? n : 0;
    case OutletCountFit::NinePlusNTimesComponents: {
        const int nc = m.ComponentCount;
        if (nc < 1 || nc > MaxComponents)
            return 0;
        return last == float(9 + n * (nc + 1)) ? n : 0;
    }
    }
    return 0;
}

int DiagramOutletCount(const UnitTypeRow &row, const FlowsheetModel &m, int u)
{
    return row.destinationCount == DestinationCount::Fixed ? row.outlets : DestinationFieldCount(row, m, u);
}

int LoadHeight(const UnitTypeRow &row, const FlowsheetModel &m, int u)
{
    switch (row.height) {
    case HeightRule::PerOutlet: {
        const int n = DestinationFieldCount(row, m, u);
        return n >= 1 && n <= MaxOutlets ? row.heightBase + row.heightStep * (n - 1) : 0;
    }
    case HeightRule::PerComponent: {
        const int nc = m.ComponentCount;
        return nc >= 1 && nc <= MaxComponents ? row.heightBase + row.heightStep * nc : 0;
    }
    case HeightRule::PerComponentPair: {
        const int nc = m.ComponentCount;
        return nc >= 0 && nc <= MaxComponents ? row.heightBase + row.heightStep * std::max(1, (nc + 1) / 2) : 0;
    }
    case HeightRule::ByPreset:
        for (const auto &ch : row.heightByPreset)
            if (m.UnitTable(u, 5) == ch.first)
                return ch.second;
        return 0;
    default:
        return 0;
    }
}

Prefill PlanPrefill(const UnitTypeRow &row, const FlowsheetModel &m, int u)
{
    Prefill p;
    const int n = DestinationFieldCount(row, m, u);
    if (m.ModifyDataMode != 1 || m.UnitTable(u, ColFirstOutlet) == 0.0f || n < 1)
        return p;
    for (const FieldRow &f : row.fields)
        if (f.kind == FieldKind::MarkedComponents && !MarkedCountFits(m.UnitTable(u, f.column), f.column))
            return p;
    p.active = true;
    p.option = StoredOption(row, m, u);
    for (int j = 1; j <= n; ++j)
        p.boxes.push_back({3 + j, DestinationText(m.UnitTable(u, 3 + j)), true, -1});
    const int nc = std::min<int>(m.ComponentCount, MaxComponents);
    for (const FieldRow &f : row.fields) {
        if (!Holds(f.when, p.option, m, u))
            continue;
        const int col = ColumnOf(f, nc);
        const float v = col >= 1 && col <= MaxUnitColumns ? m.UnitTable(u, col) : 0.0f;
        switch (f.kind) {
        case FieldKind::Number:
            p.boxes.push_back({f.box, ShortNumberForm(v), false, -1});
            break;
        case FieldKind::EnterUndefined:
            if (v == 0.0f)
                p.boxes.push_back({f.box, Undefined, true, 0});
            else
                p.boxes.push_back({f.box, ShortNumberForm(v), true, 1});
            break;
        case FieldKind::Source:
            p.boxes.push_back({f.box, SourceText(v), true, -1});
            break;
        case FieldKind::ComponentName:
            p.boxes.push_back({f.box, ComponentBoxText(m, v), true, -1});
            break;
        case FieldKind::OutletNumbers:
            for (int j = 1; j <= n; ++j)
                p.boxes.push_back({f.box + j - 1, ShortNumberForm(m.UnitTable(u, f.column + j - 1)), false, -1});
            break;
        case FieldKind::SplitGrid:
            for (int j = 1; j <= n; ++j)
                for (int c = 1; c <= nc; ++c)
                    p.grid.emplace_back(j, c, ShortNumberForm(m.UnitTable(u, 9 + (j - 1) * nc + c)));
            break;
        case FieldKind::OutletPhases:
            for (int j = 1; j <= n; ++j)
                p.phases.emplace_back(j, PhaseOfStoredCode(m.UnitTable(u, 9 + n * nc + j)));
            break;
        case FieldKind::ClassLists:
            p.ticks = StoredRoleTicks(m, u, f.column);
            break;
        case FieldKind::Phase:
            p.boxes.push_back({f.box, PhaseOfStoredCode(v), true, -1});
            break;
        case FieldKind::OutletPhase:
            p.phases.emplace_back(f.box, PhaseOfStoredCode(v));
            break;
        case FieldKind::Composition:
            for (int c = 1; c <= nc && col + c - 1 <= MaxUnitColumns; ++c)
                p.grid.emplace_back(f.box, c, ShortNumberForm(m.UnitTable(u, col + c - 1)));
            break;
        case FieldKind::ComponentValues:
            for (int c = 1; c <= nc && f.column + c <= MaxUnitColumns; ++c)
                p.components.emplace_back(c, ShortNumberForm(m.UnitTable(u, f.column + c)));
            break;
        case FieldKind::MarkedComponents: {
            const int count = WholeIn(v, MaxUnitColumns - f.column);
            bool taken[MaxComponents + 1] = {};
            for (int col = f.column + 1; col <= f.column + count; ++col) {
                const int c = WholeIn(m.UnitTable(u, col), nc);
                if (c && !taken[c]) {
                    taken[c] = true;
                    p.marks.push_back(c);
                }
            }
            break;
        }
        case FieldKind::TickCode:
            p.tick = v == 1.0f ? 1 : v == 2.0f ? 2 : 0;
            break;
        default:
            break;
        }
    }
    return p;
}

QString UnitDataOk(const UnitTypeRow &row, const UnitEntries &e, FlowsheetModel &m, DiagramState &d)
{
    const int u = m.CurrentUnit;
    if (u < 1 || u > MaxUnits || u > m.UnitCount)
        return row.kind == OutletKind::One ? OneOutletMessage : MultiOutletMessage;
    const int n = DestinationFieldCount(row, m, u);
    if (n < 1)
        return MultiOutletMessage;

    // The type's own checks, in order.
    for (const CheckRow &c : row.checks) {
        if (!Holds(c.when, e.option, m, u))
            continue;
        const QString msg = RunCheck(c, e, m, n);
        if (!msg.isEmpty())
            return msg;
    }
    if (const QString msg = StorableFields(row, e, m, u, n); !msg.isEmpty())
        return msg;

    // Destinations: refused unless every one fits; nothing is marked yet.
    const QString destMsg = row.kind == OutletKind::One ? OneOutletMessage : MultiOutletMessage;
    for (int j = 1; j <= n; ++j)
        if (e.box[3 + j].isEmpty())
            return destMsg;
    if (row.kind == OutletKind::Multi)
        for (int j = 1; j <= n; ++j)
            for (int i = j + 1; i <= n; ++i)
                if (e.box[3 + j] == e.box[3 + i] && e.box[3 + j] != QLatin1String("P"))
                    return SameDestinationMessage;

    const int before = ProductsBefore(m, u);
    OkPlan plan;
    std::vector<QString> texts(n + 1);
    std::vector<int> reserved;   // inlet labels taken by this OK, on top of the diagram
    for (int j = 1; j <= n; ++j) {
        const QString &box = e.box[3 + j];
        if (box == QLatin1String("P")) {
            ++plan.unitProducts;
            if (before + plan.unitProducts > MaxProducts)
                return ProductLimitMessage;
            const int k = before + plan.unitProducts;
            plan.cells.emplace_back(3 + j, ProductId(k));
            texts[j] = QStringLiteral("P%1").arg(k);
            continue;
        }
        const double read = ReadNumber(box);
        const int t = std::isfinite(read) && std::fabs(read) < 1000 ? int(std::lround(read)) : 0;
        if (t < 1 || t > m.UnitCount || t > MaxUnits || t == u)
            return destMsg;
        const int slot = FirstFreeSlot(m, d, t, &reserved);
        if (!slot)
            return destMsg;
        reserved.push_back(StreamLabelIndex(t, slot));
        plan.inletLabels.emplace_back(StreamLabelIndex(t, slot), QString::number(u));
        plan.cells.emplace_back(3 + j, float(t));
        texts[j] = box;
    }

    // Every check has passed: the record, the counters, then the labels.
    StoreFields(row, e, m, u, n, plan);
    for (const auto &cv : plan.cells)
        m.UnitTable(u, cv.first) = cv.second;
    m.UnitProductCount(u) = std::int16_t(plan.unitProducts);
    int total = 0;
    for (int v = 1; v <= u; ++v)
        total += m.UnitProductCount(v);
    m.ProductCount = std::int16_t(total);

    const int unitNo = WholeIn(m.UnitTable(u, ColUnitNo), MaxUnits);
    const int own = unitNo ? unitNo : u;
    for (const auto &il : plan.inletLabels)
        d.LblF(il.first).caption = il.second;
    // Outlets without a destination field are non-process streams: their
    // preset code's text on the outlet, and the unit's own inlet label.
    const std::vector<int> outletSlots = OutletSlotOrder(row.type, DiagramOutletCount(row, m, u));
    const NonProcessInlet inlet = NonProcessInletLabel(m, u);
    if (inlet.slot)
        d.LblF(StreamLabelIndex(own, inlet.slot)).caption = inlet.text;
    for (int k = n + 1; k <= int(outletSlots.size()); ++k) {
        const QString text = row.nonProcessOutletAsInlet ? inlet.text : OutletLabelText(m.UnitTable(u, 3 + k));
        if (!text.isEmpty())
            d.LblP(StreamLabelIndex(own, outletSlots[k - 1])).caption = text;
    }
    for (int j = 1; j <= n; ++j) {
        const int slot = row.kind == OutletKind::One ? row.processSlot
                                                      : (j <= int(outletSlots.size()) ? outletSlots[j - 1] : 0);
        if (slot)
            d.LblP(StreamLabelIndex(own, slot)).caption = texts[j];
    }
    return {};
}

} // namespace tv
