#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

namespace tv {

using namespace datalayout;

// Heat exchanger: the specified temperature above the two destinations,
// the source between them.
template <> void LayoutUnitData<7>(UnitDataForm *f)
{
    NumberRow(f, 11, "Specified temperature of one output stream ", 840, 3855, Caption, &f->LblTemp, "LblTemp");
    DestinationRows(f, 2, {"Destination Unit Number of previous output stream",
                           "Destination Unit Number of the other output stream"}, {1200, 1920});
    PickRow(f, SourceBox, "Starting Unit Number of previous output stream", 1560, 4695, 4680, 615, 4800, 300);
}

} // namespace tv
