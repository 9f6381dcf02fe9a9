#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

namespace tv {

using namespace datalayout;

// Vapour/liquid flasher.
template <> void LayoutUnitData<21>(UnitDataForm *f)
{
    DestinationRows(f, 2, {"Destination Unit Number of gas output stream", "Destination Unit Number of liq output stream"},
                    {840, 1200});
    Build(f, {&f->Lbl[10], "Lbl10", "Type of process", {120, 1560, 1455, 255}, Caption});
    ThermalOptions(f, 1560, 1095);
    // The separation temperature opens only with a specified temperature.
    ValueRow(f, 11, "Separation temperature", 1920, PickCaption | Disabled, Look(Hidden));
    Build(f, {&f->LblTemp, "LblTemp", Degrees, {5040, 1920, 255, 255}, UnitLook | Hidden});
    f->FieldUnit[11] = f->LblTemp;
    NumberRow(f, 12, "Separation pressure", 2280, 3975, Caption, &f->LblPres, "LblPres", Pressure, 495);
    Build(f, {&f->Lbl[14], "Lbl14", "Type of separation", {120, 2640, 1815, 255}, Caption});
    // The two kinds of separation, ticked one at a time, each with its word.
    QCheckBox *evaporation = nullptr, *condensation = nullptr;
    QLabel *evaporationWord = nullptr, *condensationWord = nullptr;
    Build(f, {&evaporation, "Check1", "", {2280, 2640, 255, 255}});
    Build(f, {&evaporationWord, "LblEvap", "Evaporation", {2520, 2640, 1095, 255}, PlainCaption});
    Build(f, {&condensation, "Check2", "", {3960, 2640, 255, 255}});
    Build(f, {&condensationWord, "LblCond", "Condensation", {4200, 2640, 1095, 255}, PlainCaption});
    BuildRoleBoxes(f, 3000, 1095);
}

} // namespace tv
