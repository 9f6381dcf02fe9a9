#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

namespace {

const char *const PressureMessage = "Check specified pressure of output stream for mistakes";

} // namespace

// Stream pressure set.
template <> UnitTypeRecord DescribeUnitType<2>()
{
    UnitTypeRecord r;
    r.caption = "02: Stream pressure set";
    r.window = Window(1215, 495, 1005, "DESCRIPTION OF PROCESSING UNIT TYPE 02",
                      "This type of processing unit sets the pressure of a single stream equal to a specified "
                      "value, without change in phase, temperature or composition.",
                      "Select the Unit Type", 2040, 1575);
    r.help = {"02: Stream pressure set", 6615};
    r.variants = {Variant(0, 1, 0, 10)};
    r.data = OneOutlet(1);
    r.data.designClientHeight = 1560;
    r.data.checks = {{CheckKind::PositiveOrUndefined, 10, 0, 0, {}, PressureMessage}};
    r.data.fields = {{FieldKind::EnterUndefined, 10, 10, {}, PressureMessage}};
    return r;
}

} // namespace tv
