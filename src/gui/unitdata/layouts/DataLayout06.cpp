#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

namespace tv {

using namespace datalayout;

// Purge or make-up: the quantity the option names, its units and the
// component.
template <> void LayoutUnitData<6>(UnitDataForm *f)
{
    DestinationRows(f, 1, {"Destination Unit Number of output stream"}, {840}, 4670, 4790);
    Build(f, {&f->Lbl[11], "Lbl11", "To be specified:", {120, 1200, 2775, 255}, Caption});
    Build(f, {&f->Option[1], "Option1", "Total ouput process flow", {120, 1440, 5055, 255}, PlainCaption});
    Build(f, {&f->Option[2], "Option2", "Flow of one component in the output process flow", {120, 1680, 5055, 255}, PlainCaption});
    Build(f, {&f->Option[3], "Option3", "Fraction of total input of one component in the output process flow",
              {120, 1920, 5055, 255}, PlainCaption});
    Build(f, {&f->Lbl[10], "Lbl10", CaptionByOption, {120, 2280, 3975, 255}, Caption});
    Build(f, {&f->TxtFields[10], "TxtFields", 10, "", {4170, 2280, 845, 285}, NumberBox});
    // The quantity's units, which the options set.
    Build(f, {&f->FieldUnit[10], "LblQuan", "", {5010, 2280, 615, 375}, UnitLook | Hidden});
    PickRow(f, 12, "Component name", 2640, 1575, 1650, 3615, 1650, 3375);
}

} // namespace tv
