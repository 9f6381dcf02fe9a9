#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

namespace tv {

using namespace datalayout;

// Cooling tower.
template <> void LayoutUnitData<18>(UnitDataForm *f)
{
    DestinationRows(f, 1, {"Destination Unit Number of cold water stream"}, {840});
    NumberRow(f, 10, "Temperature of cold water output stream", 1200, 3975, Caption, &f->LblTemp, "LblTemp");
    NumberRow(f, 11, "Inlet relative humidity of cold air", 1560, 3975, PickCaption);
    NumberRow(f, 12, "Outlet relative humidity of hot air", 1920);
    NumberRow(f, 13, "Inlet temperature of cold air", 2280, 3975, PickCaption, "LblTempAirin");
    NumberRow(f, 14, "Outlet temperature of hot air", 2640, 3975, PickCaption, "LblTempAirout");
}

} // namespace tv
