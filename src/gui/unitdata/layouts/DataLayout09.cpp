#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

namespace tv {

using namespace datalayout;

// Evaporator or condenser: the options name the third outlet and the
// process conditions; the role boxes below.
template <> void LayoutUnitData<9>(UnitDataForm *f)
{
    DestinationRows(f, 2, {"Destination Unit Number of gas product output stream",
                           "Destination Unit Number of liq product output stream"}, {840, 1200});
    Build(f, {&f->Lbl[13], "Lbl13", "Type of process", {120, 1560, 1455, 255}, PickCaption});
    Build(f, {&f->Option[1], "Option1", "Vaporization", {2160, 1560, 1335, 255}, PlainCaption});
    Build(f, {&f->Option[2], "Option2", "Condensation", {3960, 1560, 1335, 255}, PlainCaption});
    // The options name the third outlet and the process conditions.
    PickRow(f, 6, CaptionByOption, 1920, 4695, 4680, 615, 4800, 300);
    PickRow(f, SourceBox, "Starting Unit Number of main process stream", 2280, 4695, 4680, 615, 4800, 300);
    NumberRow(f, 11, CaptionByOption, 2640, 3975, Caption, &f->LblTemp, "LblTemp");
    NumberRow(f, 12, CaptionByOption, 3000, 3975, Caption, &f->LblPres, "LblPres", Pressure, 495);
    BuildRoleBoxes(f, 3360, 975);
}

} // namespace tv
