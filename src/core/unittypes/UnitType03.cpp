#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

namespace {

const char *const FractionsMessage = "Check fractions for mistakes";

} // namespace

// Stream divider: one fraction per outlet.
template <> UnitTypeRecord DescribeUnitType<3>()
{
    UnitTypeRecord r;
    r.caption = "03: Stream divider";
    r.window = Window(1575, 855, 1005, "DESCRIPTION OF PROCESSING UNIT TYPE  03",
                      "This type of processing unit represents a stream splitter, which splits a single input "
                      "stream in up to 5 output streams, without change in phase, temperature, pressure or "
                      "composition. The fractions of total input stream flow rate, consisting each output stream "
                      "flow rate, are specified.",
                      "Select the proper Unit Type", 1800, 2055);
    r.help = {"03: Stream divider", 7530};
    r.variants = VariantsOfOneToFiveOutlets();
    r.picture = PictureChoice::LastColumn;
    r.data = VaryingOutlets(OutletCountFit::NinePlusN);
    r.data.designClientHeight = 4440;
    r.data.height = HeightRule::PerOutlet;
    r.data.heightBase = 2040;
    r.data.heightStep = 720;
    r.data.checks = {{CheckKind::OutletFractions, 10, 0, 0, {}, FractionsMessage}};
    r.data.fields = {{FieldKind::OutletNumbers, 10, 10, {}, FractionsMessage}};
    return r;
}

} // namespace tv
