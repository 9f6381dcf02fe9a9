// The flowsheet data file: its layout byte for byte, its grouping, the
// reading rules, the checks of a read flowsheet and the mass-basis conversion,
// which must work on a copy and never on the model.

#include "DataFileFixture.h"
#include "TestMain.h"

#include "core/files/FlowsheetDataFile.h"
#include "core/model/Codes.h"
#include "core/model/NumberForm.h"
#include "core/platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

using namespace tv;
using namespace tvfiles;

namespace {

// Fills properties 1 to 20 from an array that counts from 0, so props must hold at least 20
// values. Property 21 is left alone because the conversion for the file sets it.
void SetComponent(FlowsheetModel &m, int i, const QString &name, const float *props)
{
    m.ComponentNames(i) = name;
    for (int j = 1; j <= 20; ++j)
        m.ComponentProperty(i, j) = props[j - 1];
}

// Values go into columns 1, 2 and so on of row k. Columns past the end of the list keep what they
// had, which grouping() uses to add its own values after the first six.
void SetFeed(FlowsheetModel &m, int k, std::initializer_list<float> columns)
{
    int c = 1;
    for (float v : columns)
        m.StreamTable(k, c++) = v;
}

// A feed into a pressure set, then a divider to two products, on a molar basis.
FlowsheetModel SmallFlowsheet()
{
    FlowsheetModel m;
    m.FlowsheetTitle = QStringLiteral("Pressure set and divider");
    m.ComponentCount = 2;
    m.PropertyCount = 21;
    m.FeedCount = 1;
    m.UnitCount = 2;
    m.MassBasis = 0;
    SetComponent(m, 1, QStringLiteral("Water"), Water);
    SetComponent(m, 2, QStringLiteral("Ethanol"), Ethanol);
    // Six leading columns, then one value per component from column 7: 10 for Water and 2 for
    // Ethanol.
    SetFeed(m, 1, {FeedId(1), 1, 2, 298.15f, 101.325f, 0, 10, 2});
    // Columns 1 to 3 are unit number, type and LastColumn, 4 to 8 the outlets, 9 the inlet count,
    // and the unit's data starts at 10. The outlet 2 here leads to unit 2.
    SetRow(m, 1, {1, 2, 10, 2, 0, 0, 0, 0, 1, 200});
    // A divider has one data column per outlet, so two outlets give LastColumn 9 + 2 = 11 and the
    // shares .6 and .4 in columns 10 and 11.
    SetRow(m, 2, {2, 3, 11, ProductId(1), ProductId(2), 0, 0, 0, 1, 0.6f, 0.4f});
    return m;
}

// An agricultural product with a comma in its name and water, so on a mass
// basis; the title starts with blanks and holds a comma.
FlowsheetModel MilkFlowsheet()
{
    FlowsheetModel m;
    m.FlowsheetTitle = QStringLiteral("   Milk heating, with water");
    m.ComponentCount = 2;
    m.PropertyCount = 21;
    m.FeedCount = 1;
    m.UnitCount = 1;
    m.MassBasis = 1;
    // Property 1 is 1 and property 8 is 3734; massBasisOnACopy() expects both to come through the
    // conversion unchanged.
    const float milk[20] = {1, 0, 0, 0, 0, 0, 0, 3734, 0.5444f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    SetComponent(m, 1, QStringLiteral("Milk, whole"), milk);
    SetComponent(m, 2, QStringLiteral("Water"), Water);
    SetFeed(m, 1, {FeedId(1), 1, 2, 283.15f, 101.325f, 0, 1000, 50});
    SetRow(m, 1, {1, 2, 10, ProductId(1), 0, 0, 0, 0, 1, 300});
    return m;
}

// The largest flowsheet the editor can make: 14 components, 9 feeds, 10
// units, one of them with LastColumn 100; every value distinct.
FlowsheetModel LargestFlowsheet()
{
    FlowsheetModel m;
    m.FlowsheetTitle = QStringLiteral("Largest");
    m.ComponentCount = 14;
    m.PropertyCount = 21;
    m.FeedCount = 9;
    m.UnitCount = 10;
    m.MassBasis = 0;
    for (int i = 1; i <= 14; ++i) {
        m.ComponentNames(i) = QStringLiteral("Component %1").arg(i);
        // Every third property is negative, and dividing by 7 gives long fractions: component 1,
        // property 3 is -1003 / 7, about -143.2857. Signs and all seven digits are thus put to
        // use.
        for (int j = 1; j <= 20; ++j)
            m.ComponentProperty(i, j) = static_cast<float>((j % 3 == 0 ? -1 : 1) * (i * 1000 + j) / 7.0);
    }
    for (int k = 1; k <= 9; ++k) {
        m.StreamTable(k, ColStreamSource) = FeedId(k);
        // Feed k enters unit k; with 9 feeds and 10 units every target exists.
        m.StreamTable(k, ColStreamTarget) = static_cast<float>(k);
        for (int c = 3; c <= 20; ++c)
            m.StreamTable(k, c) = static_cast<float>(k * 100 + c) / 3.0f;
    }
    for (int u = 1; u <= 10; ++u) {
        m.UnitTable(u, ColUnitNo) = static_cast<float>(u);
        // 22 is the highest unit type the reader takes; malformedFiles_data() has 23 refused.
        m.UnitTable(u, ColUnitType) = 22;
        // LastColumn goes 10, 20 up to 100, so the ten records have ten different lengths, from 3
        // lines to 21.
        m.UnitTable(u, ColLastColumn) = u == 10 ? 100.0f : static_cast<float>(10 * u);
        // Each unit feeds the next and the last one makes product 1, so no outlet points at its
        // own unit or outside the table.
        m.UnitTable(u, ColFirstOutlet) = u < 10 ? static_cast<float>(u + 1) : ProductId(1);
        m.UnitTable(u, ColInletCount) = 1;
        for (int c = ColFirstData; c <= static_cast<int>(m.UnitTable(u, ColLastColumn)); ++c)
            m.UnitTable(u, c) = static_cast<float>(u * 1000 + c) / 9.0f;
    }
    return m;
}

QByteArray Golden(const QString &name)
{
    QFile f(QFINDTESTDATA(QStringLiteral("data/") + name));
    // A file that cannot be opened gives an empty array; callers check for that first, so a lost
    // data file is not mistaken for a wrong layout.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Two values the same as a file carries them (7 significant digits).
bool SameValue(float a, float b)
{
    // Comparing the text drops differences past the seventh digit. It also lets a NaN equal
    // itself, which == on floats never does and failedSaveLeavesOldFile() needs.
    return ShortNumberForm(a) == ShortNumberForm(b);
}

// Flowsheet contents compared field by field, as they are written.
bool SameFlowsheet(const FlowsheetModel &a, const FlowsheetModel &b, QString &where)
{
    // Stops at the first difference and puts its place in where, for the failure message.
    // MassBasis and PropertiesAsFiled are not compared.
    if (a.FlowsheetTitle != b.FlowsheetTitle) { where = "title"; return false; }
    // The counts must agree before the loops, which take their bounds from a alone.
    if (a.ComponentCount != b.ComponentCount || a.PropertyCount != b.PropertyCount
        || a.FeedCount != b.FeedCount || a.UnitCount != b.UnitCount) { where = "counts"; return false; }
    for (int i = 1; i <= a.ComponentCount; ++i) {
        if (a.ComponentNames(i) != b.ComponentNames(i)) { where = QString("name %1").arg(i); return false; }
        // Includes property 21, so a conversion that reached the model would show up here.
        for (int j = 1; j <= 21; ++j)
            if (!SameValue(a.ComponentProperty(i, j), b.ComponentProperty(i, j))) {
                where = QString("property %1,%2").arg(i).arg(j);
                return false;
            }
    }
    for (int k = 1; k <= a.FeedCount; ++k)
        for (int c = 1; c <= 20; ++c)
            if (!SameValue(a.StreamTable(k, c), b.StreamTable(k, c))) { where = QString("feed %1,%2").arg(k).arg(c); return false; }
    for (int u = 1; u <= a.UnitCount; ++u)
        for (int c = 1; c <= 100; ++c)
            if (!SameValue(a.UnitTable(u, c), b.UnitTable(u, c))) { where = QString("unit %1,%2").arg(u).arg(c); return false; }
    return true;
}

} // namespace

class TestFlowsheetDataFile : public QObject {
    Q_OBJECT

private:
    // One folder serves all tests and is removed with the test object; files from an earlier row
    // stay in it unless a test deletes them.
    QTemporaryDir dir_;
    QString path(const QString &name) const { return dir_.filePath(name); }

private slots:
    void goldenFiles_data()
    {
        QTest::addColumn<QString>("golden");
        QTest::addColumn<int>("which");
        QTest::newRow("small molar flowsheet") << "small.tvd" << 0;
        QTest::newRow("milk and water on a mass basis") << "milk.tvd" << 1;
    }

    void goldenFiles()
    {
        QFETCH(QString, golden);
        QFETCH(int, which);
        const FlowsheetModel model = which == 0 ? SmallFlowsheet() : MilkFlowsheet();
        const QByteArray expected = Golden(golden);
        QVERIFY(!expected.isEmpty());

        QString why;
        QVERIFY2(SaveFlowsheetFile(path(golden), model, &why), qPrintable(why));
        QCOMPARE(ReadAll(path(golden)), expected);

        // Read back: the title and the names come back whole, the values as
        // the converted copy holds them.
        FlowsheetModel scratch;
        QVERIFY2(ReadFlowsheetFile(path(golden), scratch, nullptr, &why), qPrintable(why));
        // The file holds converted values while the model keeps its own, so the comparison needs a
        // copy that has gone through the same conversion.
        FlowsheetModel converted = model;
        QVERIFY(ConvertForFile(converted));
        QVERIFY2(SameFlowsheet(scratch, converted, why), qPrintable(why));
        QCOMPARE(scratch.FlowsheetTitle, model.FlowsheetTitle);
        QCOMPARE(scratch.ComponentNames(1), model.ComponentNames(1));
        // The reader marks each component as already in file form. That is what lets the save
        // below write the properties as they stand.
        for (int i = 1; i <= scratch.ComponentCount; ++i)
            QCOMPARE(scratch.PropertiesAsFiled(i), std::int16_t(1));

        // Saved again as read: the same bytes.
        QVERIFY(SaveFlowsheetFile(path("again.tvd"), scratch, &why));
        QCOMPARE(ReadAll(path("again.tvd")), expected);
    }

    void grouping_data()
    {
        QTest::addColumn<int>("components");
        QTest::addColumn<float>("lastColumn");
        QTest::addColumn<int>("feedLines");
        QTest::addColumn<int>("unitLines");
        // A feed has 6 + components values, five to a line: 7 values take 2 lines. A unit has 3
        // values on its first line and five on each later one, so three lines reach column 13.
        QTest::newRow("1 component, LastColumn 10") << 1 << 10.0f << 2 << 3;
        QTest::newRow("4 components, LastColumn 13") << 4 << 13.0f << 2 << 3;
        // One step past the edge in both: 11 feed values need a third line, and column 14 a
        // fourth.
        QTest::newRow("5 components, LastColumn 14") << 5 << 14.0f << 3 << 4;
        QTest::newRow("9 components, LastColumn 18") << 9 << 18.0f << 3 << 4;
        QTest::newRow("10 components, LastColumn 19") << 10 << 19.0f << 4 << 5;
        // 6 + 14 = 20 values fill four feed lines exactly. For the unit, 93 - 13 = 80 further
        // values make 16 lines on top of the first 3.
        QTest::newRow("14 components, LastColumn 93") << 14 << 93.0f << 4 << 19;
        QTest::newRow("LastColumn 94") << 3 << 94.0f << 2 << 20;
        QTest::newRow("LastColumn 98") << 3 << 98.0f << 2 << 20;
        // 20 lines end at column 98; columns 99 and 100 go on a short last line, written for
        // either of them.
        QTest::newRow("LastColumn 99") << 3 << 99.0f << 2 << 21;
        QTest::newRow("LastColumn 100") << 3 << 100.0f << 2 << 21;
        // A fraction counts as one more column: 13.5 lies beyond column 13, where the third line
        // ends.
        QTest::newRow("LastColumn 13.5 needs a fourth line") << 3 << 13.5f << 2 << 4;
    }

    void grouping()
    {
        QFETCH(int, components);
        QFETCH(float, lastColumn);
        QFETCH(int, feedLines);
        QFETCH(int, unitLines);
        QCOMPARE(FeedRecordLines(components), feedLines);
        QCOMPARE(UnitRecordLines(lastColumn), unitLines);

        FlowsheetModel m;
        m.ComponentCount = static_cast<std::int16_t>(components);
        m.PropertyCount = 21;
        m.FeedCount = 1;
        m.UnitCount = 1;
        for (int i = 1; i <= components; ++i) {
            m.ComponentNames(i) = QString("C%1").arg(i);
            // Gives each component a different first property, 11 for the first, which the check
            // of the property block below looks for.
            m.ComponentProperty(i, 1) = 10.0f + i;
        }
        SetFeed(m, 1, {FeedId(1), 1, 2, 300, 100, 0});
        // Lines are always filled to their full width, so columns beyond the component count also
        // reach the file. Numbering them makes each one recognizable when read back.
        for (int c = 7; c <= 20; ++c)
            m.StreamTable(1, c) = static_cast<float>(c);   // also past 6 + ComponentCount
        SetRow(m, 1, {1, 22, lastColumn, ProductId(1), 0, 0, 0, 0, 1});
        for (int c = 10; c <= 100; ++c)
            m.UnitTable(1, c) = static_cast<float>(c);      // also past LastColumn

        QString why;
        QVERIFY2(SaveFlowsheetFile(path("group.tvd"), m, &why), qPrintable(why));
        const QList<QByteArray> lines = Lines(ReadAll(path("group.tvd")));
        // Title and counts take 2 lines, and each component 6: its name and five lines of
        // properties. The first row gives 2 + 6 + 2 + 3 = 13.
        QCOMPARE(lines.size(), 2 + 6 * components + feedLines + unitLines);
        // With three components the first name is the third line and its
        // property block starts on the sixth.
        QCOMPARE(lines.at(2), QByteArray("C1"));
        // All names come first, then all property blocks, so the first block begins right after
        // the last name.
        QVERIFY(lines.at(2 + components).startsWith("  " + QByteArray::number(11)));
        // Every feed and unit line carries five values, the last unit line two.
        for (int l = 2 + 6 * components; l < lines.size(); ++l) {
            // simplified() turns every run of blanks into one and trims the ends, so the split
            // yields exactly the values.
            const int values = static_cast<int>(lines.at(l).simplified().split(' ').size());
            const bool firstUnitLine = l == 2 + 6 * components + feedLines;
            // Only a record of 21 lines has the short line, and with a single unit it is also the
            // last line of the file.
            const bool tail = unitLines == 21 && l == lines.size() - 1;
            QCOMPARE(values, firstUnitLine ? 3 : tail ? 2 : 5);
        }

        FlowsheetModel scratch;
        QVERIFY2(ReadFlowsheetFile(path("group.tvd"), scratch, nullptr, &why), qPrintable(why));
        // Whole lines are read back: one component needs 7 columns, but its two lines return 10,
        // and the other ten stay 0 in the fresh model.
        const int feedColumns = 5 * feedLines;
        for (int c = 1; c <= 20; ++c)
            QCOMPARE(scratch.StreamTable(1, c), c <= feedColumns ? m.StreamTable(1, c) : 0.0f);
        // Three lines cover 13 columns and each further one five, so 20 lines give 98. For 21
        // lines the sum would be 103, past the table, hence the fixed 100.
        const int unitColumns = unitLines == 21 ? 100 : 13 + 5 * (unitLines - 3);
        for (int c = 1; c <= 100; ++c)
            QCOMPARE(scratch.UnitTable(1, c), c <= unitColumns ? m.UnitTable(1, c) : 0.0f);
    }

    void largestRoundTrip()
    {
        const FlowsheetModel m = LargestFlowsheet();
        QString why;
        QVERIFY2(SaveFlowsheetFile(path("large.tvd"), m, &why), qPrintable(why));
        FlowsheetModel scratch;
        QVERIFY2(ReadFlowsheetFile(path("large.tvd"), scratch, nullptr, &why), qPrintable(why));
        FlowsheetModel converted = m;
        QVERIFY(ConvertForFile(converted));
        QVERIFY2(SameFlowsheet(scratch, converted, why), qPrintable(why));
        // The first save rounds to seven digits. Writing the rounded values again must not move
        // them, or a file would drift each time it is opened and saved.
        QVERIFY(SaveFlowsheetFile(path("large2.tvd"), scratch, &why));
        QCOMPARE(ReadAll(path("large2.tvd")), ReadAll(path("large.tvd")));
        // Nine feeds of 20 values take 4 lines each, and the ten units 3 to 21 lines in steps of
        // two, 120 together: 2 + 84 + 36 + 120 = 242 lines.
        QCOMPARE(Lines(ReadAll(path("large.tvd"))).size(),
                 2 + 6 * 14 + 9 * 4 + (3 + 5 + 7 + 9 + 11 + 13 + 15 + 17 + 19 + 21));
    }

    void emptyModelAndTitle()
    {
        FlowsheetModel m;
        m.PropertyCount = 21;
        QVERIFY(SaveFlowsheetFile(path("empty.tvd"), m));
        // An empty title still takes its line; without it the reader would take the counts for the
        // title.
        QCOMPARE(ReadAll(path("empty.tvd")), QByteArray("\r\n 0  21  0  0 \r\n"));
        FlowsheetModel scratch;
        // The old title must be overwritten by the empty one, not kept.
        scratch.FlowsheetTitle = "old";
        QVERIFY(ReadFlowsheetFile(path("empty.tvd"), scratch));
        QCOMPARE(scratch.FlowsheetTitle, QString());
        QCOMPARE(scratch.PropertyCount, std::int16_t(21));
    }

    // Readers take values at blanks, commas and line ends in any mix; the
    // title and the names are whole lines; negative values need nothing
    // before them but the previous value's end.
    void readingRules()
    {
        // The counts are split over two lines, the feed's 10 values stand as 3 + 4 + 3, and the
        // unit's 13 all on one line. The reader must therefore count values and not lines.
        const QByteArray text =
            "  T, itle  \r\n"
            "1,21\n1 1\r\n"
            "Milk, whole\r\n"
            "-1 -2 -3 -4 -5\r\n-6,-7,-8,-9,-10\r\n11 12 13 14 15\r\n16,17 18 ,19 20\r\n21\r\n"
            ".1, 1, 2\r\n300 101.325 0 5\r\n0 0 0\r\n"
            "1 2 10 .1 0 0 0 0 1 1.5E+02 0 0 0\r\n";
        QVERIFY(WriteAll(path("mixed.tvd"), text));
        FlowsheetModel s;
        QString why;
        QVERIFY2(ReadFlowsheetFile(path("mixed.tvd"), s, nullptr, &why), qPrintable(why));
        QCOMPARE(s.FlowsheetTitle, QString("  T, itle  "));
        QCOMPARE(s.ComponentNames(1), QString("Milk, whole"));
        for (int j = 1; j <= 10; ++j)
            QCOMPARE(s.ComponentProperty(1, j), -static_cast<float>(j));
        QCOMPARE(s.ComponentProperty(1, 21), 21.0f);
        QCOMPARE(s.StreamTable(1, 5), 101.325f);
        // Column 7 is the fourth value on the feed's second line, so the value count has carried
        // on across the line end.
        QCOMPARE(s.StreamTable(1, 7), 5.0f);
        QCOMPARE(s.UnitTable(1, 10), 150.0f);

        // The component part as whole lines, for a reader that passes it on.
        QList<QByteArray> lines;
        FlowsheetModel r;
        // With a list passed in, the component lines are collected as text and the rest of the
        // file is still turned into numbers.
        QVERIFY2(ReadFlowsheetFile(path("mixed.tvd"), r, &lines, &why), qPrintable(why));
        // One component has its name and five property lines; the lines keep their commas but not
        // their line ends.
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines.at(0), QByteArray("Milk, whole"));
        QCOMPARE(lines.at(2), QByteArray("-6,-7,-8,-9,-10"));
        // The collected properties are not stored in the model, so they stay 0 and the component
        // is not marked as filed.
        QCOMPARE(r.ComponentProperty(1, 1), 0.0f);
        QCOMPARE(r.PropertiesAsFiled(1), std::int16_t(0));
        QCOMPARE(r.UnitTable(1, 10), 150.0f);

        // Printed again with those lines: the component part unchanged, the
        // records in the fixed grouping.
        TextFileWriter out(path("copied.tvd"));
        // Passing the lines makes the writer copy them in place of the model's component part,
        // which is empty here.
        QVERIFY(PrintFlowsheetData(r, out, &lines));
        // The file must be committed before its contents can be read back under its own name.
        QVERIFY(out.commit());
        const QList<QByteArray> copied = Lines(ReadAll(path("copied.tvd")));
        // Skips the title and the counts; the next six lines are the component part.
        QCOMPARE(copied.mid(2, 6), lines);
        QCOMPARE(copied.at(8), QByteArray(" .1  1  2  300  101.325 "));
        QCOMPARE(copied.size(), 2 + 6 + 2 + 3);
    }

    // One defect each; every one fails the read.
    void malformedFiles_data()
    {
        // In small.tvd, 0 is the title, 1 the counts, 2 and 3 the names, 4 to 13 the properties,
        // 14 and 15 the feed, 16 to 18 unit 1 and 19 to 21 unit 2.
        QTest::addColumn<int>("line");   // 0-based line of small.tvd, -1 to cut
        QTest::addColumn<QByteArray>("replacement");
        QTest::newRow("ends early") << -1 << QByteArray();
        QTest::newRow("15 components") << 1 << QByteArray(" 15  21  1  2 ");
        QTest::newRow("10 feeds") << 1 << QByteArray(" 2  21  10  2 ");
        QTest::newRow("11 units") << 1 << QByteArray(" 2  21  1  11 ");
        QTest::newRow("count not a number") << 1 << QByteArray(" 2  21  one  2 ");
        // A signed 16-bit count ends at 32767, so 99999 must be refused and not wrapped round to
        // another number.
        QTest::newRow("count beyond 16 bits") << 1 << QByteArray(" 2  99999  1  2 ");
        QTest::newRow("property not a number") << 5 << QByteArray("  .01055 -3.596E-06  75310x  .6342  7249");
        QTest::newRow("property not finite") << 5 << QByteArray("  .01055 Inf  75310  .6342  7249");
        // The largest float is about 3.4E+38; 1E+39 is a proper number in double precision and
        // would become infinite once stored.
        QTest::newRow("property beyond single precision") << 5 << QByteArray("  .01055 1E+39  75310  .6342  7249");
        QTest::newRow("NaN in a feed") << 15 << QByteArray(" NaN  10  2  0  0 ");
        // The code has to fit the row: row 1 must carry .1, and .2 belongs to the second feed.
        QTest::newRow("feed coded F2 in row 1") << 14 << QByteArray(" .2  1  2  298.15  101.325 ");
        // The flowsheet has two units, so a target of 3 points outside just as 0 does.
        QTest::newRow("feed into no unit") << 14 << QByteArray(" .1  3  2  298.15  101.325 ");
        QTest::newRow("feed into unit 0") << 14 << QByteArray(" .1  0  2  298.15  101.325 ");
        QTest::newRow("unit number not its row") << 19 << QByteArray(" 3  3  11 ");
        QTest::newRow("unit type 0") << 16 << QByteArray(" 1  0  10 ");
        QTest::newRow("unit type 23") << 16 << QByteArray(" 1  23  10 ");
        QTest::newRow("unit type 2.5") << 16 << QByteArray(" 1  2.5  10 ");
        QTest::newRow("LastColumn 101") << 16 << QByteArray(" 1  2  101 ");
        QTest::newRow("inlet count 0") << 18 << QByteArray(" 0  200  0  0  0 ");
        QTest::newRow("inlet count 6") << 18 << QByteArray(" 6  200  0  0  0 ");
        QTest::newRow("outlet to a unit outside") << 17 << QByteArray(" 7  0  0  0  0 ");
        QTest::newRow("outlet to itself") << 20 << QByteArray(" 2  .2  0  0  0 ");
        QTest::newRow("outlet with no valid code") << 20 << QByteArray(" .15  .2  0  0  0 ");
        // LastColumn 15 means 15 - 9 = 6 shares, while a unit has only five outlet columns, 4 to
        // 8. In the next row, 9 - 9 leaves no outlet at all.
        QTest::newRow("divider with six outlets") << 19 << QByteArray(" 2  3  15 ");
        QTest::newRow("divider with no outlet") << 19 << QByteArray(" 2  3  9 ");
    }

    void malformedFiles()
    {
        QFETCH(int, line);
        QFETCH(QByteArray, replacement);
        QList<QByteArray> lines = Lines(Golden("small.tvd"));
        QVERIFY(!lines.isEmpty());
        if (line < 0)
            lines.removeLast();
        else
            lines[line] = replacement;
        QVERIFY(WriteAll(path("bad.tvd"), JoinLines(lines)));
        FlowsheetModel scratch;
        QString why;
        QVERIFY(!ReadFlowsheetFile(path("bad.tvd"), scratch, nullptr, &why));
        QVERIFY(!why.isEmpty());
        QList<QByteArray> componentLines;
        FlowsheetModel s2;
        QVERIFY(!ReadFlowsheetFile(path("bad.tvd"), s2, line == 5 ? nullptr : &componentLines));
    }

    void moreThanNineProducts()
    {
        FlowsheetModel m = SmallFlowsheet();
        m.UnitCount = 3;
        // Four outlets are products and the fifth leads to unit 3, so LastColumn is 9 + 5 = 14.
        // Together with the five products of unit 3 that makes nine, which is still accepted.
        SetRow(m, 2, {2, 3, 14, ProductId(1), ProductId(2), ProductId(3), ProductId(4), 3, 1});
        SetRow(m, 3, {3, 3, 14, ProductId(5), ProductId(6), ProductId(7), ProductId(8), ProductId(9), 1});
        QVERIFY(CheckFlowsheetData(m));
        // Turns the link to unit 3 into one more product outlet, the tenth.
        m.UnitTable(2, 8) = ProductId(9);
        QString why;
        QVERIFY(!CheckFlowsheetData(m, &why));
        QVERIFY(why.contains("products"));

        // Types 4: the outlet count by ComponentCount must be whole.
        FlowsheetModel s = SmallFlowsheet();
        // With two components, the 15 - 9 = 6 data columns make 3 outlets. LastColumn 16 below
        // leaves 7 columns, or 3.5 outlets, and is refused.
        SetRow(s, 2, {2, 4, 9 + 2 * 3, ProductId(1), ProductId(2), 0, 0, 0, 1});
        QVERIFY(CheckFlowsheetData(s));
        s.UnitTable(2, ColLastColumn) = 16;
        QVERIFY(!CheckFlowsheetData(s));
    }

    void massBasisOnACopy_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("molar") << 0;
        QTest::newRow("mass basis") << 1;
    }

    // The conversion never reaches the model: a retried save is the same as
    // the first; on a mass basis the compound's values are per kg, the
    // product's untouched; on a molar basis property 21 is property 1.
    void massBasisOnACopy()
    {
        QFETCH(int, which);
        const FlowsheetModel original = which == 0 ? SmallFlowsheet() : MilkFlowsheet();
        FlowsheetModel model = original;
        for (int i = 1; i <= 2; ++i)
            model.ComponentProperty(i, 21) = 77.0f;   // left from an earlier flowsheet
        const FlowsheetModel before = model;

        QString why;
        QVERIFY2(SaveFlowsheetFile(path("first.tvd"), model, &why), qPrintable(why));
        // The copy was taken after 77 went into property 21, so the save may neither convert the
        // model nor tidy up that old value.
        QVERIFY(SameFlowsheet(model, before, why));
        QVERIFY2(SaveFlowsheetFile(path("second.tvd"), model, &why), qPrintable(why));
        QCOMPARE(ReadAll(path("second.tvd")), ReadAll(path("first.tvd")));

        FlowsheetModel s;
        QVERIFY(ReadFlowsheetFile(path("first.tvd"), s));
        const int chem = which == 0 ? 1 : 2;   // water
        if (which == 0) {
            for (int i = 1; i <= 2; ++i) {
                // Comparing with property 1 also shows that the 77 in the model was not what went
                // into the file.
                QCOMPARE(s.ComponentProperty(i, 21), model.ComponentProperty(i, 1));
                for (int j = 1; j <= 20; ++j)
                    QCOMPARE(s.ComponentProperty(i, j), model.ComponentProperty(i, j));
            }
        } else {
            QCOMPARE(s.ComponentProperty(chem, 1), 1.0f);
            // The molecular weight moves to property 21 and property 1 becomes 1, so the file
            // still tells what the values were divided by.
            QCOMPARE(s.ComponentProperty(chem, 21), 18.015f);
            // Properties 4 to 15 are divided by 18.015; the list below names those that must come
            // through as they were.
            for (int j = 4; j <= 15; ++j)
                QCOMPARE(s.ComponentProperty(chem, j), Water[j - 1] / 18.015f);
            for (int j : {2, 3, 16, 17, 18, 19, 20})
                QCOMPARE(s.ComponentProperty(chem, j), Water[j - 1]);
            QCOMPARE(s.ComponentProperty(1, 1), 1.0f);
            QCOMPARE(s.ComponentProperty(1, 21), 1.0f);
            QCOMPARE(s.ComponentProperty(1, 8), 3734.0f);
        }

        // Opened again (the loaded components keep the property 21 they were
        // read with, with no second division) and saved unchanged: the same bytes.
        FlowsheetModel reopened = original;
        // Puts the data read from the file into a model that already holds a flowsheet, as when a
        // file is opened in its place.
        TakeFlowsheetData(s, reopened);
        QVERIFY(SaveFlowsheetFile(path("third.tvd"), reopened, &why));
        QCOMPARE(ReadAll(path("third.tvd")), ReadAll(path("first.tvd")));
    }

    void failedSaveLeavesOldFile_data()
    {
        QTest::addColumn<int>("defect");
        QTest::newRow("molecular weight 0 on a mass basis") << 0;
        QTest::newRow("NaN in a unit record") << 1;
        QTest::newRow("infinity in a feed") << 2;
        QTest::newRow("a division that overflows") << 3;
        QTest::newRow("a property that is not finite") << 4;
        QTest::newRow("folder that does not exist") << 5;
        // A line break (a title pasted from several lines) would end the
        // title line early: the file could not be read back.
        QTest::newRow("a title with a line break") << 6;
        QTest::newRow("a component name with a line break") << 7;
    }

    void failedSaveLeavesOldFile()
    {
        QFETCH(int, defect);
        FlowsheetModel m = MilkFlowsheet();
        QString target = path("old.tvd");
        const QByteArray old = "old content\r\n";
        switch (defect) {
        case 0: m.ComponentProperty(2, 1) = 0.0f; break;
        case 1: m.UnitTable(1, 10) = std::numeric_limits<float>::quiet_NaN(); break;
        case 2: m.StreamTable(1, 7) = std::numeric_limits<float>::infinity(); break;
        // 1e30 / 1e-30 is 1e60, far above the float range, though both inputs are finite: the
        // result of the division has to be checked too.
        case 3: m.ComponentProperty(2, 1) = 1e-30f; m.ComponentProperty(2, 4) = 1e30f; break;
        // Property 18 is not among those divided, so it must be caught by a check of the values
        // themselves.
        case 4: m.ComponentProperty(2, 18) = -std::numeric_limits<float>::infinity(); break;
        case 5: target = path("missing/old.tvd"); break;
        case 6: m.FlowsheetTitle = QStringLiteral("Milk line\nsecond line"); break;
        case 7: m.ComponentNames(1) = QStringLiteral("Milk\r\n"); break;
        }
        // In row 5 the folder is missing, so there is no old file to keep and none may appear.
        if (defect != 5)
            QVERIFY(WriteAll(target, old));
        const FlowsheetModel before = m;
        QString why;
        QVERIFY(!SaveFlowsheetFile(target, m, &why));
        if (defect != 5)
            QCOMPARE(ReadAll(target), old);
        else
            QVERIFY(!QFile::exists(target));
        // Row 1 has a NaN in the model; the comparison by text form is what lets an unchanged
        // model pass here.
        QVERIFY(SameFlowsheet(m, before, why));
        // The pattern and the Hidden flag also catch a temporary file left beside the target; only
        // old.tvd itself may remain.
        QCOMPARE(QDir(dir_.path()).entryList({"old.tvd*"}, QDir::Files | QDir::Hidden),
                 defect != 5 ? QStringList{"old.tvd"} : QStringList{});
        // Later rows share the folder, and row 5 expects to find no old.tvd at all.
        QFile::remove(target);
    }

    // The reader stops where the counts end the layout: what follows is not
    // read, whatever its length, from a pipe or from a regular file.
    void nothingAfterTheLayoutIsRead_data()
    {
        QTest::addColumn<int>("source");
        for (tvtest::LongSource s : {tvtest::LongSource::Pipe, tvtest::LongSource::RegularFile})
            QTest::newRow(tvtest::LongSourceName(s)) << int(s);
    }
    void nothingAfterTheLayoutIsRead()
    {
        QFETCH(int, source);
        QString why;
        QVERIFY2(SaveFlowsheetFile(path("head.tvd"), SmallFlowsheet(), &why), qPrintable(why));
        const QByteArray head = ReadAll(path("head.tvd"));
        // The filler is made of well-formed number lines, so nothing in it would stop a reader
        // that went on past the last unit; only the counts in the head can.
        tvtest::LongFeed feed(tvtest::LongSource(source), path("long.tvd"), head, " 1  2  3  4  5 \r\n", 32 << 20);
        QVERIFY(feed.ready());
        FlowsheetModel s;
        QVERIFY2(ReadFlowsheetFile(path("long.tvd"), s, nullptr, &why), qPrintable(why));
        QCOMPARE(s.UnitCount, 2);
        // Column 11 of unit 2 is the last value that matters before the filler, so the read did
        // reach the end of the layout.
        QCOMPARE(s.UnitTable(2, 11), 0.4f);
        const qint64 taken = feed.taken();
        // A reader may fetch a buffer ahead of what it parses; Slack allows for that, but not for
        // taking in the long tail.
        QVERIFY2(taken < head.size() + tvtest::LongFeed::Slack, qPrintable(QString::number(taken)));
    }
};

TV_TEST_MAIN(TestFlowsheetDataFile)
#include "tst_flowsheetdatafile.moc"
