#include "gui/results/frmFlow.h"

#include "core/model/FlowsheetModel.h"
#include "gui/platform/Controls.h"
#include "core/results/StreamFigures.h"

#include <QFrame>
#include <QLineEdit>
#include <QLocale>

namespace tv {

namespace {

constexpr QRgb DarkBlue = qRgb(0, 0, 192);
const Look Sans = Look().withFont("MS Sans Serif", 8.25);
const Look Heading = (Sans | Bold).withInk(DarkBlue);
const Look Plain = Sans.withInk(DarkBlue);
const Look Narrow = Look().withFont("Arial Narrow", 8.25);
const Look Box = Sans | AlignRight | Disabled;

constexpr int ComponentTop(int c) { return 2040 + 360 * (c - 1); }

} // namespace

frmFlow::frmFlow() : Form(QStringLiteral("frmFlow"), 6615, 1920)
{
    setWindowTitle(QStringLiteral("Stream Characteristics"));
    setFont(ProgramFont("MS Sans Serif", 8.25));
    BuildControls(this, {
        {&Lbl1, "Lbl1", "", {120, 120, 1215, 255}, Heading},
        {&txtFields.slot(1), "txtFields", 1, "", {1320, 120, 300, 285}, Box},
        {&Lbl2, "Lbl2", "", {120, 480, 2175, 255}, Heading},
        {&txtFields.slot(2), "txtFields", 2, "", {1320, 480, 300, 285}, Box},
        {&Lbl22, "Lbl22", "Total Moles:", {120, 840, 1215, 255}, Heading},
        {&TxtMoles, "TxtMoles", "", {1320, 840, 1095, 285}, Box},
        {&LblMole, "LblMole", "Kmoles/hr", {2420, 840, 735, 255}, Narrow},
        {&Lbl21, "Lbl21", "Total Weight:", {120, 1200, 1215, 255}, Heading},
        {&TxtWeight, "TxtWeight", "", {1320, 1200, 1095, 285}, Box},
        {&LblWght, "LblWght", "Kg/hr", {2420, 1200, 375, 255}, Narrow},
        {&Lbl3, "Lbl3", "Phase:", {3120, 120, 1215, 255}, Heading},
        {&txtFields.slot(3), "txtFields", 3, "", {4320, 120, 1095, 285}, Box},
        {&Lbl4, "Lbl4", "Temperature:", {3120, 480, 1215, 255}, Heading},
        {&txtFields.slot(4), "txtFields", 4, "", {4320, 480, 1095, 285}, Box},
        {&LblTemp, "LblTemp", "\u00B0K", {5420, 480, 255, 255}, Narrow},
        {&Lbl5, "Lbl5", "Pressure:", {3120, 840, 1215, 255}, Heading},
        {&txtFields.slot(5), "txtFields", 5, "", {4320, 840, 1095, 285}, Box},
        {&LblPres, "LblPres", "KN/m\u00B2", {5420, 840, 495, 255}, Narrow},
        {&Lbl6, "Lbl6", "Enthalpy:", {3120, 1200, 1215, 255}, Heading},
        {&txtFields.slot(6), "txtFields", 6, "", {4320, 1200, 1095, 285}, Box},
        {&LblEnth, "LblEnth", "KJ/hr", {5420, 1200, 495, 255}, Narrow},
        {&CmdQuit, "CmdQuit", "Quit", {5760, 120, 735, 495}, Sans},
        {&LblProd, "LblProd", "Components Quantities", {120, 1680, 2055, 255}, Heading},
        {&Label1, "Label1", "Kg/hr", {2520, 1680, 735, 255}, Plain | AlignCentre},
        {&Label2, "Label2", "Weight%", {3480, 1680, 735, 255}, Plain | AlignCentre},
        {&Label3, "Label3", "Kmoles/hr", {4680, 1680, 735, 255}, Plain | AlignCentre},
        {&Label4, "Label4", "Moles%", {5640, 1680, 735, 255}, Plain | AlignCentre},
        {&Line1, "Line1", "", {120, 1920, 6360, 0}, Look(Line).withInk(DarkBlue)},
    }, this);
    for (int c = 1; c <= MaxComponents; ++c) {
        const int y = ComponentTop(c);
        BuildControls(this, {
            {&Lbl.slot(c + 6), "Lbl", c + 6, "", {120, y, 2055, 255}, Plain},
            {&txtFields.slot(c + 6), "txtFields", c + 6, "", {2400, y, 975, 285}, Box | Hidden},
            {&txtFields.slot(c + 20), "txtFields", c + 20, "", {3480, y, 855, 285}, Box | Hidden},
            {&txtFields.slot(c + 34), "txtFields", c + 34, "", {4560, y, 975, 285}, Box | Hidden},
            {&txtFields.slot(c + 48), "txtFields", c + 48, "", {5640, y, 855, 285}, Box | Hidden},
        });
    }
    OnEvent(CmdQuit, &QPushButton::clicked, this, [this] { closeForm(); });
}

void ShowStreamCharacteristics(const StreamHeading &heading, const std::vector<int> &rows)
{
    // Start afresh: every control has its design state again.
    if (frmFlow *old = existingForm<frmFlow>())
        PressButton(old->CmdQuit);
    frmFlow *f = form<frmFlow>();
    const FlowsheetModel &m = Model();
    const bool molar = m.MassBasis == 0;

    for (QWidget *w : std::initializer_list<QWidget *>{f->Lbl22, f->TxtMoles, f->LblMole, f->Label3, f->Label4})
        w->setVisible(molar);

    SetCaption(f->Lbl1, heading.line1);
    f->txtFields[1]->setText(heading.value1);
    SetCaption(f->Lbl2, heading.line2);
    if (heading.value2Kind == StreamHeading::Value2::Hidden)
        f->txtFields[2]->hide();
    else if (heading.value2Kind == StreamHeading::Value2::Text)
        f->txtFields[2]->setText(heading.value2);

    // The user's own decimal separator: these figures are read, not filed.
    const QString decimalPoint = QLocale().decimalPoint();
    for (int r : rows) {
        const StreamFigures s = ComputeStreamFigures(m, r, decimalPoint);
        if (heading.value2Kind == StreamHeading::Value2::RowTarget)
            f->txtFields[2]->setText(s.target);
        if (!s.phase.isEmpty())
            f->txtFields[3]->setText(s.phase);
        f->txtFields[4]->setText(s.temperature);
        f->txtFields[5]->setText(s.pressure);
        f->txtFields[6]->setText(s.enthalpy);
        if (!s.temperatureDefined)
            f->LblTemp->hide();
        if (!s.pressureDefined)
            f->LblPres->hide();
        if (!s.enthalpyDefined)
            f->LblEnth->hide();
        for (int c = 1; c <= static_cast<int>(s.components.size()); ++c) {
            const ComponentFigures &cf = s.components[static_cast<std::size_t>(c - 1)];
            SetCaption(f->Lbl[c + 6], cf.name);
            f->txtFields[c + 6]->setText(cf.kg);
            f->txtFields[c + 6]->show();
            f->txtFields[c + 20]->setText(cf.weightShare);
            f->txtFields[c + 20]->show();
            if (molar) {
                f->txtFields[c + 34]->setText(cf.kmoles);
                f->txtFields[c + 34]->show();
                f->txtFields[c + 48]->setText(cf.moleShare);
                f->txtFields[c + 48]->show();
            }
        }
        f->TxtWeight->setText(s.totalWeight);
        if (molar)
            f->TxtMoles->setText(s.totalMoles);
    }

    f->setWindowHeightTwips(StreamWindowHeight(qBound(0, static_cast<int>(m.ComponentCount), MaxComponents)));
    f->showForm();
}

void HideStreamCharacteristics()
{
    if (frmFlow *f = existingForm<frmFlow>())
        f->frame()->hide();
}

} // namespace tv
