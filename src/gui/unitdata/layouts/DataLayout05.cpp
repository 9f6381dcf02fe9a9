#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

namespace tv {

using namespace datalayout;

// Partial separator: two destinations and phases, the key component and
// its fraction, and the composition of the first outlet in two columns.
template <> void LayoutUnitData<5>(UnitDataForm *f)
{
    DestinationRows(f, 2, OrdinalCaptions("Destination Unit Number of ", " output stream"), {840, 1200});
    for (int j = 1; j <= 2; ++j) {
        const int top = 1560 + 360 * (j - 1);
        Build(f, {&f->LblPhase[j], Name("LblPhase", j),
                  Text(QStringLiteral("Phase of %1 output stream").arg(QLatin1String(Ordinal[j]))),
                  {120, top, 3855, 255}, PickCaption});
        Build(f, {&f->ListPhase[j], Name("ListPhase", j), {4080, top, 1215, 255}});
        Build(f, {&f->TxtPhase[j], Name("TxtPhase", j), "", {4080, top, 975, 285}, PickBox});
    }
    // The key component and its fraction take the places of fields 11 and 10.
    Build(f, {&f->Lbl[11], "LblKeyComp", "Key component", {120, 2280, 1575, 255}, PickCaption});
    Build(f, {&f->List[11], "ListKeyComp", {1680, 2280, 3615, 255}});
    Build(f, {&f->TxtFields[11], "TxtKeyComp", "", {1680, 2280, 3375, 285}, Look(Disabled | Hidden)});
    Build(f, {&f->Lbl[10], "LblFrKeyComp", "Key component as fraction of 2nd output str.", {120, 2640, 4215, 255},
              PickCaption});
    Build(f, {&f->TxtFields[10], "TxtFrKeyComp", "", {4080, 2640, 975, 285}, NumberBox});
    Build(f, {&f->LblProd, "LblProd", "Components as fractions of 1st output stream", {120, 3000, 3855, 255}, Caption});
    for (int c = 1; c <= MaxComponents; ++c) {
        const int top = 3360 + 360 * ((c + 1) / 2 - 1);
        const bool odd = c % 2 == 1;
        Build(f, {&f->LblComp[c], "LblComp", c, "", {odd ? 120 : 2880, top, 2055, 255}, PlainCaption});
        Build(f, {&f->TxtCompOut[1][c], "TxtCompOut1", c, "", {odd ? 2160 : 4920, top, 615, 285}, NumberBox | Hidden});
    }
}

} // namespace tv
