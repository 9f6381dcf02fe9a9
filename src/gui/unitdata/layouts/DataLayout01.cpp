#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

namespace tv {

using namespace datalayout;

// Mixer or stream temperature set: the destination, the phase, and the
// temperature calculated or specified.
template <> void LayoutUnitData<1>(UnitDataForm *f)
{
    DestinationRows(f, 1, {"Destination Unit Number of output stream"}, {840});
    PickRow(f, 10, "Phase of output stream", 1200, 3975, 4080, 1215, 4080, 975);
    Build(f, {&f->Lbl[11], "Lbl11", "Temperature of output stream to be", {120, 1560, 3015, 255}, Caption});
    Build(f, {&f->Option[1], "Option1", "calculated", {3240, 1560, 1095, 255}, PlainCaption});
    Build(f, {&f->Option[2], "Option2", "specified", {4320, 1560, 1095, 255}, PlainCaption});
    ValueRow(f, 12, "Specified temperature of output stream ", 1920);
    Build(f, {&f->LblTemp, "LblTemp", Degrees, {5060, 1920, 255, 255}, UnitLook | Hidden});
    f->FieldUnit[12] = f->LblTemp;
}

} // namespace tv
