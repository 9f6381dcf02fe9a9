#include "unitdata/UnitDataWindows18to22.h"

#include "editor/UnitDataRegistry.h"
#include "unitdata/UnitDataLayout.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace tv {

using namespace datalayout;

namespace {

// A grid of two components a row from `top`: LblComp(c) and a control per c.
template <class Place> void PairGrid(int top, Place place)
{
    for (int c = 1; c <= MaxComponents; ++c)
        place(c, top + 360 * ((c - 1) / 2), c % 2 == 1);
}

void ValueGrid(UnitDataForm *f, int top)
{
    PairGrid(top, [f](int c, int y, bool odd) {
        Build(f, {&f->LblComp[c], "LblComp", c, "", {odd ? 120 : 2880, y, 2055, 255}, PlainCaption});
        Build(f, {&f->TxtCompSt[c], "TxtCompSt", c, "", {odd ? 2160 : 4920, y, 615, 285}, NumberBox | Hidden});
    });
}

void ThermalOptions(UnitDataForm *f, int top, int adiabaticWidth)
{
    Build(f, {&f->Option[1], "Option1", "Adiabatic", {1560, top, adiabaticWidth, 255}, PlainCaption});
    Build(f, {&f->Option[2], "Option2", "Isothermal", {2640, top, 1095, 255}, PlainCaption});
    Build(f, {&f->Option[3], "Option3", "Specified temperature", {3720, top, 1935, 255}, PlainCaption});
}

void Layout18(UnitDataForm *f)
{
    DestinationRows(f, 1, {"Destination Unit Number of cold water stream"}, {840});
    NumberRow(f, 10, "Temperature of cold water output stream", 1200, 3975, Caption, &f->LblTemp, "LblTemp");
    NumberRow(f, 11, "Inlet relative humidity of cold air", 1560, 3975, PickCaption);
    NumberRow(f, 12, "Outlet relative humidity of hot air", 1920);
    NumberRow(f, 13, "Inlet temperature of cold air", 2280, 3975, PickCaption, &f->LblTempAirin, "LblTempAirin");
    NumberRow(f, 14, "Outlet temperature of hot air", 2640, 3975, PickCaption, &f->LblTempAirout, "LblTempAirout");
}

void Layout19(UnitDataForm *f)
{
    DestinationRows(f, 2, {"Destination Unit Number of light phase outp. stream",
                           "Destination Unit Number of heavy phase outp. stream"}, {840, 1200});
    NumberRow(f, 10, "Fraction of light liquid in the heavy phase ", 1560);
    NumberRow(f, 11, "Fraction of heavy liquid in the light phase", 1920);
    Build(f, {&f->LblProd, "LblProd", "Components consisting the heavy phase", {120, 2280, 3495, 255}, Caption});
    PairGrid(2640, [f](int c, int y, bool odd) {
        Build(f, {&f->LblComp[c], "LblComp", c, "", {odd ? 120 : 2880, y, 2055, 255}, PlainCaption});
        Build(f, {&f->Checkh[c], "Checkh", c, "", {odd ? 2280 : 5040, y, 255, 255}, Look(Hidden)});
    });
}

void Layout20(UnitDataForm *f)
{
    DestinationRows(f, 2, {"Destination Unit Number of 1st output stream", "Destination Unit Number of 2nd output stream"},
                    {840, 1200});
    PickRow(f, 10, "Starting Unit Number of 1st input stream", 1560, 4695, 4680, 615, 4800, 300);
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

void Layout21(UnitDataForm *f)
{
    DestinationRows(f, 2, {"Destination Unit Number of gas output stream", "Destination Unit Number of liq output stream"},
                    {840, 1200});
    Build(f, {&f->Lbl[10], "Lbl10", "Type of process", {120, 1560, 1455, 255}, Caption});
    ThermalOptions(f, 1560, 1095);
    // The separation temperature opens only with a specified temperature.
    ValueRow(f, 11, "Separation temperature", 1920, PickCaption | Disabled, Look(Hidden));
    Build(f, {&f->LblTemp, "LblTemp", Degrees, {5040, 1920, 255, 255}, UnitLook | Hidden});
    f->FieldUnit[11] = f->LblTemp;
    NumberRow(f, 12, "Separation pressure", 2280, 3975, Caption, &f->LblPres, "LblPres", Pressure, 495);
    Build(f, {&f->Lbl[14], "Lbl14", "Type of separation", {120, 2640, 1815, 255}, Caption});
    Build(f, {&f->Check[1], "Check1", "", {2280, 2640, 255, 255}});
    Build(f, {&f->LblEvap, "LblEvap", "Evaporation", {2520, 2640, 1095, 255}, PlainCaption});
    Build(f, {&f->Check[2], "Check2", "", {3960, 2640, 255, 255}});
    Build(f, {&f->LblCond, "LblCond", "Condensation", {4200, 2640, 1095, 255}, PlainCaption});
    BuildRoleBoxes(f, 3000, 1095);
}

void Layout22(UnitDataForm *f)
{
    DestinationRows(f, 1, {"Destination Unit Number of output stream"}, {840});
    PickRow(f, 10, "Phase of output stream", 1200, 3975, 4080, 1215, 4080, 975);
    PickRow(f, 14, "Key component", 1560, 1575, 1680, 3615, 1680, 3375);
    f->TxtFields[14]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    NumberRow(f, 13, "Transformation fraction of key component", 1920, 3975, PickCaption);
    Build(f, {&f->Lbl[11], "Lbl11", "Type of process", {120, 2280, 2535, 255}, Caption});
    ThermalOptions(f, 2280, 975);
    // Its list shows from the start; the caption answers only with a specified temperature.
    ValueRow(f, 12, "Specified temperature of output stream ", 2640, PickCaption | Disabled, {});
    Build(f, {&f->LblTemp, "LblTemp", Degrees, {5060, 2640, 255, 255}, UnitLook | Hidden});
    f->FieldUnit[12] = f->LblTemp;
    Build(f, {&f->LblProd, "LblProd", "Stoichiometric factors of components", {120, 3000, 3255, 255}, Caption});
    ValueGrid(f, 3360);
}

} // namespace

frmData18::frmData18() : UnitDataForm(QStringLiteral("frmData18"), 18, &Layout18) {}
frmData19::frmData19() : UnitDataForm(QStringLiteral("frmData19"), 19, &Layout19) {}
frmData20::frmData20() : UnitDataForm(QStringLiteral("frmData20"), 20, &Layout20) {}
frmData21::frmData21() : UnitDataForm(QStringLiteral("frmData21"), 21, &Layout21) {}
frmData22::frmData22() : UnitDataForm(QStringLiteral("frmData22"), 22, &Layout22) {}

void RegisterUnitDataWindows18to22()
{
    RegisterUnitDataWindow<frmData18>(18);
    RegisterUnitDataWindow<frmData19>(19);
    RegisterUnitDataWindow<frmData20>(20);
    RegisterUnitDataWindow<frmData21>(21);
    RegisterUnitDataWindow<frmData22>(22);
}

} // namespace tv
