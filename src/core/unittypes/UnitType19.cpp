#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

// Light and heavy phase separator: two fractions strictly inside (0, 1)
// and the components of the heavy phase, fewer than all of them.
template <> UnitTypeRecord DescribeUnitType<19>()
{
    UnitTypeRecord r;
    r.caption = "19: Light and heavy phase separator";
    r.window = Window(1335, 615, 975, "DESCRIPTION OF PROCESSING UNIT TYPE 19",
                      "This type of processing unit represents a simple light and heavy phase separation "
                      "liquid/liquid system, operating at constant temperature and constant pressure. Separation "
                      "factors are considered to be constants.",
                      "Select the Unit Type", 2040, 1575);
    r.help = {"19: Light and heavy phase separator", 8010};
    r.variants = {VariantKeepingLastColumn(0, 1)};
    r.data = MultiOutlet(2, 2);
    r.data.designClientHeight = 5160;
    r.data.height = HeightRule::PerComponentPair;
    r.data.heightBase = 3120;
    r.data.heightStep = 360;
    {
        const char *const light = "Check fraction of light liquid in the heavy phase for mistakes";
        const char *const heavy = "Check fraction of heavy liquid in the light phase for mistakes";
        r.data.checks = {
            {CheckKind::Positive, 10, 0, 0, {}, light},
            {CheckKind::FractionBelow, 10, 0, 1.0, {}, light},
            {CheckKind::Positive, 11, 0, 0, {}, heavy},
            {CheckKind::FractionBelow, 11, 0, 1.0, {}, heavy},
            {CheckKind::MarksBelowComponents, 0, 0, 0, {}, "Check number of components consisting heavy phase for mistakes"},
        };
        r.data.fields = {
            {FieldKind::Number, 10, 10, {}, light},
            {FieldKind::Number, 11, 11, {}, heavy},
            {FieldKind::MarkedComponents, 0, 12},
        };
    }
    return r;
}

} // namespace tv
