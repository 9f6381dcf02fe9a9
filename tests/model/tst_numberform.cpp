/*
 * Checks how single-precision numbers are printed, read back from typed text and file fields,
 * added up as fractions and turned into table counts. Printing keeps seven significant digits.
 * ReadNumber is lenient and takes the leading number of a text, while ParseFileNumber wants the
 * whole field to be a number and otherwise leaves its output alone. The round trip at the end ties
 * them together: what is printed must come back through either reader with the same bits.
 */
#include "TestMain.h"
#include "core/model/Codes.h"
#include "core/model/NumberForm.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

using namespace tv;


namespace {

// Comparing the bits tells -0 from 0 and neighbouring floats from each other. Copying with memcpy
// avoids reading a float through an integer pointer, which C++ does not allow.
quint32 Bits(float f)
{
    quint32 b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// Exact comparison of doubles (QCOMPARE would compare them fuzzily).
bool SameDouble(double a, double b)
{
    // NaN is unequal even to itself, so two NaNs are treated as a match here, and one NaN against
    // a number as a mismatch.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    // 0.0 == -0.0 is true, so the sign is compared separately.
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace

// Each check has a partner ending in _data that lists its rows. Qt pairs them by name, so renaming
// one means renaming the other.
class TestNumberForm : public QObject {
    Q_OBJECT
private slots:
    void printNumberForm_data();
    void printNumberForm();
    void readNumber_data();
    void readNumber();
    void parseFileNumber_data();
    void parseFileNumber();
    void fractionsSumToOne_data();
    void fractionsSumToOne();
    void typedNumber_data();
    void typedNumber();
    void countFromFile_data();
    void countFromFile();
    void roundTrip_data();
    void roundTrip();
};

// A printed number starts with a place for the sign, blank or "-", and ends with a blank. The
// expected texts include both, so the blanks in them matter.
void TestNumberForm::printNumberForm_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("printed");

    QTest::newRow("zero") << 0.0f << " 0 ";
    // The sign of a negative zero is dropped.
    QTest::newRow("negative zero") << -0.0f << " 0 ";
    QTest::newRow("one") << 1.0f << " 1 ";
    QTest::newRow("minus one") << -1.0f << "-1 ";
    QTest::newRow("13") << 13.0f << " 13 ";
    QTest::newRow("999999") << 999999.0f << " 999999 ";
    QTest::newRow("-2.5") << -2.5f << "-2.5 ";
    // A fraction loses the zero before its point, with either sign.
    QTest::newRow("0.5") << 0.5f << " .5 ";
    QTest::newRow("-0.5") << -0.5f << "-.5 ";
    QTest::newRow("-0.25") << -0.25f << "-.25 ";
    QTest::newRow("float 0.1") << 0.1f << " .1 ";
    QTest::newRow("float 0.3") << 0.3f << " .3 ";
    QTest::newRow("float 0.01") << 0.01f << " .01 ";
    QTest::newRow("float 0.05") << 0.05f << " .05 ";
    // Seven significant digits are kept, counted from the first nonzero digit.
    QTest::newRow("one third") << float(1.0 / 3.0) << " .3333333 ";
    QTest::newRow("273.15") << 273.15f << " 273.15 ";
    QTest::newRow("123.4567891 rounds") << 123.4567891f << " 123.4568 ";
    QTest::newRow("-123456.7") << -123456.7f << "-123456.7 ";
    QTest::newRow("999999.94 keeps 7 digits") << 999999.94f << " 999999.9 ";
    // This is an exact tie as well: 1234567.5 goes up to the even digit 8, while 1234566.5 below
    // goes down to 6.
    QTest::newRow("1234567.5 rounds to whole") << 1234567.5f << " 1234568 ";
    // An exact tie at the seventh digit goes to the even digit.
    QTest::newRow("tie 1234566.5") << 1234566.5f << " 1234566 ";
    QTest::newRow("1234567") << 1234567.0f << " 1234567 ";
    QTest::newRow("9999999") << 9999999.0f << " 9999999 ";
    // 9999999 is the last whole number in plain form. From here on the value needs more than seven
    // digits and turns to an exponent.
    QTest::newRow("10000000") << 10000000.0f << " 1E+07 ";
    // Between 2^23 and 2^24 floats are whole numbers, so 9999999.7 is already stored as 10000000
    // before printing.
    QTest::newRow("9999999.7") << 9999999.7f << " 1E+07 ";
    QTest::newRow("12345678") << 12345678.0f << " 1.234568E+07 ";
    QTest::newRow("-12345678") << -12345678.0f << "-1.234568E+07 ";
    QTest::newRow("tie 12345665") << 12345665.0f << " 1.234566E+07 ";
    QTest::newRow("1.5E+07") << 15000000.0f << " 1.5E+07 ";
    // float(0.0001) lies just below 1E-04; rounded to 7 digits it is 1E-04,
    // so it keeps the plain form.
    QTest::newRow("0.0001") << 0.0001f << " .0001 ";
    // One float lower, the value rounds to 9.999999E-05 and no longer reaches 1E-04, so the
    // exponent form begins here.
    QTest::newRow("just below 0.0001")
        << std::nextafter(0.0001f, 0.0f) << " 9.999999E-05 ";
    QTest::newRow("0.00001") << 0.00001f << " 1E-05 ";
    QTest::newRow("0.000015") << 0.000015f << " 1.5E-05 ";
    QTest::newRow("-0.000015") << -0.000015f << "-1.5E-05 ";
    QTest::newRow("0.000123456789") << 0.000123456789f << " .0001234568 ";
    QTest::newRow("1e38") << 1e38f << " 1E+38 ";
    QTest::newRow("-1e38") << -1e38f << "-1E+38 ";
    QTest::newRow("largest float") << FLT_MAX << " 3.402823E+38 ";
    // This lies below the smallest normal float, where the steps are coarser. The nearest stored
    // value is slightly under 1E-38 and shows it in seven digits.
    QTest::newRow("1e-38") << 1e-38f << " 9.999999E-39 ";
    QTest::newRow("smallest subnormal")
        << std::numeric_limits<float>::denorm_min() << " 1.401298E-45 ";
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << " Inf ";
    QTest::newRow("minus infinity") << -std::numeric_limits<float>::infinity() << "-Inf ";
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << " NaN ";
}

void TestNumberForm::printNumberForm()
{
    QFETCH(float, value);
    QFETCH(QString, printed);
    QCOMPARE(PrintNumberForm(value), printed);
    // The short form drops just the trailing blank. The leading place for the sign stays.
    QCOMPARE(ShortNumberForm(value), printed.chopped(1));
}

// Reading never fails: leading blanks and tabs are skipped, the longest numeric start counts and
// the rest is ignored. Text without a number gives 0, so a caller cannot tell "abc" from "0" by
// the result.
void TestNumberForm::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks only") << "   " << 0.0;
    QTest::newRow("leading number") << "12abc" << 12.0;
    QTest::newRow("blank and point") << " .5" << 0.5;
    QTest::newRow("tabs and blanks") << "\t 42 " << 42.0;
    // -.5 times 10 gives -5, and the x ends the number.
    QTest::newRow("signed exponent then text") << "-.5e1x" << -5.0;
    QTest::newRow("printed exponent form") << "1.234568E+07" << 12345680.0;
    QTest::newRow("plus sign") << "+3" << 3.0;
    QTest::newRow("exact decimal") << "0.1" << 0.1;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("second point ends") << "1.2.3" << 1.2;
    QTest::newRow("comma is no decimal point") << "1,5" << 1.0;
    // An exponent marker without digits after it is not part of the number, so the 1 before it
    // still counts.
    QTest::newRow("marker without digits") << "1e" << 1.0;
    QTest::newRow("marker and sign without digits") << "1E+" << 1.0;
    QTest::newRow("marker then letter") << "2.5ex" << 2.5;
    // D marks an exponent just as E does. The strict file reader below refuses it.
    QTest::newRow("D exponent") << "2.5D2" << 250.0;
    QTest::newRow("d exponent negative") << "2.5d-1" << 0.25;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("blank after sign") << "- 5" << 0.0;
    QTest::newRow("exponent alone") << "e5" << 0.0;
    QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0661\u0662") << 0.0;
    QTest::newRow("many digits") << "0.1000000000000000000000000000000000001" << 0.1;
    QTest::newRow("overflow") << "1e400" << inf;
    QTest::newRow("negative overflow") << "-1e400" << -inf;
    // The exponent itself is too long for an integer type, yet the result must still be infinity
    // and not some wrapped value.
    QTest::newRow("huge exponent") << "1e99999999999999999999999" << inf;
    QTest::newRow("underflow") << "1e-400" << 0.0;
    // A zero mantissa stays 0 however large the exponent is.
    QTest::newRow("zero with huge exponent") << "0e99999" << 0.0;
    QTest::newRow("large mantissa small exponent") << "123000e-5" << 1.23;
}

void TestNumberForm::readNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double actual = ReadNumber(text);
    // Compared with == because a fuzzy comparison would hide a wrong last digit. Seventeen digits
    // in the message are enough to tell any two doubles apart.
    QVERIFY2(actual == expected,
             qPrintable(QStringLiteral("%1 read as %2").arg(text).arg(actual, 0, 'g', 17)));
}

// The whole field has to be a number. " 1", "12abc", "1e" and "1D5" are refused here although
// ReadNumber takes a number from each of them.
void TestNumberForm::parseFileNumber_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("expected");

    QTest::newRow("whole") << "1" << true << 1.0;
    QTest::newRow("negative point") << "-.5" << true << -0.5;
    QTest::newRow("with zero before point") << "0.5" << true << 0.5;
    QTest::newRow("exponent") << "1.5E-05" << true << 1.5e-5;
    QTest::newRow("plus sign") << "+3" << true << 3.0;
    QTest::newRow("small e") << "1e7" << true << 1e7;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("largest float") << "3.402823E+38" << true << 3.402823e38;
    // The range of a float is not checked at this point: the result is a double, and 1E+39 is
    // accepted.
    QTest::newRow("beyond float") << "1E+39" << true << 1e39;
    // These are the words PrintNumberForm writes for such values, so they can be read back.
    QTest::newRow("infinity") << "Inf" << true << std::numeric_limits<double>::infinity();
    QTest::newRow("minus infinity") << "-Inf" << true << -std::numeric_limits<double>::infinity();
    QTest::newRow("NaN") << "NaN" << true << std::numeric_limits<double>::quiet_NaN();
    // For refused fields the last column is only a filler, as the test then checks that the output
    // kept its old value.
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("trailing letters") << "12abc" << false << 0.0;
    QTest::newRow("leading blank") << " 1" << false << 0.0;
    QTest::newRow("marker without digits") << "1e" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("point alone") << "." << false << 0.0;
    QTest::newRow("sign alone") << "-" << false << 0.0;
    QTest::newRow("D exponent") << "1D5" << false << 0.0;
    QTest::newRow("comma") << "1,5" << false << 0.0;
}

void TestNumberForm::parseFileNumber()
{
    QFETCH(QString, field);
    QFETCH(bool, ok);
    QFETCH(double, expected);
    // A value that no row expects, so a write to the output on failure would be seen.
    double value = -123.0;
    QCOMPARE(ParseFileNumber(field, value), ok);
    if (ok)
        QVERIFY2(SameDouble(value, expected), qPrintable(QString::number(value, 'g', 17)));
    else
        QCOMPARE(value, -123.0);   // untouched
}

void TestNumberForm::fractionsSumToOne_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("accepted");

    // The running sum is single precision: the order can decide.
    QTest::newRow("0.06 0.66 0.28") << QStringList{"0.06", "0.66", "0.28"} << false;
    // 0.06 + 0.28 rounds to just above 0.34, and adding 0.66 lands on 1. In the row before, 0.06 +
    // 0.66 is rounded down by about half a step of 2^-24, and the total ends at 1 - 2^-24, which
    // is refused.
    QTest::newRow("0.06 0.28 0.66") << QStringList{"0.06", "0.28", "0.66"} << true;
    QTest::newRow("halves") << QStringList{".5", ".5"} << true;
    QTest::newRow("0.3 0.3 0.4") << QStringList{"0.3", "0.3", "0.4"} << true;
    QTest::newRow("0.7 0.2 0.1") << QStringList{"0.7", "0.2", "0.1"} << true;
    // The rounding of ten additions piles up and leaves the sum off 1, although the exact total is
    // 1.
    QTest::newRow("ten tenths") << QStringList(10, QStringLiteral("0.1")) << false;
    QTest::newRow("one") << QStringList{"1"} << true;
    QTest::newRow("empty boxes count 0") << QStringList{"", "1", ""} << true;
    // With no boxes the sum stays 0, which is not 1.
    QTest::newRow("none") << QStringList{} << false;
    QTest::newRow("too little") << QStringList{"0.5", "0.4"} << false;
    QTest::newRow("too much") << QStringList{"0.5", "0.6"} << false;
    // Each box is read in double precision, its leading numeric part only.
    QTest::newRow("leading numbers") << QStringList{" .3 kg", "0.7abc"} << true;
    QTest::newRow("text reads 0") << QStringList{"half", "1"} << true;
    // Within half a single-precision step of 1 the sum is 1; the box is read
    // in double, so its text is not rounded to single precision first.
    QTest::newRow("0.99999999") << QStringList{"0.99999999"} << true;
    // The float after 1 is about 1.00000012. 1.0000001 is nearer to it than to 1, so the sum
    // misses 1.
    QTest::newRow("next float above 1") << QStringList{"1.0000001"} << false;
    // Only the total counts: single parts may be negative or above 1.
    QTest::newRow("negative part") << QStringList{"1.5", "-0.5"} << true;
    // The first box takes the single-precision sum to infinity, and subtracting 1E+39 cannot bring
    // it back.
    QTest::newRow("overflowing box") << QStringList{"1E+39", "-1E+39"} << false;
}

void TestNumberForm::fractionsSumToOne()
{
    QFETCH(QStringList, boxes);
    QFETCH(bool, accepted);
    QCOMPARE(FractionsSumToOne(boxes), accepted);
}

// "value" is the number as a double and "stored" the same number narrowed to a float. "finite"
// speaks of the stored float, and "lostToZero" marks a nonzero number that became 0 on the way.
void TestNumberForm::typedNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<float>("stored");
    QTest::addColumn<bool>("finite");
    QTest::addColumn<bool>("lostToZero");

    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("ordinary") << "273.15" << 273.15 << 273.15f << true << false;
    QTest::newRow("negative") << "-241820" << -241820.0 << -241820.0f << true << false;
    QTest::newRow("0") << "0" << 0.0 << 0.0f << true << false;
    QTest::newRow("empty") << "" << 0.0 << 0.0f << true << false;
    // The typed number is truly zero, so nothing was lost, whatever its exponent says.
    QTest::newRow("0 with exponent") << "0E-99" << 0.0 << 0.0f << true << false;
    QTest::newRow("1E+39") << "1E+39" << 1e39 << inf << false << false;
    QTest::newRow("-1E+39") << "-1E+39" << -1e39 << -inf << false << false;
    QTest::newRow("beyond double") << "1E+400" << double(HUGE_VAL) << inf << false << false;
    QTest::newRow("largest single") << "3.4028234E+38" << 3.4028234e38 << FLT_MAX << true << false;
    // This is past the midpoint between the largest float and the next step, so it rounds to
    // infinity. 3.4028234E+38 above still rounds to FLT_MAX.
    QTest::newRow("just rounds to inf") << "3.4028236E+38" << 3.4028236e38 << inf << false << false;
    QTest::newRow("1E-50") << "1E-50" << 1e-50 << 0.0f << true << true;
    QTest::newRow("-1E-50") << "-1E-50" << -1e-50 << -0.0f << true << true;
    // Even the double is 0 here, so the loss cannot be found by comparing value with stored. It
    // has to come from the typed digits.
    QTest::newRow("below double") << "1E-400" << 0.0 << 0.0f << true << true;
    // Subnormal floats lose precision but are not zero, so they may be stored.
    QTest::newRow("subnormal kept") << "1E-40" << 1e-40 << 1e-40f << true << false;
    QTest::newRow("leading number") << " 12.5 kg" << 12.5 << 12.5f << true << false;
    QTest::newRow("leading exponent") << "2E+39xyz" << 2e39 << inf << false << false;
    QTest::newRow("marker without digits") << "5E+" << 5.0 << 5.0f << true << false;
    QTest::newRow("no number") << "abc" << 0.0 << 0.0f << true << false;
    QTest::newRow("D exponent") << "1D-50" << 1e-50 << 0.0f << true << true;
}

void TestNumberForm::typedNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(float, stored);
    QFETCH(bool, finite);
    QFETCH(bool, lostToZero);
    const TypedNumber n = ReadTypedNumber(text);
    QVERIFY2(SameDouble(n.value, value), qPrintable(QString::number(n.value, 'g', 17)));
    // Compared by bits because -1E-50 must be stored as -0, which an ordinary comparison would not
    // tell from 0.
    QCOMPARE(Bits(n.stored), Bits(stored));
    QCOMPARE(n.finite, finite);
    QCOMPARE(n.lostToZero, lostToZero);
    QCOMPARE(n.storable(), finite && !lostToZero);
    // A number lost to zero is still a valid file number, as 0 can be written. Only infinite
    // values fail here, so this follows finite and not storable().
    QCOMPARE(IsFileNumber(n.stored), finite);
}

// The value is rounded, must fit 16 bits and must not exceed max. Zero and negative numbers are
// accepted and give a count of 0.
void TestNumberForm::countFromFile_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("count");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("3 of 14") << 3.0 << 14 << true << 3;
    QTest::newRow("the table's size") << 14.0 << 14 << true << 14;
    QTest::newRow("above the table") << 15.0 << 14 << false << 0;
    QTest::newRow("0 gives none") << 0.0 << 10 << true << 0;
    QTest::newRow("negative gives none") << -5.0 << 10 << true << 0;
    // -32768 still fits 16 bits and means none, while -32769 in the next row is refused instead of
    // being treated as just another negative number.
    QTest::newRow("16-bit minimum gives none") << -32768.0 << 10 << true << 0;
    QTest::newRow("below 16 bits") << -32769.0 << 10 << false << 0;
    QTest::newRow("beyond 16 bits") << 70000.0 << 32767 << false << 0;
    // Converting a double beyond the integer's range is undefined in C++, so the range has to be
    // checked before the conversion. The same goes for infinity and NaN.
    QTest::newRow("beyond every integer") << 1e30 << 50 << false << 0;
    QTest::newRow("minus beyond every integer") << -1e30 << 50 << false << 0;
    QTest::newRow("infinity") << double(HUGE_VAL) << 50 << false << 0;
    QTest::newRow("minus infinity") << -double(HUGE_VAL) << 50 << false << 0;
    QTest::newRow("NaN") << nan << 50 << false << 0;
    // A half goes to the even neighbour, so 2.5 gives 2.
    QTest::newRow("half rounds to even") << 2.5 << 14 << true << 2;
    QTest::newRow("rounds up") << 2.7 << 14 << true << 3;
    // The limit applies after rounding: 14.6 becomes 15, which is above 14.
    QTest::newRow("rounds above the table") << 14.6 << 14 << false << 0;
    QTest::newRow("small negative gives none") << -0.4 << 14 << true << 0;
}

void TestNumberForm::countFromFile()
{
    QFETCH(double, value);
    QFETCH(int, max);
    QFETCH(bool, accepted);
    QFETCH(int, count);
    // No row expects 77, so a refused value that still wrote to the output would be noticed.
    std::int16_t got = 77;
    QCOMPARE(CountFromFile(value, max, got), accepted);
    QCOMPARE(int(got), accepted ? count : 77);
}

void TestNumberForm::roundTrip_data()
{
    QTest::addColumn<float>("value");

    // Codes are matched as exact floats, so a stream or unit code that changed by one bit in a
    // file would no longer be found.
    for (int k = 1; k <= 9; ++k)
        QTest::addRow("code %d/10", k) << FeedId(k);
    QTest::newRow("PM") << NonProcessPurge;
    QTest::newRow("WW") << NonProcessCoolingWater;
    QTest::newRow("WS") << NonProcessWaterSteam;
    QTest::newRow("SW") << NonProcessSatSteam;
    QTest::newRow("AA") << NonProcessAir;
    for (int u = 1; u <= 10; ++u)
        QTest::addRow("unit %d", u) << float(u);
    // Seven digits do not identify every float, which can take nine. The values here are short
    // decimals, for which seven digits are enough to get the same float back.
    const float typical[] = {273.15f, 298.15f, 101.325f, 8.314f, -2.5f, 0.06f, 0.66f,
                             0.28f, 999999.0f, 18.015f, -241820.0f, 1.5e-5f, 4.184e6f,
                             -0.25f, 1e38f, 0.0001f, 123.4567f};
    for (float f : typical)
        QTest::addRow("%g", double(f)) << f;
}

void TestNumberForm::roundTrip()
{
    QFETCH(float, value);
    const QString printed = PrintNumberForm(value);
    double parsed = 0.0;
    // The strict reader refuses the leading blank, so the text is trimmed for it. ReadNumber below
    // takes the printed text as it is.
    QVERIFY2(ParseFileNumber(printed.trimmed(), parsed), qPrintable(printed));
    // The readers return doubles, so the result is narrowed to a float before the bits are
    // compared.
    QCOMPARE(Bits(float(parsed)), Bits(value));
    QCOMPARE(Bits(float(ReadNumber(printed))), Bits(value));
    QCOMPARE(Bits(float(ReadNumber(ShortNumberForm(value)))), Bits(value));
}

TV_TEST_MAIN(TestNumberForm)
#include "tst_numberform.moc"
