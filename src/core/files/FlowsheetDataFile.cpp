/*
 * Turns a flowsheet into its text layout and back, and refuses one whose counts, unit records or
 * codes do not fit the tables. Saving copies the model, converts the component properties, prints
 * the layout and commits the writer. Reading fills a scratch model, checks it as a whole, and
 * leaves it to TakeFlowsheetData to move the result into another model. Both directions size feed
 * records with FeedRecordLines, but the unit printer repeats the tests of UnitRecordLines in its
 * own loop, so the two must change together. Failures come back as false with a reason in `why`,
 * which may be null.
 */
#include "core/files/FlowsheetDataFile.h"

#include "core/model/Codes.h"
#include "core/model/NumberForm.h"
#include "core/platform/TextFile.h"
#include "core/unittypes/UnitTypeRecord.h"

#include <cmath>
#include <limits>

namespace tv {

namespace {

constexpr int PropertyLines = 5;
constexpr int ComponentLines = 1 + PropertyLines;   // a name line and a property block
// The first three lines hold 3, 5 and 5 columns, 13 in all. Groups of five then follow columns 13,
// 18 and so on up to 93, so the last full group ends at column 98 and leaves two for the tail.
constexpr int UnitGroupStart = 13;   // the groups after the first three lines
constexpr int UnitGroupLast = 93;
constexpr int UnitTailStart = 98;    // the last line: columns 99 and 100

void SetWhy(QString *why, const QString &text)
{
    if (why)
        *why = text;
}

// These counts become loop bounds and row numbers, so they are tested before a table is walked.
// PropertyCount is left out because no loop here runs on it; it is just carried through.
bool CountsFitTables(const FlowsheetModel &d, QString *why)
{
    if (d.ComponentCount < 0 || d.ComponentCount > MaxComponents || d.FeedCount < 0
        || d.FeedCount > MaxFeeds || d.UnitCount < 0 || d.UnitCount > MaxUnits) {
        SetWhy(why, QStringLiteral("a count beyond the tables"));
        return false;
    }
    return true;
}

// Each value in ShortNumberForm after a blank of its own: a negative value
// must never join the value before it ("40650-241800").
void PrintPropertyLine(TextFileWriter &out, const FlowsheetModel &d, int component, int first, int last)
{
    for (int j = first; j <= last; ++j) {
        out.print(QStringLiteral(" "));
        out.printShortNumber(d.ComponentProperty(component, j));
    }
    out.printLine();
}

// `value` picks the table, so feeds and units share one loop. Columns are 1-based and `last` is
// included.
void PrintGroup(TextFileWriter &out, float (*value)(const FlowsheetModel &, int, int),
                const FlowsheetModel &d, int row, int first, int last)
{
    for (int c = first; c <= last; ++c)
        out.printNumber(value(d, row, c));
    out.printLine();
}

float StreamValue(const FlowsheetModel &d, int row, int column)
{
    return d.StreamTable(row, column);
}

float UnitValue(const FlowsheetModel &d, int row, int column)
{
    return d.UnitTable(row, column);
}

// --- reading ----------------------------------------------------------------

class ValueReader {
public:
    ValueReader(TextFileReader &in, QString *why) : in_(in), why_(why) {}

    // The next value as a single-precision field.
    bool value(float &v, const char *what)
    {
        double d = 0.0;
        if (!in_.readNumber(d)) {
            // Running out of input and meeting text that is no number both fail the read, so
            // atEnd() decides which reason is given.
            fail(in_.atEnd() ? endsBefore(what) : QStringLiteral("%1 is not a number").arg(QLatin1String(what)));
            return false;
        }
        const float f = ToSingle(d);
        // A number can be finite as a double and still too large for a float, so the test is made
        // on the narrowed value. `v` keeps its old content on failure.
        if (!std::isfinite(f)) {
            fail(QStringLiteral("%1 is not a finite number").arg(QLatin1String(what)));
            return false;
        }
        v = f;
        return true;
    }

    bool count(std::int16_t &c, int max, const char *what)
    {
        float v = 0.0f;
        if (!value(v, what))
            return false;
        if (!CountFromFile(v, max, c)) {
            fail(QStringLiteral("%1 is beyond its table").arg(QLatin1String(what)));
            return false;
        }
        return true;
    }

    // For a count that indexes no table: the limit is the 16-bit field, not a table size.
    bool wholeNumber(std::int16_t &c, const char *what)
    {
        float v = 0.0f;
        if (!value(v, what))
            return false;
        // Rounds to the nearest whole number before the range test, because converting an
        // out-of-range value to a 16-bit integer is undefined. 32767.4 becomes 32767 and passes;
        // 32767.5 rounds to 32768 and is refused.
        const double whole = std::nearbyint(static_cast<double>(v));
        if (whole < std::numeric_limits<std::int16_t>::min()
            || whole > std::numeric_limits<std::int16_t>::max()) {
            fail(QStringLiteral("%1 is beyond a 16-bit integer").arg(QLatin1String(what)));
            return false;
        }
        c = static_cast<std::int16_t>(whole);
        return true;
    }

    bool line(QByteArray &bytes, const char *what)
    {
        if (!in_.readRawLine(bytes)) {
            fail(endsBefore(what));
            return false;
        }
        return true;
    }

    void fail(const QString &text) { SetWhy(why_, text); }

private:
    // A read error looks like an early end of the file, so the reader's own message takes
    // precedence when it reports one.
    QString endsBefore(const char *what) const
    {
        if (in_.readFailed())
            return in_.errorString();
        return QStringLiteral("the file ends before %1").arg(QLatin1String(what));
    }

    TextFileReader &in_;
    QString *why_;
};

// NaN fails because it equals nothing, itself included, and infinity fails the upper bound. With
// `high` below `low` nothing passes, so a feed in a flowsheet without units is refused.
bool IsWhole(float v, int low, int high)
{
    return v == std::nearbyint(v) && v >= static_cast<float>(low) && v <= static_cast<float>(high);
}

// Reads strictly in file order, since each part sizes the next: the counts give the number of
// records, ComponentCount the width of a feed, and LastColumn the length of a unit.
bool ReadCore(TextFileReader &in, FlowsheetModel &d, QList<QByteArray> *componentLines, QString *why)
{
    ValueReader r(in, why);

    QByteArray title;
    if (!r.line(title, "the title"))
        return false;
    d.FlowsheetTitle = TextFromBytes(title);

    if (!r.count(d.ComponentCount, MaxComponents, "ComponentCount")
        || !r.wholeNumber(d.PropertyCount, "PropertyCount")
        || !r.count(d.FeedCount, MaxFeeds, "FeedCount")
        || !r.count(d.UnitCount, MaxUnits, "UnitCount"))
        return false;

    const int nc = d.ComponentCount;
    if (componentLines) {
        componentLines->clear();
        for (int k = 1; k <= ComponentLines * nc; ++k) {
            QByteArray bytes;
            if (!r.line(bytes, "the component lines"))
                return false;
            if (k <= nc)
                d.ComponentNames(k) = TextFromBytes(bytes);
            componentLines->append(bytes);
        }
    } else {
        for (int i = 1; i <= nc; ++i) {
            QByteArray name;
            if (!r.line(name, "a component name"))
                return false;
            d.ComponentNames(i) = TextFromBytes(name);
        }
        for (int i = 1; i <= nc; ++i) {
            for (int j = 1; j <= MaxProperties; ++j)
                if (!r.value(d.ComponentProperty(i, j), "a component property"))
                    return false;
            // Marks the values as already in file form, so that ConvertForFile does not divide
            // them by the molecular weight again on the next save.
            d.PropertiesAsFiled(i) = 1;
        }
    }

    const int feedColumns = 5 * FeedRecordLines(nc);
    for (int k = 1; k <= d.FeedCount; ++k)
        for (int c = 1; c <= feedColumns; ++c)
            if (!r.value(d.StreamTable(k, c), "a feed value"))
                return false;

    for (int u = 1; u <= d.UnitCount; ++u) {
        for (int c = 1; c <= UnitGroupStart; ++c)
            if (!r.value(d.UnitTable(u, c), "a unit value"))
                return false;
        // LastColumn lies within the 13 columns just read, so the length of the record is known
        // from here on.
        const float last = d.UnitTable(u, ColLastColumn);
        if (last > static_cast<float>(MaxUnitColumns)) {
            r.fail(QStringLiteral("unit %1 has a LastColumn above %2").arg(u).arg(MaxUnitColumns));
            return false;
        }
        // Turns the line count back into the last column to read. A LastColumn of 27 passes 13, 18
        // and 23, giving 6 lines and 13 + 5 * 3 = 28 columns, so the filler up to the end of the
        // line is read too. The 21st line is short, hence the separate case.
        const int lines = UnitRecordLines(last);
        const int columns = lines <= 20 ? UnitGroupStart + 5 * (lines - 3) : MaxUnitColumns;
        for (int c = UnitGroupStart + 1; c <= columns; ++c)
            if (!r.value(d.UnitTable(u, c), "a unit value"))
                return false;
    }
    return CheckFlowsheetData(d, why);
}

} // namespace

// Up to 4 components give 2 lines (10 columns), 5 to 9 give 3 (15 columns), and 10 or more give 4
// (20 columns).
int FeedRecordLines(int componentCount)
{
    return 2 + (componentCount > 4 ? 1 : 0) + (componentCount > 9 ? 1 : 0);
}

// A group counts as soon as LastColumn passes the column before it: 13 gives 3 lines, 14 to 18
// give 4, 19 gives 5, and 99 or 100 give 21.
int UnitRecordLines(float lastColumn)
{
    int lines = 3;
    for (int t = UnitGroupStart; t <= UnitGroupLast; t += 5)
        if (lastColumn > static_cast<float>(t))
            ++lines;
    if (lastColumn > static_cast<float>(UnitTailStart))
        ++lines;
    return lines;
}

// A failure can come after earlier components were converted, so `data` is then half done and must
// be dropped.
bool ConvertForFile(FlowsheetModel &data, QString *why)
{
    if (!CountsFitTables(data, why))
        return false;
    for (int i = 1; i <= data.ComponentCount; ++i) {
        if (data.PropertiesAsFiled(i))
            continue;
        const float molWeight = data.ComponentProperty(i, 1);
        if (data.MassBasis == 1 && molWeight == 0.0f) {
            SetWhy(why, QStringLiteral("component %1 has the molecular weight 0").arg(i));
            return false;
        }
        // Must come before property 1 is overwritten with 1 below, or the molecular weight would
        // be lost. For a weight of 18, a property 4 of 36 is filed as 2.
        data.ComponentProperty(i, OriginalMolWeight) = molWeight;
        if (data.MassBasis == 1) {
            data.ComponentProperty(i, 1) = 1.0f;
            for (int j = 4; j <= 15; ++j)
                data.ComponentProperty(i, j) = ToSingle(static_cast<double>(data.ComponentProperty(i, j))
                                                        / static_cast<double>(molWeight));
        }
    }
    return true;
}

bool PrintFlowsheetData(const FlowsheetModel &d, TextFileWriter &out,
                        const QList<QByteArray> *componentLines, QString *why)
{
    if (!CountsFitTables(d, why))
        return false;
    const int nc = d.ComponentCount;
    if (componentLines && componentLines->size() != ComponentLines * nc) {
        SetWhy(why, QStringLiteral("the component lines do not match ComponentCount"));
        return false;
    }
    for (int u = 1; u <= d.UnitCount; ++u) {
        // Written as a negated "at most" so that NaN, which fails every ordering test, is refused
        // as well.
        if (!(d.UnitTable(u, ColLastColumn) <= static_cast<float>(MaxUnitColumns))) {
            SetWhy(why, QStringLiteral("unit %1 has a LastColumn above %2").arg(u).arg(MaxUnitColumns));
            return false;
        }
    }

    // The title and every name must stay one line each, or the reader would
    // take the rest of it for the counts or for the next line of the layout.
    const QByteArray title = BytesOfText(d.FlowsheetTitle);
    if (title.contains('\n')) {
        SetWhy(why, QStringLiteral("the title holds a line break"));
        return false;
    }
    // Names are checked when they come from the model; with `componentLines` they are not printed.
    if (!componentLines) {
        for (int i = 1; i <= nc; ++i) {
            if (d.ComponentNames(i).contains(QLatin1Char('\n'))) {
                SetWhy(why, QStringLiteral("the name of component %1 holds a line break").arg(i));
                return false;
            }
        }
    }

    // All refusals lie above this line, which is what keeps a refused flowsheet from being partly
    // printed.
    out.printRawLine(title);
    out.printNumber(d.ComponentCount);
    out.printNumber(d.PropertyCount);
    out.printNumber(d.FeedCount);
    out.printNumber(d.UnitCount);
    out.printLine();

    if (componentLines) {
        for (const QByteArray &line : *componentLines)
            out.printRawLine(line);
    } else {
        for (int i = 1; i <= nc; ++i)
            out.printRawLine(BytesOfText(d.ComponentNames(i)));
        for (int i = 1; i <= nc; ++i) {
            for (int first = 1; first <= MaxProperties; first += 5)
                PrintPropertyLine(out, d, i, first, qMin(first + 4, MaxProperties));
        }
    }

    const int feedLines = FeedRecordLines(nc);
    for (int k = 1; k <= d.FeedCount; ++k)
        for (int line = 0; line < feedLines; ++line)
            PrintGroup(out, StreamValue, d, k, 5 * line + 1, 5 * line + 5);

    for (int u = 1; u <= d.UnitCount; ++u) {
        PrintGroup(out, UnitValue, d, u, 1, 3);
        PrintGroup(out, UnitValue, d, u, 4, 8);
        PrintGroup(out, UnitValue, d, u, 9, 13);
        const float last = d.UnitTable(u, ColLastColumn);
        for (int t = UnitGroupStart; t <= UnitGroupLast; t += 5)
            if (last > static_cast<float>(t))
                PrintGroup(out, UnitValue, d, u, t + 1, t + 5);
        if (last > static_cast<float>(UnitTailStart))
            PrintGroup(out, UnitValue, d, u, UnitTailStart + 1, MaxUnitColumns);
    }
    return true;
}

bool SaveFlowsheetFile(const QString &path, const FlowsheetModel &model, QString *why)
{
    FlowsheetModel copy = model;
    if (!ConvertForFile(copy, why))
        return false;
    // The writer is created after the conversion has succeeded, and an early return skips the
    // commit.
    TextFileWriter out(path);
    if (!PrintFlowsheetData(copy, out, nullptr, why))
        return false;
    if (!out.commit()) {
        SetWhy(why, out.errorString());
        return false;
    }
    return true;
}

bool ReadFlowsheetData(TextFileReader &in, FlowsheetModel &scratch,
                       QList<QByteArray> *componentLines, QString *why)
{
    // The table accessors throw on an index outside their range; here that becomes an ordinary
    // failed read. Other exceptions pass through.
    try {
        return ReadCore(in, scratch, componentLines, why);
    } catch (const ModelIndexError &) {
        SetWhy(why, QStringLiteral("an index beyond the tables"));
        return false;
    }
}

bool ReadFlowsheetFile(const QString &path, FlowsheetModel &scratch,
                       QList<QByteArray> *componentLines, QString *why)
{
    TextFileReader in;
    if (!in.open(path)) {
        SetWhy(why, in.errorString());
        return false;
    }
    return ReadFlowsheetData(in, scratch, componentLines, why);
}

bool CheckFlowsheetData(const FlowsheetModel &d, QString *why)
{
    if (!CountsFitTables(d, why))
        return false;
    const int units = d.UnitCount;

    for (int k = 1; k <= d.FeedCount; ++k) {
        if (d.StreamTable(k, ColStreamSource) != FeedId(k)) {
            SetWhy(why, QStringLiteral("feed %1 is not coded F%1").arg(k));
            return false;
        }
        if (!IsWhole(d.StreamTable(k, ColStreamTarget), 1, units)) {
            SetWhy(why, QStringLiteral("feed %1 enters no unit of the flowsheet").arg(k));
            return false;
        }
    }

    int products = 0;
    for (int u = 1; u <= units; ++u) {
        const float type = d.UnitTable(u, ColUnitType);
        const float last = d.UnitTable(u, ColLastColumn);
        if (d.UnitTable(u, ColUnitNo) != static_cast<float>(u)) {
            SetWhy(why, QStringLiteral("unit %1 carries another number").arg(u));
            return false;
        }
        // The type must be known to be whole and in range before it is cast to int for
        // StoredOutletCountFits below.
        if (!IsWhole(type, 1, UnitTypeCount)) {
            SetWhy(why, QStringLiteral("unit %1 has no unit type").arg(u));
            return false;
        }
        if (!IsWhole(d.UnitTable(u, ColInletCount), 1, MaxInlets)) {
            SetWhy(why, QStringLiteral("unit %1 has an inlet count outside 1 to 5").arg(u));
            return false;
        }
        if (last > static_cast<float>(MaxUnitColumns)) {
            SetWhy(why, QStringLiteral("unit %1 has a LastColumn above %2").arg(u).arg(MaxUnitColumns));
            return false;
        }
        if (!StoredOutletCountFits(static_cast<int>(type), last, d.ComponentCount)) {
            SetWhy(why, QStringLiteral("unit %1 has no whole outlet count").arg(u));
            return false;
        }
        for (int o = 0; o < MaxOutlets; ++o) {
            const float target = d.UnitTable(u, ColFirstOutlet + o);
            // An unused outlet (0) or a non-process code needs no target. What remains is either a
            // product code, which is counted, or must name another unit.
            if (target == 0.0f || !NonProcessLabel(target).isEmpty())
                continue;
            if (CodeNumber(target) != 0) {
                ++products;
                continue;
            }
            const int unit = UnitNumberOf(target);
            if (unit == 0 || unit > units || unit == u) {
                SetWhy(why, QStringLiteral("outlet %1 of unit %2 has no valid target").arg(o + 1).arg(u));
                return false;
            }
        }
    }
    // The total runs over the outlets of all units, so it can be judged only after the loop.
    if (products > MaxProducts) {
        SetWhy(why, QStringLiteral("more than %1 products").arg(MaxProducts));
        return false;
    }
    return true;
}

// Makes no checks of its own, so `s` should have passed CheckFlowsheetData. ComponentCount is
// taken even when the components are not; the caller must then see that the names and properties
// in `m` match it.
void TakeFlowsheetData(const FlowsheetModel &s, FlowsheetModel &m, bool withComponents)
{
    m.FlowsheetTitle = s.FlowsheetTitle;
    m.ComponentCount = s.ComponentCount;
    m.PropertyCount = s.PropertyCount;
    m.FeedCount = s.FeedCount;
    m.UnitCount = s.UnitCount;
    if (withComponents) {
        for (int i = 1; i <= s.ComponentCount; ++i) {
            m.ComponentNames(i) = s.ComponentNames(i);
            for (int j = 1; j <= MaxProperties; ++j)
                m.ComponentProperty(i, j) = s.ComponentProperty(i, j);
            m.PropertiesAsFiled(i) = s.PropertiesAsFiled(i);
        }
    }
    // Rows are copied at full width, so columns the file did not hold are replaced by those of `s`
    // and nothing of the old row remains.
    for (int k = 1; k <= s.FeedCount; ++k)
        for (int c = 1; c <= MaxStreamColumns; ++c)
            m.StreamTable(k, c) = s.StreamTable(k, c);
    for (int u = 1; u <= s.UnitCount; ++u)
        for (int c = 1; c <= MaxUnitColumns; ++c)
            m.UnitTable(u, c) = s.UnitTable(u, c);
}

} // namespace tv
