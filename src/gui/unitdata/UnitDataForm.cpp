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

#include <algorithm>

namespace tv {

using namespace datalayout;

namespace {

// The destination rows a window has: five for the types whose count varies.
int DestinationRowCount(const UnitTypeRow &s)
{
    return s.destinationCount == DestinationCount::Fixed ? s.destinations : MaxOutlets;
}

// A field whose box is filled by a pick from its list (a PickerField).
bool IsPickField(FieldKind kind)
{
    return kind == FieldKind::EnterUndefined || kind == FieldKind::Source || kind == FieldKind::ComponentName ||
           kind == FieldKind::Phase;
}

// The type-only controls the frame reads, by their names: a mark per
// component, the two ticks that exclude each other, the headings of the
// outlets' columns of a split grid. The window has them where its record
// reads them.
using MarkBoxes = std::array<QCheckBox *, MaxComponents + 1>;
// Checkh(1) to Checkh(14), found in one pass over the window's controls.
MarkBoxes Marks(const UnitDataForm &f)
{
    MarkBoxes marks{};
    const QLatin1StringView stem("Checkh(");
    for (QObject *o : f.children()) {
        auto *box = qobject_cast<QCheckBox *>(o);
        if (!box)
            continue;
        const QString name = box->objectName();
        if (name.startsWith(stem) && name.endsWith(QLatin1Char(')')))
            if (const int c = QStringView(name).sliced(stem.size()).chopped(1).toInt(); c >= 1 && c <= MaxComponents)
                marks[c] = box;
    }
    return marks;
}
QCheckBox *Tick(const UnitDataForm &f, int k)
{
    return f.control<QCheckBox>(k == 1 ? "Check1" : "Check2");
}
QLabel *OutletHeading(const UnitDataForm &f, int j)
{
    return f.control<QLabel>(Name("LblOut", j));
}
bool HasMarks(const UnitTypeRow &row)
{
    return HasField(row, FieldKind::MarkedComponents) || HasCheck(row, CheckKind::MarksBelowComponents);
}
bool HasTicks(const UnitTypeRow &row)
{
    return HasField(row, FieldKind::TickCode) || HasCheck(row, CheckKind::AnyTicked);
}

// What a window lacks of what a row names, in the names the window gives;
// a name is made only for a control that is missing.
class Missing {
public:
    explicit Missing(const UnitDataForm &f) : f_(f) {}

    void box(int k) { need(valid(k) && f_.TxtFields[k], [k] { return IndexedName("TxtFields", k); }); }
    void label(int k) { need(valid(k) && f_.Lbl[k], [k] { return QStringLiteral("Lbl%1").arg(k); }); }
    // Lbl<k>, List<k> and TxtFields(k) of a pick field.
    void pickField(int k)
    {
        label(k);
        need(valid(k) && f_.List[k], [k] { return QStringLiteral("List%1").arg(k); });
        box(k);
    }
    void phase(int j)
    {
        const bool in = j >= 1 && j <= MaxOutlets;
        need(in && f_.LblPhase[j], [j] { return QStringLiteral("LblPhase%1").arg(j); });
        need(in && f_.ListPhase[j], [j] { return QStringLiteral("ListPhase%1").arg(j); });
        need(in && f_.TxtPhase[j], [j] { return IndexedName("TxtPhase", j); });
    }
    void grid(int j)
    {
        const bool in = j >= 1 && j <= MaxOutlets;
        for (int c = 1; c <= MaxComponents; ++c)
            need(in && f_.TxtCompOut[j][c], [j, c] { return QStringLiteral("TxtCompOut%1(%2)").arg(j).arg(c); });
    }
    void outletHeading(int j) { need(OutletHeading(f_, j), [j] { return QStringLiteral("LblOut%1").arg(j); }); }
    void option(int k)
    {
        need(k >= 1 && k < int(f_.Option.size()) && f_.Option[k], [k] { return QStringLiteral("Option%1").arg(k); });
    }
    void options(unsigned bits)
    {
        for (int k = 1; k < 32; ++k)
            if (bits & (1u << k))
                option(k);
    }
    void fieldUnit(int k)
    {
        need(valid(k) && f_.FieldUnit[k], [k] { return QStringLiteral("the units label of field %1").arg(k); });
    }
    void roleBoxes()
    {
        for (int c = 1; c <= MaxComponents; ++c) {
            need(f_.Checkmis[c], [c] { return IndexedName("Checkmis", c); });
            need(f_.Checkimm[c], [c] { return IndexedName("Checkimm", c); });
            need(f_.Checknco[c], [c] { return IndexedName("Checknco", c); });
        }
    }
    void componentValues()
    {
        for (int c = 1; c <= MaxComponents; ++c)
            need(f_.TxtCompSt[c], [c] { return IndexedName("TxtCompSt", c); });
    }
    void marks()
    {
        const MarkBoxes marks = Marks(f_);
        for (int c = 1; c <= MaxComponents; ++c)
            need(marks[c], [c] { return IndexedName("Checkh", c); });
    }
    void ticks()
    {
        need(Tick(f_, 1), [] { return QStringLiteral("Check1"); });
        need(Tick(f_, 2), [] { return QStringLiteral("Check2"); });
    }

    QStringList names;

private:
    static bool valid(int k) { return k >= 1 && k <= MaxUnitColumns; }
    template <class NameOf> void need(bool there, NameOf nameOf)
    {
        if (there)
            return;
        const QString name = nameOf();
        if (!names.contains(name))
            names << name;
    }
    const UnitDataForm &f_;
};

} // namespace

QStringList MissingFieldControls(const UnitDataForm &form, const UnitTypeRow &row)
{
    Missing m(form);
    const int rows = DestinationRowCount(row);
    for (int j = 1; j <= rows; ++j)
        m.pickField(DestinationBox(j));
    for (const FieldRow &f : row.fields) {
        switch (f.kind) {
        case FieldKind::Number:
            m.box(f.box);
            break;
        case FieldKind::EnterUndefined:
        case FieldKind::Source:
        case FieldKind::ComponentName:
        case FieldKind::Phase:
            m.pickField(f.box);
            break;
        case FieldKind::NamedComponent:
        case FieldKind::Zero:
            break;
        case FieldKind::OptionCode:
            m.options(f.when.options);
            break;
        case FieldKind::OutletNumbers:
            for (int j = 1; j <= rows; ++j)
                m.box(f.box + j - 1);
            break;
        case FieldKind::SplitGrid:
            for (int j = 1; j <= rows; ++j) {
                m.outletHeading(j);
                m.grid(j);
            }
            break;
        case FieldKind::OutletPhases:
            for (int j = 1; j <= rows; ++j)
                m.phase(j);
            break;
        case FieldKind::ClassLists:
            m.roleBoxes();
            break;
        case FieldKind::OutletPhase:
            m.phase(f.box);
            break;
        case FieldKind::Composition:
            m.grid(f.box);
            break;
        case FieldKind::ComponentValues:
            m.componentValues();
            break;
        case FieldKind::MarkedComponents:
            m.marks();
            break;
        case FieldKind::TickCode:
            m.ticks();
            break;
        }
    }
    for (const CheckRow &c : row.checks) {
        switch (c.kind) {
        case CheckKind::Positive:
        case CheckKind::PositiveOrUndefined:
        case CheckKind::NotAbove:
        case CheckKind::NotBelow:
        case CheckKind::NotEmpty:
        case CheckKind::SourceGiven:
        case CheckKind::FractionBelow:
            m.box(c.box);
            break;
        case CheckKind::Less:
            m.box(c.box);
            m.box(c.limitBox);
            break;
        case CheckKind::OutletFractions:
            for (int j = 1; j <= rows; ++j)
                m.box(c.box + j - 1);
            break;
        case CheckKind::SplitGrid:
            for (int j = 1; j <= rows; ++j)
                m.grid(j);
            break;
        case CheckKind::Composition:
            m.grid(c.box);
            break;
        case CheckKind::ClassRules:
            m.roleBoxes();
            break;
        case CheckKind::ComponentFractions:
            m.componentValues();
            break;
        case CheckKind::AnyTicked:
            m.ticks();
            break;
        case CheckKind::MarksBelowComponents:
            m.marks();
            break;
        }
    }
    const int options = std::max({row.optionCount, int(row.optionHeights.size()), int(row.optionCaptions.size())});
    for (int k = 1; k <= options; ++k)
        m.option(k);
    for (const std::vector<OptionCaption> &captions : row.optionCaptions)
        for (const OptionCaption &c : captions)
            m.label(c.label);
    if (row.optionReask)
        m.pickField(row.optionReask);
    if (row.thermalBox) {
        for (int k = 1; k <= 3; ++k)
            m.option(k);
        m.pickField(row.thermalBox);
    }
    if (row.quantityBox) {
        m.box(row.quantityBox);
        m.fieldUnit(row.quantityBox);
    }
    return m.names;
}

QStringList MissingFieldControls(const UnitDataForm &form)
{
    return MissingFieldControls(form, form.row());
}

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
    // A record field without its control is a fault of the program, never
    // of the user's data: the window is not built.
    if (const QStringList missing = MissingFieldControls(*this); !missing.isEmpty())
        qFatal("%s lacks controls its record names: %s", qPrintable(objectName()), qPrintable(missing.join(", ")));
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
    for (int j = 1; j <= DestinationRowCount(row_); ++j) {
        const int k = DestinationBox(j);
        Picker[k] = new PickerField(PickerField::Kind::Choice, Lbl[k], List[k], TxtFields[k]);
    }
    for (const FieldRow &field : row_.fields) {
        const int k = field.box;
        if (!IsPickField(field.kind) || Picker[k])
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
    if (HasTicks(row_))
        for (int k = 1; k <= 2; ++k)
            OnEvent(Tick(*this, k), &QCheckBox::clicked, this, [this, k] { checkClicked(k); });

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
    // click empties boxes), then the values. Every box the plan names is
    // there: the constructor has checked.
    const Prefill p = PlanPrefill(row_, m, u);
    if (p.active) {
        for (int j = 1; j <= DestinationRowCount(row_); ++j)
            List[DestinationBox(j)]->hide();
        for (int j = 1; j <= MaxOutlets; ++j)
            if (ListPhase[j])
                ListPhase[j]->hide();
        if (p.option >= 1)
            SetChecked(Option[p.option]);
        for (const PrefillBox &b : p.boxes) {
            if (b.picked)
                Picker[b.box]->showStored(b.text, b.unitLabel == 1);
            else
                TxtFields[b.box]->setText(b.text);
        }
        for (const auto &[j, text] : p.phases)
            PhasePicker[j]->showStored(text);
        for (const auto &[j, c, text] : p.grid)
            TxtCompOut[j][c]->setText(text);
        for (const auto &[c, text] : p.components)
            TxtCompSt[c]->setText(text);
        if (!p.marks.empty()) {
            const MarkBoxes marks = Marks(*this);
            for (int c : p.marks)
                marks[c]->setChecked(true);
        }
        if (p.tick >= 1 && p.tick <= 2)
            SetChecked(Tick(*this, p.tick));
        // Each tick runs the click rule.
        for (const auto &[c, role] : p.ticks)
            SetChecked(roleBox(c, role));
    }

    if (const int h = LoadHeight(row_, m, u))
        setWindowHeightTwips(h);

    // Lists, also where the prefill hid them.
    const QStringList destinations = DestinationList(m.UnitCount, u);
    for (int j = 1; j <= DestinationRowCount(row_); ++j)
        Picker[DestinationBox(j)]->setItems(destinations);
    for (const FieldRow &field : row_.fields) {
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
    if (HasField(row_, FieldKind::SplitGrid)) {
        const bool stored = m.UnitTable(u, ColFirstOutlet) != 0.0f;
        const int nc = std::min<int>(m.ComponentCount, MaxComponents);
        for (int j = 1; j <= n; ++j) {
            Lbl[DestinationBox(j)]->setEnabled(true);
            LblPhase[j]->setEnabled(true);
            if (!stored) {
                List[DestinationBox(j)]->show();
                ListPhase[j]->show();
            }
            OutletHeading(*this, j)->show();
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
    const MarkBoxes marks = HasMarks(row_) ? Marks(*this) : MarkBoxes{};
    for (int c = 1; c <= components; ++c) {
        if (TxtCompSt[c])
            TxtCompSt[c]->show();
        if (marks[c])
            marks[c]->show();
    }
}

void UnitDataForm::optionClicked(int k)
{
    if (!Option[k]->isChecked())
        return;
    const FlowsheetModel &m = Model();
    if (k - 1 < int(row_.optionHeights.size()))
        setWindowHeightTwips(row_.optionHeights[k - 1]);
    if (k - 1 < int(row_.optionCaptions.size()))
        for (const OptionCaption &c : row_.optionCaptions[k - 1])
            SetCaption(Lbl[c.label], QString::fromUtf8(c.moleText && m.MassBasis != 1 ? c.moleText : c.text));
    if (row_.optionReask)
        Picker[row_.optionReask]->askAgain();
    if (row_.thermalBox) {
        thermalModeClicked(k);
        return;
    }
    if (row_.quantityBox)
        quantityClicked(k);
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
    Lbl[t]->setEnabled(k == 3);
    TxtFields[t]->clear();
    TxtFields[t]->hide();
    List[t]->setVisible(k == 3);
    if (k != 3 && FieldUnit[t])
        FieldUnit[t]->hide();
}

// The quantity the option names is typed afresh, in the flow unit of the
// flowsheet's basis where it is a flow.
void UnitDataForm::quantityClicked(int k)
{
    const int q = row_.quantityBox;
    TxtFields[q]->show();
    TxtFields[q]->clear();
    QLabel *unit = FieldUnit[q];
    if (row_.flowOptions & (1u << k)) {
        SetCaption(unit, Model().MassBasis == 1 ? QStringLiteral("Kg/hr") : QStringLiteral("Kmoles/hr"));
        unit->show();
    } else {
        unit->hide();
    }
}

// Check1 and Check2: a ticked one disables the other, a cleared one enables it.
void UnitDataForm::checkClicked(int k)
{
    Tick(*this, 3 - k)->setEnabled(!Tick(*this, k)->isChecked());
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
    const MarkBoxes marks = HasMarks(row_) ? Marks(*this) : MarkBoxes{};
    for (int c = 1; c <= MaxComponents; ++c) {
        if (TxtCompSt[c])
            e.component[c] = TxtCompSt[c]->text();
        if (marks[c])
            e.marked[c] = marks[c]->isChecked();
    }
    if (HasTicks(row_))
        for (int k = 1; k <= 2; ++k)
            e.ticked[k] = Tick(*this, k)->isChecked();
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
