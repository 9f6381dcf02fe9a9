// The two bank windows over small fixture banks: how they open by mode, the
// lookup, Select into the model, Add, Delete and Update in the bank files,
// and how they answer a bank file that is missing, damaged or cannot be
// rewritten.

#include "GuiTestSupport.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include "core/model/FlowsheetModel.h"
#include "gui/platform/Forms.h"
#include "gui/platform/Twips.h"
#include "gui/propbank/frmAgri.h"
#include "gui/propbank/frmChem.h"
#include "gui/propbank/frmProp.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace tv;

namespace {

using Boxes = QMap<int, QString>;   // box number -> text; boxes not named are empty
using Properties = QMap<int, float>;   // property -> value; the others 0

// Fixture records, made-up values in the bank's own number form.
const QByteArray chemAlcohol = "Alcohol\r\n"
                               " 46  159  351.5  9  .25 \r\n"
                               "-.125  1.5E-09  0  0  0 \r\n"
                               " 0  0  4930  38770 -234950 \r\n"
                               " 516  6383.5  18.75  3803.5 -41.5 \r\n";
// The name line is followed by twenty numbers, five to a line, so a value's place gives its
// property number: here 273.25 is property 2, 6010 is 13 and -46.25 is 20. A number opens with a
// blank or a minus and ends with a blank. The zeros at 6, 7 and 10 to 12 matter to the lookup
// test, which expects empty boxes there.
const QByteArray chemWater = "Water\r\n"
                             " 18  273.25  373.25  32.5  .5 \r\n"
                             " 0  0  18.25  .5  0 \r\n"
                             " 0  0  6010  40656 -241997 \r\n"
                             " 647.25  22048  18.25  3816.5 -46.25 \r\n";
// A liquid product has 0 at property 2 and its constants at 8 and 9. Compare Wheat below, a solid
// one with 999999 at property 2 and its constants at 10 and 11.
const QByteArray agriApple = "Apple juice\r\n"
                             " 1  0  999999  0  0 \r\n"
                             " 0  0  3850  2.5  0 \r\n"
                             " 0  0  0  0  0 \r\n"
                             " 999999  999999  0  0  0 \r\n";
// A product whose record holds values beside its constants, which an update
// keeps.
const QByteArray agriWheat = "Wheat\r\n"
                             " 1  999999  999999  0  0 \r\n"
                             " 7  0  0  0  1250 \r\n"
                             " 4.5  0  0  0  9 \r\n"
                             " 999999  999999  0  0  1 \r\n";

// Joins the records in the order given and closes them with the END line; it does not sort. A
// caller that states an expected bank must therefore list the records in the order the window is
// to write them.
QByteArray bankOf(const QList<QByteArray> &records)
{
    QByteArray out;
    for (const QByteArray &r : records)
        out += r;
    return out + "END\r\n";
}

// Built during static initialisation from the records above. That works because objects of one
// source file are initialised in the order of their definition, so the records must stay above
// these two lines.
const QByteArray chemBank = bankOf({chemAlcohol, chemWater});
const QByteArray agriBank = bankOf({agriApple, agriWheat});

// The bank file as named in the install folder. The tests write it, read it back and compare it
// byte for byte.
QString bankFile(Bank bank)
{
    return bank == Bank::Agri ? QStringLiteral("Phpragri.dat") : QStringLiteral("Phprchem.dat");
}

// The scratch file of the same bank. After a completed rewrite it is expected to hold the same
// bytes as the bank file; after a refused one it is expected to be untouched.
QString scratchFile(Bank bank)
{
    return bank == Bank::Agri ? QStringLiteral("Phpragri.tmp") : QStringLiteral("Phprchem.tmp");
}

// Gives null while that bank window is not open, which the tests use to check that it has closed.
// The cast on one branch gives the conditional a common type, since the two forms are different
// classes under BankForm.
BankForm *existingBankForm(Bank bank)
{
    return bank == Bank::Agri ? static_cast<BankForm *>(existingForm<frmAgri>()) : existingForm<frmChem>();
}

// The entries from top to bottom. Comparing the whole list checks the order of the names as well
// as which ones are there.
QStringList comboItems(const QComboBox *c)
{
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items << c->itemText(i);
    return items;
}

// As comboItems, for the list of selected components in the selection window.
QStringList listItems(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// The texts of every box of the window, keyed by box number.
Boxes boxTexts(const BankForm *w)
{
    // Empty boxes are left out, so the result compares equal to a Boxes literal that names just
    // the filled ones. A box that holds a single blank is not empty and does appear.
    Boxes texts;
    for (int j = w->kind().firstBox; j <= w->kind().lastBox; ++j)
        if (!w->txtFields[j]->text().isEmpty())
            texts[j] = w->txtFields[j]->text();
    return texts;
}

// True when every box of the window is enabled. A mixed state gives false like a fully disabled
// one, and the warning tells the two apart in the test output.
bool boxesEnabled(const BankForm *w)
{
    bool all = true, none = true;
    for (int j = w->kind().firstBox; j <= w->kind().lastBox; ++j) {
        all = all && w->txtFields[j]->isEnabled();
        none = none && !w->txtFields[j]->isEnabled();
    }
    if (!all && !none)
        qWarning("boxes partly enabled");
    return all;
}

// Select, Add, Delete, Update as E (enabled), D (disabled) or - (hidden).
QString bankButtons(const BankForm *w)
{
    // Hidden is tested first, so a hidden button shows as - whatever its enabled state. After a
    // failed lookup in maintenance the string is DEDD: Add can be pressed, the other three cannot.
    // isHidden looks at the button itself, so a parent that is not shown does not turn it into -.
    QString s;
    for (const QPushButton *b : {w->cmdSelect, w->cmdAdd, w->cmdDelete, w->cmdUpdate})
        s += b->isHidden() ? QLatin1Char('-') : b->isEnabled() ? QLatin1Char('E') : QLatin1Char('D');
    return s;
}

// The four buttons of the selection window in the order End, Cansel, Comprem, Quit. DDDE therefore
// means that Quit alone can be pressed.
QString propButtons(const frmProp *p)
{
    QString s;
    for (const QPushButton *b : {p->cmdEnd, p->cmdCansel, p->cmdComprem, p->cmdQuit})
        s += b->isEnabled() ? QLatin1Char('E') : QLatin1Char('D');
    return s;
}

// Fills components 1 to count with values that tell their own place: component i has i * 100 + j
// at property j, so property 8 of component 2 is 208. A later check of one such number shows
// whether a stored component was overwritten. Entries above count are left as they are.
void setComponents(int count)
{
    FlowsheetModel &m = Model();
    m.ComponentCount = static_cast<std::int16_t>(count);
    for (int i = 1; i <= count; ++i) {
        m.ComponentNames(i) = QStringLiteral("C%1").arg(i);
        for (int j = 1; j <= BankProperties; ++j)
            m.ComponentProperty(i, j) = static_cast<float>(i * 100 + j);
    }
}

// Opens the selection as the main window does, then the bank window by its
// picture.
BankForm *openBank(Bank bank, int mode)
{
    // The mode goes into the model before any window opens, because the windows take no mode as an
    // argument. A selection window that is already open is used again, so a second call can open
    // the other bank beside the first. The result is null if the click opened no bank window.
    Model().PropertyMode = static_cast<std::int16_t>(mode);
    Model().DataPreparationActive = mode == PropertySelecting ? 1 : 0;
    if (!existingForm<frmProp>())
        ShowComponentSelection();
    frmProp *p = existingForm<frmProp>();
    QTest::mouseClick(bank == Bank::Agri ? p->ImgAgri : p->ImgChem, Qt::LeftButton);
    return existingBankForm(bank);
}

// Sets the name from code, which is not a pick from the list, then presses OK. The lookup has
// finished when click returns, so callers can check the boxes at once.
void lookUp(BankForm *w, const QString &name)
{
    w->ComboCompName->setEditText(name);
    w->cmdOK->click();
}

// Replaces the text of the boxes named and leaves the others as the lookup filled them. An empty
// string clears a box, which is how a test takes a stored value away.
void typeBoxes(BankForm *w, const Boxes &boxes)
{
    for (auto it = boxes.begin(); it != boxes.end(); ++it)
        w->txtFields[it.key()]->setText(it.value());
}

// The lookup's message, whose wording depends on the bank.
QString notFound(Bank bank)
{
    return bank == Bank::Agri ? QStringLiteral("Agricultural Product does not exist in data bank")
                              : QStringLiteral("Chemical Compound does not exist in data bank");
}

} // namespace

// Lets a Bank travel through QTest's data columns and QFETCH. The macro has to stand outside every
// namespace, hence its place here with the qualified name.
Q_DECLARE_METATYPE(tv::Bank)

class TestBankWindows : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this before each test function and again for each data row, so a row cannot see
    // what an earlier one wrote. The fixture has to begin first, because the writes go through its
    // install folder. The scratch files start as a bare END line, unlike the banks, so that a
    // later check can tell whether a rewrite touched them.
    void init()
    {
        fixture_.begin();
        folder->write(bankFile(Bank::Chem), chemBank);
        folder->write(bankFile(Bank::Agri), agriBank);
        folder->write(scratchFile(Bank::Chem), "END\r\n");
        folder->write(scratchFile(Bank::Agri), "END\r\n");
    }
    void cleanup()
    {
        fixture_.end();
    }

    // Modes 1, 2 and 3 are viewing, selection and maintenance. Viewing hides all four buttons,
    // selection shows Select alone and maintenance shows them all; whatever is shown stays
    // disabled until a lookup.
    void openingStates_data()
    {
        QTest::addColumn<Bank>("bank");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("buttons");
        QTest::newRow("agri, viewing") << Bank::Agri << 1 << "----";
        QTest::newRow("agri, selection") << Bank::Agri << 2 << "D---";
        QTest::newRow("agri, maintenance") << Bank::Agri << 3 << "DDDD";
        QTest::newRow("chem, viewing") << Bank::Chem << 1 << "----";
        QTest::newRow("chem, selection") << Bank::Chem << 2 << "D---";
        QTest::newRow("chem, maintenance") << Bank::Chem << 3 << "DDDD";
    }
    // The window opens with the names listed but nothing chosen: no text in the name box, no
    // values, and boxes that cannot be typed in.
    void openingStates()
    {
        QFETCH(Bank, bank);
        QFETCH(int, mode);
        QFETCH(QString, buttons);
        BankForm *w = openBank(bank, mode);
        QVERIFY(w);
        QVERIFY(w->frame()->isVisible());
        QCOMPARE(bankButtons(w), buttons);
        QVERIFY(!boxesEnabled(w));
        QVERIFY(boxTexts(w).isEmpty());
        QCOMPARE(w->ComboCompName->currentText(), QString());
        QCOMPARE(comboItems(w->ComboCompName),
                 (bank == Bank::Agri ? QStringList{"Apple juice", "Wheat"} : QStringList{"Alcohol", "Water"}));
        QCOMPARE(w->windowTitle(), bank == Bank::Agri ? QStringLiteral("Physical Properties of Agricultural Products")
                                                      : QStringLiteral("Physical Properties of Chemical Compounds"));
        QCOMPARE(bank == Bank::Agri ? Model().AgriFormOpen : Model().ChemFormOpen, 1);
        // While a bank window is open, the selection window behind it has all its buttons
        // disabled. Other tests check what comes back when the bank closes.
        QCOMPARE(propButtons(existingForm<frmProp>()), QStringLiteral("DDDD"));
    }

    // Places in twips, and what assistive tools read: a caption by itself,
    // a box or a picture by its name.
    void layoutAndReading_data()
    {
        // The QRect holds x, y, width and height in twips. The test converts it with TwipsRect
        // before it compares pixels, so the rows keep the units of the layout.
        QTest::addColumn<Bank>("bank");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("read");
        const Bank a = Bank::Agri, c = Bank::Chem;
        QTest::newRow("agri picture") << a << "ImgBank" << QRect(0, 0, 480, 465) << "ImgBank";
        QTest::newRow("agri name caption") << a << "lblLabels(0)" << QRect(480, 120, 1815, 315) << "Agricultural Product:";
        QTest::newRow("agri name") << a << "ComboCompName" << QRect(2280, 120, 3735, 315) << "ComboCompName";
        QTest::newRow("agri lookup") << a << "cmdOK" << QRect(6120, 120, 375, 315) << "OK";
        QTest::newRow("agri liquid heading") << a << "lblLiquidHeading" << QRect(480, 600, 2415, 615)
                                             << "Constants of Liquid Phase Heat Capacity Equation C=a+bT  [J/Kg\u00B0K]";
        // A null string, as opposed to an empty one, means that what is read for this control is
        // not checked; its place still is.
        QTest::newRow("agri solid heading") << a << "lblSolidHeading" << QRect(4080, 600, 2175, 615) << QString();
        QTest::newRow("agri caption 8") << a << "lblLabels(8)" << QRect(120, 1320, 240, 285) << "a :";
        QTest::newRow("agri box 11") << a << "txtFields(11)" << QRect(5400, 1320, 1095, 285) << "txtFields(11)";
        QTest::newRow("agri Quit") << a << "cmdQuit" << QRect(5400, 1800, 1095, 345) << "Quit";
        QTest::newRow("chem lookup") << c << "cmdOK" << QRect(6120, 120, 375, 375) << "OK";
        QTest::newRow("chem caption 1") << c << "lblLabels(1)" << QRect(120, 600, 1455, 285) << "Molecular Weight :";
        QTest::newRow("chem box 1") << c << "txtFields(1)" << QRect(1440, 600, 1095, 285) << "txtFields(1)";
        QTest::newRow("chem unit 2") << c << "lblUnits(2)" << QRect(2540, 960, 675, 285) << "\u00B0K";
        QTest::newRow("chem box 17") << c << "txtFields(17)" << QRect(4800, 1680, 1095, 285) << "txtFields(17)";
        QTest::newRow("chem box 12") << c << "txtFields(12)" << QRect(5280, 2760, 1215, 285) << "txtFields(12)";
        QTest::newRow("chem caption 20") << c << "lblLabels(20)" << QRect(5040, 4200, 240, 285) << "C :";
        QTest::newRow("chem Antoine heading") << c << "lblAntoineHeading" << QRect(3720, 3600, 2775, 615) << QString();
        QTest::newRow("chem Select") << c << "cmdSelect" << QRect(120, 5040, 1095, 345) << "Select";
    }
    // Controls are found by object name, index included, as in txtFields(11). Renaming an object
    // breaks this test even when its place is unchanged.
    void layoutAndReading()
    {
        QFETCH(Bank, bank);
        QFETCH(QString, control);
        QFETCH(QRect, twips);
        QFETCH(QString, read);
        BankForm *w = openBank(bank, PropertyMaintaining);
        QCOMPARE(w->size(), bank == Bank::Agri ? TwipsRect(0, 0, 6615, 2220).size() : TwipsRect(0, 0, 6615, 5460).size());
        auto *c = w->findChild<QWidget *>(control);
        QVERIFY(c);
        QCOMPARE(c->geometry(), TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(c);
        QVERIFY(i);
        // isNull and not isEmpty: a row that expects an empty reading would still be compared.
        if (read.isNull())
            return;
        QCOMPARE(i->text(QAccessible::Name), read);
        // A captioned control is described by its name.
        if (read != control)
            QCOMPARE(i->text(QAccessible::Description), control);
    }

    void lookup_data()
    {
        QTest::addColumn<Bank>("bank");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<bool>("boxesOn");
        // The texts keep the sign place of the file: a blank before a positive number, the minus
        // itself before a negative one. Zeros give no text, so boxes 6, 7 and 10 to 12 are absent
        // from this map.
        const Boxes water{{1, " 18"},     {2, " 273.25"},  {3, " 373.25"},  {4, " 32.5"},  {5, " .5"},
                          {8, " 18.25"},  {9, " .5"},      {13, " 6010"},   {14, " 40656"}, {15, "-241997"},
                          {16, " 647.25"}, {17, " 22048"}, {18, " 18.25"}, {19, " 3816.5"}, {20, "-46.25"}};
        QTest::newRow("chem found, maintenance") << Bank::Chem << 3 << "Water" << water << true << "DDEE" << true;
        QTest::newRow("chem found, selection")
            << Bank::Chem << 2 << "Alcohol"
            << Boxes{{1, " 46"},     {2, " 159"},    {3, " 351.5"},   {4, " 9"},       {5, " .25"},
                     {6, "-.125"},   {7, " 1.5E-09"}, {13, " 4930"},   {14, " 38770"},  {15, "-234950"},
                     {16, " 516"},   {17, " 6383.5"}, {18, " 18.75"}, {19, " 3803.5"}, {20, "-41.5"}}
            << true << "E---" << false;
        // Viewing shows the same values as maintenance, but with no buttons and with the boxes
        // locked.
        QTest::newRow("chem found, viewing") << Bank::Chem << 1 << "Water" << water << true << "----" << false;
        // Names match exactly. Since "water" is not "Water", maintenance takes it for a new entry:
        // Add is enabled and the boxes open for typing.
        QTest::newRow("chem, case differs") << Bank::Chem << 3 << "water" << Boxes() << false << "DEDD" << true;
        // A trailing blank is part of the name too, so nothing is found. In selection there is
        // nothing to add, so Select stays disabled and the boxes stay locked.
        QTest::newRow("chem, trailing blank") << Bank::Chem << 2 << "Water " << Boxes() << false << "D---" << false;
        // Wheat's record also has 7 at property 6, 9 at 15 and 1 at 20. The agricultural window
        // has no boxes for them, so the lookup shows just 10 and 11.
        QTest::newRow("agri found, viewing")
            << Bank::Agri << 1 << "Wheat" << Boxes{{10, " 1250"}, {11, " 4.5"}} << true << "----" << false;
        QTest::newRow("agri found, maintenance")
            << Bank::Agri << 3 << "Apple juice" << Boxes{{8, " 3850"}, {9, " 2.5"}} << true << "DDEE" << true;
        QTest::newRow("agri found, selection")
            << Bank::Agri << 2 << "Wheat" << Boxes{{10, " 1250"}, {11, " 4.5"}} << true << "E---" << false;
        QTest::newRow("agri not found, viewing") << Bank::Agri << 1 << "Rye" << Boxes() << false << "----" << false;
        QTest::newRow("agri not found, maintenance") << Bank::Agri << 3 << "Rye" << Boxes() << false << "DEDD" << true;
    }
    // Each row looks up two names. The first is a stored entry that fills the boxes, so a failed
    // second lookup has something to clear.
    void lookup()
    {
        QFETCH(Bank, bank);
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(Boxes, boxes);
        QFETCH(bool, found);
        QFETCH(QString, buttons);
        QFETCH(bool, boxesOn);
        BankForm *w = openBank(bank, mode);
        // Values left from an earlier lookup never survive a failed one.
        lookUp(w, bank == Bank::Agri ? QStringLiteral("Apple juice") : QStringLiteral("Alcohol"));
        // Without this check the test could pass on boxes that had been empty all along.
        QVERIFY(!boxTexts(w).isEmpty());
        lookUp(w, name);
        QCOMPARE(boxTexts(w), boxes);
        // The first lookup succeeds without a message, so the list taken here is expected to hold
        // nothing but the warning of the second.
        QCOMPARE(recorder->take(), found ? QStringList() : tvtest::MessageRecorder::warned(notFound(bank)));
        QCOMPARE(bankButtons(w), buttons);
        QCOMPARE(boxesEnabled(w), boxesOn);
        for (int j = w->kind().firstBox; j <= w->kind().lastBox; ++j)
            QVERIFY(w->txtFields[j]->alignment() & Qt::AlignRight);
    }

    // A property not named in a row is expected to be 0 in the model. That is how Apple juice's 0
    // at property 2 is checked, although the row does not list it.
    void select_data()
    {
        QTest::addColumn<Bank>("bank");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Properties>("properties");
        QTest::newRow("chemical compound")
            << Bank::Chem << "Water"
            << Properties{{1, 18.0f},     {2, 273.25f},   {3, 373.25f},  {4, 32.5f},     {5, 0.5f},
                                {8, 18.25f},    {9, 0.5f},      {13, 6010.0f}, {14, 40656.0f}, {15, -241997.0f},
                                {16, 647.25f},  {17, 22048.0f}, {18, 18.25f},  {19, 3816.5f},  {20, -46.25f}};
        QTest::newRow("liquid product melts at 0")
            << Bank::Agri << "Apple juice"
            << Properties{{1, 1.0f},       {3, 999999.0f}, {8, 3850.0f}, {9, 2.5f},
                                {16, 999999.0f}, {17, 999999.0f}};
        // Wheat's other values, 7, 9 and 1 at properties 6, 15 and 20, are not listed, so the
        // model must hold 0 there. Select passes on the constants and the fixed values of a solid
        // product, while an update in the bank keeps those extras.
        QTest::newRow("solid product")
            << Bank::Agri << "Wheat"
            << Properties{{1, 1.0f},     {2, 999999.0f},  {3, 999999.0f}, {10, 1250.0f},
                                {11, 4.5f},    {16, 999999.0f}, {17, 999999.0f}};
    }
    // One component is stored beforehand, so the selected entry has to land at number 2 and leave
    // number 1 alone.
    void select()
    {
        QFETCH(Bank, bank);
        QFETCH(QString, name);
        QFETCH(Properties, properties);
        setComponents(1);
        BankForm *w = openBank(bank, PropertySelecting);
        lookUp(w, name);
        QVERIFY(w->cmdSelect->isEnabled());
        w->cmdSelect->click();

        const FlowsheetModel &m = Model();
        QCOMPARE(m.ComponentCount, 2);
        QCOMPARE(m.ComponentNames(2), name);
        // Checks all the properties, not just the ones the row names, so a value that strays into
        // a wrong place is noticed.
        for (int j = 1; j <= BankProperties; ++j)
            QCOMPARE(m.ComponentProperty(2, j), properties.value(j, 0.0f));
        // 104 is 1 * 100 + 4 from setComponents: the earlier component kept its values.
        QCOMPARE(m.ComponentProperty(1, 4), 104.0f);
        QCOMPARE(listItems(existingForm<frmProp>()->ListComp), (QStringList{"C1", name}));
        // A successful Select disables itself, so the same entry needs a new lookup before it can
        // be tried again.
        QVERIFY(!w->cmdSelect->isEnabled());
        QVERIFY(recorder->events.isEmpty());

        // The same entry again is refused.
        lookUp(w, name);
        // The lookup has enabled Select once more, so it is the press that finds the duplicate:
        // one warning, the count still 2, and the window still open.
        w->cmdSelect->click();
        QCOMPARE(recorder->take(),
                 tvtest::MessageRecorder::warned(bank == Bank::Agri ? QStringLiteral("Agricultural Product is already selected")
                                                                    : QStringLiteral("Chemical Compound is already selected")));
        QCOMPARE(m.ComponentCount, 2);
        QVERIFY(!w->cmdSelect->isEnabled());
        QCOMPARE(existingBankForm(bank), w);
    }

    // Select stays with the entry the lookup found: whatever changes the
    // name or the values afterwards takes it away.
    void selectOnlyForFoundEntry_data()
    {
        // The column boxesKept separates two kinds of change. Typing in the name box leaves the
        // values on show, while a pick or a failed lookup empties them. Select is lost in both
        // cases.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("boxesKept");
        QTest::newRow("typed change") << "type" << true;
        QTest::newRow("stored name typed") << "type stored" << true;
        QTest::newRow("pick from the list") << "pick" << false;
        QTest::newRow("failed lookup") << "lookup" << false;
    }
    void selectOnlyForFoundEntry()
    {
        QFETCH(QString, change);
        QFETCH(bool, boxesKept);
        BankForm *w = openBank(Bank::Chem, PropertySelecting);
        lookUp(w, QStringLiteral("Water"));
        // Taken before the change, as the measure for the rows that keep their values.
        const Boxes found = boxTexts(w);
        QVERIFY(w->cmdSelect->isEnabled());
        QLineEdit *edit = w->ComboCompName->lineEdit();
        if (change == QLatin1String("type")) {
            // Makes the name "Waterx", which no longer belongs to the values shown.
            QTest::keyClicks(edit, QStringLiteral("x"));
        } else if (change == QLatin1String("type stored")) {
            // Typing a listed name is no pick: the values stay.
            edit->selectAll();
            // Replaces the selected text, so the box holds a listed name that was never looked up.
            // The end of editing is signalled by hand because a Return key press in this box would
            // close the window.
            QTest::keyClicks(edit, QStringLiteral("Alcohol"));
            emit edit->editingFinished();
        } else if (change == QLatin1String("pick")) {
            // Setting the index from code does not emit activated, which stands for a choice made
            // by the user, so the test emits it itself.
            w->ComboCompName->setCurrentIndex(0);
            emit w->ComboCompName->activated(0);
        } else {
            lookUp(w, QStringLiteral("Nothing"));
            // Its "does not exist" is the lookup test's; here it only takes Select away.
            recorder->clear();
        }
        QVERIFY(!w->cmdSelect->isEnabled());
        QCOMPARE(boxTexts(w), boxesKept ? found : Boxes());
        // A press on the disabled button has no effect. The count of 0 confirms that nothing
        // reached the model.
        w->cmdSelect->click();
        QCOMPARE(Model().ComponentCount, 0);
    }

    // Add, Delete and Update: the bank files and the window afterwards.
    // `pick` picks that list entry after the lookup; `rename` types a new
    // name after the lookup.
    void maintenance_data()
    {
        // Each row runs in this order: look up, pick, rename, type, then press the action. A pick
        // of -1 and an empty rename skip their steps. With a message the bank must be unchanged;
        // without one, bankAfter gives its full new content.
        QTest::addColumn<Bank>("bank");
        QTest::addColumn<QString>("lookupName");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("rename");
        QTest::addColumn<Boxes>("typed");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("bankAfter");   // empty: unchanged
        QTest::addColumn<QString>("buttonsAfter");

        // The record expected from the boxes below. Boxes left empty become 0, and each number is
        // written in the bank's own form whatever form it was typed in.
        const QByteArray acetone = "Acetone\r\n"
                                   " 58  0  329.25  0  0 \r\n"
                                   " 0  0  0  0  0 \r\n"
                                   " 0  0  0  0  0 \r\n"
                                   " 0  4700  0  0  0 \r\n";
        // Three ways of typing a number: bare, with a leading blank, and with a unit behind it.
        // "4700 kN" counts as 4700 and ends up at property 17, second on the last line.
        const Boxes acetoneBoxes{{1, "58"}, {3, " 329.25"}, {17, "4700 kN"}};
        QTest::newRow("add sorts first") << Bank::Chem << "Acetone" << -1 << "" << acetoneBoxes << "add" << ""
                                         << bankOf({acetone, chemAlcohol, chemWater}) << "DDDD";
        // Names sort by character code. A small "a" (97) comes after a capital "W" (87), so this
        // record goes behind Water, while "Acetone" goes before Alcohol.
        QByteArray small = acetone;
        small.replace("Acetone", "acetone");
        QTest::newRow("add, small letters sort last") << Bank::Chem << "acetone" << -1 << "" << acetoneBoxes << "add"
                                                      << "" << bankOf({chemAlcohol, chemWater, small}) << "DDDD";
        // "abc" reads as no number, so there is nothing to store. Add stays enabled, because
        // typing a value is enough to try again.
        QTest::newRow("add without data") << Bank::Chem << "Acetone" << -1 << "" << Boxes{{2, "abc"}} << "add"
                                          << "There are no data to be introduced" << QByteArray() << "DEDD";
        // A record named END would read as the end of the bank. A refused name disables Add,
        // unlike refused values, which leave it enabled.
        QTest::newRow("add END") << Bank::Chem << "END" << -1 << "" << Boxes{{1, "5"}} << "add"
                                 << "Name of Chemical Compound is not accepted" << QByteArray() << "DDDD";
        QTest::newRow("add empty name") << Bank::Agri << "" << -1 << "" << Boxes{{8, "5"}} << "add"
                                        << "Name of Agricultural Product is not accepted" << QByteArray() << "DDDD";
        // The failed lookup of Acetone enables Add, and only then does the name become Water. Add
        // therefore has to check the bank itself and cannot rely on the lookup.
        QTest::newRow("add stored name") << Bank::Chem << "Acetone" << -1 << "Water" << Boxes{{1, "5"}} << "add"
                                         << "Chemical Compound already exists in data bank" << QByteArray() << "DDDD";
        // Boxes 8 and 9 are the liquid constants, 10 and 11 the solid ones. One value on each side
        // makes the kind of product undecidable, so nothing is written.
        QTest::newRow("add liquid and solid") << Bank::Agri << "Rye" << -1 << "" << Boxes{{9, "1"}, {10, "2"}}
                                              << "add" << "Product must be either solid or liquid" << QByteArray()
                                              << "DEDD";
        // The user types one constant and the window supplies the rest: 1 at property 1, 0 at 2,
        // and 999999 at 3, 16 and 17. The name falls between Apple juice and Wheat.
        QTest::newRow("add liquid product")
            << Bank::Agri << "Milk" << -1 << "" << Boxes{{8, "3900"}} << "add" << ""
            << bankOf({agriApple,
                       "Milk\r\n 1  0  999999  0  0 \r\n 0  0  3900  0  0 \r\n 0  0  0  0  0 \r\n"
                       " 999999  999999  0  0  0 \r\n",
                       agriWheat})
            << "DDDD";
        // A value in box 11 alone is enough to make the product solid, which puts 999999 at
        // property 2 where Milk has 0. The number .75 is written without a leading zero.
        QTest::newRow("add solid product")
            << Bank::Agri << "Barley" << -1 << "" << Boxes{{11, ".75"}} << "add" << ""
            << bankOf({agriApple,
                       "Barley\r\n 1  999999  999999  0  0 \r\n 0  0  0  0  0 \r\n .75  0  0  0  0 \r\n"
                       " 999999  999999  0  0  0 \r\n",
                       agriWheat})
            << "DDDD";
        QTest::newRow("delete") << Bank::Chem << "Alcohol" << -1 << "" << Boxes() << "delete" << ""
                                << bankOf({chemWater}) << "DDDD";
        // Water is looked up, then entry 0, Alcohol, is picked. Delete goes by the name now in the
        // box, so Alcohol is removed and Water stays.
        QTest::newRow("delete the picked name") << Bank::Chem << "Water" << 0 << "" << Boxes() << "delete" << ""
                                                << bankOf({chemWater}) << "DDDD";
        // Box 1 gets a new value and box 5 is cleared, which writes 0. The other values come back
        // just as the lookup showed them.
        QTest::newRow("update")
            << Bank::Chem << "Water" << -1 << "" << Boxes{{1, "18.5"}, {5, ""}} << "update" << ""
            << bankOf({chemAlcohol, "Water\r\n"
                                    " 18.5  273.25  373.25  32.5  0 \r\n"
                                    " 0  0  18.25  .5  0 \r\n"
                                    " 0  0  6010  40656 -241997 \r\n"
                                    " 647.25  22048  18.25  3816.5 -46.25 \r\n"})
            << "DDDD";
        // An empty box and one with a single blank both count as no data. Delete and Update stay
        // enabled after the refusal.
        QTest::newRow("update without data")
            << Bank::Agri << "Apple juice" << -1 << "" << Boxes{{8, ""}, {9, " "}} << "update"
            << "There are no data to be introduced" << QByteArray() << "DDEE";
        // Wheat's 1250 and 4.5 are still in boxes 10 and 11, so a value in box 8 gives it
        // constants of both kinds.
        QTest::newRow("update liquid and solid")
            << Bank::Agri << "Wheat" << -1 << "" << Boxes{{8, "1"}} << "update"
            << "Product must be either solid or liquid" << QByteArray() << "DDEE";
        // Only property 11 changes, from 4.5 to 5. The 7, 9 and 1 have no boxes, so they can only
        // have come from the stored record and not from the window.
        QTest::newRow("update product keeps its other values")
            << Bank::Agri << "Wheat" << -1 << "" << Boxes{{11, "5"}} << "update" << ""
            << bankOf({agriApple, "Wheat\r\n"
                                  " 1  999999  999999  0  0 \r\n"
                                  " 7  0  0  0  1250 \r\n"
                                  " 5  0  0  0  9 \r\n"
                                  " 999999  999999  0  0  1 \r\n"})
            << "DDDD";
        // With the solid constants cleared and box 8 filled, property 2 turns from 999999 to 0 and
        // 4000 goes to property 8. The values without boxes, 7, 9 and 1, remain.
        QTest::newRow("update solid into liquid")
            << Bank::Agri << "Wheat" << -1 << "" << Boxes{{8, "4000"}, {10, ""}, {11, ""}} << "update" << ""
            << bankOf({agriApple, "Wheat\r\n"
                                  " 1  0  999999  0  0 \r\n"
                                  " 7  0  4000  0  0 \r\n"
                                  " 0  0  0  0  9 \r\n"
                                  " 999999  999999  0  0  1 \r\n"})
            << "DDDD";
        // Values the bank's single precision cannot hold are refused before
        // anything is written, naming the box; the window stays as it was.
        QTest::newRow("add 1E+39") << Bank::Chem << "Acetone" << -1 << "" << Boxes{{1, "1E+39"}} << "add"
                                   << "Value of Molecular Weight is not accepted" << QByteArray() << "DEDD";
        // The limit holds for negative values too, and the message names the constant in the
        // agricultural window's own words.
        QTest::newRow("add -1E+39") << Bank::Agri << "Rye" << -1 << "" << Boxes{{8, "-1E+39"}} << "add"
                                    << "Value of Liq Phase const a is not accepted" << QByteArray() << "DEDD";
        // 1E-50 is not zero, but it is below the smallest number single precision can hold and
        // would be stored as 0. The unit behind it does not hide that.
        QTest::newRow("add 1E-50") << Bank::Chem << "Acetone" << -1 << "" << Boxes{{1, "58"}, {14, "1E-50 kJ"}}
                                   << "add" << "Value of Heat of Vaporization is not accepted" << QByteArray()
                                   << "DEDD";
        // Here the tiny value is the only one. The message must name the value and not say that
        // there are no data, so the range is checked before a value is taken for zero.
        QTest::newRow("add, 1E-50 alone") << Bank::Agri << "Rye" << -1 << "" << Boxes{{11, "1E-50"}} << "add"
                                          << "Value of Sol Phase const b is not accepted" << QByteArray() << "DEDD";
        QTest::newRow("update 1E+39") << Bank::Chem << "Water" << -1 << "" << Boxes{{17, "1E+39"}} << "update"
                                      << "Value of Critical Pressure is not accepted" << QByteArray() << "DDEE";
        QTest::newRow("update 1E-50") << Bank::Agri << "Wheat" << -1 << "" << Boxes{{11, "1E-50"}} << "update"
                                      << "Value of Sol Phase const b is not accepted" << QByteArray() << "DDEE";
        // Just inside the range: 3.4028234E+38 rounds to the largest single value and is accepted.
        // The file holds seven digits, 3.402823E+38.
        QTest::newRow("add, largest single value")
            << Bank::Chem << "Acetone" << -1 << "" << Boxes{{1, "3.4028234E+38"}} << "add" << ""
            << bankOf({"Acetone\r\n 3.402823E+38  0  0  0  0 \r\n 0  0  0  0  0 \r\n 0  0  0  0  0 \r\n"
                       " 0  0  0  0  0 \r\n",
                       chemAlcohol, chemWater})
            << "DDDD";
        // A pasted name with a line break is no name a bank line can hold.
        QTest::newRow("add name with LF") << Bank::Chem << "Acetone" << -1 << "Ace\ntone" << Boxes{{1, "5"}} << "add"
                                          << "Name of Chemical Compound is not accepted" << QByteArray() << "DDDD";
        // Written as it stands, this name would put an END line into the middle of the bank and
        // cut off every record behind it.
        QTest::newRow("add name with CR LF") << Bank::Agri << "Rye" << -1 << "Rye\r\nEND" << Boxes{{8, "5"}} << "add"
                                             << "Name of Agricultural Product is not accepted" << QByteArray()
                                             << "DDDD";
    }
    void maintenance()
    {
        QFETCH(Bank, bank);
        QFETCH(QString, lookupName);
        QFETCH(int, pick);
        QFETCH(QString, rename);
        QFETCH(Boxes, typed);
        QFETCH(QString, action);
        QFETCH(QString, message);
        QFETCH(QByteArray, bankAfter);
        QFETCH(QString, buttonsAfter);
        // A flowsheet in the model, which maintenance never touches.
        setComponents(2);
        // Read before the window opens, so a change made by opening or by the lookup would show as
        // well.
        const QByteArray bankBefore = folder->read(bankFile(bank));

        BankForm *w = openBank(bank, PropertyMaintaining);
        lookUp(w, lookupName);
        // As in a user's pick, the index is set and then activated is emitted, which
        // setCurrentIndex alone does not do.
        if (pick >= 0) {
            w->ComboCompName->setCurrentIndex(pick);
            emit w->ComboCompName->activated(pick);
        }
        if (!rename.isEmpty())
            w->ComboCompName->setEditText(rename);
        typeBoxes(w, typed);
        // Taken after the typing: a refusal must keep what the user typed, not what the lookup had
        // shown.
        const Boxes boxesBefore = boxTexts(w);
        const QString nameBefore = w->ComboCompName->currentText();
        // Drops the "does not exist" warning of the lookup, which every Add row starts with, so
        // that the next take holds the action's own messages.
        recorder->clear();
        QPushButton *b = action == QLatin1String("add")      ? w->cmdAdd
                         : action == QLatin1String("delete") ? w->cmdDelete
                                                             : w->cmdUpdate;
        // A click on a disabled button does nothing and would look like a refusal that changed
        // nothing. The row must really reach the action.
        QVERIFY(b->isEnabled());
        b->click();

        QCOMPARE(recorder->take(), message.isEmpty() ? QStringList() : tvtest::MessageRecorder::warned(message));
        QCOMPARE(bankButtons(w), buttonsAfter);
        if (bankAfter.isEmpty()) {
            QCOMPARE(folder->read(bankFile(bank)), bankBefore);
            // The scratch file still has its starting content, so the refusal came before any
            // writing, not halfway through it.
            QCOMPARE(folder->read(scratchFile(bank)), QByteArray("END\r\n"));
            QCOMPARE(boxTexts(w), boxesBefore);
            QCOMPARE(w->ComboCompName->currentText(), nameBefore);
        } else {
            QCOMPARE(folder->read(bankFile(bank)), bankAfter);
            // Both files end with the same bytes after a successful rewrite.
            QCOMPARE(folder->read(scratchFile(bank)), bankAfter);
            // Cleared for the next lookup, the list read anew.
            QVERIFY(boxTexts(w).isEmpty());
            QVERIFY(!boxesEnabled(w));
            QCOMPARE(w->ComboCompName->currentText(), QString());
            // Derives the expected list from the expected bank. Lines that start with a blank or a
            // minus are numbers, such as "-.125  1.5E-09" in Alcohol, and END is no entry.
            // Splitting at the line feed leaves the carriage return, which chopped removes.
            QStringList names;
            for (const QByteArray &line : bankAfter.split('\n'))
                if (!line.isEmpty() && line[0] != ' ' && line[0] != '-' && line != "END\r")
                    names << QString::fromUtf8(line.chopped(1));
            QCOMPARE(comboItems(w->ComboCompName), names);
        }
        const FlowsheetModel &m = Model();
        QCOMPARE(m.ComponentCount, 2);
        QCOMPARE(m.ComponentNames(2), QStringLiteral("C2"));
        // 208 is 2 * 100 + 8 from setComponents. Together with the empty third name it shows that
        // the bank work did not reach the flowsheet.
        QCOMPARE(m.ComponentProperty(2, 8), 208.0f);
        QCOMPARE(m.ComponentNames(3), QString());
    }

    // A refused name disables Add even though the name can still be edited. A lookup that finds an
    // entry enables Delete and Update instead, and the next one that finds nothing brings Add
    // back.
    void refusedAddWaitsForTheNextFailedLookup()
    {
        BankForm *w = openBank(Bank::Chem, PropertyMaintaining);
        lookUp(w, QStringLiteral("END"));
        typeBoxes(w, {{1, "5"}});
        w->cmdAdd->click();
        QVERIFY(!w->cmdAdd->isEnabled());
        lookUp(w, QStringLiteral("Water"));
        QCOMPARE(bankButtons(w), QStringLiteral("DDEE"));
        lookUp(w, QStringLiteral("Benzene"));
        QCOMPARE(bankButtons(w), QStringLiteral("DEDD"));
        // What the lookups and the Add say is the lookup and maintenance tests'; this
        // one is about the buttons.
        recorder->clear();
    }

    // A button that its own press disables leaves the focus on the name box,
    // where the next entry is typed; a Return there is Quit's and changes no
    // bank.
    void focusAfterAButtonDisablesItself_data()
    {
        // The column said holds the messages expected from the press, so the focus is checked
        // after refusals as well as after successes.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("Select") << int(PropertySelecting) << "Water" << "cmdSelect" << QStringList();
        QTest::newRow("Select, already selected")
            << int(PropertySelecting) << "Water, selected" << "cmdSelect"
            << tvtest::MessageRecorder::warned(QStringLiteral("Chemical Compound is already selected"));
        QTest::newRow("Add") << int(PropertyMaintaining) << "Acetone" << "cmdAdd" << QStringList();
        QTest::newRow("Add, name not accepted")
            << int(PropertyMaintaining) << "END" << "cmdAdd"
            << tvtest::MessageRecorder::warned(QStringLiteral("Name of Chemical Compound is not accepted"));
        QTest::newRow("Delete") << int(PropertyMaintaining) << "Water" << "cmdDelete" << QStringList();
        QTest::newRow("Update") << int(PropertyMaintaining) << "Water" << "cmdUpdate" << QStringList();
    }
    void focusAfterAButtonDisablesItself()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(QString, button);
        QFETCH(QStringList, said);
        // Keyboard focus exists just in the active window. Without this wait, hasFocus could fail
        // for reasons that have nothing to do with the bank window.
        QApplication::setActiveWindow(fixture_.area->area());
        QVERIFY(QTest::qWaitForWindowActive(fixture_.area->area()));
        // The suffix is a mark for the test, not part of the name. Its ten characters are cut off
        // and the remaining "Water" becomes component 1, so that Select meets a duplicate.
        if (name.endsWith(", selected")) {
            name.chop(10);
            setComponents(1);
            Model().ComponentNames(1) = name;
        }
        BankForm *w = openBank(Bank::Chem, mode);
        lookUp(w, name);
        // A name the bank does not hold takes the values of a new entry.
        if (button == "cmdAdd")
            typeBoxes(w, {{1, "58"}});
        recorder->clear();
        auto *b = w->findChild<QPushButton *>(button);
        QVERIFY(b && b->isEnabled());
        // The button gets the focus and is pressed by the space bar, as a keyboard user would do
        // it. The focus then has to move, because a disabled button cannot keep it.
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        QCOMPARE(recorder->take(), said);
        QVERIFY(!b->isEnabled());
        QVERIFY2(w->ComboCompName->hasFocus(), qPrintable(QApplication::focusWidget()
                                                              ? QApplication::focusWidget()->objectName()
                                                              : QStringLiteral("nothing")));
        // Read after the action, which may have rewritten the bank, so the comparison below covers
        // the Return key alone.
        const QByteArray bank = folder->read(bankFile(Bank::Chem));
        // The key goes to whatever has the focus, not to a named control. It must close the window
        // and not press Add, Delete or Update again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!existingBankForm(Bank::Chem));
        QCOMPARE(folder->read(bankFile(Bank::Chem)), bank);
    }

    // Return in the name box closes the window even with a stored name typed in. In viewing mode
    // the selection window then offers Quit alone.
    void enterInTheNameBoxCloses()
    {
        BankForm *w = openBank(Bank::Agri, PropertyViewing);
        w->ComboCompName->setFocus();
        QTest::keyClicks(w->ComboCompName, QStringLiteral("Wheat"));
        QTest::keyClick(w->ComboCompName, Qt::Key_Return);
        QVERIFY(!existingForm<frmAgri>());
        QCOMPARE(Model().AgriFormOpen, 0);
        QCOMPARE(propButtons(existingForm<frmProp>()), QStringLiteral("DDDE"));
    }

    // Both banks open in selection: the one that reaches 14 components
    // closes, the other then refuses a 15th and closes too.
    void fourteenthComponent()
    {
        // One place is left below the limit of 14.
        setComponents(13);
        BankForm *agri = openBank(Bank::Agri, PropertySelecting);
        BankForm *chem = openBank(Bank::Chem, PropertySelecting);
        frmProp *p = existingForm<frmProp>();
        // Both lookups come before either Select, so both buttons are enabled when the last place
        // is taken. The agricultural window has no sign yet that the list is full.
        lookUp(agri, QStringLiteral("Wheat"));
        lookUp(chem, QStringLiteral("Water"));
        // Takes the last place: Water becomes component 14, the message gives the number, and the
        // window closes by itself.
        chem->cmdSelect->click();
        QCOMPARE(recorder->take(), tvtest::MessageRecorder::warned("Number of selected components is 14"));
        QCOMPARE(Model().ComponentCount, 14);
        QCOMPARE(Model().ComponentNames(14), QStringLiteral("Water"));
        QCOMPARE(p->ListComp->count(), 14);
        QCOMPARE(p->ListComp->item(13)->text(), QStringLiteral("Water"));
        QVERIFY(!existingForm<frmChem>());
        QCOMPARE(Model().ChemFormOpen, 0);
        // Still all disabled, because the agricultural window is open. The buttons come back when
        // the last bank window closes.
        QCOMPARE(propButtons(p), QStringLiteral("DDDD"));

        // Wheat would be the fifteenth. The message is the same, but the count stays 14 and this
        // window closes too.
        agri->cmdSelect->click();
        QCOMPARE(recorder->take(), tvtest::MessageRecorder::warned("Number of selected components is 14"));
        QCOMPARE(Model().ComponentCount, 14);
        QVERIFY(!existingForm<frmAgri>());
        // With both banks closed and components chosen, the first three buttons are enabled and
        // Quit is not, the reverse of the state after viewing.
        QCOMPARE(propButtons(p), QStringLiteral("EEED"));
    }

    // A rewrite that cannot be written leaves the bank, the window's name and
    // its values as they were, and the action can be tried again.
    void failingRewrite_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("lookupName");
        QTest::addColumn<QString>("buttonsAfter");
        QTest::newRow("add") << "add" << "Acetone" << "DEDD";
        QTest::newRow("delete") << "delete" << "Water" << "DDEE";
        QTest::newRow("update") << "update" << "Water" << "DDEE";
    }
    void failingRewrite()
    {
        QFETCH(QString, action);
        QFETCH(QString, lookupName);
        QFETCH(QString, buttonsAfter);
        // A folder under the scratch file's name cannot be opened as a file, so the rewrite fails
        // at its first step. The old file has to go first, or mkdir would fail.
        QFile::remove(folder->file(scratchFile(Bank::Chem)));
        QVERIFY(QDir(folder->path()).mkdir(scratchFile(Bank::Chem)));
        BankForm *w = openBank(Bank::Chem, PropertyMaintaining);
        lookUp(w, lookupName);
        // Values that differ from the stored ones, so the later comparison shows that the typed
        // text survived and was not read anew from the bank.
        typeBoxes(w, {{1, "99"}, {20, "-3"}});
        const Boxes before = boxTexts(w);
        recorder->clear();
        QPushButton *b = action == QLatin1String("add")      ? w->cmdAdd
                         : action == QLatin1String("delete") ? w->cmdDelete
                                                             : w->cmdUpdate;
        b->click();
        QCOMPARE(recorder->take(), tvtest::MessageRecorder::fileError());
        QCOMPARE(folder->read(bankFile(Bank::Chem)), chemBank);
        QCOMPARE(boxTexts(w), before);
        QVERIFY(boxesEnabled(w));
        QCOMPARE(w->ComboCompName->currentText(), lookupName);
        QCOMPARE(comboItems(w->ComboCompName), (QStringList{"Alcohol", "Water"}));
        // The button that failed is still enabled, so the action can be repeated once the cause is
        // gone.
        QCOMPARE(bankButtons(w), buttonsAfter);
    }

    // A disk that takes a few bytes at most, or none (a full disk): Add,
    // Delete and Update each say "File Error" and change nothing, and the
    // scratch file still holds the bank's bytes.
    void rewriteOnAFailingDisk_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("lookupName");
        // Each kind of write failure is combined with each of the three actions. The kind travels
        // as an int and is turned back into the enum in the test.
        for (tvtest::WriteFailure how : tvtest::WriteFailures()) {
            const char *disk = tvtest::WriteFailureName(how);
            QTest::addRow("add, %s", disk) << int(how) << "add" << "Acetone";
            QTest::addRow("delete, %s", disk) << int(how) << "delete" << "Water";
            QTest::addRow("update, %s", disk) << int(how) << "update" << "Water";
        }
    }
    void rewriteOnAFailingDisk()
    {
        QFETCH(int, how);
        QFETCH(QString, action);
        QFETCH(QString, lookupName);
        tvtest::FailingDisk disk{tvtest::WriteFailure(how)};
        // The failing disk takes the place of the install folder before any window opens, so the
        // list, the lookup and the rewrite all use it.
        disk.asInstallFolder();
        for (Bank b : {Bank::Chem, Bank::Agri}) {
            const QByteArray &bank = b == Bank::Chem ? chemBank : agriBank;
            disk.write(bankFile(b), bank);
            // The scratch file starts as a copy of the bank here, not as a bare END line, so a
            // scratch file left cut short or empty would be noticed.
            disk.write(scratchFile(b), bank);
        }
        BankForm *w = openBank(Bank::Chem, PropertyMaintaining);
        lookUp(w, lookupName);
        typeBoxes(w, {{1, "99"}, {20, "-3"}});
        recorder->clear();
        QPushButton *b = action == QLatin1String("add")      ? w->cmdAdd
                         : action == QLatin1String("delete") ? w->cmdDelete
                                                             : w->cmdUpdate;
        // Writes fail during the click alone. The set-up above needs a working disk, and restore
        // comes before the files are read and compared.
        disk.failWrites();
        b->click();
        disk.restore();
        QCOMPARE(recorder->take(), tvtest::MessageRecorder::fileError());
        QCOMPARE(disk.read(bankFile(Bank::Chem)), chemBank);
        QCOMPARE(disk.read(scratchFile(Bank::Chem)), chemBank);
        QCOMPARE(comboItems(w->ComboCompName), (QStringList{"Alcohol", "Water"}));
        // The folder holds the same four files as before, so the failed rewrite left no extra file
        // behind.
        QCOMPARE(disk.entries(), (QStringList{bankFile(Bank::Agri), scratchFile(Bank::Agri), bankFile(Bank::Chem),
                                              scratchFile(Bank::Chem)}));
    }

    // A lookup that fails on a damaged bank leaves nothing of the entry shown
    // before it to be selected, deleted or written over the damaged record.
    void failedLookupClearsTheEntry_data()
    {
        // The buttons after a read error differ from those after a name that is not found:
        // maintenance ends at DDDD and not DEDD, since a bank that cannot be read gives no ground
        // for adding the entry.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("buttonsFound");
        QTest::addColumn<QString>("buttonsAfter");
        QTest::newRow("maintenance") << int(PropertyMaintaining) << "DDEE" << "DDDD";
        QTest::newRow("selection") << int(PropertySelecting) << "E---" << "D---";
    }
    void failedLookupClearsTheEntry()
    {
        QFETCH(int, mode);
        QFETCH(QString, buttonsFound);
        QFETCH(QString, buttonsAfter);
        BankForm *w = openBank(Bank::Chem, mode);
        lookUp(w, QStringLiteral("Water"));
        QCOMPARE(bankButtons(w), buttonsFound);
        QVERIFY(!boxTexts(w).isEmpty());

        // The bank is damaged behind the window's back.
        const QByteArray damaged = chemWater + "Alcohol\r\n 46  159\r\n";
        // Water is whole, but Alcohol now has two of its twenty numbers and no END line follows.
        // The window still lists both names from when it opened.
        folder->write(bankFile(Bank::Chem), damaged);
        recorder->clear();
        lookUp(w, QStringLiteral("Alcohol"));
        QCOMPARE(recorder->take(), tvtest::MessageRecorder::fileError());
        QVERIFY(boxTexts(w).isEmpty());
        QCOMPARE(bankButtons(w), buttonsAfter);
        // The failed lookup has not altered the damaged file.
        QCOMPARE(folder->read(bankFile(Bank::Chem)), damaged);
    }

    // Names written by another program in another encoding: each entry is
    // found and deleted alone.
    void namesThatAreNotUtf8()
    {
        // The bytes E8 and E9 are not valid UTF-8 at the end of a name. A plain decoding would
        // turn both into the same replacement character, and the two entries could not be told
        // apart.
        const QByteArray e8 = QByteArray(chemWater).replace("Water", "Caf\xe8");
        const QByteArray e9 = QByteArray(chemAlcohol).replace("Alcohol", "Caf\xe9");
        folder->write(bankFile(Bank::Chem), bankOf({e8, e9}));
        BankForm *w = openBank(Bank::Chem, PropertyMaintaining);
        QCOMPARE(w->ComboCompName->count(), 2);
        // The two texts must differ on screen, or a pick could not say which record is meant.
        QVERIFY(w->ComboCompName->itemText(0) != w->ComboCompName->itemText(1));

        w->ComboCompName->setCurrentIndex(1);
        emit w->ComboCompName->activated(1);
        w->cmdOK->click();
        // 46 is the first value of the Alcohol record renamed with E9; the other record would show
        // 18. The text in the box has led back to the right bytes.
        QCOMPARE(w->txtFields[1]->text(), QStringLiteral(" 46"));
        QCOMPARE(bankButtons(w), QStringLiteral("DDEE"));
        w->cmdDelete->click();
        // Comparing bytes also shows that the remaining name was written back as E8, not in a
        // changed encoding.
        QCOMPARE(folder->read(bankFile(Bank::Chem)), bankOf({e8}));
        QCOMPARE(w->ComboCompName->count(), 1);
    }

    // A bank that is missing or ends early is reported when the window opens;
    // the window keeps what could be read and stays usable.
    void damagedBank_data()
    {
        // The last column lists the messages of a later lookup of Alcohol. When the file is
        // missing, that lookup fails again; in the other rows it finds the entry, which stands
        // before the damage.
        QTest::addColumn<QByteArray>("content");   // empty: no bank file
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("lookupEvents");
        QTest::newRow("missing") << QByteArray() << QStringList() << tvtest::MessageRecorder::fileError();
        QTest::newRow("no END line") << QByteArray(chemAlcohol + chemWater) << QStringList{"Alcohol", "Water"}
                                     << QStringList();
        // Water breaks off after two numbers, so it is left out of the list, while Alcohol, read
        // before it, is kept.
        QTest::newRow("cut short") << QByteArray(chemAlcohol + "Water\r\n 18  273.25\r\n") << QStringList{"Alcohol"}
                                   << QStringList();
    }
    void damagedBank()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, names);
        QFETCH(QStringList, lookupEvents);
        QFile::remove(folder->file(bankFile(Bank::Chem)));
        if (!content.isEmpty())
            folder->write(bankFile(Bank::Chem), content);
        BankForm *w = openBank(Bank::Chem, PropertyMaintaining);
        QVERIFY(w);
        // Opening reports the damage once, and the window opens all the same.
        QCOMPARE(recorder->take(), tvtest::MessageRecorder::fileError());
        QCOMPARE(comboItems(w->ComboCompName), names);
        QCOMPARE(Model().ChemFormOpen, 1);

        lookUp(w, QStringLiteral("Alcohol"));
        QCOMPARE(recorder->take(), lookupEvents);
        // The rows whose lookup worked go on to try an update. Without a bank file there is no
        // entry to change.
        if (lookupEvents.isEmpty()) {
            QCOMPARE(w->txtFields[1]->text(), QStringLiteral(" 46"));
            // The damaged bank is not rewritten with what could be read.
            typeBoxes(w, {{1, "47"}});
            // Rewriting from what could be read would make the loss permanent, so the update must
            // fail, leave the file as it is and keep the typed 47 in its box.
            w->cmdUpdate->click();
            QCOMPARE(recorder->take(), tvtest::MessageRecorder::fileError());
            QCOMPARE(folder->read(bankFile(Bank::Chem)), content);
            QCOMPARE(w->txtFields[1]->text(), QStringLiteral("47"));
        }
        // Quit still works after the errors and resets the open flag in the model.
        w->cmdQuit->click();
        QVERIFY(!existingForm<frmChem>());
        QCOMPARE(Model().ChemFormOpen, 0);
        QCOMPARE(propButtons(existingForm<frmProp>()), QStringLiteral("DDDE"));
    }

private:
    // Stands before the references below because members are initialised in the order of their
    // declaration.
    tvtest::WindowFixture fixture_;
    // The fixture's parts by the names the tests know them by.
    std::optional<tvtest::TempInstallFolder> &folder = fixture_.install;
    // Bound to the optional itself and not to its content, so the name stays valid when the
    // fixture puts a new recorder into it.
    std::optional<tvtest::MessageRecorder> &recorder = fixture_.messages;
};

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT is included by hand,
// after the class.
TV_GUI_TEST_MAIN(TestBankWindows)
#include "tst_bankwindows.moc"
