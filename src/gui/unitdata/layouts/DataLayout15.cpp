#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

namespace tv {

using namespace datalayout;

// Drier with hot air as a process stream.
template <> void LayoutUnitData<15>(UnitDataForm *f)
{
    Destination(f, 1, "Destination Unit Number of main process stream", 840);
    Destination(f, 2, "Destination Unit Number of cold air output stream", 1200);
    Source(f, "Starting Unit Number of main process stream", 1560);
    NumberRow(f, 11, "Outlet temperature of main process stream", 1920, 3975, Caption, &f->LblTemp, "LblTemp");
    NumberRow(f, 12, "Temperature of cold air output stream", 2280, 3975, Caption, "LblTempAirout");
}

} // namespace tv
