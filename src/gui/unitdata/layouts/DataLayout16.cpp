#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

namespace tv {

using namespace datalayout;

// Drier with hot air as a non-process stream.
template <> void LayoutUnitData<16>(UnitDataForm *f)
{
    Destination(f, 1, "Destination Unit Number of main process stream", 840);
    NumberRow(f, 10, "Product humidity (water quant/total quant)", 1200, 4335);
    NumberRow(f, 11, "Temperature of main process output stream", 1560, 3975, PickCaption, &f->LblTemp, "LblTemp");
    NumberRow(f, 12, "Hot air inlet humidity (water quant/total quant)", 1920, 4455);
    NumberRow(f, 13, "Inlet temperature of hot air", 2280, 3975, PickCaption, "LblTempWin");
    NumberRow(f, 14, "Outlet temperature of cold air", 2640, 3975, PickCaption, "LblTempWout");
}

} // namespace tv
