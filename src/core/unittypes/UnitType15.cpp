#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

// Drier with hot air as a process stream: the source is stored untested.
template <> UnitTypeRecord DescribeUnitType<15>()
{
    UnitTypeRecord r;
    r.caption = "15: Hot water drier";
    r.window = Window(1695, 975, 975, "DESCRIPTION OF PROCESSING UNIT TYPE 15",
                      "This type of processing unit represents a drier, operating with hot air, with specified "
                      "input temperatures of product and air, while the quantity of evaporated water, carried by "
                      "the cold air stream, is calculated, assuming adiabatic operation at 1atm abs. Heat of "
                      "evaporation of water, is calculated using Watson equation.",
                      "Select the Unit Type", 2040, 1575);
    r.help = {"15: Hot air drier", 7210};
    r.variants = {Variant(0, 2, 0, 13)};
    r.data = MultiOutlet(2, 2);
    r.data.designClientHeight = 2640;
    r.data.checks = {
        {CheckKind::Positive, 11, 0, 0, {}, "Check specified oulet temperature of main process stream for mistakes"},
        {CheckKind::Positive, 12, 0, 0, {}, "Check specified temperature of cold air output stream for mistakes"},
    };
    r.data.fields = {
        {FieldKind::Source, SourceBox, 10, {}, SourceMessage},
        {FieldKind::Number, 11, 11, {}, "Check specified oulet temperature of main process stream for mistakes"},
        {FieldKind::Number, 12, 12, {}, "Check specified temperature of cold air output stream for mistakes"},
        {FieldKind::NamedComponent, 0, 13, {}, "", "Water"},
    };
    return r;
}

} // namespace tv
