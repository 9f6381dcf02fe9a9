#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

// Absorber, stripper or extractor: the first inlet's source (stored
// untested), temperature, pressure, and a recovery per component in the
// outlet the option names.
template <> UnitTypeRecord DescribeUnitType<20>()
{
    UnitTypeRecord r;
    r.caption = "20: Absorber or stripper or liq/liq extractor or sol/liq extractor";
    r.window = Window(1575, 855, 975, "DESCRIPTION OF PROCESSING UNIT TYPE 20",
                      "This type of processing unit represents an absorber or stripper or liquid/liquid "
                      "extractor or solid/liquid extractor, operating at constant temperature and constant "
                      "pressure. The recovery of each component existing in one output stream, as fraction of "
                      "its total input in the proper input stream, is specified.",
                      "Select the Unit Type", 2040, 1575);
    r.help = {"20: Absorber or stripper or liq/liq extractor or sol/liq extractor", 8970};
    r.variants = {Variant(0, 2, 1, 13)};
    r.data = MultiOutlet(2, 2);
    r.data.designClientHeight = 5880;
    r.data.height = HeightRule::PerComponentPair;
    r.data.heightBase = 3840;
    r.data.heightStep = 360;
    r.data.optionCount = 2;
    {
        const char *const temp = "Check specified processing temperature for mistakes";
        const char *const pres = "Check specified processing pressure for mistakes";
        r.data.checks = {
            {CheckKind::PositiveOrUndefined, 11, 0, 0, {}, temp},
            {CheckKind::PositiveOrUndefined, 12, 0, 0, {}, pres},
            {CheckKind::ComponentFractions, 0, 0, 0, {}, "Check specified fraction of component ", " for mistakes"},
        };
        r.data.fields = {
            {FieldKind::Source, SourceBox, 10, {}, "Check starting unit number of 1st input stream for mistakes"},
            {FieldKind::EnterUndefined, 11, 11, {}, temp},
            {FieldKind::EnterUndefined, 12, 12, {}, pres},
            {FieldKind::OptionCode, 0, 13, When::option({1, 2})},
            {FieldKind::ComponentValues, 0, 13, {}, "Check specified fraction of component ", "", 0, 0, " for mistakes"},
        };
    }
    return r;
}

} // namespace tv
