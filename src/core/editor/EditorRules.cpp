/*
 * Holds the editor's rules for feeds and for handing a unit to its window, apart from any widget.
 * Typed feed entries go through CheckFeedEntries, which gives either a message or a complete
 * FeedValues; AcceptFeed then marks the diagram and stores the row in the stream table.
 * FeedPrefillOf goes the other way and turns a stored row back into window texts. A stored 0
 * stands for "Undefined" in temperature, pressure and enthalpy, in both directions.
 */
#include "core/editor/EditorRules.h"

#include "core/model/Codes.h"
#include "core/model/NumberForm.h"

#include <cmath>

namespace tv {

QString WholeNumberDigits(double whole)
{
    // Infinity and NaN have no digits, so they give an empty text. Negative zero, which truncating
    // -0.4 produces, equals 0.0 and is replaced below so that it does not print as "-0".
    if (!std::isfinite(whole))
        return QString();
    // Beyond the range of any integer type: the double's own digits.
    return QString::number(whole == 0.0 ? 0.0 : whole, 'f', 0);
}

int FeedWindowHeight(int componentCount)
{
    // Two components share a row: five need three rows, which gives 2880 + 720 = 3600. Fewer than
    // one still gets one row.
    const int rows = componentCount < 1 ? 1 : (componentCount + 1) / 2;
    return 2880 + 360 * (rows - 1);
}

FeedGridPlace FeedGridPlaceOf(int c)
{
    // Odd components stand left and even ones right, so component 4 is on the right of row 2, at
    // height 2400.
    const bool left = c % 2 == 1;
    const int row = (c + 1) / 2;
    return {left ? 120 : 3480, left ? 2160 : 5520, 2040 + 360 * (row - 1)};
}

QString FlowsheetTitleOf(const QString &typed)
{
    QString title = typed;
    // The pair goes first; otherwise one Windows line break would turn into two spaces.
    title.replace(QLatin1String("\r\n"), QLatin1String(" "));
    title.replace(QLatin1Char('\r'), QLatin1Char(' '));
    title.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return title;
}

QString FeedDestinationText() { return QStringLiteral("Check stream destination for mistakes"); }
QString FeedPhaseText() { return QStringLiteral("Check specified phase of feed stream for mistakes"); }
QString FeedTemperatureText() { return QStringLiteral("Check specified temperature of feed stream for mistakes"); }
QString FeedPressureText() { return QStringLiteral("Check specified pressure of feed stream for mistakes"); }
QString FeedEnthalpyText() { return QStringLiteral("Check specified enthalpy of feed stream for mistakes"); }
QString FeedQuantitiesText()
{
    return QStringLiteral("Check specified components quantities of feed stream for mistakes");
}

namespace {

const QString Undefined = QStringLiteral("Undefined");

// A value field: "Undefined" (stored 0) or a storable number above 0.
bool readDefinedOrUndefined(const QString &text, float &out)
{
    if (text == Undefined) {
        out = 0.0f;
        return true;
    }
    const TypedNumber n = ReadTypedNumber(text);
    // A typed 0 is refused because 0 is how "Undefined" is stored; the negated comparison also
    // refuses NaN.
    if (!n.storable() || !(n.value > 0))
        return false;
    out = n.stored;
    return true;
}

} // namespace

QString CheckFeedEntries(const FeedEntries &e, int unitCount, FeedValues &out)
{
    // Values collect in a local and reach the caller only at the end, so a refused entry leaves
    // `out` untouched. The checks run in a fixed order and the first failure decides the message.
    FeedValues v;
    if (e.destination.isEmpty())
        return FeedDestinationText();
    const TypedNumber target = ReadTypedNumber(e.destination);
    const double whole = std::round(target.value);
    // The range test comes before the cast to int, so the cast only sees a number from 1 to
    // unitCount.
    if (!target.storable() || !(whole >= 1 && whole <= unitCount))
        return FeedDestinationText();
    v.targetUnit = static_cast<int>(whole);
    // The stream table gets the number as read, not the rounded one: 2.4 marks unit 2 but is
    // stored as 2.4.
    v.target = target.stored;

    if (e.phase.isEmpty())
        return FeedPhaseText();
    // A phase text comes from the list; any other text is no phase.
    const int phase = PhaseCodeOf(e.phase);
    if (phase < 0)
        return FeedPhaseText();
    v.phase = static_cast<float>(phase);

    if (!readDefinedOrUndefined(e.temperature, v.temperature))
        return FeedTemperatureText();
    if (!readDefinedOrUndefined(e.pressure, v.pressure))
        return FeedPressureText();
    if (!readDefinedOrUndefined(e.enthalpy, v.enthalpy))
        return FeedEnthalpyText();

    float sum = 0.0f;
    for (const QString &q : e.quantities) {
        const TypedNumber x = ReadTypedNumber(q);
        if (!x.storable())
            return FeedQuantitiesText();
        v.flows.append(x.stored);
        sum = ToSingle(sum + x.value);
    }
    // Single components may be 0, but a feed whose quantities add up to 0, or that has none, is
    // refused.
    if (sum == 0.0f)
        return FeedQuantitiesText();
    out = v;
    return QString();
}

void StoreFeedRow(FlowsheetModel &m, int k, const FeedValues &v)
{
    m.StreamTable(k, ColStreamSource) = FeedId(k);
    m.StreamTable(k, ColStreamTarget) = v.target;
    m.StreamTable(k, ColStreamPhase) = v.phase;
    m.StreamTable(k, ColStreamTemperature) = v.temperature;
    m.StreamTable(k, ColStreamPressure) = v.pressure;
    m.StreamTable(k, ColStreamEnthalpy) = v.enthalpy;
    // Only as many flow columns are written as there are quantities; later columns keep their
    // contents.
    for (int c = 1; c <= v.flows.size(); ++c)
        m.StreamTable(k, ColFirstComponentFlow - 1 + c) = v.flows.at(c - 1);
}

bool AcceptFeed(DiagramState &d, FlowsheetModel &m, int k, const FeedValues &v, const QString &destinationText)
{
    // Marking comes first because it is the step that can fail: with no free slot, neither the
    // table nor the diagram changes. It reads the destination's type and inlet count, so that
    // unit's row must be filled in before.
    if (!MarkInlet(d, m, v.targetUnit, QStringLiteral("F%1").arg(k)))
        return false;
    StoreFeedRow(m, k, v);
    // Accepting the last feed opens the first unit column for input.
    if (k == m.FeedCount) {
        d.Images(1).enabled = true;
        d.Labels(1).enabled = true;
    }
    const int row = BlockRowOrder(k, m.FeedCount);
    // More than nine feeds have no row in the feed column; the feed is still stored and marked.
    if (row >= 1)
        d.LblFP(row).caption = destinationText;
    return true;
}

FeedPrefill FeedPrefillOf(const FlowsheetModel &m, int k)
{
    FeedPrefill p;
    if (m.ModifyDataMode != 1 || k < 1 || k > MaxStreamRows)
        return p;
    bool stored = false;
    // A row counts as stored once any column from the target on is not 0; otherwise the prefill
    // stays at its defaults with `shown` unset.
    for (int col = ColStreamTarget; col <= MaxStreamColumns && !stored; ++col)
        stored = m.StreamTable(k, col) != 0.0f;
    if (!stored)
        return p;
    p.shown = true;
    p.destination = WholeNumberDigits(std::trunc(double(m.StreamTable(k, ColStreamTarget))));
    p.phase = PhaseOfStoredCode(m.StreamTable(k, ColStreamPhase));
    auto value = [&](int col, QString &text, bool &unit) {
        const float x = m.StreamTable(k, col);
        // The flag follows the value: a stored 0 shows "Undefined" and clears it.
        unit = x != 0.0f;
        text = unit ? ShortNumberForm(x) : Undefined;
    };
    value(ColStreamTemperature, p.temperature, p.temperatureUnit);
    value(ColStreamPressure, p.pressure, p.pressureUnit);
    value(ColStreamEnthalpy, p.enthalpy, p.enthalpyUnit);
    for (int c = 1; c <= m.ComponentCount; ++c)
        p.flows << ShortNumberForm(m.StreamTable(k, ColFirstComponentFlow - 1 + c));
    return p;
}

UnitHandOver UnitHandOverOf(const FlowsheetModel &m, int u)
{
    UnitHandOver h;
    h.type = UnitTypeOfCode(m.UnitTable(u, ColUnitType));
    if (h.type == 0)
        return h;
    const float unitNo = m.UnitTable(u, ColUnitNo);
    h.outletCount = UnitOutletCount(m, u);
    // A unit number no table holds leaves no current unit: the window then
    // loads nothing and its OK refuses.
    const bool held = std::isfinite(unitNo) && std::fabs(unitNo) <= float(MaxUnits);
    // Tested before rounding, since lround has no defined result for NaN or a number beyond its
    // range.
    h.currentUnit = held ? static_cast<int>(std::lround(unitNo)) : 0;
    h.unitText = WholeNumberDigits(std::trunc(double(unitNo)));
    return h;
}

float FeedTotalWeight(const FlowsheetModel &m, const QStringList &quantities)
{
    float total = 0.0f;
    for (int c = 1; c <= quantities.size(); ++c) {
        const double q = ReadNumber(quantities.at(c - 1));
        // On a mass basis the quantity is already a weight. Otherwise it is multiplied by the
        // component's first property: 2 with a property of 18 adds 36.
        const double w = m.MassBasis == 1 ? q : q * m.ComponentProperty(c, 1);
        total = ToSingle(total + w);
    }
    return total;
}

float FeedTotalMoles(const QStringList &quantities)
{
    float total = 0.0f;
    // The running total is a float, so it is cut to single precision after each addition and the
    // order of the quantities can affect the last digits.
    for (const QString &q : quantities)
        total = ToSingle(total + ReadNumber(q));
    return total;
}

} // namespace tv
