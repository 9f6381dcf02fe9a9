#include "gui/editor/frmUnits.h"

#include "core/editor/DataCompletion.h"
#include "gui/controls/Dependants.h"
#include "core/editor/EditorRules.h"
#include "gui/controls/PickerField.h"
#include "core/editor/UnitCatalogue.h"
#include "core/editor/UnitEdit.h"
#include "gui/controls/UnitTypeForm.h"
#include "gui/editor/frmFeed.h"
#include "core/model/Codes.h"
#include "core/model/FlowsheetModel.h"
#include "core/model/NumberForm.h"
#include "gui/platform/Controls.h"
#include "gui/platform/FitText.h"
#include "core/platform/Messages.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>


namespace tv {

namespace {

constexpr QRgb DarkBlue = qRgb(0, 0, 192);
// Most controls are captions and boxes in bold: the window carries that font,
// and the few others set their own.
const Look Sans = Look().withFont("MS Sans Serif", 8.25);
const Look Caption = (Sans | Bold).withInk(DarkBlue);
const Look Narrow = Look().withFont("Arial Narrow", 8.25);

// Only a pick from the list counts as ComboNF's click: Enter in its edit
// field must not take a typed number.
class NoEnterFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

frmUnits::frmUnits() : Form(QStringLiteral("frmUnits"), EditorInsideWidth, EditorOpeningInsideHeight)
{
    setWindowTitle(QStringLiteral("Preparation of Block Flow Diagram and Units Selection"));
    setFont(ProgramFont("MS Sans Serif", 8.25, true));
    Frame1 = new DiagramView(this);
    BuildControls(this, {
        {&Label1, "Label1", "TITLE:", {120, 180, 495, 255}, Caption},
        {&TxtTITLE, "TxtTITLE", "", {720, 120, 6495, 315}, Caption},
        {&CmdTitleOK, "CmdTitleOK", "OK", {7200, 120, 375, 315}, Caption},
        {&Label2, "Label2", "FEED STREAMS", {7680, 180, 1455, 255}, Caption | Hidden},
        {&ComboNF, "ComboNF", "", {9120, 120, 495, 315}, Caption | Hidden},
        {&CmdCancel, "CmdCancel", "Cancel", {9720, 120, 855, 315}, Caption},
        {&Label3, "Label3", "UNIT TYPES", {120, 2820, 1215, 255}, Caption | Hidden},
        {&ComboUnits, "ComboUnits", "", {1245, 2760, 7530, 315}, Caption | Hidden},
        {&CmdUnits, "CmdUnits", "Unit Description", {8760, 2760, 1815, 315}, Caption | Hidden},
        {&CmdFileCr, "CmdFileCr", "Data File Creation", {120, 3120, 1815, 315}, Caption | Hidden | Disabled},
        {&CmdDataOK, "CmdDataOK", "Data Completion", {2280, 3120, 1815, 315}, Caption | Hidden | Disabled},
        {&CmdModData, "CmdModData", "Modify Units Data", {4440, 3120, 1815, 315}, Caption | Hidden | Disabled},
        {&CmdModSel, "CmdModSel", "Modify Units Selections", {6600, 3120, 1815, 315},
         Caption | Hidden | Disabled},
        {&CmdUnitsOK, "CmdUnitsOK", "End of Units Selection", {8760, 3120, 1815, 315},
         Caption | Hidden | Disabled},
        {&CmdAddUnit, "CmdAddUnit", "Add Unit", {120, 3500, 1815, 315}, Caption | Disabled},
        {&CmdRemUnit, "CmdRemUnit", "Remove Unit", {2280, 3500, 1815, 315}, Caption | Disabled},
        {&CmdModUnit, "CmdModUnit", "Change Unit", {4440, 3500, 1815, 315}, Caption | Disabled},
        {&CmdModFeed, "CmdModFeed", "Change Feed Block", {6600, 3500, 1815, 315}, Caption | Disabled},
        {&CmdOK, "CmdOK", "OK Mod", {8760, 3500, 905, 315}, Narrow},
        {&CancelMod, "CancelMod", "Canc. Mod", {9670, 3500, 905, 315}, Narrow},
        {&LabelMod, "LabelMod", "", {4320, 3975, 1575, 255}, Caption | QuestionPointer},
        {&ListMod, "ListMod", {5880, 3960, 615, 255}, Sans},
        {&TxtFieldMod, "TxtFieldMod", "", {6000, 3960, 300, 285}, Sans | ReadOnly | Hidden | Disabled},
    }, this);
    FitTextsToPlaces({{Label1}, {Label2}, {Label3}});
    FitTextsToPlaces({{CmdUnits}, {CmdFileCr}, {CmdDataOK}, {CmdModData}, {CmdModSel}, {CmdUnitsOK}, {CmdAddUnit},
                      {CmdRemUnit}, {CmdModUnit}, {CmdModFeed}});
    FitTextsToPlaces({{CmdOK}, {CancelMod}});
    ComboNF->lineEdit()->installEventFilter(new NoEnterFilter(ComboNF));
    // Back from the windows it opens the editor gives the focus to a pick of
    // the road (Enter and space there do nothing), else keeps it itself;
    // never to a button that discards the flowsheet, the modification or
    // the feeds.
    setFocusReturn({ComboNF, ComboUnits, ListMod}, {CmdCancel, CancelMod, CmdModFeed});

    OnEvent(CmdTitleOK, &QPushButton::clicked, this, [this] { titleOK(); });
    OnEvent(ComboNF, &QComboBox::activated, this, [this](int index) { pickFeedCount(ComboNF->itemText(index)); });
    OnEvent(CmdUnits, &QPushButton::clicked, this, [this] { unitDescription(); });
    OnEvent(CmdUnitsOK, &QPushButton::clicked, this, [this] { endOfUnitsSelection(); });
    OnEvent(CmdCancel, &QPushButton::clicked, this, [this] { cancel(); });
    OnEvent(CmdDataOK, &QPushButton::clicked, this, [this] { dataCompletion(); });
    OnEvent(CmdFileCr, &QPushButton::clicked, this, [this] { dataFileCreation(); });
    OnEvent(CmdModSel, &QPushButton::clicked, this, [this] { modifyUnitsSelections(); });
    OnEvent(CmdModData, &QPushButton::clicked, this, [this] { modifyUnitsData(); });
    OnEvent(CmdAddUnit, &QPushButton::clicked, this, [this] { chooseUnitEdit(EditAddUnit); });
    OnEvent(CmdRemUnit, &QPushButton::clicked, this, [this] { chooseUnitEdit(EditRemoveUnit); });
    OnEvent(CmdModUnit, &QPushButton::clicked, this, [this] { chooseUnitEdit(EditChangeUnit); });
    OnEvent(CmdModFeed, &QPushButton::clicked, this, [this] { changeFeedBlock(); });
    OnEvent(CmdOK, &QPushButton::clicked, this, [this] { okMod(); });
    OnEvent(CancelMod, &QPushButton::clicked, this, [this] { cancelMod(); });
    new PickerField(PickerField::Kind::Choice, LabelMod, ListMod, TxtFieldMod);
    OnEvent(Frame1->ImgFeed, &ClickLabel::clicked, this, [this] { feedBlockClick(); });
    OnEvent(Frame1->LblFeed, &ClickLabel::clicked, this, [this] { feedBlockClick(); });
    for (int u = 1; u <= MaxUnits; ++u) {
        OnEvent(Frame1->Images[u], &ClickLabel::clicked, this, [this, u] { unitClick(u); });
        OnEvent(Frame1->Labels[u], &ClickLabel::clicked, this, [this, u] { unitClick(u); });
        OnEvent(Frame1->LblUType[u], &ClickLabel::clicked, this,
                [this, u] { ShowUnitTypeForm(Frame1->LblUType[u]->text()); });
    }
}

void frmUnits::load()
{
    Model().EditorOpen = 1;
    for (int n = 1; n <= MaxFeeds; ++n)
        ComboNF->addItem(QString::number(n));
    ComboNF->setCurrentIndex(-1);
    ComboUnits->addItems(UnitTypeNames());
    ComboUnits->setCurrentIndex(-1);
}

void frmUnits::titleOK()
{
    Label1->setEnabled(false);
    TxtTITLE->setEnabled(false);
    CmdTitleOK->setEnabled(false);
    FlowsheetModel &m = Model();
    m.FlowsheetTitle = FlowsheetTitleOf(TxtTITLE->text());
    if (m.FileMode != FileModify) {
        Label2->show();
        ComboNF->show();
    }
    moveFocusTo({ComboNF, CmdModSel, CmdModData});
}

void frmUnits::pickFeedCount(const QString &text)
{
    FlowsheetModel &m = Model();
    Label2->setEnabled(false);
    ComboNF->setEnabled(false);
    if (m.UnitEditAction != EditChangeFeeds) {
        setWindowHeightTwips(EditorUnitTypesHeight);
        for (QWidget *w : std::initializer_list<QWidget *>{Frame1, Label3, ComboUnits, CmdUnits, CmdUnitsOK,
                                                            CmdModSel, CmdModData, CmdDataOK, CmdFileCr})
            w->show();
    }
    DiagramState &d = diagram();
    d.ImgFeed.visible = true;
    d.LblFeed.visible = true;
    for (int n = 1; n <= MaxFeeds; ++n) {
        if (text == QString::number(n)) {
            m.FeedCount = static_cast<std::int16_t>(n);
            // A missing picture leaves the column empty; the count still holds.
            LoadPicture(d.ImgFeed, FeedBlockPicture(n));
        }
    }
    d.LblFType.visible = true;
    if (m.UnitEditAction == EditChangeFeeds) {
        d.ImgFeed.enabled = true;
        d.LblFeed.enabled = true;
        m.UnitEditAction = EditNone;
    }
    showDiagram();
    moveFocusTo({ComboUnits});
}

bool frmUnits::unitTypeRowActive() const
{
    return !ComboUnits->isHidden() && ComboUnits->isEnabled();
}

void frmUnits::prepareForModification(const QString &title)
{
    setWindowHeightTwips(EditorUnitTypesHeight);
    TxtTITLE->setEnabled(true);
    TxtTITLE->setText(title);
    Label2->show();
    Label2->setEnabled(false);
    ComboNF->setCurrentIndex(-1);
    ComboNF->setEnabled(false);
    ComboNF->show();
    Frame1->show();
    for (QWidget *w : std::initializer_list<QWidget *>{Label3, ComboUnits, CmdUnits, CmdUnitsOK}) {
        w->show();
        w->setEnabled(false);
    }
    CmdModSel->show();
    CmdModSel->setEnabled(true);
    CmdModData->show();
    CmdModData->setEnabled(true);
    CmdDataOK->show();
    CmdDataOK->setEnabled(false);
    CmdFileCr->show();
}

void ShowUnitTypeWindow(int type, bool forChoosing)
{
    UnitTypeForm *w = UnitTypeWindow(type);
    if (!w)
        return;
    if (forChoosing) {
        w->setWindowHeightTwips(SelectionHeight(type));
        // Also a window first shown for reading, or left open by a results
        // diagram, places its picks from now on; once.
        if (frmUnits *editor = existingForm<frmUnits>())
            QObject::connect(w, &UnitTypeForm::variantPicked, editor, &frmUnits::placeUnitVariant,
                             Qt::UniqueConnection);
    }
    w->showForm();
}

void frmUnits::placeUnitVariant(const UnitVariant &variant)
{
    FlowsheetModel &m = Model();
    if (!UnitPickPlaces(unitTypeRowActive(), m.UnitCount))
        return;
    const bool first = m.UnitCount == 0;
    const PlacedUnit placed = PlaceUnitVariant(m, diagram(), variant);
    showDiagram();
    if (first)
        CmdUnitsOK->setEnabled(true);
    if (placed.unit == MaxUnits)
        PressButton(CmdUnitsOK);
    if (placed.editEnded)
        PressButton(CmdUnitsOK);
    if (UnitTypeForm *w = ExistingUnitTypeWindow(variant.type))
        w->closeForm();
}

void frmUnits::unitDescription()
{
    const QString text = ComboUnits->currentText();
    for (int t = 1; t <= UnitTypeCount; ++t) {
        if (text == UnitTypeCaption(t)) {
            ShowUnitTypeWindow(t, true);
            return;
        }
    }
}

void frmUnits::endOfUnitsSelection()
{
    Label3->setEnabled(false);
    ComboUnits->setCurrentIndex(-1);
    ComboUnits->clearEditText();
    ComboUnits->setEnabled(false);
    CmdUnits->setEnabled(false);
    CmdUnitsOK->setEnabled(false);
    Frame1->change([](DiagramState &d) {
        d.ImgFeed.enabled = true;
        d.LblFeed.enabled = true;
    });
}

void frmUnits::feedBlockClick()
{
    FlowsheetModel &m = Model();
    m.CurrentFeed = static_cast<std::int16_t>(m.CurrentFeed + 1);
    frmFeed *f = form<frmFeed>();
    f->txtFields[1]->setText(ShortNumberForm(static_cast<float>(m.CurrentFeed)));
    const bool mass = m.MassBasis == 1;
    f->Lbl22->setVisible(!mass);
    f->Text2->setVisible(!mass);
    f->LblMole->setVisible(!mass);
    SetCaption(f->LblProd, mass ? QStringLiteral("Components Quantities in Kg/hr")
                                : QStringLiteral("Components Quantities in Kmoles/hr"));
    Frame1->change([](DiagramState &d) {
        d.ImgFeed.enabled = false;
        d.LblFeed.enabled = false;
    });
    f->showForm();
}

int HandOverOutletCount(int unit)
{
    return UnitOutletCount(Model(), unit);
}

void frmUnits::unitClick(int u)
{
    const UnitHandOver h = UnitHandOverOf(Model(), u);
    if (h.type == 0)
        return;
    emit unitClicked(h);
}

void UnitDataWalk(int unit)
{
    frmUnits *editor = existingForm<frmUnits>();
    if (!editor || unit < 1 || unit > MaxUnits)
        return;
    const int count = Model().UnitCount;
    editor->Frame1->change([&](DiagramState &d) {
        d.Images(unit).enabled = false;
        d.Labels(unit).enabled = false;
        if (unit < count && unit < MaxUnits) {
            d.Images(unit + 1).enabled = true;
            d.Labels(unit + 1).enabled = true;
        }
    });
    if (unit >= count) {
        editor->CmdModSel->setEnabled(true);
        editor->CmdModData->setEnabled(true);
        editor->CmdDataOK->setEnabled(true);
    }
}

void frmUnits::dataCompletion()
{
    const QString refusal = DataCompletionRefusal(diagram(), Model());
    if (!refusal.isEmpty()) {
        WarnUser(refusal);
        return;
    }
    // A product column picture that cannot be loaded leaves it empty; the
    // labels are still drawn.
    Frame1->change([](DiagramState &d) { DrawProductColumn(d, Model(), MissingPicture::LeaveEmpty); });
    CmdFileCr->setEnabled(true);
    CmdDataOK->setEnabled(false);
    moveFocusTo({CmdFileCr});
}

void frmUnits::dataFileCreation()
{
    setWindowHeightTwips(EditorFileCreationHeight);
    emit fileCreationAsked();
}

void frmUnits::modifyUnitsSelections()
{
    for (QPushButton *b : {CmdModSel, CmdModData, CmdDataOK, CmdFileCr})
        b->setEnabled(false);
    for (QPushButton *b : {CmdAddUnit, CmdRemUnit, CmdModUnit, CmdModFeed})
        b->setEnabled(true);
    FlowsheetModel &m = Model();
    m.UnitEditAction = EditNone;
    // "1" to UnitCount, and always "1".
    ListMod->clear();
    ListMod->addItem(QStringLiteral("1"));
    for (int n = 2; n <= MaxUnits; ++n)
        if (m.UnitCount > n - 1)
            ListMod->addItem(QString::number(n));
    if (m.UnitCount >= MaxUnits)
        CmdAddUnit->setEnabled(false);
    setWindowHeightTwips(EditorModifyHeight);
    moveFocusTo({CmdAddUnit, CmdRemUnit, CmdModUnit, CmdModFeed});
}

void frmUnits::chooseUnitEdit(int action)
{
    Model().UnitEditAction = static_cast<std::int16_t>(action);
    for (QPushButton *b : {CmdAddUnit, CmdRemUnit, CmdModUnit, CmdModFeed})
        b->setEnabled(false);
    setWindowHeightTwips(EditorPositionHeight);
    SetCaption(LabelMod, UnitEditCaption(action));
    moveFocusTo({ListMod});
}

void frmUnits::okMod()
{
    FlowsheetModel &m = Model();
    const int action = m.UnitEditAction;
    // With no action chosen the closing steps alone would leave only
    // "Cancel", which discards the flowsheet: give up as "Canc. Mod" does.
    if (action == EditNone) {
        cancelMod();
        return;
    }
    if (action == EditAddUnit || action == EditRemoveUnit || action == EditChangeUnit) {
        const int n = PickedPosition(TxtFieldMod->text());
        const int t = m.UnitCount;
        // A position the flowsheet does not have changes nothing; the
        // position row stays for another pick.
        if (!UnitEditFits(action, n, t))
            return;
        if (action == EditAddUnit) {
            Frame1->change([&](DiagramState &d) { InsertUnitRow(m, d, n); });
            PressButton(CmdModData);
            m.SavedUnitCount = static_cast<std::int16_t>(t + 1);
            m.UnitCount = static_cast<std::int16_t>(n);
        } else if (action == EditRemoveUnit) {
            Frame1->change([&](DiagramState &d) { RemoveUnitRow(m, d, n); });
            PressButton(CmdModData);
            m.UnitEditAction = EditNone;
        } else {
            Frame1->change([&](DiagramState &d) { ClearUnitRow(m, d, n); });
            PressButton(CmdModData);
            m.SavedUnitCount = static_cast<std::int16_t>(t);
            m.UnitCount = static_cast<std::int16_t>(n - 1);
        }
        if (action != EditRemoveUnit) {
            Label3->setEnabled(true);
            ComboUnits->setEnabled(true);
            CmdUnits->setEnabled(true);
        }
    }
    closeModificationRow();
}

void frmUnits::closeModificationRow()
{
    for (QPushButton *b : {CmdAddUnit, CmdRemUnit, CmdModUnit, CmdModFeed})
        b->setEnabled(false);
    TxtFieldMod->clear();
    TxtFieldMod->hide();
    ListMod->show();
    setWindowHeightTwips(EditorUnitTypesHeight);
    // An add or a change goes on with the unit type; a remove with the feed
    // block, which takes no focus.
    moveFocusTo({ComboUnits});
}

void frmUnits::cancelMod()
{
    Model().UnitEditAction = EditNone;
    for (QPushButton *b : {CmdModSel, CmdModData, CmdDataOK})
        b->setEnabled(true);
    for (QPushButton *b : {CmdAddUnit, CmdRemUnit, CmdModUnit, CmdModFeed})
        b->setEnabled(false);
    setWindowHeightTwips(EditorUnitTypesHeight);
    moveFocusTo({CmdModSel});
}

void frmUnits::changeFeedBlock()
{
    FlowsheetModel &m = Model();
    m.UnitEditAction = EditChangeFeeds;
    for (QPushButton *b : {CmdAddUnit, CmdRemUnit, CmdModUnit, CmdModFeed})
        b->setEnabled(false);
    setWindowHeightTwips(EditorUnitTypesHeight);
    for (int k = 1; k <= m.FeedCount && k <= MaxStreamRows; ++k)
        for (int c = 1; c <= MaxStreamColumns; ++c)
            m.StreamTable(k, c) = 0.0f;
    Frame1->change([](DiagramState &d) {
        d.ImgFeed.visible = false;
        d.LblFeed.visible = false;
    });
    Label2->setEnabled(true);
    ComboNF->setEnabled(true);
    PressButton(CmdModData);
    moveFocusTo({ComboNF});
}

void frmUnits::modifyUnitsData()
{
    for (QPushButton *b : {CmdModSel, CmdModData, CmdDataOK, CmdFileCr})
        b->setEnabled(false);
    Frame1->change([](DiagramState &d) { StartReentryPass(Model(), d); });
}

void frmUnits::cancel()
{
    // A dependant closing with the editor may press "Cancel" again.
    if (isClosing())
        return;
    closeForm();
}

namespace {

// The editor's close handling, which needs no window of its own.
void EditorCloseSteps()
{
    CloseEditorDependants();
    FlowsheetModel &m = Model();
    m.DataPreparationActive = 0;
    m.ModifyDataMode = 0;
    m.FileMode = FileNone;
    m.UnitEditAction = EditNone;
    ResetModel();
    m.EditorOpen = 0;
}

} // namespace

void frmUnits::unload()
{
    EditorCloseSteps();
}

void PressEditorCancel()
{
    if (frmUnits *ed = existingForm<frmUnits>())
        PressButton(ed->CmdCancel);
    else
        EditorCloseSteps();
}

} // namespace tv
