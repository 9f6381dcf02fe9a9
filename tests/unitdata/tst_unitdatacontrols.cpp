// What the controls of single unit data windows do, type by type: every
// control its record names, the captions and places at opening, options that change the rows, pick lists
// asked again, the role boxes' one role a row, the grids laid out by
// outlets and components, and a Cancel that stores nothing.

#include "TestMain.h"
#include "UnitDataFixture.h"

#include "gui/platform/Twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>

using namespace tv;
using namespace tvtest;

namespace {

// The rectangle is in pixels and relative to the parent widget, so it is compared with what
// TwipsRect returns, not with raw twips.
QRect Place(QWidget *w)
{
    return w->geometry();
}

} // namespace

// The tests share one path: SetUpUnit fills the model, form<frmUnits>() brings up the editor,
// OpenUnit opens the data window, and the checks then read its controls. Where OK is pressed, the
// result is read back from row 1 of UnitTable. Changes to the model that the window should show,
// such as another component or feed count, come before OpenUnit.
class TestUnitDataControls : public QObject {
    Q_OBJECT
private slots:
    void init() { scope_.begin(); }
    void cleanup() { scope_.end(); }

    // Record and layout.
    void everyRecordFieldHasItsControl_data();
    void everyRecordFieldHasItsControl();
    void aMissingControlIsNamed_data();
    void aMissingControlIsNamed();
    void aWindowLackingAFieldsControlIsNotBuilt();

    // At opening.
    void captionsAtOpening_data();
    void captionsAtOpening();
    void controlsAtOpening_data();
    void controlsAtOpening();
    void tabVisitsOnlyTheRowsInSight_data();
    void tabVisitsOnlyTheRowsInSight();

    // Options, pick lists and buttons.
    void cancelStoresNothing();
    void mixerOptions();
    void enterUndefinedPicker();
    void quantityOptions();
    void aSecondClickOnTheSetOptionKeepsTheEntries_data();
    void aSecondClickOnTheSetOptionKeepsTheEntries();
    void evaporatorCaptionsAndRoleBoxes();
    void separatorKeyComponentOutsideTheComponents();
    void separatorPhaseAskedAgainKeepsTheStoredPhase();
    void condenserRoleBoxes();
    void flasherControls();
    void reactorControls();

    // Grids.
    void productsSeparatorGrid_data();
    void productsSeparatorGrid();
    void partialSeparatorGrid_data();
    void partialSeparatorGrid();
    void lightHeavySeparatorGrid();

private:
    // Begun and ended around each test function and each data row. Tests also reach through it for
    // the recorded messages and for the area that holds the windows.
    WindowFixture scope_;
};

void TestUnitDataControls::everyRecordFieldHasItsControl_data()
{
    QTest::addColumn<int>("type");
    // Types count from 1, and each gets a row of its own, named with two digits, so a failure
    // tells which type it belongs to.
    for (int t = 1; t <= UnitTypeCount; ++t)
        QTest::addRow("%02d", t) << t;
}

// Each field, check and option rule of the record has its control in the
// window, and a label an option captions has no caption of its own.
void TestUnitDataControls::everyRecordFieldHasItsControl()
{
    QFETCH(int, type);
    SetUpUnit(Model(), type);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(type);
    QVERIFY(w);
    // Compares addresses, not contents: the window must refer to the shared row of its type and
    // not hold a copy.
    QCOMPARE(&w->row(), &UnitTypeRowOf(type));
    QCOMPARE(MissingFieldControls(*w), QStringList());
    // The outer list has an entry for each option and the inner one the labels that option
    // captions. Such a label has to be blank until an option is chosen; the evaporator's labels 6,
    // 11 and 12 are an example.
    for (const std::vector<OptionCaption> &captions : w->row().optionCaptions)
        for (const OptionCaption &c : captions)
            QVERIFY2(w->Lbl[c.label]->text().isEmpty(), qPrintable(w->Lbl[c.label]->objectName()));
}

void TestUnitDataControls::aMissingControlIsNamed_data()
{
    QTest::addColumn<int>("type");
    // A word, then up to two numbers, parted by single spaces. "less 13 40" stands for a check
    // that compares field 13 with field 40.
    QTest::addColumn<QString>("added");          // what the row names beyond the type's record
    QTest::addColumn<QStringList>("missing");    // the first names reported
    // The full number of names reported. It is kept apart from the names because a long report is
    // compared by its first entries: "marks" lists two names but expects MaxComponents of them.
    QTest::addColumn<int>("count");

    QTest::newRow("a number") << 2 << "number 20" << QStringList{"TxtFields(20)"} << 1;
    QTest::newRow("a field without its box") << 2 << "number 0" << QStringList{"TxtFields(0)"} << 1;
    // A pick field needs a label, a list and a box, so a wholly new one reports three names. In
    // the next row, type 18 already has the label and box of field 12, and the list alone is
    // reported.
    QTest::newRow("a pick field") << 1 << "source 13" << QStringList{"Lbl13", "List13", "TxtFields(13)"} << 3;
    QTest::newRow("a pick field where a number stands") << 18 << "source 12" << QStringList{"List12"} << 1;
    QTest::newRow("marks") << 2 << "marks" << QStringList{"Checkh(1)", "Checkh(2)"} << MaxComponents;
    QTest::newRow("ticks") << 2 << "ticks" << QStringList{"Check1", "Check2"} << 2;
    // The first three names all belong to component 1, so the report goes through the three roles
    // of one component before the next component. With three boxes each, the count is 3 *
    // MaxComponents.
    QTest::newRow("role boxes") << 2 << "roles" << QStringList{"Checkmis(1)", "Checkimm(1)", "Checknco(1)"} << 3 * MaxComponents;
    QTest::newRow("the box a check compares with") << 18 << "less 13 40" << QStringList{"TxtFields(40)"} << 1;
    // Type 2's window has neither the option button nor the label, so a single added caption
    // reports two names.
    QTest::newRow("an option's caption") << 2 << "caption 30" << QStringList{"Option1", "Lbl30"} << 2;
    // Type 20 has two options of its own, so raising the count to 3 leaves just the third without
    // a button.
    QTest::newRow("a third option") << 20 << "options 3" << QStringList{"Option3"} << 1;
    QTest::newRow("an option's quantity") << 2 << "quantity 10" << QStringList{"the units label of field 10"} << 1;
}

// The check names what the window lacks of a row that names more than its
// type's record: the frame would refuse to build such a window.
void TestUnitDataControls::aMissingControlIsNamed()
{
    QFETCH(int, type);
    QFETCH(QString, added);
    QFETCH(QStringList, missing);
    QFETCH(int, count);
    SetUpUnit(Model(), type);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(type);
    QVERIFY(w);
    // A copy, because the branches below add to it. The row that UnitTypeRowOf returns is shared
    // with the open window and has to stay as it is.
    UnitTypeRow row = UnitTypeRowOf(type);
    const QStringList what = added.split(QLatin1Char(' '));
    // value(1) gives an empty string when the word stands alone, as with "marks", and toInt then
    // gives 0. Indexing with [1] would run past the end of the list there.
    const int k = what.value(1).toInt();
    if (what[0] == QLatin1String("number"))
        row.fields.push_back({FieldKind::Number, k, k});
    else if (what[0] == QLatin1String("source"))
        row.fields.push_back({FieldKind::Source, k, k});
    else if (what[0] == QLatin1String("marks"))
        row.fields.push_back({FieldKind::MarkedComponents, 0, 30});
    else if (what[0] == QLatin1String("ticks"))
        row.checks.push_back({CheckKind::AnyTicked});
    else if (what[0] == QLatin1String("roles"))
        row.checks.push_back({CheckKind::ClassRules});
    else if (what[0] == QLatin1String("less"))
        row.checks.push_back({CheckKind::Less, k, what.value(2).toInt()});
    else if (what[0] == QLatin1String("caption"))
        row.optionCaptions = {{{k, "Caption"}}};
    else if (what[0] == QLatin1String("options"))
        row.optionCount = k;
    else if (what[0] == QLatin1String("quantity"))
        row.quantityBox = k;
    // The window has everything its own record names, so whatever the next call reports comes from
    // the added entry alone.
    QCOMPARE(MissingFieldControls(*w), QStringList());
    const QStringList names = MissingFieldControls(*w, row);
    // mid stops at the end of a short list, so too few names show up as a failed comparison and
    // not as a read past the end.
    QCOMPARE(names.mid(0, missing.size()), missing);
    QCOMPARE(names.size(), count);
}

// The frame refuses, loudly, to build a window whose layout lacks a control
// its record names: the process ends with a message naming the controls.
// The window is built in a child process of this test.
void TestUnitDataControls::aWindowLackingAFieldsControlIsNotBuilt()
{
    // The function runs in two processes. The variable is set for the child alone and sends it
    // into this branch; without the test, each child would go on to start another child.
    if (qEnvironmentVariableIsSet("TV_BUILD_LACKING_WINDOW")) {
        // Type 2's window without its pressure row.
        UnitDataForm w(2, [](UnitDataForm *f) { datalayout::DestinationRows(f, 1, {"Destination"}, {840}); });
        // Reached only when the constructor returns. The message goes to the child's output, where
        // the parent looks for it.
        QFAIL("the window was built");
    }
    // The folder is deleted with its contents when this object goes out of scope at the end of the
    // function.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Starts from the parent's environment, so the child keeps the settings the parent runs with,
    // and adds four variables to it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TV_BUILD_LACKING_WINDOW"), QStringLiteral("1"));
    env.insert(QStringLiteral("TMPDIR"), folder.path());   // what the child leaves stays in here
    // The child is meant to die, so Qt Test's own handling of a crash, a core file and a stack
    // dump, is switched off for it.
    env.insert(QStringLiteral("QTEST_DISABLE_CORE_DUMP"), QStringLiteral("1"));
    env.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(folder.path());
    // Joins standard error to standard output, so that one readAll returns everything the child
    // said, whichever stream it used.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Starts this same program. The argument is the name of a test function, which makes Qt Test
    // run that function and none of the others.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("aWindowLackingAFieldsControlIsNotBuilt")});
    // Gives up after Qt's default of 30 seconds, so a child that hangs fails the test here and
    // does not block it.
    QVERIFY(child.waitForFinished());
    const QByteArray said = child.readAll();
    // An abort counts as CrashExit. A child whose test merely failed would end with NormalExit and
    // a non-zero code, so this tells a refusal apart from the QFAIL above.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // The pressure row is pick field 10, so its label, list and box are all missing, and the
    // message names them in that order. On a mismatch the test prints the child's whole output.
    QVERIFY2(said.contains("frmData02 lacks controls its record names: Lbl10, List10, TxtFields(10)"), said.constData());
    QVERIFY2(!said.contains("the window was built"), said.constData());
}

// The order of the captions follows the place on the window, not the field number. In type 12 the
// inlet temperature, Lbl13, is listed before the outlet temperature, Lbl12; in type 14 Lbl12 is
// listed before Lbl11.
void TestUnitDataControls::captionsAtOpening_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("height");          // outer, three components
    QTest::addColumn<QStringList>("captions"); // objectName=caption, top to bottom
    QTest::addColumn<QStringList>("lists");    // the pick lists shown at opening

    QTest::newRow("12") << 12 << 4920
                        << QStringList{"Lbl4=Destination Unit Number of remained gas outp. stream",
                                       "Lbl5=Destination Unit Number of produced liq outp. stream",
                                       "Lbl10=Condensation temperature", "Lbl11=Condensation pressure", "LblPres=KN/m\u00B2",
                                       "Lbl13=Inlet temperature of cooling water", "LblTempWin=\u00B0K",
                                       "Lbl12=Outlet temperature of cooling water", "LblTempWout=\u00B0K",
                                       "LblProd=Components specification", "LblMis=Miscible Liq.",
                                       "LblImm=Immiscible Liq.", "LblNco=Non-Cond. Gas"}
                        << QStringList{"List4", "List5"};
    QTest::newRow("13") << 13 << 3480
                        << QStringList{"Lbl4=Destination Unit Number of main process stream",
                                       "Lbl5=Destination Unit Number of evaporated water stream",
                                       "Lbl6=Destination Unit Number of condensed water stream",
                                       "Lbl10=Starting Unit Number of main process stream",
                                       "Lbl11=Stage evaporation temperature", "Lbl12=Temperature of used water vapours",
                                       "LblTempWvap=\u00B0K"}
                        << QStringList{"List4", "List5", "List6", "List10"};
    QTest::newRow("14") << 14 << 3480
                        << QStringList{"Lbl4=Destination Unit Number of main process stream",
                                       "Lbl5=Destination Unit Number of evaporated water stream",
                                       "Lbl10=Stage evaporation temperature", "Lbl12=Temperature of used water vapours",
                                       "Lbl11=Fraction of one component in main process str.", "Lbl14=Component name"}
                        << QStringList{"List4", "List5", "List14"};
    QTest::newRow("15") << 15 << 3120
                        << QStringList{"Lbl4=Destination Unit Number of main process stream",
                                       "Lbl5=Destination Unit Number of cold air output stream",
                                       "Lbl10=Starting Unit Number of main process stream",
                                       "Lbl11=Outlet temperature of main process stream",
                                       "Lbl12=Temperature of cold air output stream", "LblTempAirout=\u00B0K"}
                        << QStringList{"List4", "List5", "List10"};
    QTest::newRow("16") << 16 << 3480
                        << QStringList{"Lbl4=Destination Unit Number of main process stream",
                                       "Lbl10=Product humidity (water quant/total quant)",
                                       "Lbl11=Temperature of main process output stream",
                                       "Lbl12=Hot air inlet humidity (water quant/total quant)",
                                       "Lbl13=Inlet temperature of hot air", "Lbl14=Outlet temperature of cold air"}
                        << QStringList{"List4"};
    QTest::newRow("17") << 17 << 3120
                        << QStringList{"Lbl4=Destination Unit Number of cold water output stream",
                                       "Lbl5=Destination Unit Number of hot air output stream",
                                       "Lbl10=Starting Unit Number of hot water input stream",
                                       "Lbl11=Relative humidity of hot air output stream",
                                       "Lbl12=Temperature of hot air output stream"}
                        << QStringList{"List4", "List5", "List10"};
}

// Reads the window as it stands right after opening, before anything is picked or typed. The later
// blocks depend on the type: they run where the window has a source list, and for type 14 its
// component list.
void TestUnitDataControls::captionsAtOpening()
{
    QFETCH(int, type);
    QFETCH(int, height);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, lists);
    SetUpUnit(Model(), type);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(type);
    QVERIFY(w);
    // The number needs no padding here, since the types in the table all have two digits.
    QCOMPARE(w->objectName(), QStringLiteral("frmData%1").arg(type));
    QCOMPARE(w->windowTitle(), QStringLiteral("Equipment Data"));
    QCOMPARE(w->TxtFields[2]->text(), QString::number(type));
    QCOMPARE(w->windowHeightTwips(), height);
    // Starts below zero so that a first label at the very top, y = 0, would still pass.
    int lastTop = -1;
    for (const QString &c : captions) {
        // Splits at the first equals sign: "LblTempWin=°K" gives the object name LblTempWin and
        // the caption after it. A caption could itself hold an equals sign and would stay whole.
        const int eq = c.indexOf(QLatin1Char('='));
        auto *label = w->findChild<QLabel *>(c.left(eq));
        QVERIFY2(label, qPrintable(c));
        QCOMPARE(label->text(), c.mid(eq + 1));
        // Equal heights are allowed, because a units label may stand on the same row as the
        // caption before it.
        QVERIFY2(label->y() >= lastTop, qPrintable(c));
        lastTop = label->y();
    }
    // The destination lists, and the other lists with their items.
    for (const QString &name : lists) {
        auto *list = w->findChild<QListWidget *>(name);
        // isHidden reads the widget's own state, whether or not its parents are on the screen,
        // which isVisible would bring in.
        QVERIFY2(list && !list->isHidden(), qPrintable(name));
    }
    // The destinations are P and the other units. The open unit is number 1 and is not offered as
    // its own destination.
    QCOMPARE(w->Picker[4]->items(), (QStringList{"P", "2", "3", "4"}));
    // Destination boxes are numbers 4 to 6. A type with fewer destinations has a null pointer in
    // the unused places, hence the test before each use.
    for (int j = 1; j <= 3; ++j)
        if (w->TxtFields[3 + j])
            QVERIFY(w->TxtFields[3 + j]->isHidden());
    if (w->Picker[10]) {
        // The source box is not hidden: its list lies over it.
        QCOMPARE(w->Picker[10]->items(), (QStringList{"F1", "F2", "2", "3", "4"}));
        QVERIFY(!w->TxtFields[10]->isHidden());
        QVERIFY(!w->TxtFields[10]->isEnabled());
        // Qt paints siblings in the order of their parent's child list, later ones on top. The
        // list therefore has to come after the box to cover it.
        const QObjectList &order = w->TxtFields[10]->parent()->children();
        QVERIFY(order.indexOf(w->List[10]) > order.indexOf(w->TxtFields[10]));
        // The order matters only where the two overlap, so the overlap is checked as well.
        QVERIFY(w->List[10]->geometry().intersects(w->TxtFields[10]->geometry()));
    }
    // The key box holds a component's name and not a number, so it is not right-aligned as a
    // number would be.
    if (type == 14) {
        QCOMPARE(w->Picker[14]->items(), (QStringList{"Sugar", "Water", "Fibre"}));
        QVERIFY(w->TxtFields[14]->isHidden());
        QVERIFY(!(w->TxtFields[14]->alignment() & Qt::AlignRight));
    }
}

// Each row takes one control of one window with three components and gives its text, its place and
// its two states. Shown and enabled are separate columns because they vary independently: a
// control can be hidden yet enabled, or shown yet disabled.
void TestUnitDataControls::controlsAtOpening_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("place");   // twips
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("18 Lbl4") << 18 << "Lbl4" << "Destination Unit Number of cold water stream" << QRect(120, 840, 4695, 255) << true << true;
    // The destination box is hidden and disabled at opening, since the destination is still to be
    // picked from its list.
    QTest::newRow("18 TxtFields(4)") << 18 << "TxtFields(4)" << "" << QRect(4800, 840, 300, 285) << false << false;
    QTest::newRow("18 Lbl10") << 18 << "Lbl10" << "Temperature of cold water output stream" << QRect(120, 1200, 3975, 255) << true << true;
    QTest::newRow("18 Lbl11") << 18 << "Lbl11" << "Inlet relative humidity of cold air" << QRect(120, 1560, 3975, 255) << true << true;
    QTest::newRow("18 Lbl12") << 18 << "Lbl12" << "Outlet relative humidity of hot air" << QRect(120, 1920, 3975, 255) << true << true;
    QTest::newRow("18 Lbl13") << 18 << "Lbl13" << "Inlet temperature of cold air" << QRect(120, 2280, 3975, 255) << true << true;
    QTest::newRow("18 TxtFields(14)") << 18 << "TxtFields(14)" << "" << QRect(4080, 2640, 975, 285) << true << true;
    QTest::newRow("18 LblTempAirout") << 18 << "LblTempAirout" << "\u00B0K" << QRect(5060, 2640, 255, 255) << true << true;
    QTest::newRow("19 Lbl5") << 19 << "Lbl5" << "Destination Unit Number of heavy phase outp. stream" << QRect(120, 1200, 4695, 255) << true << true;
    // The caption ends with a space. Texts are compared exactly, so the space has to stay in both
    // places; the same holds for type 22's Lbl12 below.
    QTest::newRow("19 Lbl10") << 19 << "Lbl10" << "Fraction of light liquid in the heavy phase " << QRect(120, 1560, 3975, 255) << true << true;
    QTest::newRow("19 LblProd") << 19 << "LblProd" << "Components consisting the heavy phase" << QRect(120, 2280, 3495, 255) << true << true;
    QTest::newRow("19 Checkh(2)") << 19 << "Checkh(2)" << "" << QRect(5040, 2640, 255, 255) << true << true;
    // Marks stand two to a row, odd components on the left and even ones on the right, and each
    // further row lies 360 twips lower: components 1 and 2 at 2640, components 3 and 4 at 3000.
    QTest::newRow("19 Checkh(3)") << 19 << "Checkh(3)" << "" << QRect(2280, 3000, 255, 255) << true << true;
    QTest::newRow("19 Checkh(4) beyond the components") << 19 << "Checkh(4)" << "" << QRect(5040, 3000, 255, 255) << false << true;
    QTest::newRow("20 Lbl10") << 20 << "Lbl10" << "Starting Unit Number of 1st input stream" << QRect(120, 1560, 4695, 255) << true << true;
    QTest::newRow("20 List10") << 20 << "List10" << "" << QRect(4680, 1560, 615, 255) << true << true;
    QTest::newRow("20 Lbl11") << 20 << "Lbl11" << "Processing temperature" << QRect(120, 1920, 3975, 255) << true << true;
    QTest::newRow("20 LblPres") << 20 << "LblPres" << "KN/m\u00B2" << QRect(5040, 2280, 495, 255) << false << true;
    QTest::newRow("20 Option2") << 20 << "Option2" << "2nd output stream" << QRect(4080, 2640, 1575, 255) << true << true;
    QTest::newRow("20 LblProd") << 20 << "LblProd" << "Components recovery as fractions of total input in one input str."
                                << QRect(120, 3000, 5535, 255) << true << true;
    QTest::newRow("20 TxtCompSt(3)") << 20 << "TxtCompSt(3)" << "" << QRect(2160, 3720, 615, 285) << true << true;
    // Has its place in the grid, on the same row as box 3, but stays hidden because there are only
    // three components.
    QTest::newRow("20 TxtCompSt(4)") << 20 << "TxtCompSt(4)" << "" << QRect(4920, 3720, 615, 285) << false << true;
    QTest::newRow("21 Lbl5") << 21 << "Lbl5" << "Destination Unit Number of liq output stream" << QRect(120, 1200, 4695, 255) << true << true;
    QTest::newRow("21 Option3") << 21 << "Option3" << "Specified temperature" << QRect(3720, 1560, 1935, 255) << true << true;
    // The flasher's temperature row is closed until a specified temperature is chosen: its label
    // is disabled and its list hidden. The reactor differs, as its rows below show: there the
    // label is disabled too, but the list is in sight from the start.
    QTest::newRow("21 Lbl11 disabled") << 21 << "Lbl11" << "Separation temperature" << QRect(120, 1920, 3975, 255) << true << false;
    QTest::newRow("21 List11 hidden") << 21 << "List11" << "" << QRect(4080, 1920, 1215, 255) << false << true;
    QTest::newRow("21 LblPres") << 21 << "LblPres" << "KN/m\u00B2" << QRect(5060, 2280, 495, 255) << true << true;
    QTest::newRow("21 Check2") << 21 << "Check2" << "" << QRect(3960, 2640, 255, 255) << true << true;
    QTest::newRow("21 LblEvap") << 21 << "LblEvap" << "Evaporation" << QRect(2520, 2640, 1095, 255) << true << true;
    QTest::newRow("21 LblMis") << 21 << "LblMis" << "Miscible Liq." << QRect(2400, 3000, 1095, 255) << true << true;
    // Role rows are 360 twips apart, so row 14 lies at 3000 + 5040 = 8040. Unlike the marks and
    // the factor boxes, role boxes stay shown beyond the last component.
    QTest::newRow("21 Checknco(14)") << 21 << "Checknco(14)" << "" << QRect(4920, 3000 + 360 * 14, 255, 255) << true << true;
    QTest::newRow("22 Lbl14") << 22 << "Lbl14" << "Key component" << QRect(120, 1560, 1575, 255) << true << true;
    QTest::newRow("22 List14") << 22 << "List14" << "" << QRect(1680, 1560, 3615, 255) << true << true;
    QTest::newRow("22 Lbl13") << 22 << "Lbl13" << "Transformation fraction of key component" << QRect(120, 1920, 3975, 255) << true << true;
    QTest::newRow("22 Lbl12 disabled") << 22 << "Lbl12" << "Specified temperature of output stream " << QRect(120, 2640, 3975, 255) << true << false;
    QTest::newRow("22 List12 shown") << 22 << "List12" << "" << QRect(4080, 2640, 1215, 255) << true << true;
    QTest::newRow("22 LblProd") << 22 << "LblProd" << "Stoichiometric factors of components" << QRect(120, 3000, 3255, 255) << true << true;
    QTest::newRow("22 TxtCompSt(2)") << 22 << "TxtCompSt(2)" << "" << QRect(4920, 3360, 615, 285) << true << true;
}

// Opens a fresh window for every row, so no control is seen in a state that an earlier check left
// behind.
void TestUnitDataControls::controlsAtOpening()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, place);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);
    FlowsheetModel &m = Model();
    SetUpUnit(m, type);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(type);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("frmData%1").arg(type));
    QCOMPARE(w->windowTitle(), QStringLiteral("Equipment Data"));
    auto *c = w->findChild<QWidget *>(name);
    QVERIFY2(c, qPrintable(name));
    // Labels and buttons have a caption to compare. For a text box or a list neither cast
    // succeeds, and the text column of that row goes unused.
    if (auto *label = qobject_cast<QLabel *>(c))
        QCOMPARE(label->text(), text);
    else if (auto *button = qobject_cast<QAbstractButton *>(c))
        QCOMPARE(button->text(), text);
    QCOMPARE(Place(c), TwipsRect(place.x(), place.y(), place.width(), place.height()));
    // Asks for the control's own hidden flag, so the answer does not depend on whether the window
    // around it is on the screen.
    QCOMPARE(!c->isHidden(), shown);
    QCOMPARE(c->isEnabled(), enabled);
}

// Tab visits only the rows in sight: a unit with fewer outlets than the
// window has rows keeps the rows it does not have below the lower edge, out
// of reach, until the window grows over them.
void TestUnitDataControls::tabVisitsOnlyTheRowsInSight_data()
{
    // The chain lists the stops in the order Tab reaches them, starting with Cancel and OK, which
    // both types have.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("outlets");
    QTest::addColumn<int>("option");   // clicked first, 0 none
    QTest::addColumn<QStringList>("chain");
    const QStringList frame{"CmdCancel", "CmdOK"};
    QTest::newRow("divider of two outlets")
        << 3 << 2 << 0 << frame + QStringList{"List4", "List5", "TxtFields(10)", "TxtFields(11)"};
    QTest::newRow("divider of five outlets")
        << 3 << 5 << 0
        << frame + QStringList{"List4", "List5", "List6", "List7", "List8", "TxtFields(10)", "TxtFields(11)",
                               "TxtFields(12)", "TxtFields(13)", "TxtFields(14)"};
    // One option button stands for the whole set in the chain: the first while none is set, and
    // the set one after a click, as the next row shows.
    QTest::newRow("purge at its design height") << 6 << 0 << 0 << frame + QStringList{"List4", "Option1"};
    // The second option makes the window taller, which brings the quantity box and the component
    // list into reach.
    QTest::newRow("purge grown by its second option")
        << 6 << 0 << 2 << frame + QStringList{"List4", "Option2", "TxtFields(10)", "List12"};
}

void TestUnitDataControls::tabVisitsOnlyTheRowsInSight()
{
    QFETCH(int, type);
    QFETCH(int, outlets);
    QFETCH(int, option);
    QFETCH(QStringList, chain);
    // Keyboard focus moves only inside an active window, so the area is activated and waited for
    // before any unit window opens.
    QApplication::setActiveWindow(scope_.area->area());
    QVERIFY(QTest::qWaitForWindowActive(scope_.area->area()));
    SetUpUnit(Model(), type, 3, outlets);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(type);
    QVERIFY(w);
    if (option) {
        QRadioButton *o = w->Option[option];
        // A radio button answers to clicks on its circle and its text, not on the empty space
        // beside them. A point 5 pixels from the left edge hits the circle however wide the button
        // is.
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, o->height() / 2));
        QVERIFY(o->isChecked());
    }
    QCOMPARE(tvtest::TabChain(w), chain);
    // Walking backwards has to meet the same stops in the opposite order. This catches a row out
    // of sight that can be reached from one side only.
    std::reverse(chain.begin(), chain.end());
    QCOMPARE(tvtest::TabChain(w, true), chain);
}

// Makes picks in a window, cancels it, and looks for traces in three places: the unit's row, the
// diagram's stream labels, and the window when it is opened again.
void TestUnitDataControls::cancelStoresNothing()
{
    FlowsheetModel &m = Model();
    SetUpUnit(m, 2);
    frmUnits *editor = form<frmUnits>();
    UnitDataForm *w = OpenUnit(2);
    Fill(w, {"pick 10=Undefined", "pick 4=2"});
    // Taken after the picks and just before the button, so the comparison below covers what Cancel
    // itself does.
    const QStringList before = Row(m, 1, 100);
    PressButton(w->CmdCancel);
    QVERIFY(!IsOpen(2));
    QCOMPARE(Row(m, 1, 100), before);
    // A stored destination would show as a labelled stream in the editor's diagram; with nothing
    // stored there are none.
    QCOMPARE(StreamLabels(editor->diagram()), QStringList());
    // The next opening starts from a fresh Load.
    w = OpenUnit(2);
    QVERIFY(w->TxtFields[4]->text().isEmpty());
    QVERIFY(!w->List[4]->isHidden());
}

// Switches between the two options with a temperature typed in between, to show that going back to
// the first option undoes the second: height, typed value, list and units label all return to how
// they opened.
void TestUnitDataControls::mixerOptions()
{
    FlowsheetModel &m = Model();
    SetUpUnit(m, 1);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(1);
    // Load sets no height; the options do.
    QCOMPARE(w->windowHeightTwips(), 2400);
    // No option is preset, so the user has to choose one.
    QVERIFY(!w->Option[1]->isChecked() && !w->Option[2]->isChecked());
    QCOMPARE(w->Picker[10]->items(), PhaseList());
    QCOMPARE(w->Picker[12]->items(), (QStringList{"Enter", "Undefined"}));
    SetChecked(w->Option[2]);
    QCOMPARE(w->windowHeightTwips(), 2805);
    // "Enter" stands for a value to be typed: it opens the box and shows the units label beside
    // it.
    w->Picker[12]->pick("Enter");
    QVERIFY(!w->LblTemp->isHidden());
    w->TxtFields[12]->setText("350");
    SetChecked(w->Option[1]);
    QVERIFY(!w->Option[2]->isChecked());
    QCOMPARE(w->windowHeightTwips(), 2400);
    // The typed 350 has to go. If it stayed in the hidden box, OK could store a temperature that
    // the chosen option does not use.
    QVERIFY(w->TxtFields[12]->text().isEmpty());
    QVERIFY(w->TxtFields[12]->isHidden());
    QVERIFY(!w->List[12]->isHidden());
    QVERIFY(w->LblTemp->isHidden());
    w->Picker[10]->pick("Undefined");
    w->Picker[4]->pick("P");
    PressButton(w->CmdOK);
    // "Undefined" is stored as 0, the first option as 1, and the temperature row that was emptied
    // as 0. P is turned into the id of the first product.
    QCOMPARE(m.UnitTable(1, 10), 0.0f);
    QCOMPARE(m.UnitTable(1, 11), 1.0f);
    QCOMPARE(m.UnitTable(1, 12), 0.0f);
    QCOMPARE(m.UnitTable(1, 4), ProductId(1));
}

// The units label follows the choice. It shows while a number is expected, and hides when the
// question is asked again or answered with "Undefined", which is written into the box as a word.
void TestUnitDataControls::enterUndefinedPicker()
{
    FlowsheetModel &m = Model();
    SetUpUnit(m, 2);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(2);
    w->Picker[10]->pick("Enter");
    QVERIFY(!w->LblPres->isHidden());
    QVERIFY(w->TxtFields[10]->isEnabled());
    w->Picker[10]->askAgain();
    QVERIFY(w->LblPres->isHidden());
    w->Picker[10]->pick("Undefined");
    QCOMPARE(w->TxtFields[10]->text(), QStringLiteral("Undefined"));
    QVERIFY(w->LblPres->isHidden());
}

void TestUnitDataControls::quantityOptions()
{
    FlowsheetModel &m = Model();
    SetUpUnit(m, 6);
    // Set before the window opens. It decides the wording checked below: the flow is in Kmoles/hr
    // and the fraction is a mole fraction.
    m.MassBasis = 0;
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(6);
    QCOMPARE(w->Picker[12]->items(), (QStringList{"Sugar", "Water", "Fibre"}));
    SetChecked(w->Option[1]);
    QCOMPARE(w->windowHeightTwips(), 3120);
    QCOMPARE(w->Lbl[10]->text(), QStringLiteral("Total output process flow"));
    // Looked up once and used again after the options change, since an option shows, hides or
    // captions the label but does not replace it.
    QLabel *quantityUnit = w->control<QLabel>("LblQuan");
    QVERIFY(quantityUnit);
    QCOMPARE(quantityUnit->text(), QStringLiteral("Kmoles/hr"));
    // The second option takes a component and a flow. Both are filled in so that the third option
    // has something to clear.
    SetChecked(w->Option[2]);
    w->Picker[12]->pick("Water");
    w->TxtFields[10]->setText("5");
    SetChecked(w->Option[3]);
    QCOMPARE(w->windowHeightTwips(), 3495);
    QCOMPARE(w->Lbl[10]->text(), QStringLiteral("Output mole fraction of one component"));
    // A fraction has no unit, so the label that showed Kmoles/hr under the first option is hidden
    // under the third.
    QVERIFY(quantityUnit->isHidden());
    QVERIFY(w->TxtFields[10]->text().isEmpty());
    QVERIFY(w->TxtFields[12]->text().isEmpty());
    QVERIFY(!w->List[12]->isHidden());
}

// In both rows the option opens entries that the steps then fill. The heights are those after the
// first click, and the same height is expected after the second.
void TestUnitDataControls::aSecondClickOnTheSetOptionKeepsTheEntries_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("height");          // after the option's first click
    QTest::addColumn<QStringList>("steps");   // Fill steps after it
    QTest::addColumn<QStringList>("kept");    // "k=text" boxes after the second click
    QTest::newRow("type 1, specified temperature")
        << 1 << 2 << 2805 << QStringList{"pick 12=Enter", "12=350"} << QStringList{"12=350"};
    QTest::newRow("type 6, flow of one component")
        << 6 << 2 << 3495 << QStringList{"pick 12=Water", "10=5"} << QStringList{"10=5", "12=Water"};
}

// The user's click on the option that is set already runs nothing: what was
// entered after its first click stays. The window that the first click grew
// shows whole.
void TestUnitDataControls::aSecondClickOnTheSetOptionKeepsTheEntries()
{
    QFETCH(int, type);
    QFETCH(int, option);
    QFETCH(int, height);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, kept);
    SetUpUnit(Model(), type);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(type);
    // The mouse clicks and the repaint comparison need a window that is really on the screen, so
    // the test waits for it.
    QVERIFY(QTest::qWaitForWindowExposed(w->window()));
    QRadioButton *o = w->Option[option];
    // A real mouse click, and not SetChecked, which runs the option again even when it is set: in
    // flasherControls a second SetChecked on the same option empties the box.
    auto click = [o] { QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, o->height() / 2)); };
    click();
    QVERIFY(o->isChecked());
    QCOMPARE(w->windowHeightTwips(), height);
    // Compares what is on the screen with a full repaint, so a strip left unpainted when the
    // window grew would fail here.
    QVERIFY(ShownAsRepainted(w->frame()));
    Fill(w, steps);
    click();
    QVERIFY(o->isChecked());
    QCOMPARE(w->windowHeightTwips(), height);
    for (const QString &box : kept) {
        // Splits "12=350" into the box number 12 and the text 350. Everything after the first
        // equals sign counts as text.
        const int k = box.section('=', 0, 0).toInt();
        QCOMPARE(w->TxtFields[k]->text(), box.section('=', 1));
        // The text alone is not enough: a rerun of the option would also hide the box and bring
        // back the list.
        QVERIFY(w->TxtFields[k]->isVisibleTo(w));
    }
}

void TestUnitDataControls::evaporatorCaptionsAndRoleBoxes()
{
    FlowsheetModel &m = Model();
    SetUpUnit(m, 9);
    // Raised before the window opens, so that its source list offers F1 to F3.
    m.FeedCount = 3;
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(9);
    // Each component adds a row of 360 twips: three components give 4200 + 1080 = 5280.
    QCOMPARE(w->windowHeightTwips(), 4200 + 360 * 3);
    // These three labels get their words from the chosen option and are blank until then.
    for (int k : {6, 11, 12})
        QVERIFY(w->Lbl[k]->text().isEmpty());
    QCOMPARE(w->Picker[10]->items(), (QStringList{"F1", "F2", "F3", "2", "3", "4"}));
    QCOMPARE(w->Picker[6]->items(), (QStringList{"P", "2", "3", "4"}));
    SetChecked(w->Option[1]);
    QCOMPARE(w->Lbl[6]->text(), QStringLiteral("Destination Unit Number of heating medium"));
    QCOMPARE(w->Lbl[11]->text(), QStringLiteral("Vaporization Temperature"));
    QCOMPARE(w->Lbl[12]->text(), QStringLiteral("Vaporization Pressure"));
    // The same three labels change from heating and vaporization to cooling and condensation, so
    // nothing of the first option's wording may remain.
    SetChecked(w->Option[2]);
    QVERIFY(!w->Option[1]->isChecked());
    QCOMPARE(w->Lbl[6]->text(), QStringLiteral("Destination Unit Number of cooling medium"));
    QCOMPARE(w->Lbl[11]->text(), QStringLiteral("Condensation Temperature"));
    QCOMPARE(w->Lbl[12]->text(), QStringLiteral("Condensation Pressure"));

    // Role boxes: names on the rows of the components, one role a row.
    QCOMPARE(w->LblComp[2]->text(), QStringLiteral("Water"));
    // There are three components, so row 4 has boxes but no name.
    QVERIFY(w->LblComp[4]->text().isEmpty());
    QCOMPARE(w->LblMis->text(), QStringLiteral("Miscible Liq."));
    QCOMPARE(w->LblImm->text(), QStringLiteral("Immiscible Liq."));
    QCOMPARE(w->LblNco->text(), QStringLiteral("Non-Cond. Gas"));
    SetChecked(w->Checkmis[3]);
    // A tick closes the other two roles of its own row and leaves row 2 alone. Taking the tick
    // away opens them again.
    QVERIFY(!w->Checkimm[3]->isEnabled() && !w->Checknco[3]->isEnabled());
    QVERIFY(w->Checkimm[2]->isEnabled());
    SetChecked(w->Checkmis[3], false);
    QVERIFY(w->Checkimm[3]->isEnabled() && w->Checknco[3]->isEnabled());
    // A box below the flowsheet's components is never counted.
    SetChecked(w->Checkmis[5]);
    Fill(w, {"11=373", "12=101", "pick 10=F3", "pick 4=P", "pick 5=P", "pick 6=P"});
    PressButton(w->CmdOK);
    // Column 14 would count the tick in row 5 if that row were taken in; it stays 0.
    QCOMPARE(m.UnitTable(1, 14), 0.0f);
    QCOMPARE(m.UnitTable(1, ColLastColumn), 16.0f);
    // The text F3 is turned into the id of the third feed before it is stored.
    QCOMPARE(m.UnitTable(1, 10), FeedId(3));
}

void TestUnitDataControls::separatorKeyComponentOutsideTheComponents()
{
    // A key component number that names no component shows an empty box,
    // and the OK asks for one.
    FlowsheetModel &m = Model();
    SetUpUnit(m, 5);
    // Each entry is a column and its value in row 1. Column 14 holds the key component, and 9 lies
    // beyond the three components of this flowsheet.
    SetCells(m, 1, "4=2;5=3;10=1;11=0;12=0;13=0.5;14=9");
    // Makes the window open on the stored cells and not empty, so the cells have to be written
    // before OpenUnit.
    m.ModifyDataMode = 1;
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(5);
    auto *keyComponent = w->control<QLineEdit>("TxtKeyComp");
    QVERIFY(keyComponent);
    QVERIFY(keyComponent->text().isEmpty());
    const QStringList before = Row(m, 1, 100);
    PressButton(w->CmdOK);
    // OK stops at the key component with one message and stores nothing, as the unchanged row
    // shows. The window stays open, so the entry can be put right and OK pressed again.
    QCOMPARE(scope_.messages->take(), MessageRecorder::warned("Check name of key component for mistakes"));
    QCOMPARE(Row(m, 1, 100), before);
    // Clicking the caption asks again; a pick is then accepted.
    emit w->control<ClickLabel>("LblKeyComp")->clicked();
    QVERIFY(!w->control<QListWidget>("ListKeyComp")->isHidden());
    w->Picker[11]->pick("Fibre");
    PressButton(w->CmdOK);
    // The stored number is the place in the component list: Sugar 1, Water 2, Fibre 3.
    QCOMPARE(m.UnitTable(1, 14), 3.0f);
}

// Asking for a phase again empties its box. An OK with the box still empty must keep the number
// already stored and not write 0 over it.
void TestUnitDataControls::separatorPhaseAskedAgainKeepsTheStoredPhase()
{
    FlowsheetModel &m = Model();
    SetUpUnit(m, 5);
    SetCells(m, 1, "4=2;5=3;10=1;11=0;12=0;13=0.5;14=1;15=5;16=4");
    m.ModifyDataMode = 1;
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(5);
    // The stored 5 in column 15 is shown as its words, which proves that the window has read the
    // cells before the phase is asked again.
    QCOMPARE(w->TxtPhase[1]->text(), QStringLiteral("Liq/Gas"));
    emit w->LblPhase[1]->clicked();
    QVERIFY(w->TxtPhase[1]->text().isEmpty());
    QVERIFY(!w->ListPhase[1]->isHidden());
    PressButton(w->CmdOK);
    // Both phases are checked: the one asked again keeps its 5, and the untouched one its 4.
    QCOMPARE(m.UnitTable(1, 15), 5.0f);
    QCOMPARE(m.UnitTable(1, 16), 4.0f);
}

void TestUnitDataControls::condenserRoleBoxes()
{
    SetUpUnit(Model(), 12);
    FlowsheetModel &m = Model();
    // Changed after SetUpUnit and before the window opens, so the window is laid out for two
    // components.
    m.ComponentCount = 2;
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(12);
    // One row less than with three components, where captionsAtOpening expects 4920: 4920 - 360 =
    // 4560.
    QCOMPARE(w->windowHeightTwips(), 4560);
    QCOMPARE(w->LblComp[1]->text(), QStringLiteral("Sugar"));
    QCOMPARE(w->LblComp[2]->text(), QStringLiteral("Water"));
    QVERIFY(w->LblComp[3]->text().isEmpty());
    // The boxes of row 3 exist although there is no third component, which makes the tick further
    // down possible.
    QCOMPARE(w->Checkmis[3]->objectName(), QStringLiteral("Checkmis(3)"));
    QCOMPARE(w->Checknco[1]->y(), w->LblComp[1]->y());

    SetChecked(w->Checkmis[1]);
    QVERIFY(!w->Checkimm[1]->isEnabled());
    QVERIFY(!w->Checknco[1]->isEnabled());
    QVERIFY(w->Checkimm[2]->isEnabled());
    SetChecked(w->Checkmis[1], false);
    QVERIFY(w->Checkimm[1]->isEnabled());
    QVERIFY(w->Checknco[1]->isEnabled());

    // A box in a row beyond the components is neither counted nor stored.
    Fill(w, {"10=310", "11=100", "13=300", "12=320", "pick 4=2", "pick 5=3"});
    // Two ticks, one in a row with a component and one in a row without, so that the stored row
    // shows which of them counts.
    SetChecked(w->Checknco[2]);
    SetChecked(w->Checkmis[3]);
    PressButton(w->CmdOK);
    // Row gives columns 1 to 19 and mid(14) drops the first fourteen, leaving columns 15 to 19.
    // The 2 in column 18 is the ticked component. Component 3 appears nowhere: column 19 is 0, and
    // the last column in use is 18.
    QCOMPARE(Row(m, 1, 19).mid(14), (QStringList{"0", "0", "1", "2", "0"}));
    QCOMPARE(m.UnitTable(1, ColLastColumn), 18.0f);
}

// Goes through the temperature row, the pair of ticks and the role boxes in one window, then
// presses OK once. What is stored at the end is therefore the sum of the last state of each part.
void TestUnitDataControls::flasherControls()
{
    FlowsheetModel &m = Model();
    SetUpUnit(m, 21);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(21);
    // The temperature opens with a specified temperature only.
    QVERIFY(!w->Lbl[11]->isEnabled());
    QVERIFY(w->List[11]->isHidden());
    QVERIFY(w->TxtFields[11]->isHidden());
    QVERIFY(w->LblTemp->isHidden());
    SetChecked(w->Option[3]);
    // A specified temperature opens the row in two steps: the option enables the label and shows
    // the list, and "Enter" in that list then brings the box and its units.
    QVERIFY(w->Lbl[11]->isEnabled());
    QVERIFY(!w->List[11]->isHidden());
    QCOMPARE(w->Picker[11]->items(), (QStringList{"Enter", "Undefined"}));
    w->Picker[11]->pick("Enter");
    QVERIFY(!w->LblTemp->isHidden());
    w->TxtFields[11]->setText("350");
    // Choosing it again empties the box and asks again; the units label stays.
    SetChecked(w->Option[3]);
    QVERIFY(w->TxtFields[11]->text().isEmpty());
    QVERIFY(w->TxtFields[11]->isHidden());
    QVERIFY(!w->List[11]->isHidden());
    QVERIFY(!w->LblTemp->isHidden());
    SetChecked(w->Option[1]);
    QVERIFY(!w->Option[3]->isChecked());
    QVERIFY(!w->Lbl[11]->isEnabled());
    QVERIFY(w->List[11]->isHidden());
    // Leaving the option hides the units label too, although choosing the same option again had
    // left it in place.
    QVERIFY(w->LblTemp->isHidden());

    // Check1 and Check2 disable each other.
    QCheckBox *check1 = TickOf(w, 1), *check2 = TickOf(w, 2);
    // Both must exist before they are used, since the lines below go through the pointers.
    QVERIFY(check1 && check2);
    check1->click();
    QVERIFY(!check2->isEnabled());
    check1->click();
    QVERIFY(check2->isEnabled());
    // This tick is left on, and the stored row shows it: column 13 holds 2, for the second box.
    check2->click();
    QVERIFY(!check1->isEnabled());
    QVERIFY(check2->isEnabled());

    // One role per component.
    w->roleBox(3, Miscible)->click();
    QVERIFY(!w->roleBox(3, Immiscible)->isEnabled());
    QVERIFY(!w->roleBox(3, NonCondensable)->isEnabled());
    QVERIFY(w->roleBox(2, Immiscible)->isEnabled());
    w->roleBox(3, Miscible)->click();
    QVERIFY(w->roleBox(3, Immiscible)->isEnabled());
    QCOMPARE(w->LblComp[2]->text(), QStringLiteral("Water"));
    QVERIFY(w->LblComp[4]->text().isEmpty());
    // The last role row is in sight even with three components, so a tick in an unused row is
    // something the user can really do.
    QVERIFY(!w->roleBox(14, Miscible)->isHidden());

    // A box ticked beyond ComponentCount is neither counted nor stored.
    Fill(w, {"12=100", "pick 4=2", "pick 5=3", "role 4=mis", "role 1=imm"});
    PressButton(w->CmdOK);
    // The tick in row 4 is left out, so the miscible count is 0, while the tick for component 1
    // gives an immiscible count of 1.
    QCOMPARE(m.UnitTable(1, 14), 0.0f);
    QCOMPARE(m.UnitTable(1, 15), 1.0f);
    QCOMPARE(m.UnitTable(1, 17), 1.0f);
    QCOMPARE(m.UnitTable(1, ColLastColumn), 18.0f);
    QCOMPARE(m.UnitTable(1, 13), 2.0f);
    // The first option was chosen last, and its number is what is stored.
    QCOMPARE(m.UnitTable(1, 10), 1.0f);
}

// Checks the lists and the grid at opening, then moves through the options and stores. The last
// option chosen before OK is the second, so column 11 gets 2.
void TestUnitDataControls::reactorControls()
{
    FlowsheetModel &m = Model();
    SetUpUnit(m, 22);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(22);
    QCOMPARE(w->Picker[10]->items(), PhaseList());
    QCOMPARE(w->Picker[14]->items(), (QStringList{"Sugar", "Water", "Fibre"}));
    QCOMPARE(w->Picker[12]->items(), (QStringList{"Enter", "Undefined"}));
    QVERIFY(!w->TxtFields[13]->isHidden());
    // A component's name is text and stands on the left.
    QVERIFY(w->TxtFields[14]->alignment() & Qt::AlignLeft);
    // All the factor boxes exist, and those beyond the third component are hidden.
    for (int c = 1; c <= MaxComponents; ++c)
        QCOMPARE(w->TxtCompSt[c]->isHidden(), c > 3);
    // Adiabatic closes the temperature row; a specified temperature opens it.
    SetChecked(w->Option[1]);
    QVERIFY(!w->Lbl[12]->isEnabled());
    QVERIFY(w->List[12]->isHidden());
    SetChecked(w->Option[3]);
    QVERIFY(w->Lbl[12]->isEnabled());
    QVERIFY(!w->List[12]->isHidden());
    // Puts the word into the box, so that the next option has something to clear.
    w->Picker[12]->pick("Undefined");
    QCOMPARE(w->TxtFields[12]->text(), QStringLiteral("Undefined"));
    // Choosing adiabatic after a typed temperature stores 0.
    SetChecked(w->Option[2]);
    QVERIFY(w->TxtFields[12]->text().isEmpty());
    Fill(w, {"pick 10=Undefined", "pick 14=Fibre", "13=0.25", "pick 4=P"});
    PressButton(w->CmdOK);
    QCOMPARE(m.UnitTable(1, 11), 2.0f);
    // The box was emptied by the change of option, and an empty temperature is stored as 0.
    QCOMPARE(m.UnitTable(1, 12), 0.0f);
    QCOMPARE(m.UnitTable(1, 14), 3.0f);
    QCOMPARE(m.UnitTable(1, 4), ProductId(1));
}

// The smallest grid, one outlet with one component, and one of three by three.
void TestUnitDataControls::productsSeparatorGrid_data()
{
    QTest::addColumn<int>("outlets");
    QTest::addColumn<int>("components");
    QTest::newRow("4, one component") << 1 << 1;
    QTest::newRow("4, three outlets, three components") << 3 << 3;
}

// An outlet's column of boxes a destination, a component's row of boxes a
// component.
void TestUnitDataControls::productsSeparatorGrid()
{
    QFETCH(int, outlets);
    QFETCH(int, components);
    FlowsheetModel &m = Model();
    SetUpUnit(m, 4, components, outlets);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(4);
    QVERIFY(w);
    // Outlet j uses field number 3 + j, so the first destination is field 4. A spare outlet keeps
    // its label, disabled, while its list, its column heading and its boxes are hidden.
    for (int j = 1; j <= MaxOutlets; ++j) {
        QCOMPARE(w->Lbl[3 + j]->isEnabled(), j <= outlets);
        QCOMPARE(w->List[3 + j]->isHidden(), j > outlets);
        QCOMPARE(w->control<QLabel>(qPrintable(QStringLiteral("LblOut%1").arg(j)))->isHidden(), j > outlets);
        // A box shows only when both its outlet and its component exist. With three of each, nine
        // boxes are in sight.
        for (int c = 1; c <= MaxComponents; ++c)
            QCOMPARE(w->TxtCompOut[j][c]->isHidden(), j > outlets || c > components);
    }
    QCOMPARE(w->LblComp[1]->text(), QStringLiteral("Sugar"));
    // Looks at the first name beyond the components, label 4 for three of them. With 14 there is
    // no label 15, so the index stays at 14 and a name is expected there.
    QCOMPARE(w->LblComp[components + 1 <= 14 ? components + 1 : 14]->text().isEmpty(), components < 14);
}

// Two components share a row of 360 twips. One component takes 1 row, three take 2 and fourteen
// take 7, so the heights are 4200, 4200 + 360 = 4560 and 4200 + 6 * 360 = 6360.
void TestUnitDataControls::partialSeparatorGrid_data()
{
    QTest::addColumn<int>("components");
    QTest::addColumn<int>("height");
    QTest::newRow("1") << 1 << 4200;
    QTest::newRow("3") << 3 << 4560;
    QTest::newRow("14") << 14 << 6360;
}

void TestUnitDataControls::partialSeparatorGrid()
{
    QFETCH(int, components);
    QFETCH(int, height);
    FlowsheetModel &m = Model();
    SetUpUnit(m, 5, components);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(5);
    QCOMPARE(w->windowHeightTwips(), height);
    // Boxes and names beyond the components differ: the boxes are hidden, while the labels are
    // merely blank.
    for (int c = 1; c <= MaxComponents; ++c) {
        QCOMPARE(w->TxtCompOut[1][c]->isHidden(), c > components);
        QCOMPARE(w->LblComp[c]->text().isEmpty(), c > components);
    }
    // Two components a row: odd ones on the left.
    QCOMPARE(w->TxtCompOut[1][1]->objectName(), QStringLiteral("TxtCompOut1(1)"));
    // Component 2 stands to the right of 1, and component 3 starts a new row below, back at the
    // left edge.
    QVERIFY(w->LblComp[2]->x() > w->LblComp[1]->x());
    QCOMPARE(w->LblComp[3]->x(), w->LblComp[1]->x());
    QVERIFY(w->LblComp[3]->y() > w->LblComp[2]->y());
    // The key component and its fraction by their own names.
    auto *keyComponent = w->control<QLineEdit>("TxtKeyComp");
    auto *keyFraction = w->control<QLineEdit>("TxtFrKeyComp");
    auto *keyList = w->control<QListWidget>("ListKeyComp");
    QVERIFY(keyComponent && keyFraction && keyList);
    // The same objects under two names: the numbered places 10 and 11 point to the controls with
    // names of their own. Code that goes through the numbers therefore reaches them as well.
    QCOMPARE(w->TxtFields[11], keyComponent);
    QCOMPARE(w->TxtFields[10], keyFraction);
    QCOMPARE(w->List[11], keyList);
    QCOMPARE(w->Lbl[11], w->control<ClickLabel>("LblKeyComp"));
    QCOMPARE(w->Lbl[10], w->control<ClickLabel>("LblFrKeyComp"));
    QCOMPARE(w->Picker[11]->items(), ComponentList(m));
    QVERIFY(keyFraction->isEnabled() && !keyFraction->isHidden());
    QCOMPARE(w->PhasePicker[1]->box()->objectName(), QStringLiteral("TxtPhase1"));
    QCOMPARE(w->PhasePicker[2]->items(), PhaseList());
}

// The heavy phase is marked by component, with marks and names laid out in two columns and cut off
// after the third component.
void TestUnitDataControls::lightHeavySeparatorGrid()
{
    FlowsheetModel &m = Model();
    SetUpUnit(m, 19);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(19);
    for (int c = 1; c <= MaxComponents; ++c) {
        QCOMPARE(MarkOf(w, c)->isHidden(), c > 3);
        QCOMPARE(w->LblComp[c]->text(), c <= 3 ? m.ComponentNames(c) : QString());
    }
    // Component 3 is on the left of the second row and component 2 on the right of the first, one
    // row of 360 twips higher.
    QCOMPARE(Place(w->LblComp[3]), TwipsRect(120, 3000, 2055, 255));
    QCOMPARE(Place(w->LblComp[2]), TwipsRect(2880, 2640, 2055, 255));
}

// Supplies the program's main for this class. The class is declared in a .cpp with Q_OBJECT, so
// the moc output is included right after it.
TV_GUI_TEST_MAIN(TestUnitDataControls)
#include "tst_unitdatacontrols.moc"
