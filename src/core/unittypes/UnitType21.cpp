#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

// Vapour/liquid flasher: thermal mode, pressure, the kind of separation
// and the role boxes. Its record ends one column past the class lists;
// that column is written 0, and so is the temperature outside mode 3.
template <> UnitTypeRecord DescribeUnitType<21>()
{
    UnitTypeRecord r;
    r.caption = "21: Vap/liq flasher";
    r.window = Window(1695, 975, 975, "DESCRIPTION OF PROCESSING UNIT TYPE 21",
                      "This type of processing unit represents a vapour/liquid separation system with specified "
                      "pressure, and it calculates the output streams temperature assuming adiabatic operation, "
                      "or it sets the output streams temperature assuming isothermal operation, or it sets the "
                      "output streams temperature equal to a specified value.",
                      "Select the Unit Type", 2040, 1575);
    r.help = {"21: Vap/liq flasher", 9090};
    r.variants = {VariantKeepingLastColumn(0, 1)};
    r.data = MultiOutlet(2, 2);
    r.data.designClientHeight = 8400;
    r.data.height = HeightRule::PerComponent;
    r.data.heightBase = 3840;
    r.data.heightStep = 360;
    r.data.optionCount = 3;
    r.data.thermalBox = 11;
    {
        const char *const temp = "Check specified temperature of process for mistakes";
        const char *const pres = "Check specified pressure of process for mistakes";
        r.data.checks = {
            {CheckKind::AnyTicked, 0, 0, 0, {}, "Type of separation is not specified"},
            {CheckKind::PositiveOrUndefined, 11, 0, 0, When::option({3}), temp},
            {CheckKind::Positive, 12, 0, 0, {}, pres},
            {CheckKind::ClassRules},
        };
        r.data.fields = {
            {FieldKind::OptionCode, 0, 10, When::option({1, 2, 3})},
            {FieldKind::EnterUndefined, 11, 11, When::option({3}), temp},
            {FieldKind::Zero, 0, 11, When::option({1, 2})},
            {FieldKind::Number, 12, 12, {}, pres},
            {FieldKind::TickCode, 0, 13},
            {FieldKind::ClassLists, 0, 14, {}, "", "", 1},
        };
    }
    return r;
}

} // namespace tv
