#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

namespace {

const char *const CondensationTemperatureMessage = "Check specified condensation temperature for mistakes";
const char *const CondensationPressureMessage = "Check specified condensation pressure for mistakes";
const char *const CoolingWaterInletMessage = "Check inlet temperature of cooling water for mistakes";
const char *const CoolingWaterOutletMessage = "Check outlet temperature of cooling water for mistakes";

} // namespace

// Condenser cooled by water: the cooling water (outlet 3, "WW") is written
// again on every OK; the water's outlet temperature is column 12 and its
// inlet column 13, though the inlet box stands above, and is checked first.
template <> UnitTypeRecord DescribeUnitType<12>()
{
    UnitTypeRecord r;
    r.caption = "12: Condenser using water as non-process stream";
    r.window = Window(1935, 1215, 975, "DESCRIPTION OF PROCESSING UNIT TYPE 12",
                      "This type of processing unit represents a condenser, using water as the cooling medium, "
                      "with specified input temperature. Temperature and pressure of condensed product is "
                      "specified. Cooling water is not present as a process stream, but its output temperature "
                      "is specified, while its flow rate is calculated. Heat of condensation of product, is "
                      "calculated using Watson equation.",
                      "Select the Unit Type", 2040, 1575);
    r.help = {"12: Condenser using water as n.p.s.", 9330};
    r.variants = {Preset(VariantKeepingLastColumn(0, 1), 6, NonProcessCoolingWater)};
    r.loneInletSlot = 2;
    r.outletSlots = {1, 2, 4};
    r.nonProcessSlot = 4;
    r.nonProcessText = "WW";
    r.data = MultiOutlet(2, 3);
    r.data.rewritePresetColumn = 6;
    r.data.rewritePresetCode = NonProcessCoolingWater;
    r.data.designClientHeight = 8400;
    r.data.height = HeightRule::PerComponent;
    r.data.heightBase = 3840;
    r.data.heightStep = 360;
    r.data.checks = {
        {CheckKind::Positive, 10, 0, 0, {}, CondensationTemperatureMessage},
        {CheckKind::Positive, 11, 0, 0, {}, CondensationPressureMessage},
        {CheckKind::Positive, 13, 0, 0, {}, CoolingWaterInletMessage},
        {CheckKind::Positive, 12, 0, 0, {}, CoolingWaterOutletMessage},
        {CheckKind::Less, 13, 12, 0, {}, "Outlet temperature of cooling water is less than the inlet temperature of cooling water"},
        {CheckKind::Less, 13, 10, 0, {}, "Condensation temperature is less than the inlet temperature of cooling water"},
        {CheckKind::ClassRules},
    };
    r.data.fields = {
        {FieldKind::Number, 10, 10, {}, CondensationTemperatureMessage},
        {FieldKind::Number, 11, 11, {}, CondensationPressureMessage},
        {FieldKind::Number, 12, 12, {}, CoolingWaterOutletMessage},
        {FieldKind::Number, 13, 13, {}, CoolingWaterInletMessage},
        {FieldKind::NamedComponent, 0, 14, {}, "", "Water"},
        {FieldKind::ClassLists, 0, 15},
    };
    return r;
}

} // namespace tv
