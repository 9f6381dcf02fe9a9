// Every unit data window opened from the editor's hand-over: filled in as a
// user would, refused with the first failing check's message and nothing
// changed, stored and labelled on the editor's diagram; its height by
// outlets and components; and reopened with its stored values in a "Modify
// Units Data" pass, where confirmed unchanged it stores the same record.

#include "TestMain.h"
#include "UnitDataFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace tv;
using namespace tvtest;

// Runs each unit window through two journeys plus a height check, one data row per case. The
// `_data` slots hold the cases and the slots of the same name play them: `firstPass` fills a blank
// window, has it refused once and then accepted, while `modifyPass` starts from a stored record
// and confirms it untouched. Both read unit 1's row in the shared model and the editor's diagram,
// so the model must be set up and the editor form fetched before `OpenUnit` is called.
class TestUnitDataWindows : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls `init` and `cleanup` around every data row, not once per test function, so a
    // row must not count on anything an earlier row left behind.
    void init() { scope_.begin(); }
    void cleanup() { scope_.end(); }
    // Qt Test pairs a test with its data by name: `firstPass_data` feeds `firstPass`. Renaming one
    // of the two alone leaves the test without its rows.
    void firstPass_data();
    void firstPass();
    void heights_data();
    void heights();
    void modifyPass_data();
    void modifyPass();

private:
    // Holds the message recorder that `firstPass` empties with `take()` after the refused OK.
    WindowFixture scope_;
};

void TestUnitDataWindows::firstPass_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("outlets");          // 0: as the type picture leaves it
    QTest::addColumn<double>("preset");        // the code type 10's picture chose
    // Steps run in order and the order matters: "pick 10=Enter" has to come before "10=150",
    // because the pick opens the way for a typed value.
    QTest::addColumn<QStringList>("wrong");    // steps before a refused OK
    QTest::addColumn<QString>("message");
    // Applied on top of the wrong steps in the same window, so the accepted input is both lists
    // together, with a later step replacing an earlier one for the same box.
    QTest::addColumn<QStringList>("right");    // steps then added for an accepted OK
    // Written as column=value pairs. Destinations are coded: a unit is stored as its number and P
    // as 0.1. Where column 3 is listed here it equals the last column in use, such as 3=18 for a
    // record ending at column 18. An empty text lists no cells.
    QTest::addColumn<QString>("cells");        // of row 1 after it
    // Captions of the labels in use. F8, F13 and F17 read 1 when unit 1 feeds unit 2, 3 or 4
    // respectively, and a P label names the destination, with P1 for the first product.
    QTest::addColumn<QStringList>("labels");

    // Liquid is stored as 2 in column 10, the chosen option as 2 in column 11 and the typed
    // temperature in column 12. Choosing "Enter" without typing a number is what gets refused.
    QTest::newRow("1") << 1 << 0 << 0.0
        << QStringList{"option 2", "pick 4=2", "pick 10=Liquid"} << "Check specified temperature of output stream for mistakes" << QStringList{"pick 12=Enter", "12=350"} << "4=2;10=2;11=2;12=350" << QStringList{"F8=1", "P3=2"};
    QTest::newRow("2") << 2 << 1 << 0.0
        << QStringList{"pick 4=2"} << "Check specified pressure of output stream for mistakes" << QStringList{"pick 10=Enter", "10=150"} << "" << QStringList{"F8=1", "P3=2"};
    // Both attempts use the same three numbers, which add up to 1 in decimal; only the order
    // differs. The outcome therefore turns on rounding while the fractions are summed, so do not
    // reorder or tidy these values.
    QTest::newRow("3") << 3 << 3 << 0.0
        << QStringList{"10=0.06", "11=0.66", "12=0.28", "pick 4=2", "pick 5=4", "pick 6=P"} << "Check fractions for mistakes" << QStringList{"11=0.28", "12=0.66"} << "" << QStringList{"F8=1", "F17=1", "P2=2", "P3=4", "P4=P1"};
    // The grid key is outlet.component, and a component's shares are added over the outlets: 0.5 +
    // 0.5 for component 1 and 1 + 0 for component 2 pass. Component 3, Fibre, has no shares until
    // "grid 2.3=1", after which its blank first outlet does no harm.
    QTest::newRow("4") << 4 << 2 << 0.0
        << QStringList{"grid 1.1=0.5", "grid 2.1=0.5", "grid 1.2=1", "grid 2.2=0", "pick 4=3", "pick 5=3"} << "Check distribution of component Fibre for mistakes" << QStringList{"grid 2.3=1", "pick 5=P", "phase 1=Liquid"} << "" << QStringList{"F13=1", "P2=3", "P4=P1"};
    // Box numbers and columns differ here. The three grid fractions go to columns 10 to 12, the
    // 0.2 typed in box 10 goes to column 13 and the component Water to column 14 as 2. The first
    // phase, never chosen, is stored as 0 and Gas as 3.
    QTest::newRow("5") << 5 << 0 << 0.0
        << QStringList{"pick 11=Water", "10=0.2", "grid 1=0.5", "grid 2=0.25", "pick 4=P", "pick 5=3"} << "Check fractions of 1st output stream for mistakes" << QStringList{"grid 3=0.25", "phase 2=Gas"} << "4=0.1;5=3;10=0.5;11=0.25;12=0.25;13=0.2;14=2;15=0;16=3" << QStringList{"F13=1", "P2=P1", "P4=3"};
    QTest::newRow("6") << 6 << 2 << 0.0
        << QStringList{"option 2", "10=12.5", "pick 4=P"} << "Check component name for mistakes" << QStringList{"pick 12=Water"} << "" << QStringList{"P1=PM", "P3=P1"};
    QTest::newRow("7") << 7 << 2 << 0.0
        << QStringList{"11=350", "pick 4=4", "pick 5=4"} << "Check specified stream starting unit number for mistakes" << QStringList{"pick 10=F2", "pick 5=P"} << "" << QStringList{"F17=1", "P2=4", "P4=P1"};
    // Outlet and inlet are both 300 at first, so this row pins down that equal temperatures are
    // refused as well, not just a lower outlet. At 310 against 300 the window accepts.
    QTest::newRow("8") << 8 << 0 << 0.0
        << QStringList{"10=320", "12=300", "11=300", "pick 4=4"} << "Outlet temperature of cooling water is less than the inlet temperature" << QStringList{"11=310"} << "4=4;5=0.02;10=320;11=310;12=300;13=2" << QStringList{"F4=WW", "F17=1", "P2=4", "P4=WW"};
    // One miscible liquid is refused and two are accepted. Columns 14 to 16 then hold the counts
    // of miscible, immiscible and non-condensing components (2, 0, 0), followed by the component
    // numbers 2 and 3. The stream start F2 is stored as 0.2.
    QTest::newRow("9") << 9 << 0 << 0.0
        << QStringList{"11=373", "12=101", "role 2=mis", "pick 4=P", "pick 5=2", "pick 6=3"} << "Check number of miscible liquids for mistakes" << QStringList{"role 3=mis", "pick 10=F2", "option 2"} << "3=18;4=0.1;5=2;6=3;10=0.2;11=373;12=101;13=2;14=2;15=0;16=0;17=2;18=3" << QStringList{"F8=1", "F13=1", "P1=P1", "P2=2", "P4=3"};
    QTest::newRow("10 WS") << 10 << 2 << double(NonProcessWaterSteam)
        << QStringList{"10=350", "11=400", "12=400", "pick 4=2"} << "Temperature of saturated steam is less than the inlet water temperature" << QStringList{"12=300"} << "" << QStringList{"F4=WS", "F8=1", "P2=2", "P4=WS"};
    // Steam at 373 equals the vaporization temperature and is refused; 374 passes. With component
    // 1 as the only one given a role, the counts are 0, 0, 1 and the list is just 1, which makes
    // column 17 the last.
    QTest::newRow("11") << 11 << 0 << 0.0
        << QStringList{"10=373", "11=101", "12=373", "pick 4=2", "pick 5=P"} << "Temperature of saturated steam is less than the vaporization temperature" << QStringList{"12=374", "role 1=nco"} << "3=17;4=2;5=0.1;6=0.04;10=373;11=101;12=374;13=2;14=0;15=0;16=1;17=1" << QStringList{"F4=SW", "F8=1", "P1=2", "P2=P1", "P4=SW"};
    QTest::newRow("12") << 12 << 0 << 0.0
        << QStringList{"10=310", "11=100", "13=300", "12=320", "role 2=mis", "pick 4=2", "pick 5=P"} << "Check number of miscible liquids for mistakes" << QStringList{"role 3=mis"} << "" << QStringList{"F4=WW", "F8=1", "P1=2", "P2=P1", "P4=WW"};
    QTest::newRow("13") << 13 << 0 << 0.0
        << QStringList{"11=373", "12=374", "pick 4=2", "pick 5=P", "pick 6=4"} << "Check specified stream starting unit number for mistakes" << QStringList{"pick 10=F2"} << "" << QStringList{"F8=1", "F17=1", "P1=P1", "P2=2", "P4=4"};
    QTest::newRow("14") << 14 << 0 << 0.0
        << QStringList{"10=373", "12=373", "11=0.65", "pick 14=Water", "pick 4=3", "pick 5=2"} << "Temperature of of used water vapours is less than the stage evaporation temperature" << QStringList{"12=380"} << "" << QStringList{"F4=SW", "F8=1", "F13=1", "P1=2", "P2=3", "P4=SW"};
    // Both outlets first lead to unit 4, which is refused here; sending the second to P settles
    // it.
    QTest::newRow("15") << 15 << 0 << 0.0
        << QStringList{"11=350", "12=300", "pick 4=4", "pick 5=4"} << "Check streams for same destination" << QStringList{"pick 5=P"} << "" << QStringList{"F17=1", "P2=4", "P4=P1"};
    QTest::newRow("16") << 16 << 0 << 0.0
        << QStringList{"10=0.1", "11=350", "12=0.5", "13=399", "14=400", "pick 4=2"} << "Temperature of inlet hot water vapours is less than the temperature of outlet cold water" << QStringList{"13=401"} << "" << QStringList{"F2=AA", "F8=1", "P2=AA", "P4=2"};
    QTest::newRow("17") << 17 << 0 << 0.0
        << QStringList{"11=1.5", "12=300", "pick 4=P", "pick 5=3"} << "Check specified relative humidity of hot air output stream for mistakes" << QStringList{"11=0.8"} << "" << QStringList{"F13=1", "P2=P1", "P4=3"};
    QTest::newRow("18") << 18 << 0 << 0.0
        << QStringList{"10=300", "11=0.6", "12=1", "13=300", "14=300", "pick 4=2"} << "Temperature of outlet hot air is less than the temperature of inlet cold air" << QStringList{"14=312.5"} << "4=2;5=0.05;10=300;11=0.6;12=1;13=300;14=312.5;15=2" << QStringList{"F2=AA", "F8=1", "P2=AA", "P4=2"};
    // A mark step toggles its box, so the second "mark 2" clears it. Marking all three components
    // is refused; the two left are stored as the count 2 followed by their numbers 1 and 3.
    QTest::newRow("19") << 19 << 0 << 0.0
        << QStringList{"10=0.01", "11=0.02", "mark 1", "mark 2", "mark 3", "pick 4=P", "pick 5=4"} << "Check number of components consisting heavy phase for mistakes" << QStringList{"mark 2"} << "3=14;4=0.1;5=4;10=0.01;11=0.02;12=2;13=1;14=3" << QStringList{"F17=1", "P2=P1", "P4=4"};
    // Each fraction is limited on its own and the sum is not: 1.5 for Water is refused, yet 0.5
    // and 1 together pass. The blank third box is stored as 0, and so is the pressure left
    // Undefined.
    QTest::newRow("20") << 20 << 0 << 0.0
        << QStringList{"pick 11=Enter", "11=350", "pick 12=Undefined", "comp 1=0.5", "comp 2=1.5", "pick 4=2", "pick 5=3"} << "Check specified fraction of component Water for mistakes" << QStringList{"comp 2=1", "pick 10=F2", "option 2"} << "3=16;4=2;5=3;10=0.2;11=350;12=0;13=2;14=0.5;15=1;16=0" << QStringList{"F8=1", "F13=1", "P2=2", "P4=3"};
    // The tick goes to column 13 and the option to column 10. Roles given out of order are grouped
    // when stored: counts 2, 0, 1, then the miscible components 1 and 2, then component 3.
    QTest::newRow("21") << 21 << 0 << 0.0
        << QStringList{"option 3", "pick 11=Enter", "12=101.3", "pick 4=P", "pick 5=2", "role 1=mis", "role 3=nco"} << "Type of separation is not specified" << QStringList{"tick 1", "11=373.15", "role 2=mis"} << "3=20;4=0.1;5=2;10=3;11=373.15;12=101.3;13=1;14=2;15=0;16=1;17=1;18=2;19=3;20=0" << QStringList{"F8=1", "P2=P1", "P4=2"};
    // Unlike the fractions of type 20, these component values may be negative or above 1: -1 and 2
    // are stored as typed, and the blank one between them as 0.
    QTest::newRow("22") << 22 << 0 << 0.0
        << QStringList{"pick 10=Gas", "pick 14=Water", "13=1", "option 3", "pick 12=Enter", "pick 4=3"} << "Check specified temperature of output stream for mistakes" << QStringList{"12=450", "comp 1=-1", "comp 3=2"} << "4=3;10=3;11=3;12=450;13=1;14=2;15=-1;16=0;17=2" << QStringList{"F13=1", "P3=3"};
}

void TestUnitDataWindows::firstPass()
{
    QFETCH(int, type);
    QFETCH(int, outlets);
    QFETCH(double, preset);
    QFETCH(QStringList, wrong);
    QFETCH(QString, message);
    QFETCH(QStringList, right);
    QFETCH(QString, cells);
    QFETCH(QStringList, labels);

    FlowsheetModel &m = Model();
    SetUpUnit(m, type, 3, outlets, float(preset));
    frmUnits *editor = form<frmUnits>();
    // Gives the accepted OK something to undo: the end of the test expects image 1 disabled and
    // image 2 enabled.
    editor->Frame1->change([](DiagramState &d) { d.Images(1).enabled = true; });
    UnitDataForm *w = OpenUnit(type);
    QVERIFY(w);
    // The type is padded to two digits, so type 1 must open `frmData01` and type 22 `frmData22`.
    QCOMPARE(w->objectName(), QStringLiteral("frmData%1").arg(type, 2, 10, QLatin1Char('0')));
    QCOMPARE(w->windowTitle(), QStringLiteral("Equipment Data"));
    QCOMPARE(w->TxtFields[1]->text(), QStringLiteral("1"));
    QCOMPARE(w->TxtFields[2]->text(), QString::number(type));

    Fill(w, wrong);
    // Both snapshots are taken after the filling and just before OK, so a difference found below
    // can only come from the refused OK.
    const QStringList rowBefore = Row(m, 1, 100);
    const DiagramState diagramBefore = editor->diagram();
    PressButton(w->CmdOK);
    QCOMPARE(scope_.messages->take(), MessageRecorder::warned(message));
    QVERIFY(IsOpen(type));
    QCOMPARE(Row(m, 1, 100), rowBefore);
    QVERIFY(editor->diagram() == diagramBefore);
    // Several rows already have P chosen as a destination at this point; a refused OK must not
    // have counted it as a product.
    QCOMPARE(m.ProductCount, std::int16_t(0));
    QCOMPARE(m.UnitProductCount(1), std::int16_t(0));

    Fill(w, right);
    PressButton(w->CmdOK);
    QVERIFY(!IsOpen(type));
    // Checked after the window has closed, against the model itself rather than the boxes.
    TV_CHECKED(CompareCells(m, cells));
    QCOMPARE(StreamLabels(editor->diagram()), labels);
    // The editor's labels show what the diagram holds, and the walk has
    // moved on to unit 2.
    for (int i = 1; i <= StreamLabelCount; ++i) {
        QCOMPARE(editor->Frame1->LblF[i]->text(), editor->diagram().LblF(i).caption);
        QCOMPARE(editor->Frame1->LblP[i]->text(), editor->diagram().LblP(i).caption);
    }
    QVERIFY(!editor->diagram().Images(1).enabled);
    QVERIFY(editor->diagram().Images(2).enabled);
}

void TestUnitDataWindows::heights_data()
{
    QTest::addColumn<int>("index");   // into HeightCases()
    // The row carries the index into the full table, not its own position, so leaving out a case
    // without a positive window height does not shift the ones after it.
    for (std::size_t i = 0; i < HeightCases().size(); ++i)
        if (HeightCases()[i].window > 0)
            QTest::newRow(HeightCases()[i].tag) << int(i);
}

void TestUnitDataWindows::heights()
{
    QFETCH(int, index);
    const HeightCase &h = HeightCases()[std::size_t(index)];
    FlowsheetModel &m = Model();
    SetUpUnit(m, h.type, h.components, h.outlets, h.preset);
    // Called for its effect alone; the editor has to be there before a unit window is opened from
    // it.
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(h.type);
    QVERIFY(w);
    QCOMPARE(w->windowHeightTwips(), h.window);
    // Every destination list is the unit's DestinationList.
    QCOMPARE(w->Picker[4]->items(), (QStringList{"P", "2", "3", "4"}));
}

void TestUnitDataWindows::modifyPass_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("outlets");     // 0: as the type picture leaves it
    QTest::addColumn<double>("preset");   // the code type 10's picture chose
    QTest::addColumn<QString>("stored");
    // A number is expected with a blank where its minus sign would stand and no zero before the
    // point: 0.5 reads " .5", while -1 reads "-1". The comparison is exact, so these blanks count.
    QTest::addColumn<QStringList>("shown");         // as the steps of Fill, and "label k=text"
    QTest::addColumn<QStringList>("hiddenLists");   // besides those of the boxes shown
    QTest::addColumn<int>("height");                // 0: not looked at

    QTest::newRow("1 specified, undefined") << 1 << 0 << 0.0 << "4=3;10=0;11=2;12=0"
        << QStringList{"4=3", "10=Undefined", "12=Undefined"} << QStringList{"List4", "List10", "List12"} << 2805;
    // With no mode stored, column 12 has nothing to show, and the window is expected 405 twips
    // lower than in the row above.
    QTest::newRow("1 no mode") << 1 << 0 << 0.0 << "4=3;10=6;11=0;12=0"
        << QStringList{"4=3", "10=Sol/Gas"} << QStringList{"List4", "List10"} << 2400;
    QTest::newRow("2") << 2 << 1 << 0.0 << "4=3;10=101.325"
        << QStringList{"4=3", "10= 101.325"} << QStringList{"List4", "List10"} << 0;
    // Seven digits have to survive being shown and read back, or the unchanged OK would store a
    // different record. Lists 6 to 8 belong to outlets this two-outlet unit lacks; they are
    // expected hidden but filled.
    QTest::newRow("3") << 3 << 2 << 0.0 << "4=0.1;5=4;10=0.1234567;11=0.8765433"
        << QStringList{"4=P", "5=4", "10= .1234567", "11= .8765433"} << QStringList{"List4", "List5", "List6", "List7", "List8"} << 0;
    QTest::newRow("4") << 4 << 1 << 0.0 << "4=2;10=1;11=1;12=1;13=5"
        << QStringList{"4=2", "phase 1=Liq/Gas", "grid 1.1= 1"} << QStringList{"List4", "ListPhase1"} << 0;
    // Codes turned back into text: component 3 shows as Fibre, phase 2 as Liquid and phase 7 as
    // Sol/Liq/Gas.
    QTest::newRow("5") << 5 << 0 << 0.0 << "4=0.1;5=4;10=0.5;11=0.25;12=0.25;13=0.5;14=3;15=2;16=7"
        << QStringList{"4=P", "5=4", "10= .5", "11=Fibre", "grid 1= .5", "grid 2= .25", "grid 3= .25", "phase 1=Liquid", "phase 2=Sol/Liq/Gas"} << QStringList{"List4", "List5", "ListPhase1", "ListPhase2", "ListKeyComp"} << 4560;
    QTest::newRow("6") << 6 << 2 << 0.0 << "4=4;5=0.01;10=250;11=2;12=3"
        << QStringList{"4=4", "10= 250", "12=Fibre"} << QStringList{"List4", "List12"} << 0;
    // Destination 5 is the extra unit that `modifyPass` adds, so the box must show a number its
    // list does not offer. The stream start 0.3 reads back as F3.
    QTest::newRow("7") << 7 << 2 << 0.0 << "4=5;5=0.1;10=0.3;11=350"
        << QStringList{"4=5", "5=P", "10=F3", "11= 350"} << QStringList{"List4", "List5", "List10"} << 0;
    QTest::newRow("8") << 8 << 0 << 0.0 << "4=2;5=0.02;10=320;11=310;12=300;13=2"
        << QStringList{"4=2", "10= 320", "11= 310", "12= 300"} << QStringList{"List4"} << 2760;
    // Columns 14 to 16 give 2 miscible, 0 immiscible and 1 non-condensing component. The list 1,
    // 3, 2 is cut by those counts, so 1 and 3 become miscible and 2 non-condensing, out of numeric
    // order.
    QTest::newRow("9") << 9 << 0 << 0.0 << "3=19;4=0.1;5=2;6=3;10=0.2;11=373.15;12=101.325;13=2;14=2;15=0;16=1;17=1;18=3;19=2"
        << QStringList{"4=P", "5=2", "6=3", "10=F2", "11= 373.15", "12= 101.325", "role 1=mis", "role 3=mis", "role 2=nco", "label 11=Condensation Temperature"} << QStringList{"List4", "List5", "List6", "List10"} << 5280;
    QTest::newRow("10") << 10 << 2 << double(NonProcessSatSteam) << "4=2;10=400;11=401.5;12=0;13=2"
        << QStringList{"4=2", "10= 400", "11= 401.5", "12= 0"} << QStringList{"List4"} << 0;
    QTest::newRow("11") << 11 << 0 << 0.0 << "3=18;4=4;5=0.1;6=0.04;10=373.15;11=101.325;12=400;13=2;14=0;15=2;16=0;17=1;18=3"
        << QStringList{"4=4", "5=P", "10= 373.15", "11= 101.325", "12= 400", "role 1=imm", "role 3=imm"} << QStringList{"List4", "List5"} << 4560;
    // The role counts sit one column further on than in type 9: 2, 0, 1 in columns 15 to 17, then
    // components 1, 3, 2 up to column 20.
    QTest::newRow("12") << 12 << 0 << 0.0 << "3=20;4=2;5=0.1;10=350.5;11=101.325;12=320;13=300;14=2;15=2;16=0;17=1;18=1;19=3;20=2"
        << QStringList{"4=2", "5=P", "10= 350.5", "11= 101.325", "12= 320", "13= 300", "role 1=mis", "role 3=mis", "role 2=nco"} << QStringList() << 0;
    QTest::newRow("13") << 13 << 0 << 0.0 << "4=2;5=0.1;6=3;10=0.3;11=373;12=374;13=2"
        << QStringList{"4=2", "5=P", "6=3", "10=F3", "11= 373", "12= 374"} << QStringList() << 0;
    QTest::newRow("14") << 14 << 0 << 0.0 << "4=0.1;5=3;10=373;11=0.65;12=374;13=2;14=3"
        << QStringList{"4=P", "5=3", "10= 373", "11= .65", "12= 374", "14=Fibre"} << QStringList() << 0;
    QTest::newRow("15") << 15 << 0 << 0.0 << "4=3;5=0.1;10=0;11=350;12=300;13=2"
        << QStringList{"4=3", "5=P", "10=0", "11= 350", "12= 300"} << QStringList() << 0;
    QTest::newRow("16") << 16 << 0 << 0.0 << "4=0.1;10=0.1234567;11=350;12=0.5;13=400;14=399;15=2"
        << QStringList{"4=P", "10= .1234567", "11= 350", "12= .5", "13= 400", "14= 399"} << QStringList() << 0;
    QTest::newRow("17") << 17 << 0 << 0.0 << "4=4;5=0.1;10=0.4;11=0;12=300;13=2"
        << QStringList{"4=4", "5=P", "10=F4", "11= 0", "12= 300"} << QStringList() << 0;
    QTest::newRow("18") << 18 << 0 << 0.0 << "4=3;5=0.05;10=300;11=0.5;12=1;13=290.15;14=310;15=2"
        << QStringList{"4=3", "10= 300", "11= .5", "12= 1", "13= 290.15", "14= 310"} << QStringList{"List4"} << 0;
    QTest::newRow("19") << 19 << 0 << 0.0 << "3=14;4=2;5=0.1;10=0.05;11=0.02;12=2;13=1;14=3"
        << QStringList{"4=2", "5=P", "10= .05", "11= .02", "mark 1", "mark 3"} << QStringList{"List4", "List5"} << 0;
    // The same stored 0 reads differently by box: column 11 shows Undefined, while the first
    // component fraction shows a plain 0.
    QTest::newRow("20") << 20 << 0 << 0.0 << "4=2;5=0.1;10=0.3;11=0;12=101.3;13=2;14=0;15=1;16=0.5"
        << QStringList{"4=2", "5=P", "10=F3", "11=Undefined", "12= 101.3", "comp 1= 0", "comp 2= 1", "comp 3= .5", "option 2"} << QStringList{"List4", "List5", "List10", "List11", "List12"} << 0;
    QTest::newRow("21") << 21 << 0 << 0.0 << "3=20;4=0.1;5=3;10=3;11=0;12=101.3;13=1;14=2;15=0;16=1;17=1;18=3;19=2"
        << QStringList{"4=P", "5=3", "11=Undefined", "12= 101.3", "option 3", "tick 1", "role 1=mis", "role 3=mis", "role 2=nco"} << QStringList{"List4", "List5", "List11"} << 0;
    QTest::newRow("22") << 22 << 0 << 0.0 << "4=0.1;10=2;11=3;12=350;13=0.75;14=3;15=-1;16=0.5;17=2"
        << QStringList{"4=P", "10=Liquid", "12= 350", "13= .75", "14=Fibre", "comp 1=-1", "comp 2= .5", "comp 3= 2", "option 3"} << QStringList{"List4", "List10", "List12", "List14"} << 0;
}

void TestUnitDataWindows::modifyPass()
{
    QFETCH(int, type);
    QFETCH(int, outlets);
    QFETCH(double, preset);
    QFETCH(QString, stored);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hiddenLists);
    QFETCH(int, height);
    FlowsheetModel &m = Model();
    SetUpUnit(m, type, 3, outlets, float(preset));
    // A fifth unit, for a destination the editor's four do not offer.
    m.UnitCount = 5;
    m.UnitTable(5, ColUnitNo) = 5;
    m.UnitTable(5, ColUnitType) = 2;
    m.UnitTable(5, ColInletCount) = 1;
    SetCells(m, 1, stored);
    // Set before the window opens, since the stored values are expected in the boxes from the
    // start.
    m.ModifyDataMode = 1;
    m.ProductCount = 7;   // left by the earlier pass
    frmUnits *editor = form<frmUnits>();
    UnitDataForm *w = OpenUnit(type);
    QVERIFY(w);
    if (height)
        QCOMPARE(w->windowHeightTwips(), height);
    int roles = 0;
    for (const QString &s : shown) {
        // Splits at the first equals sign: "grid 1.1= 1" gives the key "grid 1.1", the text " 1"
        // with its blank, and the argument "1.1". Without an equals sign, as in "mark 1", the
        // whole step is the key and the text is not used.
        const int eq = s.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? s : s.left(eq), text = s.mid(eq + 1);
        const QString arg = key.mid(key.indexOf(QLatin1Char(' ')) + 1);
        if (key.startsWith(QLatin1String("mark "))) {
            QVERIFY2(MarkOf(w, arg.toInt())->isChecked(), qPrintable(s));
        } else if (key.startsWith(QLatin1String("tick "))) {
            const int k = arg.toInt();
            QVERIFY2(TickOf(w, k)->isChecked(), qPrintable(s));
            // The two ticks exclude each other, so 3 - k is the other one: 2 for 1, and 1 for 2.
            QVERIFY(!TickOf(w, 3 - k)->isEnabled());
        } else if (key.startsWith(QLatin1String("role "))) {
            // The stored role is ticked, the other two boxes of its row disabled.
            const int c = arg.toInt(), role = RoleOf(text);
            // Counted so that the total can be compared below with the boxes really ticked, which
            // catches a role nobody expected.
            ++roles;
            QVERIFY2(w->roleBox(c, role)->isChecked(), qPrintable(s));
            for (int other = 0; other < RoleCount; ++other)
                QCOMPARE(w->roleBox(c, other)->isEnabled(), other == role);
        } else if (key.startsWith(QLatin1String("option "))) {
            QVERIFY2(w->Option[arg.toInt()]->isChecked(), qPrintable(s));
        } else if (key.startsWith(QLatin1String("label "))) {
            QCOMPARE(w->Lbl[arg.toInt()]->text(), text);
        } else {
            QLineEdit *box = nullptr;
            QListWidget *list = nullptr;
            if (key.startsWith(QLatin1String("phase "))) {
                box = w->TxtPhase[arg.toInt()];
            } else if (key.startsWith(QLatin1String("grid "))) {
                // "1.2" names outlet and component; a bare "3", used by windows with a single set
                // of fractions, means component 3 in the first row.
                const QStringList jc = arg.split(QLatin1Char('.'));
                box = jc.size() == 2 ? w->TxtCompOut[jc[0].toInt()][jc[1].toInt()] : w->TxtCompOut[1][jc[0].toInt()];
            } else if (key.startsWith(QLatin1String("comp "))) {
                box = w->TxtCompSt[arg.toInt()];
            } else {
                // Only plain field numbers look up a list. It stays null for phase, grid and
                // component boxes, whose lists, where they matter, are named in `hiddenLists`
                // instead.
                box = w->TxtFields[key.toInt()];
                list = w->List[key.toInt()];
            }
            QCOMPARE(box->text(), text);
            // `isHidden()` looks at the box's own state, so the check does not depend on whether
            // the window around it is on screen.
            QVERIFY2(!box->isHidden(), qPrintable(s));
            // A value shown puts its box over its list: hidden, filled all the same.
            if (list) {
                QVERIFY2(list->isHidden(), qPrintable(s));
                QVERIFY(list->count() > 0);
            }
        }
    }
    // Goes through every possible box, because the loop above only looked at the components
    // listed. Positions without a box are skipped, so a window without roles compares 0 with 0.
    int ticks = 0;
    for (int c = 1; c <= MaxComponents; ++c)
        for (int role = 0; role < RoleCount; ++role)
            if (QCheckBox *box = w->roleBox(c, role))
                ticks += box->isChecked() ? 1 : 0;
    QCOMPARE(ticks, roles);
    for (const QString &name : hiddenLists) {
        // Looked up by object name, as lists such as `ListPhase1` and `ListKeyComp` have no field
        // number. A misspelt name finds nothing and fails the check rather than crashing.
        auto *list = w->findChild<QListWidget *>(name);
        QVERIFY2(list && list->isHidden(), qPrintable(name));
        QVERIFY(list->count() > 0);   // filled all the same
    }
    // Confirmed without change: the same record, the products counted again.
    const QStringList before = Row(m, 1, 100);
    PressButton(w->CmdOK);
    QVERIFY(!IsOpen(type));
    QCOMPARE(Row(m, 1, 100), before);
    // The count began at 7, so an OK that merely added unit 1's products to the old value would
    // not match here.
    QCOMPARE(int(m.ProductCount), int(m.UnitProductCount(1)));
    QVERIFY(!StreamLabels(editor->diagram()).isEmpty());
}

// Supplies the program's entry point. The moc output has to be included after it because the
// `Q_OBJECT` class is defined in this source file and not in a header.
TV_GUI_TEST_MAIN(TestUnitDataWindows)
#include "tst_unitdatawindows.moc"
