#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

// Water cooler: the cooling water's temperatures are checked in screen
// order, inlet (field 12) before outlet (field 11). The water (outlet 2,
// "WW") is the unit's own: the OK labels both its ends whatever code
// column 5 holds, and never writes that code.
template <> UnitTypeRecord DescribeUnitType<8>()
{
    UnitTypeRecord r;
    r.caption = "08: Water cooler without phase change using water as non-process stream";
    r.window = Window(1695, 975, 975, "DESCRIPTION OF PROCESSING UNIT TYPE 08",
                      "This type of processing unit represents a water cooler, using water as the cooling medium "
                      "with specified input temperature. Output stream temperature of the process is specified, "
                      "while its phase remains the same. Cooling water is not present as a process stream, but "
                      "its output temperature is specified, while its flow rate is calculated. ",
                      "Select the Unit Type", 2040, 1575);
    r.help = {"08: Water cooler without phase change using water as n.p.s.", 6860};
    r.variants = {Preset(Variant(0, 1, 0, 13), 5, NonProcessCoolingWater)};
    r.loneInletSlot = 2;
    r.nonProcessSlot = 4;
    r.nonProcessText = "WW";
    r.data = OneOutlet(2);
    r.data.nonProcessOutletAsInlet = true;
    r.data.keptPresetColumn = 5;
    r.data.designClientHeight = 2280;
    r.data.checks = {
        {CheckKind::Positive, 10, 0, 0, {}, ProcessTemperatureMessage},
        {CheckKind::Positive, 12, 0, 0, {}, "Check specified inlet temperature of cooling water for mistakes"},
        {CheckKind::Positive, 11, 0, 0, {}, "Check specified outlet temperature of cooling water for mistakes"},
        {CheckKind::Less, 12, 11, 0, {}, "Outlet temperature of cooling water is less than the inlet temperature"},
    };
    r.data.fields = {
        {FieldKind::Number, 10, 10, {}, ProcessTemperatureMessage},
        {FieldKind::Number, 11, 11, {}, "Check specified outlet temperature of cooling water for mistakes"},
        {FieldKind::Number, 12, 12, {}, "Check specified inlet temperature of cooling water for mistakes"},
        {FieldKind::NamedComponent, 0, 13, {}, "", "Water"},
    };
    return r;
}

} // namespace tv
