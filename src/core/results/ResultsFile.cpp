#include "core/results/ResultsFile.h"

#include "core/files/FlowsheetDataFile.h"
#include "core/model/NumberForm.h"
#include "core/platform/TextFile.h"
#include "core/propbank/MassBasis.h"

#include <cmath>
#include <limits>

namespace tv {

namespace {

constexpr int FixedStreamColumns = 6;   // source, target, phase, T, P, H
constexpr int ClosingValues = 3;

void SetWhy(QString *why, const QString &text)
{
    if (why)
        *why = text;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

QString Trimmed(const QByteArray &bytes)
{
    qsizetype start = 0;
    qsizetype end = bytes.size();
    while (start < end && IsBlank(bytes[start]))
        ++start;
    while (end > start && IsBlank(bytes[end - 1]))
        --end;
    if (end - start >= 2 && bytes[start] == '"' && bytes[end - 1] == '"') {
        ++start;
        --end;
    }
    return TextFromBytes(bytes.mid(start, end - start));
}

// The field that starts at `p` of `line` after blanks: up to a blank, a
// comma or the line's end.
QByteArray FieldAt(const QByteArray &line, qsizetype p)
{
    while (p < line.size() && IsBlank(line[p]))
        ++p;
    const qsizetype start = p;
    while (p < line.size() && !IsBlank(line[p]) && line[p] != ',')
        ++p;
    return line.mid(start, p - start);
}

// The result section as lines, read value by value: after a value its
// blanks and then one comma or the line end are passed over, so a record may
// run over lines and one line may hold parts of two records. A line is read
// from the file only when a value is wanted from it, so nothing after the
// last value is read.
class ResultCursor {
public:
    ResultCursor(TextFileReader &in, QString *why) : in_(in), why_(why) {}

    bool atEnd() { return !current(); }

    // The rest of the current line, whole; the cursor moves to the next line.
    bool restOfLine(QByteArray &bytes, const char *what)
    {
        if (atEnd())
            return endsBefore(what);
        bytes = line_.mid(pos_);
        nextLine();
        return true;
    }

    // The next field: blanks and line ends before it passed over.
    bool field(QByteArray &f, const char *what)
    {
        for (;;) {
            if (atEnd())
                return endsBefore(what);
            while (pos_ < line_.size() && IsBlank(line_[pos_]))
                ++pos_;
            if (pos_ < line_.size())
                break;
            nextLine();
        }
        const qsizetype start = pos_;
        while (pos_ < line_.size() && !IsBlank(line_[pos_]) && line_[pos_] != ',')
            ++pos_;
        f = line_.mid(start, pos_ - start);
        while (pos_ < line_.size() && IsBlank(line_[pos_]))
            ++pos_;
        if (pos_ < line_.size() && line_[pos_] == ',')
            ++pos_;
        else if (pos_ >= line_.size())
            nextLine();
        return true;
    }

    bool number(double &v, const char *what)
    {
        QByteArray f;
        if (!field(f, what))
            return false;
        if (!ParseFileNumber(QString::fromLatin1(f), v))
            return fail(QStringLiteral("%1 is not a number").arg(QLatin1String(what)));
        return true;
    }

    bool single(float &v, const char *what)
    {
        double d = 0.0;
        if (!number(d, what))
            return false;
        const float f = ToSingle(d);
        if (!std::isfinite(f))
            return fail(QStringLiteral("%1 is not a finite number").arg(QLatin1String(what)));
        v = f;
        return true;
    }

    // A 16-bit integer: the number rounded, halves to even.
    bool integer(int &v, const char *what)
    {
        double d = 0.0;
        if (!number(d, what))
            return false;
        const double whole = std::nearbyint(d);
        if (!(whole >= std::numeric_limits<std::int16_t>::min() && whole <= std::numeric_limits<std::int16_t>::max()))
            return fail(QStringLiteral("%1 is beyond a 16-bit integer").arg(QLatin1String(what)));
        v = static_cast<int>(whole);
        return true;
    }

    // A component record's name; the cursor then stands where the molecular
    // weight begins.
    bool componentName(QString &name, const char *what)
    {
        if (atEnd())
            return endsBefore(what);
        const QByteArray rest = line_.mid(pos_);
        const NameSplit split = SplitComponentRecord(rest);
        name = split.name;
        if (split.wholeLine)
            nextLine();
        else
            pos_ += split.restStart;
        return true;
    }

    bool fail(const QString &text)
    {
        SetWhy(why_, text);
        return false;
    }

private:
    bool endsBefore(const char *what)
    {
        if (in_.readFailed())
            return fail(in_.errorString());
        return fail(QStringLiteral("the file ends before %1").arg(QLatin1String(what)));
    }
    // The current line, read when first wanted; false at the end of the file.
    bool current()
    {
        if (!loaded_) {
            haveLine_ = in_.readRawLine(line_);
            loaded_ = true;
            pos_ = 0;
        }
        return haveLine_;
    }
    void nextLine() { loaded_ = false; }

    TextFileReader &in_;
    QByteArray line_;
    bool loaded_ = false;
    bool haveLine_ = false;
    qsizetype pos_ = 0;
    QString *why_;
};

bool ReadResultSection(ResultCursor &r, FlowsheetModel &d)
{
    QByteArray title;
    if (!r.restOfLine(title, "the result title"))
        return false;
    d.FlowsheetTitle = TextFromBytes(title);

    int units = 0;
    int columns = 0;
    if (!r.integer(units, "the result unit count") || !r.integer(columns, "the result column count"))
        return false;
    if (units > MaxUnits || units != d.UnitCount)
        return r.fail(QStringLiteral("the results give %1 units for %2").arg(units).arg(d.UnitCount));
    if (columns <= FixedStreamColumns || columns > MaxStreamColumns)
        return r.fail(QStringLiteral("the results give %1 values a stream").arg(columns));
    if (columns - FixedStreamColumns != d.ComponentCount)
        return r.fail(QStringLiteral("the results give %1 components for %2")
                          .arg(columns - FixedStreamColumns)
                          .arg(d.ComponentCount));
    const int components = d.ComponentCount;

    for (int i = 1; i <= components; ++i) {
        if (!r.componentName(d.ComponentNames(i), "a component name")
            || !r.single(d.ResultMolWeight(i), "a molecular weight"))
            return false;
    }
    d.MassBasis = MassBasisOf(d, MolWeightSource::ResultMolWeight);

    int unused = 0;
    int feeds = 0;
    if (!r.integer(unused, "the feed header") || !r.integer(feeds, "the result feed count"))
        return false;
    if (feeds != d.FeedCount)
        return r.fail(QStringLiteral("the results give %1 feeds for %2").arg(feeds).arg(d.FeedCount));

    auto readRecord = [&](int row) {
        for (int c = 1; c <= MaxStreamColumns; ++c)
            d.StreamTable(row, c) = 0.0f;
        for (int c = 1; c <= columns; ++c)
            if (!r.single(d.StreamTable(row, c), "a stream value"))
                return false;
        return true;
    };

    int rows = 0;
    for (int k = 1; k <= feeds; ++k)
        if (!readRecord(++rows))
            return false;
    for (int u = 1; u <= units; ++u) {
        int outlets = 0;
        if (!r.integer(unused, "a unit header") || !r.integer(outlets, "an outlet count"))
            return false;
        if (outlets < 0)
            return r.fail(QStringLiteral("unit %1 has a negative outlet count").arg(u));
        if (rows + outlets > MaxStreamRows)
            return r.fail(QStringLiteral("more than %1 stream rows").arg(MaxStreamRows));
        for (int s = 1; s <= outlets; ++s)
            if (!readRecord(++rows))
                return false;
    }
    for (int row = rows + 1; row <= MaxStreamRows; ++row)
        for (int c = 1; c <= MaxStreamColumns; ++c)
            d.StreamTable(row, c) = 0.0f;
    d.ResultRowCount = static_cast<std::int16_t>(rows);

    for (int k = 1; k <= ClosingValues; ++k) {
        QByteArray closing;
        if (!r.field(closing, "the closing values"))
            return false;
    }
    return true;
}

} // namespace

NameSplit SplitComponentRecord(const QByteArray &line)
{
    NameSplit split;
    for (qsizetype c = line.indexOf(','); c >= 0; c = line.indexOf(',', c + 1)) {
        double value = 0.0;
        if (ParseFileNumber(QString::fromLatin1(FieldAt(line, c + 1)), value)) {
            split.name = Trimmed(line.left(c));
            split.restStart = c + 1;
            split.wholeLine = false;
            return split;
        }
    }
    split.name = Trimmed(line);
    return split;
}

bool ReadResultsData(TextFileReader &in, FlowsheetModel &scratch, QString *why)
{
    try {
        QList<QByteArray> componentLines;
        if (!ReadFlowsheetData(in, scratch, &componentLines, why))
            return false;
        ResultCursor cursor(in, why);
        return ReadResultSection(cursor, scratch);
    } catch (const ModelIndexError &) {
        SetWhy(why, QStringLiteral("an index beyond the tables"));
        return false;
    }
}

bool ReadResultsFile(const QString &path, FlowsheetModel &scratch, QString *why)
{
    TextFileReader in;
    if (!in.open(path)) {
        SetWhy(why, in.errorString());
        return false;
    }
    return ReadResultsData(in, scratch, why);
}

void TakeResults(const FlowsheetModel &s, FlowsheetModel &m)
{
    // The title, the counts and the unit rows as a data file gives them; the
    // component part and the streams are the result section's.
    TakeFlowsheetData(s, m, false);
    for (int i = 1; i <= s.ComponentCount; ++i) {
        m.ComponentNames(i) = s.ComponentNames(i);
        m.ResultMolWeight(i) = s.ResultMolWeight(i);
    }
    m.MassBasis = s.MassBasis;
    for (int row = 1; row <= MaxStreamRows; ++row)
        for (int c = 1; c <= MaxStreamColumns; ++c)
            m.StreamTable(row, c) = s.StreamTable(row, c);
    m.ResultRowCount = s.ResultRowCount;
}

} // namespace tv
