// The rules of unit types 18 to 22 without a window: each type's checks in
// order with their messages, nothing changed on a refusal, the stored
// columns and labels of worked examples, the texts and ticks of a "Modify
// Units Data" pass, records that do not fit, and the heights.

#include "TestMain.h"
#include "Types18to22Fixture.h"

#include "model/NumberForm.h"
#include "unitdata/UnitTypeTable.h"

using namespace tv;
using namespace tvtest;

namespace {

// A prefill as text: boxes "k=text" ("*" for a picked field), then unit
// labels "u<k>=0|1", component boxes "c<k>=", marks "m<k>", the tick "t<k>",
// role boxes "r<c>.<role>".
QStringList PrefillText(const Prefill &p)
{
    // Flattens a prefill into lines that one QCOMPARE can check. The groups always come in the
    // order boxes, unit labels, components, marks, tick, roles, and the expected lists in
    // prefill_data() must keep to that order.
    QStringList out = PrefillBoxes(p);
    for (const PrefillBox &b : p.boxes)
        if (b.unitLabel >= 0)
            out << QStringLiteral("u%1=%2").arg(b.box).arg(b.unitLabel);
    for (const auto &[c, text] : p.components)
        out << QStringLiteral("c%1=%2").arg(c).arg(text);
    for (int c : p.marks)
        out << QStringLiteral("m%1").arg(c);
    // Zero stands for no tick, so nothing is added for it.
    if (p.tick)
        out << QStringLiteral("t%1").arg(p.tick);
    for (const auto &[c, role] : p.ticks)
        out << QStringLiteral("r%1.%2").arg(c).arg(role);
    return out;
}

} // namespace

// The tests work on the shared model and on plain entry texts. Qt Test runs each slot once per row
// of the slot with the same name and "_data", or once when there is none.
class TestTypes18to22 : public QObject {
    Q_OBJECT
private slots:
    void checksInOrder_data();
    void checksInOrder();
    void flasherRecordEndsWithZero();
    void flasherTemperatureOutsideModeThree_data();
    void flasherTemperatureOutsideModeThree();
    void separatorCountsItsLastColumn();
    void prefill_data();
    void prefill();
    void prefillConfirmedUnchangedStoresTheSame_data();
    void prefillConfirmedUnchangedStoresTheSame();
    void separatorCountThatDoesNotFitOpensEmpty_data();
    void separatorCountThatDoesNotFitOpensEmpty();
    void heights_data();
    void heights();
    void tableRows();
};

void TestTypes18to22::checksInOrder_data()
{
    // A row gives the entries as "box=text" joined by ";" and either the message of the refusal
    // or, with an empty message, the cells and stream labels to expect. Only the columns named in
    // "cells" are listed, not the whole record.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QStringList>("labels");

    const QString dest1 = "Check stream destination for mistakes";
    const QString destN = "Check streams destination for mistakes";
    const QString same = "Check streams for same destination";

    // Type 18: water temperature, humidities in (0, 1], air temperatures, their order, destination.
    const QString water = "Check specified temperature of cold water output stream for mistakes";
    const QString h1 = "Check specified inlet relative humidity of cold air for mistakes";
    const QString h2 = "Check specified outlet relative humidity of hot air for mistakes";
    const QString ta1 = "Check specified inlet temperature of cold air for mistakes";
    const QString ta2 = "Check specified outlet temperature of hot air for mistakes";
    const QString order18 = "Temperature of outlet hot air is less than the temperature of inlet cold air";
    const QString ok18 = "10=300;11=0.4;12=1;13=290;14=310";
    // With nothing entered the first check in the order must answer. The other types have the same
    // row for the same purpose.
    QTest::newRow("18 every box empty") << 18 << "" << water << "" << QStringList();
    // All the other boxes are good here, so the message can come only from the water temperature.
    QTest::newRow("18 water 0") << 18 << "10=0;11=.5;12=.5;13=290;14=310;4=2" << water << "" << QStringList();
    QTest::newRow("18 humidity in 0") << 18 << "10=300;11=0;12=.5;13=290;14=310;4=2" << h1 << "" << QStringList();
    QTest::newRow("18 humidity in above 1") << 18 << "10=300;11=1.01;12=.5;13=290;14=310;4=2" << h1 << "" << QStringList();
    // 1E-50 is above zero as typed but too small for a float and would be stored as 0, so it is
    // refused like a typed 0.
    QTest::newRow("18 humidity in lost to zero") << 18 << "10=300;11=1E-50;12=.5;13=290;14=310;4=2" << h1 << "" << QStringList();
    // An inlet humidity of exactly 1 passes, which is seen from the check moving on to the empty
    // outlet box.
    QTest::newRow("18 humidity in 1, out empty") << 18 << "10=300;11=1;13=290;14=310;4=2" << h2 << "" << QStringList();
    QTest::newRow("18 humidity out 1.5") << 18 << "10=300;11=1;12=1.5;13=290;14=310;4=2" << h2 << "" << QStringList();
    QTest::newRow("18 inlet air empty") << 18 << "10=300;11=1;12=1;14=310;4=2" << ta1 << "" << QStringList();
    QTest::newRow("18 outlet air text") << 18 << "10=300;11=1;12=1;13=290;14=hot;4=2" << ta2 << "" << QStringList();
    // Equal temperatures are refused with the same message as falling ones: the outlet must be
    // strictly hotter than the inlet.
    QTest::newRow("18 equal air temperatures") << 18 << "10=300;11=1;12=1;13=300;14=300;4=2" << order18 << "" << QStringList();
    QTest::newRow("18 air cooled") << 18 << "10=300;11=1;12=1;13=310;14=290;4=2" << order18 << "" << QStringList();
    QTest::newRow("18 no destination") << 18 << ok18 << dest1 << "" << QStringList();
    // Water at 350 is above the outlet air at 310 and still passes, as the two are not compared.
    // Column 5 keeps its preset 0.05.
    QTest::newRow("18 to unit 2, water hotter than the air")
        << 18 << "10=350;11=0.4;12=1;13=290;14=310;4=2" << "" << "4=2;5=0.05;10=350;11=0.4;12=1;13=290;14=310;15=2;16=0;17=0"
        << QStringList{"F2=AA", "F8=1", "P2=AA", "P4=2"};
    // A destination of "P" makes a product: the first one is stored as 0.1 in column 4 and
    // labelled P1.
    QTest::newRow("18 first product") << 18 << ok18 + ";4=P" << "" << "3=17;4=0.1;5=0.05" << QStringList{"F2=AA", "P2=AA", "P4=P1"};

    // Type 19: two fractions strictly inside (0, 1), fewer heavy components than all.
    const QString light = "Check fraction of light liquid in the heavy phase for mistakes";
    const QString heavy = "Check fraction of heavy liquid in the light phase for mistakes";
    const QString count = "Check number of components consisting heavy phase for mistakes";
    QTest::newRow("19 every box empty") << 19 << "" << light << "" << QStringList();
    // Both fractions are out of range and only the light one is named, so the first failure ends
    // the checks.
    QTest::newRow("19 both fractions wrong") << 19 << "10=1;11=2;4=2;5=3" << light << "" << QStringList();
    QTest::newRow("19 light 0") << 19 << "10=0;11=.5;4=2;5=3" << light << "" << QStringList();
    QTest::newRow("19 light text") << 19 << "10=abc;11=.5;4=2;5=3" << light << "" << QStringList();
    // .999999 passes as the light fraction, while 1 is refused as the heavy one: both ends of the
    // range are excluded.
    QTest::newRow("19 heavy 1") << 19 << "10=.999999;11=1;4=2;5=3" << heavy << "" << QStringList();
    QTest::newRow("19 heavy empty") << 19 << "10=.5;4=2;5=3" << heavy << "" << QStringList();
    // Three marks among three components leave nothing for the light phase, and the count must
    // stay below the number of components.
    QTest::newRow("19 all components heavy") << 19 << "10=.1;11=.1;m1;m2;m3;4=2;5=3" << count << "" << QStringList();
    QTest::newRow("19 count before destinations") << 19 << "10=.1;11=.1;m1;m2;m3" << count << "" << QStringList();
    QTest::newRow("19 same destination") << 19 << "10=.1;11=.1;4=2;5=2" << same << "" << QStringList();
    QTest::newRow("19 no second destination") << 19 << "10=.1;11=.1;4=2" << destN << "" << QStringList();
    // Marks entered as 3, 1 are stored in ascending order. Column 12 holds the count 2, the list
    // fills 13 and 14, and column 3 holds the last column, 12 + 2 = 14.
    QTest::newRow("19 components 3 and 1") << 19 << "10=.05;11=.02;m3;m1;4=2;5=3" << "" << "3=14;4=2;5=3;10=0.05;11=0.02;12=2;13=1;14=3"
                                           << QStringList{"F8=1", "F13=1", "P2=2", "P4=3"};
    // With no marks the record ends at the count itself, so column 3 is 12. Two products in one
    // unit get the codes 0.1 and 0.2 and the labels P1 and P2.
    QTest::newRow("19 none heavy, two products") << 19 << "10=1E-6;11=0.999999;4=P;5=P" << "" << "3=12;4=0.1;5=0.2;12=0"
                                                 << QStringList{"P2=P1", "P4=P2"};
    // Mark 4 is not counted. Otherwise three marks would be too many for three components and the
    // entry would be refused.
    QTest::newRow("19 a mark beyond ComponentCount") << 19 << "10=.5;11=.5;m1;m2;m4;4=P;5=4" << "" << "3=14;12=2;13=1;14=2;15=0"
                                                     << QStringList{"F17=1", "P2=P1", "P4=4"};

    // Type 20: temperature, pressure, the recoveries in order; source and option untested.
    const QString temp20 = "Check specified processing temperature for mistakes";
    const QString pres20 = "Check specified processing pressure for mistakes";
    QTest::newRow("20 every box empty") << 20 << "" << temp20 << "" << QStringList();
    // A typed 0 is refused, although the word "Undefined" is accepted and is itself stored as 0.
    QTest::newRow("20 temperature 0") << 20 << "11=0;12=Undefined;4=2;5=3" << temp20 << "" << QStringList();
    QTest::newRow("20 pressure empty") << 20 << "11=Undefined;4=2;5=3" << pres20 << "" << QStringList();
    // Component 1 passes with a recovery of exactly 1, so the message names component 2.
    QTest::newRow("20 recovery 1.5 names Water") << 20 << "11=300;12=100;c1=1;c2=1.5;c3=0;4=2;5=3"
                                                 << "Check specified fraction of component Water for mistakes" << "" << QStringList();
    // Components 1 and 3 are both out of range; the message names the lower number.
    QTest::newRow("20 two wrong, the first named") << 20 << "11=300;12=100;c1=-0.01;c3=1.01;4=2;5=3"
                                                   << "Check specified fraction of component Sugar for mistakes" << "" << QStringList();
    // A plain 0 is a valid recovery, but 1E-50 is not: it would silently turn into 0 when stored
    // as a float.
    QTest::newRow("20 recovery lost to zero") << 20 << "11=300;12=100;c3=1E-50;4=2;5=3"
                                              << "Check specified fraction of component Fibre for mistakes" << "" << QStringList();
    QTest::newRow("20 recoveries before destinations") << 20 << "11=300;12=100;c1=2" << "Check specified fraction of component Sugar for mistakes"
                                                       << "" << QStringList();
    QTest::newRow("20 both to unit 3") << 20 << "11=300;12=100;4=3;5=3" << same << "" << QStringList();
    // Source "F3" is stored as 0.3, a missing option as 0 in column 13, and the recoveries follow
    // from column 14 on. The bounds 0 and 1 are both accepted.
    QTest::newRow("20 0 and 1 pass, no option, source F3")
        << 20 << "11=Undefined;12=Undefined;10=F3;c1=0;c2=1;c3=.5;4=2;5=4" << "" << "3=16;4=2;5=4;10=0.3;11=0;12=0;13=0;14=0;15=1;16=0.5"
        << QStringList{"F8=1", "F17=1", "P2=2", "P4=4"};
    // Source 4 is stored as the plain number 4, and recovery boxes left empty become 0 and raise
    // no message.
    QTest::newRow("20 option 2, source 4, empty recoveries, two products")
        << 20 << "opt=2;11=350;12=101.3;10=4;4=P;5=P" << "" << "4=0.1;5=0.2;10=4;11=350;12=101.3;13=2;14=0;15=0;16=0"
        << QStringList{"P2=P1", "P4=P2"};
    // An empty source is not refused either; column 10 gets 0.
    QTest::newRow("20 source left empty") << 20 << "opt=1;11=350;12=101.3;c1=1;4=P;5=2" << "" << "10=0;13=1;14=1"
                                          << QStringList{"F8=1", "P2=P1", "P4=2"};

    // Type 21: separation kind first, temperature only in mode 3, pressure, class rules.
    const QString kind = "Type of separation is not specified";
    const QString temp21 = "Check specified temperature of process for mistakes";
    const QString pres21 = "Check specified pressure of process for mistakes";
    QTest::newRow("21 every box empty") << 21 << "" << kind << "" << QStringList();
    // Every later entry would fail as well, but with neither "t1" nor "t2" given the missing kind
    // is reported first.
    QTest::newRow("21 kind first, whatever else is wrong") << 21 << "opt=3;11=0;12=0;r1=mis;4=2;5=2" << kind << "" << QStringList();
    QTest::newRow("21 mode 3, box empty") << 21 << "t1;opt=3;12=100;4=2;5=3" << temp21 << "" << QStringList();
    // The word must be spelled "Undefined" exactly; in small letters it is treated like an empty
    // box.
    QTest::newRow("21 mode 3, undefined in small letters") << 21 << "t1;opt=3;11=undefined;12=100;4=2;5=3" << temp21 << "" << QStringList();
    // The text "abc" in the temperature box would fail in mode 3. In mode 1 the checks pass over
    // it and stop at the empty pressure.
    QTest::newRow("21 mode 1, temperature not looked at") << 21 << "t2;opt=1;11=abc;4=2;5=3" << pres21 << "" << QStringList();
    QTest::newRow("21 no mode, pressure 0") << 21 << "t2;12=0;4=2;5=3" << pres21 << "" << QStringList();
    QTest::newRow("21 one miscible") << 21 << "t1;12=100;r2=mis;4=2;5=3" << "Check number of miscible liquids for mistakes" << ""
                                     << QStringList();
    QTest::newRow("21 three immiscible") << 21 << "t1;12=100;r1=imm;r2=imm;r3=imm;4=2;5=3" << "Check number of immiscible liquids for mistakes"
                                         << "" << QStringList();
    // No destination is given here, yet the message is about the liquids, so the class rules come
    // before the destinations.
    QTest::newRow("21 class rules before destinations") << 21 << "t1;12=100;r2=mis" << "Check number of miscible liquids for mistakes"
                                                        << "" << QStringList();
    QTest::newRow("21 same destination") << 21 << "t1;12=100;4=3;5=3" << same << "" << QStringList();
    // With empty lists the counts 14 to 16 are all 0 and the closing zero stands at 17, which is
    // also the last column in column 3. The missing mode leaves 0 in columns 10 and 11.
    QTest::newRow("21 no mode, condensation, nothing ticked")
        << 21 << "t2;12=101.3;4=2;5=3" << "" << "3=17;4=2;5=3;10=0;11=0;12=101.3;13=2;14=0;15=0;16=0;17=0"
        << QStringList{"F8=1", "F13=1", "P2=2", "P4=3"};
    // Counts 2, 0, 1 are followed by miscible 1, 3 and gas 2 in columns 17 to 19. The closing zero
    // at 20 makes the last column 16 + 3 + 1 = 20. "Undefined" is stored as temperature 0.
    QTest::newRow("21 mode 3 undefined, miscible 3 and 1, gas 2")
        << 21 << "t1;opt=3;11=Undefined;12=50;r3=mis;r1=mis;r2=nco;4=P;5=2"
        << "" << "3=20;4=0.1;10=3;11=0;12=50;13=1;14=2;15=0;16=1;17=1;18=3;19=2;20=0" << QStringList{"F8=1", "P2=P1", "P4=2"};
    QTest::newRow("21 mode 3 at 350") << 21 << "t1;opt=3;11=350;12=50;4=P;5=P" << "" << "10=3;11=350;13=1" << QStringList{"P2=P1", "P4=P2"};

    // Type 22: phase, key component, fraction in (0, 1], temperature in mode 3, destination.
    const QString phase = "Check specified phase of output stream for mistakes";
    const QString key = "Check component name for mistakes";
    const QString fraction = "Check transformation fraction of key component for mistakes";
    const QString temp22 = "Check specified temperature of output stream for mistakes";
    QTest::newRow("22 every box empty") << 22 << "" << phase << "" << QStringList();
    QTest::newRow("22 no key component") << 22 << "10=Gas;13=.5;4=2" << key << "" << QStringList();
    QTest::newRow("22 fraction empty") << 22 << "10=Gas;14=Water;4=2" << fraction << "" << QStringList();
    // The lower end is excluded here; the upper end is part of the range, since later rows are
    // accepted with a fraction of 1.
    QTest::newRow("22 fraction 0") << 22 << "10=Gas;14=Water;13=0;4=2" << fraction << "" << QStringList();
    QTest::newRow("22 fraction -0.5") << 22 << "10=Gas;14=Water;13=-0.5;4=2" << fraction << "" << QStringList();
    QTest::newRow("22 fraction 1.01") << 22 << "10=Gas;14=Water;13=1.01;4=2" << fraction << "" << QStringList();
    QTest::newRow("22 mode 3, box empty after Enter") << 22 << "opt=3;10=Gas;14=Water;13=1;4=2" << temp22 << "" << QStringList();
    // The temperature is wrong and the destination is missing; the temperature is reported, which
    // fixes the order of the two.
    QTest::newRow("22 mode 3 before the destination") << 22 << "opt=3;10=Gas;14=Water;13=1;12=0" << temp22 << "" << QStringList();
    QTest::newRow("22 no destination") << 22 << "opt=1;10=Gas;14=Water;13=1" << dest1 << "" << QStringList();
    // 1E+39 is beyond the largest float, about 3.4E+38, so it cannot be stored. The message names
    // component 2.
    QTest::newRow("22 factor too large names it") << 22 << "opt=1;10=Gas;14=Water;13=1;c2=1E+39;4=2"
                                                  << "Check stoichiometric factor of component Water for mistakes" << "" << QStringList();
    // Negative factors are allowed, as the worked example shows. This one is refused because it
    // would become 0 as a float.
    QTest::newRow("22 factor lost to zero names it") << 22 << "10=Gas;14=Water;13=1;c1=-1E-60;4=2"
                                                     << "Check stoichiometric factor of component Sugar for mistakes" << "" << QStringList();
    // Liquid is stored as 2, mode 3 in column 11, and the key component as its number, 3 for
    // Fibre. The factors -1, 0.5 and 2 fill columns 15 to 17 in component order.
    QTest::newRow("22 worked example: mode 3 at 350, first product")
        << 22 << "opt=3;10=Liquid;14=Fibre;13=.75;12=350;c1=-1;c2=0.5;c3=2;4=P" << ""
        << "3=17;4=0.1;10=2;11=3;12=350;13=0.75;14=3;15=-1;16=0.5;17=2" << QStringList{"P3=P1"};
    // The typed 400 is not kept: outside mode 3 column 12 gets 0. The phase "Undefined" is a valid
    // choice with code 0, unlike an empty phase box.
    QTest::newRow("22 adiabatic with a temperature typed") << 22 << "opt=1;12=400;10=Undefined;14=Sugar;13=1;4=2" << ""
                                                           << "4=2;10=0;11=1;12=0;13=1;14=1;15=0;16=0;17=0" << QStringList{"F8=1", "P3=2"};
    QTest::newRow("22 mode 3 undefined") << 22 << "opt=3;12=Undefined;10=Gas;14=Sugar;13=1;4=2" << "" << "10=3;11=3;12=0" << QStringList{"F8=1", "P3=2"};
    // Without a mode even "abc" as temperature passes, and columns 11 and 12 become 0. A fraction
    // just above 0 is accepted.
    QTest::newRow("22 no mode, temperature not looked at") << 22 << "12=abc;10=Sol/Liq/Gas;14=Water;13=0.000001;4=3" << ""
                                                           << "10=7;11=0;12=0;13=0.000001;14=2" << QStringList{"F13=1", "P3=3"};
}

void TestTypes18to22::checksInOrder()
{
    QFETCH(int, type);
    QFETCH(QString, entries);
    QFETCH(QString, message);
    QFETCH(QString, cells);
    QFETCH(QStringList, labels);

    // Each row runs the whole OK step on a fresh unit of its type. A refusal is compared against
    // the state before the call, an acceptance against the listed cells and labels.
    FlowsheetModel &m = Model();
    SetUpLateType(m, type);
    DiagramState d;
    // The whole row is copied before the call, because a refusal must leave all 100 columns alone,
    // not just those the type writes.
    const QStringList before = Row(m, 1, 100);
    QCOMPARE(UnitDataOk(UnitTypeRowOf(type), LateEntries(entries), m, d), message);
    if (!message.isEmpty()) {
        // A check that fails late must not leave earlier entries half stored, nor a product
        // counted or a label drawn.
        QCOMPARE(Row(m, 1, 100), before);
        QCOMPARE(m.UnitProductCount(1), std::int16_t(0));
        QCOMPARE(m.ProductCount, std::int16_t(0));
        QVERIFY(d == DiagramState());
        return;
    }
    TV_CHECKED(CompareCells(m, cells));
    QCOMPARE(StreamLabels(d), labels);
    // Columns 1, 2 and 9 are the type picture's; 6 to 8 are nobody's.
    for (int col : {1, 2, 6, 7, 8, 9})
        QCOMPARE(Row(m, 1, 9).at(col - 1), before.at(col - 1));
    // Unit 1 is the only unit that made products, so the total must equal its own count.
    QCOMPARE(int(m.ProductCount), int(m.UnitProductCount(1)));
}

void TestTypes18to22::flasherRecordEndsWithZero()
{
    // An earlier, longer record left values behind its new end: the column
    // one past the lists is part of the record and is cleared; the one
    // after stays outside it.
    FlowsheetModel &m = Model();
    SetUpLateType(m, 21);
    // The old record reaches to column 22, well past the end of the new one, so that overwritten
    // and untouched columns can be told apart.
    SetCells(m, 1, "3=22;17=2;18=3;19=1;20=99;21=55;22=7");
    DiagramState d;
    // One immiscible component gives counts 0, 1, 0 and a list of one entry at 17. The closing
    // zero goes to 18 in place of the old 3, while the old values at 19, 21 and 22 must survive.
    QCOMPARE(UnitDataOk(UnitTypeRowOf(21), LateEntries("t1;12=100;r1=imm;4=2;5=3"), m, d), QString());
    CompareCells(m, "3=18;14=0;15=1;16=0;17=1;18=0;19=1;21=55;22=7");
}

void TestTypes18to22::flasherTemperatureOutsideModeThree_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("cells");
    QTest::newRow("adiabatic") << 1 << "10=1;11=0";
    QTest::newRow("isothermal") << 2 << "10=2;11=0";
    // No mode chosen writes neither column: the record keeps its mode.
    QTest::newRow("none") << 0 << "10=3;11=400";
}

void TestTypes18to22::flasherTemperatureOutsideModeThree()
{
    QFETCH(int, option);
    QFETCH(QString, cells);
    FlowsheetModel &m = Model();
    SetUpLateType(m, 21);
    // The record starts in mode 3 at 400, so that each row shows whether the two columns are
    // rewritten or left alone.
    SetCells(m, 1, "10=3;11=400");
    DiagramState d;
    QCOMPARE(UnitDataOk(UnitTypeRowOf(21), LateEntries(QStringLiteral("t1;12=100;4=2;5=3;opt=%1").arg(option)), m, d), QString());
    CompareCells(m, cells);
}

void TestTypes18to22::separatorCountsItsLastColumn()
{
    // A second OK with fewer heavy components writes the shorter record;
    // the old list entry stays behind LastColumn.
    FlowsheetModel &m = Model();
    SetUpLateType(m, 19);
    // Four heavy components need at least five in all, since the count must stay below the number
    // of components.
    m.ComponentCount = 5;
    for (int c = 4; c <= 5; ++c)
        m.ComponentNames(c) = QStringLiteral("C%1").arg(c);
    DiagramState d;
    // The marks 4, 1, 5, 2 are stored as 1, 2, 4, 5 in columns 13 to 16, and the last column is 12
    // + 4 = 16.
    QCOMPARE(UnitDataOk(UnitTypeRowOf(19), LateEntries("10=.1;11=.1;m4;m1;m5;m2;4=P;5=P"), m, d), QString());
    TV_CHECKED(CompareCells(m, "3=16;12=4;13=1;14=2;15=4;16=5"));
    DiagramState fresh;
    // Now only 13 and 14 are rewritten, with 1 and 4. Columns 15 and 16 still hold 4 and 5, but
    // the count 2 and last column 14 exclude them.
    QCOMPARE(UnitDataOk(UnitTypeRowOf(19), LateEntries("10=.1;11=.1;m4;m1;4=P;5=P"), m, fresh), QString());
    CompareCells(m, "3=14;12=2;13=1;14=4;15=4;16=5");
}

void TestTypes18to22::prefill_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("shown");

    // A number text keeps a leading place for the sign and drops the zero before the point, so 0.5
    // shows as " .5". A picked destination has no such space.
    QTest::newRow("18") << 18 << "4=3;10=300;11=0.5;12=1;13=290.15;14=310" << 0
                        << QStringList{"*4=3", "10= 300", "11= .5", "12= 1", "13= 290.15", "14= 310"};
    // A stored product code shows as plain "P", without its number.
    QTest::newRow("19") << 19 << "3=14;4=2;5=0.1;10=0.05;11=0.02;12=2;13=1;14=3" << 0
                        << QStringList{"*4=2", "*5=P", "10= .05", "11= .02", "m1", "m3"};
    // Of the four list entries 9, 2, 2 and 0, only the first 2 is a component that can be marked,
    // so one mark is left.
    QTest::newRow("19 entries outside the components and twice") << 19 << "4=2;5=3;10=0.5;11=0.5;12=4;13=9;14=2;15=2;16=0" << 0
                                                                 << QStringList{"*4=2", "*5=3", "10= .5", "11= .5", "m2"};
    // Stored 0.3 turns back into "F3" and a temperature of 0 into "Undefined". The unit label is 0
    // beside "Undefined" and 1 beside a real number.
    QTest::newRow("20") << 20 << "4=2;5=0.2;10=0.3;11=0;12=101.3;13=2;14=0;15=1;16=0.5" << 2
                        << QStringList{"*4=2", "*5=P", "*10=F3", "*11=Undefined", "*12= 101.3", "u11=0", "u12=1", "c1= 0", "c2= 1",
                                       "c3= .5"};
    QTest::newRow("20 no option stored") << 20 << "4=2;5=3;10=4;11=350;12=0;13=0" << 0
                                         << QStringList{"*4=2", "*5=3", "*10=4", "*11= 350", "*12=Undefined", "u11=1", "u12=0", "c1= 0",
                                                        "c2= 0", "c3= 0"};
    // In "r1.0" the second number is the role: 0 for the miscible components 1 and 3, and 2 for
    // the non-condensable component 2.
    QTest::newRow("21 mode 3 undefined") << 21 << "3=20;4=2;5=3;10=3;11=0;12=101.3;13=1;14=2;15=0;16=1;17=1;18=3;19=2" << 3
                                         << QStringList{"*4=2", "*5=3", "*11=Undefined", "12= 101.3", "u11=0", "t1", "r1.0", "r3.0", "r2.2"};
    QTest::newRow("21 mode 3 at 350") << 21 << "3=17;4=2;5=3;10=3;11=350;12=10;13=2" << 3
                                      << QStringList{"*4=2", "*5=3", "*11= 350", "12= 10", "u11=1", "t2"};
    // Column 11 holds 350, but outside mode 3 the temperature box is not filled, so no entry for
    // box 11 may appear.
    QTest::newRow("21 mode 1 shows no temperature") << 21 << "3=17;4=2;5=3;10=1;11=350;12=10;13=2" << 1
                                                    << QStringList{"*4=2", "*5=3", "12= 10", "t2"};
    // Kind 5 matches neither tick, and the window opens with both left blank.
    QTest::newRow("21 no mode, no kind") << 21 << "3=17;4=2;5=3;10=0;12=10;13=5" << 0 << QStringList{"*4=2", "*5=3", "12= 10"};
    QTest::newRow("22") << 22 << "3=17;4=0.1;10=2;11=3;12=350;13=0.75;14=3;15=-1;16=0.5;17=2" << 3
                        << QStringList{"*4=P", "*10=Liquid", "*12= 350", "13= .75", "*14=Fibre", "u12=1", "c1=-1", "c2= .5", "c3= 2"};
    QTest::newRow("22 adiabatic") << 22 << "4=2;10=0;11=1;12=0;13=1;14=1" << 1
                                  << QStringList{"*4=2", "*10=Undefined", "13= 1", "*14=Sugar", "c1= 0", "c2= 0", "c3= 0"};
    // Unknown codes leave the phase and the key component blank and the option at 0; the rest of
    // the record is still shown.
    QTest::newRow("22 codes that name nothing") << 22 << "4=2;10=9;11=7;13=1;14=7" << 0
                                                << QStringList{"*4=2", "*10=", "13= 1", "*14=", "c1= 0", "c2= 0", "c3= 0"};
}

void TestTypes18to22::prefill()
{
    QFETCH(int, type);
    QFETCH(QString, stored);
    QFETCH(int, option);
    QFETCH(QStringList, shown);
    FlowsheetModel &m = Model();
    SetUpLateType(m, type);
    SetCells(m, 1, stored);
    // A complete record alone does not fill the window; that needs ModifyDataMode, which is set
    // next.
    QVERIFY(!PlanPrefill(UnitTypeRowOf(type), m, 1).active);
    m.ModifyDataMode = 1;
    const Prefill p = PlanPrefill(UnitTypeRowOf(type), m, 1);
    QVERIFY(p.active);
    QCOMPARE(p.option, option);
    QCOMPARE(PrefillText(p), shown);
    // Without a first destination in column 4 the unit counts as having no data, so nothing is
    // filled in even in modify mode.
    m.UnitTable(1, 4) = 0;
    QVERIFY(!PlanPrefill(UnitTypeRowOf(type), m, 1).active);
}

void TestTypes18to22::prefillConfirmedUnchangedStoresTheSame_data()
{
    // Each record must survive the way into the boxes and back through OK. A code or digit lost in
    // either direction would show as a changed cell.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("stored");
    QTest::newRow("18") << 18 << "4=3;5=0.05;10=300.25;11=0.5;12=1;13=290.15;14=310;15=2";
    QTest::newRow("19") << 19 << "3=14;4=2;5=0.1;10=0.05;11=0.02;12=2;13=1;14=3";
    QTest::newRow("20") << 20 << "4=2;5=0.1;10=0.3;11=0;12=101.3;13=2;14=0;15=1;16=0.5";
    QTest::newRow("21") << 21 << "3=20;4=0.1;5=3;10=3;11=0;12=101.3;13=1;14=2;15=0;16=1;17=1;18=3;19=2";
    // 1234567 needs all seven digits in the box text; a shorter text would store another number.
    QTest::newRow("21 mode 2") << 21 << "3=18;4=2;5=3;10=2;11=0;12=1234567;13=2;14=0;15=1;16=0;17=2";
    QTest::newRow("22") << 22 << "4=0.1;10=2;11=3;12=350;13=0.75;14=3;15=-1;16=0.5;17=2";
}

void TestTypes18to22::prefillConfirmedUnchangedStoresTheSame()
{
    QFETCH(int, type);
    QFETCH(QString, stored);
    FlowsheetModel &m = Model();
    SetUpLateType(m, type);
    SetCells(m, 1, stored);
    ConfirmPrefillUnchanged(m, type);
}

void TestTypes18to22::separatorCountThatDoesNotFitOpensEmpty_data()
{
    QTest::addColumn<double>("count");
    QTest::addColumn<bool>("opens");
    QTest::newRow("0") << 0.0 << true;
    // The list starts at column 13, so 88 entries end at 12 + 88 = 100, the last column used. With
    // 89 entries the list would need column 101.
    QTest::newRow("88 reaches column 100") << 88.0 << true;
    QTest::newRow("89 would pass column 100") << 89.0 << false;
    // Such a value does not fit an int, and C++ leaves that conversion undefined, so the range has
    // to be tested on the float.
    QTest::newRow("1E+30") << 1e30 << false;
    QTest::newRow("negative") << -1.0 << false;
    QTest::newRow("not whole") << 1.5 << false;
}

void TestTypes18to22::separatorCountThatDoesNotFitOpensEmpty()
{
    QFETCH(double, count);
    QFETCH(bool, opens);
    FlowsheetModel &m = Model();
    SetUpLateType(m, 19);
    SetCells(m, 1, "4=2;5=3;10=0.5;11=0.5;13=2");
    m.UnitTable(1, 12) = float(count);
    // An entry in the very last column shows whether a list of 88 is really read to its end.
    m.UnitTable(1, 100) = 1;
    m.ModifyDataMode = 1;
    const Prefill p = PlanPrefill(UnitTypeRowOf(19), m, 1);
    QCOMPARE(p.active, opens);
    if (opens)
        QCOMPARE(p.marks, count == 0 ? std::vector<int>{} : (std::vector<int>{2, 1}));
}

void TestTypes18to22::heights_data()
{
    // A height of 0 means that the window keeps its design height.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("components");
    QTest::addColumn<int>("height");
    QTest::newRow("18 keeps its design height") << 18 << 3 << 0;
    QTest::newRow("19 none") << 19 << 0 << 3480;
    QTest::newRow("19 one") << 19 << 1 << 3480;
    QTest::newRow("19 two") << 19 << 2 << 3480;
    // The heights expected for type 19 fit two components to a line: each line after the first
    // adds 360. Three components take two lines, 3480 + 360 = 3840, and fourteen take seven, 3480
    // + 6 * 360 = 5640.
    QTest::newRow("19 three") << 19 << 3 << 3840;
    QTest::newRow("19 fourteen") << 19 << 14 << 5640;
    QTest::newRow("20 one") << 20 << 1 << 4200;
    // Types 20 and 22 fit the same pairing from a base of 4200: five components take three lines,
    // 4200 + 2 * 360 = 4920.
    QTest::newRow("20 five") << 20 << 5 << 4920;
    QTest::newRow("20 fourteen") << 20 << 14 << 6360;
    QTest::newRow("21 one") << 21 << 1 << 4200;
    // Type 21 fits one line for each component, so fourteen give 4200 + 13 * 360 = 8880.
    QTest::newRow("21 fourteen") << 21 << 14 << 8880;
    // With no components type 21 stays at its design height, while type 19 still gets its base
    // height of 3480.
    QTest::newRow("21 none keeps the design") << 21 << 0 << 0;
    QTest::newRow("22 two") << 22 << 2 << 4200;
    QTest::newRow("22 thirteen") << 22 << 13 << 6360;
}

void TestTypes18to22::heights()
{
    QFETCH(int, type);
    QFETCH(int, components);
    QFETCH(int, height);
    FlowsheetModel &m = Model();
    SetUpLateType(m, type);
    m.ComponentCount = std::int16_t(components);
    QCOMPARE(LoadHeight(UnitTypeRowOf(type), m, 1), height);
}

void TestTypes18to22::tableRows()
{
    // One destination field for 18 and 22, two for 19 to 21; the air of 18
    // keeps its preset code; only 19 and 21 write LastColumn.
    for (int t = 18; t <= 22; ++t) {
        const UnitTypeRow &s = UnitTypeRowOf(t);
        QVERIFY(s.hasWindow);
        QCOMPARE(s.kind, t == 18 || t == 22 ? OutletKind::One : OutletKind::Multi);
        QCOMPARE(s.destinations, t == 18 || t == 22 ? 1 : 2);
        QCOMPARE(WritesLastColumn(s), t == 19 || t == 21);
    }
    // This is the column that still holds 0.05 after an accepted entry in checksInOrder().
    QCOMPARE(UnitTypeRowOf(18).keptPresetColumn, 5);
    // The slot matches the number in the destination labels of checksInOrder(): "P4=2" for type 18
    // and "P3=2" for type 22.
    QCOMPARE(UnitTypeRowOf(18).processSlot, 4);
    QCOMPARE(UnitTypeRowOf(22).processSlot, 3);
}

TV_TEST_MAIN(TestTypes18to22)
#include "tst_types18to22.moc"
