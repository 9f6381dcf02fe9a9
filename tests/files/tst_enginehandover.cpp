// The engine input written from a data file, the test of the engine output,
// the results file names and the making of a results file from the two
// temporary files.

#include "TestMain.h"

#include "core/files/EngineHandOver.h"
#include "core/files/FileSystemSource.h"
#include "core/model/Codes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace tv;
using namespace tvtest;

namespace {

// An unreadable or missing golden file gives an empty array and no failure here, so it shows only
// in the comparison or call that uses the bytes.
QByteArray Golden(const QString &name)
{
    QFile f(QFINDTESTDATA("data/" + name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns the path even when the file could not be opened. The local QFile closes on return, so
// the bytes are on disk before the caller hands the path to the code under test.
QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

// Changes the first occurrence only, in the by-value copy. When the pattern is absent the result
// is the text "not found" instead of the unchanged bytes, so a row cannot quietly run on the plain
// golden file.
QByteArray Replaced(QByteArray s, const QByteArray &from, const QByteArray &to)
{
    const qsizetype at = s.indexOf(from);
    return at < 0 ? QByteArray("not found") : s.replace(at, from.size(), to);
}

// The feed and unit records of small.tvd with other line breaks.
QByteArray Regrouped(bool oneValueALine)
{
    QByteArray s = Golden("small.tvd");
    // The feed record is the first to be regrouped. The title and component lines before it stay
    // in the head untouched, because their text and line breaks must be kept.
    const qsizetype start = s.indexOf(" .1  1  2  298.15");
    QByteArray head = s.left(start);
    // Line breaks and runs of blanks collapse to single blanks first, so the split yields one
    // entry for each value and no empty ones.
    QList<QByteArray> values = s.mid(start).simplified().split(' ');
    if (oneValueALine)
        return head + values.join("\r\n") + "\r\n";
    // A whole record on one line: the feed, then each unit.
    return head + values.mid(0, 10).join(" ") + "\r\n" + values.mid(10, 13).join(",") + "\r\n"
           + values.mid(23).join("  ") + "\r\n";
}

} // namespace

// Follows the hand-over in its order: WriteEngineInput turns a data file into DatFile.tmp,
// EngineOutputPresent judges ResFile.tmp, MakeResultsFile joins the two and DeleteEngineFiles
// clears them away. No engine runs here; the tests write its output themselves, and each one that
// needs the install folder builds its own temporary one.
class TestEngineHandOver : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row too, so no row sees values that an earlier read left
    // in the shared model.
    void init() { model = FlowsheetModel{}; }

    void engineInputEqualsTheDataFile_data()
    {
        QTest::addColumn<QByteArray>("dataFile");
        QTest::newRow("small") << Golden("small.tvd");
        QTest::newRow("milk on a mass basis") << Golden("milk.tvd");
        // A comma separates values in number lines, but in the title it must stay part of the
        // text.
        QTest::newRow("comma in the title")
            << Replaced(Golden("small.tvd"), "Pressure set and divider", "Run 1, pressure set, divider");
        // Only the words go, not their line end, so the title line is still there but empty and
        // must come out that way.
        QTest::newRow("empty title") << Replaced(Golden("small.tvd"), "Pressure set and divider", "");
    }
    void engineInputEqualsTheDataFile()
    {
        QFETCH(QByteArray, dataFile);
        TempInstallFolder install;
        QTemporaryDir dir;
        QString why;
        QVERIFY2(WriteEngineInput(WriteFile(dir, "in.tvd", dataFile), model, &why), qPrintable(why));
        QCOMPARE(install.read("DatFile.tmp"), dataFile);
    }

    void engineInputHasTheFixedGrouping_data()
    {
        QTest::addColumn<bool>("oneValueALine");
        QTest::newRow("a whole record a line") << false;
        QTest::newRow("one value a line") << true;
    }
    // Both groupings hold the values of small.tvd, so the output must equal that file and not the
    // input that was given.
    void engineInputHasTheFixedGrouping()
    {
        QFETCH(bool, oneValueALine);
        TempInstallFolder install;
        QTemporaryDir dir;
        QString why;
        QVERIFY2(WriteEngineInput(WriteFile(dir, "in.tvd", Regrouped(oneValueALine)), model, &why),
                 qPrintable(why));
        QCOMPARE(install.read("DatFile.tmp"), Golden("small.tvd"));
    }

    void componentLinesAreCopiedUnread()
    {
        // The engine input carries the component lines as they stand, not as
        // the writer would print their values again.
        QByteArray data = Replaced(Golden("small.tvd"), "  18.015  273.15", "  18.0150,273.150");
        // The comma and the trailing blanks belong to the name line and must survive the copy.
        data = Replaced(data, "Ethanol\r\n", "Ethanol, absolute  \r\n");
        TempInstallFolder install;
        QTemporaryDir dir;
        QVERIFY(WriteEngineInput(WriteFile(dir, "in.tvd", data), model));
        QCOMPARE(install.read("DatFile.tmp"), data);
        // Copying the lines does not replace reading them: the model is filled as well, down to
        // 0.4, the last value of the last unit's record.
        QCOMPARE(model.FeedCount, 1);
        QCOMPARE(model.UnitTable(2, 11), 0.4f);
    }

    void aBadDataFileWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("dataFile");
        const QByteArray small = Golden("small.tvd");
        // Dropping the last 12 bytes leaves the head and the earlier records intact, so the fault
        // appears only at the end of reading.
        QTest::newRow("ends inside the last unit") << small.left(small.size() - 12);
        QTest::newRow("a value that is no number") << Replaced(small, " 1  200 ", " 1  high ");
        // In this line the first number is the component count and the last the unit count, which
        // is why the next row changes the final 2 to 11.
        QTest::newRow("15 components") << Replaced(small, " 2  21  1  2 ", " 15  21  1  2 ");
        QTest::newRow("eleven units") << Replaced(small, " 2  21  1  2 ", " 2  21  1  11 ");
        QTest::newRow("unit type 23") << Replaced(small, " 2  3  11 ", " 2  23  11 ");
    }
    void aBadDataFileWritesNothing()
    {
        QFETCH(QByteArray, dataFile);
        TempInstallFolder install;
        // Both files exist beforehand because a successful call replaces the first and removes the
        // second. A refusal has to come before either step.
        install.write("DatFile.tmp", "old input\r\n");
        install.write("ResFile.tmp", "old output\r\n");
        QTemporaryDir dir;
        QString why;
        QVERIFY(!WriteEngineInput(WriteFile(dir, "in.tvd", dataFile), model, &why));
        QVERIFY(!why.isEmpty());
        QCOMPARE(install.read("DatFile.tmp"), QByteArray("old input\r\n"));
        QCOMPARE(install.read("ResFile.tmp"), QByteArray("old output\r\n"));
    }

    void aMissingDataFileWritesNothing()
    {
        TempInstallFolder install;
        QVERIFY(!WriteEngineInput(install.file("none.tvd"), model));
        QVERIFY(!QFileInfo::exists(install.file("DatFile.tmp")));
    }

    void anOldEngineOutputIsRemoved()
    {
        TempInstallFolder install;
        // The odd case matters on a case-sensitive file system, where looking for the exact name
        // ResFile.tmp would miss this file and leave stale output behind.
        install.write("resfile.TMP", "left from a killed run\r\n");
        QTemporaryDir dir;
        QVERIFY(WriteEngineInput(WriteFile(dir, "in.tvd", Golden("small.tvd")), model));
        QVERIFY(QDir(install.path()).entryList(QDir::Files).contains("DatFile.tmp"));
        // One file in all means the old output is gone whatever its spelling, and no helper file
        // was left beside the input.
        QCOMPARE(QDir(install.path()).entryList(QDir::Files).size(), 1);
        QVERIFY(!EngineOutputPresent());
    }

    void engineOutputTest_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << QString() << QByteArray() << false;
        QTest::newRow("empty") << "ResFile.tmp" << QByteArray() << false;
        // Existing is not enough: the output counts as present only if it holds something other
        // than white space.
        QTest::newRow("only line ends and blanks") << "ResFile.tmp" << QByteArray("\r\n  \r\n\t\r\n") << false;
        QTest::newRow("written") << "ResFile.tmp" << QByteArray("Title\r\n") << true;
        QTest::newRow("another case") << "RESFILE.TMP" << QByteArray("Title") << true;
    }
    void engineOutputTest()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, present);
        TempInstallFolder install;
        // The "missing" row has an empty name and so creates no file, unlike the "empty" row,
        // which creates one of zero bytes.
        if (!name.isEmpty())
            install.write(name, content);
        QCOMPARE(EngineOutputPresent(), present);
    }

    void resultsFileNames_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("folder") << "/work" << "Run1" << "/work/Run1.tvr";
        QTest::newRow("root") << "/" << "Run1" << "/Run1.tvr";
        QTest::newRow("extension given") << "/work" << "Run1.tvr" << "/work/Run1.tvr";
        // The extension is compared case-sensitively: Run1.tvr is kept as it is, while Run1.TVR
        // gets a second extension.
        QTest::newRow("extension in capitals") << "/work" << "Run1.TVR" << "/work/Run1.TVR.tvr";
        QTest::newRow("other extension") << "/work" << "Run1.tvd" << "/work/Run1.tvd.tvr";
    }
    void resultsFileNames()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, path);
        QCOMPARE(CreatedFilePath(folder, name, ".tvr"), path);
    }

    void resultsFileJoinsBothFiles_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QByteArray>("joined");
        QTest::newRow("CR LF lines") << QByteArray("a\r\nb\r\n") << QByteArray("c\r\nd\r\n")
                                     << QByteArray("a\r\nb\r\nc\r\nd\r\n");
        // Without an added line end, "b" and "c" would run together as one line "bc" where the
        // files meet.
        QTest::newRow("last lines without a line end")
            << QByteArray("a\r\nb") << QByteArray("c\r\nd") << QByteArray("a\r\nb\r\nc\r\nd\r\n");
        QTest::newRow("LF lines") << QByteArray("a\nb\n") << QByteArray("c\n") << QByteArray("a\r\nb\r\nc\r\n");
        QTest::newRow("empty engine output") << QByteArray("a\r\n") << QByteArray() << QByteArray("a\r\n");
        QTest::newRow("blank lines kept") << QByteArray("\r\na \r\n") << QByteArray(" \r\n\r\nz")
                                          << QByteArray("\r\na \r\n \r\n\r\nz\r\n");
    }
    void resultsFileJoinsBothFiles()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, output);
        QFETCH(QByteArray, joined);
        TempInstallFolder install;
        install.write("DatFile.tmp", input);
        install.write("ResFile.tmp", output);
        QTemporaryDir dir;
        const QString target = dir.filePath("Run1.tvr");
        // This older text is longer than any joined result in the rows, so writing over it without
        // cutting it off would leave a tail that the comparison catches.
        WriteFile(dir, "Run1.tvr", "an older results file, replaced");
        QString why;
        QVERIFY2(MakeResultsFile(target, &why), qPrintable(why));
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), joined);
        // The maker leaves the temporary files to the end of the run.
        QCOMPARE(install.read("DatFile.tmp"), input);
    }

    void aFailedResultsFileCanBeMadeAgain()
    {
        TempInstallFolder install;
        install.write("DatFile.tmp", "in\r\n");
        install.write("ResFile.tmp", "out\r\n");
        QTemporaryDir dir;
        // The folder is not created yet, so the first attempt fails on the target alone while both
        // temporary files are good.
        const QString folder = dir.filePath("later");
        QVERIFY(!MakeResultsFile(folder + "/Run1.tvr"));
        // The retry has no other source for its content, so a failure must leave both files in
        // place.
        QVERIFY(QFileInfo::exists(install.file("DatFile.tmp")));
        QVERIFY(QFileInfo::exists(install.file("ResFile.tmp")));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(MakeResultsFile(folder + "/Run1.tvr"));
        QFile f(folder + "/Run1.tvr");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("in\r\nout\r\n"));
    }

    void aMissingTemporaryFileMakesNoResultsFile()
    {
        TempInstallFolder install;
        // ResFile.tmp is left out on purpose. A missing output file is a failure that keeps the
        // old results file, whereas an empty one still gives a results file.
        install.write("DatFile.tmp", "in\r\n");
        QTemporaryDir dir;
        WriteFile(dir, "Run1.tvr", "kept");
        QVERIFY(!MakeResultsFile(dir.filePath("Run1.tvr")));
        QFile f(dir.filePath("Run1.tvr"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("kept"));
    }

    void deletingFindsTheFilesInAnyCase()
    {
        TempInstallFolder install;
        install.write("datfile.tmp", "in");
        install.write("RESFILE.tmp", "out");
        install.write("Phpragri.dat", "bank");
        DeleteEngineFiles();
        // Comparing the whole listing shows both that the two files went despite their spelling
        // and that the unrelated file stayed.
        QCOMPARE(QDir(install.path()).entryList(QDir::Files), QStringList{"Phpragri.dat"});
        DeleteEngineFiles();   // nothing left to delete: no failure
    }

private:
    FlowsheetModel model;
};

TV_TEST_MAIN(TestEngineHandOver)
#include "tst_enginehandover.moc"
