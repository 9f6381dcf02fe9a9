#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

namespace tv {

using namespace datalayout;

// Condenser cooled by water.
template <> void LayoutUnitData<12>(UnitDataForm *f)
{
    Destination(f, 1, "Destination Unit Number of remained gas outp. stream", 840, 4815);
    Destination(f, 2, "Destination Unit Number of produced liq outp. stream", 1200);
    NumberRow(f, 10, "Condensation temperature", 1560, 3975, Caption, &f->LblTemp, "LblTemp");
    NumberRow(f, 11, "Condensation pressure", 1920, 3975, Caption, &f->LblPres, "LblPres", Pressure, 495);
    // The water's inlet (column 13) stands above its outlet (column 12).
    NumberRow(f, 13, "Inlet temperature of cooling water", 2280, 3975, Caption, "LblTempWin");
    NumberRow(f, 12, "Outlet temperature of cooling water", 2640, 3975, Caption, "LblTempWout");
    BuildRoleBoxes(f, 3000);
}

} // namespace tv
