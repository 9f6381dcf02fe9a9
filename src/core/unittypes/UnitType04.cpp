#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

// Products separator: a component grid and a phase per outlet.
template <> UnitTypeRecord DescribeUnitType<4>()
{
    UnitTypeRecord r;
    r.caption = "04: Products separator";
    r.window = Window(1815, 1095, 1005, "DESCRIPTION OF PROCESSING UNIT TYPE 04",
                      "This type of processing unit represents a simple component separation unit. A single "
                      "input stream is divided in up to 5 output streams, each one of them has the same "
                      "temperature and pressure as the input stream, while the distribution of each component in "
                      "each output stream is specified as fraction of its total input quantity. The phase of "
                      "each output stream is specified. ",
                      "Select the proper Unit Type", 1800, 2055);
    r.help = {"04: Products separator", 9360};
    r.variants = VariantsOfOneToFiveOutlets();
    r.picture = PictureChoice::LastColumn;
    r.data = VaryingOutlets(OutletCountFit::NinePlusNTimesComponents);
    r.data.designClientHeight = 9840;
    r.data.height = HeightRule::PerComponent;
    r.data.heightBase = 5280;
    r.data.heightStep = 360;
    r.data.checks = {{CheckKind::SplitGrid, 0, 0, 0, {}, "Check distribution of component ", " for mistakes"}};
    r.data.fields = {{FieldKind::SplitGrid}, {FieldKind::OutletPhases}};
    return r;
}

} // namespace tv
