#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

namespace {

const char *const HotAirOutletHumidityMessage = "Check specified relative humidity of hot air output stream for mistakes";
const char *const HotAirOutletTemperatureMessage = "Check specified temperature of hot air output stream for mistakes";

} // namespace

// Water cooler with air as a process stream: the source is stored
// untested; the humidity lies in [0, 1].
template <> UnitTypeRecord DescribeUnitType<17>()
{
    UnitTypeRecord r;
    r.caption = "17: Water cooler (cooling tower)";
    r.window = Window(1815, 1095, 975, "DESCRIPTION OF PROCESSING UNIT TYPE 17",
                      "This type of processing unit represents a water cooling system with specified temperature "
                      "and relative humidity of hot air output stream, while the quantity of evaporated water "
                      "carried by the hot air output stream and the cold water output stream temperature are "
                      "calculated assuming adiabatic operation at 1 atm abs. Heat of evaporation of water, is "
                      "calculated using Watson equation.",
                      "Select the Unit Type", 2040, 1575);
    r.help = {"17: Water cooler (cooling tower)", 7330};
    r.variants = {Variant(0, 2, 0, 15)};
    r.data = MultiOutlet(2, 2);
    r.data.designClientHeight = 2640;
    r.data.checks = {
        {CheckKind::NotAbove, 11, 0, 1.0, {}, HotAirOutletHumidityMessage},
        {CheckKind::NotBelow, 11, 0, 0.0, {}, HotAirOutletHumidityMessage},
        {CheckKind::Positive, 12, 0, 0, {}, HotAirOutletTemperatureMessage},
    };
    r.data.fields = {
        {FieldKind::Source, SourceBox, 10, {}, SourceMessage},
        {FieldKind::Number, 11, 11, {}, HotAirOutletHumidityMessage},
        {FieldKind::Number, 12, 12, {}, HotAirOutletTemperatureMessage},
    };
    AddAirComponents(r.data.fields, 13);
    return r;
}

} // namespace tv
