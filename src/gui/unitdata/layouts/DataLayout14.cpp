#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

namespace tv {

using namespace datalayout;

// Evaporator stage heated by saturated steam.
template <> void LayoutUnitData<14>(UnitDataForm *f)
{
    Destination(f, 1, "Destination Unit Number of main process stream", 840);
    Destination(f, 2, "Destination Unit Number of evaporated water stream", 1200);
    NumberRow(f, 10, "Stage evaporation temperature", 1560, 3975, Caption, &f->LblTemp, "LblTemp");
    NumberRow(f, 12, "Temperature of used water vapours", 1920, 3975, Caption, "LblTempWvap");
    NumberRow(f, 11, "Fraction of one component in main process str.", 2280, 4335, PickCaption);
    Build(f, {&f->Lbl[14], "Lbl14", "Component name", {120, 2640, 1575, 255}, PickCaption});
    Build(f, {&f->List[14], "List14", {1680, 2640, 3615, 255}});
    Build(f, {&f->TxtFields[14], "TxtFields", 14, "", {1680, 2640, 3375, 285}, Look(Disabled | Hidden)});
}

} // namespace tv
