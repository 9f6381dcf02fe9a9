// Each unit type's record against what the type does: its outlets and the
// slots its streams take, its own non-process inlet, its data window's
// destination fields, size and first check, its help entry, its
// non-process streams as the OK labels them, and its caption in the unit
// type list.

#include "TestMain.h"

#include "core/editor/Diagram.h"
#include "core/editor/UnitCatalogue.h"
#include "core/editor/UnitVariants.h"
#include "core/model/Codes.h"
#include "core/help/HelpContent.h"
#include "core/model/FlowsheetModel.h"
#include "core/unittypes/UnitTypeRecord.h"
#include "core/unitdata/UnitDataRules.h"

using namespace tv;

namespace {

// Unit 1 of `type` as its type picture leaves it, unit 2 a stream pressure
// set to send it to; three components.
void SetUp(FlowsheetModel &m, int type)
{
    ClearModelForTests();
    m.ComponentCount = 3;
    m.ComponentNames(1) = QStringLiteral("Sugar");
    m.ComponentNames(2) = QStringLiteral("Water");
    m.ComponentNames(3) = QStringLiteral("Oxygen");
    m.FeedCount = 1;
    m.UnitCount = 2;
    WriteVariantPresets(m, 1, *FindUnitVariant(type, 1));
    WriteVariantPresets(m, 2, *FindUnitVariant(2, 1));
    m.CurrentUnit = 1;
    m.OutletCount = std::int16_t(FindUnitVariant(type, 1)->outlets);
}

// "k=text;k=text" boxes.
UnitEntries Boxes(const QString &text)
{
    UnitEntries e;
    for (const QString &part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        e.box[part.left(eq).toInt()] = part.mid(eq + 1);
    }
    return e;
}

} // namespace

class TestUnitTypeRecords : public QObject {
    Q_OBJECT
private slots:
    void types_data();
    void types();
    void nonProcessLabels_data();
    void nonProcessLabels();
    void catalogueCaptions();
};

// Per type: outlets of its first variant, the slots of outlets 1 to n, the
// slot of a lone process inlet, its own non-process inlet ("slot text"), its
// destination fields, its window's design height, the message an OK of an
// empty window gives, and the start of its help entry.
void TestUnitTypeRecords::types_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("outlets");
    QTest::addColumn<QList<int>>("outletSlots");
    QTest::addColumn<int>("loneInlet");
    QTest::addColumn<QString>("nonProcess");
    QTest::addColumn<int>("destinations");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("firstCheck");
    QTest::addColumn<QString>("help");
    QTest::newRow("01") << 1 << 1 << QList<int>{3} << 3 << "" << 1 << 1920
                          << "Check specified phase of output stream for mistakes" << "01: Mixer";
    QTest::newRow("02") << 2 << 1 << QList<int>{3} << 3 << "" << 1 << 1560
                          << "Check specified pressure of output stream for mistakes" << "02: Stream pressure";
    QTest::newRow("03") << 3 << 1 << QList<int>{3} << 3 << "" << 1 << 4440
                          << "Check fractions for mistakes" << "03: Stream divider";
    QTest::newRow("04") << 4 << 1 << QList<int>{3} << 3 << "" << 1 << 9840
                          << "Check distribution of component Sugar for mistakes" << "04: Products separator";
    QTest::newRow("05") << 5 << 2 << QList<int>{2, 4} << 3 << "" << 2 << 5880
                          << "Check name of key component for mistakes" << "05: Flow products";
    QTest::newRow("06") << 6 << 2 << QList<int>{3, 1} << 3 << "" << 1 << 2280
                          << "Check stream destination for mistakes" << "06: Purge";
    QTest::newRow("07") << 7 << 2 << QList<int>{2, 4} << 3 << "" << 2 << 2280
                          << "Check specified temperature of output stream for mistakes" << "07: Heat exchanger";
    QTest::newRow("08") << 8 << 2 << QList<int>{2, 4} << 2 << "4 WW" << 1 << 2280
                          << "Check specified temperature of process output stream for mistakes" << "08: Water cooler";
    QTest::newRow("09") << 9 << 3 << QList<int>{1, 2, 4} << 3 << "" << 3 << 8760
                          << "Check specified process temperature for mistakes" << "09: Evaporator or condenser";
    QTest::newRow("10") << 10 << 2 << QList<int>{2, 4} << 2 << "4 WS" << 1 << 2280
                          << "Check specified temperature of process output stream for mistakes" << "10: Water heater";
    QTest::newRow("11") << 11 << 3 << QList<int>{1, 2, 4} << 2 << "4 SW" << 2 << 8040
                          << "Check specified vaporization temperature for mistakes" << "11: Evaporator using";
    QTest::newRow("12") << 12 << 3 << QList<int>{1, 2, 4} << 2 << "4 WW" << 2 << 8400
                          << "Check specified condensation temperature for mistakes" << "12: Condenser";
    QTest::newRow("13") << 13 << 3 << QList<int>{2, 1, 4} << 3 << "" << 3 << 3000
                          << "Check specified stage evaporation temperature for mistakes" << "13: Evaporator or evaporator stage";
    QTest::newRow("14") << 14 << 3 << QList<int>{2, 1, 4} << 2 << "4 SW" << 2 << 3000
                          << "Check specified stage evaporation temperature for mistakes" << "14: Evaporator or evaporator stage using";
    QTest::newRow("15") << 15 << 2 << QList<int>{2, 4} << 3 << "" << 2 << 2640
                          << "Check specified oulet temperature of main process stream for mistakes" << "15: Hot air drier";
    QTest::newRow("16") << 16 << 2 << QList<int>{4, 2} << 4 << "2 AA" << 1 << 3000
                          << "Check specified product humidity for mistakes" << "16: Drier";
    QTest::newRow("17") << 17 << 2 << QList<int>{2, 4} << 3 << "" << 2 << 2640
                          << "Check specified temperature of hot air output stream for mistakes" << "17: Water cooler (cooling tower)";
    QTest::newRow("18") << 18 << 2 << QList<int>{4, 2} << 4 << "2 AA" << 1 << 3000
                          << "Check specified temperature of cold water output stream for mistakes" << "18: Water cooler (cooling tower) using";
    QTest::newRow("19") << 19 << 2 << QList<int>{2, 4} << 3 << "" << 2 << 5160
                          << "Check fraction of light liquid in the heavy phase for mistakes" << "19: Light and heavy";
    QTest::newRow("20") << 20 << 2 << QList<int>{2, 4} << 3 << "" << 2 << 5880
                          << "Check specified processing temperature for mistakes" << "20: Absorber";
    QTest::newRow("21") << 21 << 2 << QList<int>{2, 4} << 3 << "" << 2 << 8400
                          << "Type of separation is not specified" << "21: Vap/liq flasher";
    QTest::newRow("22") << 22 << 1 << QList<int>{3} << 3 << "" << 1 << 5880
                          << "Check specified phase of output stream for mistakes" << "22: Simple reactor";
}

void TestUnitTypeRecords::types()
{
    QFETCH(int, type);
    QFETCH(int, outlets);
    QFETCH(QList<int>, outletSlots);
    QFETCH(int, loneInlet);
    QFETCH(QString, nonProcess);
    QFETCH(int, destinations);
    QFETCH(int, height);
    QFETCH(QString, firstCheck);
    QFETCH(QString, help);
    FlowsheetModel &m = Model();
    SetUp(m, type);
    QCOMPARE(UnitTypeRecordOf(type).type, type);
    QCOMPARE(UnitOutletCount(m, 1), outlets);
    QCOMPARE(int(m.OutletCount), outlets);
    const std::vector<int> order = OutletSlotOrder(type, outlets);
    QCOMPARE(QList<int>(order.begin(), order.end()), outletSlots);
    QCOMPARE(InletSlotOrder(type, 1.0f), std::vector<int>{loneInlet});
    const NonProcessInlet own = NonProcessInletLabel(m, 1);
    QCOMPARE(own.slot ? QStringLiteral("%1 %2").arg(own.slot).arg(own.text) : QString(), nonProcess);
    const UnitTypeRow &row = UnitTypeRowOf(type);
    QCOMPARE(DestinationFieldCount(row, m, 1), destinations);
    if (row.kind == OutletKind::One)
        QCOMPARE(row.processSlot, outletSlots.first());
    QCOMPARE(row.designClientHeight, height);
    DiagramState d;
    QCOMPARE(UnitDataOk(row, UnitEntries(), m, d), firstCheck);
    QVERIFY(QString::fromUtf8(UnitTypeHelpEntryAt(type).text).startsWith(help));
    // Two headings have always had a double blank.
    QCOMPARE(QString::fromUtf8(UnitTypeWindowInfo(type).heading).simplified(),
             QStringLiteral("DESCRIPTION OF PROCESSING UNIT TYPE %1").arg(type, 2, 10, QLatin1Char('0')));
}

// The cooling water of type 8, the steam of type 14 and the air of types 16
// and 18 are the unit's own: the OK labels both ends whatever code the
// record's outlet holds.
void TestUnitTypeRecords::nonProcessLabels_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("column");   // the non-process outlet's column
    QTest::addColumn<float>("code");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<int>("slot");     // inlet and outlet label slot of the unit
    QTest::addColumn<QString>("text");

    const QString cooler = QStringLiteral("10=300;12=290;11=310;4=2");
    const QString steam = QStringLiteral("10=373;12=400;11=.5;4=2;5=P");
    const QString drier = QStringLiteral("10=.1;11=350;12=.05;13=400;14=320;4=2");
    const QString tower = QStringLiteral("10=300;11=.5;12=.9;13=290;14=310;4=2");
    QTest::newRow("8 preset") << 8 << 5 << NonProcessCoolingWater << cooler << 4 << "WW";
    QTest::newRow("8 emptied") << 8 << 5 << 0.0f << cooler << 4 << "WW";
    QTest::newRow("8 another code") << 8 << 5 << NonProcessWaterSteam << cooler << 4 << "WW";
    QTest::newRow("14 preset") << 14 << 6 << NonProcessSatSteam << steam << 4 << "SW";
    QTest::newRow("14 emptied") << 14 << 6 << 0.0f << steam << 4 << "SW";
    QTest::newRow("14 another code") << 14 << 6 << NonProcessCoolingWater << steam << 4 << "SW";
    QTest::newRow("16 preset") << 16 << 5 << NonProcessAir << drier << 2 << "AA";
    QTest::newRow("16 emptied") << 16 << 5 << 0.0f << drier << 2 << "AA";
    QTest::newRow("16 another code") << 16 << 5 << NonProcessPurge << drier << 2 << "AA";
    QTest::newRow("18 preset") << 18 << 5 << NonProcessAir << tower << 2 << "AA";
    QTest::newRow("18 emptied") << 18 << 5 << 0.0f << tower << 2 << "AA";
    QTest::newRow("18 another code") << 18 << 5 << NonProcessSatSteam << tower << 2 << "AA";
}

void TestUnitTypeRecords::nonProcessLabels()
{
    QFETCH(int, type);
    QFETCH(int, column);
    QFETCH(float, code);
    QFETCH(QString, entries);
    QFETCH(int, slot);
    QFETCH(QString, text);
    FlowsheetModel &m = Model();
    SetUp(m, type);
    m.UnitTable(1, column) = code;
    DiagramState d;
    QCOMPARE(UnitDataOk(UnitTypeRowOf(type), Boxes(entries), m, d), QString());
    QCOMPARE(d.LblF(StreamLabelIndex(1, slot)).caption, text);
    QCOMPARE(d.LblP(StreamLabelIndex(1, slot)).caption, text);
    // The window never writes the code itself.
    QCOMPARE(m.UnitTable(1, column), code);
}

// The unit type list is the records' captions in type order; the diagram's
// type label is the caption's number.
void TestUnitTypeRecords::catalogueCaptions()
{
    QCOMPARE(UnitTypeNames().size(), 22);
    QCOMPARE(UnitTypeCaption(1), QStringLiteral("01: Mixer or stream temperature set"));
    QCOMPARE(UnitTypeCaption(22), QStringLiteral("22: Simple reactor"));
    QCOMPARE(UnitTypeCaption(0), QString());
    QCOMPARE(UnitTypeCaption(23), QString());
    for (int code = 1; code <= 22; ++code) {
        QCOMPARE(UnitTypeCaption(code).left(4), QStringLiteral("%1: ").arg(code, 2, 10, QLatin1Char('0')));
        QCOMPARE(UnitTypeNames().at(code - 1), UnitTypeCaption(code));
        QCOMPARE(UnitTypeLabel(code), UnitTypeCaption(code).left(2));
    }
    QCOMPARE(UnitTypeLabel(0), QString());
    QCOMPARE(UnitTypeLabel(23), QString());
}

TV_TEST_MAIN(TestUnitTypeRecords)
#include "tst_unittyperecords.moc"
