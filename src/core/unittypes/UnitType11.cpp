#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

// Evaporator heated by saturated steam: the steam must be hotter than
// the vaporization; outlet 3, the steam, has no box.
template <> UnitTypeRecord DescribeUnitType<11>()
{
    UnitTypeRecord r;
    r.caption = "11: Evaporator using sat. steam as non-process stream";
    r.window = Window(1935, 1215, 975, "DESCRIPTION OF  PROCESSING UNIT TYPE 11",
                      "This type of processing unit represents a vaporizer using saturated steam as heating "
                      "medium with specified temperature. Temperature and pressure of vaporized product is "
                      "specified. Saturated steam is not present as a process stream, but its flow rate is "
                      "calculated. Heats of vaporization and condensation of product and steam respectively, are "
                      "calculated using Watson equation.",
                      "Select the Unit Type", 2040, 1575);
    r.help = {"11: Evaporator using sat. steam as n.p.s.", 8970};
    r.variants = {Preset(VariantKeepingLastColumn(0, 1), 6, NonProcessSatSteam)};
    r.loneInletSlot = 2;
    r.outletSlots = {1, 2, 4};
    r.nonProcessSlot = 4;
    r.nonProcessText = "SW";
    r.data = MultiOutlet(2, 3);
    r.data.rewritePresetColumn = 6;
    r.data.rewritePresetCode = NonProcessSatSteam;
    r.data.designClientHeight = 8040;
    r.data.height = HeightRule::PerComponent;
    r.data.heightBase = 3480;
    r.data.heightStep = 360;
    r.data.checks = {
        {CheckKind::Positive, 10, 0, 0, {}, "Check specified vaporization temperature for mistakes"},
        {CheckKind::Positive, 11, 0, 0, {}, "Check specified vaporization pressure for mistakes"},
        {CheckKind::Positive, 12, 0, 0, {}, SteamTemperatureMessage},
        {CheckKind::Less, 10, 12, 0, {}, "Temperature of saturated steam is less than the vaporization temperature"},
        {CheckKind::ClassRules},
    };
    r.data.fields = {
        {FieldKind::Number, 10, 10, {}, "Check specified vaporization temperature for mistakes"},
        {FieldKind::Number, 11, 11, {}, "Check specified vaporization pressure for mistakes"},
        {FieldKind::Number, 12, 12, {}, SteamTemperatureMessage},
        {FieldKind::NamedComponent, 0, 13, {}, "", "Water"},
        {FieldKind::ClassLists, 0, 14},
    };
    return r;
}

} // namespace tv
