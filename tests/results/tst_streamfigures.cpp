// The figures of one stream: the number formats, the worked three-component
// case, the mass basis, undefined values and shares of a zero total.

#include "TestMain.h"

#include "core/model/Codes.h"
#include "core/results/StreamFigures.h"

using namespace tv;

namespace {

const QString Dot = QStringLiteral(".");

// A stream row 1 with flows `flows` of components with weights `weights`.
FlowsheetModel Stream(std::initializer_list<float> flows, std::initializer_list<float> weights, int basis = 0)
{
    FlowsheetModel m;
    m.MassBasis = static_cast<std::int16_t>(basis);
    int c = 0;
    for (float f : flows)
        m.StreamTable(1, 7 + c++) = f;
    m.ComponentCount = static_cast<std::int16_t>(c);
    c = 0;
    for (float w : weights) {
        ++c;
        m.ResultMolWeight(c) = w;
        m.ComponentNames(c) = QStringLiteral("N%1").arg(c);
    }
    m.StreamTable(1, ColStreamPhase) = 2;
    m.StreamTable(1, ColStreamTemperature) = 300;
    m.StreamTable(1, ColStreamPressure) = 101.325f;
    m.StreamTable(1, ColStreamEnthalpy) = -12.4f;
    return m;
}

} // namespace

class TestStreamFigures : public QObject {
    Q_OBJECT
private slots:
    // The target beside the heading of a stream found by its source alone:
    // the stored code as a box shows it, never in the user's separator.
    void target_data()
    {
        QTest::addColumn<float>("target");
        QTest::addColumn<QString>("text");
        QTest::newRow("a unit") << 3.0f << " 3";
        QTest::newRow("a product") << 0.2f << " .2";
        QTest::newRow("a non-process stream") << 0.05f << " .05";
        QTest::newRow("none") << 0.0f << " 0";
    }
    void target()
    {
        QFETCH(float, target);
        QFETCH(QString, text);
        FlowsheetModel m = Stream({1.0f}, {18.0f});
        m.StreamTable(1, ColStreamTarget) = target;
        QCOMPARE(ComputeStreamFigures(m, 1, QStringLiteral(",")).target, text);
    }

    void hundredths_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("decimalPoint");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0f << Dot << ".00";
        QTest::newRow("negative zero") << -0.0f << Dot << ".00";
        QTest::newRow("half") << 0.5f << Dot << ".50";
        QTest::newRow("a quarter") << 0.25f << Dot << ".25";
        QTest::newRow("hundred") << 100.0f << Dot << "100.00";
        QTest::newRow("tie away from zero") << 0.125f << Dot << ".13";
        QTest::newRow("negative tie") << -2.375f << Dot << "-2.38";
        QTest::newRow("just below a tie") << 1.005f << Dot << "1.00";   // 1.00499999...
        QTest::newRow("carry into the integer part") << 9.999f << Dot << "10.00";
        QTest::newRow("small negative") << -0.001f << Dot << ".00";
        QTest::newRow("large, no grouping") << 123456792.0f << Dot << "123456792.00";
        QTest::newRow("more digits than the pattern") << 3.0e12f << Dot << "3000000053248.00";
        QTest::newRow("user's comma") << 36.0f << QStringLiteral(",") << "36,00";
        QTest::newRow("user's comma below 1") << 0.5f << QStringLiteral(",") << ",50";
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << Dot << "";
    }
    void hundredths()
    {
        QFETCH(float, value);
        QFETCH(QString, decimalPoint);
        QFETCH(QString, text);
        QCOMPARE(FormatHundredths(value, decimalPoint), text);
    }

    void whole_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative") << -12.4f << "-12";
        QTest::newRow("tie away from zero") << 2.5f << "3";
        QTest::newRow("negative tie") << -2.5f << "-3";
        QTest::newRow("large") << -2891450.0f << "-2891450";
        QTest::newRow("below one half") << 0.4f << "0";
        QTest::newRow("small negative") << -0.4f << "0";
    }
    void whole()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(FormatWhole(value), text);
    }

    void workedThreeComponentCase()
    {
        const FlowsheetModel m = Stream({2, 1, 1}, {18, 44, 28});
        const StreamFigures s = ComputeStreamFigures(m, 1, Dot);
        QCOMPARE(s.components.size(), std::size_t(3));
        QCOMPARE(s.components[0].kg, QStringLiteral("36.00"));
        QCOMPARE(s.components[1].kg, QStringLiteral("44.00"));
        QCOMPARE(s.components[2].kg, QStringLiteral("28.00"));
        QCOMPARE(s.components[0].weightShare, QStringLiteral("33.33"));
        QCOMPARE(s.components[1].weightShare, QStringLiteral("40.74"));
        QCOMPARE(s.components[2].weightShare, QStringLiteral("25.93"));
        QCOMPARE(s.components[0].kmoles, QStringLiteral("2.00"));
        QCOMPARE(s.components[1].kmoles, QStringLiteral("1.00"));
        QCOMPARE(s.components[0].moleShare, QStringLiteral("50.00"));
        QCOMPARE(s.components[2].moleShare, QStringLiteral("25.00"));
        QCOMPARE(s.totalWeight, QStringLiteral("108.00"));
        QCOMPARE(s.totalMoles, QStringLiteral("4.00"));
        QCOMPARE(s.components[1].name, QStringLiteral("N2"));
        QCOMPARE(s.phase, QStringLiteral("Liquid"));
        QCOMPARE(s.temperature, QStringLiteral("300.00"));
        QCOMPARE(s.pressure, QStringLiteral("101.32"));   // 101.324997 in single
        QCOMPARE(s.enthalpy, QStringLiteral("-12"));
        QVERIFY(s.temperatureDefined && s.pressureDefined && s.enthalpyDefined);
        QCOMPARE(StreamWindowHeight(3), 3600);
    }

    void productsAreRoundedToSingleBeforeFormatting()
    {
        // 0.05f x 0.7f is 0.0349999999 in double precision and 0.0350000001
        // in single; 2.5f x 0.07f is 0.1750000007 and 0.1749999970.
        const FlowsheetModel m = Stream({0.05f, 2.5f}, {0.7f, 0.07f});
        const StreamFigures s = ComputeStreamFigures(m, 1, Dot);
        QCOMPARE(s.components[0].kg, QStringLiteral(".04"));
        QCOMPARE(s.components[1].kg, QStringLiteral(".17"));
    }

    void massBasisLeavesTheMolarFiguresOut()
    {
        const FlowsheetModel m = Stream({30, 70}, {1, 1}, 1);
        const StreamFigures s = ComputeStreamFigures(m, 1, Dot);
        QCOMPARE(s.components[0].kg, QStringLiteral("30.00"));
        QCOMPARE(s.components[1].weightShare, QStringLiteral("70.00"));
        QVERIFY(s.components[0].kmoles.isEmpty());
        QVERIFY(s.components[0].moleShare.isEmpty());
        QVERIFY(s.totalMoles.isEmpty());
        QCOMPARE(s.totalWeight, QStringLiteral("100.00"));
    }

    void zeroTotals_data()
    {
        QTest::addColumn<QList<float>>("flows");
        QTest::addColumn<QList<float>>("weights");
        QTest::addColumn<QString>("weightShare");
        QTest::addColumn<QString>("moleShare");
        QTest::newRow("every flow 0") << QList<float>{0, 0} << QList<float>{18, 44} << ".00" << ".00";
        QTest::newRow("every weight 0") << QList<float>{1, 2} << QList<float>{0, 0} << ".00" << ".00";
        // Moles adding up to 0 while the weight does not.
        QTest::newRow("moles 0, weight not 0") << QList<float>{1, -1} << QList<float>{44, 18} << "169.23" << ".00";
    }
    void zeroTotals()
    {
        QFETCH(QList<float>, flows);
        QFETCH(QList<float>, weights);
        QFETCH(QString, weightShare);
        QFETCH(QString, moleShare);
        FlowsheetModel m = Stream({0, 0}, {0, 0});
        for (int c = 1; c <= 2; ++c) {
            m.StreamTable(1, 6 + c) = flows[c - 1];
            m.ResultMolWeight(c) = weights[c - 1];
        }
        const StreamFigures s = ComputeStreamFigures(m, 1, Dot);
        QCOMPARE(s.components[0].weightShare, weightShare);
        QCOMPARE(s.components[0].moleShare, moleShare);
        QCOMPARE(s.components[1].moleShare, QStringLiteral(".00"));
    }

    void phasesAndUndefinedValues_data()
    {
        QTest::addColumn<float>("phase");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0f << "Undefined";
        QTest::newRow("7") << 7.0f << "Sol/Liq/Gas";
        QTest::newRow("4") << 4.0f << "Sol/Liq";
        QTest::newRow("8 leaves the box") << 8.0f << "";
        QTest::newRow("2.5 leaves the box") << 2.5f << "";
    }
    void phasesAndUndefinedValues()
    {
        QFETCH(float, phase);
        QFETCH(QString, text);
        FlowsheetModel m = Stream({1}, {18});
        m.StreamTable(1, ColStreamPhase) = phase;
        m.StreamTable(1, ColStreamTemperature) = 0;
        m.StreamTable(1, ColStreamPressure) = 2.5f;
        m.StreamTable(1, ColStreamEnthalpy) = 0;
        const StreamFigures s = ComputeStreamFigures(m, 1, Dot);
        QCOMPARE(s.phase, text);
        QCOMPARE(s.temperature, QStringLiteral("Undefined"));
        QVERIFY(!s.temperatureDefined);
        QCOMPARE(s.pressure, QStringLiteral("2.50"));
        QVERIFY(s.pressureDefined);
        QCOMPARE(s.enthalpy, QStringLiteral("Undefined"));
        QVERIFY(!s.enthalpyDefined);
    }

    void outletCaptions_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<float>("target");
        QTest::newRow("P4") << "P4" << "Product No:" << "4" << true << ProductId(4);
        QTest::newRow("P9") << "P9" << "Product No:" << "9" << true << ProductId(9);
        QTest::newRow("PM") << "PM" << "Purge/Make up stream" << "" << false << NonProcessPurge;
        QTest::newRow("WW") << "WW" << "Water requirements" << "" << false << NonProcessCoolingWater;
        QTest::newRow("WS") << "WS" << "Steam production" << "" << false << NonProcessWaterSteam;
        QTest::newRow("SW") << "SW" << "Steam requirements" << "" << false << NonProcessSatSteam;
        QTest::newRow("AA") << "AA" << "Air requirements" << "" << false << NonProcessAir;
        QTest::newRow("unit 7") << "7" << "To Unit:" << "7" << true << 7.0f;
        QTest::newRow("unit 10") << "10" << "To Unit:" << "10" << true << 10.0f;
        QTest::newRow("P0 is no product") << "P0" << "To Unit:" << "P0" << true << 0.0f;
        QTest::newRow("no leading number") << "x" << "To Unit:" << "x" << true << 0.0f;
    }
    void outletCaptions()
    {
        QFETCH(QString, caption);
        QFETCH(QString, heading);
        QFETCH(QString, value);
        QFETCH(bool, shown);
        QFETCH(float, target);
        const OutletTargetChoice c = OutletTargetOfCaption(caption);
        QCOMPARE(c.heading, heading);
        QCOMPARE(c.value, value);
        QCOMPARE(c.valueShown, shown);
        QCOMPARE(c.target, target);
    }

    void outletLabelUnits()
    {
        QCOMPARE(UnitOfOutletLabel(1), 1);
        QCOMPARE(UnitOfOutletLabel(5), 1);
        QCOMPARE(UnitOfOutletLabel(12), 3);
        QCOMPARE(UnitOfOutletLabel(46), 10);
        QCOMPARE(UnitOfOutletLabel(50), 10);
    }

    void rowSearch()
    {
        FlowsheetModel m;
        m.StreamTable(2, 1) = 3;
        m.StreamTable(2, 2) = ProductId(4);
        m.StreamTable(5, 1) = 3;
        m.StreamTable(5, 2) = ProductId(4);
        m.StreamTable(9, 1) = 3;
        m.StreamTable(9, 2) = ProductId(4);
        QCOMPARE(MatchingStreamRows(m, 8, 3, ProductId(4)), (std::vector<int>{2, 5}));
        QCOMPARE(MatchingStreamRows(m, 50, 3, 0.4f), (std::vector<int>{2, 5, 9}));
        QCOMPARE(MatchingStreamRows(m, 50, 3, 0.0f, true), (std::vector<int>{2, 5, 9}));
        QVERIFY(MatchingStreamRows(m, 0, 3, ProductId(4)).empty());
    }

    void noComponents()
    {
        FlowsheetModel m = Stream({}, {});
        const StreamFigures s = ComputeStreamFigures(m, 1, Dot);
        QVERIFY(s.components.empty());
        QCOMPARE(s.totalWeight, QStringLiteral(".00"));
        QCOMPARE(StreamWindowHeight(0), 2520);
        QCOMPARE(StreamWindowHeight(14), 7560);
    }
};

TV_TEST_MAIN(TestStreamFigures)
#include "tst_streamfigures.moc"
