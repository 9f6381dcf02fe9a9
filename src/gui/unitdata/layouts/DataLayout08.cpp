#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

namespace tv {

using namespace datalayout;

// Water cooler: the process outlet's temperature, then the cooling water's
// inlet (field 12) above its outlet (field 11).
template <> void LayoutUnitData<8>(UnitDataForm *f)
{
    DestinationRows(f, 1, {"Destination Unit Number of process output stream"}, {840});
    NumberRow(f, 10, "Temperature of process output stream", 1200, 3855, Caption, &f->LblTemp, "LblTemp");
    NumberRow(f, 12, "Inlet temperature of cooling water", 1560, 3855, Caption, "LblTempWin");
    NumberRow(f, 11, "Outlet temperature of cooling water", 1920, 3855, Caption, "LblTempWout");
}

} // namespace tv
