#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

#include <QLineEdit>

namespace tv {

using namespace datalayout;

// Simple reactor.
template <> void LayoutUnitData<22>(UnitDataForm *f)
{
    DestinationRows(f, 1, {"Destination Unit Number of output stream"}, {840});
    PickRow(f, 10, "Phase of output stream", 1200, 3975, 4080, 1215, 4080, 975);
    PickRow(f, 14, "Key component", 1560, 1575, 1680, 3615, 1680, 3375);
    f->TxtFields[14]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    NumberRow(f, 13, "Transformation fraction of key component", 1920, 3975, PickCaption);
    Build(f, {&f->Lbl[11], "Lbl11", "Type of process", {120, 2280, 2535, 255}, Caption});
    ThermalOptions(f, 2280, 975);
    // Its list shows from the start; the caption answers only with a specified temperature.
    ValueRow(f, 12, "Specified temperature of output stream ", 2640, PickCaption | Disabled, {});
    Build(f, {&f->LblTemp, "LblTemp", Degrees, {5060, 2640, 255, 255}, UnitLook | Hidden});
    f->FieldUnit[12] = f->LblTemp;
    Build(f, {&f->LblProd, "LblProd", "Stoichiometric factors of components", {120, 3000, 3255, 255}, Caption});
    ValueGrid(f, 3360);
}

} // namespace tv
