#include "core/model/NumberForm.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace tv {

namespace {

bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Exponents beyond this are out of every range already; saturating keeps the
// accumulation from overflowing on absurd input.
constexpr long ExponentLimit = 1000000;

// The decimal value intDigits.fracDigits x 10^exponent, correctly rounded to
// double without regard to the locale. A result beyond double range is
// infinity, one below it 0.
double DecimalToDouble(const std::string &intDigits, const std::string &fracDigits,
                       long exponent, bool negative)
{
    std::string text = intDigits.empty() ? std::string("0") : intDigits;
    if (!fracDigits.empty())
        text += '.' + fracDigits;
    text += 'e' + std::to_string(exponent);

    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range only when far from 1; the position of the first
        // nonzero digit tells which side.
        long magnitude;
        const auto firstInt = intDigits.find_first_not_of('0');
        if (firstInt != std::string::npos) {
            magnitude = static_cast<long>(intDigits.size() - firstInt) + exponent;
        } else {
            const auto firstFrac = fracDigits.find_first_not_of('0');
            magnitude = exponent - static_cast<long>(firstFrac);
        }
        value = magnitude > 0 ? HUGE_VAL : 0.0;
    } else if (result.ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

// Scans a number starting at `pos`: [sign] digits [. digits] [exponent].
// `exponentMarkers` lists the letters accepted as exponent markers. Returns
// the position after the number, or `pos` when no number starts there.
// `nonZero` tells whether a digit other than 0 was seen, so that a number too
// small even for double can be told from a written 0.
int ScanNumber(QStringView s, int pos, QStringView exponentMarkers, double &value, bool *nonZero = nullptr)
{
    const int n = static_cast<int>(s.size());
    int i = pos;
    bool negative = false;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    std::string intDigits;
    std::string fracDigits;
    while (i < n && IsAsciiDigit(s[i]))
        intDigits += static_cast<char>(s[i++].unicode());
    if (i < n && s[i] == u'.') {
        int j = i + 1;
        while (j < n && IsAsciiDigit(s[j]))
            fracDigits += static_cast<char>(s[j++].unicode());
        if (!intDigits.empty() || !fracDigits.empty())
            i = j;
    }
    if (intDigits.empty() && fracDigits.empty())
        return pos;
    if (nonZero)
        *nonZero = intDigits.find_first_not_of('0') != std::string::npos
            || fracDigits.find_first_not_of('0') != std::string::npos;

    long exponent = 0;
    if (i < n && exponentMarkers.contains(s[i])) {
        int j = i + 1;
        bool exponentNegative = false;
        if (j < n && (s[j] == u'+' || s[j] == u'-')) {
            exponentNegative = s[j] == u'-';
            ++j;
        }
        if (j < n && IsAsciiDigit(s[j])) {
            while (j < n && IsAsciiDigit(s[j])) {
                if (exponent < ExponentLimit)
                    exponent = exponent * 10 + (s[j].unicode() - u'0');
                ++j;
            }
            if (exponentNegative)
                exponent = -exponent;
            i = j;
        }
    }
    value = DecimalToDouble(intDigits, fracDigits, exponent, negative);
    return i;
}

} // namespace

QString ShortNumberForm(float v)
{
    if (std::isnan(v))
        return QStringLiteral(" NaN");
    if (v == 0.0f)
        return QStringLiteral(" 0");   // negative zero too
    const QString sign = v < 0.0f ? QStringLiteral("-") : QStringLiteral(" ");
    if (std::isinf(v))
        return sign + QStringLiteral("Inf");

    // Round the exact value to 7 significant digits first; the form depends
    // on the exponent of the rounded value (9.9999997E-05 prints as .0001).
    char buf[32];
    const auto printed = std::to_chars(buf, buf + sizeof buf,
                                       std::fabs(static_cast<double>(v)),
                                       std::chars_format::scientific, 6);
    const std::string text(buf, printed.ptr);        // d.dddddde[+-]XX
    const auto ePos = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, ePos - 2);
    int exponent = 0;
    const char *expBegin = text.data() + ePos + 1;
    if (*expBegin == '+')
        ++expBegin;
    std::from_chars(expBegin, text.data() + text.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string body;
    if (exponent >= 7 || exponent < -4) {
        body = digits.substr(0, 1);
        if (digits.size() > 1)
            body += '.' + digits.substr(1);
        const int absExponent = exponent < 0 ? -exponent : exponent;
        body += exponent < 0 ? "E-" : "E+";
        if (absExponent < 10)
            body += '0';
        body += std::to_string(absExponent);
    } else if (exponent >= 0) {
        const std::size_t intLength = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intLength) {
            body = digits + std::string(intLength - digits.size(), '0');
        } else {
            body = digits.substr(0, intLength) + '.' + digits.substr(intLength);
        }
    } else {
        body = '.' + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return sign + QString::fromLatin1(body.data(), static_cast<qsizetype>(body.size()));
}

QString PrintNumberForm(float v)
{
    return ShortNumberForm(v) + QLatin1Char(' ');
}

bool IsFileNumber(float v)
{
    return std::isfinite(v);
}

namespace {

double ReadLeadingNumber(const QString &text, bool &nonZero)
{
    nonZero = false;
    const QStringView s(text);
    int i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    double value = 0.0;
    if (ScanNumber(s, i, u"EeDd", value, &nonZero) == i)
        return 0.0;
    return value;
}

} // namespace

double ReadNumber(const QString &text)
{
    bool nonZero = false;
    return ReadLeadingNumber(text, nonZero);
}

float ToSingle(double v)
{
    // Halfway between FLT_MAX and the next power of two: from here on the
    // nearest single-precision value is infinity.
    constexpr double Overflow = 0x1.ffffffp127;
    if (std::isnan(v))
        return std::numeric_limits<float>::quiet_NaN();
    if (v >= Overflow)
        return std::numeric_limits<float>::infinity();
    if (v <= -Overflow)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

TypedNumber ReadTypedNumber(const QString &text)
{
    TypedNumber n;
    bool nonZero = false;
    n.value = ReadLeadingNumber(text, nonZero);
    n.stored = ToSingle(n.value);
    n.finite = std::isfinite(n.stored);
    n.lostToZero = nonZero && n.stored == 0.0f;
    return n;
}

bool CountFromFile(double value, int max, std::int16_t &count)
{
    if (std::isnan(value))
        return false;
    const double whole = std::nearbyint(value);   // the default rounding: halves to even
    if (whole < std::numeric_limits<std::int16_t>::min() || whole > std::numeric_limits<std::int16_t>::max())
        return false;
    if (whole > max)
        return false;
    count = whole <= 0.0 ? std::int16_t(0) : static_cast<std::int16_t>(whole);
    return true;
}

bool ParseFileNumber(const QString &field, double &value)
{
    if (field == QLatin1String("Inf")) {
        value = HUGE_VAL;
        return true;
    }
    if (field == QLatin1String("-Inf")) {
        value = -HUGE_VAL;
        return true;
    }
    if (field == QLatin1String("NaN")) {
        value = std::nan("");
        return true;
    }
    const QStringView s(field);
    double parsed = 0.0;
    const int end = ScanNumber(s, 0, u"Ee", parsed);
    if (end == 0 || end != s.size())
        return false;
    value = parsed;
    return true;
}

bool FractionsSumToOne(const QStringList &boxTexts)
{
    float sum = 0.0f;
    for (const QString &text : boxTexts)
        sum = ToSingle(static_cast<double>(sum) + ReadNumber(text));
    return sum == 1.0f;
}

} // namespace tv
