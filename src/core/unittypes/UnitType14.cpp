#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

namespace {

const char *const OneComponentFractionMessage = "Check fraction of one component in main process stream for mistakes";

} // namespace

// Evaporator stage heated by saturated steam: the steam (outlet 3, "SW")
// is the type picture's; the fraction is bounded from above only and the
// component is optional.
template <> UnitTypeRecord DescribeUnitType<14>()
{
    UnitTypeRecord r;
    r.caption = "14: Evaporator or evaporator stage using sat. steam as non-process stream";
    r.window = Window(2175, 1455, 975, "DESCRIPTION OF PROCESSING UNIT TYPE 14",
                      "This type of processing unit represents a single stage evaporator or one stage of a multi "
                      "stage evaporator. Temperature of water evaporation is specified. The required quantity of "
                      "one component in the main process output stream is specified as fraction of its total "
                      "stream flow rate. Saturated steam required as heating medium, is not present as process "
                      "stream, but its quantity is calculated. Heats of evaporation and condensation of water "
                      "are calculated using Watson equation.",
                      "Select the Unit Type", 2040, 1575);
    r.help = {"14: Evaporator or evaporator stage using sat. steam as n.p.s.", 8050};
    r.variants = {Preset(Variant(0, 1, 0, 14), 6, NonProcessSatSteam)};
    r.loneInletSlot = 2;
    r.outletSlots = {2, 1, 4};
    r.nonProcessSlot = 4;
    r.nonProcessText = "SW";
    r.data = MultiOutlet(2, 3);
    r.data.nonProcessOutletAsInlet = true;
    r.data.keptPresetColumn = 6;
    r.data.designClientHeight = 3000;
    r.data.checks = {
        {CheckKind::Positive, 10, 0, 0, {}, StageTemperatureMessage},
        {CheckKind::Positive, 12, 0, 0, {}, UsedVapoursMessage},
        {CheckKind::Less, 10, 12, 0, {}, "Temperature of of used water vapours is less than the stage evaporation temperature"},
        {CheckKind::NotAbove, 11, 0, 1.0, {}, OneComponentFractionMessage},
    };
    r.data.fields = {
        {FieldKind::Number, 10, 10, {}, StageTemperatureMessage},
        {FieldKind::Number, 11, 11, {}, OneComponentFractionMessage},
        {FieldKind::Number, 12, 12, {}, UsedVapoursMessage},
        {FieldKind::NamedComponent, 0, 13, {}, "", "Water"},
        {FieldKind::ComponentName, 14, 14},
    };
    return r;
}

} // namespace tv
