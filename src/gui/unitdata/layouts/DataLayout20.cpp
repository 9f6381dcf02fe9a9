#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

namespace tv {

using namespace datalayout;

// Absorber, stripper or extractor.
template <> void LayoutUnitData<20>(UnitDataForm *f)
{
    DestinationRows(f, 2, {"Destination Unit Number of 1st output stream", "Destination Unit Number of 2nd output stream"},
                    {840, 1200});
    PickRow(f, SourceBox, "Starting Unit Number of 1st input stream", 1560, 4695, 4680, 615, 4800, 300);
    ValueRow(f, 11, "Processing temperature", 1920);
    Build(f, {&f->LblTemp, "LblTemp", Degrees, {5040, 1920, 255, 255}, UnitLook | Hidden});
    f->FieldUnit[11] = f->LblTemp;
    ValueRow(f, 12, "Processing pressure", 2280);
    Build(f, {&f->LblPres, "LblPres", Pressure, {5040, 2280, 495, 255}, UnitLook | Hidden});
    f->FieldUnit[12] = f->LblPres;
    Build(f, {&f->Lbl[13], "Lbl13", "Fractions to be specified for", {120, 2640, 2415, 255}, Caption});
    Build(f, {&f->Option[1], "Option1", "1st output stream", {2520, 2640, 1575, 255}, PlainCaption});
    Build(f, {&f->Option[2], "Option2", "2nd output stream", {4080, 2640, 1575, 255}, PlainCaption});
    Build(f, {&f->LblProd, "LblProd", "Components recovery as fractions of total input in one input str.",
              {120, 3000, 5535, 255}, Caption});
    ValueGrid(f, 3360);
}

} // namespace tv
