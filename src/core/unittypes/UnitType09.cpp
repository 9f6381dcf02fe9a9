#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

namespace {

const char *const ProcessTemperatureOfKindMessage = "Check specified process temperature for mistakes";
const char *const ProcessPressureMessage = "Check specified process pressure for mistakes";

} // namespace

// Evaporator or condenser: temperature, pressure, the role rules, and
// only then the main stream's source.
template <> UnitTypeRecord DescribeUnitType<9>()
{
    UnitTypeRecord r;
    r.caption = "09: Evaporator or condenser";
    r.window = Window(1695, 975, 975, "DESCRIPTION OF PROCESSING UNIT TYPE 09",
                      "This type of processing unit represents a vaporizer or condenser with specified "
                      "temperature and pressure of vaporization or condensation, while the temperature of the "
                      "other output stream, i.e. of the heating or cooling medium, whose the phase remains the "
                      "same, is calculated. Heat of vaporization or condensation is calculated using Watson "
                      "equation.",
                      "Select the Unit Type", 2040, 1575);
    r.help = {"09: Evaporator or condenser", 9450};
    r.variants = {VariantKeepingLastColumn(0, 2)};
    r.outletSlots = {1, 2, 4};
    r.data = MultiOutlet(3, 3);
    r.data.designClientHeight = 8760;
    r.data.height = HeightRule::PerComponent;
    r.data.heightBase = 4200;
    r.data.heightStep = 360;
    r.data.optionCount = 2;
    r.data.optionCaptions = {
        {{6, "Destination Unit Number of heating medium"}, {11, "Vaporization Temperature"}, {12, "Vaporization Pressure"}},
        {{6, "Destination Unit Number of cooling medium"}, {11, "Condensation Temperature"}, {12, "Condensation Pressure"}},
    };
    r.data.checks = {
        {CheckKind::Positive, 11, 0, 0, {}, ProcessTemperatureOfKindMessage},
        {CheckKind::Positive, 12, 0, 0, {}, ProcessPressureMessage},
        {CheckKind::ClassRules},
        {CheckKind::SourceGiven, SourceBox, 0, 0, {}, SourceMessage},
    };
    r.data.fields = {
        {FieldKind::Source, SourceBox, 10, {}, SourceMessage},
        {FieldKind::Number, 11, 11, {}, ProcessTemperatureOfKindMessage},
        {FieldKind::Number, 12, 12, {}, ProcessPressureMessage},
        {FieldKind::OptionCode, 0, 13, When::option({1, 2})},
        {FieldKind::ClassLists, 0, 14},
    };
    return r;
}

} // namespace tv
