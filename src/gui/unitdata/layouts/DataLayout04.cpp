#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

namespace tv {

using namespace datalayout;

// Products separator: five destinations and phases, and a grid of
// components by outlet; the rows of the unit's outlets open at its load.
template <> void LayoutUnitData<4>(UnitDataForm *f)
{
    DestinationRows(f, 5, OrdinalCaptions("Destination Unit Number of ", " output stream"), Steps(840, 360), 4680,
                    4800, PickCaption | Disabled, Look(Hidden));
    for (int j = 1; j <= MaxOutlets; ++j) {
        const int top = 2640 + 360 * (j - 1);
        Build(f, {&f->LblPhase[j], Name("LblPhase", j),
                  Text(QStringLiteral("Phase of %1 output stream").arg(QLatin1String(Ordinal[j]))),
                  {120, top, 3855, 255}, PickCaption | Disabled});
        Build(f, {&f->ListPhase[j], Name("ListPhase", j), {4080, top, 1215, 255}, Look(Hidden)});
        Build(f, {&f->TxtPhase[j], "TxtPhase", j, "", {4080, top, 975, 285}, PickBox});
    }
    Build(f, {&f->LblProd, "LblProd", "Components distribution in each output stream", {120, 4440, 3975, 255}, Caption});
    // The outlets' headings, shown by the frame for the unit's outlets.
    for (int j = 1; j <= MaxOutlets; ++j) {
        QLabel *heading = nullptr;
        Build(f, {&heading, Name("LblOut", j), Ordinal[j], {2520 + 600 * (j - 1), 4600, 615, 255},
                  PlainCaption | AlignCentre | Hidden});
    }
    for (int c = 1; c <= MaxComponents; ++c) {
        const int top = 4800 + 360 * (c - 1);
        Build(f, {&f->LblComp[c], "LblComp", c, "", {120, top, 2055, 255}, PlainCaption});
        for (int j = 1; j <= MaxOutlets; ++j)
            Build(f, {&f->TxtCompOut[j][c], Name("TxtCompOut", j), c, "", {2520 + 600 * (j - 1), top, 615, 285},
                      NumberBox | Hidden});
    }
}

} // namespace tv
