/*
 * Checks the text file writer, the reader and WriteFileInPlace against real files, in a temporary
 * folder that init makes. Writer tests hand text to the print calls, commit, and compare the bytes
 * found on disk through the plain QFile helpers, so the code under test does not judge itself.
 * Failure tests also compare folder listings, to catch a temporary file left behind. Reader tests
 * store literal bytes with fixture and then drive a reader, often until a call returns false,
 * since what a value takes with it decides what the next call sees.
 */
#include "TestMain.h"
#include "core/model/NumberForm.h"
#include "core/platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>


using namespace tv;


namespace {

// WriteOnly empties an existing file on opening, so the bytes become its whole content. The QFile
// closes as the function returns, which puts them on disk for whatever opens the path next.
[[nodiscard]] bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened gives a marker text and not an empty array, so a comparison tells a
// missing file from an empty one; the "emptied" row of writeInPlace expects zero bytes.
QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

} // namespace

// Qt Test runs the private slots in the order declared and calls init before each test function
// and again before each data row. A slot ending in _data fills the table for the slot named
// without that ending. Columns are fetched by name and type, so a change to one of the pair needs
// the same change in the other.
class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    void init();

    // Writer
    void writesCrLfAndUtf8();
    void nothingOnDiskBeforeCommit();
    void commitReplacesOldContent();
    void failedCommitLeavesTargetAlone_data();
    void failedCommitLeavesTargetAlone();
    void failedWriteKeepsExistingFile_data();
    void failedWriteKeepsExistingFile();
    void refusedRenameKeepsExistingFile();
    void writeInPlace_data();
    void writeInPlace();
    void writeInPlaceMeetsAFullDiskFirst_data();
    void writeInPlaceMeetsAFullDiskFirst();
    void commitOnlyOnce();
    void bytesSurviveAsText_data();
    void bytesSurviveAsText();
    void nonFiniteNumberWritesNothing_data();
    void nonFiniteNumberWritesNothing();

    // Reader
    void openFails();
    void linesWithEitherLineEnd_data();
    void linesWithEitherLineEnd();
    void numbersAcrossSeparators_data();
    void numbersAcrossSeparators();
    void failedNumberKeepsPosition();
    void wholeLineAfterNumbers();
    void texts_data();
    void texts();
    void titleThenCounts();
    void bankLineRoundTrip();
    void rawLinesCopyByteForByte();
    void valuesAcrossReadPieces_data();
    void valuesAcrossReadPieces();
    void readsOnlyAsFarAsAsked_data();
    void readsOnlyAsFarAsAsked();

private:
    // Stores the bytes as input.txt in the test's folder and returns the path. A second call in
    // the same test overwrites that file, so a reader has to be opened again to read the new
    // content from its start.
    QString fixture(const QByteArray &bytes);
    // Resetting the pointer destroys the previous QTemporaryDir, which removes its folder with
    // whatever a test left there. That is why the tests can compare complete listings of the
    // folder.
    QScopedPointer<QTemporaryDir> dir_;
};

void TestTextFile::init()
{
    dir_.reset(new QTemporaryDir);
    // When a check fails in init, Qt Test does not run the test function, so the tests use dir_
    // without checking it again.
    QVERIFY(dir_->isValid());
}

QString TestTextFile::fixture(const QByteArray &bytes)
{
    // No path when the file could not be written: opening it then fails.
    const QString path = dir_->filePath(QStringLiteral("input.txt"));
    return WriteBytes(path, bytes) ? path : QString();
}

void TestTextFile::writesCrLfAndUtf8()
{
    const QString path = dir_->filePath(QStringLiteral("out.tvd"));
    TextFileWriter w(path);
    w.print(QStringLiteral("a"));
    w.print(QStringLiteral("b"));
    w.printLine(QStringLiteral("c"));
    w.printLine();
    // The explicit length of 6 counts the final CR as part of the line. A raw line gets its CR LF
    // added whatever it ends in, so "raw\r" comes out as "raw\r\r\n", and the byte FF passes
    // through without being turned into UTF-8.
    w.printRawLine(QByteArray("\xff raw\r", 6));
    w.printLine(QString::fromUtf8("\u00d6lwasser 20\u00b0K"));
    QVERIFY(w.commit());
    QCOMPARE(ReadBytes(path),
             QByteArray("abc\r\n\r\n\xff raw\r\r\n\xc3\x96lwasser 20\xc2\xb0K\r\n"));
}

// The text stays with the writer until commit. There is no file while the writer lives, and none
// once it is destroyed uncommitted; the listing includes hidden names to rule out a temporary file
// under some other name.
void TestTextFile::nothingOnDiskBeforeCommit()
{
    const QString path = dir_->filePath(QStringLiteral("new.tvd"));
    {
        TextFileWriter w(path);
        w.printLine(QStringLiteral("never committed"));
        QVERIFY(!QFileInfo::exists(path));
    }
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void TestTextFile::commitReplacesOldContent()
{
    const QString path = dir_->filePath(QStringLiteral("bank.dat"));
    // The old content has 43 bytes and the new one 5, so a commit that wrote over the old bytes
    // without cutting the file would leave a tail that the comparison finds.
    QVERIFY(WriteBytes(path, "a much longer old content\r\nwith two lines\r\n"));
    TextFileWriter w(path);
    w.printLine(QStringLiteral("END"));
    QVERIFY(w.commit());
    QCOMPARE(ReadBytes(path), QByteArray("END\r\n"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bank.dat"});
}

// In the first row the target exists but is a folder, which a file cannot replace. In the other
// two the target's folder is not there to hold a file, once because a regular file has its name
// and once because nothing has.
void TestTextFile::failedCommitLeavesTargetAlone_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("target is a folder") << "folder";
    QTest::newRow("parent is a regular file") << "file-parent";
    QTest::newRow("folder missing") << "missing";
}

void TestTextFile::failedCommitLeavesTargetAlone()
{
    QFETCH(QString, setup);
    // Tests run as root, where permissions stop nothing; these fail anyway.
    const QByteArray parentBytes("a file, not a folder\r\n");
    QString target;
    if (setup == QLatin1String("folder")) {
        target = dir_->filePath(QStringLiteral("Phprchem.dat"));
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("Phprchem.dat")));
        // The file inside shows afterwards that the folder was left as it was, not emptied or made
        // anew.
        QVERIFY(WriteBytes(target + QStringLiteral("/inside"), "kept"));
    } else if (setup == QLatin1String("file-parent")) {
        QVERIFY(WriteBytes(dir_->filePath(QStringLiteral("parent")), parentBytes));
        target = dir_->filePath(QStringLiteral("parent/out.tvd"));
    } else {
        target = dir_->filePath(QStringLiteral("no such folder/out.tvd"));
    }
    // Listed after the setup and before the writer exists, so a difference later can come only
    // from the writer.
    const QStringList before =
        QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    TextFileWriter w(target);
    w.printLine(QStringLiteral("new content"));
    QVERIFY(!w.commit());
    QVERIFY(!w.errorString().isEmpty());

    QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             before);
    if (setup == QLatin1String("folder")) {
        QVERIFY(QFileInfo(target).isDir());
        QCOMPARE(ReadBytes(target + QStringLiteral("/inside")), QByteArray("kept"));
    } else if (setup == QLatin1String("file-parent")) {
        QCOMPARE(ReadBytes(dir_->filePath(QStringLiteral("parent"))), parentBytes);
    }
}

void TestTextFile::failedWriteKeepsExistingFile_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("size");
    // Three sizes for each way a write can fail: 100 characters fit in Qt's write buffer, while
    // 40000 and 200000 do not, so the error can turn up at a flush or in the middle of writing.
    // The enum travels as an int, which needs no metatype of its own.
    for (tvtest::WriteFailure how : tvtest::WriteFailures()) {
        const char *name = tvtest::WriteFailureName(how);
        // A small file was once written from Qt's buffer only inside
        // QSaveFile's commit(), which then took no notice of the failure.
        QTest::addRow("small file, %s", name) << int(how) << 100;
        QTest::addRow("larger than Qt's buffer, %s", name) << int(how) << 40000;
        QTest::addRow("many lines, %s", name) << int(how) << 200000;
    }
}

void TestTextFile::failedWriteKeepsExistingFile()
{
    QFETCH(int, how);
    QFETCH(int, size);
    tvtest::FailingDisk disk{tvtest::WriteFailure(how)};
    const QByteArray old("Old title\r\n 1  21  1  1 \r\n");
    disk.write(QStringLiteral("flowsheet.tvd"), old);

    TextFileWriter w(disk.file(QStringLiteral("flowsheet.tvd")));
    w.print(QString(size, QLatin1Char('x')));
    // A new file is not left behind empty or cut short either.
    TextFileWriter fresh(disk.file(QStringLiteral("new.tvd")));
    fresh.printLine(QString(size, QLatin1Char('y')));
    // Both writers have their text by now, so it is the commits that meet the failure. Their
    // results are kept in variables and checked after restore(), because a failing check leaves
    // the function at once and would do so with the disk still failing.
    disk.failWrites();
    const bool committed = w.commit();
    const bool freshCommitted = fresh.commit();
    disk.restore();

    QVERIFY(!committed);
    // The disk took part of the write at most: the reason is the system's.
    QCOMPARE(w.errorString(), disk.reason());
    QCOMPARE(disk.read(QStringLiteral("flowsheet.tvd")), old);
    QVERIFY(!freshCommitted);
    QCOMPARE(fresh.errorString(), disk.reason());
    QCOMPARE(disk.entries(), QStringList{"flowsheet.tvd"});
}

// The last step, putting the written file in place, is refused: the file is
// written whole beside the target without a name, but a name for it there
// is longer than a name can be. So the commit fails after every write went
// through, also for root.
void TestTextFile::refusedRenameKeepsExistingFile()
{
    // 255 bytes is the longest name common Linux file systems accept. The target itself can
    // therefore exist, but the temporary name that QSaveFile forms by adding a suffix to it
    // cannot.
    const QString name(255, QLatin1Char('b'));
    const QByteArray old("Old title\r\n 1  21  1  1 \r\n");
    // Only a folder whose files can be written before they are named shows
    // the last step failing; a tmpfs is one where the test folder is not.
    const auto writesUnnamed = [&](const QString &folder) {
        QSaveFile probe(QDir(folder).filePath(name));
        const bool written = probe.open(QIODevice::WriteOnly) && probe.write("x", 1) == 1;
        probe.cancelWriting();
        return written;
    };
    // Declared outside the branch so that the folder lasts to the end of the test; a pointer local
    // to the branch would remove it at the closing brace.
    std::unique_ptr<QTemporaryDir> shm;
    QString folder = dir_->path();
    if (!writesUnnamed(folder)) {
        shm = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/tarvento-test-XXXXXX"));
        folder = shm->path();
    }
    // Asked again because the folder may have changed. Without this check, a folder of the wrong
    // kind would let the commit fail at opening, and the test would pass without having reached
    // the last step.
    QVERIFY2(writesUnnamed(folder), "no folder here writes a file before it is named");
    const QString target = QDir(folder).filePath(name);
    QVERIFY(WriteBytes(target, old));

    TextFileWriter w(target);
    w.printLine(QStringLiteral("New title"));
    QVERIFY(!w.commit());
    QVERIFY(!w.errorString().isEmpty());
    QCOMPARE(ReadBytes(target), old);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

// A file written in place holds the new bytes and nothing of the old ones,
// whether it was longer, shorter or missing.
void TestTextFile::writeInPlace_data()
{
    QTest::addColumn<bool>("existed");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("bytes");
    // This text has 23 bytes. The "longer before" row starts from 52, so 29 old bytes would remain
    // if the file were not cut to its new length.
    const QByteArray text("Acetone\r\n 58.08 \r\nEND\r\n");
    QTest::newRow("missing") << false << QByteArray() << text;
    QTest::newRow("longer before") << true << QByteArray(text + text + "tail\r\n") << text;
    QTest::newRow("shorter before") << true << QByteArray("END\r\n") << text;
    QTest::newRow("emptied") << true << text << QByteArray();
    QTest::newRow("larger than a page") << true << text << QByteArray(20000, 'x');
}

void TestTextFile::writeInPlace()
{
    QFETCH(bool, existed);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, bytes);
    const QString path = dir_->filePath(QStringLiteral("Phprchem.tmp"));
    if (existed)
        QVERIFY(WriteBytes(path, before));
    // Starts with text in it, to show that a success clears the reason and does not just leave it
    // alone.
    QString why = QStringLiteral("stale");
    QVERIFY(WriteFileInPlace(path, bytes, &why));
    QVERIFY(why.isEmpty());
    QCOMPARE(ReadBytes(path), bytes);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Phprchem.tmp"});

    // A folder in its place is refused.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder")));
    // The reason was empty after the success above, so the text found in it next comes from this
    // refusal.
    QVERIFY(!WriteFileInPlace(dir_->filePath(QStringLiteral("folder")), bytes, &why));
    QVERIFY(!why.isEmpty());
}

// A write that needs more room than the disk has is refused before a byte of
// the old file changes, with the system's reason.
void TestTextFile::writeInPlaceMeetsAFullDiskFirst_data()
{
    QTest::addColumn<int>("how");
    for (tvtest::WriteFailure how : tvtest::WriteFailures())
        QTest::newRow(tvtest::WriteFailureName(how)) << int(how);
}

void TestTextFile::writeInPlaceMeetsAFullDiskFirst()
{
    QFETCH(int, how);
    tvtest::FailingDisk disk{tvtest::WriteFailure(how)};
    const QByteArray old("Old title\r\n 1  21  1  1 \r\n");
    disk.write(QStringLiteral("Phprchem.tmp"), old);
    QString why;
    disk.failWrites();
    // The old file has 26 bytes and the new content 20000, so the file has to grow. The result
    // waits in a variable until the disk works again, before a check can end the function.
    const bool written = WriteFileInPlace(disk.file(QStringLiteral("Phprchem.tmp")), QByteArray(20000, 'x'), &why);
    disk.restore();
    QVERIFY(!written);
    QCOMPARE(why, disk.reason());
    QCOMPARE(disk.read(QStringLiteral("Phprchem.tmp")), old);
    QCOMPARE(disk.entries(), QStringList{"Phprchem.tmp"});
}

void TestTextFile::commitOnlyOnce()
{
    const QString path = dir_->filePath(QStringLiteral("once.tvd"));
    TextFileWriter w(path);
    w.printLine(QStringLiteral("first"));
    QVERIFY(w.commit());
    // After a successful commit the print call can still be made, but the second commit returns
    // false and the file keeps what the first one wrote.
    w.printLine(QStringLiteral("second"));
    QVERIFY(!w.commit());
    QCOMPARE(ReadBytes(path), QByteArray("first\r\n"));
}

// The flag says whether the bytes are well-formed UTF-8. Well-formed input must become the
// ordinary text; the rest must become some other text that still turns back into the same bytes.
void TestTextFile::bytesSurviveAsText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("validUtf8");
    QTest::newRow("ASCII") << QByteArray("Wheat, dry") << true;
    QTest::newRow("UTF-8") << QByteArray("Caf\xc3\xa9 \xe2\x82\xac") << true;
    // These four bytes are U+10080, in UTF-16 the pair D800 DC80. The pair must go back to four
    // bytes together, without its low half being taken for a character of its own.
    QTest::newRow("beyond U+FFFF, low half like an escape") << QByteArray("\xf0\x90\x82\x80") << true;
    QTest::newRow("Latin-1 byte") << QByteArray("Caf\xe9") << false;
    QTest::newRow("cut sequence") << QByteArray("Ol\xc3") << false;
    // C0 AF would decode to 2F, the slash, but UTF-8 allows just the shortest form, a single byte.
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << false;
    // ED B2 80 would decode to DC80, a lone low surrogate, which UTF-8 does not allow. It is the
    // same unit that ends the pair in the row for U+10080, so the two must stay apart.
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xb2\x80") << false;
    // F4 90 80 80 would decode to 110000 hex, one past the last code point.
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    // U+FFFD is also what QString::fromUtf8 puts in for bad bytes. Here it is really in the file,
    // so it must count as valid and come back as its three bytes.
    QTest::newRow("replacement character itself") << QByteArray("\xef\xbf\xbd") << true;
}

void TestTextFile::bytesSurviveAsText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, validUtf8);
    const QString text = TextFromBytes(bytes);
    QCOMPARE(BytesOfText(text), bytes);
    // For malformed bytes QString::fromUtf8 puts in U+FFFD, from which the original byte cannot be
    // recovered. Text equal to that would mean the byte is lost.
    if (validUtf8)
        QCOMPARE(text, QString::fromUtf8(bytes));
    else
        QVERIFY(text != QString::fromUtf8(bytes));
}

void TestTextFile::nonFiniteNumberWritesNothing_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("shortForm");
    QTest::newRow("inf") << std::numeric_limits<float>::infinity() << false;
    QTest::newRow("-inf") << -std::numeric_limits<float>::infinity() << false;
    QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << false;
    QTest::newRow("inf, short form") << std::numeric_limits<float>::infinity() << true;
    QTest::newRow("nan, short form") << std::numeric_limits<float>::quiet_NaN() << true;
}

void TestTextFile::nonFiniteNumberWritesNothing()
{
    QFETCH(float, value);
    QFETCH(bool, shortForm);
    const QString path = dir_->filePath(QStringLiteral("Phprchem.dat"));
    const QByteArray old("END\r\n");
    QVERIFY(WriteBytes(path, old));

    TextFileWriter w(path);
    // Good output stands before and after the bad number. One value that is not finite spoils the
    // whole file: the numbers printed after it do not make the writer valid again, and commit
    // returns false with a reason.
    w.printLine(QStringLiteral("Water"));
    w.printNumber(1.0f);
    if (shortForm)
        w.printShortNumber(value);
    else
        w.printNumber(value);
    w.printNumber(2.0f);
    w.printLine();
    QVERIFY(!w.commit());
    QVERIFY(!w.errorString().isEmpty());
    QCOMPARE(ReadBytes(path), old);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Phprchem.dat"});

    TextFileWriter good(path);
    // The full form ends in a blank and a positive number has a blank in place of its sign, which
    // gives the two blanks in "-2.5  .5". The short form adds no blank after it, so the line end
    // follows directly.
    good.printNumber(-2.5f);
    good.printShortNumber(0.5f);
    good.printLine();
    QVERIFY(good.commit());
    QCOMPARE(ReadBytes(path), QByteArray("-2.5  .5\r\n"));
}

void TestTextFile::openFails()
{
    TextFileReader r;
    // A missing file and a folder are both refused. After that the reader behaves as if at the end
    // of a file: atEnd is true and readLine returns false, so a reading loop stops at once.
    QVERIFY(!r.open(dir_->filePath(QStringLiteral("missing.tvd"))));
    QVERIFY(!r.open(dir_->path()));
    QVERIFY(r.atEnd());
    QString line;
    QVERIFY(!r.readLine(line));
}

void TestTextFile::linesWithEitherLineEnd_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("CR LF") << QByteArray("Water\r\n 18 \r\nEND\r\n")
                           << QStringList{"Water", " 18 ", "END"};
    QTest::newRow("LF only") << QByteArray("Water\n 18 \nEND\n")
                             << QStringList{"Water", " 18 ", "END"};
    QTest::newRow("mixed") << QByteArray("Water\r\n 18 \nEND\r\n")
                           << QStringList{"Water", " 18 ", "END"};
    QTest::newRow("last line without line end") << QByteArray("Water\r\nEND")
                                                << QStringList{"Water", "END"};
    // A line end closes a line and does not open another. The last CR LF here closes an empty line
    // after "b", giving five lines and not six.
    QTest::newRow("empty lines") << QByteArray("\r\na\n\nb\r\n\r\n")
                                 << QStringList{"", "a", "", "b", ""};
    QTest::newRow("lone CR is a character") << QByteArray("a\rb\r\n")
                                            << QStringList{"a\rb"};
    QTest::newRow("blanks kept") << QByteArray("  Wheat \r\n") << QStringList{"  Wheat "};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void TestTextFile::linesWithEitherLineEnd()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    TextFileReader r;
    QVERIFY(r.open(fixture(content)));
    QStringList read;
    QString line;
    while (r.readLine(line))
        read << line;
    QCOMPARE(read, lines);
    QVERIFY(r.atEnd());

    // The same reader is opened a second time without being closed, and has to begin again at the
    // first line. The raw calls must cut the content at the same places and leave out the line
    // ends too.
    QVERIFY(r.open(fixture(content)));
    QList<QByteArray> raw;
    QByteArray rawLine;
    while (r.readRawLine(rawLine))
        raw << rawLine;
    QCOMPARE(raw.size(), lines.size());
    for (int i = 0; i < raw.size(); ++i)
        QCOMPARE(QString::fromUtf8(raw[i]), lines[i]);
}

// The last column tells whether the loop ended because the file did. It is false when something
// that is no number remains, since a failed read leaves its position where it was.
void TestTextFile::numbersAcrossSeparators_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<bool>("atEndAfter");

    const QList<double> oneToFive{1, 2, 3, 4, 5};
    QTest::newRow("printed lines") << QByteArray(" 1  2  3 \r\n 4  5 \r\n") << oneToFive << true;
    QTest::newRow("commas, LF only") << QByteArray("1,2,3\n4,5") << oneToFive << true;
    QTest::newRow("mixed") << QByteArray("1 , 2,3 \r\n\r\n  4\t5\r\n") << oneToFive << true;
    // One comma or one line end goes with a value, not both.
    QTest::newRow("comma before line end") << QByteArray("1,\r\n2,\r\n") << QList<double>{1, 2}
                                           << false;
    // The 1 takes the blank after it, but ".5-2.5" has no separator inside and does not read as a
    // number, so nothing of it is taken, not even the .5.
    QTest::newRow("short form, no blank after")
        << QByteArray(" 1 .5-2.5\r\n") << QList<double>{1} << false;
    QTest::newRow("short form line") << QByteArray(" 18 -2.5 .5 0 -1E+07\r\n")
                                     << QList<double>{18, -2.5, 0.5, 0, -1e7} << true;
    QTest::newRow("file forms") << QByteArray("-.5,1.5E-05 +3\n1e7 0.25")
                                << QList<double>{-0.5, 1.5e-5, 3, 1e7, 0.25} << true;
    // The first comma goes with the 1. The second then stands where a number should start, which
    // is a failure and not a zero.
    QTest::newRow("empty field stops") << QByteArray("1,,2") << QList<double>{1} << false;
    QTest::newRow("text stops") << QByteArray("1 x 2") << QList<double>{1} << false;
    QTest::newRow("empty file") << QByteArray() << QList<double>{} << true;
    // Line ends are passed over in search of a number, but since none follows, the reader goes
    // back to where it was and is not at the end.
    QTest::newRow("only line ends") << QByteArray("\r\n \r\n\n") << QList<double>{} << false;
}

void TestTextFile::numbersAcrossSeparators()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<double>, values);
    QFETCH(bool, atEndAfter);
    TextFileReader r;
    QVERIFY(r.open(fixture(content)));
    QList<double> read;
    double v = 0;
    while (r.readNumber(v))
        read << v;
    QCOMPARE(read, values);
    QCOMPARE(r.atEnd(), atEndAfter);
}

void TestTextFile::failedNumberKeepsPosition()
{
    TextFileReader r;
    QVERIFY(r.open(fixture(" 7  Water, 3\r\nnext\r\n")));
    double v = 0;
    QVERIFY(r.readNumber(v));
    QCOMPARE(v, 7.0);
    // The 7 took the blanks after it, so the reader stands at "Water". The failed read must not
    // move it, or the line read next would lose its beginning.
    QVERIFY(!r.readNumber(v));
    QString line;
    QVERIFY(r.readLine(line));
    QCOMPARE(line, QStringLiteral("Water, 3"));
}

void TestTextFile::wholeLineAfterNumbers()
{
    // A counts line read as values, then whole lines: the trailing blank and
    // the line end go with the last value.
    TextFileReader r;
    QVERIFY(r.open(fixture(" 3  21  1  2 \r\nWater\r\n 1  2  3 \r\nNext\r\n")));
    double v = 0;
    for (double expected : {3.0, 21.0, 1.0, 2.0}) {
        QVERIFY(r.readNumber(v));
        QCOMPARE(v, expected);
    }
    QString line;
    QVERIFY(r.readLine(line));
    QCOMPARE(line, QStringLiteral("Water"));
    // Inside a line, readLine returns the rest of it.
    QVERIFY(r.readNumber(v));
    QCOMPARE(v, 1.0);
    // The 1 took the two blanks after it, so the rest begins at the 2. The blank before the line
    // end stays, because readLine does not trim.
    QVERIFY(r.readLine(line));
    QCOMPARE(line, QStringLiteral("2  3 "));
    QVERIFY(r.readLine(line));
    QCOMPARE(line, QStringLiteral("Next"));
    QVERIFY(r.atEnd());
    QVERIFY(!r.readLine(line));
    QVERIFY(!r.readNumber(v));
}

// A text ends at a comma or a line end and loses the blanks around it. Quotes protect a comma and
// are dropped only if the closing one is followed by nothing but blanks up to the separator.
void TestTextFile::texts_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("one line") << QByteArray("My plant\r\n") << QStringList{"My plant"};
    QTest::newRow("blanks around") << QByteArray("   My plant  \t\r\nWater\r\n")
                                   << QStringList{"My plant", "Water"};
    QTest::newRow("comma ends") << QByteArray("a, b ,c\r\n") << QStringList{"a", "b", "c"};
    QTest::newRow("empty line") << QByteArray("\r\nx\r\n") << QStringList{"", "x"};
    QTest::newRow("LF only, no last line end") << QByteArray("a\nlast")
                                               << QStringList{"a", "last"};
    QTest::newRow("quoted with comma") << QByteArray("\"a, b\" \r\nc") << QStringList{"a, b", "c"};
    QTest::newRow("quoted then comma") << QByteArray("  \"a, b\",c\r\n")
                                       << QStringList{"a, b", "c"};
    // More text follows the closing quote, so the quotes belong to the text and are kept.
    QTest::newRow("quote inside a text") << QByteArray("\"Big\" plant\r\n")
                                         << QStringList{"\"Big\" plant"};
    // With no closing quote, the opening one is an ordinary character and the comma separates
    // again, which gives two texts.
    QTest::newRow("unclosed quote") << QByteArray("\"open, x\r\n") << QStringList{"\"open", "x"};
    QTest::newRow("UTF-8") << QByteArray("\xc3\x96lwasser\r\n")
                           << QStringList{QString::fromUtf8("\u00d6lwasser")};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void TestTextFile::texts()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, texts);
    TextFileReader r;
    QVERIFY(r.open(fixture(content)));
    QStringList read;
    QString text;
    // An empty line is a successful read of an empty text, so the loop has to go by the return
    // value and not by the text.
    while (r.readText(text))
        read << text;
    QCOMPARE(read, texts);
}

void TestTextFile::titleThenCounts()
{
    TextFileReader r;
    QVERIFY(r.open(fixture("Sugar plant\r\n 2  21  1  3 \r\nSucrose\r\nWater\r\n")));
    QString text;
    QVERIFY(r.readText(text));
    QCOMPARE(text, QStringLiteral("Sugar plant"));
    double v = 0;
    // The last count takes the blank and the line end behind it. If it left the line end, the next
    // readText would return an empty text in place of "Sucrose".
    for (double expected : {2.0, 21.0, 1.0, 3.0}) {
        QVERIFY(r.readNumber(v));
        QCOMPARE(v, expected);
    }
    QVERIFY(r.readText(text));
    QCOMPARE(text, QStringLiteral("Sucrose"));
    QVERIFY(r.readText(text));
    QCOMPARE(text, QStringLiteral("Water"));
    QVERIFY(r.atEnd());
    QVERIFY(!r.readText(text));
}

void TestTextFile::bankLineRoundTrip()
{
    const QString path = dir_->filePath(QStringLiteral("Phpragri.dat"));
    TextFileWriter w(path);
    w.printLine(QStringLiteral("Wheat, dry"));
    for (float f : {1.0f, 999999.0f, 999999.0f, 0.0f, 0.0f})
        w.print(PrintNumberForm(f));
    w.printLine();
    for (float f : {-0.5f, 0.1f, 273.15f, 1.5e-5f, 12345678.0f})
        w.print(PrintNumberForm(f));
    w.printLine();
    w.printLine(QStringLiteral("END"));
    QVERIFY(w.commit());

    // Split at LF, so the CR stays at the end of each piece and is part of the comparison.
    const QList<QByteArray> lines = ReadBytes(path).split('\n');
    QCOMPARE(lines.value(1), QByteArray(" 1  999999  999999  0  0 \r"));
    // Each number is a sign place, its digits and a blank: 3 + 8 + 8 + 3 + 3 = 25 characters. The
    // 1 taken off is the CR.
    QCOMPARE(lines.value(1).size() - 1, 25);

    TextFileReader r;
    QVERIFY(r.open(path));
    QString line;
    // Read as a line because the name contains a comma, at which readText would stop and return
    // "Wheat".
    QVERIFY(r.readLine(line));
    QCOMPARE(line, QStringLiteral("Wheat, dry"));
    double v = 0;
    for (float expected : {1.0f, 999999.0f, 999999.0f, 0.0f, 0.0f, -0.5f, 0.1f, 273.15f,
                           1.5e-5f, 12345678.0f}) {
        QVERIFY(r.readNumber(v));
        // The value is narrowed to float first, since the double read from ".1" is not the double
        // that 0.1f widens to. QCOMPARE allows floats a small relative difference, so this does
        // not check the last printed digit.
        QCOMPARE(float(v), expected);
    }
    QVERIFY(r.readLine(line));
    QCOMPARE(line, QStringLiteral("END"));
    QVERIFY(r.atEnd());
}

void TestTextFile::rawLinesCopyByteForByte()
{
    // Lines that are not valid UTF-8 survive a copy through the raw calls.
    const QByteArray content("Caf\xe9 latin-1\r\n 1  2 \r\n\xff\xfe\r\n");
    TextFileReader r;
    QVERIFY(r.open(fixture(content)));
    const QString copy = dir_->filePath(QStringLiteral("copy.tmp"));
    TextFileWriter w(copy);
    QByteArray line;
    while (r.readRawLine(line))
        w.printRawLine(line);
    QVERIFY(w.commit());
    QCOMPARE(ReadBytes(copy), content);
}

void TestTextFile::valuesAcrossReadPieces_data()
{
    QTest::addColumn<int>("kind");   // 0 lines, 1 numbers, 2 texts
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("values");
    // A cut after 3 bytes falls between the CR and the LF of the first line end. The CR before "e"
    // has no LF behind it and must stay in the line wherever the cut falls.
    QTest::newRow("line ends") << 0 << QByteArray("ab\r\n\r\ncd\n\re\r\n")
                               << QStringList{"ab", "", "cd", "\re"};
    QTest::newRow("numbers") << 1 << QByteArray(" 12.5 ,-3E+07\r\n\r\n 4 ") << QStringList{"12.5", "-3e+07", "4"};
    QTest::newRow("texts") << 2 << QByteArray("  \"a, b\" ,c d \r\n\"open, x\r\n")
                           << QStringList{"a, b", "c d", "\"open", "x"};
}

// The reader takes the file in pieces; a line end, a number or a text that
// a piece's end cuts in two reads as a whole. Each value is put at every
// place around the ends of pieces of any size from 4 KiB to 128 KiB.
void TestTextFile::valuesAcrossReadPieces()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, values);
    for (qsizetype piece = 4096; piece <= 128 * 1024; piece *= 2) {
        // The first line takes piece - cut bytes with its line end, so exactly cut bytes of the
        // tested content lie before the piece's end. With piece 4096 and cut 3 it is 4091 x and CR
        // LF, 4093 bytes, and 3 bytes follow. The bounds 0 and bytes.size() put the end just
        // before and just after the content.
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            // A first line long enough to end where the cut must fall.
            const QByteArray first = QByteArray(piece - cut - 2, 'x') + "\r\n";
            TextFileReader r;
            QVERIFY(r.open(fixture(first + bytes)));
            QByteArray line;
            QVERIFY(r.readRawLine(line));
            QCOMPARE(line.size(), first.size() - 2);
            QStringList read;
            QString text;
            double v = 0;
            if (kind == 0) {
                while (r.readLine(text))
                    read << text;
            } else if (kind == 1) {
                while (r.readNumber(v))
                    read << QString::number(v, 'g', 7);
            } else {
                while (r.readText(text))
                    read << text;
            }
            // Compared by hand and not with QCOMPARE, so that the message can name the piece size
            // and the cut that failed.
            QVERIFY2(read == values, qPrintable(QStringLiteral("piece %1, cut %2: %3")
                                                     .arg(piece)
                                                     .arg(cut)
                                                     .arg(read.join(QLatin1Char('|')))));
            QVERIFY(r.atEnd());
        }
    }
}

// The reader reads no further than it is asked to: a file whose values are
// followed by a long tail is read up to them and no more, from a pipe and
// from a regular file, whose size the reader could know and take at once.
void TestTextFile::readsOnlyAsFarAsAsked_data()
{
    QTest::addColumn<int>("source");
    for (tvtest::LongSource s : {tvtest::LongSource::Pipe, tvtest::LongSource::RegularFile})
        QTest::newRow(tvtest::LongSourceName(s)) << int(s);
}

void TestTextFile::readsOnlyAsFarAsAsked()
{
    QFETCH(int, source);
    const QByteArray head("Sugar plant\r\n 2  21 \r\n");
    const QString path = dir_->filePath(QStringLiteral("long.tvd"));
    // 32 MiB, far more than the 22 bytes of the head, so that a reader taking the whole file
    // stands out clearly in the count.
    const qint64 tail = 32 << 20;
    tvtest::LongFeed feed(tvtest::LongSource(source), path, head, "tail of the file\r\n", tail);
    QVERIFY(feed.ready());
    {
        TextFileReader r;
        QVERIFY(r.open(path));
        QString line;
        QVERIFY(r.readLine(line));
        QCOMPARE(line, QStringLiteral("Sugar plant"));
        double v = 0;
        QVERIFY(r.readNumber(v));
        QVERIFY(r.readNumber(v));
        QCOMPARE(v, 21.0);
    }
    // Asked after the reader is destroyed, so the count covers all it read from opening to
    // closing.
    const qint64 taken = feed.taken();
    QVERIFY2(taken < head.size() + tvtest::LongFeed::Slack, qPrintable(QString::number(taken)));
    // A control for the check above: a counter that saw nothing would also report a small number
    // and pass.
    if (tvtest::LongSource(source) == tvtest::LongSource::RegularFile) {
        // The count sees a whole reading of the file.
        QFile whole(path);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QCOMPARE(whole.readAll().size(), head.size() + tail);
        QVERIFY2(feed.taken() >= head.size() + tail, qPrintable(QString::number(feed.taken())));
    }
}

TV_TEST_MAIN(TestTextFile)
#include "tst_textfile.moc"
