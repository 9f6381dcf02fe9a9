// The unit data rules of unit types 1, 5, 8, 9 and 11 without a window: each
// type's checks in order with nothing changed on a refusal, the stored
// columns of worked examples, the labels and their slots, and the texts of a
// "Modify Units Data" pass.

#include "TestMain.h"
#include "UnitDataFixture.h"

#include "model/NumberForm.h"
#include "unitdata/UnitTypeTable.h"

using namespace tv;
using namespace tvtest;

namespace {

// "c=v" cells and "n<c>=name" component names set before the OK.
void Apply(FlowsheetModel &m, const QString &before)
{
    // Cells go to unit 1 only, and a later part overwrites an earlier one for the same cell.
    // "11=2;12=333" sets columns 11 and 12, while "n3=Water" renames component 3. The value is
    // read as a double and then narrowed to float, and text that is not a number becomes 0.
    for (const QString &part : before.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        const QString key = part.left(eq), value = part.mid(eq + 1);
        if (key.startsWith(QLatin1Char('n')))
            m.ComponentNames(key.mid(1).toInt()) = value;
        else
            m.UnitTable(1, key.toInt()) = float(value.toDouble());
    }
}

// The fixture's entries, plus "r<c>=m|i|n" for a ticked role box.
UnitEntries RoleEntries(const QString &text)
{
    // Role parts are taken out here and the others are joined again, because the "r" form is this
    // file's own addition to what Entries() is given.
    QStringList rest;
    RoleTicks roles;
    for (const QString &part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (part.startsWith(QLatin1Char('r'))) {
            const int eq = part.indexOf(QLatin1Char('='));
            // For "r3=m" eq is 2, so mid(1, 1) yields "3" and the character after the sign is the
            // role.
            const int c = part.mid(1, eq - 1).toInt();
            const QChar role = part.at(eq + 1);
            // Any letter other than m or i ticks NonCondensable, so a mistyped role in a data row
            // does not show up as an error.
            roles.click(c, role == 'm' ? Miscible : role == 'i' ? Immiscible : NonCondensable, true);
        } else {
            rest << part;
        }
    }
    // The roles are set after Entries() has built the value, replacing whatever it had there.
    UnitEntries e = Entries(rest.join(QLatin1Char(';')));
    e.roles = roles;
    return e;
}

// Gives components 1 to 10 the same fraction, as in "g1.1=0.1;g1.2=0.1" and so on up to g1.10. The
// value stays text so that the code under test does the conversion.
QString Ten(const char *value)
{
    QStringList parts;
    for (int c = 1; c <= 10; ++c)
        parts << QStringLiteral("g1.%1=%2").arg(c).arg(QLatin1String(value));
    return parts.join(QLatin1Char(';'));
}

} // namespace

// Qt Test runs each slot once per row of the _data slot with the same name plus "_data"; slots
// without one run once. The class is declared in a .cpp file with Q_OBJECT, so the moc output has
// to be included at the end of this file.
class TestUnitDataTypes1 : public QObject {
    Q_OBJECT
private slots:
    void checksAndStores_data();
    void checksAndStores();
    void productsOfASteamEvaporator_data();
    void productsOfASteamEvaporator();
    void evaporatorWithProductsBefore();
    void mixerInletsFillInOrder();
    void heights_data();
    void heights();
    void prefill_data();
    void prefill();
    void prefillConfirmedUnchangedStoresTheSame_data();
    void prefillConfirmedUnchangedStoresTheSame();
    void tableRows();
};

void TestUnitDataTypes1::checksAndStores_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("components");
    QTest::addColumn<QString>("before");    // cells and names set first
    QTest::addColumn<QString>("entries");
    // An empty message means the OK is accepted; any other text is the refusal expected. Cells and
    // labels are compared only for accepted rows, so refused rows leave both empty.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("cells");
    // A label is written as side, index and caption. The index is (unit - 1) * 5 + slot, so F8 is
    // slot 3 of unit 2 and P3 is slot 3 of unit 1. The caption on the F side names the unit the
    // stream comes from, the one on the P side its destination.
    QTest::addColumn<QStringList>("labels");

    const QString dest1 = "Check stream destination for mistakes";
    const QString destN = "Check streams destination for mistakes";
    const QString same = "Check streams for same destination";

    // Type 1: the phase, the temperature only under "specified", then the destination.
    const QString phase = "Check specified phase of output stream for mistakes";
    const QString temp1 = "Check specified temperature of output stream for mistakes";
    QTest::newRow("1 nothing") << 1 << 3 << "" << "" << phase << "" << QStringList();
    QTest::newRow("1 no phase, destination given") << 1 << 3 << "" << "opt=2;12=350;4=2" << phase << "" << QStringList();
    QTest::newRow("1 specified, empty") << 1 << 3 << "" << "opt=2;10=Liquid;4=2" << temp1 << "" << QStringList();
    // A typed 0 is refused although 0 is the value stored for "Undefined", so the user has to pick
    // that word to get it.
    QTest::newRow("1 specified, 0") << 1 << 3 << "" << "opt=2;10=Liquid;12=0;4=2" << temp1 << "" << QStringList();
    QTest::newRow("1 specified, text") << 1 << 3 << "" << "opt=2;10=Liquid;12=abc;4=2" << temp1 << "" << QStringList();
    // 1E+39 is a valid double but lies above the largest float, about 3.4E+38, and the columns
    // hold floats.
    QTest::newRow("1 specified, too large") << 1 << 3 << "" << "opt=2;10=Liquid;12=1E+39;4=2" << temp1 << "" << QStringList();
    QTest::newRow("1 temperature before destination") << 1 << 3 << "" << "opt=2;10=Liquid;12=-1" << temp1 << "" << QStringList();
    QTest::newRow("1 no destination") << 1 << 3 << "" << "opt=2;10=Liquid;12=350" << dest1 << "" << QStringList();
    // With no option chosen the temperature box is not checked either, so "abc" passes and columns
    // 11 and 12 keep 2 and 333.
    QTest::newRow("1 no option: columns 11, 12 kept") << 1 << 3 << "11=2;12=333" << "10=Undefined;12=abc;4=2" << ""
                                                      << "4=2;10=0;11=2;12=333" << QStringList{"F8=1", "P3=2"};
    // "Calculated" writes 0 to column 12 over the earlier 333, without looking at the box.
    // Destination "P" becomes product 1, stored as 0.1 and shown as P1.
    QTest::newRow("1 calculated, box not read") << 1 << 3 << "12=333" << "opt=1;10=Gas;12=1E+39;4=P" << ""
                                                << "4=0.1;10=3;11=1;12=0" << QStringList{"P3=P1"};
    QTest::newRow("1 specified undefined") << 1 << 3 << "" << "opt=2;10=Sol/Liq/Gas;12=Undefined;4=3" << ""
                                           << "4=3;10=7;11=2;12=0" << QStringList{"F13=1", "P3=3"};
    // Unit 4 has two inlets and its first one is slot 2, giving F17 (3 * 5 + 2). The single inlets
    // of units 2 and 3 use slot 3, giving F8 and F13.
    QTest::newRow("1 specified 350.5 to a two-inlet unit") << 1 << 3 << "" << "opt=2;10=Solid;12=350.5;4=4" << ""
                                                           << "4=4;10=1;11=2;12=350.5" << QStringList{"F17=1", "P3=4"};

    // Type 5: key component, key fraction, composition, then the destinations.
    const QString key = "Check name of key component for mistakes";
    const QString frac = "Check fraction of key component for mistakes";
    const QString comp = "Check fractions of 1st output stream for mistakes";
    QTest::newRow("5 nothing") << 5 << 3 << "" << "4=2;5=3" << key << "" << QStringList();
    QTest::newRow("5 fraction 1") << 5 << 3 << "" << "11=Water;10=1;g1.1=1;4=2;5=3" << frac << "" << QStringList();
    QTest::newRow("5 fraction -0.01") << 5 << 3 << "" << "11=Water;10=-0.01;g1.1=1;4=2;5=3" << frac << "" << QStringList();
    // 1E-50 is not zero as typed but becomes 0 as a float, and that is refused. Leaving the box
    // empty is accepted and stores 0, as the row with 0.6 last shows.
    QTest::newRow("5 fraction lost to zero") << 5 << 3 << "" << "11=Water;10=1E-50;g1.1=1;4=2;5=3" << frac << "" << QStringList();
    QTest::newRow("5 empty composition") << 5 << 3 << "" << "11=Water;4=2;5=3" << comp << "" << QStringList();
    QTest::newRow("5 composition before destinations") << 5 << 3 << "" << "11=Water;10=.5;g1.1=0.5" << comp << "" << QStringList();
    // The fractions must add up to exactly 1 in single precision, with no tolerance. Ten times 0.1
    // added one by one gives about 1.0000001 and is refused.
    QTest::newRow("5 ten of 0.1") << 5 << 10 << "" << "11=Water;" + Ten("0.1") + ";4=2;5=3" << comp << "" << QStringList();
    // The order of adding decides the result. Starting from 0.6, each rounding goes up and the
    // float sum ends at about 1.0000001; the next row holds the same five numbers with 0.6 last
    // and lands on exactly 1. Summing in double, in another order or with a tolerance would change
    // what is accepted.
    QTest::newRow("5 0.6 first refused") << 5 << 5 << "" << "11=Water;g1.1=.6;g1.2=.1;g1.3=.1;g1.4=.1;g1.5=.1;4=2;5=3"
                                         << comp << "" << QStringList();
    // With n components the fractions fill columns 10 to 9 + n, then come the key fraction, the
    // key component number and two phases. Here n is 5, so the last fraction is in 14, the empty
    // key fraction is 0 in 15 and Water, component 2, is in 16.
    QTest::newRow("5 0.6 last accepted") << 5 << 5 << "" << "11=Water;g1.1=.1;g1.2=.1;g1.3=.1;g1.4=.1;g1.5=.6;4=2;5=3"
                                         << "" << "10=0.1;14=0.6;15=0;16=2" << QStringList{"F8=1", "F13=1", "P2=2", "P4=3"};
    QTest::newRow("5 0.6, 0.1, 0.1, 0.2 refused") << 5 << 4 << "" << "11=Water;g1.1=.6;g1.2=.1;g1.3=.1;g1.4=.2;4=2;5=3"
                                                  << comp << "" << QStringList();
    // The two entries would cancel to 0 as doubles, but neither fits in a float.
    QTest::newRow("5 composition too large") << 5 << 2 << "" << "11=Water;g1.1=1E+39;g1.2=-1E+39;4=2;5=3" << comp << ""
                                             << QStringList();
    // Only the sum is checked, not each fraction, so 1.5 and -0.5 pass. Two outlets may both go to
    // "P", since each gets its own product number: 0.1 and 0.2.
    QTest::newRow("5 1.5 and -0.5") << 5 << 2 << "" << "11=Sugar;10=.99;g1.1=1.5;g1.2=-0.5;4=P;5=P" << ""
                                    << "4=0.1;5=0.2;10=1.5;11=-0.5;12=0.99;13=1" << QStringList{"P2=P1", "P4=P2"};
    // With one component the layout is at its shortest: fraction 1 in column 10, key fraction 0.25
    // in 11, key component 1 in 12, Liquid as 2 in 13 and Gas as 3 in 14, which is also the last
    // column named by column 3.
    QTest::newRow("5 one component, worked example") << 5 << 1 << "" << "11=Sugar;10=0.25;g1.1=1;ph1=Liquid;ph2=Gas;4=2;5=P"
                                                     << "" << "3=14;4=2;5=0.1;10=1;11=0.25;12=1;13=2;14=3"
                                                     << QStringList{"F8=1", "P2=2", "P4=P1"};
    // Floats just above 1 are about 1.2E-7 apart, so 1.00000003 is less than half a step away and
    // rounds to exactly 1.
    QTest::newRow("5 within half a step of 1") << 5 << 1 << "" << "11=Sugar;g1.1=1.00000003;4=2;5=3" << ""
                                               << "10=1;11=0;12=1" << QStringList{"F8=1", "F13=1", "P2=2", "P4=3"};
    // A phase that was never picked leaves its column alone, here 5 and 6. Picking "Undefined" is
    // different: it writes 0, as in the next row.
    QTest::newRow("5 phases not picked keep their columns") << 5 << 3 << "15=5;16=6" << "11=Fibre;g1.3=1;4=P;5=4" << ""
                                                            << "12=1;13=0;14=3;15=5;16=6" << QStringList{"F17=1", "P2=P1", "P4=4"};
    QTest::newRow("5 two of the same name: the higher") << 5 << 3 << "n3=Water" << "11=Water;g1.1=1;ph2=Undefined;4=2;5=3"
                                                        << "" << "14=3;16=0" << QStringList{"F8=1", "F13=1", "P2=2", "P4=3"};
    QTest::newRow("5 same destination") << 5 << 3 << "" << "11=Water;g1.1=1;4=3;5=3" << same << "" << QStringList();

    // Type 8: fields 10, 12, 11 in screen order, then 12 below 11.
    const QString proc = "Check specified temperature of process output stream for mistakes";
    const QString win = "Check specified inlet temperature of cooling water for mistakes";
    const QString wout = "Check specified outlet temperature of cooling water for mistakes";
    const QString order8 = "Outlet temperature of cooling water is less than the inlet temperature";
    QTest::newRow("8 nothing") << 8 << 3 << "" << "" << proc << "" << QStringList();
    QTest::newRow("8 process negative") << 8 << 3 << "" << "10=-5;12=280;11=300;4=2" << proc << "" << QStringList();
    QTest::newRow("8 process text") << 8 << 3 << "" << "10=abc;12=280;11=300;4=2" << proc << "" << QStringList();
    // The inlet is reported before the outlet although its column number, 12, is the higher one;
    // the checks follow the screen.
    QTest::newRow("8 water inlet first") << 8 << 3 << "" << "10=300" << win << "" << QStringList();
    QTest::newRow("8 water outlet, inlet given") << 8 << 3 << "" << "10=300;12=280" << wout << "" << QStringList();
    QTest::newRow("8 water outlet too large") << 8 << 3 << "" << "10=300;12=280;11=1E+39;4=2" << wout << "" << QStringList();
    // Equal temperatures are refused too, although the message says "less than".
    QTest::newRow("8 water 300 and 300") << 8 << 3 << "" << "10=320;12=300;11=300;4=2" << order8 << "" << QStringList();
    QTest::newRow("8 water inlet above outlet") << 8 << 3 << "" << "10=320;12=301;11=300;4=2" << order8 << "" << QStringList();
    QTest::newRow("8 no destination") << 8 << 3 << "" << "10=320;12=300;11=301" << dest1 << "" << QStringList();
    // Column 5 keeps the cooling water code 0.02, which takes no product number and shows as WW on
    // both sides. Column 13 receives the number of the component named Water, here 2.
    QTest::newRow("8 to unit 2") << 8 << 3 << "" << "10=320;12=290;11=310;4=2" << ""
                                 << "3=13;4=2;5=0.02;10=320;11=310;12=290;13=2"
                                 << QStringList{"F4=WW", "F8=1", "P2=2", "P4=WW"};
    // The name match is case sensitive: "water" is not found, and column 13 keeps its earlier 7
    // instead of being cleared.
    QTest::newRow("8 product, no Water") << 8 << 3 << "n2=water;13=7" << "10=320;12=300;11=301;4=P" << ""
                                         << "4=0.1;13=7" << QStringList{"F4=WW", "P2=P1", "P4=WW"};

    // Type 9: temperature, pressure, the role rules, only then the source.
    const QString temp9 = "Check specified process temperature for mistakes";
    const QString pres9 = "Check specified process pressure for mistakes";
    const QString source = "Check specified stream starting unit number for mistakes";
    QTest::newRow("9 nothing") << 9 << 3 << "" << "" << temp9 << "" << QStringList();
    QTest::newRow("9 pressure") << 9 << 3 << "" << "11=350;10=F1;4=2;5=3;6=P" << pres9 << "" << QStringList();
    QTest::newRow("9 pressure too large") << 9 << 3 << "" << "11=350;12=1E+39;10=F1" << pres9 << "" << QStringList();
    // A single miscible liquid is refused. No source is given either, so the row also proves that
    // the role rules run before the source check.
    QTest::newRow("9 role rule before missing source") << 9 << 3 << "" << "11=350;12=101.3;r2=m" << "Check number of miscible liquids for mistakes"
                                                      << "" << QStringList();
    QTest::newRow("9 three immiscible") << 9 << 3 << "" << "11=350;12=101.3;r1=i;r2=i;r3=i;10=F1"
                                        << "Check number of immiscible liquids for mistakes" << "" << QStringList();
    QTest::newRow("9 no source") << 9 << 3 << "" << "11=350;12=101.3;r1=m;r3=m;4=2;5=3;6=P" << source << "" << QStringList();
    QTest::newRow("9 source 0") << 9 << 3 << "" << "11=350;12=101.3;10=0;4=2;5=3;6=P" << source << "" << QStringList();
    QTest::newRow("9 no destinations") << 9 << 3 << "" << "11=350;12=101.3;10=F2" << destN << "" << QStringList();
    QTest::newRow("9 third destination empty") << 9 << 3 << "" << "11=350;12=101.3;10=F2;4=2;5=3" << destN << "" << QStringList();
    QTest::newRow("9 gas and liquid to unit 4") << 9 << 3 << "" << "11=350;12=101.3;10=F2;4=4;5=4;6=P" << same << "" << QStringList();
    // Columns 14 to 16 count the miscible, immiscible and non-condensable components, and the list
    // from 17 holds their numbers in that role order. The boxes are ticked 3, 1, 2, yet the list
    // is 1, 3, 2: ascending within a role. Column 3 becomes 16 + 3 = 19.
    QTest::newRow("9 three components, worked example")
        << 9 << 3 << "" << "opt=1;11=373.15;12=101.325;10=F2;r3=m;r1=m;r2=n;4=P;5=4;6=3" << ""
        << "3=19;4=0.1;5=4;6=3;10=0.2;11=373.15;12=101.325;13=1;14=2;15=0;16=1;17=1;18=3;19=2"
        << QStringList{"F13=1", "F17=1", "P1=P1", "P2=4", "P4=3"};
    // Without ticked boxes the three counts are 0 and column 3 is 16, so the old 9 in column 17
    // lies past the record and stays.
    QTest::newRow("9 no option, no boxes: column 13 kept") << 9 << 3 << "13=2;17=9" << "11=350;12=101.3;10=3;4=2;5=4;6=P" << ""
                                                           << "3=16;10=3;13=2;14=0;15=0;16=0;17=9"
                                                           << QStringList{"F8=1", "F17=1", "P1=2", "P2=4", "P4=P1"};
    // One immiscible component is enough, unlike one miscible. Three outlets to "P" become 0.1,
    // 0.2 and 0.3 in column order.
    QTest::newRow("9 condensation") << 9 << 3 << "" << "opt=2;11=350;12=101.3;10=F1;r1=i;4=P;5=P;6=P" << ""
                                    << "3=17;4=0.1;5=0.2;6=0.3;10=0.1;13=2;14=0;15=1;16=0;17=1"
                                    << QStringList{"P1=P1", "P2=P2", "P4=P3"};

    // Type 11: the three numbers, the steam above the vaporization, the role rules.
    const QString vt = "Check specified vaporization temperature for mistakes";
    const QString vp = "Check specified vaporization pressure for mistakes";
    const QString st = "Check specified temperature of saturated steam for mistakes";
    const QString order11 = "Temperature of saturated steam is less than the vaporization temperature";
    QTest::newRow("11 nothing") << 11 << 3 << "" << "" << vt << "" << QStringList();
    QTest::newRow("11 pressure") << 11 << 3 << "" << "10=373;12=400;4=2;5=3" << vp << "" << QStringList();
    // An empty steam box counts as a mistake in that field; the comparison runs only once all
    // three numbers have passed.
    QTest::newRow("11 steam empty, not the comparison") << 11 << 3 << "" << "10=373;11=101" << st << "" << QStringList();
    QTest::newRow("11 steam equal") << 11 << 3 << "" << "10=373;11=101;12=373;4=2;5=3" << order11 << "" << QStringList();
    QTest::newRow("11 steam below") << 11 << 3 << "" << "10=373;11=101;12=372.5;4=2;5=3" << order11 << "" << QStringList();
    QTest::newRow("11 one miscible after the numbers") << 11 << 3 << "" << "10=373;11=101;12=374;r1=m;4=2;5=3"
                                                       << "Check number of miscible liquids for mistakes" << "" << QStringList();
    QTest::newRow("11 no destinations") << 11 << 3 << "" << "10=373;11=101;12=374" << destN << "" << QStringList();
    QTest::newRow("11 same destination") << 11 << 3 << "" << "10=373;11=101;12=374;4=2;5=2" << same << "" << QStringList();
    // The role columns are laid out as for type 9, but column 13 holds the Water component's
    // number instead of an option. Components 2 and 3 are miscible and 1 is non-condensable, so
    // the list from 17 is 2, 3, 1.
    QTest::newRow("11 three components, worked example")
        << 11 << 3 << "" << "10=373.15;11=101.325;12=400;r1=n;r2=m;r3=m;4=2;5=P" << ""
        << "3=19;4=2;5=0.1;6=0.04;10=373.15;11=101.325;12=400;13=2;14=2;15=0;16=1;17=2;18=3;19=1"
        << QStringList{"F4=SW", "F8=1", "P1=2", "P2=P1", "P4=SW"};
    // Column 6 was cleared to 0 beforehand and the OK puts the steam code 0.04 back. Type 8, by
    // contrast, only keeps the code it finds in column 5.
    QTest::newRow("11 steam 1 K above, no boxes, preset written again")
        << 11 << 3 << "6=0;17=9;n2=water;13=5" << "10=373;11=101;12=374;4=4;5=2" << ""
        << "3=16;6=0.04;13=5;14=0;15=0;16=0;17=9" << QStringList{"F4=SW", "F8=1", "F17=1", "P1=4", "P2=2", "P4=SW"};
}

void TestUnitDataTypes1::checksAndStores()
{
    QFETCH(int, type);
    QFETCH(int, components);
    QFETCH(QString, before);
    QFETCH(QString, entries);
    QFETCH(QString, message);
    QFETCH(QString, cells);
    QFETCH(QStringList, labels);

    FlowsheetModel &m = Model();
    SetUpType(m, type, components);
    Apply(m, before);
    DiagramState d;
    // The snapshots are taken after Apply(), so that cells set by the data row count as the state
    // a refusal must leave alone.
    const QStringList rowBefore = Row(m, 1, 100);
    const DiagramState diagramBefore = d;
    QCOMPARE(UnitDataOk(UnitTypeRowOf(type), RoleEntries(entries), m, d), message);
    // A refusal has to leave the row, both product counters and the diagram as they were. The
    // return keeps the checks for stored data from running on it.
    if (!message.isEmpty()) {
        QCOMPARE(Row(m, 1, 100), rowBefore);
        QCOMPARE(m.UnitProductCount(1), std::int16_t(0));
        QCOMPARE(m.ProductCount, std::int16_t(0));
        QVERIFY(d == diagramBefore);
        return;
    }
    TV_CHECKED(CompareCells(m, cells));
    QCOMPARE(StreamLabels(d), labels);
    // Columns 1, 2 and 9 are the type picture's; column 3 too, but for 9 and 11.
    QCOMPARE(Row(m, 1, 2), rowBefore.mid(0, 2));
    // Row() gives a list that starts at index 0, so index 8 is column 9.
    QCOMPARE(Row(m, 1, 9).at(8), rowBefore.at(8));
    // Types 9 and 11 set column 3 to 16 plus the number of ticked components, so it can change
    // with each OK.
    if (type != 9 && type != 11)
        QCOMPARE(Row(m, 1, 3).at(2), rowBefore.at(2));
    // Nothing is written past the record's last column.
    const int last = int(m.UnitTable(1, ColLastColumn));
    // The limit is read after the OK, so it is the new one for types 9 and 11. mid(last) starts at
    // column last + 1: with a last column of 16, column 17 must be unchanged.
    QCOMPARE(Row(m, 1, 100).mid(last), rowBefore.mid(last));
    // The counters follow the products of this OK.
    int products = 0;
    // Columns 4 to 6 hold the outlets. Cooling water (0.02) and steam (0.04) codes are not
    // products and must not raise the counters.
    for (int j = 1; j <= 3; ++j)
        products += IsProductCode(m.UnitTable(1, 3 + j)) ? 1 : 0;
    QCOMPARE(int(m.UnitProductCount(1)), products);
    QCOMPARE(int(m.ProductCount), products);
}

void TestUnitDataTypes1::productsOfASteamEvaporator_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("message");
    QTest::newRow("7 before: P8 and P9") << 7 << "";
    // Two more products would make 10. The whole OK is refused, so the first outlet does not get
    // the one number still free.
    QTest::newRow("8 before: refused") << 8 << "Total number of product streams is higher than 9";
}

void TestUnitDataTypes1::productsOfASteamEvaporator()
{
    // Both outlets of a type 11 unit 3 to "P"; its steam outlet takes no number.
    QFETCH(int, before);
    QFETCH(QString, message);
    FlowsheetModel &m = Model();
    SetUpFlowsheet(m, 2);
    m.UnitTable(3, ColUnitType) = 11;
    m.UnitTable(3, 6) = NonProcessSatSteam;
    m.OutletCount = 3;
    m.CurrentUnit = 3;
    // Units 1 and 2 share the earlier products so that the counts per unit add up to ProductCount:
    // 4 + 3 = 7 or 5 + 3 = 8.
    m.UnitProductCount(1) = std::int16_t(before - 3);
    m.UnitProductCount(2) = 3;
    m.ProductCount = std::int16_t(before);
    DiagramState d;
    const DiagramState empty = d;
    QCOMPARE(UnitDataOk(UnitTypeRowOf(11), Entries("10=373;11=101;12=400;4=P;5=P"), m, d), message);
    if (!message.isEmpty()) {
        QCOMPARE(m.ProductCount, std::int16_t(before));
        QCOMPARE(m.UnitProductCount(3), std::int16_t(0));
        QCOMPARE(m.UnitTable(3, 4), 0.0f);
        QVERIFY(d == empty);
        return;
    }
    QCOMPARE(m.UnitTable(3, 4), ProductId(8));
    QCOMPARE(m.UnitTable(3, 5), ProductId(9));
    QCOMPARE(m.UnitTable(3, 6), NonProcessSatSteam);
    QCOMPARE(m.ProductCount, std::int16_t(9));
    QCOMPARE(m.UnitProductCount(3), std::int16_t(2));
    // Unit 3 starts after index 10, so its slots 1, 2 and 4 are P11, P12 and P14.
    QCOMPARE(StreamLabels(d), (QStringList{"F14=SW", "P11=P8", "P12=P9", "P14=SW"}));
}

void TestUnitDataTypes1::evaporatorWithProductsBefore()
{
    // Gas product to "P", liquid to unit 4, medium to "P", two products before.
    FlowsheetModel &m = Model();
    SetUpFlowsheet(m, 2);
    m.UnitTable(3, ColUnitType) = 9;
    m.UnitTable(3, ColInletCount) = 2;
    m.OutletCount = 3;
    m.CurrentUnit = 3;
    m.UnitProductCount(1) = 1;
    m.UnitProductCount(2) = 1;
    m.ProductCount = 2;
    DiagramState d;
    QCOMPARE(UnitDataOk(UnitTypeRowOf(9), Entries("11=350;12=101.3;10=F1;4=P;5=4;6=P"), m, d), QString());
    // Numbering goes on from the two existing products and skips the outlet that leads to unit 4,
    // so columns 4 and 6 get 3 and 4 with no gap.
    QCOMPARE(m.UnitTable(3, 4), ProductId(3));
    QCOMPARE(m.UnitTable(3, 5), 4.0f);
    QCOMPARE(m.UnitTable(3, 6), ProductId(4));
    QCOMPARE(m.ProductCount, std::int16_t(4));
    QCOMPARE(StreamLabels(d), (QStringList{"F17=3", "P11=P3", "P12=4", "P14=P4"}));
}

void TestUnitDataTypes1::mixerInletsFillInOrder()
{
    // A mixer of three inlets, unit 3, fed by units 1 and 2 in that order.
    FlowsheetModel &m = Model();
    SetUpFlowsheet(m, 2);
    m.UnitTable(3, ColUnitType) = 1;
    m.UnitTable(3, ColInletCount) = 3;
    // Both OKs work on the same diagram, since the second has to find slot 2 taken by unit 1
    // before it moves on to slot 3. Slot 4 stays empty for a third feed.
    DiagramState d;
    for (int u = 1; u <= 2; ++u) {
        m.CurrentUnit = std::int16_t(u);
        QCOMPARE(UnitDataOk(UnitTypeRowOf(2), Entries("10=5;4=3"), m, d), QString());
    }
    QCOMPARE(d.LblF(StreamLabelIndex(3, 2)).caption, QStringLiteral("1"));
    QCOMPARE(d.LblF(StreamLabelIndex(3, 3)).caption, QStringLiteral("2"));
    QVERIFY(d.LblF(StreamLabelIndex(3, 4)).caption.isEmpty());
}

void TestUnitDataTypes1::heights_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("components");
    QTest::addColumn<int>("height");
    QTest::newRow("1: only its options") << 1 << 3 << 0;
    QTest::newRow("8: design") << 8 << 3 << 0;
    // Type 5 shows two components per line: 4200 for the first line and 360 for each further one.
    // Nine components need five lines, 4200 + 4 * 360 = 5640.
    QTest::newRow("5, 1") << 5 << 1 << 4200;
    QTest::newRow("5, 2") << 5 << 2 << 4200;
    QTest::newRow("5, 3") << 5 << 3 << 4560;
    QTest::newRow("5, 4") << 5 << 4 << 4560;
    QTest::newRow("5, 9") << 5 << 9 << 5640;
    QTest::newRow("5, 14") << 5 << 14 << 6360;
    // Types 9 and 11 use a line of 360 per component, starting from 4560 and 3840. Fourteen
    // components of type 9 give 4560 + 13 * 360 = 9240.
    QTest::newRow("9, 1") << 9 << 1 << 4560;
    QTest::newRow("9, 14") << 9 << 14 << 9240;
    QTest::newRow("11, 1") << 11 << 1 << 3840;
    QTest::newRow("11, 3") << 11 << 3 << 4560;
    QTest::newRow("11, 14") << 11 << 14 << 8520;
    QTest::newRow("11, none") << 11 << 0 << 0;
}

void TestUnitDataTypes1::heights()
{
    QFETCH(int, type);
    QFETCH(int, components);
    QFETCH(int, height);
    FlowsheetModel &m = Model();
    SetUpType(m, type, components);
    QCOMPARE(LoadHeight(UnitTypeRowOf(type), m, 1), height);
}

void TestUnitDataTypes1::prefill_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("components");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("boxes");   // "k=text" in order, "*" for a picked field
    QTest::addColumn<QStringList>("extra");   // "u<k>=0|1" units labels, "ph<j>=", "g<j>.<c>=", "t<c>=role"

    // A stored temperature of 0 under "specified" comes back as the word "Undefined" with its
    // units label hidden; a real value such as 350 shows the label.
    QTest::newRow("1 specified undefined") << 1 << 3 << "4=3;10=0;11=2;12=0" << 2
                                           << QStringList{"*4=3", "*10=Undefined", "*12=Undefined"} << QStringList{"u12=0"};
    QTest::newRow("1 specified 350") << 1 << 3 << "4=0.2;10=5;11=2;12=350" << 2
                                     << QStringList{"*4=P", "*10=Liq/Gas", "*12= 350"} << QStringList{"u12=1"};
    QTest::newRow("1 calculated") << 1 << 3 << "4=2;10=3;11=1;12=0" << 1 << QStringList{"*4=2", "*10=Gas"} << QStringList();
    // An unknown phase code gives an empty pick rather than a wrong one, and mode 0 leaves both
    // options unselected.
    QTest::newRow("1 no mode, phase code 9") << 1 << 3 << "4=2;10=9;11=0" << 0 << QStringList{"*4=2", "*10="} << QStringList();
    QTest::newRow("5 one component") << 5 << 1 << "4=2;5=0.1;10=1;11=0.5;12=1;13=2;14=0" << 0
                                     << QStringList{"*4=2", "*5=P", "10= .5", "*11=Sugar"}
                                     << QStringList{"g1.1= 1", "ph1=Liquid", "ph2=Undefined"};
    // Key component 4 does not exist among three, and 8 is not a known phase, so both fields come
    // up empty while the valid ones beside them are still filled.
    QTest::newRow("5 key component outside the components") << 5 << 3 << "4=2;5=3;10=.25;11=.5;12=.25;13=.1;14=4;15=8;16=3" << 0
                                                             << QStringList{"*4=2", "*5=3", "10= .1", "*11="}
                                                             << QStringList{"g1.1= .25", "g1.2= .5", "g1.3= .25", "ph1=", "ph2=Gas"};
    QTest::newRow("5 key component 0") << 5 << 3 << "4=2;5=3;10=1;14=0" << 0 << QStringList{"*4=2", "*5=3", "10= 0", "*11="}
                                       << QStringList{"g1.1= 1", "g1.2= 0", "g1.3= 0", "ph1=Undefined", "ph2=Undefined"};
    QTest::newRow("8") << 8 << 3 << "4=0.3;5=0.02;10=320;11=310;12=290;13=2" << 0 << QStringList{"*4=P", "10= 320", "11= 310", "12= 290"}
                       << QStringList();
    QTest::newRow("9 vaporization, two miscible") << 9 << 3 << "4=2;5=4;6=0.1;10=0.2;11=373.15;12=101.325;13=1;14=2;15=0;16=0;17=1;18=3" << 1
                                                  << QStringList{"*4=2", "*5=4", "*6=P", "*10=F2", "11= 373.15", "12= 101.325"}
                                                  << QStringList{"t1=0", "t3=0"};
    // The counts say two immiscible and one non-condensable. Component 9 is out of range, 1 is
    // ticked as immiscible, and the second 1 is skipped because that component already has a role.
    // Option code 7 selects nothing.
    QTest::newRow("9 unit source, bad list entries skipped") << 9 << 3 << "4=2;5=4;6=3;10=3;11=350;12=100;13=7;14=0;15=2;16=1;17=9;18=1;19=1" << 0
                                                             << QStringList{"*4=2", "*5=4", "*6=3", "*10=3", "11= 350", "12= 100"}
                                                             << QStringList{"t1=1"};
    QTest::newRow("11") << 11 << 3 << "4=2;5=0.1;6=0.04;10=373.15;11=101.325;12=400;13=2;14=2;15=0;16=1;17=2;18=3;19=1" << 0
                        << QStringList{"*4=2", "*5=P", "10= 373.15", "11= 101.325", "12= 400"}
                        << QStringList{"t2=0", "t3=0", "t1=2"};
}

void TestUnitDataTypes1::prefill()
{
    QFETCH(int, type);
    QFETCH(int, components);
    QFETCH(QString, stored);
    QFETCH(int, option);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, extra);
    FlowsheetModel &m = Model();
    SetUpType(m, type, components);
    Apply(m, stored);
    // Stored data alone must not fill the window; only ModifyDataMode 1 does.
    QVERIFY(!PlanPrefill(UnitTypeRowOf(type), m, 1).active);
    m.ModifyDataMode = 1;
    const Prefill p = PlanPrefill(UnitTypeRowOf(type), m, 1);
    QVERIFY(p.active);
    QCOMPARE(p.option, option);
    QCOMPARE(PrefillBoxes(p), boxes);
    QCOMPARE(PrefillExtra(p), extra);
}

void TestUnitDataTypes1::prefillConfirmedUnchangedStoresTheSame_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("stored");
    QTest::newRow("1") << 1 << "4=3;10=4;11=2;12=350.125";
    // The fractions add up to exactly 1, as the OK requires. The key fraction 0.1234567 needs all
    // seven digits in its box text to come back as the same float.
    QTest::newRow("5") << 5 << "4=2;5=0.1;10=0.25;11=0.75;12=0;13=0.1234567;14=2;15=7;16=0";
    QTest::newRow("8") << 8 << "4=2;5=0.02;10=320;11=310.5;12=290;13=2";
    QTest::newRow("9") << 9 << "3=18;4=0.1;5=4;6=3;10=0.2;11=373.15;12=101.325;13=2;14=2;15=0;16=0;17=1;18=3";
    QTest::newRow("11") << 11 << "3=19;4=2;5=0.1;6=0.04;10=373.15;11=101.325;12=400;13=2;14=2;15=0;16=1;17=2;18=3;19=1";
}

void TestUnitDataTypes1::prefillConfirmedUnchangedStoresTheSame()
{
    QFETCH(int, type);
    QFETCH(QString, stored);
    FlowsheetModel &m = Model();
    SetUpType(m, type);
    Apply(m, stored);
    ConfirmPrefillUnchanged(m, type);
}

void TestUnitDataTypes1::tableRows()
{
    // The kinds, destination fields and presets the five rows name.
    QCOMPARE(UnitTypeRowOf(1).kind, OutletKind::One);
    // These slots are the P labels seen above: type 1 writes P3 and type 8 writes P2 for unit 1.
    QCOMPARE(UnitTypeRowOf(1).processSlot, 3);
    QCOMPARE(UnitTypeRowOf(8).kind, OutletKind::One);
    QCOMPARE(UnitTypeRowOf(8).processSlot, 2);
    QCOMPARE(UnitTypeRowOf(8).keptPresetColumn, 5);
    QCOMPARE(UnitTypeRowOf(5).destinations, 2);
    QCOMPARE(UnitTypeRowOf(9).destinations, 3);
    QCOMPARE(UnitTypeRowOf(11).destinations, 2);
    // Three outlets but only two destination fields: the third outlet is the steam, whose code the
    // OK writes itself.
    QCOMPARE(UnitTypeRowOf(11).outlets, 3);
    QCOMPARE(UnitTypeRowOf(11).rewritePresetColumn, 6);
    QCOMPARE(UnitTypeRowOf(11).rewritePresetCode, NonProcessSatSteam);
    for (int t : {1, 5, 8, 9, 11}) {
        QVERIFY(UnitTypeRowOf(t).hasWindow);
        QCOMPARE(WritesLastColumn(UnitTypeRowOf(t)), t == 9 || t == 11);
    }
}

TV_TEST_MAIN(TestUnitDataTypes1)
#include "tst_unitdatatypes1.moc"
