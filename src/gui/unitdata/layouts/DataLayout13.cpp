#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

namespace tv {

using namespace datalayout;

// Evaporator stage heated by vapours.
template <> void LayoutUnitData<13>(UnitDataForm *f)
{
    Destination(f, 1, "Destination Unit Number of main process stream", 840);
    Destination(f, 2, "Destination Unit Number of evaporated water stream", 1200);
    Destination(f, 3, "Destination Unit Number of condensed water stream", 1560);
    Source(f, "Starting Unit Number of main process stream", 1920);
    NumberRow(f, 11, "Stage evaporation temperature", 2280, 3975, Caption, &f->LblTemp, "LblTemp");
    NumberRow(f, 12, "Temperature of used water vapours", 2640, 3975, Caption, "LblTempWvap");
}

} // namespace tv
