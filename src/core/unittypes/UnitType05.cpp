#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

// Partial separator: outlet 1 by its composition, outlet 2 by one key
// component; the columns after the composition move with the component
// count. Box 10 is the key fraction, box 11 the key component.
template <> UnitTypeRecord DescribeUnitType<5>()
{
    UnitTypeRecord r;
    r.caption = "05: Flow products partial separator";
    r.window = Window(2175, 1455, 975, "DESCRIPTION OF PROCESSING UNIT TYPE 05",
                      "This type of processing unit represents a simple separation unit. A single input stream "
                      "is divided into 2 output streams, and each one of them has the same temperature and "
                      "pressure as the input stream, but the presence of each component in one output stream is "
                      "specified as fraction of the total flow rate of the stream, and the presence of one "
                      "component in the other output stream, as fraction of the total flow rate of the stream, "
                      "is specified. Phases of both output streams are specified separately. ",
                      "Select the Unit Type", 2040, 1575);
    r.help = {"05: Flow products partial separator", 9570};
    r.variants = {Variant(0, 1, 1, 13)};
    r.data = MultiOutlet(2, 2);
    r.data.designClientHeight = 5880;
    r.data.height = HeightRule::PerComponentPair;
    r.data.heightBase = 3840;
    r.data.heightStep = 360;
    r.data.checks = {
        {CheckKind::NotEmpty, 11, 0, 0, {}, "Check name of key component for mistakes"},
        {CheckKind::FractionBelow, 10, 0, 1.0, {}, "Check fraction of key component for mistakes"},
        {CheckKind::Composition, 1, 0, 0, {}, "Check fractions of 1st output stream for mistakes"},
    };
    r.data.fields = {
        {FieldKind::Composition, 1, 10},
        PerComponent({FieldKind::Number, 10, 10, {}, "Check fraction of key component for mistakes"}, 1),
        PerComponent({FieldKind::ComponentName, 11, 11}, 1),
        PerComponent({FieldKind::OutletPhase, 1, 12}, 1),
        PerComponent({FieldKind::OutletPhase, 2, 13}, 1),
    };
    return r;
}

} // namespace tv
