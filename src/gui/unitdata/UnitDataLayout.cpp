#include "gui/unitdata/UnitDataLayout.h"

#include "gui/platform/FitText.h"
#include "gui/unitdata/UnitDataForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <map>
#include <string>

namespace tv {

namespace {
constexpr QRgb Purple = qRgb(0x80, 0x00, 0x80);
} // namespace

namespace datalayout {

const Look Caption = Look(Bold).withFont("MS Sans Serif").withInk(Purple);
const Look PickCaption = Caption | QuestionPointer;
const Look PlainCaption = Look().withFont("MS Sans Serif").withInk(Purple);
const Look UnitLook = Look().withFont("Arial Narrow");
const Look PickBox = Look(Disabled | AlignRight | Hidden);
const Look NumberBox = Look(AlignRight);
const char *const Degrees = "\u00B0K";
const char *const Pressure = "KN/m\u00B2";
const char *const CaptionByOption = "";

// Control names made at run time live as long as the program.
const char *Name(const char *stem, int k)
{
    static std::map<std::string, std::string> names;
    const std::string key = std::string(stem) + std::to_string(k);
    return names.emplace(key, key).first->second.c_str();
}

const char *const Ordinal[] = {"", "1st", "2nd", "3rd", "4th", "5th"};

const char *Text(const QString &s)
{
    static std::map<std::string, std::string> texts;
    const std::string key = s.toStdString();
    return texts.emplace(key, key).first->second.c_str();
}

void Build(UnitDataForm *f, const ControlRow &row)
{
    BuildControls(f, {row}, f);
}

// One destination row of outlet j, or any pick field k at a place.
void PickRow(UnitDataForm *f, int k, const char *caption, int top, int labelWidth, int listLeft, int listWidth,
             int boxLeft, int boxWidth, Look labelLook, Look listLook)
{
    Build(f, {&f->Lbl[k], Name("Lbl", k), caption, {120, top, labelWidth, 255}, labelLook});
    Build(f, {&f->List[k], Name("List", k), {listLeft, top, listWidth, 255}, listLook});
    Build(f, {&f->TxtFields[k], "TxtFields", k, "", {boxLeft, top, boxWidth, 285}, PickBox});
}

void ValueRow(UnitDataForm *f, int k, const char *caption, int top, Look captionLook, Look listLook)
{
    PickRow(f, k, caption, top, 3975, 4080, 1215, 4080, 975, captionLook, listLook);
    f->TxtFields[k]->setEnabled(true);
}

void NumberRow(UnitDataForm *f, int k, const char *caption, int top, int labelWidth, Look labelLook, QLabel **unit,
               const char *unitName, const char *unitText, int unitWidth)
{
    Build(f, {&f->Lbl[k], Name("Lbl", k), caption, {120, top, labelWidth, 255}, labelLook});
    Build(f, {&f->TxtFields[k], "TxtFields", k, "", {4080, top, 975, 285}, NumberBox});
    if (unit)
        Build(f, {unit, unitName, unitText, {5060, top, unitWidth, 255}, UnitLook});
}

void NumberRow(UnitDataForm *f, int k, const char *caption, int top, int labelWidth, Look labelLook,
               const char *unitName, const char *unitText, int unitWidth)
{
    QLabel *unit = nullptr;
    NumberRow(f, k, caption, top, labelWidth, labelLook, &unit, unitName, unitText, unitWidth);
}

void DestinationRows(UnitDataForm *f, int count, const std::vector<QString> &captions, const std::vector<int> &tops,
                     int listLeft, int boxLeft, Look labelLook, Look listLook)
{
    for (int j = 1; j <= count; ++j)
        PickRow(f, DestinationBox(j), Text(captions[j - 1]), tops[j - 1], 4695, listLeft, 615, boxLeft, 300, labelLook,
                listLook);
}

// The component role boxes with their headings at y0, component c's row at
// y0 + 360 c.
void BuildRoleBoxes(UnitDataForm *f, int y0, int miscibleWidth)
{
    Build(f, {&f->LblProd, "LblProd", "Components specification", {120, y0, 2295, 255}, Caption});
    Build(f, {&f->LblMis, "LblMis", "Miscible Liq.", {2400, y0, miscibleWidth, 255}, PlainCaption});
    Build(f, {&f->LblImm, "LblImm", "Immiscible Liq.", {3360, y0, 1095, 255}, PlainCaption});
    Build(f, {&f->LblNco, "LblNco", "Non-Cond. Gas", {4440, y0, 1095, 255}, PlainCaption});
    FitTextsToPlaces({{f->LblMis}, {f->LblImm}, {f->LblNco}});
    for (int c = 1; c <= MaxComponents; ++c) {
        const int top = y0 + 360 * c;
        Build(f, {&f->LblComp[c], "LblComp", c, "", {120, top, 2055, 255}, PlainCaption});
        Build(f, {&f->Checkmis[c], "Checkmis", c, "", {2760, top, 255, 255}});
        Build(f, {&f->Checkimm[c], "Checkimm", c, "", {3840, top, 255, 255}});
        Build(f, {&f->Checknco[c], "Checknco", c, "", {4920, top, 255, 255}});
    }
}


std::vector<QString> OrdinalCaptions(const char *before, const char *after)
{
    std::vector<QString> out;
    for (int j = 1; j <= MaxOutlets; ++j)
        out.push_back(QString::fromUtf8(before) + QLatin1String(Ordinal[j]) + QString::fromUtf8(after));
    return out;
}

std::vector<int> Steps(int first, int step)
{
    std::vector<int> out;
    for (int j = 0; j < MaxOutlets; ++j)
        out.push_back(first + step * j);
    return out;
}

void Destination(UnitDataForm *f, int j, const char *caption, int top, int labelWidth)
{
    PickRow(f, DestinationBox(j), caption, top, labelWidth, 4680, 615, 4800, 300);
}

// The list lies over the box until the first pick.
void Source(UnitDataForm *f, const char *caption, int top)
{
    Build(f, {&f->Lbl[SourceBox], Name("Lbl", SourceBox), caption, {120, top, 4695, 255}, PickCaption});
    Build(f, {&f->TxtFields[SourceBox], "TxtFields", SourceBox, "", {4800, top, 300, 285}, Look(Disabled | AlignRight)});
    Build(f, {&f->List[SourceBox], Name("List", SourceBox), {4680, top, 615, 255}});
    f->List[SourceBox]->raise();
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

} // namespace datalayout

} // namespace tv
