/*
 * Turns one row of the stream table into display text and maps outlet captions and stream ends to
 * the numbers the table uses. Number text comes from one exact decimal rounding, which works on
 * digit strings instead of floating-point arithmetic. The stream figures take two passes over the
 * components, because shares can be computed only when the totals are complete. The functions keep
 * no state between calls and only read the model.
 */
#include "core/results/StreamFigures.h"

#include "core/model/Codes.h"
#include "core/model/NumberForm.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace tv {

namespace {

// The float's exact decimal value rounded to `decimals` places, halves away
// from zero: the integer digits (without leading zeros, "" for 0), the
// fraction digits, and whether the rounded value is negative.
struct Rounded {
    std::string whole;
    std::string fraction;
    bool negative = false;
};

Rounded RoundExact(float v, int decimals)
{
    // A float's value has at most 149 fraction digits: this prints it exactly.
    char buf[256];
    // At most 39 integer digits, the point, 160 decimals and the closing zero byte fit the buffer.
    // The sign is dropped here, so halves round away from zero on both sides: 0.125 gives .13 and
    // -0.125 gives -.13.
    std::snprintf(buf, sizeof buf, "%.160f", std::fabs(static_cast<double>(v)));
    std::string s(buf);
    const std::size_t point = s.find('.');
    std::string digits = s.substr(0, point) + s.substr(point + 1, decimals);
    const bool up = s[point + 1 + decimals] >= '5';
    // The carry runs left through the nines. For 99.996 and two decimals the digits 9999 become
    // 0000, then a 1 is put in front: 10000, which splits into 100 and 00.
    if (up) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0 && digits[i] == '9'; --i)
            digits[i] = '0';
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i];
    }
    Rounded r;
    // Counted from the right end, since a carry may have made the digits one longer.
    r.whole = digits.substr(0, digits.size() - decimals);
    r.fraction = digits.substr(digits.size() - decimals);
    const std::size_t first = r.whole.find_first_not_of('0');
    r.whole = first == std::string::npos ? std::string() : r.whole.substr(first);
    // Judged after rounding, so -0.001 at two decimals shows no minus sign.
    r.negative = v < 0.0f && (!r.whole.empty() || r.fraction.find_first_not_of('0') != std::string::npos);
    return r;
}

float Product(double a, double b)
{
    // The product of two single-precision values is exact in double, so precision is lost only in
    // the narrowing.
    return ToSingle(a * b);
}

} // namespace

QString FormatHundredths(float v, const QString &decimalPoint)
{
    // Infinity and NaN have no digits to round; they give empty text.
    if (!std::isfinite(v))
        return QString();
    const Rounded r = RoundExact(v, 2);
    // No zero is put before the point: 0.5 reads ".50" with a point as separator.
    return QLatin1String(r.negative ? "-" : "") + QString::fromStdString(r.whole) + decimalPoint
           + QString::fromStdString(r.fraction);
}

QString FormatWhole(float v)
{
    if (!std::isfinite(v))
        return QString();
    const Rounded r = RoundExact(v, 0);
    // Without a fraction, an empty integer part would leave nothing to show; -0.4 also ends here
    // as "0".
    if (r.whole.empty())
        return QStringLiteral("0");
    return QLatin1String(r.negative ? "-" : "") + QString::fromStdString(r.whole);
}

StreamFigures ComputeStreamFigures(const FlowsheetModel &m, int row, const QString &dp)
{
    StreamFigures s;
    s.target = ShortNumberForm(m.StreamTable(row, ColStreamTarget));
    const float phase = m.StreamTable(row, ColStreamPhase);
    // A phase that equals none of the codes leaves the text as it was initialised.
    for (int code = 0; code < PhaseCodeCount; ++code)
        if (phase == static_cast<float>(code))
            s.phase = PhaseText(code);

    const float t = m.StreamTable(row, ColStreamTemperature);
    const float p = m.StreamTable(row, ColStreamPressure);
    const float h = m.StreamTable(row, ColStreamEnthalpy);
    // Zero stands for "not set". The stored value is tested, not its text, so 0.001 shows as ".00"
    // and not as "Undefined".
    s.temperatureDefined = t != 0.0f;
    s.pressureDefined = p != 0.0f;
    s.enthalpyDefined = h != 0.0f;
    const QString undefined = QStringLiteral("Undefined");
    s.temperature = s.temperatureDefined ? FormatHundredths(t, dp) : undefined;
    s.pressure = s.pressureDefined ? FormatHundredths(p, dp) : undefined;
    s.enthalpy = s.enthalpyDefined ? FormatWhole(h) : undefined;

    const bool molar = m.MassBasis == 0;
    float totalWeight = 0.0f;
    float totalMoles = 0.0f;
    for (int c = 1; c <= m.ComponentCount; ++c) {
        const double f = m.StreamTable(row, ColFirstComponentFlow - 1 + c);
        const double mw = m.ResultMolWeight(c);
        ComponentFigures figures;
        figures.name = m.ComponentNames(c);
        figures.kg = FormatHundredths(Product(f, mw), dp);
        // The total is narrowed after each addition, so component order can affect its last
        // digits.
        totalWeight = ToSingle(static_cast<double>(totalWeight) + f * mw);
        if (molar) {
            figures.kmoles = FormatHundredths(static_cast<float>(f), dp);
            totalMoles = ToSingle(static_cast<double>(totalMoles) + f);
        }
        s.components.push_back(figures);
    }
    s.totalWeight = FormatHundredths(totalWeight, dp);
    if (molar)
        s.totalMoles = FormatHundredths(totalMoles, dp);

    const QString none = dp + QStringLiteral("00");
    // Flows 2 and 3 with weights 18 and 28 give 36 and 84 of 120: weight shares 30.00 and 70.00,
    // mole shares 40.00 and 60.00. A zero total weight blanks the mole shares to the zero text
    // too.
    for (int c = 1; c <= m.ComponentCount; ++c) {
        const double f = m.StreamTable(row, ColFirstComponentFlow - 1 + c);
        const double mw = m.ResultMolWeight(c);
        ComponentFigures &figures = s.components[static_cast<std::size_t>(c - 1)];
        figures.weightShare =
            totalWeight != 0.0f ? FormatHundredths(ToSingle(f * 100.0 * mw / totalWeight), dp) : none;
        if (molar)
            figures.moleShare = totalWeight != 0.0f && totalMoles != 0.0f
                                    ? FormatHundredths(ToSingle(f * 100.0 / totalMoles), dp)
                                    : none;
    }
    return s;
}

OutletTargetChoice OutletTargetOfCaption(const QString &caption)
{
    OutletTargetChoice c;
    // Only P1 to P9 are products; "PM" fails the digit test and is found in the table below.
    if (caption.size() == 2 && caption[0] == QLatin1Char('P') && caption[1] >= QLatin1Char('1')
        && caption[1] <= QLatin1Char('9')) {
        const int k = caption[1].unicode() - '0';
        c.heading = QStringLiteral("Product No:");
        c.value = QString::number(k);
        c.target = ProductId(k);
        return c;
    }
    static const struct {
        const char *caption;
        const char *heading;
        float code;
    } codes[] = {
        {"PM", "Purge/Make up stream", NonProcessPurge},
        {"WW", "Water requirements", NonProcessCoolingWater},
        {"WS", "Steam production", NonProcessWaterSteam},
        {"SW", "Steam requirements", NonProcessSatSteam},
        {"AA", "Air requirements", NonProcessAir},
    };
    for (const auto &code : codes) {
        if (caption == QLatin1String(code.caption)) {
            c.heading = QString::fromLatin1(code.heading);
            c.valueShown = false;
            c.target = code.code;
            return c;
        }
    }
    // Any other caption counts as a unit number and is shown unchanged.
    c.heading = QStringLiteral("To Unit:");
    c.value = caption;
    c.target = ToSingle(ReadNumber(caption));
    return c;
}

std::vector<int> MatchingStreamRows(const FlowsheetModel &m, int lastRow, float source, float target,
                                    bool anyTarget)
{
    std::vector<int> rows;
    // Rows come out in ascending order; a last row below 1 gives an empty list, and one past the
    // table is cut to its size.
    for (int r = 1; r <= qMin(lastRow, MaxStreamRows); ++r)
        if (m.StreamTable(r, ColStreamSource) == source
            && (anyTarget || m.StreamTable(r, ColStreamTarget) == target))
            rows.push_back(r);
    return rows;
}

} // namespace tv
