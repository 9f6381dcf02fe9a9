#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

// Mixer or stream temperature set: the phase, and the temperature
// calculated or specified.
template <> UnitTypeRecord DescribeUnitType<1>()
{
    UnitTypeRecord r;
    r.caption = "01: Mixer or stream temperature set";
    r.window = Window(2175, 1455, 1005, "DESCRIPTION OF PROCESSING UNIT TYPE 01",
                      "This type of processing unit adds (i.e. mixes) up to 5 input streams. It calculates the "
                      "temperature of output stream, assuming adiabatic operation, if the temperatures of all "
                      "input streams is specified, or it sets the output stream temperature equal to a specified "
                      "value. It sets the output stream pressure equal to the smaller pressure of the input "
                      "streams, while the phase of output stream is specified. This type of subroutine is used "
                      "also to specify the temperature or the phase of a single stream.",
                      "Select the proper Unit Type", 1800, 2055);
    r.help = {"01: Mixer or stream temperature set", 7830};
    r.variants = {
        Variant('A', 1, 0, 12),
        Variant('B', 2, 0, 12),
        Variant('C', 3, 0, 12),
        Variant('D', 4, 0, 12),
        Variant('E', 5, 0, 12),
    };
    r.picture = PictureChoice::InletCount;
    r.data = OneOutlet(1);
    r.data.designClientHeight = 1920;
    r.data.height = HeightRule::ByOption;
    r.data.optionHeights = {2400, 2805};
    r.data.optionReask = 12;
    r.data.checks = {
        {CheckKind::NotEmpty, 10, 0, 0, {}, "Check specified phase of output stream for mistakes"},
        {CheckKind::PositiveOrUndefined, 12, 0, 0, When::option({2}), "Check specified temperature of output stream for mistakes"},
    };
    r.data.fields = {
        {FieldKind::Phase, 10, 10},
        {FieldKind::OptionCode, 0, 11, When::option({1, 2})},
        {FieldKind::Zero, 0, 12, When::option({1})},
        {FieldKind::EnterUndefined, 12, 12, When::option({2}), "Check specified temperature of output stream for mistakes"},
    };
    return r;
}

} // namespace tv
