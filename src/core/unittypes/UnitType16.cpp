#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

namespace {

const char *const ProductHumidityMessage = "Check specified product humidity for mistakes";
const char *const MainOutputTemperatureMessage = "Check specified temperature of main process output stream for mistakes";
const char *const HotAirHumidityMessage = "Check specified hot air inlet humidity for mistakes";
const char *const HotAirInletMessage = "Check specified inlet temperature of hot water for mistakes";
const char *const ColdAirOutletMessage = "Check specified outlet temperature of cold water for mistakes";

} // namespace

// Drier with hot air as a non-process stream: the air (outlet 2, "AA") is
// the type picture's; humidities in (0, 1]; the air leaves colder than it
// came (column 14 below column 13).
template <> UnitTypeRecord DescribeUnitType<16>()
{
    UnitTypeRecord r;
    r.caption = "16: Drier using hot water as non-process stream";
    r.window = Window(1695, 975, 975, "DESCRIPTION OF PROCESSING UNIT TYPE 16",
                      "This type of processing unit represents a drier, operating with hot air, with specified "
                      "final product humidity. Hot air is not present as process stream, but its input and "
                      "output temperatures are specified, while its quantity is calculated, assuming adiabatic "
                      "operation at 1atm abs. Heat of evaporation of water, is calculated using Watson equation.",
                      "Select the Unit Type", 2040, 1575);
    r.help = {"16: Drier using hot air as n.p.s.", 7570};
    AirAsNonProcessStream(r);
    r.data.checks = {
        {CheckKind::NotAbove, 10, 0, 1.0, {}, ProductHumidityMessage},
        {CheckKind::Positive, 10, 0, 0, {}, ProductHumidityMessage},
        {CheckKind::Positive, 11, 0, 0, {}, MainOutputTemperatureMessage},
        {CheckKind::NotAbove, 12, 0, 1.0, {}, HotAirHumidityMessage},
        {CheckKind::Positive, 12, 0, 0, {}, HotAirHumidityMessage},
        {CheckKind::Positive, 13, 0, 0, {}, HotAirInletMessage},
        {CheckKind::Positive, 14, 0, 0, {}, ColdAirOutletMessage},
        {CheckKind::Less, 14, 13, 0, {}, "Temperature of inlet hot water vapours is less than the temperature of outlet cold water"},
    };
    r.data.fields = {
        {FieldKind::Number, 10, 10, {}, ProductHumidityMessage},
        {FieldKind::Number, 11, 11, {}, MainOutputTemperatureMessage},
        {FieldKind::Number, 12, 12, {}, HotAirHumidityMessage},
        {FieldKind::Number, 13, 13, {}, HotAirInletMessage},
        {FieldKind::Number, 14, 14, {}, ColdAirOutletMessage},
    };
    AddAirComponents(r.data.fields, 15);
    return r;
}

} // namespace tv
