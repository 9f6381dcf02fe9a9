#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

namespace tv {

using namespace datalayout;

// Light and heavy phase separator.
template <> void LayoutUnitData<19>(UnitDataForm *f)
{
    DestinationRows(f, 2, {"Destination Unit Number of light phase outp. stream",
                           "Destination Unit Number of heavy phase outp. stream"}, {840, 1200});
    NumberRow(f, 10, "Fraction of light liquid in the heavy phase ", 1560);
    NumberRow(f, 11, "Fraction of heavy liquid in the light phase", 1920);
    Build(f, {&f->LblProd, "LblProd", "Components consisting the heavy phase", {120, 2280, 3495, 255}, Caption});
    PairGrid(2640, [f](int c, int y, bool odd) {
        Build(f, {&f->LblComp[c], "LblComp", c, "", {odd ? 120 : 2880, y, 2055, 255}, PlainCaption});
        QCheckBox *mark = nullptr;
        Build(f, {&mark, "Checkh", c, "", {odd ? 2280 : 5040, y, 255, 255}, Look(Hidden)});
    });
}

} // namespace tv
