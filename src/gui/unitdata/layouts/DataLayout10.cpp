#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

namespace tv {

using namespace datalayout;

// Water heater or steam boiler: the process and steam temperatures and
// the inlet water's.
template <> void LayoutUnitData<10>(UnitDataForm *f)
{
    DestinationRows(f, 1, {"Destination Unit Number of process output stream"}, {840});
    NumberRow(f, 10, "Temperature of process output stream", 1200, 3975, Caption, &f->LblTemp, "LblTemp");
    NumberRow(f, 11, "Temperature of saturated steam", 1560, 3975, Caption, "LblTempSteam");
    NumberRow(f, 12, "Inlet temperature of water to produce steam", 1920, 3975, Caption, "LblTempWin");
}

} // namespace tv
