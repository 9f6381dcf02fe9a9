#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

// Heat exchanger: the named stream's source and outlet temperature.
template <> UnitTypeRecord DescribeUnitType<7>()
{
    UnitTypeRecord r;
    r.caption = "07: Heat exchanger without phase change";
    r.window = Window(1575, 855, 975, "DESCRIPTION OF PROCESSING UNIT TYPE 07",
                      "This type of processing unit represents a heat exchanger, where the temperature of one "
                      "output stream is specified, while the temperature of the other output stream is "
                      "calculated. Phases of both input streams remain the same.",
                      "Select the Unit Type", 2040, 1575);
    r.help = {"07: Heat exchanger without phase change", 6730};
    r.variants = {Variant(0, 2, 0, 11)};
    r.data = MultiOutlet(2, 2);
    r.data.designClientHeight = 2280;
    r.data.checks = {
        {CheckKind::Positive, 11, 0, 0, {}, OutletTemperatureMessage},
        {CheckKind::SourceGiven, SourceBox, 0, 0, {}, SourceMessage},
    };
    r.data.fields = {
        {FieldKind::Source, SourceBox, 10, {}, SourceMessage},
        {FieldKind::Number, 11, 11, {}, OutletTemperatureMessage},
    };
    return r;
}

} // namespace tv
