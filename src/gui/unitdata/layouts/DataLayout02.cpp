#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

namespace tv {

using namespace datalayout;

// Stream pressure set: the destination and the pressure.
template <> void LayoutUnitData<2>(UnitDataForm *f)
{
    DestinationRows(f, 1, {"Destination Unit Number of output stream"}, {840});
    ValueRow(f, 10, "Pressure of output stream", 1200);
    Build(f, {&f->LblPres, "LblPres", Pressure, {5060, 1200, 495, 255}, UnitLook | Hidden});
}

} // namespace tv
