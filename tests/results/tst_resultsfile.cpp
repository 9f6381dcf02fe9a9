// The results file reader: the shipped pair, the order of the result
// section, its limits, the splitting of component records, and a corpus of
// malformed files, each refused.

#include "TestMain.h"

#include "ResultsFixture.h"
#include "core/model/Codes.h"
#include "core/platform/TextFile.h"
#include "core/results/ResultsFile.h"

#include <QTemporaryDir>

using namespace tv;
using namespace tvtest;

namespace {

// Feeds whole files, built from the shipped data part followed by an engine output, to
// ReadResultsFile and compares the model it fills. Most cases alter one passage of the engine
// output with Replaced, or generate both halves with DataPart and ResultPart, and pass the bytes
// through ReadBytes. Name splitting is also tested alone through SplitComponentRecord, and
// TakeResults is tested on a model that already holds values. The tests share no state: each one
// starts from a new FlowsheetModel.
QString DataDir()
{
    return QFINDTESTDATA("data");
}

// Writes the bytes to a file of its own in a temporary folder and reads that back through the real
// reader. False means either that the file could not be written or that the reader refused it;
// only a refusal can fill why, so tests of refusals check that text too.
bool ReadBytes(const QByteArray &bytes, FlowsheetModel &scratch, QString *why = nullptr)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.tvr"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return false;
    // Closing flushes the buffered bytes; without it the reader could meet a shorter file.
    f.close();
    return ReadResultsFile(path, scratch, why);
}

} // namespace

class TestResultsFile : public QObject {
    Q_OBJECT
private slots:
    void readsTheShippedPair()
    {
        FlowsheetModel m;
        QString why;
        QVERIFY2(ReadBytes(FixtureDataFile(DataDir()) + FixtureEngineOutput(DataDir()), m, &why), qPrintable(why));
        QCOMPARE(m.FlowsheetTitle, QStringLiteral("Pressure set and divider"));
        QCOMPARE(m.ComponentCount, 2);
        QCOMPARE(m.PropertyCount, 21);
        QCOMPARE(m.FeedCount, 1);
        QCOMPARE(m.UnitCount, 2);
        QCOMPARE(m.ComponentNames(1), QStringLiteral("Water"));
        QCOMPARE(m.ComponentNames(2), QStringLiteral("Ethanol"));
        QCOMPARE(m.ResultMolWeight(1), 18.015f);
        QCOMPARE(m.ResultMolWeight(2), 46.069f);
        QCOMPARE(m.MassBasis, 0);
        // One feed row, one outlet of unit 1 and two of unit 2 make 1 + 1 + 2 = 4 rows.
        QCOMPARE(m.ResultRowCount, 4);
        // Feed, then unit 1's outlet, then unit 2's two products.
        QCOMPARE(m.StreamTable(1, ColStreamSource), FeedId(1));
        QCOMPARE(m.StreamTable(1, ColStreamEnthalpy), -2891450.0f);
        QCOMPARE(m.StreamTable(2, ColStreamSource), 1.0f);
        QCOMPARE(m.StreamTable(2, ColStreamTarget), 2.0f);
        QCOMPARE(m.StreamTable(3, ColStreamTarget), ProductId(1));
        // The first six columns describe the stream and component c has its flow in column 6 + c,
        // so column 7 is water and column 8 ethanol.
        QCOMPARE(m.StreamTable(3, 7), 6.0f);
        QCOMPARE(m.StreamTable(4, ColStreamTarget), ProductId(2));
        QCOMPARE(m.StreamTable(4, 8), 0.8f);
        // The feed row holds the result record only: the data part's columns
        // beyond it are not left behind.
        QCOMPARE(m.StreamTable(1, 9), 0.0f);
        // Row 5 is the first one past the four that were filled and has to stay empty.
        QCOMPARE(m.StreamTable(5, ColStreamSource), 0.0f);
        // The units come from the data part.
        QCOMPARE(m.UnitTable(2, ColUnitType), 3.0f);
        QCOMPARE(m.UnitTable(2, 11), 0.4f);
    }

    // The title is kept exactly as it stands in the result section, with its leading and trailing
    // blanks.
    void resultTitleReplacesTheDataTitle()
    {
        FlowsheetModel m;
        const QByteArray result = Replaced(FixtureEngineOutput(DataDir()), "Pressure set and divider",
                                           "  Run 7, as calculated ");
        QVERIFY(ReadBytes(FixtureDataFile(DataDir()) + result, m));
        QCOMPARE(m.FlowsheetTitle, QStringLiteral("  Run 7, as calculated "));
    }

    void unitWithoutOutletsTakesNoRow()
    {
        const QByteArray data = FixtureDataFile(DataDir());
        QByteArray result = FixtureEngineOutput(DataDir());
        // Unit 1's header goes from one outlet to none and its stream record is removed with it.
        // The rows are packed, so unit 2's products move up from rows 3 and 4 to rows 2 and 3.
        result = Replaced(result, " 1  1 \r\n 1  2  2  298.4  200 -2890000  10  2 \r\n", " 1  0 \r\n");
        FlowsheetModel m;
        QString why;
        QVERIFY2(ReadBytes(data + result, m, &why), qPrintable(why));
        QCOMPARE(m.ResultRowCount, 3);
        QCOMPARE(m.StreamTable(2, ColStreamTarget), ProductId(1));
        QCOMPARE(m.StreamTable(3, ColStreamTarget), ProductId(2));
    }

    void valuesMayStandOnAnyLineBreaks()
    {
        // One record over several lines and the end of one record with the
        // start of the next on one line.
        QByteArray result = FixtureEngineOutput(DataDir());
        result = Replaced(result, " 298.15  101.325 -2891450 ", "\r\n298.15,101.325\r\n-2891450,");
        // Joins the last flows of the feed record, 10 and 2, to unit 1's header, 1 and 1. If the
        // reader dropped the rest of a line after a record, it would lose the header and row 2
        // would come out wrong.
        result = Replaced(result, " 10  2 \r\n 1  1 \r\n", " 10  2  1  1 \r\n");
        FlowsheetModel m;
        QString why;
        QVERIFY2(ReadBytes(FixtureDataFile(DataDir()) + result, m, &why), qPrintable(why));
        QCOMPARE(m.StreamTable(1, ColStreamTemperature), 298.15f);
        QCOMPARE(m.StreamTable(1, ColStreamEnthalpy), -2891450.0f);
        QCOMPARE(m.StreamTable(2, ColStreamTarget), 2.0f);
    }

    void massBasisFromTheResultWeights_data()
    {
        QTest::addColumn<QByteArray>("weight");
        QTest::addColumn<int>("basis");
        QTest::newRow("exactly 1") << QByteArray(" 1 ") << 1;
        QTest::newRow("1.0") << QByteArray(" 1.0 ") << 1;
        // In single precision this value is still distinct from 1, so the comparison may not have
        // a tolerance as wide as a millionth.
        QTest::newRow("1.000001") << QByteArray(" 1.000001 ") << 0;
        QTest::newRow("18.015") << QByteArray(" 18.015 ") << 0;
    }
    void massBasisFromTheResultWeights()
    {
        QFETCH(QByteArray, weight);
        QFETCH(int, basis);
        FlowsheetModel m;
        // Starts from the opposite value, so a reader that left the field alone would fail in
        // either case.
        m.MassBasis = static_cast<std::int16_t>(1 - basis);
        // Only water's weight is replaced. Ethanol keeps 46.069, so the rows with basis 1 show
        // that the second weight need not be 1.
        QVERIFY(ReadBytes(FixtureDataFile(DataDir()) + Replaced(FixtureEngineOutput(DataDir()), " 18.015 ", weight),
                          m));
        QCOMPARE(m.MassBasis, basis);
    }

    // The rows fit one rule: an unquoted name runs up to the first comma that has a number after
    // it, and with no such comma the whole line is the name. Thus "Milk, whole, 3.5" splits at its
    // second comma and "Water,18.015, 0, 1" at its first. Quotes settle the end of the name by
    // themselves, and blanks around a name are dropped.
    void componentRecordSplitting_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("wholeLine");
        QTest::addColumn<QByteArray>("rest");
        QTest::newRow("name alone") << QByteArray("Water") << "Water" << true << QByteArray();
        QTest::newRow("name, weight") << QByteArray("Water, 18.015") << "Water" << false << QByteArray(" 18.015");
        QTest::newRow("comma in the name") << QByteArray("Milk, whole, 3.5 ") << "Milk, whole" << false
                                          << QByteArray(" 3.5 ");
        QTest::newRow("comma in a whole-line name") << QByteArray("Milk, whole") << "Milk, whole" << true
                                                   << QByteArray();
        QTest::newRow("quoted") << QByteArray("\"Milk, whole\",3.5") << "Milk, whole" << false
                                << QByteArray("3.5");
        QTest::newRow("weight then the next record") << QByteArray("Water,18.015, 0, 1") << "Water" << false
                                                    << QByteArray("18.015, 0, 1");
        QTest::newRow("blanks around") << QByteArray("  Water  ") << "Water" << true << QByteArray();
    }
    void componentRecordSplitting()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, name);
        QFETCH(bool, wholeLine);
        QFETCH(QByteArray, rest);
        const NameSplit split = SplitComponentRecord(line);
        QCOMPARE(split.name, name);
        QCOMPARE(split.wholeLine, wholeLine);
        // restStart is the index just after the separating comma, 14 for the quoted row. It is
        // checked only when the record has something after the name.
        if (!wholeLine)
            QCOMPARE(line.mid(split.restStart), rest);
    }

    void namesWithCommasKeepTheNumbers()
    {
        QByteArray result = FixtureEngineOutput(DataDir());
        result = Replaced(result, "Water\r\n 18.015 ", "Milk, whole, 18.015");
        // The text after this comma begins with digits but is not a number as a whole, so the
        // comma belongs to the name and the weight is taken from the next line.
        result = Replaced(result, "Ethanol\r\n", "Cream, 40% fat\r\n");
        FlowsheetModel m;
        QString why;
        QVERIFY2(ReadBytes(FixtureDataFile(DataDir()) + result, m, &why), qPrintable(why));
        QCOMPARE(m.ComponentNames(1), QStringLiteral("Milk, whole"));
        QCOMPARE(m.ResultMolWeight(1), 18.015f);
        QCOMPARE(m.ComponentNames(2), QStringLiteral("Cream, 40% fat"));
        QCOMPARE(m.ResultMolWeight(2), 46.069f);
        QCOMPARE(m.StreamTable(4, 8), 0.8f);
    }

    void closingValuesOfAnyKindAndTextAfterThem()
    {
        // The three closing values need not be numbers: here the comma and the line break part
        // them into END, of run and 3. What follows them is not looked at.
        QByteArray result = Replaced(FixtureEngineOutput(DataDir()), " 0  0  0 \r\n",
                                     " END, of run\r\n 3 \r\nanything at all\r\n 1 2 3 4 5");
        FlowsheetModel m;
        QString why;
        QVERIFY2(ReadBytes(FixtureDataFile(DataDir()) + result, m, &why), qPrintable(why));
    }

    // The reader stops at the closing values: a file with a long tail after
    // them is read no further than they end, from a pipe or from a regular
    // file.
    void nothingAfterTheClosingValuesIsRead_data()
    {
        QTest::addColumn<int>("source");
        for (tvtest::LongSource s : {tvtest::LongSource::Pipe, tvtest::LongSource::RegularFile})
            QTest::newRow(tvtest::LongSourceName(s)) << int(s);
    }
    void nothingAfterTheClosingValuesIsRead()
    {
        QFETCH(int, source);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.tvr"));
        const QByteArray head = FixtureDataFile(DataDir()) + FixtureEngineOutput(DataDir());
        // The head already ends with the closing values, and the tail behind it is asked for at 32
        // << 20, that is 33554432 bytes.
        LongFeed feed(LongSource(source), path, head, " 1  2  3  4  5 \r\n", 32 << 20);
        QVERIFY(feed.ready());
        FlowsheetModel m;
        QString why;
        QVERIFY2(ReadResultsFile(path, m, &why), qPrintable(why));
        QCOMPARE(m.ResultRowCount, 4);
        const qint64 taken = feed.taken();
        // Slack leaves room for some reading ahead past the head, but not for a reader that goes
        // on through the tail.
        QVERIFY2(taken < head.size() + LongFeed::Slack, qPrintable(QString::number(taken)));
    }

    // A stream row needs 6 + components columns, so 14 components fill the limit of 20. The result
    // part is always built for columns - 6 components: 21 columns means 15, beyond the limit, and
    // 20 columns against a data part of 13 means 14, which disagrees with it.
    void columnLimits_data()
    {
        QTest::addColumn<int>("components");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("ok");
        QTest::newRow("1 component, 7 columns") << 1 << 7 << true;
        QTest::newRow("14 components, 20 columns") << 14 << 20 << true;
        QTest::newRow("14 components, 21 columns") << 14 << 21 << false;
        QTest::newRow("13 components, 20 columns") << 13 << 20 << false;
    }
    void columnLimits()
    {
        QFETCH(int, components);
        QFETCH(int, columns);
        QFETCH(bool, ok);
        FlowsheetModel m;
        QString why;
        QCOMPARE(ReadBytes(DataPart(components) + ResultPart(columns, columns - 6, 1), m, &why), ok);
        if (ok) {
            QCOMPARE(m.ComponentCount, components);
            QCOMPARE(m.ComponentNames(components), QStringLiteral("C%1").arg(components));
            // The expected figure in the last column is the column's own number, so values stored
            // one column off would show.
            QCOMPARE(m.StreamTable(2, columns), static_cast<float>(columns));
        }
    }

    // The feed takes a row as well: 49 outlets make 50 rows and fit, while 50 outlets make 51 and
    // are refused.
    void rowLimits_data()
    {
        QTest::addColumn<int>("outlets");
        QTest::addColumn<bool>("ok");
        QTest::newRow("50 rows") << 49 << true;
        QTest::newRow("51 rows") << 50 << false;
    }
    void rowLimits()
    {
        QFETCH(int, outlets);
        QFETCH(bool, ok);
        FlowsheetModel m;
        QCOMPARE(ReadBytes(DataPart(3) + ResultPart(9, 3, outlets), m), ok);
        if (ok) {
            QCOMPARE(m.ResultRowCount, 50);
            // Row 50 comes from unit 1, so the last permitted row was really stored and not just
            // counted.
            QCOMPARE(m.StreamTable(50, ColStreamSource), 1.0f);
        }
    }

    void malformedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        for (const Malformed &bad : MalformedResults(FixtureDataFile(DataDir()), FixtureEngineOutput(DataDir())))
            QTest::newRow(bad.name) << bad.file;
    }
    void malformedFilesAreRefused()
    {
        QFETCH(QByteArray, file);
        // A sample starting with these words was never turned into the malformed file it is named
        // after, and its refusal would prove nothing.
        QVERIFY(!file.startsWith("replacement not found"));
        FlowsheetModel m;
        QString why;
        QVERIFY(!ReadBytes(file, m, &why));
        // The reason is left empty when ReadBytes fails to write the file, so this also shows that
        // the reader itself refused it.
        QVERIFY(!why.isEmpty());
    }

    void takingResultsLeavesThePropertiesAlone()
    {
        FlowsheetModel scratch;
        QVERIFY(ReadBytes(FixtureDataFile(DataDir()) + FixtureEngineOutput(DataDir()), scratch));
        FlowsheetModel m;
        m.ComponentProperty(1, 5) = 7.0f;
        // A leftover in a row far beyond the four results. TakeResults has to clear it, while the
        // component property set above is not part of the results and stays.
        m.StreamTable(30, 1) = 9.0f;
        TakeResults(scratch, m);
        QCOMPARE(m.ComponentProperty(1, 5), 7.0f);
        QCOMPARE(m.StreamTable(30, 1), 0.0f);
        QCOMPARE(m.ResultRowCount, 4);
        QCOMPARE(m.ComponentNames(2), QStringLiteral("Ethanol"));
        QCOMPARE(m.UnitTable(1, 10), 200.0f);
    }
};

TV_TEST_MAIN(TestResultsFile)
#include "tst_resultsfile.moc"
