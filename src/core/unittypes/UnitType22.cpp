#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

// Simple reactor: phase, thermal mode, key component with its fraction,
// and a stoichiometric factor per component.
template <> UnitTypeRecord DescribeUnitType<22>()
{
    UnitTypeRecord r;
    r.caption = "22: Simple reactor";
    r.window = Window(2535, 1815, 975, "DESCRIPTION OF PROCESSING UNIT TYPE 22",
                      "This type of processing unit represents a simple reactor for steady transformation and if "
                      "the temperature of the input stream is specified, it calculates the output stream "
                      "temperature assuming adiabatic operation, or it sets the output stream temperature "
                      "assuming isothermal operation, or it sets the output stream temperature equal to a "
                      "specified value. Output stream pressure is equal to the input stream pressure. Reaction "
                      "is considered to take place at 1 atm abs. Heat of reaction is calculated from heats of "
                      "generation of the reaction components, while the conversion factor of a key component is "
                      "specified.",
                      "Select the Unit Type", 2040, 1575);
    r.help = {"22: Simple reactor", 9930};
    r.variants = {Variant(0, 1, 1, 14)};
    r.data = OneOutlet(1);
    r.data.designClientHeight = 5880;
    r.data.height = HeightRule::PerComponentPair;
    r.data.heightBase = 3840;
    r.data.heightStep = 360;
    r.data.optionCount = 3;
    r.data.thermalBox = 12;
    {
        const char *const phase = "Check specified phase of output stream for mistakes";
        const char *const fraction = "Check transformation fraction of key component for mistakes";
        r.data.checks = {
            {CheckKind::NotEmpty, 10, 0, 0, {}, phase},
            {CheckKind::NotEmpty, 14, 0, 0, {}, ComponentNameMessage},
            {CheckKind::NotAbove, 13, 0, 1.0, {}, fraction},
            {CheckKind::Positive, 13, 0, 0, {}, fraction},
            {CheckKind::PositiveOrUndefined, 12, 0, 0, When::option({3}), OutletTemperatureMessage},
        };
        r.data.fields = {
            {FieldKind::Phase, 10, 10},
            {FieldKind::OptionCode, 0, 11, When::option({1, 2, 3})},
            {FieldKind::Zero, 0, 12, When::option({1, 2})},
            {FieldKind::EnterUndefined, 12, 12, When::option({3}), OutletTemperatureMessage},
            {FieldKind::Number, 13, 13, {}, fraction},
            {FieldKind::ComponentName, 14, 14},
            {FieldKind::ComponentValues, 0, 14, {}, "Check stoichiometric factor of component ", "", 0, 0, " for mistakes"},
        };
    }
    return r;
}

} // namespace tv
