#include "gui/propbank/frmProp.h"

#include "gui/platform/Controls.h"
#include "gui/platform/FitText.h"
#include "core/platform/Messages.h"
#include "gui/platform/Twips.h"
#include "gui/propbank/BankPictures.h"
#include "core/propbank/MassBasis.h"
#include "gui/propbank/frmAgri.h"
#include "gui/propbank/frmChem.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tv {

namespace {
constexpr int SelectionWidth = 6465;
constexpr int BankOnlyWidth = 3345;

// How a bank window opens for each PropertyMode. Its own load has already
// disabled Select; only a lookup enables what applies.
struct BankSetUp {
    bool selectShown;
    bool maintenanceShown;
};

BankSetUp bankSetUp(std::int16_t mode)
{
    switch (mode) {
    case PropertySelecting: return {true, false};
    case PropertyMaintaining: return {true, true};
    default: return {false, false};
    }
}

void setUpBankWindow(BankForm &w, std::int16_t mode)
{
    const BankSetUp s = bankSetUp(mode);
    w.cmdSelect->setVisible(s.selectShown);
    for (QPushButton *b : {w.cmdAdd, w.cmdDelete, w.cmdUpdate})
        b->setVisible(s.maintenanceShown);
    if (mode == PropertyMaintaining)
        for (QPushButton *b : {w.cmdSelect, w.cmdAdd, w.cmdDelete, w.cmdUpdate})
            b->setEnabled(false);
    for (int j = w.kind().firstBox; j <= w.kind().lastBox; ++j)
        w.txtFields[j]->setEnabled(false);
}
} // namespace

bool RemoveComponent(FlowsheetModel &m, const QString &name)
{
    int k = 0;
    for (int i = 1; i <= m.ComponentCount && k == 0; ++i)
        if (m.ComponentNames(i) == name)
            k = i;
    if (k == 0)
        return false;
    for (int i = k; i < m.ComponentCount; ++i) {
        m.ComponentNames(i) = m.ComponentNames(i + 1);
        for (int j = 1; j <= BankProperties; ++j)
            m.ComponentProperty(i, j) = m.ComponentProperty(i + 1, j);
    }
    m.ComponentNames(m.ComponentCount).clear();
    for (int j = 1; j <= BankProperties; ++j)
        m.ComponentProperty(m.ComponentCount, j) = 0.0f;
    --m.ComponentCount;
    return true;
}

void ClearComponentSelections(FlowsheetModel &m)
{
    m.ComponentCount = 0;
    for (int i = 1; i <= MaxComponents; ++i) {
        m.ComponentNames(i).clear();
        for (int j = 1; j <= BankProperties; ++j)
            m.ComponentProperty(i, j) = 0.0f;
    }
}

frmProp::frmProp() : Form(QStringLiteral("frmProp"), SelectionWidth - SideBordersTwips, 2295)
{
    setWindowTitle(QStringLiteral("Components Selection"));
    setFont(WindowFont());
    setCloseBox(false);

    BuildControls(this, {
        {&ImgAgri, "ImgAgri", "", {120, 120, BankButtonWidthTwips, BankButtonHeightTwips}},
        {&ImgChem, "ImgChem", "", {120, 720, BankButtonWidthTwips, BankButtonHeightTwips}},
        {&cmdCansel, "cmdCansel", "Cancel Selections", {120, 1320, 1455, 375}},
        {&cmdEnd, "cmdEnd", "End of Selection", {1680, 1320, 1455, 375}},
        {&cmdComprem, "cmdComprem", "Remove Component from List", {120, 1800, 2415, 375}},
        {&cmdQuit, "cmdQuit", "Quit", {2640, 1800, 495, 375}},
        {&LblComp, "LblComp", "Selected Components", {3360, 120, 2655, 255}, Look(Bold)},
        {&ListComp, "ListComp", {3360, 360, 2895, 1815}, Look(Bold).withInk(qRgb(0, 0, 255))},
    });
    ImgAgri->setPixmap(BankButtonPicture(Bank::Agri));
    ImgChem->setPixmap(BankButtonPicture(Bank::Chem));

    // Stand-in fonts may be wider than the layout's.
    FitTextsToPlaces({{cmdCansel}, {cmdEnd}, {cmdComprem}, {cmdQuit}});
    FitTextsToPlaces({{LblComp}});

    // Back from a bank window the focus goes to the list, never to a button
    // that empties the selection.
    setFocusReturn({ListComp}, {cmdCansel, cmdComprem});

    OnEvent(ImgAgri, &ClickLabel::clicked, this, [this] { openBankWindow(Bank::Agri); });
    OnEvent(ImgChem, &ClickLabel::clicked, this, [this] { openBankWindow(Bank::Chem); });
    OnEvent(cmdComprem, &QPushButton::clicked, this, [this] { removeComponent(); });
    OnEvent(cmdCansel, &QPushButton::clicked, this, [this] { cancelSelections(); });
    OnEvent(cmdEnd, &QPushButton::clicked, this, [this] { endOfSelection(); });
    OnEvent(cmdQuit, &QPushButton::clicked, this, [this] { closeForm(); });
}

void frmProp::setSelectionButtons(bool selectionOpen)
{
    cmdEnd->setEnabled(selectionOpen);
    cmdCansel->setEnabled(selectionOpen);
    cmdComprem->setEnabled(selectionOpen);
    cmdQuit->setEnabled(!selectionOpen);
}

void frmProp::setButtonsAfterBankWindows()
{
    const FlowsheetModel &m = Model();
    if (m.PropertyMode == PropertyNone)
        return;
    // With components selected the window may only end or cancel the
    // selection, never just quit it.
    setSelectionButtons(m.PropertyMode == PropertySelecting && m.ComponentCount > 0);
}

void frmProp::openBankWindow(Bank bank)
{
    FlowsheetModel &m = Model();
    if (m.ComponentCount == MaxComponents && m.PropertyMode == PropertySelecting) {
        WarnUser(QStringLiteral("Number of selected components is 14"));
        return;
    }
    std::int16_t &openFlag = bank == Bank::Agri ? m.AgriFormOpen : m.ChemFormOpen;
    if (openFlag == 1) {
        Beep();
        return;
    }
    BankForm *w = bank == Bank::Agri ? static_cast<BankForm *>(form<frmAgri>()) : form<frmChem>();
    setUpBankWindow(*w, m.PropertyMode);
    openFlag = 1;
    for (QPushButton *b : {cmdEnd, cmdCansel, cmdComprem, cmdQuit})
        b->setEnabled(false);
    w->showForm();
}

void frmProp::removeComponent()
{
    FlowsheetModel &m = Model();
    const QList<QListWidgetItem *> selected = ListComp->selectedItems();
    if (selected.isEmpty() || !RemoveComponent(m, selected.first()->text()))
        return;
    ListComp->clear();
    for (int i = 1; i <= m.ComponentCount; ++i)
        ListComp->addItem(m.ComponentNames(i));
    if (m.ComponentCount == 0)
        setSelectionButtons(false);
}

void frmProp::cancelSelections()
{
    ClearComponentSelections(Model());
    closeForm();
}

void frmProp::endOfSelection()
{
    if (Model().ComponentCount == 0)
        return;
    ApplyMassBasisRule(MolWeightSource::ComponentProperty);
    closeForm();
    emit selectionEnded();
}

void frmProp::unload()
{
    FlowsheetModel &m = Model();
    m.PropertyMode = PropertyNone;
    m.DataPreparationActive = 0;
}

void ShowComponentSelection()
{
    const FlowsheetModel &m = Model();
    frmProp *p = form<frmProp>();
    for (QPushButton *b : {p->cmdEnd, p->cmdCansel, p->cmdComprem})
        b->setEnabled(false);
    p->cmdQuit->setEnabled(true);
    if (m.PropertyMode == PropertySelecting) {
        p->setWindowWidthTwips(SelectionWidth);
        for (int i = 1; i <= m.ComponentCount; ++i)
            p->ListComp->addItem(m.ComponentNames(i));
    } else {
        p->setWindowWidthTwips(BankOnlyWidth);
    }
    p->moveTwips(45, 435);
    p->showForm();
}

} // namespace tv
