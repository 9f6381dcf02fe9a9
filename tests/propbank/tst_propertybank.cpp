/*
 * Tests how the two property banks are read, searched and rewritten; a bank is a text file of
 * five-line records closed by a line "END". The constants and builders at the top assemble exact
 * file bytes, both as the program writes them and as another hand might. Most tests pair a table
 * of rows in a _data slot with a body that runs once per row: it lays down a bank in a temporary
 * install folder, calls a bank function and compares status, output and file bytes. The bank
 * functions are given no path, so the folder has to be set up before the call and outlive it. A
 * rewrite that succeeds leaves bank and scratch file with the same bytes; one that fails leaves
 * the bank as it was.
 */
#include "core/propbank/PropertyBank.h"
#include "core/platform/TextFile.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTest>

#include <initializer_list>
#include <limits>

using namespace tv;

// Lets test data columns and QFETCH carry a BankValues. The macro specialises a global Qt
// template, so it has to stand outside any namespace and name the type in full.
Q_DECLARE_METATYPE(tv::BankValues)

namespace {

// Each line followed by CR LF, as the banks store them.
QByteArray Lines(std::initializer_list<QByteArray> lines)
{
    // Since the line end is added here, a text that itself ends in CR comes out as CR CR LF, and
    // an empty text as an empty line that still counts as one of a record's lines.
    QByteArray out;
    for (const QByteArray &l : lines)
        out += l + "\r\n";
    return out;
}

// Properties count from 1, so index 0 stays 0, as does every property not given: Values({18}) sets
// property 1 to 18 and leaves the rest at 0. At most 20 numbers may be passed, as the index is not
// checked.
BankValues Values(std::initializer_list<float> v20)
{
    // The empty braces matter: they zero the whole array, and the tests compare the untouched
    // entries too.
    BankValues v{};
    int j = 1;
    for (float x : v20)
        v[j++] = x;
    return v;
}

// Only the properties 6 to 15, as an Agri lookup reads them.
BankValues AgriLookup(std::initializer_list<float> v6to15)
{
    BankValues v{};
    // The first number goes to property 6 and the tenth to property 15. Properties 1 to 5 and 16
    // to 20 stay 0, which is what a product lookup is expected to return for them.
    int j = 6;
    for (float x : v6to15)
        v[j++] = x;
    return v;
}

const QByteArray Zeros = " 0  0  0  0  0 ";
const QByteArray End = "END\r\n";

// --- chemical compounds ---
const QByteArray Acetone = Lines({"Acetone", " 58.08  178.5  329.4  6.301  .2606 ", "-1.253E-04  2.038E-08  0  0  0 ",
                                  " 0  0  0  29100 -216700 ", " 508.1  4700  16.6513  2940.46 -35.93 "});
const BankValues AcetoneValues = Values({58.08f, 178.5f, 329.4f, 6.301f, .2606f, -1.253E-04f, 2.038E-08f, 0, 0, 0,
                                         0, 0, 0, 29100, -216700, 508.1f, 4700, 16.6513f, 2940.46f, -35.93f});
const QByteArray Benzene = Lines({"Benzene", " 78.11  278.7  353.3  0  0 ", Zeros, Zeros, " 562.2  4898  0  0  0 "});
// Written by hand, not by the program: commas, tabs and odd spacing.
const QByteArray Methanol = Lines({"Methanol", "32.04,175.5   337.7\t0 0", "  0 0 0 0 0", "0,0,0,0,0   ",
                                   " 512.6  8097  0  0  0 "});
const BankValues MethanolValues = Values({32.04f, 175.5f, 337.7f, 0, 0, 0, 0, 0, 0, 0,
                                          0, 0, 0, 0, 0, 512.6f, 8097, 0, 0, 0});
const QByteArray Water = Lines({"Water", " 18.015  273.15  373.15  32.24  1.924E-03 ",
                                " 1.055E-05 -3.596E-09  0  0  0 ", " 0  0  6010  40660 -241800 ",
                                " 647.3  22120  18.3036  3816.44 -46.13 "});
// The records stand in the byte order of their names, on which the insert tests rely: they expect
// a new record in front of the first greater name. Methanol is the one record not in the program's
// form, so copying it unchanged shows up in the bytes.
const QByteArray Chem4 = Acetone + Benzene + Methanol + Water + End;

// Must stay in step with the text in EthanolAs(): rewrites are handed these values and the file is
// then compared with that text.
const BankValues EthanolValues = Values({46.07f, 159.1f, 351.4f, 9.014f, .2141f, -8.39E-05f, 1.373E-09f, 0, 0, 0,
                                         0, 0, 0, 38770, -235100, 513.9f, 6148, 18.9119f, 3803.98f, -41.68f});
QByteArray EthanolAs(const QByteArray &name)
{
    // Shows the number format a rewrite has to produce: a fraction below 1 has no zero before the
    // point (" .2141 "), a small value takes an exponent ("-8.39E-05 "), and a minus sign takes
    // the place of the leading blank. Changing a blank here makes the byte comparisons fail.
    return Lines({name, " 46.07  159.1  351.4  9.014  .2141 ", "-8.39E-05  1.373E-09  0  0  0 ",
                  " 0  0  0  38770 -235100 ", " 513.9  6148  18.9119  3803.98 -41.68 "});
}

// --- agricultural products ---
const QByteArray SolidLine2 = " 1  999999  999999  0  0 ";
const QByteArray LiquidLine2 = " 1  0  999999  0  0 ";
// These constants have to be defined before the products below. Objects of one source file are
// constructed in the order they stand in, and Solid() and Liquid() read them while Barley and the
// others are being built.
const QByteArray AgriLine5 = " 999999  999999  0  0  0 ";

QByteArray Solid(const QByteArray &name, const QByteArray &a, const QByteArray &b)
{
    return Lines({name, SolidLine2, " 0  0  0  0 " + a, b + " 0  0  0  0 ", AgriLine5});
}
QByteArray Liquid(const QByteArray &name, const QByteArray &a, const QByteArray &b)
{
    return Lines({name, LiquidLine2, " 0  0 " + a + b + " 0 ", Zeros, AgriLine5});
}

const QByteArray Barley = Solid("Barley", " 1300 ", " 5.2 ");
const QByteArray Milk = Liquid("Milk", " 3850 ", " 1.1 ");
const QByteArray Wheat = Solid("Wheat", " 1500 ", " 4.5 ");
const QByteArray Wheatgrass = Solid("Wheatgrass", " 1600 ", " 3 ");
const QByteArray Zucchini = Liquid("Zucchini", " 3900 ", " .5 ");
// Sorted by name, two solid and two liquid products. Wheatgrass is left out, as only the tests
// about names that begin alike need it.
const QByteArray Agri4 = Barley + Milk + Wheat + Zucchini + End;

// A product whose record holds values the program itself never writes, and a
// line 5 in its own spacing: a replace must keep them.
const QByteArray CocoaButter = Lines({"Cocoa butter", " 1  300  999999  0  0 ", "7,8 0 0 1500", " 2.5  12  13  14  15 ",
                                      "  999999  999999  1  2  3"});

// A generated chemical bank of `entries` records named "Compound 000001"
// on, each line ended by `lineEnd` ("mixed": every third line by LF, the
// others by CR LF); `afterEnd` follows the end line.
struct Generated {
    // One entry per record, holding its five lines without line ends; bytes() adds those, so one
    // set of records can be written out with different line ends.
    QList<QByteArrayList> records;
    // The end line takes afterEnd and never lineEnd, so an empty afterEnd gives a bank whose last
    // bytes are "END", and a longer one puts text behind the end line.
    QByteArray bytes(const QByteArray &lineEnd, const QByteArray &afterEnd = "\r\n") const
    {
        QByteArray out;
        int n = 0;
        for (const QByteArrayList &r : records)
            for (const QByteArray &l : r)
                out += l + (lineEnd != "mixed" ? lineEnd : ++n % 3 == 0 ? QByteArray("\n") : QByteArray("\r\n"));
        return out + "END" + afterEnd;
    }
};

QByteArray CompoundName(int i)
{
    // Padding to six digits makes byte order equal number order: "Compound 000010" sorts after
    // "Compound 000009", while without zeros 10 would come before 9. This holds up to 999999
    // entries.
    return "Compound " + QByteArray::number(i).rightJustified(6, '0');
}

// Builds each size once and keeps it for the whole run, since several rows use the same bank of
// 100000 records. The result is shared by the tests: take a copy to change it.
const Generated &GeneratedBank(int entries)
{
    static QMap<int, Generated> made;
    if (made.contains(entries))
        return made[entries];
    // made[entries] creates the empty bank inside the map and the loop fills it in place, so the
    // finished records need not be copied.
    Generated &g = made[entries];
    for (int i = 1; i <= entries; ++i) {
        // Record 1 holds 1.25, 1.5, 1.75, 2 and so on up to 6. Quarters are exact in a float, so
        // the text has no rounding in it. The values repeat after 97 records; the name is what
        // tells records apart.
        BankValues v{};
        for (int j = 1; j <= 20; ++j)
            v[j] = float(i % 97) + 0.25f * j;
        // The text comes from the program's own formatter, so tests on these banks check order,
        // line ends and kept bytes. The number format itself is checked against the texts written
        // out by hand above.
        g.records << BankRecordLines(QString::fromLatin1(CompoundName(i)), v);
    }
    return g;
}

} // namespace

// Qt Test runs each private slot on its own and calls the slot with the same name plus _data first
// to collect its rows. The values streamed into a row must follow the addColumn() order and types.
// QCOMPARE and QVERIFY return from the slot when they fail, so whatever must be undone has to be
// undone by a destructor or before the first check. The tests keep no state in members and can run
// singly.
class TestPropertyBank : public QObject {
    Q_OBJECT
private slots:
    void compareBankNames_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // The sign alone is not enough: the result is compared with exactly -1, 0 or 1.
        QTest::addColumn<int>("order");
        QTest::newRow("capital before small") << "Zucchini" << "wheat" << -1;
        QTest::newRow("case counts") << "Wheat" << "wheat" << -1;
        QTest::newRow("beginning before longer") << "Wheat" << "Wheat " << -1;
        // A blank is 0x20 and "g" is 0x67, so "Wheat " comes before "Wheatgrass". Together with
        // the row above this fixes the order Wheat, "Wheat ", Wheatgrass.
        QTest::newRow("blank before letter") << "Wheat " << "Wheatgrass" << -1;
        QTest::newRow("end after END") << "end" << "END" << 1;
        QTest::newRow("equal") << "Oil, palm" << "Oil, palm" << 0;
        QTest::newRow("empty first") << "" << "A" << -1;
        // The accented letter is the bytes C3 A9, and C3 is greater than "z", 7A. A comparison by
        // language rules would put it near "e".
        QTest::newRow("accented after z") << QString::fromUtf8("\xc3\xa9") << "z" << 1;
        // The bytes decide, which orders as the character codes do: U+FF21
        // before U+1F600, though its UTF-16 code unit is the larger.
        QTest::newRow("by character code") << QString(QChar(0xFF21)) << QString::fromUtf8("\xf0\x9f\x98\x80") << -1;
        // Bytes that are not UTF-8 keep names apart, and sort by their value.
        QTest::newRow("stray bytes differ")
            << TextFromBytes("Caf\xe8") << TextFromBytes("Caf\xe9") << -1;
        // The single byte E9 is greater than "z", 7A, so bytes have to be compared as unsigned: as
        // a signed char E9 would be negative and sort first.
        QTest::newRow("stray byte after ASCII") << TextFromBytes("Caf\xe9") << "Cafz" << 1;
        // The left name ends in the lone byte C3, the right one in C3 A9. The left is thus a
        // beginning of the right and comes first, by the same rule as "Wheat" before "Wheat ".
        QTest::newRow("stray byte before a character") << TextFromBytes("Caf\xc3") << QString::fromUtf8("Caf\xc3\xa9")
                                                        << -1;
    }
    void compareBankNames()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(CompareBankNames(a, b), order);
        // Swapping the names must turn the sign round, which an insert depends on to find one
        // definite place. Equal names give 0 both ways.
        QCOMPARE(CompareBankNames(b, a), -order);
    }

    void readBankNames_data()
    {
        // A string literal streamed into a row becomes a QString, so every value for this column
        // has to be a real QByteArray.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("names");
        // A bank without records is still a valid bank: the end line alone is enough for Ok.
        QTest::newRow("empty bank") << End << true << true << QStringList{};
        QTest::newRow("file order") << Chem4 << true << true
                                    << QStringList{"Acetone", "Benzene", "Methanol", "Water"};
        QTest::newRow("LF line ends") << QByteArray(Chem4).replace("\r\n", "\n") << true << true
                                      << QStringList{"Acetone", "Benzene", "Methanol", "Water"};
        QTest::newRow("END without line end") << Benzene + "END" << true << true << QStringList{"Benzene"};
        QTest::newRow("nothing after END is read")
            << Benzene + End + Water + "garbage\r\n" << true << true << QStringList{"Benzene"};
        // A name is the whole line, blanks and commas included; nothing is trimmed or split. Only
        // the exact capitals "END" close the bank, so "end" is listed as a name.
        QTest::newRow("whole name lines")
            << Solid(" Oil, palm", " 1 ", " 2 ") + Solid("Sugar beet, pulp", " 1 ", " 2 ")
                   + Solid("Wheat ", " 1 ", " 2 ") + Solid("end", " 1 ", " 2 ") + End
            << true << true << QStringList{" Oil, palm", "Sugar beet, pulp", "Wheat ", "end"};
        // Only the last CR before an LF belongs to the line end. "Wheat\r" stands in the file as
        // "Wheat" CR CR LF and keeps one CR when read.
        QTest::newRow("lone CR is part of the name")
            << Solid("Wh\rat", " 1 ", " 2 ") + Solid("Wheat\r", " 1 ", " 2 ") + End << true << true
            << QStringList{"Wh\rat", "Wheat\r"};
        // Without an end line the status is Error, yet the names read so far are still handed
        // over. A caller has to look at the status and not judge by the list.
        QTest::newRow("no END") << Acetone + Benzene << true << false << QStringList{"Acetone", "Benzene"};
        // "END " with a blank does not close the bank. It is read as the name of a further record
        // that lacks its other four lines, hence Error, and the name is not listed.
        QTest::newRow("END with a blank is a name") << Acetone + "END \r\n" << true << false
                                                    << QStringList{"Acetone"};
        QTest::newRow("record cut short") << Acetone + Lines({"Benzene", Zeros, Zeros}) << true << false
                                          << QStringList{"Acetone"};
        QTest::newRow("END inside a short record")
            << Acetone + Lines({"Benzene", Zeros, Zeros}) + End << true << false << QStringList{"Acetone"};
        QTest::newRow("empty file") << QByteArray() << true << false << QStringList{};
        QTest::newRow("missing file") << QByteArray() << false << false << QStringList{};
    }
    void readBankNames()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, present);
        QFETCH(bool, ok);
        QFETCH(QStringList, names);
        tvtest::TempInstallFolder folder;
        if (present)
            folder.write("Phprchem.dat", bytes);
        // The list starts with an entry in it to show that the function clears it, also when the
        // file is missing.
        QStringList read{"left over"};
        QCOMPARE(ReadBankNames(Bank::Chem, read), ok ? BankStatus::Ok : BankStatus::Error);
        QCOMPARE(read, names);
    }

    // Each row feeds two functions and expects separate results for them. FindBankRecord() has to
    // read the record's numbers, while BankNameExists() needs nothing beyond the name line, so a
    // damaged or cut-off record gives Error for the first and Ok with true for the second.
    void lookups_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("findOk");
        QTest::addColumn<bool>("found");
        QTest::addColumn<BankValues>("values");
        QTest::addColumn<bool>("existsOk");
        QTest::addColumn<bool>("exists");
        const int chem = int(Bank::Chem);
        const int agri = int(Bank::Agri);
        // Expected whenever no values are delivered, for a name not in the bank as well as after
        // an error: all entries 0, not what the caller had in the array.
        const BankValues none{};

        QTest::newRow("empty bank") << chem << End << "Acetone" << true << false << none << true << false;
        QTest::newRow("first record") << chem << Chem4 << "Acetone" << true << true << AcetoneValues << true << true;
        QTest::newRow("commas and tabs") << chem << Chem4 << "Methanol" << true << true << MethanolValues << true
                                         << true;
        QTest::newRow("case differs") << chem << Chem4 << "acetone" << true << false << none << true << false;
        QTest::newRow("trailing blank") << chem << Chem4 << "Water " << true << false << none << true << false;
        QTest::newRow("END is no name") << chem << Chem4 << "END" << true << false << none << true << false;
        QTest::newRow("end is a name") << chem << EthanolAs("end") + End << "end" << true << true << EthanolValues
                                       << true << true;
        QTest::newRow("name with blanks and commas")
            << chem << Acetone + EthanolAs("Ethanol, 96 %") + End << "Ethanol, 96 %" << true << true
            << EthanolValues << true << true;
        // Names may repeat in a bank made elsewhere. The search stops at the first match, so the
        // record with the ethanol numbers wins over the real Acetone behind it.
        QTest::newRow("first of two records of one name")
            << chem << EthanolAs("Acetone") + Acetone + End << "Acetone" << true << true << EthanolValues << true
            << true;
        QTest::newRow("LF line ends") << chem << QByteArray(Chem4).replace("\r\n", "\n") << "Methanol" << true
                                      << true << MethanolValues << true << true;

        QTest::newRow("four numbers on a line")
            << chem << Acetone + Lines({"Benzene", " 78.11  278.7  353.3  0 ", Zeros, Zeros, Zeros}) + End
            << "Benzene" << false << false << none << true << true;
        QTest::newRow("six numbers on a line")
            << chem << Acetone + Lines({"Benzene", Zeros, Zeros, Zeros, " 0  0  0  0  0  0 "}) + End << "Benzene"
            << false << false << none << true << true;
        // The fourth field is the capital letter O, not a zero. One unreadable field fails the
        // whole lookup; it is not taken as 0.
        QTest::newRow("field that is no number")
            << chem << Lines({"Benzene", Zeros, " 0  0  0  O  0 ", Zeros, Zeros}) + End << "Benzene" << false
            << false << none << true << true;
        // A value that single precision cannot hold would show as "Inf" or
        // "NaN" and be taken as 0 by a selection: the record is damaged.
        QTest::newRow("value beyond single precision")
            << chem << Lines({"Benzene", " 78.11  1E+39  353.3  0  0 ", Zeros, Zeros, Zeros}) + End << "Benzene"
            << false << false << none << true << true;
        QTest::newRow("NaN") << chem << Lines({"Benzene", Zeros, Zeros, " 0  0  NaN  0  0 ", Zeros}) + End
                             << "Benzene" << false << false << none << true << true;
        QTest::newRow("Inf") << chem << Lines({"Benzene", Zeros, Zeros, Zeros, "-Inf  0  0  0  0 "}) + End
                             << "Benzene" << false << false << none << true << true;
        // 1E+40 is beyond the largest float, about 3.4E+38. It stands in property 10, which a
        // product lookup does read.
        QTest::newRow("agri constant beyond single precision")
            << agri << Lines({"Barley", SolidLine2, " 0  0  0  0  1E+40 ", " 5.2  0  0  0  0 ", AgriLine5}) + End
            << "Barley" << false << false << none << true << true;
        // Other records are passed over by counting lines, not by reading their numbers. The empty
        // line counts as one of the five, otherwise the search would lose step and miss the next
        // name.
        QTest::newRow("bad lines of other records are passed over")
            << chem << Lines({"Aniline", "x", "", "y", "z"}) + Acetone + End << "Acetone" << true << true
            << AcetoneValues << true << true;
        QTest::newRow("record cut short") << chem << Acetone + Lines({"Benzene", Zeros, Zeros}) << "Benzene" << false
                                          << false << none << true << true;
        // To say that a name is absent the whole bank must have been read up to its end line.
        // Without "END" both functions answer Error instead of "not found".
        QTest::newRow("no END, name missing") << chem << Acetone + Benzene << "Water" << false << false << none
                                              << false << false;
        // The same damaged bank as above, but the name comes before the damage: both functions
        // have their answer by then and return Ok.
        QTest::newRow("no END after the name") << chem << Acetone + Benzene << "Acetone" << true << true
                                               << AcetoneValues << true << true;
        QTest::newRow("empty file") << chem << QByteArray() << "Acetone" << false << false << none << false << false;

        // A product's lookup reads its constants only: lines 2 and 5 are passed over.
        QTest::newRow("agri reads lines 3 and 4")
            << agri << Lines({"Barley", "not read", " 7  8  9  10  11 ", " 12  13  14  15  16 ", "not read"}) + End
            << "Barley" << true << true << AgriLookup({7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) << true << true;
        QTest::newRow("agri solid") << agri << Agri4 << "Barley" << true << true
                                    << AgriLookup({0, 0, 0, 0, 1300, 5.2f, 0, 0, 0, 0}) << true << true;
        QTest::newRow("agri liquid") << agri << Agri4 << "Zucchini" << true << true
                                     << AgriLookup({0, 0, 3900, .5f, 0, 0, 0, 0, 0, 0}) << true << true;
        // This row and the two after it search one bank for three names that differ by a trailing
        // blank or by case. The constants 1500, 1 and 3 tell which record was hit.
        QTest::newRow("agri Wheat") << agri << Wheat + Solid("Wheat ", " 1 ", " 2 ") + Zucchini
                                                   + Solid("wheat", " 3 ", " 4 ") + End
                                    << "Wheat" << true << true << AgriLookup({0, 0, 0, 0, 1500, 4.5f, 0, 0, 0, 0})
                                    << true << true;
        QTest::newRow("agri Wheat blank") << agri << Wheat + Solid("Wheat ", " 1 ", " 2 ") + Zucchini
                                                         + Solid("wheat", " 3 ", " 4 ") + End
                                          << "Wheat " << true << true << AgriLookup({0, 0, 0, 0, 1, 2, 0, 0, 0, 0})
                                          << true << true;
        QTest::newRow("agri wheat") << agri << Wheat + Solid("Wheat ", " 1 ", " 2 ") + Zucchini
                                                   + Solid("wheat", " 3 ", " 4 ") + End
                                    << "wheat" << true << true << AgriLookup({0, 0, 0, 0, 3, 4, 0, 0, 0, 0}) << true
                                    << true;
        QTest::newRow("agri short line 4")
            << agri << Lines({"Barley", SolidLine2, " 0  0  0  0  1300 ", " 5.2  0  0  0 ", AgriLine5}) + End
            << "Barley" << false << false << none << true << true;
        QTest::newRow("agri record without line 5")
            << agri << Lines({"Barley", SolidLine2, " 0  0  0  0  1300 ", " 5.2  0  0  0  0 "}) << "Barley"
            << false << false << none << true << true;
    }
    void lookups()
    {
        QFETCH(int, bank);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(bool, findOk);
        QFETCH(bool, found);
        QFETCH(BankValues, values);
        QFETCH(bool, existsOk);
        QFETCH(bool, exists);
        tvtest::TempInstallFolder folder;
        folder.write(BankFileName(Bank(bank)), bytes);

        // Each output starts with the opposite of what is expected, and the values with -1, so a
        // function that leaves an output unset cannot pass, whatever the row expects.
        bool gotFound = !found;
        BankValues got;
        got.fill(-1.0f);
        QCOMPARE(FindBankRecord(Bank(bank), name, gotFound, got), findOk ? BankStatus::Ok : BankStatus::Error);
        QCOMPARE(gotFound, found);
        // Compared with == because QCOMPARE on floats allows a small difference. Exact equality
        // holds as the expected values are float literals of the same decimal texts. Index 0,
        // which is no property, must come back as 0.
        for (int j = 0; j <= 20; ++j)
            QVERIFY2(got[j] == values[j], qPrintable(QStringLiteral("property %1: %2").arg(j).arg(got[j])));

        bool gotExists = !exists;
        QCOMPARE(BankNameExists(Bank(bank), name, gotExists), existsOk ? BankStatus::Ok : BankStatus::Error);
        QCOMPARE(gotExists, exists);
        // Neither lookup may alter the bank, not even one with foreign line ends or a damaged
        // record.
        QCOMPARE(folder.read(BankFileName(Bank(bank))), bytes);
    }

    void missingBankIsAnError()
    {
        tvtest::TempInstallFolder folder;
        for (Bank bank : {Bank::Agri, Bank::Chem}) {
            QStringList names;
            bool flag = true;
            BankValues values;
            QCOMPARE(ReadBankNames(bank, names), BankStatus::Error);
            QCOMPARE(FindBankRecord(bank, "Water", flag, values), BankStatus::Error);
            QVERIFY(!flag);
            // Set back to true because the lookup has just cleared it; otherwise the next check
            // would pass without BankNameExists() writing anything.
            flag = true;
            QCOMPARE(BankNameExists(bank, "Water", flag), BankStatus::Error);
            QVERIFY(!flag);
            QCOMPARE(BankRewrite(bank, RewriteKind::Insert, "Water", Values({18})), BankStatus::Error);
            // An insert into a missing bank must not start a new one: neither the bank nor a
            // scratch file may appear in the folder.
            QVERIFY(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
        }
    }

    // Rows for rewrites that succeed, each with the complete bank before and after. This includes
    // omits and replaces of names not in the bank, which return Ok and change no record, whereas
    // inserting a stored name is an error and belongs to refusedRewrite().
    void rewrite_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<BankValues>("values");
        QTest::addColumn<QByteArray>("after");
        const int chem = int(Bank::Chem);
        const int agri = int(Bank::Agri);
        const int insert = int(RewriteKind::Insert);
        const int omit = int(RewriteKind::Omit);
        const int replace = int(RewriteKind::Replace);
        const BankValues none{};

        QTest::newRow("insert into empty bank") << chem << End << insert << "Ethanol" << EthanolValues
                                                << EthanolAs("Ethanol") + End;
        QTest::newRow("insert first, name with blanks and commas")
            << chem << Chem4 << insert << "Acetic acid, glacial" << EthanolValues
            << EthanolAs("Acetic acid, glacial") + Chem4;
        // "Ethanol" goes in front of "Methanol", the first greater name. The neighbours are
        // expected byte for byte, so the hand-written Methanol must not be reformatted on the way.
        QTest::newRow("insert between") << chem << Chem4 << insert << "Ethanol" << EthanolValues
                                        << Acetone + Benzene + EthanolAs("Ethanol") + Methanol + Water + End;
        QTest::newRow("insert last") << chem << Chem4 << insert << "Xylene" << EthanolValues
                                     << Acetone + Benzene + Methanol + Water + EthanolAs("Xylene") + End;
        QTest::newRow("small letter after every capital")
            << chem << Chem4 << insert << "acetone" << EthanolValues
            << Acetone + Benzene + Methanol + Water + EthanolAs("acetone") + End;
        QTest::newRow("insert end") << chem << Chem4 << insert << "end" << EthanolValues
                                    << Acetone + Benzene + Methanol + Water + EthanolAs("end") + End;
        QTest::newRow("omit first") << chem << Chem4 << omit << "Acetone" << none
                                    << Benzene + Methanol + Water + End;
        QTest::newRow("omit hand-written record") << chem << Chem4 << omit << "Methanol" << none
                                                  << Acetone + Benzene + Water + End;
        QTest::newRow("omit last") << chem << Chem4 << omit << "Water" << none << Acetone + Benzene + Methanol + End;
        QTest::newRow("omit only record") << chem << Benzene + End << omit << "Benzene" << none << End;
        QTest::newRow("omit missing name") << chem << Chem4 << omit << "acetone" << none << Chem4;
        // "END" is no record name, so omitting it must not take away the end line.
        QTest::newRow("omit END") << chem << Chem4 << omit << "END" << none << Chem4;
        QTest::newRow("replace") << chem << Chem4 << replace << "Benzene" << EthanolValues
                                 << Acetone + EthanolAs("Benzene") + Methanol + Water + End;
        // Only the replaced record takes on the program's form; compare the rows above, where the
        // same record is copied as it stands.
        QTest::newRow("replace hand-written record") << chem << Chem4 << replace << "Methanol" << EthanolValues
                                                     << Acetone + Benzene + EthanolAs("Methanol") + Water + End;
        QTest::newRow("replace missing name") << chem << Chem4 << replace << "Water " << EthanolValues << Chem4;
        // Lines behind the end line do not belong to the bank: the name "Ghost" is not found
        // there, and the new file ends with "END" and its CR LF.
        QTest::newRow("lines after END dropped")
            << chem << Chem4 + "Ghost\r\n 1  2  3 \r\n\r\n" << omit << "Ghost" << none << Chem4;
        QTest::newRow("END without line end") << chem << Benzene + "END" << omit << "Water" << none
                                              << Benzene + End;
        // Each line is written with CR LF whatever it had before, also in records that the rewrite
        // does not touch.
        QTest::newRow("LF line ends become CR LF") << chem << QByteArray(Chem4).replace("\r\n", "\n") << omit
                                                   << "Water" << none << Acetone + Benzene + Methanol + End;
        QTest::newRow("lone CR kept") << chem << Solid("Wh\rat", " 1 ", " 2 ") + Solid("Wheat\r", "\r", "\r") + End
                                      << insert << "Wheat" << EthanolValues
                                      << Solid("Wh\rat", " 1 ", " 2 ") + EthanolAs("Wheat")
                                             + Solid("Wheat\r", "\r", "\r") + End;
        // An omit takes a name with a CR, so that such a record can be removed. An insert refuses
        // to add one, as the rows of refusedRewrite() show.
        QTest::newRow("omit name with lone CR") << chem << Benzene + Solid("Wheat\r", " 1 ", " 2 ") + End << omit
                                                << "Wheat\r" << none << Benzene + End;

        // The example line of a solid product: 25 characters.
        QTest::newRow("agri insert solid")
            << agri << End << insert << "Rice" << AgriRecordValues(1, 0, 0, 1250, 4.7f)
            << Lines({"Rice", " 1  999999  999999  0  0 ", " 0  0  0  0  1250 ", " 4.7  0  0  0  0 ",
                      " 999999  999999  0  0  0 "}) + End;
        QTest::newRow("agri insert liquid")
            << agri << Agri4 << insert << "Orange juice" << AgriRecordValues(2, 3730, .1f, 0, 0)
            << Barley + Milk + Liquid("Orange juice", " 3730 ", " .1 ") + Wheat + Zucchini + End;
        QTest::newRow("Wheat blank between Wheat and Wheatgrass")
            << agri << Wheat + Wheatgrass + Zucchini + End << insert << "Wheat " << AgriRecordValues(1, 0, 0, 1, 2)
            << Wheat + Solid("Wheat ", " 1 ", " 2 ") + Wheatgrass + Zucchini + End;
        QTest::newRow("Wheat before Wheat blank")
            << agri << Solid("Wheat ", " 1 ", " 2 ") + Zucchini + End << insert << "Wheat"
            << AgriRecordValues(1, 0, 0, 1500, 4.5f) << Wheat + Solid("Wheat ", " 1 ", " 2 ") + Zucchini + End;
        QTest::newRow("wheat after Zucchini")
            << agri << Wheat + Zucchini + End << insert << "wheat" << AgriRecordValues(1, 0, 0, 1500, 4.5f)
            << Wheat + Zucchini + Solid("wheat", " 1500 ", " 4.5 ") + End;
        QTest::newRow("agri replace keeps 6, 7, 12 to 15 and line 5")
            << agri << Barley + CocoaButter + Milk + End << replace << "Cocoa butter"
            << AgriRecordValues(2, 2000, 3.5f, 0, 0)
            << Barley
                   + Lines({"Cocoa butter", " 1  0  999999  0  0 ", " 7  8  2000  3.5  0 ", " 0  12  13  14  15 ",
                            "  999999  999999  1  2  3"})
                   + Milk + End;
        // Changing the kind has to clear the old constants: 3850 and 1.1 in properties 8 and 9
        // become 0 before 1700 and 2.25 appear in 10 and 11.
        QTest::newRow("agri replace liquid by solid")
            << agri << Agri4 << replace << "Milk" << AgriRecordValues(1, 0, 0, 1700, 2.25f)
            << Barley + Solid("Milk", " 1700 ", " 2.25 ") + Wheat + Zucchini + End;
        QTest::newRow("agri replace missing name")
            << agri << Agri4 << replace << "milk" << AgriRecordValues(1, 0, 0, 1700, 2.25f) << Agri4;
    }
    void rewrite()
    {
        QFETCH(int, bank);
        QFETCH(QByteArray, before);
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(BankValues, values);
        QFETCH(QByteArray, after);
        tvtest::TempInstallFolder folder;
        const Bank b = Bank(bank);
        folder.write(BankFileName(b), before);
        // Leaves old text in the scratch file to show that it is overwritten, not added to. It
        // must equal the bank afterwards even in rows where no record changes.
        folder.write(ScratchFileName(b), "what an earlier rewrite left\r\n");

        QCOMPARE(BankRewrite(b, RewriteKind(kind), name, values), BankStatus::Ok);
        QCOMPARE(folder.read(BankFileName(b)), after);
        QCOMPARE(folder.read(ScratchFileName(b)), after);
    }

    void solidProductLine()
    {
        tvtest::TempInstallFolder folder;
        folder.write("Phpragri.dat", End);
        QCOMPARE(BankRewrite(Bank::Agri, RewriteKind::Insert, "Rye", AgriRecordValues(1, 0, 0, 1260, 4)),
                 BankStatus::Ok);
        // Splitting at LF leaves the CR on each line. Index 0 is the name and index 1 the line
        // under test.
        const QList<QByteArray> lines = folder.read("Phpragri.dat").split('\n');
        QCOMPARE(lines.value(1), QByteArray(" 1  999999  999999  0  0 \r"));
        // The line is 3 + 8 + 8 + 3 + 3 = 25 characters, blanks included, plus the CR left by the
        // split. value() returns an empty array if the line is missing, so a short file fails the
        // check instead of stopping the program.
        QCOMPARE(lines.value(1).size(), 25 + 1);
    }

    // Replacing a product that an insert wrote gives what a fresh insert of
    // the new values would have written.
    void agriReplaceOfInsertEqualsFreshInsert_data()
    {
        QTest::addColumn<BankValues>("first");
        QTest::addColumn<BankValues>("second");
        QTest::newRow("solid to liquid") << AgriRecordValues(1, 0, 0, 1250, 4.7f) << AgriRecordValues(2, 3730, .1f, 0, 0);
        QTest::newRow("liquid to solid") << AgriRecordValues(2, 3730, .1f, 0, 0) << AgriRecordValues(1, 0, 0, 1250, 4.7f);
        // The negative value with an exponent and the seven-digit one make sure that insert and
        // replace format numbers alike beyond the plain cases.
        QTest::newRow("solid to solid") << AgriRecordValues(1, 0, 0, 1250, 4.7f)
                                        << AgriRecordValues(1, 0, 0, -1.5E-05f, 1.234568E+07f);
    }
    void agriReplaceOfInsertEqualsFreshInsert()
    {
        QFETCH(BankValues, first);
        QFETCH(BankValues, second);
        tvtest::TempInstallFolder folder;
        folder.write("Phpragri.dat", Agri4);
        QCOMPARE(BankRewrite(Bank::Agri, RewriteKind::Insert, "Oats", first), BankStatus::Ok);
        QCOMPARE(BankRewrite(Bank::Agri, RewriteKind::Replace, "Oats", second), BankStatus::Ok);
        const QByteArray replaced = folder.read("Phpragri.dat");

        // Starts again from the same bank, so the only difference between the two results is the
        // way "Oats" came to hold the second values.
        folder.write("Phpragri.dat", Agri4);
        QCOMPARE(BankRewrite(Bank::Agri, RewriteKind::Insert, "Oats", second), BankStatus::Ok);
        QCOMPARE(replaced, folder.read("Phpragri.dat"));
    }

    // A bank that cannot be read whole, or a rewrite that would break the
    // layout, leaves both files as they were.
    void refusedRewrite_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        const int chem = int(Bank::Chem);
        const int agri = int(Bank::Agri);
        const int insert = int(RewriteKind::Insert);
        const int omit = int(RewriteKind::Omit);
        const int replace = int(RewriteKind::Replace);

        QTest::newRow("no END, insert") << chem << Acetone + Benzene << insert << "Water";
        // Acetone itself is whole and stands before the damage, yet the omit is refused: a rewrite
        // copies the entire bank, so it must have read all of it before it writes.
        QTest::newRow("no END, omit before the damage") << chem << Acetone + Benzene << omit << "Acetone";
        QTest::newRow("END with a blank") << chem << Acetone + "END \r\n" << omit << "Acetone";
        QTest::newRow("record cut short") << chem << Acetone + Lines({"Benzene", Zeros, Zeros}) + End << omit
                                          << "Acetone";
        QTest::newRow("empty file") << chem << QByteArray() << insert << "Water";
        QTest::newRow("insert of a stored name") << chem << Chem4 << insert << "Methanol";
        QTest::newRow("insert of END") << chem << Chem4 << insert << "END";
        QTest::newRow("insert of an empty name") << chem << Chem4 << insert << "";
        // Written out, this name would fill two lines, the second of them "END", and cut off every
        // record after it.
        QTest::newRow("insert of a name with LF") << chem << Chem4 << insert << "Ethanol\nEND";
        QTest::newRow("insert of a name with CR") << chem << Chem4 << insert << "Ethanol\r";
        QTest::newRow("agri replace, short line 3")
            << agri << Lines({"Barley", SolidLine2, " 0  0  0  1300 ", " 5.2  0  0  0  0 ", AgriLine5}) + End
            << replace << "Barley";
        QTest::newRow("agri replace, no number in line 4")
            << agri << Lines({"Barley", SolidLine2, " 0  0  0  0  1300 ", " 5.2  0  0  x  0 ", AgriLine5}) + End
            << replace << "Barley";
    }
    void refusedRewrite()
    {
        QFETCH(int, bank);
        QFETCH(QByteArray, before);
        QFETCH(int, kind);
        QFETCH(QString, name);
        tvtest::TempInstallFolder folder;
        const Bank b = Bank(bank);
        folder.write(BankFileName(b), before);
        const QByteArray scratch = "what an earlier rewrite left\r\n";
        folder.write(ScratchFileName(b), scratch);
        // Valid finite values for either bank, so the Error can come only from the bank's state or
        // the name.
        const BankValues values = b == Bank::Agri ? AgriRecordValues(1, 0, 0, 1, 2) : EthanolValues;

        QCOMPARE(BankRewrite(b, RewriteKind(kind), name, values), BankStatus::Error);
        QCOMPARE(folder.read(BankFileName(b)), before);
        QCOMPARE(folder.read(ScratchFileName(b)), scratch);
    }

    // Names as another program may have written them: bytes that are not
    // UTF-8 keep two names apart through every operation.
    void namesThatAreNotUtf8()
    {
        tvtest::TempInstallFolder folder;
        // The bytes E8 and E9 are not valid UTF-8 here. Decoded with a replacement character both
        // names would become the same text, and the operations below would hit the wrong record.
        const QByteArray e8 = Solid("Caf\xe8", " 1100 ", " 2 ");
        const QByteArray e9 = Solid("Caf\xe9", " 1200 ", " 3 ");
        const QByteArray broken = Solid("Ol\xc3", " 1300 ", " 4 ");   // a sequence cut short
        const QByteArray before = Barley + e8 + e9 + broken + Wheat + End;
        folder.write("Phpragri.dat", before);

        QStringList names;
        QCOMPARE(ReadBankNames(Bank::Agri, names), BankStatus::Ok);
        QCOMPARE(names.size(), 5);
        QVERIFY(names[1] != names[2]);
        QCOMPARE(BytesOfText(names[1]), QByteArray("Caf\xe8"));
        QCOMPARE(BytesOfText(names[3]), QByteArray("Ol\xc3"));

        bool found = false;
        BankValues values;
        // names[2] is the name ending in E9; its constant 1200 in property 10, against 1100 for
        // E8, proves that the right record was found.
        QCOMPARE(FindBankRecord(Bank::Agri, names[2], found, values), BankStatus::Ok);
        QVERIFY(found);
        QCOMPARE(values[10], 1200.0f);
        // The same text with the replacement character is another name.
        QCOMPARE(FindBankRecord(Bank::Agri, QString::fromUtf8("Caf\xe9"), found, values), BankStatus::Ok);
        QVERIFY(!found);
        bool exists = false;
        QCOMPARE(BankNameExists(Bank::Agri, names[1], exists), BankStatus::Ok);
        QVERIFY(exists);

        // Omit the one, and only the one; the others keep their bytes.
        QCOMPARE(BankRewrite(Bank::Agri, RewriteKind::Omit, names[2], BankValues{}), BankStatus::Ok);
        QCOMPARE(folder.read("Phpragri.dat"), Barley + e8 + broken + Wheat + End);
        // A replace writes the stored name line back as it was.
        QCOMPARE(BankRewrite(Bank::Agri, RewriteKind::Replace, names[3], AgriRecordValues(1, 0, 0, 1300, 4)),
                 BankStatus::Ok);
        QCOMPARE(folder.read("Phpragri.dat"), Barley + e8 + broken + Wheat + End);
        // An insert of a name read from the bank puts its bytes in order.
        QCOMPARE(BankRewrite(Bank::Agri, RewriteKind::Insert, names[2], AgriRecordValues(1, 0, 0, 1200, 3)),
                 BankStatus::Ok);
        QCOMPARE(folder.read("Phpragri.dat"), before);
        // The same insert a second time is refused, since the stored bytes are recognised as the
        // same name.
        QCOMPARE(BankRewrite(Bank::Agri, RewriteKind::Insert, names[2], AgriRecordValues(1, 0, 0, 1200, 3)),
                 BankStatus::Error);
    }

    // " Inf " and " NaN " never reach a bank: the rewrite fails, nothing is
    // written.
    void nonFiniteValuesAreNeverWritten_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        // The property to overwrite with the value column; 0 means none, for the row where the
        // value that is not finite already stands in the bank.
        QTest::addColumn<int>("property");
        QTest::addColumn<float>("value");
        const int chem = int(Bank::Chem);
        const int agri = int(Bank::Agri);
        const float inf = std::numeric_limits<float>::infinity();
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("chem insert, inf") << chem << Chem4 << int(RewriteKind::Insert) << "Ethanol" << 1 << inf;
        QTest::newRow("chem insert, -inf") << chem << Chem4 << int(RewriteKind::Insert) << "Ethanol" << 20 << -inf;
        QTest::newRow("chem replace, nan") << chem << Chem4 << int(RewriteKind::Replace) << "Water" << 14 << nan;
        QTest::newRow("agri insert, inf") << agri << Agri4 << int(RewriteKind::Insert) << "Oats" << 10 << inf;
        QTest::newRow("agri replace, inf") << agri << Agri4 << int(RewriteKind::Replace) << "Wheat" << 11 << inf;
        // A kept value that an earlier fault wrote is not written again.
        QTest::newRow("agri replace keeping a stored Inf")
            << agri << Lines({"Barley", SolidLine2, " 0  0  0  0  1300 ", " 5.2  Inf  0  0  0 ", AgriLine5}) + End
            << int(RewriteKind::Replace) << "Barley" << 0 << 0.0f;
    }
    void nonFiniteValuesAreNeverWritten()
    {
        QFETCH(int, bank);
        QFETCH(QByteArray, before);
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(int, property);
        QFETCH(float, value);
        tvtest::TempInstallFolder folder;
        const Bank b = Bank(bank);
        folder.write(BankFileName(b), before);
        // A plain end line, different from the bank, so that a scratch file written before the
        // values were checked would be noticed.
        folder.write(ScratchFileName(b), End);
        BankValues values = b == Bank::Agri ? AgriRecordValues(1, 0, 0, 1, 2) : EthanolValues;
        if (property > 0)
            values[property] = value;
        QCOMPARE(BankRewrite(b, RewriteKind(kind), name, values), BankStatus::Error);
        QCOMPARE(folder.read(BankFileName(b)), before);
        QCOMPARE(folder.read(ScratchFileName(b)), End);
    }

    // A reading of the bank stops where it has what it looks for: at "END",
    // at the record found, at the name found. What follows is not read,
    // however long the bank, a pipe or a regular file.
    void readsStopWhereTheyHaveTheirAnswer_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("reading");   // 0 names, 1 lookup, 2 name check
        QTest::addColumn<QByteArray>("head");
        for (tvtest::LongSource s : {tvtest::LongSource::Pipe, tvtest::LongSource::RegularFile}) {
            const char *from = tvtest::LongSourceName(s);
            QTest::addRow("names up to END, %s", from) << int(s) << 0 << Chem4;
            QTest::addRow("lookup up to its record, %s", from) << int(s) << 1 << Acetone + Benzene;
            QTest::addRow("name check up to its name, %s", from) << int(s) << 2 << Acetone + Lines({"Benzene"});
        }
    }
    void readsStopWhereTheyHaveTheirAnswer()
    {
        QFETCH(int, source);
        QFETCH(int, reading);
        QFETCH(QByteArray, head);
        // The feed puts Zinc records behind the head, far more than the reading needs. A function
        // that read the file to its end would go over the limit checked below.
        tvtest::TempInstallFolder folder;
        tvtest::LongFeed feed(tvtest::LongSource(source), folder.file("Phprchem.dat"), head,
                              Lines({"Zinc", Zeros, Zeros, Zeros, Zeros}), 32 << 20);
        QVERIFY(feed.ready());
        if (reading == 0) {
            QStringList names;
            QCOMPARE(ReadBankNames(Bank::Chem, names), BankStatus::Ok);
            QCOMPARE(names, (QStringList{"Acetone", "Benzene", "Methanol", "Water"}));
        } else if (reading == 1) {
            bool found = false;
            BankValues values;
            QCOMPARE(FindBankRecord(Bank::Chem, "Benzene", found, values), BankStatus::Ok);
            QVERIFY(found);
            QCOMPARE(values[1], 78.11f);
        } else {
            bool exists = false;
            QCOMPARE(BankNameExists(Bank::Chem, "Benzene", exists), BankStatus::Ok);
            QVERIFY(exists);
        }
        const qint64 taken = feed.taken();
        // Some slack is allowed because reading goes in blocks and may run a little past the
        // answer. The limit does not grow with the length of the bank.
        QVERIFY2(taken < head.size() + tvtest::LongFeed::Slack, qPrintable(QString::number(taken)));
    }

    // When the disk takes a few bytes at most, every rewrite fails and leaves
    // the bank and its scratch file byte for byte as they were, with no
    // other file beside them.
    void failedWriteWritesNothing_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        for (tvtest::WriteFailure how : tvtest::WriteFailures()) {
            const char *disk = tvtest::WriteFailureName(how);
            QTest::addRow("insert, %s", disk) << int(how) << int(RewriteKind::Insert) << "Ethanol";
            QTest::addRow("omit, %s", disk) << int(how) << int(RewriteKind::Omit) << "Benzene";
            QTest::addRow("replace, %s", disk) << int(how) << int(RewriteKind::Replace) << "Water";
        }
    }
    void failedWriteWritesNothing()
    {
        QFETCH(int, how);
        QFETCH(int, kind);
        QFETCH(QString, name);
        // The order matters: first both files are written, then writes are made to fail, and after
        // the rewrite the disk is restored before any check. The status is kept in a variable
        // because a failing QCOMPARE would return with the disk still refusing writes.
        tvtest::FailingDisk disk{tvtest::WriteFailure(how)};
        disk.asInstallFolder();
        const QByteArray scratch = Chem4;
        disk.write("Phprchem.dat", Chem4);
        disk.write("Phprchem.tmp", scratch);
        disk.failWrites();
        const BankStatus status = BankRewrite(Bank::Chem, RewriteKind(kind), name, EthanolValues);
        disk.restore();

        QCOMPARE(status, BankStatus::Error);
        QCOMPARE(disk.read("Phprchem.dat"), Chem4);
        QCOMPARE(disk.read("Phprchem.tmp"), scratch);
        // Also rules out a half-written helper file left behind by the failed rewrite.
        QCOMPARE(disk.entries(), (QStringList{"Phprchem.dat", "Phprchem.tmp"}));
        QStringList names;
        QCOMPARE(ReadBankNames(Bank::Chem, names), BankStatus::Ok);
        QCOMPARE(names.size(), 4);
    }

    // Large banks as the windows meet them: whatever the line ends of the
    // bank read, the new bank holds every record in order, each line with
    // CR LF, the unchanged records with their bytes, and nothing after "END".
    void largeBankRewrite_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("at");         // the record acted on, or inserted before
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<QByteArray>("afterEnd");
        for (int entries : {1000, 100000}) {
            // Counts from 1: for 1000 entries the middle is record 501, and for 100000 it is
            // 50001.
            const int middle = entries / 2 + 1;
            QTest::addRow("%d replace middle", entries)
                << entries << int(RewriteKind::Replace) << middle << QByteArray("\r\n") << QByteArray("\r\n");
            QTest::addRow("%d replace last", entries)
                << entries << int(RewriteKind::Replace) << entries << QByteArray("\r\n") << QByteArray("\r\n");
            QTest::addRow("%d omit first", entries)
                << entries << int(RewriteKind::Omit) << 1 << QByteArray("\r\n") << QByteArray("\r\n");
            QTest::addRow("%d insert first", entries)
                << entries << int(RewriteKind::Insert) << 1 << QByteArray("\r\n") << QByteArray("\r\n");
            QTest::addRow("%d insert middle, LF line ends", entries)
                << entries << int(RewriteKind::Insert) << middle << QByteArray("\n") << QByteArray("\n");
            // One past the last record, so for 1000 entries the new name is "Compound 001000a" and
            // its record goes right before the end line.
            QTest::addRow("%d insert last, end line without line end", entries)
                << entries << int(RewriteKind::Insert) << entries + 1 << QByteArray("\r\n") << QByteArray();
            QTest::addRow("%d replace middle, lines after the end", entries)
                << entries << int(RewriteKind::Replace) << middle << QByteArray("\r\n")
                << QByteArray("\r\nnotes\r\nmore\n");
            QTest::addRow("%d replace middle, mixed line ends", entries)
                << entries << int(RewriteKind::Replace) << middle << QByteArray("mixed") << QByteArray("\n");
            // One CR of each pair belongs to the line end, the other to the text. The rewrite must
            // therefore give CR CR LF back, and not tidy it to CR LF.
            QTest::addRow("%d insert first, CR CR LF line ends", entries)
                << entries << int(RewriteKind::Insert) << 1 << QByteArray("\r\r\n") << QByteArray("\r\n");
        }
    }
    void largeBankRewrite()
    {
        QFETCH(int, entries);
        QFETCH(int, kind);
        QFETCH(int, at);
        QFETCH(QByteArray, lineEnd);
        QFETCH(QByteArray, afterEnd);
        tvtest::TempInstallFolder folder;
        const Generated &bank = GeneratedBank(entries);
        folder.write("Phprchem.dat", bank.bytes(lineEnd, afterEnd));
        folder.write("Phprchem.tmp", End);

        // Names between two stored ones for an insert: "Compound 000005a"
        // sorts after "Compound 000005".
        QString name;
        const RewriteKind k = RewriteKind(kind);
        // "Compound" is a beginning of every generated name and so sorts before all of them.
        // Otherwise the name is that of the record before the gap plus "a": for at = 501,
        // "Compound 000500a" falls between records 500 and 501.
        if (k == RewriteKind::Insert)
            name = QString::fromLatin1(at == 1 ? QByteArray("Compound") : CompoundName(at - 1) + "a");
        else
            name = QString::fromLatin1(CompoundName(at));
        QCOMPARE(BankRewrite(Bank::Chem, k, name, EthanolValues), BankStatus::Ok);

        // What a bank of these records holds, each line read and written
        // with CR LF.
        Generated expected = bank;
        // Has to come before the new record is put in: the stored lines carry an extra CR, the
        // lines from BankRecordLines() do not.
        if (lineEnd == "\r\r\n")
            for (QByteArrayList &r : expected.records)
                for (QByteArray &l : r)
                    l += '\r';
        const QByteArrayList ethanol = BankRecordLines(name, EthanolValues);
        switch (k) {
        case RewriteKind::Replace:
            // The name line is taken from the stored record and only the four number lines from
            // the new one, as a replace keeps the name line as it stands.
            expected.records[at - 1] = QByteArrayList{expected.records[at - 1].first()} + ethanol.mid(1);
            break;
        case RewriteKind::Omit:
            expected.records.removeAt(at - 1);
            break;
        case RewriteKind::Insert:
            expected.records.insert(at - 1, ethanol);
            break;
        }
        const QByteArray written = expected.bytes("\r\n");
        // The size is compared first for a short message; the contents go through QVERIFY, which
        // does not print millions of bytes when they differ.
        QCOMPARE(folder.read("Phprchem.dat").size(), written.size());
        QVERIFY(folder.read("Phprchem.dat") == written);
        QVERIFY(folder.read("Phprchem.tmp") == written);
    }

    // A write that the disk refuses part way (the file size limit stands in
    // for a full disk): the rewrite fails and both files keep every byte.
    void largeBankOnAFullDisk_data()
    {
        QTest::addColumn<int>("entries");
        // Less than the bank needs in each row. A record takes at least 17 bytes for the name line
        // and 4 * 17 for five numbers of three characters plus CR LF, 85 in all, so 1000 entries
        // exceed 65536 bytes and 100000 exceed 1048576.
        QTest::addColumn<qint64>("room");
        QTest::newRow("1000 entries") << 1000 << qint64(64 * 1024);
        QTest::newRow("100000 entries") << 100000 << qint64(1024 * 1024);
    }
    void largeBankOnAFullDisk()
    {
        QFETCH(int, entries);
        QFETCH(qint64, room);
        tvtest::TempInstallFolder folder;
        const QByteArray bank = GeneratedBank(entries).bytes("\r\n");
        folder.write("Phprchem.dat", bank);
        folder.write("Phprchem.tmp", End);
        BankStatus status = BankStatus::Ok;
        {
            // The limit exists only inside this block, around the rewrite. The files were written
            // before it and are checked after it has gone.
            tvtest::FileSizeLimit limit(room);
            QVERIFY(limit.ok());
            status = BankRewrite(Bank::Chem, RewriteKind::Replace, QString::fromLatin1(CompoundName(entries / 2)),
                                 EthanolValues);
        }
        QCOMPARE(status, BankStatus::Error);
        QVERIFY(folder.read("Phprchem.dat") == bank);
        QCOMPARE(folder.read("Phprchem.tmp"), End);
        // Hidden files are listed too, so that a temporary file with a leading dot would also be
        // found.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"Phprchem.dat", "Phprchem.tmp"}));
    }

    // The scratch file is written in place: after every rewrite it holds the
    // bank's bytes and nothing else, also when it was longer before, or
    // held another text.
    void scratchIsTheBankAfterEveryRewrite()
    {
        tvtest::TempInstallFolder folder;
        folder.write("Phprchem.dat", Chem4);
        // Longer than any bank the steps produce. Writing in place without cutting the file to its
        // new length would leave old text behind the end line.
        folder.write("Phprchem.tmp", Chem4 + Chem4 + "notes of another program\r\n");
        const struct {
            RewriteKind kind;
            const char *name;
            // The number of records after the step, starting from four. The omits shorten the bank
            // each time down to the end line alone, and the last insert lets it grow again.
            int entries;
        } steps[] = {
            {RewriteKind::Insert, "Ethanol", 5},  {RewriteKind::Replace, "Water", 5},
            {RewriteKind::Omit, "Benzene", 4},    {RewriteKind::Omit, "Acetone", 3},
            {RewriteKind::Omit, "Ethanol", 2},    {RewriteKind::Omit, "Methanol", 1},
            {RewriteKind::Omit, "Water", 0},      {RewriteKind::Insert, "Zinc", 1},
        };
        for (const auto &step : steps) {
            QCOMPARE(BankRewrite(Bank::Chem, step.kind, QString::fromLatin1(step.name), EthanolValues),
                     BankStatus::Ok);
            QStringList names;
            QCOMPARE(ReadBankNames(Bank::Chem, names), BankStatus::Ok);
            QCOMPARE(names.size(), step.entries);
            QVERIFY2(folder.read("Phprchem.tmp") == folder.read("Phprchem.dat"), step.name);
        }
        QCOMPARE(folder.read("Phprchem.dat"), EthanolAs("Zinc") + End);
    }

    // A real full disk (or the file size limit standing in for one) fails a
    // rewrite at whichever of its writes meets it: the scratch file's, where
    // the new bank takes a page more than the old, or else the bank's, which
    // needs room for a new file beside the old one. Either way the rewrite
    // says so, the bank keeps every byte, and the scratch file holds the
    // same bytes as the bank.
    void failedRewriteKeepsTheBankAndItsCopy_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        for (tvtest::WriteFailure how : tvtest::WriteFailures()) {
            const char *disk = tvtest::WriteFailureName(how);
            QTest::addRow("insert into a page more, %s", disk) << int(how) << int(RewriteKind::Insert) << "Compound";
            QTest::addRow("omit, %s", disk) << int(how) << int(RewriteKind::Omit) << QString::fromLatin1(CompoundName(2));
            QTest::addRow("replace, %s", disk) << int(how) << int(RewriteKind::Replace)
                                                << QString::fromLatin1(CompoundName(1));
        }
    }
    void failedRewriteKeepsTheBankAndItsCopy()
    {
        QFETCH(int, how);
        QFETCH(int, kind);
        QFETCH(QString, name);
        // The fewest entries whose bank ends within a record of a page's end,
        // so that an insert needs one page more.
        int entries = 1;
        // The bank has to leave less than one record free in its last page of 4096 bytes. If it
        // ended 4000 bytes into a page and a record took 120, 4000 + 120 = 4120 would exceed 4096
        // and end the search.
        for (;; ++entries) {
            const qint64 size = GeneratedBank(entries).bytes("\r\n").size();
            const qint64 record = GeneratedBank(entries + 1).bytes("\r\n").size() - size;
            if (size % 4096 + record > 4096)
                break;
        }
        const QByteArray bank = GeneratedBank(entries).bytes("\r\n");
        tvtest::FailingDisk disk{tvtest::WriteFailure(how)};
        disk.asInstallFolder();
        // Both files start with the same bytes. Whether the rewrite fails before it changes the
        // scratch file or has to put the old text back, the result to check is the same.
        disk.write("Phprchem.dat", bank);
        disk.write("Phprchem.tmp", bank);
        disk.failWrites();
        const BankStatus status = BankRewrite(Bank::Chem, RewriteKind(kind), name, EthanolValues);
        disk.restore();

        QCOMPARE(status, BankStatus::Error);
        QVERIFY(disk.read("Phprchem.dat") == bank);
        QVERIFY(disk.read("Phprchem.tmp") == bank);
        QCOMPARE(disk.entries(), (QStringList{"Phprchem.dat", "Phprchem.tmp"}));
    }

    void scratchCannotBeWritten()
    {
        tvtest::TempInstallFolder folder;
        folder.write("Phprchem.dat", Chem4);
        // A folder in the scratch file's place makes it impossible to write. As the scratch file
        // is written before the bank, the rewrite must stop there, with the bank unchanged and the
        // folder still in place.
        QVERIFY(QDir(folder.path()).mkdir("Phprchem.tmp"));
        QCOMPARE(BankRewrite(Bank::Chem, RewriteKind::Omit, "Benzene", BankValues{}), BankStatus::Error);
        QCOMPARE(folder.read("Phprchem.dat"), Chem4);
        QVERIFY(QFileInfo(folder.file("Phprchem.tmp")).isDir());
    }

    // The bank file is a link to a file whose name is at the length limit:
    // it reads fine, but no file can be made beside it under a longer name,
    // which putting a new version in place needs. Root cannot get around
    // that as it can around permissions.
    void bankCannotBeReplaced()
    {
        tvtest::TempInstallFolder folder;
        const QString longName(255, QLatin1Char('b'));
        {
            // Tries a name of 250 + 7 = 257 characters, two over the usual limit. Where that works
            // the condition this test needs cannot be set up, so it is skipped; the probe file is
            // removed first.
            QFile probe(folder.file(longName.left(250) + QStringLiteral(".XXXXXX")));
            if (probe.open(QIODevice::WriteOnly) && probe.remove())
                QSKIP("this file system takes names beyond 255 bytes");
        }
        folder.write(longName, Chem4);
        QVERIFY(QFile::link(folder.file(longName), folder.file("Phprchem.dat")));

        QStringList names;
        QCOMPARE(ReadBankNames(Bank::Chem, names), BankStatus::Ok);
        QCOMPARE(names.size(), 4);
        QCOMPARE(BankRewrite(Bank::Chem, RewriteKind::Omit, "Benzene", BankValues{}), BankStatus::Error);
        QCOMPARE(folder.read(longName), Chem4);
        // The link must still be a link: the failed rewrite may not have put a regular file in its
        // place.
        QVERIFY(QFileInfo(folder.file("Phprchem.dat")).isSymLink());
        // The scratch file, written before the bank was tried, has the
        // bank's bytes back.
        QCOMPARE(folder.read("Phprchem.tmp"), Chem4);
    }

    // The files are found whatever the case of their names, and a rewrite writes to the names that
    // exist. The folder list at the end makes sure that no second pair under the usual spelling
    // was created.
    void bankFilesUnderAnotherCase()
    {
        tvtest::TempInstallFolder folder;
        folder.write("PHPRAGRI.DAT", Agri4);
        folder.write("phpragri.TMP", "old\r\n");
        QStringList names;
        QCOMPARE(ReadBankNames(Bank::Agri, names), BankStatus::Ok);
        QCOMPARE(names, (QStringList{"Barley", "Milk", "Wheat", "Zucchini"}));
        QCOMPARE(BankRewrite(Bank::Agri, RewriteKind::Omit, "Milk", BankValues{}), BankStatus::Ok);
        QCOMPARE(folder.read("PHPRAGRI.DAT"), Barley + Wheat + Zucchini + End);
        QCOMPARE(folder.read("phpragri.TMP"), Barley + Wheat + Zucchini + End);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name), (QStringList{"PHPRAGRI.DAT", "phpragri.TMP"}));
    }

    // What the windows do in turn: every operation sees what the last
    // rewrite wrote.
    void rewritesFollowOneAnother()
    {
        tvtest::TempInstallFolder folder;
        folder.write("Phprchem.dat", End);
        folder.write("Phprchem.tmp", End);
        // Water goes in first and Acetone second, so the list checked below is in name order and
        // not in order of insertion.
        QCOMPARE(BankRewrite(Bank::Chem, RewriteKind::Insert, "Water", EthanolValues), BankStatus::Ok);
        QCOMPARE(BankRewrite(Bank::Chem, RewriteKind::Insert, "Acetone", AcetoneValues), BankStatus::Ok);
        QCOMPARE(BankRewrite(Bank::Chem, RewriteKind::Replace, "Water", AcetoneValues), BankStatus::Ok);
        QStringList names;
        QCOMPARE(ReadBankNames(Bank::Chem, names), BankStatus::Ok);
        QCOMPARE(names, (QStringList{"Acetone", "Water"}));
        bool found = false;
        BankValues values;
        QCOMPARE(FindBankRecord(Bank::Chem, "Water", found, values), BankStatus::Ok);
        QVERIFY(found);
        // Water must now hold Acetone's numbers, exactly as passed in. The comparison covers all
        // properties, so it also shows that these values survive being written as text and read
        // again.
        QVERIFY(values == AcetoneValues);
        QCOMPARE(BankRewrite(Bank::Chem, RewriteKind::Omit, "Acetone", BankValues{}), BankStatus::Ok);
        QCOMPARE(BankRewrite(Bank::Chem, RewriteKind::Omit, "Water", BankValues{}), BankStatus::Ok);
        QCOMPARE(folder.read("Phprchem.dat"), End);
        QCOMPARE(folder.read("Phprchem.tmp"), End);
    }
};

// The class carries Q_OBJECT and is defined in a .cpp file, so the moc output has to be included
// at the end of this same file; without it the program does not link.
TV_TEST_MAIN(TestPropertyBank)
#include "tst_propertybank.moc"
