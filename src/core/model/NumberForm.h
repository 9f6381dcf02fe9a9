#pragma once
// The text forms of numbers: how the program writes single-precision values
// into its files and boxes, how it reads what the user types, and how a file
// field is parsed. Always "." as the decimal point, whatever the locale.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace tv {

// A value as printed into a file: a sign position (blank, or "-" for a
// negative value), at most 7 significant digits, no 0 before the point of a
// value below 1, no point for a whole value, the exponent form (1.234568E+07)
// when the decimal exponent after rounding is 7 or more or below -4, and one
// trailing blank. The float's exact value is rounded to 7 significant digits,
// ties to even. Zero, also negative zero, is " 0 ". Infinities and NaN, which
// print as " Inf ", "-Inf " and " NaN "; no writer lets them into a file
// (IsFileNumber).
QString PrintNumberForm(float v);

// Whether a value may be written into a file: finite.
bool IsFileNumber(float v);

// PrintNumberForm without the trailing blank (component property lines and
// numbers shown in boxes).
QString ShortNumberForm(float v);

// A number typed by the user, read by its leading numeric part: blanks and
// tabs skipped, an optional sign, digits with an optional "." and digits, an
// optional exponent (E, e, D or d, an optional sign, digits; a marker without
// digits ends the number before it). Text without a leading numeric part reads
// as 0. Only ASCII digits count. A magnitude beyond double range reads as
// infinity with its sign, one below it as 0; nothing is clamped otherwise.
double ReadNumber(const QString &text);

// A whole file field (already cut out at blanks, commas and line ends) as a
// number: [+|-] digits [. [digits]] or [+|-] . digits, then optionally E or e,
// [+|-], digits; also "Inf", "-Inf" and "NaN" as PrintNumberForm writes them.
// False, with `value` untouched, for an empty field or one that is not
// entirely a number.
bool ParseFileNumber(const QString &field, double &value);

// A double rounded to the nearest single-precision value; beyond the single
// range that is infinity with its sign (a plain cast would be undefined).
float ToSingle(double v);

// A box whose value is stored in a single-precision table: the reading of
// its text by ReadNumber, in double precision, for the checks; the value that
// would be stored; and whether storing it keeps it.
struct TypedNumber {
    double value = 0.0;   // the reading, for the checks
    float stored = 0.0f;  // the reading rounded to single precision
    bool finite = true;   // `stored` is finite
    bool lostToZero = false;   // a non-zero number that is stored as 0

    bool storable() const { return finite && !lostToZero; }
};
TypedNumber ReadTypedNumber(const QString &text);

// A count read from a file, as the 16-bit count that decides how many records
// follow: rounded to a whole number (halves to even); zero or below gives no
// records (0). False, with `count` untouched, for NaN, for a value beyond the
// 16-bit range or for one above `max`, the size of the table that receives
// the records: a file error.
bool CountFromFile(double value, int max, std::int16_t &count);

// Fractions that must add up to 1, given as the texts of their boxes: each
// read as ReadNumber reads it, in double precision, and added in order into a
// single-precision running sum, rounded after every addition; true when the
// sum is exactly 1. The order of the values can decide.
bool FractionsSumToOne(const QStringList &boxTexts);

} // namespace tv
