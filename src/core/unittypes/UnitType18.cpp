#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

// Cooling tower: the cold water, and the air as a non-process stream.
template <> UnitTypeRecord DescribeUnitType<18>()
{
    UnitTypeRecord r;
    r.caption = "18: Water cooler (cooling tower) using air as non-process stream";
    r.window = Window(1935, 1215, 975, "DESCRIPTION OF PROCESSING UNIT TYPE 18",
                      "This type of processing unit represents a water cooling system with specified final "
                      "temperature of cold water. Air is not present as process stream, but temperatures and "
                      "relative humidities of cold air input stream and hot air output stream are specified, "
                      "while its quantity is calculated assuming adiabatic operation at 1 atm abs. Heat of "
                      "evaporation of water, is calculated using Watson equation.",
                      "Select the Unit Type", 2040, 1575);
    r.help = {"18: Water cooler (cooling tower) using air as n.p.s.", 7810};
    AirAsNonProcessStream(r);
    {
        const char *const water = "Check specified temperature of cold water output stream for mistakes";
        const char *const h1 = "Check specified inlet relative humidity of cold air for mistakes";
        const char *const h2 = "Check specified outlet relative humidity of hot air for mistakes";
        const char *const ta1 = "Check specified inlet temperature of cold air for mistakes";
        const char *const ta2 = "Check specified outlet temperature of hot air for mistakes";
        r.data.checks = {
            {CheckKind::Positive, 10, 0, 0, {}, water},
            {CheckKind::NotAbove, 11, 0, 1.0, {}, h1},
            {CheckKind::Positive, 11, 0, 0, {}, h1},
            {CheckKind::NotAbove, 12, 0, 1.0, {}, h2},
            {CheckKind::Positive, 12, 0, 0, {}, h2},
            {CheckKind::Positive, 13, 0, 0, {}, ta1},
            {CheckKind::Positive, 14, 0, 0, {}, ta2},
            {CheckKind::Less, 13, 14, 0, {}, "Temperature of outlet hot air is less than the temperature of inlet cold air"},
        };
        r.data.fields = {
            {FieldKind::Number, 10, 10, {}, water},
            {FieldKind::Number, 11, 11, {}, h1},
            {FieldKind::Number, 12, 12, {}, h2},
            {FieldKind::Number, 13, 13, {}, ta1},
            {FieldKind::Number, 14, 14, {}, ta2},
        };
        AddAirComponents(r.data.fields, 15);
    }
    return r;
}

} // namespace tv
