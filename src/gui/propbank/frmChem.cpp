#include "gui/propbank/frmChem.h"

namespace tv {

frmChem::frmChem() : BankForm(ChemWindowKind)
{

    // Single properties: two columns of caption, box and unit.
    struct Column {
        int captionLeft;
        int captionWidth;
        int boxLeft;
        int unitLeft;
        int properties[4];
    };
    const Column columns[] = {
        {120, 1455, 1440, 2540, {1, 2, 3, 13}},
        {3240, 1575, 4800, 5900, {14, 15, 16, 17}},
    };
    for (const Column &c : columns) {
        for (int row = 0; row < 4; ++row) {
            const int j = c.properties[row];
            const int top = 600 + 360 * row;
            addCaption(j, c.captionLeft, top, c.captionWidth);
            addBox(j, c.boxLeft, top, 1095);
            if (!PropertyUnit(j).isEmpty())
                addUnit(j, c.unitLeft, top);
        }
    }

    // Equation constants under their headings, each caption 240 to the left
    // of its box.
    addHeading("lblGasHeading",
               "Constants of Gas Phase Heat Capacity Equation C=a+bT+cT\u00B2+dT\u00B3  [J/Kmole\u00B0K]", 360, 2160,
               2775);
    addHeading("lblSolidHeading", "Constants of Solid Phase Heat Capacity Equation C=a+bT+cT\u00B2  [J/Kmole\u00B0K]",
               3960, 2160, 2295);
    addHeading("lblLiquidHeading", "Constants of Liquid Phase Heat Capacity Equation C=a+bT  [J/Kmole\u00B0K]", 600,
               3600, 2295);
    addHeading("lblAntoineHeading", "Constants of Antoine Equation Pvap=133.32exp{A-B/(T+C)} [N/m\u00B2]", 3720, 3600,
               2775);
    struct Constant {
        int j;
        int left;
        int top;
    };
    const Constant constants[] = {
        {4, 360, 2760},   {5, 360, 3120},   {6, 1920, 2760},  {7, 1920, 3120},  {10, 3720, 2760},
        {11, 3720, 3120}, {12, 5280, 2760}, {8, 360, 4200},   {9, 360, 4560},   {18, 3720, 4200},
        {19, 3720, 4560}, {20, 5280, 4200},
    };
    for (const Constant &c : constants) {
        addCaption(c.j, c.left - 240, c.top, 240);
        addBox(c.j, c.left, c.top, 1215);
    }

    finishLayout();
}

} // namespace tv
