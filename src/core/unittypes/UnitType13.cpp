#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

// Evaporator stage heated by vapours: two process inlets, the main
// stream's source required; LastColumn is the type picture's.
template <> UnitTypeRecord DescribeUnitType<13>()
{
    UnitTypeRecord r;
    r.caption = "13: Evaporator or evaporator stage";
    r.window = Window(1815, 1095, 975, "DESCRIPTION OF PROCESSING UNIT TYPE 13",
                      "This type of processing unit represents a single stage evaporator or one stage of a "
                      "multistage evaporator. Temperature of water evaporation is specified, while the quantity "
                      "of evaporated water is calculated and considered as the second product output stream. "
                      "Heats of evaporation and condensation of water, are calculated using Watson equation.",
                      "Select the Unit Type", 2040, 1575);
    r.help = {"13: Evaporator or evaporator stage", 7690};
    r.variants = {Variant(0, 2, 0, 13)};
    r.outletSlots = {2, 1, 4};
    r.data = MultiOutlet(3, 3);
    r.data.designClientHeight = 3000;
    r.data.checks = {
        {CheckKind::Positive, 11, 0, 0, {}, StageTemperatureMessage},
        {CheckKind::Positive, 12, 0, 0, {}, UsedVapoursMessage},
        {CheckKind::Less, 11, 12, 0, {}, "Temperature of used water vapours is less than the stage evaporation temperature"},
        {CheckKind::SourceGiven, SourceBox, 0, 0, {}, SourceMessage},
    };
    r.data.fields = {
        {FieldKind::Source, SourceBox, 10, {}, SourceMessage},
        {FieldKind::Number, 11, 11, {}, StageTemperatureMessage},
        {FieldKind::Number, 12, 12, {}, UsedVapoursMessage},
        {FieldKind::NamedComponent, 0, 13, {}, "", "Water"},
    };
    return r;
}

} // namespace tv
