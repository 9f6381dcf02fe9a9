#include "gui/propbank/BankForm.h"

#include "core/model/NumberForm.h"
#include "gui/platform/Controls.h"
#include "gui/platform/FitText.h"
#include "core/platform/Messages.h"
#include "gui/platform/Twips.h"
#include "gui/propbank/BankPictures.h"
#include "gui/propbank/frmProp.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tv {

const BankWindowKind AgriWindowKind = {
    Bank::Agri,
    "frmAgri",
    "Physical Properties of Agricultural Products",
    "Agricultural Product:",
    "Agricultural Product",
    6615,
    2220,
    qRgb(0, 128, 0),
    8,
    11,
    &FlowsheetModel::AgriFormOpen,
    &FlowsheetModel::ChemFormOpen,
    315,
    1800,
};

const BankWindowKind ChemWindowKind = {
    Bank::Chem,
    "frmChem",
    "Physical Properties of Chemical Compounds",
    "Chemical Compound:",
    "Chemical Compound",
    6615,
    5460,
    qRgb(192, 0, 0),
    1,
    20,
    &FlowsheetModel::ChemFormOpen,
    &FlowsheetModel::AgriFormOpen,
    375,
    5040,
};

namespace {

constexpr int ButtonWidth = 1095;
constexpr int ButtonHeight = 345;
constexpr int LabelHeight = 285;

} // namespace

BankForm::BankForm(const BankWindowKind &kind)
    : Form(QString::fromLatin1(kind.formName), kind.clientWidthTwips, kind.clientHeightTwips), kind_(kind)
{
    setWindowTitle(QString::fromLatin1(kind.caption));
    setFont(WindowFont());

    const Look bold = Look(Bold).withInk(kind.colour);
    const int row = kind.buttonRowTop;
    BuildControls(this, {
        {&ImgBank, "ImgBank", "", {0, 0, BankIconWidthTwips, BankIconHeightTwips}},
        {&lblLabels[0], "lblLabels", 0, kind.nameCaption, {480, 120, 1815, 315}, bold},
        {&ComboCompName, "ComboCompName", "", {2280, 120, 3735, 315}, bold},
        {&cmdOK, "cmdOK", "OK", {6120, 120, 375, kind.okHeightTwips}},
        {&cmdSelect, "cmdSelect", "Select", {120, row, ButtonWidth, ButtonHeight}},
        {&cmdAdd, "cmdAdd", "Add", {1440, row, ButtonWidth, ButtonHeight}},
        {&cmdDelete, "cmdDelete", "Delete", {2760, row, ButtonWidth, ButtonHeight}},
        {&cmdUpdate, "cmdUpdate", "Update", {4080, row, ButtonWidth, ButtonHeight}},
        {&cmdQuit, "cmdQuit", "Quit", {5400, row, ButtonWidth, ButtonHeight}, Look(DefaultButton)},
    }, this);
    ImgBank->setPixmap(BankIconPicture(kind.bank));
    // A name typed to the end of a stored one is no pick from the list: keep
    // the combo box from taking it for one when the typing ends.
    disconnect(ComboCompName->lineEdit(), SIGNAL(editingFinished()), ComboCompName, nullptr);

    OnEvent(ComboCompName, QOverload<int>::of(&QComboBox::activated), this, [this] { picked(); });
    // Select belongs to the entry the last lookup found: any change of the
    // name ends that.
    OnEvent(ComboCompName, &QComboBox::editTextChanged, this, [this] { cmdSelect->setEnabled(false); });
    OnEvent(cmdOK, &QPushButton::clicked, this, [this] { lookUp(); });
    OnEvent(cmdSelect, &QPushButton::clicked, this, [this] { selectEntry(); });
    OnEvent(cmdAdd, &QPushButton::clicked, this, [this] { addEntry(); });
    OnEvent(cmdDelete, &QPushButton::clicked, this, [this] { deleteEntry(); });
    OnEvent(cmdUpdate, &QPushButton::clicked, this, [this] { updateEntry(); });
    OnEvent(cmdQuit, &QPushButton::clicked, this, [this] { closeForm(); });
}

void BankForm::addCaption(int j, int left, int top, int width)
{
    BuildControls(this, {{&lblLabels[j], "lblLabels", j, PropertyCaption(j).toUtf8().constData(), {left, top, width, LabelHeight},
                          Look().withInk(kind_.colour)}});
}

void BankForm::addBox(int j, int left, int top, int width)
{
    BuildControls(this, {{&txtFields[j], "txtFields", j, "", {left, top, width, LabelHeight}, Look(AlignRight)}});
}

void BankForm::addUnit(int j, int left, int top)
{
    QLabel *l = nullptr;
    BuildControls(this, {{&l, "lblUnits", j, PropertyUnit(j).toUtf8().constData(), {left, top, 675, LabelHeight},
                          Look().withFont("Arial Narrow")}});
    units_.push_back(l);
}

void BankForm::addHeading(const char *name, const char *text, int left, int top, int width)
{
    QLabel *l = nullptr;
    BuildControls(this, {{&l, name, text, {left, top, width, 615},
                          Look(Bold | AlignCentre | WordWrap).withInk(kind_.colour)}});
    headings_.push_back(l);
}

void BankForm::finishLayout()
{
    QWidget *previous = ComboCompName;
    auto chain = [&previous](QWidget *next) {
        setTabOrder(previous, next);
        previous = next;
    };
    chain(cmdOK);
    for (int j = kind_.firstBox; j <= kind_.lastBox; ++j)
        chain(txtFields[j]);
    for (QPushButton *b : {cmdSelect, cmdAdd, cmdDelete, cmdUpdate, cmdQuit})
        chain(b);

    // Captions that run under their boxes may use only the room up to the box.
    std::vector<TextPlace> captions;
    for (int j = 1; j <= BankProperties; ++j)
        if (lblLabels[j] && txtFields[j] && txtFields[j]->x() > lblLabels[j]->x())
            captions.push_back({lblLabels[j], txtFields[j]->x() - lblLabels[j]->x()});
    FitTextsToPlaces(captions);
    FitTextsToPlaces({{lblLabels[0]}});
    std::vector<TextPlace> group;
    for (QLabel *l : headings_)
        group.push_back({l});
    FitTextsToPlaces(group);
    group.clear();
    for (QLabel *l : units_)
        group.push_back({l});
    FitTextsToPlaces(group);
    FitTextsToPlaces({{cmdOK}, {cmdSelect}, {cmdAdd}, {cmdDelete}, {cmdUpdate}, {cmdQuit}});
}

QString BankForm::entryWord() const
{
    return QString::fromLatin1(kind_.entryWord);
}

BankValues BankForm::boxValues() const
{
    BankValues v{};
    for (int j = kind_.firstBox; j <= kind_.lastBox; ++j)
        v[j] = ReadTypedNumber(txtFields[j]->text()).stored;
    return v;
}

bool BankForm::boxesStorable()
{
    // The bank holds single-precision values: one that would be stored as
    // infinity, or a non-zero one that would be stored as 0, is refused.
    for (int j = kind_.firstBox; j <= kind_.lastBox; ++j) {
        if (!ReadTypedNumber(txtFields[j]->text()).storable()) {
            WarnUser(QStringLiteral("Value of ") + PropertyName(j) + QStringLiteral(" is not accepted"));
            return false;
        }
    }
    return true;
}

void BankForm::showValues(const BankValues &values)
{
    for (int j = kind_.firstBox; j <= kind_.lastBox; ++j)
        txtFields[j]->setText(values[j] == 0.0f ? QString() : ShortNumberForm(values[j]));
}

void BankForm::emptyBoxes()
{
    for (int j = kind_.firstBox; j <= kind_.lastBox; ++j)
        txtFields[j]->clear();
}

void BankForm::setBoxesEnabled(bool on)
{
    for (int j = kind_.firstBox; j <= kind_.lastBox; ++j)
        txtFields[j]->setEnabled(on);
}

void BankForm::fillNames()
{
    QStringList names;
    const BankStatus status = ReadBankNames(kind_.bank, names);
    // On a damaged bank the list still offers what could be read.
    ComboCompName->addItems(names);
    ComboCompName->setCurrentIndex(-1);
    ComboCompName->clearEditText();
    if (status == BankStatus::Error)
        ReportFileError();
}

void BankForm::load()
{
    cmdSelect->setEnabled(false);
    fillNames();
}

void BankForm::lookUp()
{
    const FlowsheetModel &m = Model();
    if (kind_.bank == Bank::Agri)
        ProductPhase = 0;
    bool found = false;
    BankValues values{};
    if (FindBankRecord(kind_.bank, ComboCompName->currentText(), found, values) == BankStatus::Error) {
        // Nothing of an earlier entry may stay on show to be selected,
        // deleted or written over the damaged record.
        emptyBoxes();
        for (QPushButton *b : {cmdSelect, cmdDelete, cmdUpdate})
            b->setEnabled(false);
        ReportFileError();
        return;
    }
    if (found) {
        if (m.PropertyMode == PropertyMaintaining) {
            cmdAdd->setEnabled(false);
            cmdDelete->setEnabled(true);
            cmdUpdate->setEnabled(true);
            setBoxesEnabled(true);
        }
        showValues(values);
        if (m.PropertyMode == PropertySelecting)
            cmdSelect->setEnabled(true);
        return;
    }
    emptyBoxes();
    cmdSelect->setEnabled(false);
    WarnUser(entryWord() + QStringLiteral(" does not exist in data bank"));
    if (m.PropertyMode == PropertyMaintaining) {
        cmdAdd->setEnabled(true);
        cmdDelete->setEnabled(false);
        cmdUpdate->setEnabled(false);
        setBoxesEnabled(true);
    }
}

void BankForm::picked()
{
    emptyBoxes();
    cmdSelect->setEnabled(false);
}

void BankForm::selectEntry()
{
    FlowsheetModel &m = Model();
    const QString name = ComboCompName->currentText();
    if (ComponentIsSelected(m, name)) {
        WarnUser(entryWord() + QStringLiteral(" is already selected"));
        cmdSelect->setEnabled(false);
        moveFocusTo({ComboCompName});
        return;
    }
    if (m.ComponentCount >= MaxComponents) {
        // The other bank window reached the limit.
        WarnUser(QStringLiteral("Number of selected components is 14"));
        closeForm();
        return;
    }
    AppendSelectedComponent(m, kind_.bank, name, boxValues(), ProductPhase);
    if (frmProp *p = existingForm<frmProp>())
        p->ListComp->addItem(name);
    cmdSelect->setEnabled(false);
    if (m.ComponentCount == MaxComponents) {
        WarnUser(QStringLiteral("Number of selected components is 14"));
        closeForm();
        return;
    }
    // The next step is the next name.
    moveFocusTo({ComboCompName});
}

void BankForm::bankFault(std::initializer_list<QPushButton *> restore)
{
    // The bank is as it was, and so is the window: the entry can be tried
    // again without typing it anew.
    for (QPushButton *b : restore)
        b->setEnabled(true);
    ReportFileError();
}

bool BankForm::entryPasses(const BankValues &boxes)
{
    switch (CheckBankEntry(kind_.bank, boxes, ProductPhase)) {
    case EntryFault::NoData:
        WarnUser(QStringLiteral("There are no data to be introduced"));
        return false;
    case EntryFault::SolidAndLiquid:
        WarnUser(QStringLiteral("Product must be either solid or liquid"));
        return false;
    case EntryFault::None:
        break;
    }
    return true;
}

void BankForm::addEntry()
{
    if (!boxesStorable())
        return;
    const BankValues boxes = boxValues();
    if (!entryPasses(boxes))
        return;
    cmdAdd->setEnabled(false);
    const QString name = ComboCompName->currentText();
    if (!BankNameAccepted(name)) {
        WarnUser(QStringLiteral("Name of ") + entryWord() + QStringLiteral(" is not accepted"));
        moveFocusTo({ComboCompName});
        return;
    }
    bool exists = false;
    if (BankNameExists(kind_.bank, name, exists) == BankStatus::Error) {
        bankFault({cmdAdd});
        return;
    }
    if (exists) {
        WarnUser(entryWord() + QStringLiteral(" already exists in data bank"));
        moveFocusTo({ComboCompName});
        return;
    }
    if (BankRewrite(kind_.bank, RewriteKind::Insert, name, BankRecordFromBoxes(kind_.bank, boxes, ProductPhase))
        == BankStatus::Error) {
        bankFault({cmdAdd});
        return;
    }
    clearing();
}

void BankForm::deleteEntry()
{
    cmdDelete->setEnabled(false);
    cmdUpdate->setEnabled(false);
    if (BankRewrite(kind_.bank, RewriteKind::Omit, ComboCompName->currentText(), BankValues{})
        == BankStatus::Error) {
        bankFault({cmdDelete, cmdUpdate});
        return;
    }
    clearing();
}

void BankForm::updateEntry()
{
    if (!boxesStorable())
        return;
    const BankValues boxes = boxValues();
    if (!entryPasses(boxes))
        return;
    cmdDelete->setEnabled(false);
    cmdUpdate->setEnabled(false);
    if (BankRewrite(kind_.bank, RewriteKind::Replace, ComboCompName->currentText(),
                    BankRecordFromBoxes(kind_.bank, boxes, ProductPhase))
        == BankStatus::Error) {
        bankFault({cmdDelete, cmdUpdate});
        return;
    }
    clearing();
}

void BankForm::clearing()
{
    ComboCompName->clearEditText();
    setBoxesEnabled(false);
    emptyBoxes();
    ComboCompName->clear();
    fillNames();
    for (QPushButton *b : {cmdSelect, cmdAdd, cmdDelete, cmdUpdate})
        b->setEnabled(false);
    moveFocusTo({ComboCompName});
}

void BankForm::unload()
{
    FlowsheetModel &m = Model();
    m.*(kind_.openFlag) = 0;
    if (m.*(kind_.otherOpenFlag) == 1)
        return;
    if (frmProp *p = existingForm<frmProp>())
        p->setButtonsAfterBankWindows();
}

} // namespace tv
