// Each unit type's record against what the type does: its non-process
// streams as the OK labels them.

#include "TestMain.h"

#include "editor/Diagram.h"
#include "editor/UnitCatalogue.h"
#include "editor/UnitVariants.h"
#include "model/Codes.h"
#include "model/FlowsheetModel.h"
#include "unitdata/UnitDataRules.h"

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
    void nonProcessLabels_data();
    void nonProcessLabels();
};

// The steam of type 14 and the air of types 16 and 18 are the unit's own:
// the OK labels both ends whatever code the record's outlet holds.
void TestUnitTypeRecords::nonProcessLabels_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("column");   // the non-process outlet's column
    QTest::addColumn<float>("code");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<int>("slot");     // inlet and outlet label slot of the unit
    QTest::addColumn<QString>("text");

    const QString steam = QStringLiteral("10=373;12=400;11=.5;4=2;5=P");
    const QString drier = QStringLiteral("10=.1;11=350;12=.05;13=400;14=320;4=2");
    const QString tower = QStringLiteral("10=300;11=.5;12=.9;13=290;14=310;4=2");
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

TV_TEST_MAIN(TestUnitTypeRecords)
#include "tst_unittyperecords.moc"
