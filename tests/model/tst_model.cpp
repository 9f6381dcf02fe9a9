/*
 * Checks the shared flowsheet model and the free functions that handle counts and stream codes.
 * The start-up and reset tests put markers in the whole model, call StartModel or ResetModel, and
 * then compare what was cleared with what still holds its marker. The index test writes one
 * element outside a table and expects ModelIndexError; the count and code tests do not touch the
 * model. Model() gives the same object to each test and nothing restores it in between, so a test
 * that depends on its contents has to fill it first.
 */
#include "core/model/Codes.h"
#include "core/model/FlowsheetModel.h"
#include "TestMain.h"

#include <QTest>
#include <cstring>

using namespace tv;

namespace {

// Fills every element, index 0 included, of every table and every scalar with
// a marker, so a test sees exactly what an operation touched.
void FillEverything()
{
    FlowsheetModel &m = Model();
    m.FlowsheetTitle = QStringLiteral("Juice line");
    // The counts are small while the tables are marked to their ends. A reset that cleared only
    // the 3 components in use would leave 7.0 in row 4 and be found out.
    m.ComponentCount = 3;
    m.PropertyCount = 21;
    m.FeedCount = 2;
    m.UnitCount = 2;
    m.ProductCount = 4;
    for (int i = 0; i <= MaxComponents; ++i) {
        m.ComponentNames(i) = QStringLiteral("C%1").arg(i);
        for (int j = 0; j <= MaxProperties; ++j)
            m.ComponentProperty(i, j) = 7.0f;
        m.ResultMolWeight(i) = 18.0f;
    }
    for (int u = 0; u <= MaxUnits; ++u) {
        for (int c = 0; c <= MaxUnitColumns; ++c)
            m.UnitTable(u, c) = 3.0f;
        m.UnitProductCount(u) = 2;
    }
    for (int s = 0; s <= MaxStreamRows; ++s)
        for (int c = 0; c <= MaxStreamColumns; ++c)
            m.StreamTable(s, c) = 5.0f;
    // Modes and hand-over values get non-zero markers, so a cleared one can be told from one left
    // alone.
    m.PropertyMode = 2;
    m.AgriFormOpen = 1;
    m.ChemFormOpen = 1;
    m.DataPreparationActive = 1;
    m.FileMode = 3;
    m.EngineRunConfirmed = 1;
    m.ModifyDataMode = 1;
    m.UnitEditAction = 4;
    m.MassBasis = 1;
    m.CurrentUnit = 2;
    m.OutletCount = 3;
    m.CurrentFeed = 1;
    m.SavedUnitCount = 2;
}

// Compares the stored bits, because QCOMPARE on floats is fuzzy and would let a difference in the
// last bit pass.
bool SameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class TestModel : public QObject {
    Q_OBJECT
private slots:
    void startUpValues()
    {
        FillEverything();
        ClearModelForTests();
        StartModel();
        const FlowsheetModel &m = Model();
        QCOMPARE(m.PropertyCount, 21);
        QCOMPARE(m.FlowsheetTitle, QString());
        QCOMPARE(m.ComponentCount + m.FeedCount + m.UnitCount + m.ProductCount, 0);
        // MassBasis and UnitEditAction belong in this list only because ClearModelForTests ran
        // first; StartModel alone leaves them as they are.
        const std::int16_t modes[] = {m.PropertyMode, m.AgriFormOpen, m.ChemFormOpen, m.DataPreparationActive,
                                      m.FileMode, m.EngineRunConfirmed, m.ModifyDataMode, m.UnitEditAction,
                                      m.MassBasis};
        for (std::int16_t v : modes)
            QCOMPARE(v, std::int16_t(0));
    }

    void startUpClearsModesButKeepsMassBasis()
    {
        // The main window's start-up clears its seven mode variables; MassBasis
        // and the editor's UnitEditAction are not among them.
        FillEverything();
        StartModel();
        const FlowsheetModel &m = Model();
        // Left at their markers the seven modes would add up to 2+1+1+1+3+1+1 = 10, and as the
        // markers are all positive, a single one left over already makes the sum non-zero.
        QCOMPARE(m.PropertyMode + m.AgriFormOpen + m.ChemFormOpen + m.DataPreparationActive + m.FileMode
                     + m.EngineRunConfirmed + m.ModifyDataMode,
                 0);
        QCOMPARE(m.PropertyCount, 21);
        QCOMPARE(m.MassBasis, 1);
        QCOMPARE(m.UnitEditAction, 4);
    }

    void resetClearsEveryRowWhateverTheCounts()
    {
        FillEverything();
        ResetModel();
        const FlowsheetModel &m = Model();
        QCOMPARE(m.FlowsheetTitle, QString());
        QCOMPARE(m.ComponentCount, 0);
        QCOMPARE(m.FeedCount, 0);
        QCOMPARE(m.UnitCount, 0);
        QCOMPARE(m.CurrentFeed, 0);
        QCOMPARE(m.ProductCount, 0);
        for (int i = 1; i <= MaxComponents; ++i) {
            QCOMPARE(m.ComponentNames(i), QString());
            // Stops at BankProperties, not MaxProperties: OriginalMolWeight lies outside this
            // range and has to survive a reset, as the next test checks.
            for (int j = 1; j <= BankProperties; ++j)
                QCOMPARE(m.ComponentProperty(i, j), 0.0f);
            QCOMPARE(m.ResultMolWeight(i), 0.0f);
        }
        for (int u = 1; u <= MaxUnits; ++u) {
            for (int c = 1; c <= MaxUnitColumns; ++c)
                QCOMPARE(m.UnitTable(u, c), 0.0f);
            QCOMPARE(m.UnitProductCount(u), 0);
        }
        for (int s = 1; s <= MaxStreamRows; ++s)
            for (int c = 1; c <= MaxStreamColumns; ++c)
                QCOMPARE(m.StreamTable(s, c), 0.0f);
    }

    void resetLeavesWhatItMustLeave()
    {
        FillEverything();
        ResetModel();
        const FlowsheetModel &m = Model();
        // OriginalMolWeight, MassBasis, PropertyCount, modes and hand-over values.
        for (int i = 1; i <= MaxComponents; ++i)
            QCOMPARE(m.ComponentProperty(i, OriginalMolWeight), 7.0f);
        QCOMPARE(m.MassBasis, 1);
        QCOMPARE(m.PropertyCount, 21);
        QCOMPARE(m.PropertyMode, 2);
        QCOMPARE(m.FileMode, 3);
        QCOMPARE(m.DataPreparationActive, 1);
        QCOMPARE(m.UnitEditAction, 4);
        // CurrentUnit stays although the same reset sets CurrentFeed to 0.
        QCOMPARE(m.CurrentUnit, 2);
        QCOMPARE(m.OutletCount, 3);
        QCOMPARE(m.SavedUnitCount, 2);
        // Index 0 of every table is never touched.
        QCOMPARE(m.ComponentNames(0), QStringLiteral("C0"));
        QCOMPARE(m.ComponentProperty(0, 1), 7.0f);
        QCOMPARE(m.ComponentProperty(1, 0), 7.0f);
        QCOMPARE(m.UnitTable(0, 5), 3.0f);
        QCOMPARE(m.UnitTable(5, 0), 3.0f);
        QCOMPARE(m.UnitProductCount(0), 2);
        QCOMPARE(m.StreamTable(0, 1), 5.0f);
        QCOMPARE(m.StreamTable(1, 0), 5.0f);
        QCOMPARE(m.ResultMolWeight(0), 18.0f);
    }

    void indexBeyondATableIsAnError_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        // Each limit is passed by exactly one while the other index stays valid, so the error can
        // come only from the index under test. Streams go to 50 by 20, units to 10 by 100,
        // components to 14 by 21.
        QTest::newRow("stream row 51") << 0 << 51 << 1;
        QTest::newRow("stream column 21") << 0 << 1 << 21;
        QTest::newRow("unit 11") << 1 << 11 << 1;
        QTest::newRow("unit column 101") << 1 << 1 << 101;
        QTest::newRow("component 15") << 2 << 15 << 1;
        QTest::newRow("property 22") << 2 << 1 << 22;
        QTest::newRow("negative") << 1 << -1 << 1;
        // Tables 3 and 4 have one index, so the column is a filler that the switch ignores.
        QTest::newRow("name 15") << 3 << 15 << 0;
        QTest::newRow("product count of unit 11") << 4 << 11 << 0;
    }
    void indexBeyondATableIsAnError()
    {
        QFETCH(int, table);
        QFETCH(int, row);
        QFETCH(int, col);
        FlowsheetModel &m = Model();
        // The accessor itself throws, before the assignment can store anything, so the markers of
        // other tests are not disturbed.
        auto write = [&] {
            switch (table) {
            case 0: m.StreamTable(row, col) = 1.0f; break;
            case 1: m.UnitTable(row, col) = 1.0f; break;
            case 2: m.ComponentProperty(row, col) = 1.0f; break;
            case 3: m.ComponentNames(row) = QStringLiteral("x"); break;
            case 4: m.UnitProductCount(row) = 1; break;
            }
        };
        QVERIFY_THROWS_EXCEPTION(ModelIndexError, write());
    }

    void checkedCounts_data()
    {
        // The value is a long because the range must be checked before narrowing: 70000 cut to 16
        // bits would turn into 4464.
        QTest::addColumn<long>("value");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0") << 0L << MaxComponents << true;
        QTest::newRow("14 components") << 14L << MaxComponents << true;
        QTest::newRow("15 components") << 15L << MaxComponents << false;
        QTest::newRow("negative") << -1L << MaxUnits << false;
        QTest::newRow("beyond 16 bits") << 70000L << MaxStreamRows << false;
    }
    void checkedCounts()
    {
        QFETCH(long, value);
        QFETCH(int, max);
        QFETCH(bool, accepted);
        if (accepted)
            QCOMPARE(CheckedCount(value, max), std::int16_t(value));
        else
            QVERIFY_THROWS_EXCEPTION(ModelIndexError, CheckedCount(value, max));
    }

    void codesAreExactSinglePrecision()
    {
        // F3 computed as 3/10 equals ".3" read back into single precision.
        QVERIFY(SameBits(FeedId(3), QStringLiteral(".3").toFloat()));
        // Codes carry one decimal digit, so k ends at 9; "0.10" would read back as the same number
        // as "0.1".
        for (int k = 1; k <= 9; ++k) {
            QCOMPARE(CodeNumber(FeedId(k)), k);
            QVERIFY(SameBits(ProductId(k), static_cast<float>(QStringLiteral("0.%1").arg(k).toDouble())));
        }
        // The same 0.1 is P1 as a target and F1 as a source.
        QVERIFY(SameBits(FeedId(1), ProductId(1)));
        // Zero means that a code has no feed or product number. Likewise 0.1 is a process code and
        // has an empty non-process label.
        QCOMPARE(CodeNumber(0.01f), 0);
        QCOMPARE(NonProcessLabel(0.02f), QStringLiteral("WW"));
        QCOMPARE(NonProcessLabel(0.1f), QString());
        QCOMPARE(UnitNumberOf(10.0f), 10);
        // Neither a fraction nor a number above the last unit, 10, is a unit; both give 0 and not
        // an error.
        QCOMPARE(UnitNumberOf(0.5f), 0);
        QCOMPARE(UnitNumberOf(11.0f), 0);
    }

    void unitTypeLabelsAndPhases()
    {
        QCOMPARE(UnitTypeLabel(9), QStringLiteral("09"));
        QCOMPARE(PhaseText(0), QStringLiteral("Undefined"));
        QCOMPARE(PhaseText(7), QStringLiteral("Sol/Liq/Gas"));
        // One past the last phase gives an empty text, unlike 0, which has a text of its own.
        QCOMPARE(PhaseText(8), QString());
    }
};

// The moc include has to follow, since a class with Q_OBJECT is declared in a .cpp file.
TV_TEST_MAIN(TestModel)
#include "tst_model.moc"
