// The unit data rules without a window: the OK of the six built unit types
// (checks in order, nothing changed on a refusal, stored columns, labels and
// slots, product numbering) and the texts of a "Modify Units Data" pass.

#include "TestMain.h"
#include "UnitDataFixture.h"

#include "model/NumberForm.h"
#include "unitdata/UnitTypeTable.h"

using namespace tv;
using namespace tvtest;

namespace {

// Runs UnitDataOk and PlanPrefill against a model and a DiagramState held in memory, with typed
// entries given as short texts. An accepted OK is judged by the stored cells, the stream labels
// and the product counters. A refused one is judged by comparing a Snapshot taken before the call
// with the state after it, since a refusal has to leave everything as it was. The prefill tests go
// the other way, from a stored record to the texts shown. The model is shared between tests, so a
// setup has to precede its use.
struct Snapshot {
    // Columns 1 to 100 of unit 1 as text, so that a write anywhere in the row shows up and not
    // only in the columns of one type.
    QStringList row;
    std::int16_t unitProducts;
    std::int16_t products;
    // Held by value: the OK works on the caller's diagram, and a reference would follow its
    // changes and make the comparison empty.
    DiagramState diagram;
};

// Has to be called before the OK under test. It reads the row and the product count of unit 1, so
// it suits only tests in which unit 1 is the current unit. The values in the braces follow the
// order of the struct's fields.
Snapshot Take(const FlowsheetModel &m, const DiagramState &d)
{
    return {Row(m, 1, 100), m.UnitProductCount(1), m.ProductCount, d};
}

} // namespace

// The slots that need many cases have a _data partner that fills their table. Tests that touch the
// model set it up themselves, so they can run alone or in another order.
class TestUnitDataRules : public QObject {
    Q_OBJECT
private slots:
    void family_data();
    void family();
    void productLimit_data();
    void productLimit();
    void failedMultiOutletOkChangesNothing();
    void productCountsAreSetAfterEveryOk();
    void destinationsThatNameNoUnitAreRefused_data();
    void destinationsThatNameNoUnitAreRefused();
    void badOutletCountRefuses_data();
    void badOutletCountRefuses();
    void inletSlotsFillInOrder();
    void prefill_data();
    void prefill();
    void prefillConfirmedUnchangedStoresTheSame_data();
    void prefillConfirmedUnchangedStoresTheSame();
    void lists();
    void tableAgreesWithTheDiagramRules();
    void heights_data();
    void heights();
};

// An empty message means the OK has to pass, and then cells and labels are compared; otherwise
// both stay empty and nothing may change. Label numbers are (unit - 1) * 5 + slot: F8 is the inlet
// at slot 3 of unit 2, F17 the one at slot 2 of unit 4, and P3 the outlet at slot 3 of unit 1.
void TestUnitDataRules::family_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("outlets");
    QTest::addColumn<double>("preset");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QStringList>("labels");

    const QString dest1 = "Check stream destination for mistakes";
    const QString destN = "Check streams destination for mistakes";
    const QString same = "Check streams for same destination";

    // Type 2: pressure first, then the destination.
    QTest::newRow("2 nothing entered") << 2 << 1 << 0.0 << "" << "Check specified pressure of output stream for mistakes" << "" << QStringList();
    QTest::newRow("2 pressure 0") << 2 << 1 << 0.0 << "10=0;4=2" << "Check specified pressure of output stream for mistakes" << "" << QStringList();
    QTest::newRow("2 negative") << 2 << 1 << 0.0 << "10=-5;4=2" << "Check specified pressure of output stream for mistakes" << "" << QStringList();
    // The word is matched with its case. In small letters it is not Undefined, and as a number it
    // has no value above 0.
    QTest::newRow("2 undefined in small letters") << 2 << 1 << 0.0 << "10=undefined;4=2" << "Check specified pressure of output stream for mistakes" << "" << QStringList();
    // A single ends near 3.4E+38, so 1E+39 cannot be stored.
    QTest::newRow("2 pressure too large for single") << 2 << 1 << 0.0 << "10=1E+39;4=2" << "Check specified pressure of output stream for mistakes" << "" << QStringList();
    // 1E-50 is above 0 as typed but becomes 0 in a single, where 0 would mean Undefined. The check
    // therefore has to look at the value as it will be stored.
    QTest::newRow("2 pressure lost to zero") << 2 << 1 << 0.0 << "10=1E-50;4=2" << "Check specified pressure of output stream for mistakes" << "" << QStringList();
    QTest::newRow("2 no destination") << 2 << 1 << 0.0 << "10=Undefined" << dest1 << "" << QStringList();
    // Undefined is stored as 0. The stream is labelled at both ends: the inlet of unit 2 names
    // unit 1, and the outlet of unit 1 names unit 2.
    QTest::newRow("2 undefined to unit 2") << 2 << 1 << 0.0 << "10=Undefined;4=2" << "" << "4=2;10=0" << QStringList{"F8=1", "P3=2"};
    // The leading number is taken and the text after it ignored, so 250.5 is stored.
    QTest::newRow("2 number with text after") << 2 << 1 << 0.0 << "10=250.5kN;4=P" << "" << "4=0.1;10=250.5" << QStringList{"P3=P1"};

    // Type 3: fractions, then the destinations.
    QTest::newRow("3 one outlet 0.99") << 3 << 1 << 0.0 << "10=0.99;4=2" << "Check fractions for mistakes" << "" << QStringList();
    QTest::newRow("3 one outlet 1") << 3 << 1 << 0.0 << "10=1;4=2" << "" << "4=2;10=1" << QStringList{"F8=1", "P3=2"};
    // The same three fractions pass in the next row in another order. The sum is compared with 1
    // without a tolerance, so the rounding after each addition decides; a change in the order or
    // precision of the additions would change the result.
    QTest::newRow("3 order refused") << 3 << 3 << 0.0 << "10=0.06;11=0.66;12=0.28;4=2;5=3;6=P" << "Check fractions for mistakes" << "" << QStringList();
    QTest::newRow("3 order accepted") << 3 << 3 << 0.0 << "10=0.06;11=0.28;12=0.66;4=2;5=3;6=P" << "" << "4=2;5=3;6=0.1;10=0.06;11=0.28;12=0.66"
                                      << QStringList{"F8=1", "F13=1", "P2=2", "P3=3", "P4=P1"};
    // Several outlets may all go to P, and each gets its own product number, stored as tenths: 0.1
    // to 0.5. Only units are held to different destinations.
    QTest::newRow("3 five of 0.2") << 3 << 5 << 0.0 << "10=.2;11=.2;12=.2;13=.2;14=.2;4=P;5=P;6=P;7=P;8=P" << "" << "4=0.1;5=0.2;6=0.3;7=0.4;8=0.5"
                                   << QStringList{"P1=P1", "P2=P2", "P3=P3", "P4=P4", "P5=P5"};
    // The sum is 1, yet a fraction of 0 is refused. The missing destinations are not reported
    // because the fractions are checked first.
    QTest::newRow("3 a zero fraction before destinations") << 3 << 2 << 0.0 << "10=0;11=1" << "Check fractions for mistakes" << "" << QStringList();
    QTest::newRow("3 empty fraction") << 3 << 2 << 0.0 << "10=1;4=2;5=3" << "Check fractions for mistakes" << "" << QStringList();
    QTest::newRow("3 more than 1") << 3 << 2 << 0.0 << "10=0.5;11=0.6;4=2;5=3" << "Check fractions for mistakes" << "" << QStringList();
    QTest::newRow("3 tiny fraction lost to zero") << 3 << 2 << 0.0 << "10=1E-50;11=1;4=2;5=3" << "Check fractions for mistakes" << "" << QStringList();
    QTest::newRow("3 same destination") << 3 << 2 << 0.0 << "10=.5;11=.5;4=2;5=2" << same << "" << QStringList();
    QTest::newRow("3 empty second destination") << 3 << 2 << 0.0 << "10=.5;11=.5;4=2" << destN << "" << QStringList();
    // The slots depend on the number of outlets: one takes 3, two take 2 and 4, three take 2, 3
    // and 4, four take 1, 2, 4 and 5. Unit 4 has two inlets and is filled from slot 2, hence F17.
    QTest::newRow("3 four outlets leave slot 3") << 3 << 4 << 0.0 << "10=.25;11=.25;12=.25;13=.25;4=P;5=2;6=3;7=4" << "" << "4=0.1;5=2;6=3;7=4"
                                                 << QStringList{"F8=1", "F13=1", "F17=1", "P1=P1", "P2=2", "P4=3", "P5=4"};

    // Type 4: the distribution per component, then the destinations.
    QTest::newRow("4 empty grid names the first component") << 4 << 2 << 0.0 << "4=2;5=3" << "Check distribution of component Sugar for mistakes" << "" << QStringList();
    // Grid entries are g<outlet>.<component>. Component 1 adds up to 1 + 0 and passes, component 2
    // only to 0.5 + 0.4 = 0.9, so the message names the second component.
    QTest::newRow("4 second component wrong") << 4 << 2 << 0.0 << "g1.1=1;g2.1=0;g1.2=0.5;g2.2=0.4;g1.3=1;4=2;5=3"
                                              << "Check distribution of component Water for mistakes" << "" << QStringList();
    QTest::newRow("4 distribution before destination") << 4 << 1 << 0.0 << "g1.1=0.9;g1.2=1;g1.3=1" << "Check distribution of component Sugar for mistakes" << "" << QStringList();
    // Singles just above 1 are about 1.2E-7 apart. 1.0000001 rounds to the next one and is
    // refused, while 1.000000001 in the row below rounds to 1 itself and passes.
    QTest::newRow("4 1.0000001 refused") << 4 << 1 << 0.0 << "g1.1=1.0000001;g1.2=1;g1.3=1;4=2" << "Check distribution of component Sugar for mistakes" << "" << QStringList();
    QTest::newRow("4 1.000000001 passes") << 4 << 1 << 0.0 << "g1.1=1.000000001;g1.2=1.0;g1.3=1;4=2;ph1=Gas" << "" << "4=2;10=1;11=1;12=1;13=3"
                                          << QStringList{"F8=1", "P3=2"};
    QTest::newRow("4 huge values cancel") << 4 << 2 << 0.0 << "g1.1=1E+39;g2.1=-1E+39;g1.2=1;g1.3=1;4=2;5=3"
                                          << "Check distribution of component Sugar for mistakes" << "" << QStringList();
    // Only the sum is checked, so 1.5 and -0.5 are allowed. The value of g2.1 goes to column 9 + 3
    // + 1 = 13, and the phases follow the six grid cells in 16 and 17.
    QTest::newRow("4 columns, 1.5 and -0.5 pass") << 4 << 2 << 0.0 << "g1.1=1.5;g2.1=-0.5;g1.2=.2;g2.2=.8;g1.3=0;g2.3=1;4=P;5=P;ph1=Liquid;ph2=Sol/Liq/Gas"
                                                  << "" << "4=0.1;5=0.2;10=1.5;11=0.2;12=0;13=-0.5;14=0.8;15=1;16=2;17=7"
                                                  << QStringList{"P2=P1", "P4=P2"};
    // The boxes of the second outlet are empty and count as 0, so the distribution passes and the
    // destinations are reached. Type 3 refuses an empty fraction instead.
    QTest::newRow("4 same destination") << 4 << 2 << 0.0 << "g1.1=1;g1.2=1;g1.3=1;4=3;5=3" << same << "" << QStringList();

    // Type 6: three modes; no option stores the quantity alone.
    QTest::newRow("6 mode 1 empty") << 6 << 2 << 0.0 << "opt=1;4=2" << "Check total flow for mistakes" << "" << QStringList();
    QTest::newRow("6 mode 2 no component") << 6 << 2 << 0.0 << "opt=2;10=5;4=2" << "Check component name for mistakes" << "" << QStringList();
    // Flow and component are both wrong here; the flow is reported because it is checked first.
    QTest::newRow("6 mode 2 zero flow first") << 6 << 2 << 0.0 << "opt=2;10=0;4=2" << "Check flow of component for mistakes" << "" << QStringList();
    QTest::newRow("6 mode 3 1.5") << 6 << 2 << 0.0 << "opt=3;10=1.5;12=Water;4=2" << "Check fraction of component for mistakes" << "" << QStringList();
    QTest::newRow("6 mode 3 zero") << 6 << 2 << 0.0 << "opt=3;10=0;12=Water;4=2" << "Check fraction of component for mistakes" << "" << QStringList();
    // The upper end of the range is allowed: a fraction has to be above 0 and may be 1. The picked
    // name is stored as its component number, 2 for Water.
    QTest::newRow("6 mode 3 one") << 6 << 2 << 0.0 << "opt=3;10=1;12=Water;4=4" << "" << "4=4;5=0.01;10=1;11=3;12=2"
                                  << QStringList{"F17=1", "P1=PM", "P3=4"};
    QTest::newRow("6 mode 1 stores component 0") << 6 << 2 << 0.0 << "opt=1;10=250;4=P" << "" << "4=0.1;10=250;11=1;12=0"
                                                 << QStringList{"P1=PM", "P3=P1"};
    // Without an option the empty quantity is stored as 0 together with mode 0 and component 0,
    // and the OK passes. A quantity that does not fit a single is still refused, as the next row
    // shows.
    QTest::newRow("6 no option") << 6 << 2 << 0.0 << "4=2" << "" << "4=2;10=0;11=0;12=0" << QStringList{"F8=1", "P1=PM", "P3=2"};
    QTest::newRow("6 no option, huge quantity") << 6 << 2 << 0.0 << "10=1E+39;4=2" << "Check specified quantity for mistakes" << "" << QStringList();

    // Type 7: temperature, source, then the destinations.
    QTest::newRow("7 empty temperature first") << 7 << 2 << 0.0 << "" << "Check specified temperature of output stream for mistakes" << "" << QStringList();
    QTest::newRow("7 empty source") << 7 << 2 << 0.0 << "11=350" << "Check specified stream starting unit number for mistakes" << "" << QStringList();
    // A feed source is stored in tenths like a product: F2 becomes 0.2. The column tells the two
    // apart, since 0.2 in column 5 is product 2.
    QTest::newRow("7 source F2") << 7 << 2 << 0.0 << "11=350;10=F2;4=P;5=P" << "" << "4=0.1;5=0.2;10=0.2;11=350" << QStringList{"P2=P1", "P4=P2"};
    QTest::newRow("7 source 3") << 7 << 2 << 0.0 << "11=350;10=3;4=4;5=2" << "" << "4=4;5=2;10=3;11=350"
                                << QStringList{"F8=1", "F17=1", "P2=4", "P4=2"};
    // Unit 4 has two free inlets, but two outlets of one unit may not both go there, so the repeat
    // is refused before any slot is taken.
    QTest::newRow("7 outlets 4 and 4") << 7 << 2 << 0.0 << "11=350;10=F1;4=4;5=4" << same << "" << QStringList();
    QTest::newRow("7 outlet 1 empty") << 7 << 2 << 0.0 << "11=350;10=F1;5=4" << destN << "" << QStringList();

    // Type 10: the variant decides.
    const double ws = double(NonProcessWaterSteam), sw = double(NonProcessSatSteam);
    QTest::newRow("10 empty") << 10 << 2 << ws << "" << "Check specified temperature of process output stream for mistakes" << "" << QStringList();
    QTest::newRow("10 steam empty") << 10 << 2 << ws << "10=350" << "Check specified temperature of saturated steam for mistakes" << "" << QStringList();
    QTest::newRow("10 WS water empty") << 10 << 2 << ws << "10=350;11=400" << "Check specified inlet temperature of water for mistakes" << "" << QStringList();
    // The steam has to be hotter than the water, and equal temperatures are refused. The message
    // says less, but it covers equality too.
    QTest::newRow("10 WS equal") << 10 << 2 << ws << "10=350;11=400;12=400;4=2"
                                 << "Temperature of saturated steam is less than the inlet water temperature" << "" << QStringList();
    // A process temperature of 900 above the steam's 400 passes, because WS compares the steam
    // with the water only. SW compares the steam with the process stream, as the rows below show.
    QTest::newRow("10 WS passes") << 10 << 2 << ws << "10=900;11=400;12=300;4=2" << "" << "4=2;5=0.03;10=900;11=400;12=300;13=2"
                                  << QStringList{"F4=WS", "F8=1", "P2=2", "P4=WS"};
    QTest::newRow("10 SW equal") << 10 << 2 << sw << "10=400;11=400;4=2"
                                 << "Temperature of saturated steam is less than the temperature of process stream" << "" << QStringList();
    // SW does not need the water temperature, so the empty box is stored as 0. A value typed there
    // still has to fit a single, as the last row shows.
    QTest::newRow("10 SW passes, water box empty") << 10 << 2 << sw << "10=400;11=401;4=P" << "" << "4=0.1;5=0.04;10=400;11=401;12=0;13=2"
                                                   << QStringList{"F4=SW", "P2=P1", "P4=SW"};
    QTest::newRow("10 SW water box too large") << 10 << 2 << sw << "10=400;11=401;12=1E+40;4=P"
                                               << "Check specified inlet temperature of water for mistakes" << "" << QStringList();
}

// One OK for unit 1 per row, with the snapshot taken between the setup and the call.
void TestUnitDataRules::family()
{
    QFETCH(int, type);
    QFETCH(int, outlets);
    QFETCH(double, preset);
    QFETCH(QString, entries);
    QFETCH(QString, message);
    QFETCH(QString, cells);
    QFETCH(QStringList, labels);

    FlowsheetModel &m = Model();
    SetUpFlowsheet(m, type, outlets, float(preset));
    DiagramState d;
    const Snapshot before = Take(m, d);
    const QString got = UnitDataOk(UnitTypeRowOf(type), Entries(entries), m, d);
    QCOMPARE(got, message);
    // A refusal must leave the row, both product counters and the diagram untouched, so checks
    // have to finish before the first write or their effects be undone.
    if (!message.isEmpty()) {
        QCOMPARE(Row(m, 1, 100), before.row);
        QCOMPARE(m.UnitProductCount(1), before.unitProducts);
        QCOMPARE(m.ProductCount, before.products);
        QVERIFY(d == before.diagram);
        return;
    }
    TV_CHECKED(CompareCells(m, cells));
    // The complete list is compared, so a label written at a wrong slot fails even when the right
    // one is there as well.
    QCOMPARE(StreamLabels(d), labels);
    // Columns 1, 2, 3 and 9 are the type choice's.
    QCOMPARE(Row(m, 1, 3), before.row.mid(0, 3));
    // The row list counts from 0, so entry 8 is column 9.
    QCOMPARE(Row(m, 1, 9).at(8), before.row.at(8));
}

// The limit applies to the total after the OK, not to the number before it. With 8 before, one
// product gives 9 and passes, while two would give 10 and are refused together. A stream to a unit
// adds none, so it passes even with 9 before.
void TestUnitDataRules::productLimit_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("lastLabel");
    QTest::newRow("one-outlet, 9 before") << 2 << 9 << "10=Undefined;4=P" << "Total number of product streams is higher than 9" << "";
    QTest::newRow("one-outlet, 8 before") << 2 << 8 << "10=Undefined;4=P" << "" << "P9";
    QTest::newRow("one-outlet, 9 before, unit destination") << 2 << 9 << "10=Undefined;4=4" << "" << "4";
    QTest::newRow("multi, 8 before, second P refused") << 7 << 8 << "11=300;10=F1;4=P;5=P" << "Total number of product streams is higher than 9" << "";
    QTest::newRow("multi, 7 before") << 7 << 7 << "11=300;10=F1;4=P;5=P" << "" << "P9";
}

// Uses unit 3 as the current unit so that the earlier products can belong to units 1 and 2.
void TestUnitDataRules::productLimit()
{
    QFETCH(int, type);
    QFETCH(int, before);
    QFETCH(QString, entries);
    QFETCH(QString, message);
    QFETCH(QString, lastLabel);
    FlowsheetModel &m = Model();
    SetUpFlowsheet(m, 2);
    m.UnitTable(3, ColUnitType) = float(type);
    // The setup was made for type 2, so a type 7 unit needs its two outlets set by hand.
    if (type == 7)
        m.OutletCount = 2;
    // The products are split over the two units before, 4 and 5 for a total of 9. The OK numbers
    // from the counts of the units before the current one, so setting ProductCount alone would not
    // do.
    m.UnitProductCount(1) = std::int16_t(before / 2);
    m.UnitProductCount(2) = std::int16_t(before - before / 2);
    m.ProductCount = std::int16_t(before);
    m.CurrentUnit = 3;
    DiagramState d;
    const DiagramState empty = d;
    QCOMPARE(UnitDataOk(UnitTypeRowOf(type), Entries(entries), m, d), message);
    if (!message.isEmpty()) {
        QCOMPARE(m.ProductCount, std::int16_t(before));
        QCOMPARE(m.UnitProductCount(3), std::int16_t(0));
        QVERIFY(d == empty);
        return;
    }
    // The last of two outlets is at slot 4 and a single outlet at slot 3, so this label shows the
    // highest product number given.
    const int slot = type == 7 ? 4 : 3;
    QCOMPARE(d.LblP(StreamLabelIndex(3, slot)).caption, lastLabel);
    // The total has to be the earlier products plus the unit's own. In the row with a unit as
    // destination its own count is 0 and the total stays at 9.
    QCOMPARE(int(m.ProductCount), before + m.UnitProductCount(3));
}

// The fault is in the last of three outlets, after a product and a valid unit. An OK that wrote
// outlet by outlet would have numbered the product and labelled unit 2 by then.
void TestUnitDataRules::failedMultiOutletOkChangesNothing()
{
    // Outlets "2", "5" where the second destination has no free inlet: unit
    // 2's inlet stays empty, and the counters stay as they were.
    FlowsheetModel &m = Model();
    SetUpFlowsheet(m, 3, 3);
    // Unit 5 has to be a complete unit within UnitCount; otherwise the refusal would come from an
    // unknown destination and not from its occupied inlet.
    m.UnitCount = 5;
    m.UnitTable(5, ColUnitNo) = 5;
    m.UnitTable(5, ColUnitType) = 2;
    m.UnitTable(5, ColInletCount) = 1;
    m.UnitProductCount(1) = 4;   // stale, from an earlier try
    m.ProductCount = 6;
    DiagramState d;
    // An inlet counts as taken when its label has a caption. Type 2 has its one inlet at slot 3,
    // so this text leaves unit 5 without a free one.
    d.LblF(StreamLabelIndex(5, 3)).caption = "F1";
    const Snapshot before = Take(m, d);
    QCOMPARE(UnitDataOk(UnitTypeRowOf(3), Entries("10=.3;11=.3;12=.4;4=P;5=2;6=5"), m, d),
             QStringLiteral("Check streams destination for mistakes"));
    QCOMPARE(Row(m, 1, 100), before.row);
    QCOMPARE(m.UnitProductCount(1), std::int16_t(4));
    QCOMPARE(m.ProductCount, std::int16_t(6));
    QVERIFY(d == before.diagram);
    QVERIFY(d.LblF(StreamLabelIndex(2, 3)).caption.isEmpty());
}

// The counters are worked out afresh at an accepted OK, from the units before the current one plus
// its own products, and not adjusted from their old values.
void TestUnitDataRules::productCountsAreSetAfterEveryOk()
{
    // A modify pass: unit 1 had a product; now its one outlet goes to a unit.
    FlowsheetModel &m = Model();
    SetUpFlowsheet(m, 2);
    m.UnitProductCount(1) = 1;
    m.ProductCount = 3;
    DiagramState d;
    QCOMPARE(UnitDataOk(UnitTypeRowOf(2), Entries("10=5;4=2"), m, d), QString());
    // The total falls from 3 to 0 and not to 2: unit 1 has no units before it and no product of
    // its own any more.
    QCOMPARE(m.UnitProductCount(1), std::int16_t(0));
    QCOMPARE(m.ProductCount, std::int16_t(0));

    // Unit 2 with a product after unit 1's: counted from the units before.
    m.CurrentUnit = 2;
    m.UnitProductCount(1) = 2;
    QCOMPARE(UnitDataOk(UnitTypeRowOf(2), Entries("10=5;4=P"), m, d), QString());
    // Two products before unit 2 make its own number 3. The record, the total and the label all
    // have to carry that number.
    QCOMPARE(m.UnitTable(2, 4), ProductId(3));
    QCOMPARE(m.ProductCount, std::int16_t(3));
    QCOMPARE(d.LblP(StreamLabelIndex(2, 3)).caption, QStringLiteral("P3"));
}

// The other entries of these rows are valid, so the destination check is the one that answers. The
// current unit is 1, which makes 1 its own number.
void TestUnitDataRules::destinationsThatNameNoUnitAreRefused_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("message");
    QTest::newRow("one-outlet, itself") << 2 << "10=5;4=1" << "Check stream destination for mistakes";
    QTest::newRow("one-outlet, beyond UnitCount") << 2 << "10=5;4=7" << "Check stream destination for mistakes";
    QTest::newRow("one-outlet, beyond the table") << 2 << "10=5;4=11" << "Check stream destination for mistakes";
    QTest::newRow("one-outlet, zero") << 2 << "10=5;4=0" << "Check stream destination for mistakes";
    // The first destination is valid and only the second names the unit itself; the whole OK is
    // refused, and unit 2 gets no label.
    QTest::newRow("multi, itself second") << 7 << "11=300;10=F1;4=2;5=1" << "Check streams destination for mistakes";
    QTest::newRow("multi, beyond UnitCount") << 7 << "11=300;10=F1;4=9;5=2" << "Check streams destination for mistakes";
}

void TestUnitDataRules::destinationsThatNameNoUnitAreRefused()
{
    QFETCH(int, type);
    QFETCH(QString, entries);
    QFETCH(QString, message);
    FlowsheetModel &m = Model();
    SetUpFlowsheet(m, type);
    // Rows beyond UnitCount hold leftovers that must not be looked at.
    m.UnitTable(7, ColUnitType) = 2;
    // With these leftovers row 7 looks like a unit with a free inlet, so only the comparison with
    // UnitCount can keep the destination 7 out.
    m.UnitTable(7, ColInletCount) = 1;
    DiagramState d;
    const Snapshot before = Take(m, d);
    QCOMPARE(UnitDataOk(UnitTypeRowOf(type), Entries(entries), m, d), message);
    QVERIFY(d == before.diagram);
    QCOMPARE(Row(m, 1, 100), before.row);
}

// The last column has to fit the number of outlets: 9 + n for type 3, and 9 + n * (3 + 1) for type
// 4 with three components. Counts 0, 6 and 7 do fit (9, 15 and 37) and are refused for their
// range. The other two do not fit: two outlets need 11 and 17, not 12 and 18.
void TestUnitDataRules::badOutletCountRefuses_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("outletCount");
    QTest::addColumn<double>("lastColumn");
    QTest::newRow("3, count 0") << 3 << 0 << 9.0;
    QTest::newRow("3, count 6") << 3 << 6 << 15.0;
    QTest::newRow("3, LastColumn does not fit") << 3 << 2 << 12.0;
    QTest::newRow("4, count 7") << 4 << 7 << 37.0;
    QTest::newRow("4, between two counts") << 4 << 2 << 18.0;
}

// Starts from a valid unit with two outlets and then overwrites the count and the last column, so
// that these two are the only things wrong.
void TestUnitDataRules::badOutletCountRefuses()
{
    QFETCH(int, type);
    QFETCH(int, outletCount);
    QFETCH(double, lastColumn);
    FlowsheetModel &m = Model();
    SetUpFlowsheet(m, type, 2);
    m.OutletCount = std::int16_t(outletCount);
    m.UnitTable(1, ColLastColumn) = float(lastColumn);
    m.ModifyDataMode = 1;
    // The modify pass and a filled column 4 would normally open the prefill, so its refusal below
    // comes from the outlet count.
    m.UnitTable(1, 4) = 2;
    QCOMPARE(DestinationFieldCount(UnitTypeRowOf(type), m, 1), 0);
    QVERIFY(!PlanPrefill(UnitTypeRowOf(type), m, 1).active);
    DiagramState d;
    const Snapshot before = Take(m, d);
    // Boxes are filled for more outlets than the unit should have. The first fractions add up to
    // more than 1, yet the answer is the destination message, so the count is judged before the
    // fractions.
    const QString all = "10=.5;11=.5;12=.5;13=.5;14=.5;4=2;5=3;6=4;7=P;8=P;g1.1=1;g1.2=1;g1.3=1";
    QCOMPARE(UnitDataOk(UnitTypeRowOf(type), Entries(all), m, d), QStringLiteral("Check streams destination for mistakes"));
    QCOMPARE(Row(m, 1, 100), before.row);
    QVERIFY(d == before.diagram);
}

// Free inlets are found through the labels already in the diagram, so the result depends on the
// OKs that came before.
void TestUnitDataRules::inletSlotsFillInOrder()
{
    // A two-inlet destination takes slots 2 and 4, then refuses a third.
    FlowsheetModel &m = Model();
    SetUpFlowsheet(m, 2);
    DiagramState d;
    // The same diagram is kept through all three passes: unit 1 takes slot 2 of unit 4, unit 2
    // takes slot 4, and unit 3 finds none free.
    for (int u = 1; u <= 3; ++u) {
        m.CurrentUnit = std::int16_t(u);
        const QString want = u < 3 ? QString() : QStringLiteral("Check stream destination for mistakes");
        QCOMPARE(UnitDataOk(UnitTypeRowOf(2), Entries("10=5;4=4"), m, d), want);
    }
    QCOMPARE(d.LblF(StreamLabelIndex(4, 2)).caption, QStringLiteral("1"));
    QCOMPARE(d.LblF(StreamLabelIndex(4, 4)).caption, QStringLiteral("2"));
    // Type 8, 16 and 1 destinations of one inlet take slots 2, 4 and 3.
    const int types[] = {8, 16, 1};
    const int slotsOf[] = {2, 4, 3};
    for (int i = 0; i < 3; ++i) {
        SetUpFlowsheet(m, 2);
        // The type of the destination is changed, not that of the current unit, since the inlet
        // slot follows from the unit that receives the stream.
        m.UnitTable(2, ColUnitType) = float(types[i]);
        // A new diagram for each type, as a caption from the last round could occupy the inlet.
        DiagramState fresh;
        QCOMPARE(UnitDataOk(UnitTypeRowOf(2), Entries("10=5;4=2"), m, fresh), QString());
        QCOMPARE(fresh.LblF(StreamLabelIndex(2, slotsOf[i])).caption, QStringLiteral("1"));
    }
}

// Numbers are expected with a blank in place of a plus sign and without a zero before the point:
// .06 appears as " .06" and -0.5 as "-.5".
void TestUnitDataRules::prefill_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("outlets");
    QTest::addColumn<double>("preset");
    QTest::addColumn<QString>("stored");   // "c=v;..."
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("boxes");   // "k=text" in order, "*" for a picked field
    QTest::addColumn<QStringList>("extra");   // phases "ph<j>=", grid "g<j>.<c>=", unit labels "u<k>=0|1"

    QTest::newRow("2 undefined") << 2 << 1 << 0.0 << "4=3;10=0" << 0 << QStringList{"*4=3", "*10=Undefined"} << QStringList{"u10=0"};
    // The stored 0.2 is product 2 but is shown as plain P.
    QTest::newRow("2 pressure") << 2 << 1 << 0.0 << "4=0.2;10=101.325" << 0 << QStringList{"*4=P", "*10= 101.325"} << QStringList{"u10=1"};
    QTest::newRow("3 three outlets") << 3 << 3 << 0.0 << "4=2;5=0.1;6=4;10=0.06;11=0.28;12=0.66" << 0
                                     << QStringList{"*4=2", "*5=P", "*6=4", "10= .06", "11= .28", "12= .66"} << QStringList();
    QTest::newRow("4 grid and phases") << 4 << 2 << 0.0 << "4=3;5=0.4;10=0.25;11=1;12=-0.5;13=0.75;14=0;15=1.5;16=0;17=9" << 0
                                       << QStringList{"*4=3", "*5=P"}
                                       << QStringList{"g1.1= .25", "g1.2= 1", "g1.3=-.5", "g2.1= .75", "g2.2= 0", "g2.3= 1.5", "ph1=Undefined", "ph2="};
    QTest::newRow("6 mode 2") << 6 << 2 << 0.0 << "4=4;5=0.01;10=250;11=2;12=3" << 2 << QStringList{"*4=4", "10= 250", "*12=Fibre"} << QStringList();
    QTest::newRow("6 mode 1 shows no component") << 6 << 2 << 0.0 << "4=4;5=0.01;10=250;11=1;12=0" << 1 << QStringList{"*4=4", "10= 250"} << QStringList();
    // The stored 9 lies beyond the three components, so the field is present but empty, and the
    // rest of the record is still shown.
    QTest::newRow("6 stored component beyond ComponentCount") << 6 << 2 << 0.0 << "4=4;5=0.01;10=.5;11=3;12=9" << 3
                                                             << QStringList{"*4=4", "10= .5", "*12="} << QStringList();
    QTest::newRow("6 no mode stored") << 6 << 2 << 0.0 << "4=0.1;5=0.01;10=7;11=0" << 0 << QStringList{"*4=P", "10= 7"} << QStringList();
    QTest::newRow("7 feed source") << 7 << 2 << 0.0 << "4=4;5=0.1;10=0.3;11=350" << 0 << QStringList{"*4=4", "*5=P", "*10=F3", "11= 350"} << QStringList();
    // Seven digits are shown in full, without an exponent, so that reading the text back gives the
    // same single.
    QTest::newRow("7 unit source") << 7 << 2 << 0.0 << "4=4;5=3;10=2;11=1234567" << 0 << QStringList{"*4=4", "*5=3", "*10=2", "11= 1234567"} << QStringList();
    QTest::newRow("10 WS") << 10 << 2 << double(NonProcessWaterSteam) << "4=2;10=373.15;11=400;12=-3.5;13=2" << 0
                           << QStringList{"*4=2", "10= 373.15", "11= 400", "12=-3.5"} << QStringList();
}

// The record has to be written before the modify pass is switched on, because the first check
// needs a filled record that stays hidden for the mode alone.
void TestUnitDataRules::prefill()
{
    QFETCH(int, type);
    QFETCH(int, outlets);
    QFETCH(double, preset);
    QFETCH(QString, stored);
    QFETCH(int, option);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, extra);
    FlowsheetModel &m = Model();
    SetUpFlowsheet(m, type, outlets, float(preset));
    SetCells(m, 1, stored);
    // Outside a modify pass nothing is shown.
    QVERIFY(!PlanPrefill(UnitTypeRowOf(type), m, 1).active);
    m.ModifyDataMode = 1;
    const Prefill p = PlanPrefill(UnitTypeRowOf(type), m, 1);
    QVERIFY(p.active);
    QCOMPARE(p.option, option);
    QCOMPARE(PrefillBoxes(p), boxes);
    QCOMPARE(PrefillExtra(p), extra);

    // A cleared row (just added or changed) opens empty.
    m.UnitTable(1, 4) = 0;
    QVERIFY(!PlanPrefill(UnitTypeRowOf(type), m, 1).active);
}

// Values such as 0.1234567 and 350.125 need enough digits in the shown text, or the OK would read
// back a neighbouring single. Product destinations are 0.1, the number an OK of unit 1 gives its
// first product.
void TestUnitDataRules::prefillConfirmedUnchangedStoresTheSame_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("outlets");
    QTest::addColumn<QString>("stored");
    QTest::newRow("2") << 2 << 1 << "4=3;10=101.325";
    QTest::newRow("3") << 3 << 3 << "4=2;5=0.1;6=4;10=0.3;11=0.3;12=0.4";
    QTest::newRow("4") << 4 << 2 << "4=3;5=0.1;10=0.25;11=1;12=-0.5;13=0.75;14=0;15=1.5;16=4;17=3";
    QTest::newRow("6") << 6 << 2 << "4=4;5=0.01;10=0.1234567;11=3;12=3";
    QTest::newRow("7") << 7 << 2 << "4=4;5=0.1;10=0.3;11=350.125";
}

void TestUnitDataRules::prefillConfirmedUnchangedStoresTheSame()
{
    QFETCH(int, type);
    QFETCH(int, outlets);
    QFETCH(QString, stored);
    FlowsheetModel &m = Model();
    SetUpFlowsheet(m, type, outlets);
    SetCells(m, 1, stored);
    ConfirmPrefillUnchanged(m, type);
}

// Lists and conversions are checked together because a text picked from a list has to be one that
// the conversion understands.
void TestUnitDataRules::lists()
{
    QCOMPARE(DestinationList(1, 1), QStringList{"P"});
    QCOMPARE(DestinationList(3, 1), (QStringList{"P", "2", "3"}));
    QCOMPARE(DestinationList(3, 3), (QStringList{"P", "1", "2"}));
    QCOMPARE(DestinationList(4, 2), (QStringList{"P", "1", "3", "4"}));
    QCOMPARE(DestinationList(10, 10).size(), 10);
    QCOMPARE(SourceList(0, 3, 2), (QStringList{"F1", "1", "3"}));
    QCOMPARE(SourceList(3, 2, 1), (QStringList{"F1", "F2", "F3", "2"}));
    QCOMPARE(PhaseList(), (QStringList{"Solid", "Liquid", "Gas", "Sol/Liq", "Liq/Gas", "Sol/Gas", "Sol/Liq/Gas", "Undefined"}));
    FlowsheetModel &m = Model();
    SetUpFlowsheet(m, 2);
    m.ComponentNames(3) = "Water";
    // The setup already has a component 2 called Water, as the rows of family_data show, so two
    // components now share the name and the later one is found.
    QCOMPARE(FindComponent(m, "Water"), 3);
    QCOMPARE(FindComponent(m, "water"), 0);
    QCOMPARE(SourceValue("F3"), FeedId(3));
    QCOMPARE(SourceValue("4"), 4.0f);
    QCOMPARE(SourceValue(""), 0.0f);
    QCOMPARE(SourceText(FeedId(3)), QStringLiteral("F3"));
    QCOMPARE(DestinationText(ProductId(3)), QStringLiteral("P"));
    QCOMPARE(DestinationText(7), QStringLiteral("7"));
    // 8 is the place of Undefined in the list but not a stored code; Undefined is stored as 0.
    QCOMPARE(PhaseOfStoredCode(8), QString());
    QCOMPARE(PhaseOfStoredCode(0), QStringLiteral("Undefined"));
}

// Checks the unit type table against the slot order and the outlet counts that the diagram works
// with, so that neither can change alone.
void TestUnitDataRules::tableAgreesWithTheDiagramRules()
{
    const int oneOutlet[] = {1, 2, 6, 8, 10, 16, 18, 22};
    for (int t : oneOutlet) {
        const UnitTypeRow &s = UnitTypeRowOf(t);
        QCOMPARE(s.kind, OutletKind::One);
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
    // Rows are looked up by type number, so a row out of place would show in its own type field
    // first.
    for (int t = 1; t <= 22; ++t) {
        const UnitTypeRow &s = UnitTypeRowOf(t);
        QCOMPARE(s.type, t);
        QCOMPARE(WritesLastColumn(s), t == 9 || t == 11 || t == 12 || t == 19 || t == 21);
        if (s.destinationCount == DestinationCount::Fixed)
            QCOMPARE(s.outlets, UnitOutletCount(t, 0, 0));
    }
}

// The rows allow the steps to be read off: four more outlets of type 3 add 2880, or 720 each, 13
// more components of type 4 add 4680, or 360 each, and the water field of WS adds 360 to SW. Type
// 10 with neither code gives 0.
void TestUnitDataRules::heights_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("outlets");
    QTest::addColumn<int>("components");
    QTest::addColumn<double>("preset");
    QTest::addColumn<int>("height");
    QTest::newRow("2") << 2 << 1 << 3 << 0.0 << 0;
    QTest::newRow("3 one") << 3 << 1 << 3 << 0.0 << 2040;
    QTest::newRow("3 five") << 3 << 5 << 3 << 0.0 << 4920;
    QTest::newRow("4 one component") << 4 << 1 << 1 << 0.0 << 5640;
    QTest::newRow("4 fourteen") << 4 << 1 << 14 << 0.0 << 10320;
    QTest::newRow("10 SW") << 10 << 2 << 3 << double(NonProcessSatSteam) << 2400;
    QTest::newRow("10 WS") << 10 << 2 << 3 << double(NonProcessWaterSteam) << 2760;
    QTest::newRow("10 other code") << 10 << 2 << 3 << 0.0 << 0;
}

void TestUnitDataRules::heights()
{
    QFETCH(int, type);
    QFETCH(int, outlets);
    QFETCH(int, components);
    QFETCH(double, preset);
    QFETCH(int, height);
    FlowsheetModel &m = Model();
    SetUpFlowsheet(m, type, outlets, float(preset));
    m.ComponentCount = std::int16_t(components);
    // The number of components changed after the setup, so the last column has to be set again:
    // one outlet and 14 components give 9 + 1 * 15 = 24. With the old value the outlet count would
    // not fit the row.
    if (type == 4)
        m.UnitTable(1, ColLastColumn) = float(9 + outlets * (components + 1));
    QCOMPARE(LoadHeight(UnitTypeRowOf(type), m, 1), height);
}

// The generated .moc belongs after the class, because Q_OBJECT is used in a source file and not in
// a header.
TV_TEST_MAIN(TestUnitDataRules)
#include "tst_unitdatarules.moc"
