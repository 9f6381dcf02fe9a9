#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

namespace tv {

using namespace datalayout;

// Evaporator heated by saturated steam: vaporization temperature and
// pressure, the steam, and the role boxes.
template <> void LayoutUnitData<11>(UnitDataForm *f)
{
    DestinationRows(f, 2, {"Destination Unit Number of gas product output stream",
                           "Destination Unit Number of remained liq output stream"}, {840, 1200});
    NumberRow(f, 10, "Vaporization temperature", 1560, 3975, Caption, &f->LblTemp, "LblTemp");
    NumberRow(f, 11, "Vaporization pressure", 1920, 3975, Caption, &f->LblPres, "LblPres", Pressure, 495);
    NumberRow(f, 12, "Temperature of saturated steam", 2280, 3855, Caption, "LblTempSteam");
    BuildRoleBoxes(f, 2640, 975);
}

} // namespace tv
