#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

namespace tv {

using namespace datalayout;

// Water cooler with air as a process stream.
template <> void LayoutUnitData<17>(UnitDataForm *f)
{
    Destination(f, 1, "Destination Unit Number of cold water output stream", 840);
    Destination(f, 2, "Destination Unit Number of hot air output stream", 1200);
    Source(f, "Starting Unit Number of hot water input stream", 1560);
    NumberRow(f, 11, "Relative humidity of hot air output stream", 1920);
    NumberRow(f, 12, "Temperature of hot air output stream", 2280, 3975, Caption, "LblTempAirout");
}

} // namespace tv
