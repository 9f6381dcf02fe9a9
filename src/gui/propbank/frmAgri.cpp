#include "gui/propbank/frmAgri.h"

namespace tv {

frmAgri::frmAgri() : BankForm(AgriWindowKind)
{
    addHeading("lblLiquidHeading", "Constants of Liquid Phase Heat Capacity Equation C=a+bT  [J/Kg\u00B0K]", 480, 600,
               2415);
    addHeading("lblSolidHeading", "Constants of Solid Phase Heat Capacity Equation C=a+bT  [J/Kg\u00B0K]", 4080, 600,
               2175);
    struct Box {
        int j;
        int left;
    };
    for (const Box &b : {Box{8, 360}, Box{9, 1800}, Box{10, 3960}, Box{11, 5400}}) {
        addCaption(b.j, b.left - 240, 1320, 240);
        addBox(b.j, b.left, 1320, 1095);
    }
    finishLayout();
}

} // namespace tv
