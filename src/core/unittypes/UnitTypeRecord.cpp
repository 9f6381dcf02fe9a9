#include "core/unittypes/UnitTypeRecord.h"

#include "core/model/Codes.h"
#include "core/model/FlowsheetModel.h"
#include "core/unittypes/UnitTypeParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tv {

namespace unitparts {

UnitTypeRow OneOutlet(int outlets)
{
    UnitTypeRow s;
    s.kind = OutletKind::One;
    s.destinations = 1;
    s.outlets = outlets;
    return s;
}

UnitTypeRow MultiOutlet(int destinations, int outlets)
{
    UnitTypeRow s;
    s.kind = OutletKind::Multi;
    s.destinations = destinations;
    s.outlets = outlets;
    return s;
}

UnitTypeRow VaryingOutlets(OutletCountFit fit)
{
    UnitTypeRow s = MultiOutlet(0, 0);
    s.destinationCount = DestinationCount::OutletCount;
    s.fit = fit;
    return s;
}

FieldRow PerComponent(FieldRow f, int perComponent)
{
    f.perComponent = perComponent;
    return f;
}

UnitTypeInfo Window(int insideHeight, int descriptionHeight, int quitWidth, const char *heading,
                    const char *description, const char *prompt, int promptLeft, int promptWidth)
{
    return {0, insideHeight, descriptionHeight, quitWidth, heading, description, prompt, promptLeft, promptWidth};
}

VariantRecord Variant(char letter, int inletCount, int lastColumnPerComponent, int lastColumnBase)
{
    VariantRecord v;
    v.letter = letter;
    v.inletCount = inletCount;
    v.lastColumnPerComponent = lastColumnPerComponent;
    v.lastColumnBase = lastColumnBase;
    return v;
}

VariantRecord VariantKeepingLastColumn(char letter, int inletCount)
{
    VariantRecord v;
    v.letter = letter;
    v.inletCount = inletCount;
    v.setsLastColumn = false;
    return v;
}

std::vector<VariantRecord> VariantsOfOneToFiveOutlets()
{
    std::vector<VariantRecord> out;
    for (int n = 1; n <= MaxOutlets; ++n) {
        VariantRecord v;
        v.letter = static_cast<char>('A' + n - 1);
        v.outlets = n;
        out.push_back(v);
    }
    return out;
}

void AddAirComponents(std::vector<FieldRow> &fields, int column)
{
    for (const char *name : {"Water", "Oxygen", "Nitrogen"})
        fields.push_back({FieldKind::NamedComponent, 0, column++, {}, "", name});
}

void AirAsNonProcessStream(UnitTypeRecord &r)
{
    r.variants = {Preset(Variant(0, 1, 0, 17), 5, NonProcessAir)};
    r.loneInletSlot = 4;
    r.outletSlots = {4, 2};
    r.nonProcessSlot = 2;
    r.nonProcessText = "AA";
    r.data = OneOutlet(2);
    r.data.nonProcessOutletAsInlet = true;
    r.data.keptPresetColumn = 5;
    r.data.designClientHeight = 3000;
}

VariantRecord Preset(VariantRecord v, int column, float code)
{
    v.presetColumn = column;
    v.presetCode = code;
    return v;
}

} // namespace unitparts

namespace {

// LastColumn = 9 + n (k ComponentCount + 1): the k of a type whose count varies.
int ComponentsPerOutlet(const UnitTypeRow &row)
{
    return row.fit == OutletCountFit::NinePlusNTimesComponents ? 1 : 0;
}

// What every record gets from its number and its own facts: the type in
// each part, the slot of a lone process outlet, the LastColumn of the
// variants of a type whose count varies.
template <int T> UnitTypeRecord Completed()
{
    UnitTypeRecord r = DescribeUnitType<T>();
    r.type = T;
    r.window.type = T;
    r.data.type = T;
    if (r.data.kind == OutletKind::One)
        r.data.processSlot = OutletSlotsOfRecord(r, r.data.outlets).at(0);
    if (r.data.destinationCount == DestinationCount::OutletCount)
        for (VariantRecord &v : r.variants) {
            v.setsLastColumn = true;
            v.lastColumnPerComponent = ComponentsPerOutlet(r.data) * v.outlets;
            v.lastColumnBase = 9 + v.outlets;
        }
    return r;
}

template <int... T> std::array<UnitTypeRecord, UnitTypeCount + 1> AllRecords(std::integer_sequence<int, T...>)
{
    return {UnitTypeRecord{}, Completed<T + 1>()...};
}

} // namespace

const UnitTypeRecord &UnitTypeRecordOf(int type)
{
    static const std::array<UnitTypeRecord, UnitTypeCount + 1> records =
        AllRecords(std::make_integer_sequence<int, UnitTypeCount>{});
    if (type < 1 || type > UnitTypeCount)
        return records[0];
    return records[type];
}

const UnitTypeRow &UnitTypeRowOf(int type)
{
    return UnitTypeRecordOf(type).data;
}

bool HasField(const UnitTypeRow &row, FieldKind kind)
{
    return std::any_of(row.fields.begin(), row.fields.end(), [kind](const FieldRow &f) { return f.kind == kind; });
}

bool HasCheck(const UnitTypeRow &row, CheckKind kind)
{
    return std::any_of(row.checks.begin(), row.checks.end(), [kind](const CheckRow &c) { return c.kind == kind; });
}

bool WritesLastColumn(const UnitTypeRow &row)
{
    return HasField(row, FieldKind::ClassLists) || HasField(row, FieldKind::MarkedComponents);
}

int OutletCountOfRecord(const UnitTypeRecord &r, float lastColumn, int componentCount)
{
    if (r.type == 0)
        return 0;
    if (r.data.destinationCount == DestinationCount::Fixed)
        return r.data.outlets;
    const int perOutlet = ComponentsPerOutlet(r.data) * componentCount + 1;
    if (perOutlet == 0)
        return -1;
    const double x = (static_cast<double>(lastColumn) - 9.0) / perOutlet;
    if (!(std::fabs(x) < 1000.0))
        return -1;   // no count a diagram could hold
    return static_cast<int>(std::nearbyint(x));
}

bool StoredOutletCountFits(int type, float lastColumn, int componentCount)
{
    const UnitTypeRecord &r = UnitTypeRecordOf(type);
    if (r.type == 0 || r.data.destinationCount == DestinationCount::Fixed)
        return true;
    const double perOutlet = ComponentsPerOutlet(r.data) * static_cast<double>(componentCount) + 1.0;
    const double outlets = (static_cast<double>(lastColumn) - 9.0) / perOutlet;
    return outlets == std::nearbyint(outlets) && outlets >= 1.0 && outlets <= MaxOutlets;
}

bool NamesMainStreamSource(int type)
{
    for (const FieldRow &f : UnitTypeRowOf(type).fields)
        if (f.kind == FieldKind::Source)
            return true;
    return false;
}

std::vector<int> OutletSlotsOfRecord(const UnitTypeRecord &r, int outletCount)
{
    if (!r.outletSlots.empty() && outletCount == r.data.outlets && int(r.outletSlots.size()) == outletCount)
        return r.outletSlots;
    switch (outletCount) {
    case 1: return {3};
    case 2: return {2, 4};
    case 3: return {2, 3, 4};
    case 4: return {1, 2, 4, 5};
    case 5: return {1, 2, 3, 4, 5};
    default: return {};
    }
}

} // namespace tv
