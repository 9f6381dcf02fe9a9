#include "gui/unitdata/UnitDataForm.h"

#include "gui/unitdata/UnitDataLayout.h"
#include "core/model/Codes.h"
#include "gui/platform/Controls.h"
#include "gui/platform/FitText.h"
#include "core/platform/Messages.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace tv {

using namespace datalayout;

namespace {

// What an option that chooses the given quantity shows: its caption and
// whether the flow unit label is shown.
struct OptionLook {
    const char *caption;
    const char *moleCaption;   // when MassBasis is 0
    bool flowUnit;
};
const OptionLook SpecificationOptions[] = {
    {"", "", false},
    {"Total output process flow", "Total output process flow", true},
    {"Output flow of one component", "Output flow of one component", true},
    {"Output mass fraction of one component", "Output mole fraction of one component", false},
};

// The destination rows a window has: five for the types whose count varies.
int DestinationRowCount(const UnitTypeRow &s)
{
    return s.destinationCount == DestinationCount::Fixed ? s.destinations : MaxOutlets;
}

} // namespace

UnitDataForm::UnitDataForm(int type, Layout layout)
    : Form(QStringLiteral("frmData%1").arg(type, 2, 10, QLatin1Char('0')), 5655, UnitTypeRowOf(type).designClientHeight),
      row_(UnitTypeRowOf(type))
{
    setWindowTitle(QStringLiteral("Equipment Data"));
    setFont(ProgramFont("MS Sans Serif", 8.25));
    BuildControls(this, {
        {&Lbl1, "Lbl1", "Number of Equipment", {120, 120, 2775, 255}, Caption},
        {&TxtFields[1], "TxtFields", 1, "", {2040, 120, 300, 285}, Look(Disabled | AlignRight)},
        {&Lbl2, "Lbl2", "Unit Type", {120, 480, 2775, 255}, Caption},
        {&TxtFields[2], "TxtFields", 2, "", {2040, 480, 300, 285}, Look(Disabled | AlignRight)},
        {&CmdCancel, "CmdCancel", "Cancel", {3600, 120, 855, 375}, Look(CancelButton)},
        {&CmdOK, "CmdOK", "OK", {4680, 120, 855, 375}},
    }, this);
    layout(this);
    Lbl1->lower();
    Lbl2->lower();
    // Options and ticks with a text: one look per group, every text whole.
    std::vector<TextPlace> options, ticks;
    for (QRadioButton *o : Option)
        if (o && !o->text().isEmpty())
            options.push_back({o});
    for (QCheckBox *c : findChildren<QCheckBox *>(Qt::FindDirectChildrenOnly))
        if (!c->text().isEmpty())
            ticks.push_back({c});
    FitTextsToPlaces(options);
    FitTextsToPlaces(ticks);

    // Pickers: destinations, then the type's other pick fields by their kind.
    for (int j = 1; j <= DestinationRowCount(row_); ++j)
        if (Lbl[3 + j])
            Picker[3 + j] = new PickerField(PickerField::Kind::Choice, Lbl[3 + j], List[3 + j], TxtFields[3 + j]);
    for (const FieldRow &field : row_.fields) {
        const int k = field.box;
        if (k < 1 || !List[k] || Picker[k])
            continue;
        const bool value = field.kind == FieldKind::EnterUndefined;
        QLabel *unit = FieldUnit[k] ? FieldUnit[k] : LblPres;
        Picker[k] = new PickerField(value ? PickerField::Kind::Value : PickerField::Kind::Choice, Lbl[k], List[k],
                                    TxtFields[k], value ? unit : nullptr);
    }
    for (int c = 1; c <= MaxComponents; ++c)
        for (int role = 0; role < RoleCount; ++role)
            if (QCheckBox *box = roleBox(c, role))
                OnEvent(box, &QCheckBox::clicked, this, [this, c, role](bool on) { roleClicked(c, role, on); });
    for (int j = 1; j <= MaxOutlets; ++j)
        if (LblPhase[j])
            PhasePicker[j] = new PickerField(PickerField::Kind::Choice, LblPhase[j], ListPhase[j], TxtPhase[j]);
    for (int k = 1; k < int(Option.size()); ++k)
        if (Option[k])
            OnEvent(Option[k], &QRadioButton::clicked, this, [this, k] { optionClicked(k); });
    for (int k = 1; k <= 2; ++k)
        if (Check[k])
            OnEvent(Check[k], &QCheckBox::clicked, this, [this, k] { checkClicked(k); });

    OnEvent(CmdOK, &QPushButton::clicked, this, [this] { ok(); });
    OnEvent(CmdCancel, &QPushButton::clicked, this, [this] { closeForm(); });
}

void UnitDataForm::load()
{
    FlowsheetModel &m = Model();
    const int u = m.CurrentUnit;
    if (u < 1 || u > MaxUnits)
        return;
    const int n = DestinationFieldCount(row_, m, u);

    // The stored values of a "Modify Units Data" pass: an option first (its
    // click empties boxes), then the values.
    const Prefill p = PlanPrefill(row_, m, u);
    if (p.active) {
        for (int j = 1; j <= DestinationRowCount(row_); ++j)
            if (List[3 + j])
                List[3 + j]->hide();
        for (int j = 1; j <= MaxOutlets; ++j)
            if (ListPhase[j])
                ListPhase[j]->hide();
        if (p.option >= 1 && p.option < int(Option.size()) && Option[p.option])
            SetChecked(Option[p.option]);
        for (const PrefillBox &b : p.boxes) {
            if (!TxtFields[b.box])
                continue;
            if (b.picked && Picker[b.box])
                Picker[b.box]->showStored(b.text, b.unitLabel == 1);
            else
                TxtFields[b.box]->setText(b.text);
        }
        for (const auto &[j, text] : p.phases)
            if (PhasePicker[j])
                PhasePicker[j]->showStored(text);
        for (const auto &[j, c, text] : p.grid)
            if (TxtCompOut[j][c])
                TxtCompOut[j][c]->setText(text);
        for (const auto &[c, text] : p.components)
            if (TxtCompSt[c])
                TxtCompSt[c]->setText(text);
        for (int c : p.marks)
            if (Checkh[c])
                Checkh[c]->setChecked(true);
        if (p.tick >= 1 && p.tick <= 2 && Check[p.tick])
            SetChecked(Check[p.tick]);
        // Each tick runs the click rule.
        for (const auto &[c, role] : p.ticks)
            if (QCheckBox *box = roleBox(c, role))
                SetChecked(box);
    }

    if (const int h = LoadHeight(row_, m, u))
        setWindowHeightTwips(h);

    // Lists, also where the prefill hid them.
    const QStringList destinations = DestinationList(m.UnitCount, u);
    for (int j = 1; j <= DestinationRowCount(row_); ++j)
        if (Picker[3 + j])
            Picker[3 + j]->setItems(destinations);
    for (const FieldRow &field : row_.fields) {
        if (field.box < 1 || !Picker[field.box])
            continue;
        if (field.kind == FieldKind::Source)
            Picker[field.box]->setItems(SourceList(m.FeedCount, m.UnitCount, u));
        else if (field.kind == FieldKind::ComponentName)
            Picker[field.box]->setItems(ComponentList(m));
        else if (field.kind == FieldKind::Phase)
            Picker[field.box]->setItems(PhaseList());
    }
    for (int j = 1; j <= MaxOutlets; ++j)
        if (PhasePicker[j])
            PhasePicker[j]->setItems(PhaseList());

    // A grid of outlets and components shows the rows of this unit only.
    const int components = std::min<int>(m.ComponentCount, MaxComponents);
    if (LblOut[1]) {
        const bool stored = m.UnitTable(u, ColFirstOutlet) != 0.0f;
        const int nc = std::min<int>(m.ComponentCount, MaxComponents);
        for (int j = 1; j <= n; ++j) {
            Lbl[3 + j]->setEnabled(true);
            LblPhase[j]->setEnabled(true);
            if (!stored) {
                List[3 + j]->show();
                ListPhase[j]->show();
            }
            LblOut[j]->show();
            for (int c = 1; c <= nc; ++c)
                TxtCompOut[j][c]->show();
        }
    } else {
        // A grid of one outlet shows a box per component.
        for (int c = 1; c <= components; ++c)
            if (TxtCompOut[1][c])
                TxtCompOut[1][c]->show();
    }
    for (int c = 1; c <= components; ++c)
        if (LblComp[c])
            SetCaption(LblComp[c], m.ComponentNames(c));
    // Value boxes and marks of a component grid show for the components in use.
    for (int c = 1; c <= std::min<int>(m.ComponentCount, MaxComponents); ++c) {
        if (TxtCompSt[c])
            TxtCompSt[c]->show();
        if (Checkh[c])
            Checkh[c]->show();
    }
}

void UnitDataForm::optionClicked(int k)
{
    if (!Option[k]->isChecked())
        return;
    if (k - 1 < int(row_.optionHeights.size()))
        setWindowHeightTwips(row_.optionHeights[k - 1]);
    if (k - 1 < int(row_.optionCaptions.size()))
        for (const auto &[label, text] : row_.optionCaptions[k - 1])
            if (Lbl[label])
                SetCaption(Lbl[label], QString::fromUtf8(text));
    if (row_.optionReask && Picker[row_.optionReask])
        Picker[row_.optionReask]->askAgain();
    if (row_.thermalBox) {
        thermalModeClicked(k);
        return;
    }
    // A quantity row whose meaning the option sets.
    if (!LblQuan)
        return;
    const FlowsheetModel &m = Model();
    TxtFields[10]->show();
    TxtFields[10]->clear();
    const OptionLook &look = SpecificationOptions[k];
    SetCaption(Lbl[10], QString::fromUtf8(m.MassBasis == 1 ? look.caption : look.moleCaption));
    if (look.flowUnit) {
        SetCaption(LblQuan, m.MassBasis == 1 ? QStringLiteral("Kg/hr") : QStringLiteral("Kmoles/hr"));
        LblQuan->show();
    } else {
        LblQuan->hide();
    }
    TxtFields[12]->hide();
    TxtFields[12]->clear();
    List[12]->show();
}

QCheckBox *UnitDataForm::roleBox(int c, int role) const
{
    if (c < 1 || c > MaxComponents)
        return nullptr;
    switch (role) {
    case Miscible: return Checkmis[c];
    case Immiscible: return Checkimm[c];
    case NonCondensable: return Checknco[c];
    default: return nullptr;
    }
}

void UnitDataForm::roleClicked(int c, int role, bool on)
{
    // At most one role per component: the core's click rule says which of
    // the row's other boxes stay enabled.
    RoleTicks rule;
    rule.click(c, role, on);
    for (int r = 0; r < RoleCount; ++r)
        if (r != role)
            if (QCheckBox *box = roleBox(c, r))
                box->setEnabled(rule.enabled[c][r]);
}

// Adiabatic and isothermal close the specified temperature's field; a
// specified temperature opens its list (its units label keeps its state).
void UnitDataForm::thermalModeClicked(int k)
{
    const int t = row_.thermalBox;
    if (t < 1 || !Lbl[t] || !TxtFields[t] || !List[t])
        return;
    Lbl[t]->setEnabled(k == 3);
    TxtFields[t]->clear();
    TxtFields[t]->hide();
    List[t]->setVisible(k == 3);
    if (k != 3 && FieldUnit[t])
        FieldUnit[t]->hide();
}

// Check1 and Check2: a ticked one disables the other, a cleared one enables it.
void UnitDataForm::checkClicked(int k)
{
    if (QCheckBox *other = Check[3 - k])
        other->setEnabled(!Check[k]->isChecked());
}

UnitEntries UnitDataForm::entries() const
{
    UnitEntries e;
    for (int k = 1; k <= MaxUnitColumns; ++k)
        if (TxtFields[k])
            e.box[k] = TxtFields[k]->text();
    for (int j = 1; j <= MaxOutlets; ++j) {
        if (TxtPhase[j])
            e.phase[j] = TxtPhase[j]->text();
        for (int c = 1; c <= MaxComponents; ++c)
            if (TxtCompOut[j][c])
                e.grid[j][c] = TxtCompOut[j][c]->text();
    }
    for (int k = 1; k < int(Option.size()); ++k)
        if (Option[k] && Option[k]->isChecked())
            e.option = k;
    for (int c = 1; c <= MaxComponents; ++c)
        for (int role = 0; role < RoleCount; ++role)
            if (QCheckBox *box = roleBox(c, role))
                e.roles.ticked[c][role] = box->isChecked();
    for (int c = 1; c <= MaxComponents; ++c) {
        if (TxtCompSt[c])
            e.component[c] = TxtCompSt[c]->text();
        if (Checkh[c])
            e.marked[c] = Checkh[c]->isChecked();
    }
    for (int k = 1; k <= 2; ++k)
        if (Check[k])
            e.ticked[k] = Check[k]->isChecked();
    return e;
}

void UnitDataForm::ok()
{
    // The window works on the editor's flowsheet, drawn on the diagram its
    // road gave it; without the editor there is nothing to store into.
    if (!diagram_)
        return;
    FlowsheetModel &m = Model();
    const int u = m.CurrentUnit;
    const QString message = UnitDataOk(row_, entries(), m, diagram_->state());
    if (!message.isEmpty()) {
        WarnUser(message);
        return;
    }
    diagram_->showState();
    emit accepted(u);
    closeForm();
}

} // namespace tv
