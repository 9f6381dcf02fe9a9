// What a unit data window's Load takes from the rules without a window: its
// height by outlets and components, its pick lists, the unit type rows it is
// built from, and the texts of a "Modify Units Data" pass, which confirmed
// unchanged store the record again to the bit.

#include "TestMain.h"
#include "UnitDataFixture.h"

using namespace tv;
using namespace tvtest;

// Checks what a unit data window would show at its Load by calling the rules directly, with the
// model and the helpers of the fixture in place of a window. A typical test puts unit 1 into the
// shared model with SetUpUnit, writes its record with SetCells, then asks PlanPrefill or
// LoadHeight and compares the answer as text. Qt Test runs a slot ending in _data before the slot
// of the same name, which then runs once per row. The setup has to come first in each use of the
// model, because the cells and counters a test writes stay in it.
class TestUnitDataLoad : public QObject {
    Q_OBJECT
private slots:
    void heights_data();
    void heights();
    void lists();
    void tableRows();
    void tableAgreesWithTheDiagramRules();
    void prefill_data();
    void prefill();
    void prefillConfirmedUnchangedStoresTheSame_data();
    void prefillConfirmedUnchangedStoresTheSame();
    void separatorCountThatDoesNotFitOpensEmpty_data();
    void separatorCountThatDoesNotFitOpensEmpty();
};

// Feeds heights() with indexes, not with the cases themselves, since a QTest column needs a type
// known to Qt's meta-object system. Cases with a negative rule are left out, so they have no
// height checked here.
void TestUnitDataLoad::heights_data()
{
    QTest::addColumn<int>("index");   // into HeightCases()
    // The index goes in as int(i) because QTest checks the type of streamed data against the
    // column, and a size_t would not match it.
    for (std::size_t i = 0; i < HeightCases().size(); ++i)
        if (HeightCases()[i].rule >= 0)
            QTest::newRow(HeightCases()[i].tag) << int(i);
}

// The preset is passed to the setup as well as the counts, since a height may depend on it and not
// only on outlets and components.
void TestUnitDataLoad::heights()
{
    QFETCH(int, index);
    const HeightCase &h = HeightCases()[std::size_t(index)];
    FlowsheetModel &m = Model();
    SetUpUnit(m, h.type, h.components, h.outlets, h.preset);
    QCOMPARE(LoadHeight(UnitTypeRowOf(h.type), m, 1), h.rule);
}

// Covers the texts the pick lists offer and the way back from a text to a stored number. The two
// directions have to agree, or a record that is shown and confirmed would change.
void TestUnitDataLoad::lists()
{
    QCOMPARE(DestinationList(1, 1), QStringList{"P"});
    // The first argument is the number of units and the second the unit's own number: the list is
    // P and then the other units. With 3 units, unit 1 is offered 2 and 3. With 10 units, unit 10
    // gets P and nine numbers, which makes the size of 10 below.
    QCOMPARE(DestinationList(3, 1), (QStringList{"P", "2", "3"}));
    QCOMPARE(DestinationList(3, 3), (QStringList{"P", "1", "2"}));
    QCOMPARE(DestinationList(4, 2), (QStringList{"P", "1", "3", "4"}));
    QCOMPARE(DestinationList(10, 10).size(), 10);
    // F1 is offered even when the feed count is 0, so the source list starts with a feed at all
    // times shown here. With 3 feeds the list opens with F1 to F3.
    QCOMPARE(SourceList(0, 3, 2), (QStringList{"F1", "1", "3"}));
    QCOMPARE(SourceList(3, 2, 1), (QStringList{"F1", "F2", "F3", "2"}));
    QCOMPARE(PhaseList(), (QStringList{"Solid", "Liquid", "Gas", "Sol/Liq", "Liq/Gas", "Sol/Gas", "Sol/Liq/Gas", "Undefined"}));
    FlowsheetModel &m = Model();
    SetUpUnit(m, 2);
    m.ComponentNames(3) = "Water";
    QCOMPARE(FindComponent(m, "Water"), 3);
    // The search respects case, and 0 is the answer for a name that is not found. Components count
    // from 1, so 0 cannot be mistaken for one.
    QCOMPARE(FindComponent(m, "water"), 0);
    QCOMPARE(SourceValue("F3"), FeedId(3));
    QCOMPARE(SourceValue("4"), 4.0f);
    QCOMPARE(SourceValue(""), 0.0f);
    QCOMPARE(SourceText(FeedId(3)), QStringLiteral("F3"));
    // The product number is dropped on the way to the text: product 3 shows as P, and a later OK
    // numbers it afresh.
    QCOMPARE(DestinationText(ProductId(3)), QStringLiteral("P"));
    QCOMPARE(DestinationText(7), QStringLiteral("7"));
    // Undefined is the eighth text of the list but is stored as 0, so the stored code 8 names no
    // phase and gives an empty text.
    QCOMPARE(PhaseOfStoredCode(8), QString());
    QCOMPARE(PhaseOfStoredCode(0), QStringLiteral("Undefined"));
}

// Pins single entries of the unit type table that the OK and the prefill read. For type 11 the
// number of outlets (3) is larger than the number of destination fields (2): the third outlet is
// not picked but has the fixed code of column 6.
void TestUnitDataLoad::tableRows()
{
    // The kinds, destination fields and presets the rows name.
    QCOMPARE(UnitTypeRowOf(1).kind, OutletKind::One);
    QCOMPARE(UnitTypeRowOf(1).processSlot, 3);
    QCOMPARE(UnitTypeRowOf(8).kind, OutletKind::One);
    QCOMPARE(UnitTypeRowOf(8).processSlot, 2);
    QCOMPARE(UnitTypeRowOf(8).keptPresetColumn, 5);
    QCOMPARE(UnitTypeRowOf(5).destinations, 2);
    QCOMPARE(UnitTypeRowOf(9).destinations, 3);
    QCOMPARE(UnitTypeRowOf(11).destinations, 2);
    QCOMPARE(UnitTypeRowOf(11).outlets, 3);
    QCOMPARE(UnitTypeRowOf(11).rewritePresetColumn, 6);
    QCOMPARE(UnitTypeRowOf(11).rewritePresetCode, NonProcessSatSteam);
    // One destination field for 18 and 22, two for 19 to 21; the air of 18
    // keeps its preset code.
    for (int t = 18; t <= 22; ++t) {
        const UnitTypeRow &s = UnitTypeRowOf(t);
        QCOMPARE(s.kind, t == 18 || t == 22 ? OutletKind::One : OutletKind::Multi);
        QCOMPARE(s.destinations, t == 18 || t == 22 ? 1 : 2);
    }
    QCOMPARE(UnitTypeRowOf(18).keptPresetColumn, 5);
    QCOMPARE(UnitTypeRowOf(18).processSlot, 4);
    QCOMPARE(UnitTypeRowOf(22).processSlot, 3);
}

// The table repeats facts that the diagram rules also hold, such as slots and outlet counts.
// Comparing both sources makes a change to only one of them fail here.
void TestUnitDataLoad::tableAgreesWithTheDiagramRules()
{
    const int oneOutlet[] = {1, 2, 6, 8, 10, 16, 18, 22};
    for (int t : oneOutlet) {
        const UnitTypeRow &s = UnitTypeRowOf(t);
        QCOMPARE(s.kind, OutletKind::One);
        // A one-outlet type has its process stream at the first slot of the order the diagram
        // uses, so the table's slot has to be that entry.
        QCOMPARE(s.processSlot, OutletSlotOrder(t, s.outlets).at(0));
    }
    const int slot3[] = {1, 2, 6, 22}, slot2[] = {8, 10}, slot4[] = {16, 18};
    for (int t : slot3)
        QCOMPARE(UnitTypeRowOf(t).processSlot, 3);
    for (int t : slot2)
        QCOMPARE(UnitTypeRowOf(t).processSlot, 2);
    for (int t : slot4)
        QCOMPARE(UnitTypeRowOf(t).processSlot, 4);
    for (int t : {11, 12, 14})
        QCOMPARE(UnitTypeRowOf(t).destinations, 2);
    for (int t = 1; t <= 22; ++t) {
        const UnitTypeRow &s = UnitTypeRowOf(t);
        QCOMPARE(s.type, t);
        // These five types keep lists whose length depends on the record, so their last column has
        // to be written at the OK. The other types have it settled before that.
        QCOMPARE(WritesLastColumn(s), t == 9 || t == 11 || t == 12 || t == 19 || t == 21);
        // Zeros are passed for the remaining arguments because a fixed number of outlets must not
        // depend on them. Types whose number varies are skipped.
        if (s.destinationCount == DestinationCount::Fixed)
            QCOMPARE(s.outlets, UnitOutletCount(t, 0, 0));
    }
}

// Each row gives a stored record as column=value pairs and the texts expected from it. A star
// marks a picked field, and u with a column number tells whether the unit label beside that field
// is shown.
void TestUnitDataLoad::prefill_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("components");
    QTest::addColumn<int>("outlets");     // 0: as the type picture leaves it
    QTest::addColumn<double>("preset");   // the code type 10's picture chose
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("shown");   // see PrefillText

    // A stored 0 in column 12 stands for Undefined, and the unit label goes with it (u12=0). The
    // next row stores 350 there and gets the label back. Column 11 holds the mode and comes out as
    // the option, not as a text.
    QTest::newRow("1 specified undefined") << 1 << 3 << 0 << 0.0 << "4=3;10=0;11=2;12=0" << 2
        << QStringList{"*4=3", "*10=Undefined", "*12=Undefined", "u12=0"};
    QTest::newRow("1 specified 350") << 1 << 3 << 0 << 0.0 << "4=0.2;10=5;11=2;12=350" << 2
        << QStringList{"*4=P", "*10=Liq/Gas", "*12= 350", "u12=1"};
    // With mode 1 column 12 is not shown, even as Undefined.
    QTest::newRow("1 calculated") << 1 << 3 << 0 << 0.0 << "4=2;10=3;11=1;12=0" << 1
        << QStringList{"*4=2", "*10=Gas"};
    QTest::newRow("1 no mode, phase code 9") << 1 << 3 << 0 << 0.0 << "4=2;10=9;11=0" << 0
        << QStringList{"*4=2", "*10="};
    QTest::newRow("2 undefined") << 2 << 3 << 1 << 0.0 << "4=3;10=0" << 0
        << QStringList{"*4=3", "*10=Undefined", "u10=0"};
    QTest::newRow("2 pressure") << 2 << 3 << 1 << 0.0 << "4=0.2;10=101.325" << 0
        << QStringList{"*4=P", "*10= 101.325", "u10=1"};
    QTest::newRow("3 three outlets") << 3 << 3 << 3 << 0.0 << "4=2;5=0.1;6=4;10=0.06;11=0.28;12=0.66" << 0
        << QStringList{"*4=2", "*5=P", "*6=4", "10= .06", "11= .28", "12= .66"};
    // Grid values lie outlet by outlet from column 10: with 3 components g2.1 is column 9 + 1 * 3
    // + 1 = 13, which holds .75. The phases follow in 16 and 17; code 9 names no phase and leaves
    // the field empty.
    QTest::newRow("4 grid and phases") << 4 << 3 << 2 << 0.0 << "4=3;5=0.4;10=0.25;11=1;12=-0.5;13=0.75;14=0;15=1.5;16=0;17=9" << 0
        << QStringList{"*4=3", "*5=P", "g1.1= .25", "g1.2= 1", "g1.3=-.5", "g2.1= .75", "g2.2= 0", "g2.3= 1.5", "ph1=Undefined", "ph2="};
    // The columns after the grid move with the number of components, while the fields keep the
    // keys 10 and 11. With one component the grid is column 10 alone, so field 10 shows column 11
    // and field 11 shows the component of column 12. With three components, as in the next row,
    // they come from columns 13 and 14.
    QTest::newRow("5 one component") << 5 << 1 << 0 << 0.0 << "4=2;5=0.1;10=1;11=0.5;12=1;13=2;14=0" << 0
        << QStringList{"*4=2", "*5=P", "10= .5", "*11=Sugar", "g1.1= 1", "ph1=Liquid", "ph2=Undefined"};
    QTest::newRow("5 key component outside the components") << 5 << 3 << 0 << 0.0 << "4=2;5=3;10=.25;11=.5;12=.25;13=.1;14=4;15=8;16=3" << 0
        << QStringList{"*4=2", "*5=3", "10= .1", "*11=", "g1.1= .25", "g1.2= .5", "g1.3= .25", "ph1=", "ph2=Gas"};
    QTest::newRow("5 key component 0") << 5 << 3 << 0 << 0.0 << "4=2;5=3;10=1;14=0" << 0
        << QStringList{"*4=2", "*5=3", "10= 0", "*11=", "g1.1= 1", "g1.2= 0", "g1.3= 0", "ph1=Undefined", "ph2=Undefined"};
    QTest::newRow("6 mode 2") << 6 << 3 << 2 << 0.0 << "4=4;5=0.01;10=250;11=2;12=3" << 2
        << QStringList{"*4=4", "10= 250", "*12=Fibre"};
    QTest::newRow("6 mode 1 shows no component") << 6 << 3 << 2 << 0.0 << "4=4;5=0.01;10=250;11=1;12=0" << 1
        << QStringList{"*4=4", "10= 250"};
    QTest::newRow("6 stored component beyond ComponentCount") << 6 << 3 << 2 << 0.0 << "4=4;5=0.01;10=.5;11=3;12=9" << 3
        << QStringList{"*4=4", "10= .5", "*12="};
    QTest::newRow("6 no mode stored") << 6 << 3 << 2 << 0.0 << "4=0.1;5=0.01;10=7;11=0" << 0
        << QStringList{"*4=P", "10= 7"};
    QTest::newRow("7 feed source") << 7 << 3 << 2 << 0.0 << "4=4;5=0.1;10=0.3;11=350" << 0
        << QStringList{"*4=4", "*5=P", "*10=F3", "11= 350"};
    QTest::newRow("7 unit source") << 7 << 3 << 2 << 0.0 << "4=4;5=3;10=2;11=1234567" << 0
        << QStringList{"*4=4", "*5=3", "*10=2", "11= 1234567"};
    QTest::newRow("8") << 8 << 3 << 0 << 0.0 << "4=0.3;5=0.02;10=320;11=310;12=290;13=2" << 0
        << QStringList{"*4=P", "10= 320", "11= 310", "12= 290"};
    QTest::newRow("9 vaporization, two miscible") << 9 << 3 << 0 << 0.0 << "4=2;5=4;6=0.1;10=0.2;11=373.15;12=101.325;13=1;14=2;15=0;16=0;17=1;18=3" << 1
        << QStringList{"*4=2", "*5=4", "*6=P", "*10=F2", "11= 373.15", "12= 101.325", "r1=mis", "r3=mis"};
    // Columns 14 to 16 count the mis, imm and nco entries, here 0, 2 and 1, and the entries start
    // at 17. The 9 names no component and is skipped, 18 gives r1=imm, and the 1 in column 19 is
    // skipped because component 1 is already placed. Mode 7 in column 13 gives option 0.
    QTest::newRow("9 unit source, bad list entries skipped") << 9 << 3 << 0 << 0.0 << "4=2;5=4;6=3;10=3;11=350;12=100;13=7;14=0;15=2;16=1;17=9;18=1;19=1" << 0
        << QStringList{"*4=2", "*5=4", "*6=3", "*10=3", "11= 350", "12= 100", "r1=imm"};
    QTest::newRow("10 WS") << 10 << 3 << 2 << double(NonProcessWaterSteam) << "4=2;10=373.15;11=400;12=-3.5;13=2" << 0
        << QStringList{"*4=2", "10= 373.15", "11= 400", "12=-3.5"};
    QTest::newRow("11") << 11 << 3 << 0 << 0.0 << "4=2;5=0.1;6=0.04;10=373.15;11=101.325;12=400;13=2;14=2;15=0;16=1;17=2;18=3;19=1" << 0
        << QStringList{"*4=2", "*5=P", "10= 373.15", "11= 101.325", "12= 400", "r2=mis", "r3=mis", "r1=nco"};
    // Type 12 has its counts one column further on than type 11, in 15 to 17, so its entries start
    // at 18. They are shown in stored order, 3 before 1.
    QTest::newRow("12") << 12 << 3 << 0 << 0.0 << "3=20;4=2;5=0.3;10=350.5;11=101.325;12=320;13=300;14=2;15=2;16=0;17=1;18=3;19=1;20=2" << 0
        << QStringList{"*4=2", "*5=P", "10= 350.5", "11= 101.325", "12= 320", "13= 300", "r3=mis", "r1=mis", "r2=nco"};
    QTest::newRow("12 entries that name no component are skipped") << 12 << 3 << 0 << 0.0 << "3=20;4=2;5=3;10=350;11=100;12=320;13=300;15=2;16=0;17=1;18=7;19=1;20=1" << 0
        << QStringList{"*4=2", "*5=3", "10= 350", "11= 100", "12= 320", "13= 300", "r1=mis"};
    QTest::newRow("13") << 13 << 3 << 0 << 0.0 << "4=2;5=0.1;6=3;10=0.3;11=373;12=374;13=2" << 0
        << QStringList{"*4=2", "*5=P", "*6=3", "*10=F3", "11= 373", "12= 374"};
    QTest::newRow("14") << 14 << 3 << 0 << 0.0 << "4=2;5=0.2;10=373;11=0.65;12=374;13=2;14=3" << 0
        << QStringList{"*4=2", "*5=P", "10= 373", "11= .65", "12= 374", "*14=Fibre"};
    QTest::newRow("14 no component") << 14 << 3 << 0 << 0.0 << "4=2;5=3;10=373;11=-0.5;12=374;14=0" << 0
        << QStringList{"*4=2", "*5=3", "10= 373", "11=-.5", "12= 374", "*14="};
    QTest::newRow("14 component beyond ComponentCount") << 14 << 3 << 0 << 0.0 << "4=2;5=3;10=373;11=0;12=374;14=4" << 0
        << QStringList{"*4=2", "*5=3", "10= 373", "11= 0", "12= 374", "*14="};
    QTest::newRow("15 no source") << 15 << 3 << 0 << 0.0 << "4=3;5=0.1;10=0;11=350;12=300" << 0
        << QStringList{"*4=3", "*5=P", "*10=0", "11= 350", "12= 300"};
    QTest::newRow("16") << 16 << 3 << 0 << 0.0 << "4=0.1;10=0.1234567;11=350;12=0.5;13=400;14=399;15=2" << 0
        << QStringList{"*4=P", "10= .1234567", "11= 350", "12= .5", "13= 400", "14= 399"};
    QTest::newRow("17") << 17 << 3 << 0 << 0.0 << "4=4;5=0.1;10=4;11=0;12=300" << 0
        << QStringList{"*4=4", "*5=P", "*10=4", "11= 0", "12= 300"};
    QTest::newRow("18") << 18 << 3 << 0 << 0.0 << "4=3;10=300;11=0.5;12=1;13=290.15;14=310" << 0
        << QStringList{"*4=3", "10= 300", "11= .5", "12= 1", "13= 290.15", "14= 310"};
    QTest::newRow("19") << 19 << 3 << 0 << 0.0 << "3=14;4=2;5=0.1;10=0.05;11=0.02;12=2;13=1;14=3" << 0
        << QStringList{"*4=2", "*5=P", "10= .05", "11= .02", "m1", "m3"};
    // Of the four entries counted in column 12, the 9 is no component, the second 2 is a repeat
    // and the 0 names nothing. One mark remains.
    QTest::newRow("19 entries outside the components and twice") << 19 << 3 << 0 << 0.0 << "4=2;5=3;10=0.5;11=0.5;12=4;13=9;14=2;15=2;16=0" << 0
        << QStringList{"*4=2", "*5=3", "10= .5", "11= .5", "m2"};
    QTest::newRow("20") << 20 << 3 << 0 << 0.0 << "4=2;5=0.2;10=0.3;11=0;12=101.3;13=2;14=0;15=1;16=0.5" << 2
        << QStringList{"*4=2", "*5=P", "*10=F3", "*11=Undefined", "*12= 101.3", "u11=0", "u12=1", "c1= 0", "c2= 1", "c3= .5"};
    QTest::newRow("20 no option stored") << 20 << 3 << 0 << 0.0 << "4=2;5=3;10=4;11=350;12=0;13=0" << 0
        << QStringList{"*4=2", "*5=3", "*10=4", "*11= 350", "*12=Undefined", "u11=1", "u12=0", "c1= 0", "c2= 0", "c3= 0"};
    QTest::newRow("21 mode 3 undefined") << 21 << 3 << 0 << 0.0 << "3=20;4=2;5=3;10=3;11=0;12=101.3;13=1;14=2;15=0;16=1;17=1;18=3;19=2" << 3
        << QStringList{"*4=2", "*5=3", "*11=Undefined", "12= 101.3", "u11=0", "t1", "r1=mis", "r3=mis", "r2=nco"};
    QTest::newRow("21 mode 3 at 350") << 21 << 3 << 0 << 0.0 << "3=17;4=2;5=3;10=3;11=350;12=10;13=2" << 3
        << QStringList{"*4=2", "*5=3", "*11= 350", "12= 10", "u11=1", "t2"};
    // Only mode 3 shows the temperature. The 350 stored in column 11 is still there, but with mode
    // 1 neither its text nor its unit label appears.
    QTest::newRow("21 mode 1 shows no temperature") << 21 << 3 << 0 << 0.0 << "3=17;4=2;5=3;10=1;11=350;12=10;13=2" << 1
        << QStringList{"*4=2", "*5=3", "12= 10", "t2"};
    QTest::newRow("21 no mode, no kind") << 21 << 3 << 0 << 0.0 << "3=17;4=2;5=3;10=0;12=10;13=5" << 0
        << QStringList{"*4=2", "*5=3", "12= 10"};
    QTest::newRow("22") << 22 << 3 << 0 << 0.0 << "3=17;4=0.1;10=2;11=3;12=350;13=0.75;14=3;15=-1;16=0.5;17=2" << 3
        << QStringList{"*4=P", "*10=Liquid", "*12= 350", "13= .75", "*14=Fibre", "u12=1", "c1=-1", "c2= .5", "c3= 2"};
    QTest::newRow("22 adiabatic") << 22 << 3 << 0 << 0.0 << "4=2;10=0;11=1;12=0;13=1;14=1" << 1
        << QStringList{"*4=2", "*10=Undefined", "13= 1", "*14=Sugar", "c1= 0", "c2= 0", "c3= 0"};
    QTest::newRow("22 codes that name nothing") << 22 << 3 << 0 << 0.0 << "4=2;10=9;11=7;13=1;14=7" << 0
        << QStringList{"*4=2", "*10=", "13= 1", "*14=", "c1= 0", "c2= 0", "c3= 0"};
}

// Asks for the same record three times: before the modify pass, during it, and after column 4 is
// cleared. Only the middle call may give an active prefill.
void TestUnitDataLoad::prefill()
{
    QFETCH(int, type);
    QFETCH(int, components);
    QFETCH(int, outlets);
    QFETCH(double, preset);
    QFETCH(QString, stored);
    QFETCH(int, option);
    QFETCH(QStringList, shown);
    FlowsheetModel &m = Model();
    SetUpUnit(m, type, components, outlets, float(preset));
    SetCells(m, 1, stored);
    // Outside a modify pass nothing is shown.
    QVERIFY(!PlanPrefill(UnitTypeRowOf(type), m, 1).active);
    m.ModifyDataMode = 1;
    const Prefill p = PlanPrefill(UnitTypeRowOf(type), m, 1);
    QVERIFY(p.active);
    QCOMPARE(p.option, option);
    // The whole list is compared, so a field that is shown too much fails the test just as a
    // missing one does.
    QCOMPARE(PrefillText(p), shown);

    // A cleared row (just added or changed) opens empty.
    m.UnitTable(1, 4) = 0;
    QVERIFY(!PlanPrefill(UnitTypeRowOf(type), m, 1).active);
}

// Product destinations in these rows are all 0.1, unlike some rows of prefill_data. P carries no
// number, so an OK gives unit 1's first product number 1, and a record with 0.4 would not come
// back the same.
void TestUnitDataLoad::prefillConfirmedUnchangedStoresTheSame_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("outlets");   // 0: as the type picture leaves it
    QTest::addColumn<QString>("stored");
    QTest::newRow("1") << 1 << 0 << "4=3;10=4;11=2;12=350.125";
    QTest::newRow("2") << 2 << 1 << "4=3;10=101.325";
    QTest::newRow("3") << 3 << 3 << "4=2;5=0.1;6=4;10=0.3;11=0.3;12=0.4";
    QTest::newRow("4") << 4 << 2 << "4=3;5=0.1;10=0.25;11=1;12=-0.5;13=0.75;14=0;15=1.5;16=4;17=3";
    QTest::newRow("5") << 5 << 0 << "4=2;5=0.1;10=0.25;11=0.75;12=0;13=0.1234567;14=2;15=7;16=0";
    QTest::newRow("6") << 6 << 2 << "4=4;5=0.01;10=0.1234567;11=3;12=3";
    QTest::newRow("7") << 7 << 2 << "4=4;5=0.1;10=0.3;11=350.125";
    QTest::newRow("8") << 8 << 0 << "4=2;5=0.02;10=320;11=310.5;12=290;13=2";
    // Column 3 is part of the record for types that write their last column. Two entries after
    // column 16 end at 18 here; type 19 ends at 12 + 2 = 14. Type 21 stores 17 plus the number of
    // entries, so three give 20 and one gives 18.
    QTest::newRow("9") << 9 << 0 << "3=18;4=0.1;5=4;6=3;10=0.2;11=373.15;12=101.325;13=2;14=2;15=0;16=0;17=1;18=3";
    QTest::newRow("11") << 11 << 0 << "3=19;4=2;5=0.1;6=0.04;10=373.15;11=101.325;12=400;13=2;14=2;15=0;16=1;17=2;18=3;19=1";
    QTest::newRow("12") << 12 << 0 << "3=20;4=2;5=0.1;6=0.02;10=350.5;11=101.325;12=320;13=300;14=2;15=2;16=0;17=1;18=1;19=3;20=2";
    QTest::newRow("13") << 13 << 0 << "4=2;5=0.1;6=3;10=0.3;11=373.15;12=374;13=2";
    QTest::newRow("14") << 14 << 0 << "4=0.1;5=3;10=373;11=0.65;12=374;13=2;14=3";
    QTest::newRow("15") << 15 << 0 << "4=3;5=0.1;10=0;11=350;12=300;13=2";
    QTest::newRow("16") << 16 << 0 << "4=0.1;10=0.1234567;11=350;12=0.5;13=400;14=399;15=2";
    QTest::newRow("17") << 17 << 0 << "4=4;5=0.1;10=0.4;11=0;12=300;13=2";
    QTest::newRow("18") << 18 << 0 << "4=3;5=0.05;10=300.25;11=0.5;12=1;13=290.15;14=310;15=2";
    QTest::newRow("19") << 19 << 0 << "3=14;4=2;5=0.1;10=0.05;11=0.02;12=2;13=1;14=3";
    QTest::newRow("20") << 20 << 0 << "4=2;5=0.1;10=0.3;11=0;12=101.3;13=2;14=0;15=1;16=0.5";
    QTest::newRow("21") << 21 << 0 << "3=20;4=0.1;5=3;10=3;11=0;12=101.3;13=1;14=2;15=0;16=1;17=1;18=3;19=2";
    QTest::newRow("21 mode 2") << 21 << 0 << "3=18;4=2;5=3;10=2;11=0;12=1234567;13=2;14=0;15=1;16=0;17=2";
    QTest::newRow("22") << 22 << 0 << "4=0.1;10=2;11=3;12=350;13=0.75;14=3;15=-1;16=0.5;17=2";
}

void TestUnitDataLoad::prefillConfirmedUnchangedStoresTheSame()
{
    QFETCH(int, type);
    QFETCH(int, outlets);
    QFETCH(QString, stored);
    FlowsheetModel &m = Model();
    SetUpUnit(m, type, 3, outlets);
    SetCells(m, 1, stored);
    ConfirmPrefillUnchanged(m, type);
}

void TestUnitDataLoad::separatorCountThatDoesNotFitOpensEmpty_data()
{
    QTest::addColumn<double>("count");
    QTest::addColumn<bool>("opens");
    QTest::newRow("0") << 0.0 << true;
    // The entries begin at column 13, after the count in 12, so a count of 88 ends at 12 + 88 =
    // 100, the last column of the row.
    QTest::newRow("88 reaches column 100") << 88.0 << true;
    QTest::newRow("89 would pass column 100") << 89.0 << false;
    QTest::newRow("1E+30") << 1e30 << false;
    QTest::newRow("negative") << -1.0 << false;
    QTest::newRow("not whole") << 1.5 << false;
}

// A count read from the record steers a loop over the row, so one that is negative, fractional or
// too large has to stop the prefill before any entry is read.
void TestUnitDataLoad::separatorCountThatDoesNotFitOpensEmpty()
{
    QFETCH(double, count);
    QFETCH(bool, opens);
    FlowsheetModel &m = Model();
    SetUpUnit(m, 19);
    SetCells(m, 1, "4=2;5=3;10=0.5;11=0.5;13=2");
    m.UnitTable(1, 12) = float(count);
    // Column 100 gets an entry so that the row with 88 proves that the last column is read too.
    // The cells between 13 and 100 hold no component and add no mark.
    m.UnitTable(1, 100) = 1;
    m.ModifyDataMode = 1;
    const Prefill p = PlanPrefill(UnitTypeRowOf(19), m, 1);
    QCOMPARE(p.active, opens);
    // With a count of 0 the 2 in column 13 must not show up: entries past the count are ignored.
    // With 88 the marks come in column order, 2 from column 13 and then 1 from column 100.
    if (opens)
        QCOMPARE(p.marks, count == 0 ? std::vector<int>{} : (std::vector<int>{2, 1}));
}

// The class with Q_OBJECT is defined in this source file, so its generated .moc has to be included
// after it for the test to link.
TV_TEST_MAIN(TestUnitDataLoad)
#include "tst_unitdataload.moc"
