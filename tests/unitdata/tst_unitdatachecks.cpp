// The OK of every unit data window without a window: each type's checks in
// order with the first failing check's message and nothing changed on a
// refusal; on an accepted OK the columns written, kept and left alone, the
// labels and their slots, and the product counters; then the worked
// examples that belong to one type or one rule.

#include "TestMain.h"
#include "UnitDataFixture.h"

#include <algorithm>
#include <cmath>

using namespace tv;
using namespace tvtest;

namespace {

// Holds what a refused OK has to leave alone, copied before the call: the text of 100 columns of
// row 1, the counters and the whole diagram. The members are values, not references, so later
// changes to the model do not reach them.
struct Snapshot {
    QStringList row;
    std::int16_t unitProducts;
    std::int16_t products;
    DiagramState diagram;
};

Snapshot Take(const FlowsheetModel &m, const DiagramState &d)
{
    return {Row(m, 1, 100), m.UnitProductCount(1), m.ProductCount, d};
}

// Ten components' fractions of outlet 1, each `value`.
QString Ten(const char *value)
{
    // Builds "g1.1=v;g1.2=v;" and so on up to g1.10. The value is passed on as text, so any
    // rounding happens in the code that reads the entries.
    QStringList parts;
    for (int c = 1; c <= 10; ++c)
        parts << QStringLiteral("g1.%1=%2").arg(c).arg(QLatin1String(value));
    return parts.join(QLatin1Char(';'));
}

} // namespace

// Sends typed entries for window types 1 to 22 through UnitDataOk and judges the message, the
// model row, the diagram labels and the counters. everyType carries the bulk: its table holds one
// case per row, all on unit 1, and its body adds rules that every accepted OK has to keep.
// productNumbering works on unit 3, where numbers continue from the units before. The remaining
// tests set up what those tables do not express, such as several OKs in a row, an inlet already
// taken or an outlet count that does not fit.
class TestUnitDataChecks : public QObject {
    Q_OBJECT
private slots:
    // Every type's OK.
    void everyType_data();
    void everyType();
    void productNumbering_data();
    void productNumbering();

    // Refusals.
    void failedMultiOutletOkChangesNothing();
    void destinationsThatNameNoUnitAreRefused_data();
    void destinationsThatNameNoUnitAreRefused();
    void badOutletCountRefuses_data();
    void badOutletCountRefuses();

    // What an accepted OK stores: worked examples.
    void productCountsAreSetAfterEveryOk();
    void evaporatorWithProductsBefore();
    void inletSlotsFillInOrder();
    void mixerInletsFillInOrder();
    void roleBoxWorkedExample();
    void namedComponents_data();
    void namedComponents();
    void separatorCountsItsLastColumn();
    void flasherRecordEndsWithZero();
    void flasherTemperatureOutsideModeThree_data();
    void flasherTemperatureOutsideModeThree();
};

// Entries name a box by its column number. Beside those, opt is the option, r<c> a component's
// role, g<outlet>.<component> a grid cell, ph<outlet> an outlet's phase, m<c> a mark for the heavy
// phase, c<c> a component's own number box, and t1 or t2 the kind of separation. Boxes that are
// not named stay empty.
void TestUnitDataChecks::everyType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("components");
    QTest::addColumn<int>("outlets");          // 0: as the type picture leaves it
    QTest::addColumn<double>("preset");        // the code type 10's picture chose
    QTest::addColumn<QString>("before");       // cells and "n<c>=name" names set first
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("cells");        // cells of row 1 after an accepted OK
    QTest::addColumn<bool>("only");            // the cells named are all that change
    QTest::addColumn<QStringList>("labels");   // {"*"}: not compared

    const QString dest1 = "Check stream destination for mistakes";
    const QString destN = "Check streams destination for mistakes";
    const QString same = "Check streams for same destination";
    const QStringList any{"*"};

    {
        // Type 1: the phase, the temperature only under "specified", then the destination.
        const QString phase = "Check specified phase of output stream for mistakes";
        const QString temp1 = "Check specified temperature of output stream for mistakes";
        QTest::newRow("1 nothing") << 1 << 3 << 0 << 0.0 << "" << ""
            << phase << "" << false << QStringList();
        QTest::newRow("1 no phase, destination given") << 1 << 3 << 0 << 0.0 << "" << "opt=2;12=350;4=2"
            << phase << "" << false << QStringList();
        QTest::newRow("1 specified, empty") << 1 << 3 << 0 << 0.0 << "" << "opt=2;10=Liquid;4=2"
            << temp1 << "" << false << QStringList();
        QTest::newRow("1 specified, 0") << 1 << 3 << 0 << 0.0 << "" << "opt=2;10=Liquid;12=0;4=2"
            << temp1 << "" << false << QStringList();
        QTest::newRow("1 specified, text") << 1 << 3 << 0 << 0.0 << "" << "opt=2;10=Liquid;12=abc;4=2"
            << temp1 << "" << false << QStringList();
        // 1E+39 reads as a number but is beyond single precision, whose largest value is about
        // 3.4E+38, so the OK refuses it instead of storing an infinity.
        QTest::newRow("1 specified, too large") << 1 << 3 << 0 << 0.0 << "" << "opt=2;10=Liquid;12=1E+39;4=2"
            << temp1 << "" << false << QStringList();
        QTest::newRow("1 temperature before destination") << 1 << 3 << 0 << 0.0 << "" << "opt=2;10=Liquid;12=-1"
            << temp1 << "" << false << QStringList();
        QTest::newRow("1 no destination") << 1 << 3 << 0 << 0.0 << "" << "opt=2;10=Liquid;12=350"
            << dest1 << "" << false << QStringList();
        // Without an option neither column 11 nor column 12 is written, and the text abc in the
        // temperature box causes no refusal. The phase Undefined is a valid pick and is stored as
        // 0.
        QTest::newRow("1 no option: columns 11, 12 kept") << 1 << 3 << 0 << 0.0 << "11=2;12=333" << "10=Undefined;12=abc;4=2"
            << "" << "4=2;10=0;11=2;12=333" << false << QStringList{"F8=1", "P3=2"};
        // Option 1 ignores the temperature box, even with 1E+39 in it, and clears the 333 left in
        // column 12. Gas is stored as 3.
        QTest::newRow("1 calculated, box not read") << 1 << 3 << 0 << 0.0 << "12=333" << "opt=1;10=Gas;12=1E+39;4=P"
            << "" << "4=0.1;10=3;11=1;12=0" << false << QStringList{"P3=P1"};
        // Undefined is accepted as a temperature and stored as 0, although a typed 0 is refused in
        // a row above. So a 0 in column 12 under option 2 means undefined.
        QTest::newRow("1 specified undefined") << 1 << 3 << 0 << 0.0 << "" << "opt=2;10=Sol/Liq/Gas;12=Undefined;4=3"
            << "" << "4=3;10=7;11=2;12=0" << false << QStringList{"F13=1", "P3=3"};
        // Label numbers run in fives: 5 x (unit - 1) + slot. F17 is therefore slot 2 of unit 4,
        // the first slot filled in this unit of two inlets, while F8 and F13 are slot 3 of units 2
        // and 3. The caption 1 is the number of the sending unit, and P3=4 shows the receiver at
        // slot 3 of unit 1.
        QTest::newRow("1 specified 350.5 to a two-inlet unit") << 1 << 3 << 0 << 0.0 << "" << "opt=2;10=Solid;12=350.5;4=4"
            << "" << "4=4;10=1;11=2;12=350.5" << false << QStringList{"F17=1", "P3=4"};
    }

    {
        // Type 2: pressure first, then the destination.
        QTest::newRow("2 nothing entered") << 2 << 3 << 1 << 0.0 << "" << ""
            << "Check specified pressure of output stream for mistakes" << "" << false << QStringList();
        QTest::newRow("2 pressure 0") << 2 << 3 << 1 << 0.0 << "" << "10=0;4=2"
            << "Check specified pressure of output stream for mistakes" << "" << false << QStringList();
        QTest::newRow("2 negative") << 2 << 3 << 1 << 0.0 << "" << "10=-5;4=2"
            << "Check specified pressure of output stream for mistakes" << "" << false << QStringList();
        // The word is matched with its capital letter, so undefined in small letters is just text
        // without a number.
        QTest::newRow("2 undefined in small letters") << 2 << 3 << 1 << 0.0 << "" << "10=undefined;4=2"
            << "Check specified pressure of output stream for mistakes" << "" << false << QStringList();
        QTest::newRow("2 pressure too large for single") << 2 << 3 << 1 << 0.0 << "" << "10=1E+39;4=2"
            << "Check specified pressure of output stream for mistakes" << "" << false << QStringList();
        // 1E-50 is above 0 as typed but below the least single precision value, about 1.4E-45.
        // Stored, it would be 0, the code for undefined, so it has to be refused.
        QTest::newRow("2 pressure lost to zero") << 2 << 3 << 1 << 0.0 << "" << "10=1E-50;4=2"
            << "Check specified pressure of output stream for mistakes" << "" << false << QStringList();
        QTest::newRow("2 no destination") << 2 << 3 << 1 << 0.0 << "" << "10=Undefined"
            << dest1 << "" << false << QStringList();
        QTest::newRow("2 undefined to unit 2") << 2 << 3 << 1 << 0.0 << "" << "10=Undefined;4=2"
            << "" << "4=2;10=0" << false << QStringList{"F8=1", "P3=2"};
        QTest::newRow("2 number with text after") << 2 << 3 << 1 << 0.0 << "" << "10=250.5kN;4=P"
            << "" << "4=0.1;10=250.5" << false << QStringList{"P3=P1"};
    }

    {
        // Type 3: fractions, then the destinations.
        QTest::newRow("3 one outlet 0.99") << 3 << 3 << 1 << 0.0 << "" << "10=0.99;4=2"
            << "Check fractions for mistakes" << "" << false << QStringList();
        QTest::newRow("3 one outlet 1") << 3 << 3 << 1 << 0.0 << "" << "10=1;4=2"
            << "" << "4=2;10=1" << false << QStringList{"F8=1", "P3=2"};
        // The same three fractions as in the next row, in another order. Added as 0.06 + 0.66 +
        // 0.28 the rounded sum misses 1; as 0.06 + 0.28 + 0.66 it hits it. The outcome thus
        // depends on adding in outlet order with no margin; sorting the fractions or allowing a
        // small error would change which entries pass.
        QTest::newRow("3 order refused") << 3 << 3 << 3 << 0.0 << "" << "10=0.06;11=0.66;12=0.28;4=2;5=3;6=P"
            << "Check fractions for mistakes" << "" << false << QStringList();
        QTest::newRow("3 order accepted") << 3 << 3 << 3 << 0.0 << "" << "10=0.06;11=0.28;12=0.66;4=2;5=3;6=P"
            << "" << "4=2;5=3;6=0.1;10=0.06;11=0.28;12=0.66" << false << QStringList{"F8=1", "F13=1", "P2=2", "P3=3", "P4=P1"};
        // With five outlets all five slots are used and each product takes the next number, so
        // slot and number agree.
        QTest::newRow("3 five of 0.2") << 3 << 3 << 5 << 0.0 << "" << "10=.2;11=.2;12=.2;13=.2;14=.2;4=P;5=P;6=P;7=P;8=P"
            << "" << "4=0.1;5=0.2;6=0.3;7=0.4;8=0.5" << false << QStringList{"P1=P1", "P2=P2", "P3=P3", "P4=P4", "P5=P5"};
        // The sum is right, 0 + 1 = 1, so it is the zero itself that is refused: each outlet needs
        // a share above 0. The empty destinations are not reported.
        QTest::newRow("3 a zero fraction before destinations") << 3 << 3 << 2 << 0.0 << "" << "10=0;11=1"
            << "Check fractions for mistakes" << "" << false << QStringList();
        // An empty box is refused like a zero, even though the other outlet already takes all of
        // the stream.
        QTest::newRow("3 empty fraction") << 3 << 3 << 2 << 0.0 << "" << "10=1;4=2;5=3"
            << "Check fractions for mistakes" << "" << false << QStringList();
        QTest::newRow("3 more than 1") << 3 << 3 << 2 << 0.0 << "" << "10=0.5;11=0.6;4=2;5=3"
            << "Check fractions for mistakes" << "" << false << QStringList();
        QTest::newRow("3 tiny fraction lost to zero") << 3 << 3 << 2 << 0.0 << "" << "10=1E-50;11=1;4=2;5=3"
            << "Check fractions for mistakes" << "" << false << QStringList();
        QTest::newRow("3 same destination") << 3 << 3 << 2 << 0.0 << "" << "10=.5;11=.5;4=2;5=2"
            << same << "" << false << QStringList();
        QTest::newRow("3 empty second destination") << 3 << 3 << 2 << 0.0 << "" << "10=.5;11=.5;4=2"
            << destN << "" << false << QStringList();
        // The slots depend on the number of outlets: four use 1, 2, 4 and 5, three use 2, 3 and 4,
        // and one uses 3. Only the first outlet here is a product, so it is P1.
        QTest::newRow("3 four outlets leave slot 3") << 3 << 3 << 4 << 0.0 << "" << "10=.25;11=.25;12=.25;13=.25;4=P;5=2;6=3;7=4"
            << "" << "4=0.1;5=2;6=3;7=4" << false << QStringList{"F8=1", "F13=1", "F17=1", "P1=P1", "P2=2", "P4=3", "P5=4"};
    }

    {
        // Type 4: the distribution per component, then the destinations.
        QTest::newRow("4 empty grid names the first component") << 4 << 3 << 2 << 0.0 << "" << "4=2;5=3"
            << "Check distribution of component Sugar for mistakes" << "" << false << QStringList();
        // Sugar adds up to 1 + 0; Water gives 0.5 + 0.4 = 0.9 and is the first to fail, so the
        // message carries its name.
        QTest::newRow("4 second component wrong") << 4 << 3 << 2 << 0.0 << "" << "g1.1=1;g2.1=0;g1.2=0.5;g2.2=0.4;g1.3=1;4=2;5=3"
            << "Check distribution of component Water for mistakes" << "" << false << QStringList();
        QTest::newRow("4 distribution before destination") << 4 << 3 << 1 << 0.0 << "" << "g1.1=0.9;g1.2=1;g1.3=1"
            << "Check distribution of component Sugar for mistakes" << "" << false << QStringList();
        // Single precision values just above 1 are about 1.2E-7 apart. 1.0000001 is nearer to the
        // next value than to 1 and stays different from 1; 1.000000001 in the next row is rounded
        // to exactly 1 and passes.
        QTest::newRow("4 1.0000001 refused") << 4 << 3 << 1 << 0.0 << "" << "g1.1=1.0000001;g1.2=1;g1.3=1;4=2"
            << "Check distribution of component Sugar for mistakes" << "" << false << QStringList();
        QTest::newRow("4 1.000000001 passes") << 4 << 3 << 1 << 0.0 << "" << "g1.1=1.000000001;g1.2=1.0;g1.3=1;4=2;ph1=Gas"
            << "" << "4=2;10=1;11=1;12=1;13=3" << false << QStringList{"F8=1", "P3=2"};
        QTest::newRow("4 huge values cancel") << 4 << 3 << 2 << 0.0 << "" << "g1.1=1E+39;g2.1=-1E+39;g1.2=1;g1.3=1;4=2;5=3"
            << "Check distribution of component Sugar for mistakes" << "" << false << QStringList();
        // Only the sums are tested, so 1.5 with -0.5 passes. The grid is stored outlet by outlet:
        // columns 10 to 12 hold outlet 1 for the three components, 13 to 15 outlet 2, and the
        // phases follow in 16 and 17. Liquid is 2 and Sol/Liq/Gas 7. Two outlets use slots 2 and
        // 4.
        QTest::newRow("4 columns, 1.5 and -0.5 pass") << 4 << 3 << 2 << 0.0 << "" << "g1.1=1.5;g2.1=-0.5;g1.2=.2;g2.2=.8;g1.3=0;g2.3=1;4=P;5=P;ph1=Liquid;ph2=Sol/Liq/Gas"
            << "" << "4=0.1;5=0.2;10=1.5;11=0.2;12=0;13=-0.5;14=0.8;15=1;16=2;17=7" << false << QStringList{"P2=P1", "P4=P2"};
        // The cells of outlet 2 are empty and count as 0, so the distribution passes and the equal
        // destinations are reached. Type 3 does not allow such an empty box.
        QTest::newRow("4 same destination") << 4 << 3 << 2 << 0.0 << "" << "g1.1=1;g1.2=1;g1.3=1;4=3;5=3"
            << same << "" << false << QStringList();
    }

    {
        // Type 5: key component, key fraction, composition, then the destinations.
        const QString key = "Check name of key component for mistakes";
        const QString frac = "Check fraction of key component for mistakes";
        const QString comp = "Check fractions of 1st output stream for mistakes";
        QTest::newRow("5 nothing") << 5 << 3 << 0 << 0.0 << "" << "4=2;5=3"
            << key << "" << false << QStringList();
        // The key fraction has to be below 1 and not below 0. An empty box passes as 0, which is
        // why the rows without a 10 get as far as the composition.
        QTest::newRow("5 fraction 1") << 5 << 3 << 0 << 0.0 << "" << "11=Water;10=1;g1.1=1;4=2;5=3"
            << frac << "" << false << QStringList();
        QTest::newRow("5 fraction -0.01") << 5 << 3 << 0 << 0.0 << "" << "11=Water;10=-0.01;g1.1=1;4=2;5=3"
            << frac << "" << false << QStringList();
        QTest::newRow("5 fraction lost to zero") << 5 << 3 << 0 << 0.0 << "" << "11=Water;10=1E-50;g1.1=1;4=2;5=3"
            << frac << "" << false << QStringList();
        QTest::newRow("5 empty composition") << 5 << 3 << 0 << 0.0 << "" << "11=Water;4=2;5=3"
            << comp << "" << false << QStringList();
        QTest::newRow("5 composition before destinations") << 5 << 3 << 0 << 0.0 << "" << "11=Water;10=.5;g1.1=0.5"
            << comp << "" << false << QStringList();
        // Ten times 0.1, added one by one in binary arithmetic, does not come to exactly 1, so a
        // composition that is right on paper is refused. A change to the summing has to keep this
        // result.
        QTest::newRow("5 ten of 0.1") << 5 << 10 << 0 << 0.0 << "" << "11=Water;" + Ten("0.1") + ";4=2;5=3"
            << comp << "" << false << QStringList();
        QTest::newRow("5 0.6 first refused") << 5 << 5 << 0 << 0.0 << "" << "11=Water;g1.1=.6;g1.2=.1;g1.3=.1;g1.4=.1;g1.5=.1;4=2;5=3"
            << comp << "" << false << QStringList();
        // With five components the composition fills columns 10 to 14, followed by the key
        // fraction in 15 and the key component in 16. The empty key fraction is stored as 0 and
        // Water as 2.
        QTest::newRow("5 0.6 last accepted") << 5 << 5 << 0 << 0.0 << "" << "11=Water;g1.1=.1;g1.2=.1;g1.3=.1;g1.4=.1;g1.5=.6;4=2;5=3"
            << "" << "10=0.1;14=0.6;15=0;16=2" << false << QStringList{"F8=1", "F13=1", "P2=2", "P4=3"};
        QTest::newRow("5 0.6, 0.1, 0.1, 0.2 refused") << 5 << 4 << 0 << 0.0 << "" << "11=Water;g1.1=.6;g1.2=.1;g1.3=.1;g1.4=.2;4=2;5=3"
            << comp << "" << false << QStringList();
        QTest::newRow("5 composition too large") << 5 << 2 << 0 << 0.0 << "" << "11=Water;g1.1=1E+39;g1.2=-1E+39;4=2;5=3"
            << comp << "" << false << QStringList();
        // A key fraction of .99 is still below 1, and shares outside 0 to 1 pass because only
        // their sum counts. The key fraction's column moves with the component count: 10 + 2 = 12
        // here.
        QTest::newRow("5 1.5 and -0.5") << 5 << 2 << 0 << 0.0 << "" << "11=Sugar;10=.99;g1.1=1.5;g1.2=-0.5;4=P;5=P"
            << "" << "4=0.1;5=0.2;10=1.5;11=-0.5;12=0.99;13=1" << false << QStringList{"P2=P1", "P4=P2"};
        // The whole layout for one component: composition in 10, key fraction in 11, key component
        // in 12 and the two phases in 13 and 14. With n components the second phase sits in column
        // 13 + n, so LastColumn is 14 here.
        QTest::newRow("5 one component, worked example") << 5 << 1 << 0 << 0.0 << "" << "11=Sugar;10=0.25;g1.1=1;ph1=Liquid;ph2=Gas;4=2;5=P"
            << "" << "3=14;4=2;5=0.1;10=1;11=0.25;12=1;13=2;14=3" << false << QStringList{"F8=1", "P2=2", "P4=P1"};
        // 1.00000003 is off by less than half the step above 1, which is about 6E-8, and is
        // rounded to 1, the value column 10 then holds.
        QTest::newRow("5 within half a step of 1") << 5 << 1 << 0 << 0.0 << "" << "11=Sugar;g1.1=1.00000003;4=2;5=3"
            << "" << "10=1;11=0;12=1" << false << QStringList{"F8=1", "F13=1", "P2=2", "P4=3"};
        // The presets 5 and 6 survive because an outlet whose phase was not picked writes nothing,
        // not even a 0.
        QTest::newRow("5 phases not picked keep their columns") << 5 << 3 << 0 << 0.0 << "15=5;16=6" << "11=Fibre;g1.3=1;4=P;5=4"
            << "" << "12=1;13=0;14=3;15=5;16=6" << false << QStringList{"F17=1", "P2=P1", "P4=4"};
        // Components 2 and 3 are both called Water and the search settles on the higher one, 3 in
        // column 14. Picking Undefined for phase 2 is a real pick and writes 0 to column 16.
        QTest::newRow("5 two of the same name: the higher") << 5 << 3 << 0 << 0.0 << "n3=Water" << "11=Water;g1.1=1;ph2=Undefined;4=2;5=3"
            << "" << "14=3;16=0" << false << QStringList{"F8=1", "F13=1", "P2=2", "P4=3"};
        QTest::newRow("5 same destination") << 5 << 3 << 0 << 0.0 << "" << "11=Water;g1.1=1;4=3;5=3"
            << same << "" << false << QStringList();
    }

    {
        // Type 6: three modes; no option stores the quantity alone.
        QTest::newRow("6 mode 1 empty") << 6 << 3 << 2 << 0.0 << "" << "opt=1;4=2"
            << "Check total flow for mistakes" << "" << false << QStringList();
        QTest::newRow("6 mode 2 no component") << 6 << 3 << 2 << 0.0 << "" << "opt=2;10=5;4=2"
            << "Check component name for mistakes" << "" << false << QStringList();
        QTest::newRow("6 mode 2 zero flow first") << 6 << 3 << 2 << 0.0 << "" << "opt=2;10=0;4=2"
            << "Check flow of component for mistakes" << "" << false << QStringList();
        QTest::newRow("6 mode 3 1.5") << 6 << 3 << 2 << 0.0 << "" << "opt=3;10=1.5;12=Water;4=2"
            << "Check fraction of component for mistakes" << "" << false << QStringList();
        QTest::newRow("6 mode 3 zero") << 6 << 3 << 2 << 0.0 << "" << "opt=3;10=0;12=Water;4=2"
            << "Check fraction of component for mistakes" << "" << false << QStringList();
        // Mode 3 takes a fraction in (0, 1], so exactly 1 passes. Column 5 holds 0.01 with the
        // caption PM in slot 1, and the chosen destination sits in slot 3.
        QTest::newRow("6 mode 3 one") << 6 << 3 << 2 << 0.0 << "" << "opt=3;10=1;12=Water;4=4"
            << "" << "4=4;5=0.01;10=1;11=3;12=2" << false << QStringList{"F17=1", "P1=PM", "P3=4"};
        // Mode 1 concerns the total flow and needs no component, so column 12 is 0.
        QTest::newRow("6 mode 1 stores component 0") << 6 << 3 << 2 << 0.0 << "" << "opt=1;10=250;4=P"
            << "" << "4=0.1;10=250;11=1;12=0" << false << QStringList{"P1=PM", "P3=P1"};
        // With no option the checks of the three modes are skipped and an empty quantity is stored
        // as 0, as are the mode and the component.
        QTest::newRow("6 no option") << 6 << 3 << 2 << 0.0 << "" << "4=2"
            << "" << "4=2;10=0;11=0;12=0" << false << QStringList{"F8=1", "P1=PM", "P3=2"};
        // The quantity is still read when no option is chosen, and one that does not fit single
        // precision has a message of its own.
        QTest::newRow("6 no option, huge quantity") << 6 << 3 << 2 << 0.0 << "" << "10=1E+39;4=2"
            << "Check specified quantity for mistakes" << "" << false << QStringList();
    }

    {
        // Type 7: temperature, source, then the destinations.
        QTest::newRow("7 empty temperature first") << 7 << 3 << 2 << 0.0 << "" << ""
            << "Check specified temperature of output stream for mistakes" << "" << false << QStringList();
        QTest::newRow("7 empty source") << 7 << 3 << 2 << 0.0 << "" << "11=350"
            << "Check specified stream starting unit number for mistakes" << "" << false << QStringList();
        QTest::newRow("7 source F2") << 7 << 3 << 2 << 0.0 << "" << "11=350;10=F2;4=P;5=P"
            << "" << "4=0.1;5=0.2;10=0.2;11=350" << false << QStringList{"P2=P1", "P4=P2"};
        // A unit as source is stored as its plain number. The two outlets take slots 2 and 4 in
        // the order of their columns, not of the unit numbers.
        QTest::newRow("7 source 3") << 7 << 3 << 2 << 0.0 << "" << "11=350;10=3;4=4;5=2"
            << "" << "4=4;5=2;10=3;11=350" << false << QStringList{"F8=1", "F17=1", "P2=4", "P4=2"};
        QTest::newRow("7 outlets 4 and 4") << 7 << 3 << 2 << 0.0 << "" << "11=350;10=F1;4=4;5=4"
            << same << "" << false << QStringList();
        QTest::newRow("7 outlet 1 empty") << 7 << 3 << 2 << 0.0 << "" << "11=350;10=F1;5=4"
            << destN << "" << false << QStringList();
    }

    {
        // Type 8: fields 10, 12, 11 in screen order, then 12 below 11.
        const QString proc = "Check specified temperature of process output stream for mistakes";
        const QString win = "Check specified inlet temperature of cooling water for mistakes";
        const QString wout = "Check specified outlet temperature of cooling water for mistakes";
        const QString order8 = "Outlet temperature of cooling water is less than the inlet temperature";
        QTest::newRow("8 nothing") << 8 << 3 << 0 << 0.0 << "" << ""
            << proc << "" << false << QStringList();
        QTest::newRow("8 process negative") << 8 << 3 << 0 << 0.0 << "" << "10=-5;12=280;11=300;4=2"
            << proc << "" << false << QStringList();
        QTest::newRow("8 process text") << 8 << 3 << 0 << 0.0 << "" << "10=abc;12=280;11=300;4=2"
            << proc << "" << false << QStringList();
        QTest::newRow("8 water inlet first") << 8 << 3 << 0 << 0.0 << "" << "10=300"
            << win << "" << false << QStringList();
        QTest::newRow("8 water outlet, inlet given") << 8 << 3 << 0 << 0.0 << "" << "10=300;12=280"
            << wout << "" << false << QStringList();
        QTest::newRow("8 water outlet too large") << 8 << 3 << 0 << 0.0 << "" << "10=300;12=280;11=1E+39;4=2"
            << wout << "" << false << QStringList();
        QTest::newRow("8 water 300 and 300") << 8 << 3 << 0 << 0.0 << "" << "10=320;12=300;11=300;4=2"
            << order8 << "" << false << QStringList();
        QTest::newRow("8 water inlet above outlet") << 8 << 3 << 0 << 0.0 << "" << "10=320;12=301;11=300;4=2"
            << order8 << "" << false << QStringList();
        QTest::newRow("8 no destination") << 8 << 3 << 0 << 0.0 << "" << "10=320;12=300;11=301"
            << dest1 << "" << false << QStringList();
        QTest::newRow("8 to unit 2") << 8 << 3 << 0 << 0.0 << "" << "10=320;12=290;11=310;4=2"
            << "" << "3=13;4=2;5=0.02;10=320;11=310;12=290;13=2" << false << QStringList{"F4=WW", "F8=1", "P2=2", "P4=WW"};
        // The component is renamed to water in small letters, which does not count as Water, so
        // column 13 keeps its 7. Columns that are not named here are not compared cell by cell.
        QTest::newRow("8 product, no Water") << 8 << 3 << 0 << 0.0 << "n2=water;13=7" << "10=320;12=300;11=301;4=P"
            << "" << "4=0.1;13=7" << false << QStringList{"F4=WW", "P2=P1", "P4=WW"};
    }

    {
        // Type 9: temperature, pressure, the role rules, only then the source.
        const QString temp9 = "Check specified process temperature for mistakes";
        const QString pres9 = "Check specified process pressure for mistakes";
        const QString source = "Check specified stream starting unit number for mistakes";
        QTest::newRow("9 nothing") << 9 << 3 << 0 << 0.0 << "" << ""
            << temp9 << "" << false << QStringList();
        QTest::newRow("9 pressure") << 9 << 3 << 0 << 0.0 << "" << "11=350;10=F1;4=2;5=3;6=P"
            << pres9 << "" << false << QStringList();
        QTest::newRow("9 pressure too large") << 9 << 3 << 0 << 0.0 << "" << "11=350;12=1E+39;10=F1"
            << pres9 << "" << false << QStringList();
        QTest::newRow("9 role rule before missing source") << 9 << 3 << 0 << 0.0 << "" << "11=350;12=101.3;r2=mis"
            << "Check number of miscible liquids for mistakes" << "" << false << QStringList();
        QTest::newRow("9 three immiscible") << 9 << 3 << 0 << 0.0 << "" << "11=350;12=101.3;r1=imm;r2=imm;r3=imm;10=F1"
            << "Check number of immiscible liquids for mistakes" << "" << false << QStringList();
        QTest::newRow("9 no source") << 9 << 3 << 0 << 0.0 << "" << "11=350;12=101.3;r1=mis;r3=mis;4=2;5=3;6=P"
            << source << "" << false << QStringList();
        // A typed 0 names neither a feed nor a unit and is treated like an empty source.
        QTest::newRow("9 source 0") << 9 << 3 << 0 << 0.0 << "" << "11=350;12=101.3;10=0;4=2;5=3;6=P"
            << source << "" << false << QStringList();
        QTest::newRow("9 no destinations") << 9 << 3 << 0 << 0.0 << "" << "11=350;12=101.3;10=F2"
            << destN << "" << false << QStringList();
        QTest::newRow("9 third destination empty") << 9 << 3 << 0 << 0.0 << "" << "11=350;12=101.3;10=F2;4=2;5=3"
            << destN << "" << false << QStringList();
        QTest::newRow("9 gas and liquid to unit 4") << 9 << 3 << 0 << 0.0 << "" << "11=350;12=101.3;10=F2;4=4;5=4;6=P"
            << same << "" << false << QStringList();
        // Column 13 is the option, 14 to 16 are the counts of miscible, immiscible and gas, and
        // the lists start at 17: 1 and 3, then 2. LastColumn is 16 + 3 = 19. The miscible boxes
        // were given as 3 and 1 and are stored ascending.
        QTest::newRow("9 three components, worked example") << 9 << 3 << 0 << 0.0 << "" << "opt=1;11=373.15;12=101.325;10=F2;r3=mis;r1=mis;r2=nco;4=P;5=4;6=3"
            << "" << "3=19;4=0.1;5=4;6=3;10=0.2;11=373.15;12=101.325;13=1;14=2;15=0;16=1;17=1;18=3;19=2" << false << QStringList{"F13=1", "F17=1", "P1=P1", "P2=4", "P4=3"};
        // Without an option column 13 keeps its 2. No role is ticked, so the record ends with the
        // counts at column 16, and the 9 in column 17 is old data outside it.
        QTest::newRow("9 no option, no boxes: column 13 kept") << 9 << 3 << 0 << 0.0 << "13=2;17=9" << "11=350;12=101.3;10=3;4=2;5=4;6=P"
            << "" << "3=16;10=3;13=2;14=0;15=0;16=0;17=9" << false << QStringList{"F8=1", "F17=1", "P1=2", "P2=4", "P4=P1"};
        // One immiscible liquid alone is allowed, unlike one miscible liquid. Option 2 is stored
        // as 2 in column 13.
        QTest::newRow("9 condensation") << 9 << 3 << 0 << 0.0 << "" << "opt=2;11=350;12=101.3;10=F1;r1=imm;4=P;5=P;6=P"
            << "" << "3=17;4=0.1;5=0.2;6=0.3;10=0.1;13=2;14=0;15=1;16=0;17=1" << false << QStringList{"P1=P1", "P2=P2", "P4=P3"};
    }

    {
        // Type 10: the variant decides.
        const double ws = double(NonProcessWaterSteam), sw = double(NonProcessSatSteam);
        // The preset ws or sw chooses the variant under test. It is the code that shows up again
        // in column 5, 0.03 or 0.04, and the variant decides which temperature the steam is
        // compared with and whether the water box is required.
        QTest::newRow("10 empty") << 10 << 3 << 2 << ws << "" << ""
            << "Check specified temperature of process output stream for mistakes" << "" << false << QStringList();
        QTest::newRow("10 steam empty") << 10 << 3 << 2 << ws << "" << "10=350"
            << "Check specified temperature of saturated steam for mistakes" << "" << false << QStringList();
        // Only the WS variant asks for the water temperature; an SW row below leaves box 12 empty
        // and passes.
        QTest::newRow("10 WS water empty") << 10 << 3 << 2 << ws << "" << "10=350;11=400"
            << "Check specified inlet temperature of water for mistakes" << "" << false << QStringList();
        // In the WS variant the steam is held against the water inlet, column 12, and must be
        // strictly above it.
        QTest::newRow("10 WS equal") << 10 << 3 << 2 << ws << "" << "10=350;11=400;12=400;4=2"
            << "Temperature of saturated steam is less than the inlet water temperature" << "" << false << QStringList();
        // The process outlet at 900 is far above the steam at 400 and passes, since this variant
        // compares the steam only with the water, 300.
        QTest::newRow("10 WS passes") << 10 << 3 << 2 << ws << "" << "10=900;11=400;12=300;4=2"
            << "" << "4=2;5=0.03;10=900;11=400;12=300;13=2" << false << QStringList{"F4=WS", "F8=1", "P2=2", "P4=WS"};
        QTest::newRow("10 SW equal") << 10 << 3 << 2 << sw << "" << "10=400;11=400;4=2"
            << "Temperature of saturated steam is less than the temperature of process stream" << "" << false << QStringList();
        QTest::newRow("10 SW passes, water box empty") << 10 << 3 << 2 << sw << "" << "10=400;11=401;4=P"
            << "" << "4=0.1;5=0.04;10=400;11=401;12=0;13=2" << false << QStringList{"F4=SW", "P2=P1", "P4=SW"};
        // The SW variant does not need box 12, yet what is typed there must still fit single
        // precision, because the column is written.
        QTest::newRow("10 SW water box too large") << 10 << 3 << 2 << sw << "" << "10=400;11=401;12=1E+40;4=P"
            << "Check specified inlet temperature of water for mistakes" << "" << false << QStringList();
    }

    {
        // Type 11: the three numbers, the steam above the vaporization, the role rules.
        const QString vt = "Check specified vaporization temperature for mistakes";
        const QString vp = "Check specified vaporization pressure for mistakes";
        const QString st = "Check specified temperature of saturated steam for mistakes";
        const QString order11 = "Temperature of saturated steam is less than the vaporization temperature";
        QTest::newRow("11 nothing") << 11 << 3 << 0 << 0.0 << "" << ""
            << vt << "" << false << QStringList();
        QTest::newRow("11 pressure") << 11 << 3 << 0 << 0.0 << "" << "10=373;12=400;4=2;5=3"
            << vp << "" << false << QStringList();
        // An empty steam box read as 0 would also fail the comparison with 373; the message shows
        // that the box is tested before the comparison.
        QTest::newRow("11 steam empty, not the comparison") << 11 << 3 << 0 << 0.0 << "" << "10=373;11=101"
            << st << "" << false << QStringList();
        QTest::newRow("11 steam equal") << 11 << 3 << 0 << 0.0 << "" << "10=373;11=101;12=373;4=2;5=3"
            << order11 << "" << false << QStringList();
        QTest::newRow("11 steam below") << 11 << 3 << 0 << 0.0 << "" << "10=373;11=101;12=372.5;4=2;5=3"
            << order11 << "" << false << QStringList();
        QTest::newRow("11 one miscible after the numbers") << 11 << 3 << 0 << 0.0 << "" << "10=373;11=101;12=374;r1=mis;4=2;5=3"
            << "Check number of miscible liquids for mistakes" << "" << false << QStringList();
        QTest::newRow("11 no destinations") << 11 << 3 << 0 << 0.0 << "" << "10=373;11=101;12=374"
            << destN << "" << false << QStringList();
        QTest::newRow("11 same destination") << 11 << 3 << 0 << 0.0 << "" << "10=373;11=101;12=374;4=2;5=2"
            << same << "" << false << QStringList();
        // Component 1 is the gas and components 2 and 3 are miscible, yet the list in columns 17
        // to 19 reads 2, 3, 1: the roles come in the order of their counts, and numbers ascend
        // only inside a role. 0.04 in column 6 carries the caption SW and takes no product number,
        // so column 5 is P1.
        QTest::newRow("11 three components, worked example") << 11 << 3 << 0 << 0.0 << "" << "10=373.15;11=101.325;12=400;r1=nco;r2=mis;r3=mis;4=2;5=P"
            << "" << "3=19;4=2;5=0.1;6=0.04;10=373.15;11=101.325;12=400;13=2;14=2;15=0;16=1;17=2;18=3;19=1" << false << QStringList{"F4=SW", "F8=1", "P1=2", "P2=P1", "P4=SW"};
        // Column 6 is cleared beforehand to show that this OK writes 0.04 itself. No component is
        // called Water, so 5 stays in column 13, and the 9 in column 17 lies behind LastColumn 16.
        QTest::newRow("11 steam 1 K above, no boxes, preset written again") << 11 << 3 << 0 << 0.0 << "6=0;17=9;n2=water;13=5" << "10=373;11=101;12=374;4=4;5=2"
            << "" << "3=16;6=0.04;13=5;14=0;15=0;16=0;17=9" << false << QStringList{"F4=SW", "F8=1", "F17=1", "P1=4", "P2=2", "P4=SW"};
    }

    {
        // Condenser: fields 10, 11, 13, 12, then 13 < 12, then 13 < 10, then the
        // role rules, then the destinations.
        const QString t12 = "10=310;11=100;13=300;12=320";
        // From here to type 17 the cases compare the whole row, so each cell the OK changes must
        // be in the list.
        QTest::newRow("12 nothing") << 12 << 3 << 0 << 0.0 << "" << ""
            << "Check specified condensation temperature for mistakes" << "" << true << QStringList();
        QTest::newRow("12 temperature 1E+39") << 12 << 3 << 0 << 0.0 << "" << "10=1E+39;11=100;13=300;12=320;4=2;5=3"
            << "Check specified condensation temperature for mistakes" << "" << true << QStringList();
        QTest::newRow("12 pressure") << 12 << 3 << 0 << 0.0 << "" << "10=350;11=abc"
            << "Check specified condensation pressure for mistakes" << "" << true << QStringList();
        QTest::newRow("12 both water temperatures empty: inlet first") << 12 << 3 << 0 << 0.0 << "" << "10=350;11=100"
            << "Check inlet temperature of cooling water for mistakes" << "" << true << QStringList();
        QTest::newRow("12 outlet empty") << 12 << 3 << 0 << 0.0 << "" << "10=350;11=100;13=300"
            << "Check outlet temperature of cooling water for mistakes" << "" << true << QStringList();
        QTest::newRow("12 water 300 in, 300 out") << 12 << 3 << 0 << 0.0 << "" << "10=350;11=100;13=300;12=300;4=2;5=3"
            << "Outlet temperature of cooling water is less than the inlet temperature of cooling water" << "" << true << QStringList();
        QTest::newRow("12 water out below in") << 12 << 3 << 0 << 0.0 << "" << "10=350;11=100;13=300;12=290;4=2;5=3"
            << "Outlet temperature of cooling water is less than the inlet temperature of cooling water" << "" << true << QStringList();
        QTest::newRow("12 condensation at the water inlet") << 12 << 3 << 0 << 0.0 << "" << "10=300;11=100;13=300;12=320;4=2;5=3"
            << "Condensation temperature is less than the inlet temperature of cooling water" << "" << true << QStringList();
        QTest::newRow("12 one miscible before the destinations") << 12 << 3 << 0 << 0.0 << "" << t12 + ";r1=mis"
            << "Check number of miscible liquids for mistakes" << "" << true << QStringList();
        QTest::newRow("12 three immiscible") << 12 << 3 << 0 << 0.0 << "" << t12 + ";r1=imm;r2=imm;r3=imm;4=2;5=3"
            << "Check number of immiscible liquids for mistakes" << "" << true << QStringList();
        QTest::newRow("12 no destination") << 12 << 3 << 0 << 0.0 << "" << t12
            << destN << "" << true << QStringList();
        QTest::newRow("12 same destination") << 12 << 3 << 0 << 0.0 << "" << t12 + ";4=2;5=2"
            << same << "" << true << QStringList();
        // Unit 1 is the one being edited, so this is a stream back to itself. The two destinations
        // differ, so the message about equal ones cannot apply.
        QTest::newRow("12 to itself") << 12 << 3 << 0 << 0.0 << "" << t12 + ";4=1;5=2"
            << destN << "" << true << QStringList();
        QTest::newRow("12 water outlet not compared with condensation") << 12 << 3 << 0 << 0.0 << "" << t12 + ";4=2;5=P"
            << "" << "3=17;4=2;5=0.1;10=310;11=100;12=320;13=300;14=2;15=0;16=0;17=0" << true << QStringList{"F4=WW", "F8=1", "P1=2", "P2=P1", "P4=WW"};
        QTest::newRow("12 writes the cooling water again") << 12 << 3 << 0 << 0.0 << "6=0" << t12 + ";4=P;5=P;r3=nco;r1=nco"
            << "" << "3=19;4=0.1;5=0.2;6=0.02;10=310;11=100;12=320;13=300;14=2;15=0;16=0;17=2;18=1;19=3" << true << QStringList{"F4=WW", "P1=P1", "P2=P2", "P4=WW"};
        // The list starts at column 18 whichever role fills it; only the count column tells whose
        // it is, 16 here and 17 for the gases in the row above. Columns 15 and 17 are not listed,
        // so they have to keep their values.
        QTest::newRow("12 two immiscible alone") << 12 << 3 << 0 << 0.0 << "" << t12 + ";4=3;5=4;r3=imm;r1=imm"
            << "" << "3=19;4=3;5=4;10=310;11=100;12=320;13=300;14=2;16=2;18=1;19=3" << true << QStringList{"F4=WW", "F13=1", "F17=1", "P1=3", "P2=4", "P4=WW"};
        QTest::newRow("12 shorter list leaves the old one behind LastColumn") << 12 << 3 << 0 << 0.0 << "3=20;15=2;17=1;18=1;19=3;20=2" << t12 + ";4=2;5=3"
            << "" << "3=17;4=2;5=3;10=310;11=100;12=320;13=300;14=2;15=0;17=0" << true << QStringList{"F4=WW", "F8=1", "F13=1", "P1=2", "P2=3", "P4=WW"};
        QTest::newRow("12 a tick beyond the components is not counted") << 12 << 3 << 0 << 0.0 << "" << t12 + ";4=2;5=3;r5=mis"
            << "" << "3=17;4=2;5=3;10=310;11=100;12=320;13=300;14=2" << true << any;
    }

    {
        // Evaporator stage heated by vapours: the source is required.
        QTest::newRow("13 nothing") << 13 << 3 << 0 << 0.0 << "" << ""
            << "Check specified stage evaporation temperature for mistakes" << "" << true << QStringList();
        QTest::newRow("13 text without a number") << 13 << 3 << 0 << 0.0 << "" << "11=abc;12=374"
            << "Check specified stage evaporation temperature for mistakes" << "" << true << QStringList();
        QTest::newRow("13 vapours empty") << 13 << 3 << 0 << 0.0 << "" << "11=373"
            << "Check specified temperature of used water vapours for mistakes" << "" << true << QStringList();
        QTest::newRow("13 373 and 373") << 13 << 3 << 0 << 0.0 << "" << "11=373;12=373;10=F1;4=2;5=3;6=4"
            << "Temperature of used water vapours is less than the stage evaporation temperature" << "" << true << QStringList();
        QTest::newRow("13 no source before the destinations") << 13 << 3 << 0 << 0.0 << "" << "11=373;12=374"
            << "Check specified stream starting unit number for mistakes" << "" << true << QStringList();
        QTest::newRow("13 no destination") << 13 << 3 << 0 << 0.0 << "" << "11=373;12=374;10=F3"
            << destN << "" << true << QStringList();
        // The clash is between the second and third outlet only, so each pair has to be compared,
        // not just the first outlet with the others.
        QTest::newRow("13 outlets 2 and 3 to one unit") << 13 << 3 << 0 << 0.0 << "" << "11=373;12=374;10=F3;4=2;5=3;6=3"
            << same << "" << true << QStringList();
        // The destination columns do not map to slots in order: 4 goes to slot 2, 5 to slot 1 and
        // 6 to slot 4. Products are numbered by column, so column 5 gets P1 and column 6 gets P2.
        QTest::newRow("13 feed source, two outlets to P") << 13 << 3 << 0 << 0.0 << "" << "11=373;12=374;10=F3;4=2;5=P;6=P"
            << "" << "4=2;5=0.1;6=0.2;10=0.3;11=373;12=374;13=2" << true << QStringList{"F8=1", "P1=P1", "P2=2", "P4=P2"};
        QTest::newRow("13 unit source, 350K") << 13 << 3 << 0 << 0.0 << "" << "11=350K;12=374;10=4;4=4;5=2;6=3"
            << "" << "4=4;5=2;6=3;10=4;11=350;12=374;13=2" << true << QStringList{"F8=1", "F13=1", "F17=1", "P1=2", "P2=4", "P4=3"};
    }

    {
        // Evaporator stage heated by saturated steam: the fraction is bounded
        // from above only; the component is optional; column 6 is the picture's.
        const QString t14 = "10=373;12=374";
        const QString fraction = "Check fraction of one component in main process stream for mistakes";
        QTest::newRow("14 nothing") << 14 << 3 << 0 << 0.0 << "" << ""
            << "Check specified stage evaporation temperature for mistakes" << "" << true << QStringList();
        QTest::newRow("14 vapours before the fraction") << 14 << 3 << 0 << 0.0 << "" << "10=373;11=2"
            << "Check specified temperature of used water vapours for mistakes" << "" << true << QStringList();
        QTest::newRow("14 373 and 373") << 14 << 3 << 0 << 0.0 << "" << "10=373;12=373"
            << "Temperature of of used water vapours is less than the stage evaporation temperature" << "" << true << QStringList();
        QTest::newRow("14 fraction 1.01") << 14 << 3 << 0 << 0.0 << "" << t14 + ";11=1.01;4=2;5=3"
            << fraction << "" << true << QStringList();
        QTest::newRow("14 fraction -1E+39") << 14 << 3 << 0 << 0.0 << "" << t14 + ";11=-1E+39;4=2;5=3"
            << fraction << "" << true << QStringList();
        // The number typed is not 0 but would be stored as 0, and that is refused; an empty box
        // may be stored as 0.
        QTest::newRow("14 fraction lost to zero") << 14 << 3 << 0 << 0.0 << "" << t14 + ";11=1E-50;4=2;5=3"
            << fraction << "" << true << QStringList();
        QTest::newRow("14 same destination") << 14 << 3 << 0 << 0.0 << "" << t14 + ";4=3;5=3"
            << same << "" << true << QStringList();
        QTest::newRow("14 fraction 1") << 14 << 3 << 0 << 0.0 << "" << t14 + ";11=1;4=2;5=3"
            << "" << "4=2;5=3;10=373;11=1;12=374;13=2" << true << QStringList{"F4=SW", "F8=1", "F13=1", "P1=3", "P2=2", "P4=SW"};
        // Column 4 is numbered first and gets P1, but its slot is 2; column 5 gets P2 in slot 1.
        // The picked component goes to column 14 as 3, next to Water's 2 in column 13.
        QTest::newRow("14 fraction -0.5, component picked") << 14 << 3 << 0 << 0.0 << "" << t14 + ";11=-0.5;14=Fibre;4=P;5=P"
            << "" << "4=0.1;5=0.2;10=373;11=-0.5;12=374;13=2;14=3" << true << QStringList{"F4=SW", "P1=P2", "P2=P1", "P4=SW"};
        // The two optional boxes differ when empty: the fraction is written as 0, while the
        // component is not written and leaves the earlier 2 in place.
        QTest::newRow("14 empty fraction, no component keeps column 14") << 14 << 3 << 0 << 0.0 << "14=2" << t14 + ";4=4;5=P"
            << "" << "4=4;5=0.1;10=373;11=0;12=374;13=2" << true << QStringList{"F4=SW", "F17=1", "P1=P1", "P2=4", "P4=SW"};
        QTest::newRow("14 never writes column 6") << 14 << 3 << 0 << 0.0 << "6=0" << t14 + ";4=2;5=3"
            << "" << "4=2;5=3;10=373;12=374;13=2" << true << any;
    }

    {
        // Drier with hot air as a process stream: the source is stored untested.
        const QString oulet = "Check specified oulet temperature of main process stream for mistakes";
        QTest::newRow("15 both temperatures wrong") << 15 << 3 << 0 << 0.0 << "" << "11=0;12=-1"
            << oulet << "" << true << QStringList();
        QTest::newRow("15 cold air empty") << 15 << 3 << 0 << 0.0 << "" << "11=350"
            << "Check specified temperature of cold air output stream for mistakes" << "" << true << QStringList();
        QTest::newRow("15 no destination") << 15 << 3 << 0 << 0.0 << "" << "11=350;12=400"
            << destN << "" << true << QStringList();
        QTest::newRow("15 same destination") << 15 << 3 << 0 << 0.0 << "" << "11=350;12=400;4=2;5=2"
            << same << "" << true << QStringList();
        // No order is asked of the two temperatures, and a missing source is stored as 0 where
        // type 13 would refuse it.
        QTest::newRow("15 no source, cold air colder") << 15 << 3 << 0 << 0.0 << "" << "11=350;12=300;4=P;5=P"
            << "" << "4=0.1;5=0.2;10=0;11=350;12=300;13=2" << true << QStringList{"P2=P1", "P4=P2"};
        QTest::newRow("15 feed source, 350K") << 15 << 3 << 0 << 0.0 << "" << "11=350K;12=400;10=F3;4=4;5=2"
            << "" << "4=4;5=2;10=0.3;11=350;12=400;13=2" << true << QStringList{"F8=1", "F17=1", "P2=4", "P4=2"};
        QTest::newRow("15 unit source") << 15 << 3 << 0 << 0.0 << "" << "10=4;11=350;12=400;4=3;5=P"
            << "" << "4=3;5=0.1;10=4;11=350;12=400;13=2" << true << QStringList{"F13=1", "P2=3", "P4=P1"};
    }

    {
        // Drier with hot air as a non-process stream: humidities in (0, 1]; the
        // air leaves colder than it came (t3 < t2).
        const QString humidity = "Check specified product humidity for mistakes";
        const QString airHumidity = "Check specified hot air inlet humidity for mistakes";
        const QString airOrder = "Temperature of inlet hot water vapours is less than the temperature of outlet cold water";
        QTest::newRow("16 nothing") << 16 << 3 << 0 << 0.0 << "" << ""
            << humidity << "" << true << QStringList();
        QTest::newRow("16 humidity 1.01 hides the rest") << 16 << 3 << 0 << 0.0 << "" << "10=1.01;11=0"
            << humidity << "" << true << QStringList();
        QTest::newRow("16 humidity 0") << 16 << 3 << 0 << 0.0 << "" << "10=0;11=350"
            << humidity << "" << true << QStringList();
        QTest::newRow("16 temperature") << 16 << 3 << 0 << 0.0 << "" << "10=1"
            << "Check specified temperature of main process output stream for mistakes" << "" << true << QStringList();
        QTest::newRow("16 air humidity empty") << 16 << 3 << 0 << 0.0 << "" << "10=1;11=350"
            << airHumidity << "" << true << QStringList();
        QTest::newRow("16 air humidity 1.01") << 16 << 3 << 0 << 0.0 << "" << "10=1;11=350;12=1.01"
            << airHumidity << "" << true << QStringList();
        QTest::newRow("16 hot air temperature") << 16 << 3 << 0 << 0.0 << "" << "10=.1;11=350;12=1;14=300"
            << "Check specified inlet temperature of hot water for mistakes" << "" << true << QStringList();
        QTest::newRow("16 cold air temperature") << 16 << 3 << 0 << 0.0 << "" << "10=.1;11=350;12=1;13=400"
            << "Check specified outlet temperature of cold water for mistakes" << "" << true << QStringList();
        QTest::newRow("16 air 400 in, 400 out") << 16 << 3 << 0 << 0.0 << "" << "10=.1;11=350;12=.5;13=400;14=400;4=2"
            << airOrder << "" << true << QStringList();
        QTest::newRow("16 air leaving warmer") << 16 << 3 << 0 << 0.0 << "" << "10=.1;11=350;12=.5;13=399;14=400;4=2"
            << airOrder << "" << true << QStringList();
        QTest::newRow("16 no destination") << 16 << 3 << 0 << 0.0 << "" << "10=.1;11=350;12=.5;13=400;14=399"
            << dest1 << "" << true << QStringList();
        QTest::newRow("16 to itself") << 16 << 3 << 0 << 0.0 << "" << "10=.1;11=350;12=.5;13=400;14=399;4=1"
            << dest1 << "" << true << QStringList();
        // AA stands at slot 2 on both sides, and the one chosen destination at slot 4. AA is no
        // product, so with a unit as destination both counters stay at 0.
        QTest::newRow("16 air 400 in, 399 out") << 16 << 3 << 0 << 0.0 << "" << "10=0.1;11=350;12=0.5;13=400;14=399;4=2"
            << "" << "4=2;10=0.1;11=350;12=0.5;13=400;14=399;15=2" << true << QStringList{"F2=AA", "F8=1", "P2=AA", "P4=2"};
        QTest::newRow("16 humidities of 1, first product") << 16 << 3 << 0 << 0.0 << "" << "10=1;11=350;12=1;13=400;14=399;4=P"
            << "" << "4=0.1;10=1;11=350;12=1;13=400;14=399;15=2" << true << QStringList{"F2=AA", "P2=AA", "P4=P1"};
        QTest::newRow("16 to a unit of two inlets") << 16 << 3 << 0 << 0.0 << "" << "10=.5;11=350;12=.5;13=400;14=399;4=4"
            << "" << "4=4;10=0.5;11=350;12=0.5;13=400;14=399;15=2" << true << QStringList{"F2=AA", "F17=1", "P2=AA", "P4=4"};
        QTest::newRow("16 keeps column 5") << 16 << 3 << 0 << 0.0 << "5=0.03" << "10=.5;11=350;12=.5;13=400;14=399;4=2"
            << "" << "4=2;10=0.5;11=350;12=0.5;13=400;14=399;15=2" << true << any;
    }

    {
        // Water cooler with air as a process stream: humidity in [0, 1]; the
        // source is stored untested.
        const QString relative = "Check specified relative humidity of hot air output stream for mistakes";
        QTest::newRow("17 both wrong: humidity first") << 17 << 3 << 0 << 0.0 << "" << "11=1.01;12=0"
            << relative << "" << true << QStringList();
        QTest::newRow("17 humidity -0.1") << 17 << 3 << 0 << 0.0 << "" << "11=-0.1;12=300"
            << relative << "" << true << QStringList();
        QTest::newRow("17 humidity lost to zero") << 17 << 3 << 0 << 0.0 << "" << "11=1E-50;12=300;4=P;5=P"
            << relative << "" << true << QStringList();
        QTest::newRow("17 empty humidity passes, temperature") << 17 << 3 << 0 << 0.0 << "" << ""
            << "Check specified temperature of hot air output stream for mistakes" << "" << true << QStringList();
        QTest::newRow("17 no destination") << 17 << 3 << 0 << 0.0 << "" << "11=1;12=300"
            << destN << "" << true << QStringList();
        QTest::newRow("17 same destination") << 17 << 3 << 0 << 0.0 << "" << "11=1;12=300;4=3;5=3"
            << same << "" << true << QStringList();
        QTest::newRow("17 empty humidity and source stored as 0") << 17 << 3 << 0 << 0.0 << "" << "12=300;4=P;5=P"
            << "" << "4=0.1;5=0.2;10=0;11=0;12=300;13=2" << true << QStringList{"P2=P1", "P4=P2"};
        QTest::newRow("17 humidity 1, feed source") << 17 << 3 << 0 << 0.0 << "" << "11=1;12=300;10=F3;4=4;5=P"
            << "" << "4=4;5=0.1;10=0.3;11=1;12=300;13=2" << true << QStringList{"F17=1", "P2=4", "P4=P1"};
    }

    {
        // Type 18: water temperature, humidities in (0, 1], air temperatures, their order, destination.
        const QString water = "Check specified temperature of cold water output stream for mistakes";
        const QString h1 = "Check specified inlet relative humidity of cold air for mistakes";
        const QString h2 = "Check specified outlet relative humidity of hot air for mistakes";
        const QString ta1 = "Check specified inlet temperature of cold air for mistakes";
        const QString ta2 = "Check specified outlet temperature of hot air for mistakes";
        const QString order18 = "Temperature of outlet hot air is less than the temperature of inlet cold air";
        const QString ok18 = "10=300;11=0.4;12=1;13=290;14=310";
        QTest::newRow("18 every box empty") << 18 << 3 << 0 << 0.0 << "" << ""
            << water << "" << false << QStringList();
        QTest::newRow("18 water 0") << 18 << 3 << 0 << 0.0 << "" << "10=0;11=.5;12=.5;13=290;14=310;4=2"
            << water << "" << false << QStringList();
        QTest::newRow("18 humidity in 0") << 18 << 3 << 0 << 0.0 << "" << "10=300;11=0;12=.5;13=290;14=310;4=2"
            << h1 << "" << false << QStringList();
        QTest::newRow("18 humidity in above 1") << 18 << 3 << 0 << 0.0 << "" << "10=300;11=1.01;12=.5;13=290;14=310;4=2"
            << h1 << "" << false << QStringList();
        QTest::newRow("18 humidity in lost to zero") << 18 << 3 << 0 << 0.0 << "" << "10=300;11=1E-50;12=.5;13=290;14=310;4=2"
            << h1 << "" << false << QStringList();
        QTest::newRow("18 humidity in 1, out empty") << 18 << 3 << 0 << 0.0 << "" << "10=300;11=1;13=290;14=310;4=2"
            << h2 << "" << false << QStringList();
        QTest::newRow("18 humidity out 1.5") << 18 << 3 << 0 << 0.0 << "" << "10=300;11=1;12=1.5;13=290;14=310;4=2"
            << h2 << "" << false << QStringList();
        QTest::newRow("18 inlet air empty") << 18 << 3 << 0 << 0.0 << "" << "10=300;11=1;12=1;14=310;4=2"
            << ta1 << "" << false << QStringList();
        QTest::newRow("18 outlet air text") << 18 << 3 << 0 << 0.0 << "" << "10=300;11=1;12=1;13=290;14=hot;4=2"
            << ta2 << "" << false << QStringList();
        // Air temperatures must rise strictly from box 13 to box 14, the reverse of type 16, where
        // they must fall.
        QTest::newRow("18 equal air temperatures") << 18 << 3 << 0 << 0.0 << "" << "10=300;11=1;12=1;13=300;14=300;4=2"
            << order18 << "" << false << QStringList();
        QTest::newRow("18 air cooled") << 18 << 3 << 0 << 0.0 << "" << "10=300;11=1;12=1;13=310;14=290;4=2"
            << order18 << "" << false << QStringList();
        QTest::newRow("18 no destination") << 18 << 3 << 0 << 0.0 << "" << ok18
            << dest1 << "" << false << QStringList();
        // The water at 350 is hotter than the air at 310 and passes, since only the two air
        // temperatures are compared with each other. Column 15 holds 2, the number of Water.
        QTest::newRow("18 to unit 2, water hotter than the air") << 18 << 3 << 0 << 0.0 << "" << "10=350;11=0.4;12=1;13=290;14=310;4=2"
            << "" << "4=2;5=0.05;10=350;11=0.4;12=1;13=290;14=310;15=2;16=0;17=0" << false << QStringList{"F2=AA", "F8=1", "P2=AA", "P4=2"};
        QTest::newRow("18 first product") << 18 << 3 << 0 << 0.0 << "" << ok18 + ";4=P"
            << "" << "3=17;4=0.1;5=0.05" << false << QStringList{"F2=AA", "P2=AA", "P4=P1"};
    }

    {
        // Type 19: two fractions strictly inside (0, 1), fewer heavy components than all.
        const QString light = "Check fraction of light liquid in the heavy phase for mistakes";
        const QString heavy = "Check fraction of heavy liquid in the light phase for mistakes";
        const QString count = "Check number of components consisting heavy phase for mistakes";
        QTest::newRow("19 every box empty") << 19 << 3 << 0 << 0.0 << "" << ""
            << light << "" << false << QStringList();
        QTest::newRow("19 both fractions wrong") << 19 << 3 << 0 << 0.0 << "" << "10=1;11=2;4=2;5=3"
            << light << "" << false << QStringList();
        QTest::newRow("19 light 0") << 19 << 3 << 0 << 0.0 << "" << "10=0;11=.5;4=2;5=3"
            << light << "" << false << QStringList();
        QTest::newRow("19 light text") << 19 << 3 << 0 << 0.0 << "" << "10=abc;11=.5;4=2;5=3"
            << light << "" << false << QStringList();
        QTest::newRow("19 heavy 1") << 19 << 3 << 0 << 0.0 << "" << "10=.999999;11=1;4=2;5=3"
            << heavy << "" << false << QStringList();
        QTest::newRow("19 heavy empty") << 19 << 3 << 0 << 0.0 << "" << "10=.5;4=2;5=3"
            << heavy << "" << false << QStringList();
        // At least one component has to stay out of the heavy phase: three marks of three are
        // refused, two of three pass.
        QTest::newRow("19 all components heavy") << 19 << 3 << 0 << 0.0 << "" << "10=.1;11=.1;m1;m2;m3;4=2;5=3"
            << count << "" << false << QStringList();
        QTest::newRow("19 count before destinations") << 19 << 3 << 0 << 0.0 << "" << "10=.1;11=.1;m1;m2;m3"
            << count << "" << false << QStringList();
        QTest::newRow("19 same destination") << 19 << 3 << 0 << 0.0 << "" << "10=.1;11=.1;4=2;5=2"
            << same << "" << false << QStringList();
        QTest::newRow("19 no second destination") << 19 << 3 << 0 << 0.0 << "" << "10=.1;11=.1;4=2"
            << destN << "" << false << QStringList();
        // Marks 3 and 1 are stored as the count 2 in column 12 and the ascending list 1, 3 in
        // columns 13 and 14. LastColumn is 12 + 2 = 14.
        QTest::newRow("19 components 3 and 1") << 19 << 3 << 0 << 0.0 << "" << "10=.05;11=.02;m3;m1;4=2;5=3"
            << "" << "3=14;4=2;5=3;10=0.05;11=0.02;12=2;13=1;14=3" << false << QStringList{"F8=1", "F13=1", "P2=2", "P4=3"};
        // No mark at all is allowed; the record then ends with the count, at LastColumn 12. 1E-6
        // and 0.999999 are both strictly inside the range.
        QTest::newRow("19 none heavy, two products") << 19 << 3 << 0 << 0.0 << "" << "10=1E-6;11=0.999999;4=P;5=P"
            << "" << "3=12;4=0.1;5=0.2;12=0" << false << QStringList{"P2=P1", "P4=P2"};
        // m4 has no component. Counted, it would make three marks for three components and the OK
        // would be refused; ignored, it leaves the count at 2.
        QTest::newRow("19 a mark beyond ComponentCount") << 19 << 3 << 0 << 0.0 << "" << "10=.5;11=.5;m1;m2;m4;4=P;5=4"
            << "" << "3=14;12=2;13=1;14=2;15=0" << false << QStringList{"F17=1", "P2=P1", "P4=4"};
    }

    {
        // Type 20: temperature, pressure, the recoveries in order; source and option untested.
        const QString temp20 = "Check specified processing temperature for mistakes";
        const QString pres20 = "Check specified processing pressure for mistakes";
        QTest::newRow("20 every box empty") << 20 << 3 << 0 << 0.0 << "" << ""
            << temp20 << "" << false << QStringList();
        QTest::newRow("20 temperature 0") << 20 << 3 << 0 << 0.0 << "" << "11=0;12=Undefined;4=2;5=3"
            << temp20 << "" << false << QStringList();
        QTest::newRow("20 pressure empty") << 20 << 3 << 0 << 0.0 << "" << "11=Undefined;4=2;5=3"
            << pres20 << "" << false << QStringList();
        QTest::newRow("20 recovery 1.5 names Water") << 20 << 3 << 0 << 0.0 << "" << "11=300;12=100;c1=1;c2=1.5;c3=0;4=2;5=3"
            << "Check specified fraction of component Water for mistakes" << "" << false << QStringList();
        // -0.01 for Sugar and 1.01 for Fibre are both out of range; the recoveries are checked in
        // component order and only the first failure is named.
        QTest::newRow("20 two wrong, the first named") << 20 << 3 << 0 << 0.0 << "" << "11=300;12=100;c1=-0.01;c3=1.01;4=2;5=3"
            << "Check specified fraction of component Sugar for mistakes" << "" << false << QStringList();
        QTest::newRow("20 recovery lost to zero") << 20 << 3 << 0 << 0.0 << "" << "11=300;12=100;c3=1E-50;4=2;5=3"
            << "Check specified fraction of component Fibre for mistakes" << "" << false << QStringList();
        QTest::newRow("20 recoveries before destinations") << 20 << 3 << 0 << 0.0 << "" << "11=300;12=100;c1=2"
            << "Check specified fraction of component Sugar for mistakes" << "" << false << QStringList();
        QTest::newRow("20 both to unit 3") << 20 << 3 << 0 << 0.0 << "" << "11=300;12=100;4=3;5=3"
            << same << "" << false << QStringList();
        // Recoveries go to columns 14 to 16, one per component, so LastColumn is 13 + 3 = 16. The
        // ends 0 and 1 pass, F3 becomes 0.3, and without an option column 13 is 0.
        QTest::newRow("20 0 and 1 pass, no option, source F3") << 20 << 3 << 0 << 0.0 << "" << "11=Undefined;12=Undefined;10=F3;c1=0;c2=1;c3=.5;4=2;5=4"
            << "" << "3=16;4=2;5=4;10=0.3;11=0;12=0;13=0;14=0;15=1;16=0.5" << false << QStringList{"F8=1", "F17=1", "P2=2", "P4=4"};
        QTest::newRow("20 option 2, source 4, empty recoveries, two products") << 20 << 3 << 0 << 0.0 << "" << "opt=2;11=350;12=101.3;10=4;4=P;5=P"
            << "" << "4=0.1;5=0.2;10=4;11=350;12=101.3;13=2;14=0;15=0;16=0" << false << QStringList{"P2=P1", "P4=P2"};
        QTest::newRow("20 source left empty") << 20 << 3 << 0 << 0.0 << "" << "opt=1;11=350;12=101.3;c1=1;4=P;5=2"
            << "" << "10=0;13=1;14=1" << false << QStringList{"F8=1", "P2=P1", "P4=2"};
    }

    {
        // Type 21: separation kind first, temperature only in mode 3, pressure, class rules.
        const QString kind = "Type of separation is not specified";
        const QString temp21 = "Check specified temperature of process for mistakes";
        const QString pres21 = "Check specified pressure of process for mistakes";
        QTest::newRow("21 every box empty") << 21 << 3 << 0 << 0.0 << "" << ""
            << kind << "" << false << QStringList();
        // The later boxes are wrong too: temperature, pressure, one miscible liquid and equal
        // destinations. Only the missing kind is reported.
        QTest::newRow("21 kind first, whatever else is wrong") << 21 << 3 << 0 << 0.0 << "" << "opt=3;11=0;12=0;r1=mis;4=2;5=2"
            << kind << "" << false << QStringList();
        QTest::newRow("21 mode 3, box empty") << 21 << 3 << 0 << 0.0 << "" << "t1;opt=3;12=100;4=2;5=3"
            << temp21 << "" << false << QStringList();
        QTest::newRow("21 mode 3, undefined in small letters") << 21 << 3 << 0 << 0.0 << "" << "t1;opt=3;11=undefined;12=100;4=2;5=3"
            << temp21 << "" << false << QStringList();
        // abc in the temperature box goes unnoticed in mode 1 and the missing pressure is
        // reported. The box counts only in mode 3.
        QTest::newRow("21 mode 1, temperature not looked at") << 21 << 3 << 0 << 0.0 << "" << "t2;opt=1;11=abc;4=2;5=3"
            << pres21 << "" << false << QStringList();
        QTest::newRow("21 no mode, pressure 0") << 21 << 3 << 0 << 0.0 << "" << "t2;12=0;4=2;5=3"
            << pres21 << "" << false << QStringList();
        QTest::newRow("21 one miscible") << 21 << 3 << 0 << 0.0 << "" << "t1;12=100;r2=mis;4=2;5=3"
            << "Check number of miscible liquids for mistakes" << "" << false << QStringList();
        QTest::newRow("21 three immiscible") << 21 << 3 << 0 << 0.0 << "" << "t1;12=100;r1=imm;r2=imm;r3=imm;4=2;5=3"
            << "Check number of immiscible liquids for mistakes" << "" << false << QStringList();
        QTest::newRow("21 class rules before destinations") << 21 << 3 << 0 << 0.0 << "" << "t1;12=100;r2=mis"
            << "Check number of miscible liquids for mistakes" << "" << false << QStringList();
        QTest::newRow("21 same destination") << 21 << 3 << 0 << 0.0 << "" << "t1;12=100;4=3;5=3"
            << same << "" << false << QStringList();
        // LastColumn is 17 even with nothing ticked, because this record ends with a 0 one column
        // past its lists, whereas types 9 and 11 stop at 16 in that case.
        QTest::newRow("21 no mode, condensation, nothing ticked") << 21 << 3 << 0 << 0.0 << "" << "t2;12=101.3;4=2;5=3"
            << "" << "3=17;4=2;5=3;10=0;11=0;12=101.3;13=2;14=0;15=0;16=0;17=0" << false << QStringList{"F8=1", "F13=1", "P2=2", "P4=3"};
        // Lists from column 17: miscible 1 and 3, then gas 2, then the closing 0 in column 20,
        // which is LastColumn, 17 + 3. The undefined temperature is stored as 0, and column 10
        // holds the mode 3.
        QTest::newRow("21 mode 3 undefined, miscible 3 and 1, gas 2") << 21 << 3 << 0 << 0.0 << "" << "t1;opt=3;11=Undefined;12=50;r3=mis;r1=mis;r2=nco;4=P;5=2"
            << "" << "3=20;4=0.1;10=3;11=0;12=50;13=1;14=2;15=0;16=1;17=1;18=3;19=2;20=0" << false << QStringList{"F8=1", "P2=P1", "P4=2"};
        QTest::newRow("21 mode 3 at 350") << 21 << 3 << 0 << 0.0 << "" << "t1;opt=3;11=350;12=50;4=P;5=P"
            << "" << "10=3;11=350;13=1" << false << QStringList{"P2=P1", "P4=P2"};
    }

    {
        // Type 22: phase, key component, fraction in (0, 1], temperature in mode 3, destination.
        const QString phase = "Check specified phase of output stream for mistakes";
        const QString key = "Check component name for mistakes";
        const QString fraction = "Check transformation fraction of key component for mistakes";
        const QString temp22 = "Check specified temperature of output stream for mistakes";
        QTest::newRow("22 every box empty") << 22 << 3 << 0 << 0.0 << "" << ""
            << phase << "" << false << QStringList();
        QTest::newRow("22 no key component") << 22 << 3 << 0 << 0.0 << "" << "10=Gas;13=.5;4=2"
            << key << "" << false << QStringList();
        QTest::newRow("22 fraction empty") << 22 << 3 << 0 << 0.0 << "" << "10=Gas;14=Water;4=2"
            << fraction << "" << false << QStringList();
        QTest::newRow("22 fraction 0") << 22 << 3 << 0 << 0.0 << "" << "10=Gas;14=Water;13=0;4=2"
            << fraction << "" << false << QStringList();
        QTest::newRow("22 fraction -0.5") << 22 << 3 << 0 << 0.0 << "" << "10=Gas;14=Water;13=-0.5;4=2"
            << fraction << "" << false << QStringList();
        QTest::newRow("22 fraction 1.01") << 22 << 3 << 0 << 0.0 << "" << "10=Gas;14=Water;13=1.01;4=2"
            << fraction << "" << false << QStringList();
        QTest::newRow("22 mode 3, box empty after Enter") << 22 << 3 << 0 << 0.0 << "" << "opt=3;10=Gas;14=Water;13=1;4=2"
            << temp22 << "" << false << QStringList();
        QTest::newRow("22 mode 3 before the destination") << 22 << 3 << 0 << 0.0 << "" << "opt=3;10=Gas;14=Water;13=1;12=0"
            << temp22 << "" << false << QStringList();
        QTest::newRow("22 no destination") << 22 << 3 << 0 << 0.0 << "" << "opt=1;10=Gas;14=Water;13=1"
            << dest1 << "" << false << QStringList();
        // The factors have no range of their own, and negative ones pass below, but each must fit
        // single precision. The message names the component whose factor does not.
        QTest::newRow("22 factor too large names it") << 22 << 3 << 0 << 0.0 << "" << "opt=1;10=Gas;14=Water;13=1;c2=1E+39;4=2"
            << "Check stoichiometric factor of component Water for mistakes" << "" << false << QStringList();
        // -1E-60 would be stored as 0, the same as an empty box, so the typed factor would be lost
        // without notice; it is refused instead.
        QTest::newRow("22 factor lost to zero names it") << 22 << 3 << 0 << 0.0 << "" << "10=Gas;14=Water;13=1;c1=-1E-60;4=2"
            << "Check stoichiometric factor of component Sugar for mistakes" << "" << false << QStringList();
        // Phase in 10, mode in 11, temperature in 12, fraction in 13, key component in 14 and the
        // factors from 15 on, one per component. LastColumn is 14 + 3 = 17.
        QTest::newRow("22 worked example: mode 3 at 350, first product") << 22 << 3 << 0 << 0.0 << "" << "opt=3;10=Liquid;14=Fibre;13=.75;12=350;c1=-1;c2=0.5;c3=2;4=P"
            << "" << "3=17;4=0.1;10=2;11=3;12=350;13=0.75;14=3;15=-1;16=0.5;17=2" << false << QStringList{"P3=P1"};
        // In mode 1 the typed 400 is not used and column 12 is 0. The empty factors fill columns
        // 15 to 17 with 0.
        QTest::newRow("22 adiabatic with a temperature typed") << 22 << 3 << 0 << 0.0 << "" << "opt=1;12=400;10=Undefined;14=Sugar;13=1;4=2"
            << "" << "4=2;10=0;11=1;12=0;13=1;14=1;15=0;16=0;17=0" << false << QStringList{"F8=1", "P3=2"};
        QTest::newRow("22 mode 3 undefined") << 22 << 3 << 0 << 0.0 << "" << "opt=3;12=Undefined;10=Gas;14=Sugar;13=1;4=2"
            << "" << "10=3;11=3;12=0" << false << QStringList{"F8=1", "P3=2"};
        // A fraction as small as 0.000001 passes, since the range excludes only 0 at its lower
        // end. Without a mode the text abc does no harm.
        QTest::newRow("22 no mode, temperature not looked at") << 22 << 3 << 0 << 0.0 << "" << "12=abc;10=Sol/Liq/Gas;14=Water;13=0.000001;4=3"
            << "" << "10=7;11=0;12=0;13=0.000001;14=2" << false << QStringList{"F13=1", "P3=3"};
    }
}

// Runs one case on unit 1. A refusal is compared with everything taken before the call and the
// test ends. An accepted OK is checked first against the case's own cells and labels, then against
// shared rules: the picture's columns stay, nothing changes past LastColumn or in an outlet the
// unit lacks, and the counters fit the products.
void TestUnitDataChecks::everyType()
{
    QFETCH(int, type);
    QFETCH(int, components);
    QFETCH(int, outlets);
    QFETCH(double, preset);
    QFETCH(QString, before);
    QFETCH(QString, entries);
    QFETCH(QString, message);
    QFETCH(QString, cells);
    QFETCH(bool, only);
    QFETCH(QStringList, labels);

    FlowsheetModel &m = Model();
    // The order matters: the unit is set up first, the presets then overwrite parts of it, and
    // rowBefore is taken last, so a kept preset compares as unchanged.
    SetUpUnit(m, type, components, outlets, float(preset));
    SetCells(m, 1, before);
    // The diagram starts without labels, so each inlet is free and StreamLabels lists just what
    // this OK wrote.
    DiagramState d;
    const DiagramState diagramBefore = d;
    const QStringList rowBefore = Row(m, 1, 100);
    QCOMPARE(UnitDataOk(UnitTypeRowOf(type), Entries(entries), m, d), message);
    if (!message.isEmpty()) {
        // A refusal has to come before the first write. Comparing the row, both counters and the
        // diagram catches an OK that stores a few cells and then finds a later box wrong.
        QCOMPARE(Row(m, 1, 100), rowBefore);
        QCOMPARE(m.UnitProductCount(1), std::int16_t(0));
        QCOMPARE(m.ProductCount, std::int16_t(0));
        QVERIFY(d == diagramBefore);
        return;
    }
    // only chooses the comparison. When true, the expected row is the old one with the named cells
    // replaced; when false, just the named cells are looked at, and the shared rules further down
    // are left to catch stray writes.
    if (only) {
        QStringList want = rowBefore;
        for (const QString &part : cells.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const int eq = part.indexOf(QLatin1Char('='));
            // float and nine digits give the same text as a stored cell: 0.1 becomes 0.100000001
            // on both sides. Comparing with the typed text would fail.
            want[part.left(eq).toInt() - 1] = QString::number(double(float(part.mid(eq + 1).toDouble())), 'g', 9);
        }
        QCOMPARE(Row(m, 1, 100), want);
    } else {
        TV_CHECKED(CompareCells(m, cells));
    }
    if (labels != QStringList{"*"})
        QCOMPARE(StreamLabels(d), labels);
    const QStringList rowAfter = Row(m, 1, 100);
    // Columns 1, 2 and 9 are the type picture's, and so is column 3 unless
    // the type counts its own LastColumn.
    for (int col : {1, 2, 9})
        QCOMPARE(rowAfter.at(col - 1), rowBefore.at(col - 1));
    // WritesLastColumn separates the types that set column 3 themselves, such as type 12 with its
    // component lists, from those where the picture's value must survive.
    if (!WritesLastColumn(UnitTypeRowOf(type)))
        QCOMPARE(rowAfter.at(2), rowBefore.at(2));
    // Nothing is written past the record's last column, nor into an outlet
    // the unit does not have.
    const int last = int(m.UnitTable(1, ColLastColumn));
    // mid(last) starts at column last + 1, because the list counts from 0. LastColumn is read
    // after the OK, so for a record that became shorter this also covers the old list entries left
    // behind it.
    QCOMPARE(rowAfter.mid(last), rowBefore.mid(last));
    // Outlet j is stored in column 3 + j, which is index 2 + j in the list. A type 3 unit with two
    // outlets must leave column 6 and the outlet columns after it alone.
    for (int j = m.OutletCount + 1; j <= MaxOutlets; ++j)
        QCOMPARE(rowAfter.at(2 + j), rowBefore.at(2 + j));
    // The counters follow the products of this OK.
    QCOMPARE(int(m.UnitProductCount(1)), ProductsOf(m, 1));
    QCOMPARE(int(m.ProductCount), ProductsOf(m, 1));
}

// The limit of 9 is tested from both sides: a count that the new products bring to exactly 9, and
// one that they take past it. The labels belong to unit 3, whose slots 1 to 5 are numbered 11 to
// 15, so P13 is its slot 3.
void TestUnitDataChecks::productNumbering_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("before");   // products of units 1 and 2
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("cells");   // of unit 3
    QTest::addColumn<QStringList>("labels");

    const QString limit = "Total number of product streams is higher than 9";
    QTest::newRow("one-outlet, 9 before") << 2 << 9 << "10=Undefined;4=P" << limit << "" << QStringList();
    QTest::newRow("one-outlet, 8 before") << 2 << 8 << "10=Undefined;4=P" << "" << "" << QStringList{"P13=P9"};
    QTest::newRow("one-outlet, 9 before, unit destination") << 2 << 9 << "10=Undefined;4=4" << "" << "" << QStringList{"F17=3", "P13=4"};
    // The first P would be number 9 and fits; the second makes 10. The whole OK is refused,
    // including the outlet that did fit.
    QTest::newRow("multi, 8 before, second P refused") << 7 << 8 << "11=300;10=F1;4=P;5=P" << limit << "" << QStringList();
    QTest::newRow("multi, 7 before") << 7 << 7 << "11=300;10=F1;4=P;5=P" << "" << "" << QStringList{"P12=P8", "P14=P9"};
    // A steam evaporator's steam outlet takes no number.
    const QString t11 = "10=373;11=101;12=400;4=P;5=P";
    // 0.04 in column 6 is not a product, so columns 4 and 5 use up 8 and 9 exactly. If the SW
    // outlet took a number, this would be refused.
    QTest::newRow("7 before: P8 and P9") << 11 << 7 << t11 << "" << "4=0.8;5=0.9;6=0.04" << QStringList{"F14=SW", "P11=P8", "P12=P9", "P14=SW"};
    QTest::newRow("8 before: refused") << 11 << 8 << t11 << limit << "" << QStringList();
    const QString t12 = "10=310;11=100;13=300;12=320;4=P;5=P";
    QTest::newRow("12, 8 before") << 12 << 8 << t12 << limit << "" << QStringList();
    QTest::newRow("12, 7 before") << 12 << 7 << t12 << "" << "" << QStringList{"F14=WW", "P11=P8", "P12=P9", "P14=WW"};
    const QString t13 = "11=373;12=374;10=F1;4=P;5=P;6=P";
    QTest::newRow("13, 7 before") << 13 << 7 << t13 << limit << "" << QStringList();
    QTest::newRow("13, 6 before") << 13 << 6 << t13 << "" << "" << QStringList{"P11=P8", "P12=P7", "P14=P9"};
    const QString t14 = "10=373;12=374;4=P;5=P";
    QTest::newRow("14, 8 before") << 14 << 8 << t14 << limit << "" << QStringList();
    QTest::newRow("14, 7 before") << 14 << 7 << t14 << "" << "" << QStringList{"F14=SW", "P11=P9", "P12=P8", "P14=SW"};
    const QString t15 = "11=350;12=300;4=P;5=P";
    QTest::newRow("15, 8 before") << 15 << 8 << t15 << limit << "" << QStringList();
    QTest::newRow("15, 7 before") << 15 << 7 << t15 << "" << "" << QStringList{"P12=P8", "P14=P9"};
    const QString t16 = "10=.5;11=350;12=.5;13=400;14=399;4=P";
    QTest::newRow("16, 9 before") << 16 << 9 << t16 << limit << "" << QStringList();
    QTest::newRow("16, 8 before") << 16 << 8 << t16 << "" << "" << QStringList{"F12=AA", "P12=AA", "P14=P9"};
    // Nine products already exist, but an outlet to unit 4 needs no number. F17=3 names unit 3 as
    // the sender.
    QTest::newRow("16, 9 before, unit destination") << 16 << 9 << "10=.5;11=350;12=.5;13=400;14=399;4=4" << "" << ""
                                                    << QStringList{"F12=AA", "F17=3", "P12=AA", "P14=4"};
    const QString t17 = "12=300;4=P;5=P";
    QTest::newRow("17, 8 before") << 17 << 8 << t17 << limit << "" << QStringList();
    QTest::newRow("17, 7 before") << 17 << 7 << t17 << "" << "" << QStringList{"P12=P8", "P14=P9"};
}

// Unit 3 after units 1 and 2 with `before` products between them.
void TestUnitDataChecks::productNumbering()
{
    QFETCH(int, type);
    QFETCH(int, before);
    QFETCH(QString, entries);
    QFETCH(QString, message);
    QFETCH(QString, cells);
    QFETCH(QStringList, labels);
    FlowsheetModel &m = Model();
    SetUpUnit(m, type, 3, 0, 0, 3);
    // An odd count is split without loss, 7 into 3 and 4. The next product's number follows from
    // the units before the current one, so both their counters are filled, and ProductCount gets
    // the sum.
    m.UnitProductCount(1) = std::int16_t(before / 2);
    m.UnitProductCount(2) = std::int16_t(before - before / 2);
    m.ProductCount = std::int16_t(before);
    DiagramState d;
    const DiagramState empty = d;
    const QStringList rowBefore = Row(m, 3, 100);
    QCOMPARE(UnitDataOk(UnitTypeRowOf(type), Entries(entries), m, d), message);
    if (!message.isEmpty()) {
        QCOMPARE(m.ProductCount, std::int16_t(before));
        QCOMPARE(m.UnitProductCount(3), std::int16_t(0));
        QCOMPARE(Row(m, 3, 100), rowBefore);
        QVERIFY(d == empty);
        return;
    }
    TV_CHECKED(CompareCells(m, cells, 3));
    QCOMPARE(StreamLabels(d), labels);
    QCOMPARE(int(m.UnitProductCount(3)), ProductsOf(m, 3));
    QCOMPARE(int(m.ProductCount), before + m.UnitProductCount(3));
    // Each "P" outlet stores the ProductId of its label's number.
    for (int j = 1; j <= MaxOutlets; ++j) {
        const float v = m.UnitTable(3, 3 + j);
        if (IsProductCode(v) && NonProcessLabel(v).isEmpty())
            QVERIFY(std::any_of(labels.begin(), labels.end(), [v](const QString &l) {
                return l.endsWith(QStringLiteral("=P%1").arg(int(std::lround(v * 10))));
            }));
    }
}

// The three outlets are a product, a unit with a free inlet and a unit whose only inlet is taken.
// The last one fails, so whatever was worked out for the first two must be dropped, not written as
// it goes.
void TestUnitDataChecks::failedMultiOutletOkChangesNothing()
{
    // Outlets "2", "5" where the second destination has no free inlet: unit
    // 2's inlet stays empty, and the counters stay as they were.
    FlowsheetModel &m = Model();
    SetUpUnit(m, 3, 3, 3);
    // Unit 5 is added by hand, with number, type and one inlet, so that it is a proper destination
    // and only its taken inlet can refuse the stream.
    m.UnitCount = 5;
    m.UnitTable(5, ColUnitNo) = 5;
    m.UnitTable(5, ColUnitType) = 2;
    m.UnitTable(5, ColInletCount) = 1;
    m.UnitProductCount(1) = 4;   // stale, from an earlier try
    m.ProductCount = 6;
    DiagramState d;
    // Slot 3 is the one inlet a unit of type 2 has here; a caption in it marks the inlet as taken.
    d.LblF(StreamLabelIndex(5, 3)).caption = "F1";
    const Snapshot before = Take(m, d);
    QCOMPARE(UnitDataOk(UnitTypeRowOf(3), Entries("10=.3;11=.3;12=.4;4=P;5=2;6=5"), m, d),
             QStringLiteral("Check streams destination for mistakes"));
    QCOMPARE(Row(m, 1, 100), before.row);
    // Four and six are the stale values set above. A counter reset or raised before the outlets
    // were all accepted would show here.
    QCOMPARE(m.UnitProductCount(1), std::int16_t(4));
    QCOMPARE(m.ProductCount, std::int16_t(6));
    QVERIFY(d == before.diagram);
    QVERIFY(d.LblF(StreamLabelIndex(2, 3)).caption.isEmpty());
}

// A destination must be another unit inside the list: not the unit itself, not 0, not above
// UnitCount. 11 is also past the end of the unit table, so it has to be refused before the table
// is read with it.
void TestUnitDataChecks::destinationsThatNameNoUnitAreRefused_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("message");
    QTest::newRow("one-outlet, itself") << 2 << "10=5;4=1" << "Check stream destination for mistakes";
    QTest::newRow("one-outlet, beyond UnitCount") << 2 << "10=5;4=7" << "Check stream destination for mistakes";
    QTest::newRow("one-outlet, beyond the table") << 2 << "10=5;4=11" << "Check stream destination for mistakes";
    QTest::newRow("one-outlet, zero") << 2 << "10=5;4=0" << "Check stream destination for mistakes";
    QTest::newRow("multi, itself second") << 7 << "11=300;10=F1;4=2;5=1" << "Check streams destination for mistakes";
    QTest::newRow("multi, beyond UnitCount") << 7 << "11=300;10=F1;4=9;5=2" << "Check streams destination for mistakes";
}

void TestUnitDataChecks::destinationsThatNameNoUnitAreRefused()
{
    QFETCH(int, type);
    QFETCH(QString, entries);
    QFETCH(QString, message);
    FlowsheetModel &m = Model();
    SetUpUnit(m, type);
    // Rows beyond UnitCount hold leftovers that must not be looked at.
    m.UnitTable(7, ColUnitType) = 2;
    // With a type and an inlet, row 7 looks like a usable unit, so a check that went by the table
    // alone would accept destination 7.
    m.UnitTable(7, ColInletCount) = 1;
    DiagramState d;
    const Snapshot before = Take(m, d);
    QCOMPARE(UnitDataOk(UnitTypeRowOf(type), Entries(entries), m, d), message);
    QVERIFY(d == before.diagram);
    QCOMPARE(Row(m, 1, 100), before.row);
}

// LastColumn has to agree with the outlet count. For type 3 it is 9 + outlets, so 2 outlets need
// 11 and 12 does not fit. For type 4 it is 9 + outlets x (components + 1): with three components 2
// outlets need 17, 3 need 21, and 18 lies between. The counts 0, 6 and 7 come with a LastColumn
// that follows the formula, so there the count itself is what is refused.
void TestUnitDataChecks::badOutletCountRefuses_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("outletCount");
    QTest::addColumn<double>("lastColumn");
    QTest::newRow("3, count 0") << 3 << 0 << 9.0;
    QTest::newRow("3, count 6") << 3 << 6 << 15.0;
    QTest::newRow("3, LastColumn does not fit") << 3 << 2 << 12.0;
    QTest::newRow("4, count 7") << 4 << 7 << 37.0;
    QTest::newRow("4, between two counts") << 4 << 2 << 18.0;
}

void TestUnitDataChecks::badOutletCountRefuses()
{
    QFETCH(int, type);
    QFETCH(int, outletCount);
    QFETCH(double, lastColumn);
    FlowsheetModel &m = Model();
    SetUpUnit(m, type, 3, 2);
    m.OutletCount = std::int16_t(outletCount);
    m.UnitTable(1, ColLastColumn) = float(lastColumn);
    // A modify pass with a filled column 4 would normally give a prefill, so the inactive plan is
    // due to the outlet count.
    m.ModifyDataMode = 1;
    m.UnitTable(1, 4) = 2;
    QCOMPARE(DestinationFieldCount(UnitTypeRowOf(type), m, 1), 0);
    QVERIFY(!PlanPrefill(UnitTypeRowOf(type), m, 1).active);
    DiagramState d;
    const Snapshot before = Take(m, d);
    // With 2 outlets the fractions, the grid and the destinations in this text are good, so
    // nothing typed explains the refusal. For 6 outlets the five halves add up to more than 1, yet
    // the destinations message still appears, so the outlet count is tested before the fractions.
    const QString all = "10=.5;11=.5;12=.5;13=.5;14=.5;4=2;5=3;6=4;7=P;8=P;g1.1=1;g1.2=1;g1.3=1";
    QCOMPARE(UnitDataOk(UnitTypeRowOf(type), Entries(all), m, d), QStringLiteral("Check streams destination for mistakes"));
    QCOMPARE(Row(m, 1, 100), before.row);
    QVERIFY(d == before.diagram);
}

void TestUnitDataChecks::productCountsAreSetAfterEveryOk()
{
    // A modify pass: unit 1 had a product; now its one outlet goes to a unit.
    FlowsheetModel &m = Model();
    SetUpUnit(m, 2);
    m.UnitProductCount(1) = 1;
    // The total of 3 is more than unit 1's single product. Adjusting it by the difference would
    // give 2; the result has to be 0, the products counted afresh up to the current unit.
    m.ProductCount = 3;
    DiagramState d;
    QCOMPARE(UnitDataOk(UnitTypeRowOf(2), Entries("10=5;4=2"), m, d), QString());
    QCOMPARE(m.UnitProductCount(1), std::int16_t(0));
    QCOMPARE(m.ProductCount, std::int16_t(0));

    // Unit 2 with a product after unit 1's: counted from the units before.
    m.CurrentUnit = 2;
    // Unit 1 now claims two products, so unit 2's first is number 3, stored as ProductId(3) with
    // the caption P3.
    m.UnitProductCount(1) = 2;
    QCOMPARE(UnitDataOk(UnitTypeRowOf(2), Entries("10=5;4=P"), m, d), QString());
    QCOMPARE(m.UnitTable(2, 4), ProductId(3));
    QCOMPARE(m.ProductCount, std::int16_t(3));
    QCOMPARE(d.LblP(StreamLabelIndex(2, 3)).caption, QStringLiteral("P3"));
}

void TestUnitDataChecks::evaporatorWithProductsBefore()
{
    // Gas product to "P", liquid to unit 4, medium to "P", two products before.
    FlowsheetModel &m = Model();
    SetUpUnit(m, 2);
    // Unit 3 is turned into a type 9 unit by hand, since SetUpUnit was asked for type 2.
    // OutletCount is set to match, as type 9 has three outlets.
    m.UnitTable(3, ColUnitType) = 9;
    m.UnitTable(3, ColInletCount) = 2;
    m.OutletCount = 3;
    m.CurrentUnit = 3;
    m.UnitProductCount(1) = 1;
    m.UnitProductCount(2) = 1;
    m.ProductCount = 2;
    DiagramState d;
    QCOMPARE(UnitDataOk(UnitTypeRowOf(9), Entries("11=350;12=101.3;10=F1;4=P;5=4;6=P"), m, d), QString());
    // The counters of units 1 and 2 add up to 2, so the gas becomes product 3. The liquid goes to
    // unit 4 and takes no number, which makes the third outlet product 4, not 5.
    QCOMPARE(m.UnitTable(3, 4), ProductId(3));
    QCOMPARE(m.UnitTable(3, 5), 4.0f);
    QCOMPARE(m.UnitTable(3, 6), ProductId(4));
    QCOMPARE(m.ProductCount, std::int16_t(4));
    QCOMPARE(StreamLabels(d), (QStringList{"F17=3", "P11=P3", "P12=4", "P14=P4"}));
}

// The first three OKs share one diagram, because the labels in it are what marks an inlet as
// taken. Units 1 and 2 fill slots 2 and 4 of unit 4; for unit 3 nothing is left, and it gets the
// destination message.
void TestUnitDataChecks::inletSlotsFillInOrder()
{
    // A two-inlet destination takes slots 2 and 4, then refuses a third.
    FlowsheetModel &m = Model();
    SetUpUnit(m, 2);
    DiagramState d;
    for (int u = 1; u <= 3; ++u) {
        m.CurrentUnit = std::int16_t(u);
        const QString want = u < 3 ? QString() : QStringLiteral("Check stream destination for mistakes");
        QCOMPARE(UnitDataOk(UnitTypeRowOf(2), Entries("10=5;4=4"), m, d), want);
    }
    QCOMPARE(d.LblF(StreamLabelIndex(4, 2)).caption, QStringLiteral("1"));
    QCOMPARE(d.LblF(StreamLabelIndex(4, 4)).caption, QStringLiteral("2"));
    // Type 8, 16 and 1 destinations of one inlet take slots 2, 4 and 3.
    const int types[] = {8, 16, 1};
    const int slotsOf[] = {2, 4, 3};
    // types and slotsOf are read in pairs: type 8 is entered at slot 2, type 16 at slot 4 and type
    // 1 at slot 3. Each pass sets the model up again and takes a new diagram, so unit 2's inlet is
    // free again.
    for (int i = 0; i < 3; ++i) {
        SetUpUnit(m, 2);
        m.UnitTable(2, ColUnitType) = float(types[i]);
        DiagramState fresh;
        QCOMPARE(UnitDataOk(UnitTypeRowOf(2), Entries("10=5;4=2"), m, fresh), QString());
        QCOMPARE(fresh.LblF(StreamLabelIndex(2, slotsOf[i])).caption, QStringLiteral("1"));
    }
}

void TestUnitDataChecks::mixerInletsFillInOrder()
{
    // A mixer of three inlets, unit 3, fed by units 1 and 2 in that order.
    FlowsheetModel &m = Model();
    SetUpUnit(m, 2);
    // With three inlets a type 1 unit is filled from slot 2 on, whereas with one inlet it takes
    // slot 3. Two streams therefore leave slot 4 empty.
    m.UnitTable(3, ColUnitType) = 1;
    m.UnitTable(3, ColInletCount) = 3;
    DiagramState d;
    for (int u = 1; u <= 2; ++u) {
        m.CurrentUnit = std::int16_t(u);
        QCOMPARE(UnitDataOk(UnitTypeRowOf(2), Entries("10=5;4=3"), m, d), QString());
    }
    QCOMPARE(d.LblF(StreamLabelIndex(3, 2)).caption, QStringLiteral("1"));
    QCOMPARE(d.LblF(StreamLabelIndex(3, 3)).caption, QStringLiteral("2"));
    QVERIFY(d.LblF(StreamLabelIndex(3, 4)).caption.isEmpty());
}

void TestUnitDataChecks::roleBoxWorkedExample()
{
    // Four components, 1 and 4 "Miscible Liq.", 2 "Non-Cond. Gas".
    FlowsheetModel &m = Model();
    SetUpUnit(m, 12);
    m.ComponentCount = 4;
    m.ComponentNames(4) = QStringLiteral("Ethanol");
    DiagramState d;
    QCOMPARE(UnitDataOk(UnitTypeRowOf(12), Entries("10=310;11=100;13=300;12=320;4=2;5=3;r4=mis;r1=mis;r2=nco"), m, d), QString());
    // mid(14) picks out columns 15 to 21: counts 2, 0 and 1, then miscible 1 and 4, then gas 2.
    // Box 4 was given before box 1, so the order comes from the component numbers. The final 0 is
    // column 21, past LastColumn.
    QCOMPARE(Row(m, 1, 21).mid(14), (QStringList{"2", "0", "1", "1", "4", "2", "0"}));
    QCOMPARE(m.UnitTable(1, ColLastColumn), 20.0f);

    // Two immiscible beside two miscible.
    SetUpUnit(m, 12);
    // Two miscible liquids are allowed, and so are two immiscible ones; it is only together that
    // they are refused.
    m.ComponentCount = 4;
    const QStringList before = Row(m, 1, 100);
    QCOMPARE(UnitDataOk(UnitTypeRowOf(12), Entries("10=310;11=100;13=300;12=320;4=2;5=3;r1=mis;r2=mis;r3=imm;r4=imm"), m, d),
             QStringLiteral("Check combination of miscible and immiscible liquids for mistakes"));
    QCOMPARE(Row(m, 1, 100), before);
}

void TestUnitDataChecks::namedComponents_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<int>("firstColumn");   // Water, then Oxygen, then Nitrogen (types 16, 17)
    QTest::newRow("12") << 12 << "10=310;11=100;13=300;12=320;4=2;5=3" << 14;
    QTest::newRow("13") << 13 << "11=373;12=374;10=F1;4=2;5=3;6=4" << 13;
    QTest::newRow("14") << 14 << "10=373;12=374;4=2;5=3" << 13;
    QTest::newRow("15") << 15 << "11=350;12=300;4=2;5=3" << 13;
    QTest::newRow("16") << 16 << "10=.5;11=350;12=.5;13=400;14=399;4=2" << 15;
    QTest::newRow("17") << 17 << "12=300;4=2;5=3" << 13;
}

// The lookup stores component numbers: Water in the first column and, for types 16 and 17, Oxygen
// and Nitrogen in the two after it. A missing name must leave its column alone, so the columns are
// preset and both outcomes are checked.
void TestUnitDataChecks::namedComponents()
{
    QFETCH(int, type);
    QFETCH(QString, entries);
    QFETCH(int, firstColumn);
    const bool air = type == 16 || type == 17;
    FlowsheetModel &m = Model();

    // Exact names, the last match wins; no "Oxygen": its column keeps its value.
    SetUpUnit(m, type);
    m.ComponentCount = 5;
    const QStringList names{"Water", "Nitrogen", "water", "Water", "Sugar"};
    for (int c = 1; c <= 5; ++c)
        m.ComponentNames(c) = names[c - 1];
    m.UnitTable(1, firstColumn) = 9;
    if (air)
        m.UnitTable(1, firstColumn + 1) = 7;
    DiagramState d;
    QCOMPARE(UnitDataOk(UnitTypeRowOf(type), Entries(entries), m, d), QString());
    QCOMPARE(m.UnitTable(1, firstColumn), 4.0f);
    if (air) {
        QCOMPARE(m.UnitTable(1, firstColumn + 1), 7.0f);
        // Nitrogen is component 2 and goes two columns on, past the Oxygen column that was left at
        // 7.
        QCOMPARE(m.UnitTable(1, firstColumn + 2), 2.0f);
    }

    // No "Water" at all: the earlier value stays.
    SetUpUnit(m, type);
    m.ComponentNames(2) = QStringLiteral("Steam");
    m.UnitTable(1, firstColumn) = 3;
    // A new diagram, so the inlets labelled by the first OK are free for the second.
    DiagramState d2;
    QCOMPARE(UnitDataOk(UnitTypeRowOf(type), Entries(entries), m, d2), QString());
    QCOMPARE(m.UnitTable(1, firstColumn), 3.0f);
}

void TestUnitDataChecks::separatorCountsItsLastColumn()
{
    // A second OK with fewer heavy components writes the shorter record;
    // the old list entry stays behind LastColumn.
    FlowsheetModel &m = Model();
    SetUpUnit(m, 19);
    m.ComponentCount = 5;
    for (int c = 4; c <= 5; ++c)
        m.ComponentNames(c) = QStringLiteral("C%1").arg(c);
    DiagramState d;
    QCOMPARE(UnitDataOk(UnitTypeRowOf(19), Entries("10=.1;11=.1;m4;m1;m5;m2;4=P;5=P"), m, d), QString());
    TV_CHECKED(CompareCells(m, "3=16;12=4;13=1;14=2;15=4;16=5"));
    DiagramState fresh;
    // Four marks give LastColumn 12 + 4 = 16, two give 14. The new list overwrites columns 13 and
    // 14 with 1 and 4; columns 15 and 16 keep 4 and 5, which now lie outside the record. The model
    // is not set up again between the two OKs, or there would be no old entries to find.
    QCOMPARE(UnitDataOk(UnitTypeRowOf(19), Entries("10=.1;11=.1;m4;m1;4=P;5=P"), m, fresh), QString());
    TV_CHECKED(CompareCells(m, "3=14;12=2;13=1;14=4;15=4;16=5"));
}

void TestUnitDataChecks::flasherRecordEndsWithZero()
{
    // An earlier, longer record left values behind its new end: the column
    // one past the lists is part of the record and is cleared; the one
    // after stays outside it.
    FlowsheetModel &m = Model();
    SetUpUnit(m, 21);
    SetCells(m, 1, "3=22;17=2;18=3;19=1;20=99;21=55;22=7");
    DiagramState d;
    // One immiscible liquid puts 1 in column 17 and the closing 0 in 18, so LastColumn is 17 + 1 =
    // 18. The 3 in column 18 must be overwritten, or a reader going by LastColumn would take it
    // for part of the record. The values in columns 19, 21 and 22 lie behind the new end and stay.
    QCOMPARE(UnitDataOk(UnitTypeRowOf(21), Entries("t1;12=100;r1=imm;4=2;5=3"), m, d), QString());
    TV_CHECKED(CompareCells(m, "3=18;14=0;15=1;16=0;17=1;18=0;19=1;21=55;22=7"));
}

// The record starts in mode 3 at 400. Choosing mode 1 or 2 stores that mode and clears the
// temperature, so the old 400 cannot be taken for a setting of the new mode.
void TestUnitDataChecks::flasherTemperatureOutsideModeThree_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("cells");
    QTest::newRow("adiabatic") << 1 << "10=1;11=0";
    QTest::newRow("isothermal") << 2 << "10=2;11=0";
    // No mode chosen writes neither column: the record keeps its mode.
    QTest::newRow("none") << 0 << "10=3;11=400";
}

void TestUnitDataChecks::flasherTemperatureOutsideModeThree()
{
    QFETCH(int, option);
    QFETCH(QString, cells);
    FlowsheetModel &m = Model();
    SetUpUnit(m, 21);
    SetCells(m, 1, "10=3;11=400");
    DiagramState d;
    QCOMPARE(UnitDataOk(UnitTypeRowOf(21), Entries(QStringLiteral("t1;12=100;4=2;5=3;opt=%1").arg(option)), m, d), QString());
    TV_CHECKED(CompareCells(m, cells));
}

TV_TEST_MAIN(TestUnitDataChecks)
#include "tst_unitdatachecks.moc"
