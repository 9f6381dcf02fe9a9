#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

namespace {

const char *const TotalFlowMessage = "Check total flow for mistakes";
const char *const ComponentFlowMessage = "Check flow of component for mistakes";
const char *const ComponentFractionMessage = "Check fraction of component for mistakes";
const char *const QuantityMessage = "Check specified quantity for mistakes";

} // namespace

// Purge or make-up: the quantity of the process outlet in one of three ways;
// each option names the quantity and asks for the component again.
template <> UnitTypeRecord DescribeUnitType<6>()
{
    UnitTypeRecord r;
    r.caption = "06: Purge or make-up stream as non-process stream";
    r.window = Window(1335, 615, 975, "DESCRIPTION OF PROCESSING UNIT TYPE 06",
                      "This type of processing unit represents a purge or make-up stream, with specified total "
                      "flow rate of the main stream, or flow rate of one component in the main stream, or one "
                      "component as fraction of the main stream.",
                      "Select the Unit Type", 2040, 1575);
    r.help = {"06: Purge or make-up stream as n.p.s.", 10210};
    r.variants = {Preset(Variant(0, 1, 0, 12), 5, NonProcessPurge)};
    r.outletSlots = {3, 1};
    r.data = OneOutlet(2);
    r.data.keptPresetColumn = 5;
    r.data.designClientHeight = 2280;
    r.data.height = HeightRule::ByOption;
    r.data.optionHeights = {3120, 3495, 3495};
    r.data.optionCaptions = {
        {{10, "Total output process flow"}},
        {{10, "Output flow of one component"}},
        {{10, "Output mass fraction of one component", "Output mole fraction of one component"}},
    };
    r.data.optionReask = 12;
    r.data.quantityBox = 10;
    r.data.flowOptions = When::option({1, 2}).options;
    r.data.checks = {
        {CheckKind::Positive, 10, 0, 0, When::option({1}), TotalFlowMessage},
        {CheckKind::Positive, 10, 0, 0, When::option({2}), ComponentFlowMessage},
        {CheckKind::NotAbove, 10, 0, 1.0, When::option({3}), ComponentFractionMessage},
        {CheckKind::Positive, 10, 0, 0, When::option({3}), ComponentFractionMessage},
        {CheckKind::NotEmpty, 12, 0, 0, When::option({2}), ComponentNameMessage},
        {CheckKind::NotEmpty, 12, 0, 0, When::option({3}), ComponentNameMessage},
    };
    r.data.fields = {
        {FieldKind::Number, 10, 10, {}, QuantityMessage},
        {FieldKind::OptionCode, 0, 11, When::option({1, 2, 3})},
        {FieldKind::Zero, 0, 12, When::option({1})},
        {FieldKind::ComponentName, 12, 12, When::option({2, 3})},
    };
    return r;
}

} // namespace tv
