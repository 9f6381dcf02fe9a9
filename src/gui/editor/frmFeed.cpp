#include "gui/editor/frmFeed.h"

#include "gui/controls/Dependants.h"
#include "core/editor/EditorRules.h"
#include "gui/editor/frmUnits.h"
#include "core/model/Codes.h"
#include "core/model/FlowsheetModel.h"
#include "core/model/NumberForm.h"
#include "gui/platform/Controls.h"
#include "core/platform/Messages.h"

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>

namespace tv {

namespace {

constexpr QRgb DarkBlue = qRgb(0, 0, 192);
const Look Sans = Look().withFont("MS Sans Serif", 8.25);
const Look Caption = (Sans | Bold).withInk(DarkBlue);
const Look FieldCaption = Caption | QuestionPointer;
const Look UnitLook = Look().withFont("Arial Narrow", 8.25);
const Look Box = Sans | AlignRight;

} // namespace

frmFeed::frmFeed() : Form(QStringLiteral("frmFeed"), 6615, 4560)
{
    setWindowTitle(QStringLiteral("Feed Stream Data"));
    setFont(ProgramFont("MS Sans Serif", 8.25));
    BuildControls(this, {
        {&Lbl1, "Lbl1", "Feed No:", {120, 120, 1215, 255}, Caption},
        {&txtFields.slot(1), "txtFields", 1, "", {1320, 120, 300, 285}, Box | ReadOnly},
        {&Lbl2, "Lbl2", "To Unit:", {120, 480, 1215, 255}, FieldCaption},
        {&List2, "List2", {1320, 480, 615, 255}, Sans},
        {&txtFields.slot(2), "txtFields", 2, "", {1320, 480, 300, 285}, Box | Hidden},
        {&Lbl3, "Lbl3", "Phase:", {3120, 120, 1215, 255}, FieldCaption},
        {&List3, "List3", {4320, 120, 1215, 255}, Sans},
        {&txtFields.slot(3), "txtFields", 3, "", {4320, 120, 1095, 285}, Box | Hidden},
        {&Lbl4, "Lbl4", "Temperature:", {3120, 480, 1215, 255}, FieldCaption},
        {&List4, "List4", {4320, 480, 1215, 255}, Sans},
        {&txtFields.slot(4), "txtFields", 4, "", {4320, 480, 1095, 285}, Box | Hidden},
        {&LblTemp, "LblTemp", "\u00B0K", {5420, 480, 255, 255}, UnitLook | Hidden},
        {&Lbl5, "Lbl5", "Pressure:", {3120, 840, 1215, 255}, FieldCaption},
        {&List5, "List5", {4320, 840, 1215, 255}, Sans},
        {&txtFields.slot(5), "txtFields", 5, "", {4320, 840, 1095, 285}, Box | Hidden},
        {&LblPres, "LblPres", "KN/m\u00B2", {5420, 840, 495, 255}, UnitLook | Hidden},
        {&Lbl6, "Lbl6", "Enthalpy:", {3120, 1200, 1215, 255}, FieldCaption},
        {&List6, "List6", {4320, 1200, 1215, 255}, Sans},
        {&txtFields.slot(6), "txtFields", 6, "", {4320, 1200, 1095, 285}, Box | Hidden},
        {&LblEnth, "LblEnth", "KJ/hr", {5420, 1200, 375, 255}, UnitLook | Hidden},
        {&Lbl22, "Lbl22", "Total Moles:", {120, 840, 1215, 255}, FieldCaption | WordWrap},
        {&Text2, "Text2", "", {1320, 840, 1095, 285}, Box | ReadOnly},
        {&LblMole, "LblMole", "Kmoles/hr", {2420, 840, 735, 255}, UnitLook},
        {&Lbl21, "Lbl21", "Total Weight:", {120, 1200, 1215, 255}, FieldCaption},
        {&Text1, "Text1", "", {1320, 1200, 1095, 285}, Box | ReadOnly},
        {&LblWght, "LblWght", "Kg/hr", {2420, 1200, 495, 255}, UnitLook},
        {&cmdOK, "cmdOK", "OK", {5800, 120, 735, 435}, Sans},
        {&cmdCancel, "cmdCancel", "Cancel", {5800, 1080, 735, 435}, Sans},
        {&LblProd, "LblProd", "", {120, 1680, 3495, 255}, Caption},
        {&Line1, "Line1", "", {120, 1920, 6360, 15}, Look(Line).withInk(DarkBlue)},
    }, this);
    for (int c = 1; c <= MaxComponents; ++c) {
        const FeedGridPlace at = FeedGridPlaceOf(c);
        BuildControls(this, {
            {&Lbl.slot(c + 6), "Lbl", c + 6, "", {at.labelLeft, at.top, 2055, 255}, Sans},
            {&txtFields.slot(c + 6), "txtFields", c + 6, "", {at.boxLeft, at.top, 975, 285}, Box | Hidden},
        });
    }
    txtFields[2]->setMaxLength(50);

    Destination = new PickerField(PickerField::Kind::Choice, Lbl2, List2, txtFields[2]);
    Phase = new PickerField(PickerField::Kind::Choice, Lbl3, List3, txtFields[3]);
    Temperature = new PickerField(PickerField::Kind::Value, Lbl4, List4, txtFields[4], LblTemp);
    Pressure = new PickerField(PickerField::Kind::Value, Lbl5, List5, txtFields[5], LblPres);
    Enthalpy = new PickerField(PickerField::Kind::Value, Lbl6, List6, txtFields[6], LblEnth);

    setFocusReturn({}, {cmdCancel});

    OnEvent(cmdOK, &QPushButton::clicked, this, [this] { ok(); });
    OnEvent(cmdCancel, &QPushButton::clicked, this, [this] { closeForm(); });
    OnEvent(Lbl21, &ClickLabel::clicked, this, [this] { totalWeight(); });
    OnEvent(Lbl22, &ClickLabel::clicked, this, [this] { totalMoles(); });
    JoinEditorDependants(this);
}

void frmFeed::load()
{
    const FlowsheetModel &m = Model();
    const FeedPrefill p = FeedPrefillOf(m, m.CurrentFeed);
    if (p.shown) {
        Destination->showStored(p.destination);
        Phase->showStored(p.phase);
        Temperature->showStored(p.temperature, p.temperatureUnit);
        Pressure->showStored(p.pressure, p.pressureUnit);
        Enthalpy->showStored(p.enthalpy, p.enthalpyUnit);
        for (int c = 1; c <= p.flows.size(); ++c)
            txtFields[c + 6]->setText(p.flows.at(c - 1));
    }
    FeedAccepted = 0;
    setWindowHeightTwips(FeedWindowHeight(m.ComponentCount));
    QStringList units;
    for (int u = 1; u == 1 || u <= m.UnitCount; ++u)
        units << QString::number(u);
    Destination->setItems(units);
    Phase->setItems(PhaseList());
    for (PickerField *f : {Temperature, Pressure, Enthalpy})
        f->setItems({PickerField::EnterText(), PickerField::UndefinedText()});
    for (int c = 1; c <= m.ComponentCount; ++c) {
        SetCaption(Lbl[c + 6], m.ComponentNames(c));
        txtFields[c + 6]->show();
    }
}

QStringList frmFeed::quantities() const
{
    QStringList q;
    for (int c = 1; c <= Model().ComponentCount; ++c)
        q << txtFields[c + 6]->text();
    return q;
}

void frmFeed::totalWeight()
{
    Text1->setText(ShortNumberForm(FeedTotalWeight(Model(), quantities())));
}

void frmFeed::totalMoles()
{
    Text2->setText(ShortNumberForm(FeedTotalMoles(quantities())));
}

void frmFeed::ok()
{
    FlowsheetModel &m = Model();
    frmUnits *editor = existingForm<frmUnits>();
    if (!editor)
        return;
    FeedEntries e;
    e.destination = txtFields[2]->text();
    e.phase = txtFields[3]->text();
    e.temperature = txtFields[4]->text();
    e.pressure = txtFields[5]->text();
    e.enthalpy = txtFields[6]->text();
    e.quantities = quantities();
    FeedValues v;
    const QString failure = CheckFeedEntries(e, m.UnitCount, v);
    if (!failure.isEmpty()) {
        WarnUser(failure);
        return;
    }
    if (!AcceptFeed(editor->diagram(), m, m.CurrentFeed, v, e.destination)) {
        WarnUser(FeedDestinationText());
        return;
    }
    editor->showDiagram();
    FeedAccepted = 1;
    closeForm();
}

void frmFeed::unload()
{
    FlowsheetModel &m = Model();
    if (FeedAccepted == 0)
        m.CurrentFeed = static_cast<std::int16_t>(m.CurrentFeed - 1);
    if (m.CurrentFeed < m.FeedCount) {
        if (frmUnits *editor = existingForm<frmUnits>()) {
            editor->Frame1->change([](DiagramState &d) {
                d.ImgFeed.enabled = true;
                d.LblFeed.enabled = true;
            });
        }
    }
}

} // namespace tv
