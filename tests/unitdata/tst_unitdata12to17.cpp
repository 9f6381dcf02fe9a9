// The unit data rules of unit types 12 to 17 without a window: each type's
// checks in order with their messages, the whole record after an accepted
// OK (columns written, kept and left alone), the labels and their slots,
// product numbering, the named components, heights and the texts of a
// "Modify Units Data" pass.

#include "TestMain.h"
#include "Types12to17Fixture.h"

#include "unittypes/UnitDataRow.h"

using namespace tv;
using namespace tvtest;

// Drives the OK and the "Modify Units Data" pass of unit types 12 to 17 straight through
// UnitDataOk and PlanPrefill. Each data table names a type, a string of typed entries and the
// expected result; the matching test sets up the model, makes the call and reads the model row and
// the diagram labels back. A refusal must leave the row, the counters and the diagram as they
// were. The tests take their model from Model(), so each one calls SetUpUnit first and presets
// cells only after it.
class TestUnitData12to17 : public QObject {
    Q_OBJECT
private slots:
    void checksAndRecords_data();
    void checksAndRecords();
    void products_data();
    void products();
    void roleBoxWorkedExample();
    void namedComponents_data();
    void namedComponents();
    void heights_data();
    void heights();
    void prefill_data();
    void prefill();
    void prefillConfirmedUnchangedStoresTheSame_data();
    void prefillConfirmedUnchangedStoresTheSame();
};

// Entries are "column=value" parts joined by semicolons; mis, imm and nco take lists of component
// numbers. To prove the order of two checks a row breaks both and expects the message of the
// earlier one. To prove a single check, a row leaves the others satisfied.
void TestUnitData12to17::checksAndRecords_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("pre");       // cells of row 1 before the OK
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("cells");     // every cell of row 1 the OK changes
    QTest::addColumn<QStringList>("labels"); // {"*"}: not compared

    const QString dest1 = "Check stream destination for mistakes";
    const QString destN = "Check streams destination for mistakes";
    const QString same = "Check streams for same destination";
    const QStringList any{"*"};

    // Condenser: fields 10, 11, 13, 12, then 13 < 12, then 13 < 10, then the
    // role rules, then the destinations.
    const QString t12 = "10=310;11=100;13=300;12=320";
    QTest::newRow("12 nothing") << 12 << "" << "" << "Check specified condensation temperature for mistakes" << "" << QStringList();
    QTest::newRow("12 temperature 1E+39") << 12 << "" << "10=1E+39;11=100;13=300;12=320;4=2;5=3"
                                          << "Check specified condensation temperature for mistakes" << "" << QStringList();
    QTest::newRow("12 pressure") << 12 << "" << "10=350;11=abc" << "Check specified condensation pressure for mistakes" << "" << QStringList();
    QTest::newRow("12 both water temperatures empty: inlet first") << 12 << "" << "10=350;11=100"
                                                                   << "Check inlet temperature of cooling water for mistakes" << "" << QStringList();
    QTest::newRow("12 outlet empty") << 12 << "" << "10=350;11=100;13=300" << "Check outlet temperature of cooling water for mistakes" << "" << QStringList();
    // Equal temperatures are refused too: field 12 must be strictly above field 13. The
    // condensation temperature of 350 is well above both, which keeps the next comparison out of
    // the result.
    QTest::newRow("12 water 300 in, 300 out") << 12 << "" << "10=350;11=100;13=300;12=300;4=2;5=3"
                                              << "Outlet temperature of cooling water is less than the inlet temperature of cooling water" << "" << QStringList();
    QTest::newRow("12 water out below in") << 12 << "" << "10=350;11=100;13=300;12=290;4=2;5=3"
                                           << "Outlet temperature of cooling water is less than the inlet temperature of cooling water" << "" << QStringList();
    QTest::newRow("12 condensation at the water inlet") << 12 << "" << "10=300;11=100;13=300;12=320;4=2;5=3"
                                                        << "Condensation temperature is less than the inlet temperature of cooling water" << "" << QStringList();
    QTest::newRow("12 one miscible before the destinations") << 12 << "" << t12 + ";mis=1"
                                                             << "Check number of miscible liquids for mistakes" << "" << QStringList();
    QTest::newRow("12 three immiscible") << 12 << "" << t12 + ";imm=1,2,3;4=2;5=3"
                                         << "Check number of immiscible liquids for mistakes" << "" << QStringList();
    QTest::newRow("12 no destination") << 12 << "" << t12 << destN << "" << QStringList();
    QTest::newRow("12 same destination") << 12 << "" << t12 + ";4=2;5=2" << same << "" << QStringList();
    QTest::newRow("12 to itself") << 12 << "" << t12 + ";4=1;5=2" << destN << "" << QStringList();
    // The outlet water at 320 is hotter than the condensation at 310 and still passes; only the
    // inlet, 300, is held against it. Column 5 becomes 0.1, the code of product P1, and column 14
    // becomes 2, the component number of Water.
    QTest::newRow("12 water outlet not compared with condensation")
        << 12 << "" << t12 + ";4=2;5=P" << "" << "3=17;4=2;5=0.1;10=310;11=100;12=320;13=300;14=2;15=0;16=0;17=0"
        << QStringList{"F4=WW", "F8=1", "P1=2", "P2=P1", "P4=WW"};
    // Column 6 is zeroed first, and the OK must put 0.02 back together with the WW labels on both
    // sides of slot 4. Ticks given as 3,1 are stored as 1,3: the count 2 goes to column 17, the
    // list to 18 and 19, and LastColumn is 17 + 2 = 19.
    QTest::newRow("12 writes the cooling water again")
        << 12 << "6=0" << t12 + ";4=P;5=P;nco=3,1" << "" << "3=19;4=0.1;5=0.2;6=0.02;10=310;11=100;12=320;13=300;14=2;15=0;16=0;17=2;18=1;19=3"
        << QStringList{"F4=WW", "P1=P1", "P2=P2", "P4=WW"};
    QTest::newRow("12 two immiscible alone")
        << 12 << "" << t12 + ";4=3;5=4;imm=3,1" << "" << "3=19;4=3;5=4;10=310;11=100;12=320;13=300;14=2;16=2;18=1;19=3"
        << QStringList{"F4=WW", "F13=1", "F17=1", "P1=3", "P2=4", "P4=WW"};
    // The earlier record held two miscible liquids and one gas in columns 18 to 20. With nothing
    // ticked LastColumn drops to 17 and the counts to 0, while 1, 3 and 2 stay in the old list
    // columns. A reader has to stop at LastColumn or go by the counts.
    QTest::newRow("12 shorter list leaves the old one behind LastColumn")
        << 12 << "3=20;15=2;17=1;18=1;19=3;20=2" << t12 + ";4=2;5=3" << "" << "3=17;4=2;5=3;10=310;11=100;12=320;13=300;14=2;15=0;17=0"
        << QStringList{"F4=WW", "F8=1", "F13=1", "P1=2", "P2=3", "P4=WW"};
    // The model has three components, so box 5 belongs to none. Were it counted, there would be
    // one miscible liquid and the OK would be refused.
    QTest::newRow("12 a tick beyond the components is not counted")
        << 12 << "" << t12 + ";4=2;5=3;mis=5" << "" << "3=17;4=2;5=3;10=310;11=100;12=320;13=300;14=2" << any;

    // Evaporator stage heated by vapours: the source is required.
    QTest::newRow("13 nothing") << 13 << "" << "" << "Check specified stage evaporation temperature for mistakes" << "" << QStringList();
    QTest::newRow("13 text without a number") << 13 << "" << "11=abc;12=374" << "Check specified stage evaporation temperature for mistakes" << "" << QStringList();
    QTest::newRow("13 vapours empty") << 13 << "" << "11=373" << "Check specified temperature of used water vapours for mistakes" << "" << QStringList();
    QTest::newRow("13 373 and 373") << 13 << "" << "11=373;12=373;10=F1;4=2;5=3;6=4"
                                    << "Temperature of used water vapours is less than the stage evaporation temperature" << "" << QStringList();
    QTest::newRow("13 no source before the destinations") << 13 << "" << "11=373;12=374"
                                                          << "Check specified stream starting unit number for mistakes" << "" << QStringList();
    QTest::newRow("13 no destination") << 13 << "" << "11=373;12=374;10=F3" << destN << "" << QStringList();
    QTest::newRow("13 outlets 2 and 3 to one unit") << 13 << "" << "11=373;12=374;10=F3;4=2;5=3;6=3" << same << "" << QStringList();
    // Products are numbered in column order, but labels are placed by slot. Column 4 goes to slot
    // 2, column 5 to slot 1 and column 6 to slot 4, so the first product, 0.1 in column 5, shows
    // as P1 in slot 1. The source F3 is stored as 0.3.
    QTest::newRow("13 feed source, two outlets to P")
        << 13 << "" << "11=373;12=374;10=F3;4=2;5=P;6=P" << "" << "4=2;5=0.1;6=0.2;10=0.3;11=373;12=374;13=2"
        << QStringList{"F8=1", "P1=P1", "P2=2", "P4=P2"};
    // "350K" is stored as 350: the number at the front is taken and the text after it dropped. A
    // source that is a unit keeps its plain number, 4, and so stays apart from the fractions used
    // for feeds.
    QTest::newRow("13 unit source, 350K")
        << 13 << "" << "11=350K;12=374;10=4;4=4;5=2;6=3" << "" << "4=4;5=2;6=3;10=4;11=350;12=374;13=2"
        << QStringList{"F8=1", "F13=1", "F17=1", "P1=2", "P2=4", "P4=3"};

    // Evaporator stage heated by saturated steam: the fraction is bounded
    // from above only; the component is optional; column 6 is the picture's.
    const QString t14 = "10=373;12=374";
    const QString fraction = "Check fraction of one component in main process stream for mistakes";
    QTest::newRow("14 nothing") << 14 << "" << "" << "Check specified stage evaporation temperature for mistakes" << "" << QStringList();
    QTest::newRow("14 vapours before the fraction") << 14 << "" << "10=373;11=2"
                                                    << "Check specified temperature of used water vapours for mistakes" << "" << QStringList();
    QTest::newRow("14 373 and 373") << 14 << "" << "10=373;12=373"
                                    << "Temperature of of used water vapours is less than the stage evaporation temperature" << "" << QStringList();
    QTest::newRow("14 fraction 1.01") << 14 << "" << t14 + ";11=1.01;4=2;5=3" << fraction << "" << QStringList();
    QTest::newRow("14 fraction -1E+39") << 14 << "" << t14 + ";11=-1E+39;4=2;5=3" << fraction << "" << QStringList();
    // 1E-50 is smaller than the least single precision value, about 1.4E-45, and would be stored
    // as 0. A typed value that turns into 0 this way is refused, whereas an empty box is stored as
    // 0 without complaint.
    QTest::newRow("14 fraction lost to zero") << 14 << "" << t14 + ";11=1E-50;4=2;5=3" << fraction << "" << QStringList();
    QTest::newRow("14 same destination") << 14 << "" << t14 + ";4=3;5=3" << same << "" << QStringList();
    QTest::newRow("14 fraction 1")
        << 14 << "" << t14 + ";11=1;4=2;5=3" << "" << "4=2;5=3;10=373;11=1;12=374;13=2"
        << QStringList{"F4=SW", "F8=1", "F13=1", "P1=3", "P2=2", "P4=SW"};
    QTest::newRow("14 fraction -0.5, component picked")
        << 14 << "" << t14 + ";11=-0.5;14=Fibre;4=P;5=P" << "" << "4=0.1;5=0.2;10=373;11=-0.5;12=374;13=2;14=3"
        << QStringList{"F4=SW", "P1=P2", "P2=P1", "P4=SW"};
    // An empty pick does not write column 14, so the 2 set before survives, while the empty
    // fraction does write 0 to column 11.
    QTest::newRow("14 empty fraction, no component keeps column 14")
        << 14 << "14=2" << t14 + ";4=4;5=P" << "" << "4=4;5=0.1;10=373;11=0;12=374;13=2"
        << QStringList{"F4=SW", "F17=1", "P1=P1", "P2=4", "P4=SW"};
    QTest::newRow("14 never writes column 6") << 14 << "6=0" << t14 + ";4=2;5=3" << "" << "4=2;5=3;10=373;12=374;13=2" << any;

    // Drier with hot air as a process stream: the source is stored untested.
    const QString oulet = "Check specified oulet temperature of main process stream for mistakes";
    QTest::newRow("15 both temperatures wrong") << 15 << "" << "11=0;12=-1" << oulet << "" << QStringList();
    QTest::newRow("15 cold air empty") << 15 << "" << "11=350" << "Check specified temperature of cold air output stream for mistakes" << "" << QStringList();
    QTest::newRow("15 no destination") << 15 << "" << "11=350;12=400" << destN << "" << QStringList();
    QTest::newRow("15 same destination") << 15 << "" << "11=350;12=400;4=2;5=2" << same << "" << QStringList();
    // Nothing compares field 11 with field 12, so 300 beside 350 is accepted. The missing source
    // is written as 0 in column 10, unlike type 13, which refuses it.
    QTest::newRow("15 no source, cold air colder")
        << 15 << "" << "11=350;12=300;4=P;5=P" << "" << "4=0.1;5=0.2;10=0;11=350;12=300;13=2" << QStringList{"P2=P1", "P4=P2"};
    QTest::newRow("15 feed source, 350K")
        << 15 << "" << "11=350K;12=400;10=F3;4=4;5=2" << "" << "4=4;5=2;10=0.3;11=350;12=400;13=2"
        << QStringList{"F8=1", "F17=1", "P2=4", "P4=2"};
    QTest::newRow("15 unit source")
        << 15 << "" << "10=4;11=350;12=400;4=3;5=P" << "" << "4=3;5=0.1;10=4;11=350;12=400;13=2" << QStringList{"F13=1", "P2=3", "P4=P1"};

    // Drier with hot air as a non-process stream: humidities in (0, 1]; the
    // air leaves colder than it came (t3 < t2).
    const QString humidity = "Check specified product humidity for mistakes";
    const QString airHumidity = "Check specified hot air inlet humidity for mistakes";
    const QString airOrder = "Temperature of inlet hot water vapours is less than the temperature of outlet cold water";
    QTest::newRow("16 nothing") << 16 << "" << "" << humidity << "" << QStringList();
    QTest::newRow("16 humidity 1.01 hides the rest") << 16 << "" << "10=1.01;11=0" << humidity << "" << QStringList();
    QTest::newRow("16 humidity 0") << 16 << "" << "10=0;11=350" << humidity << "" << QStringList();
    QTest::newRow("16 temperature") << 16 << "" << "10=1" << "Check specified temperature of main process output stream for mistakes" << "" << QStringList();
    QTest::newRow("16 air humidity empty") << 16 << "" << "10=1;11=350" << airHumidity << "" << QStringList();
    QTest::newRow("16 air humidity 1.01") << 16 << "" << "10=1;11=350;12=1.01" << airHumidity << "" << QStringList();
    QTest::newRow("16 hot air temperature") << 16 << "" << "10=.1;11=350;12=1;14=300" << "Check specified inlet temperature of hot water for mistakes" << "" << QStringList();
    QTest::newRow("16 cold air temperature") << 16 << "" << "10=.1;11=350;12=1;13=400" << "Check specified outlet temperature of cold water for mistakes" << "" << QStringList();
    QTest::newRow("16 air 400 in, 400 out") << 16 << "" << "10=.1;11=350;12=.5;13=400;14=400;4=2" << airOrder << "" << QStringList();
    QTest::newRow("16 air leaving warmer") << 16 << "" << "10=.1;11=350;12=.5;13=399;14=400;4=2" << airOrder << "" << QStringList();
    QTest::newRow("16 no destination") << 16 << "" << "10=.1;11=350;12=.5;13=400;14=399" << dest1 << "" << QStringList();
    QTest::newRow("16 to itself") << 16 << "" << "10=.1;11=350;12=.5;13=400;14=399;4=1" << dest1 << "" << QStringList();
    // Slot 2 carries AA on both the inlet and the outlet side. The unit's single destination goes
    // to slot 4, and unit 2 gets the caption 1, the number of the unit feeding it, in F8, its slot
    // 3.
    QTest::newRow("16 air 400 in, 399 out")
        << 16 << "" << "10=0.1;11=350;12=0.5;13=400;14=399;4=2" << "" << "4=2;10=0.1;11=350;12=0.5;13=400;14=399;15=2"
        << QStringList{"F2=AA", "F8=1", "P2=AA", "P4=2"};
    QTest::newRow("16 humidities of 1, first product")
        << 16 << "" << "10=1;11=350;12=1;13=400;14=399;4=P" << "" << "4=0.1;10=1;11=350;12=1;13=400;14=399;15=2"
        << QStringList{"F2=AA", "P2=AA", "P4=P1"};
    // A destination with two inlets is filled from slot 2, hence F17, whereas unit 2 with its one
    // inlet takes slot 3, F8.
    QTest::newRow("16 to a unit of two inlets")
        << 16 << "" << "10=.5;11=350;12=.5;13=400;14=399;4=4" << "" << "4=4;10=0.5;11=350;12=0.5;13=400;14=399;15=2"
        << QStringList{"F2=AA", "F17=1", "P2=AA", "P4=4"};
    QTest::newRow("16 keeps column 5") << 16 << "5=0.03" << "10=.5;11=350;12=.5;13=400;14=399;4=2" << ""
                                       << "4=2;10=0.5;11=350;12=0.5;13=400;14=399;15=2" << any;

    // Water cooler with air as a process stream: humidity in [0, 1]; the
    // source is stored untested.
    const QString relative = "Check specified relative humidity of hot air output stream for mistakes";
    QTest::newRow("17 both wrong: humidity first") << 17 << "" << "11=1.01;12=0" << relative << "" << QStringList();
    QTest::newRow("17 humidity -0.1") << 17 << "" << "11=-0.1;12=300" << relative << "" << QStringList();
    QTest::newRow("17 humidity lost to zero") << 17 << "" << "11=1E-50;12=300;4=P;5=P" << relative << "" << QStringList();
    QTest::newRow("17 empty humidity passes, temperature") << 17 << "" << "" << "Check specified temperature of hot air output stream for mistakes" << "" << QStringList();
    QTest::newRow("17 no destination") << 17 << "" << "11=1;12=300" << destN << "" << QStringList();
    QTest::newRow("17 same destination") << 17 << "" << "11=1;12=300;4=3;5=3" << same << "" << QStringList();
    QTest::newRow("17 empty humidity and source stored as 0")
        << 17 << "" << "12=300;4=P;5=P" << "" << "4=0.1;5=0.2;10=0;11=0;12=300;13=2" << QStringList{"P2=P1", "P4=P2"};
    QTest::newRow("17 humidity 1, feed source")
        << 17 << "" << "11=1;12=300;10=F3;4=4;5=P" << "" << "4=4;5=0.1;10=0.3;11=1;12=300;13=2" << QStringList{"F17=1", "P2=4", "P4=P1"};
}

// Runs one OK on unit 1 and judges it by the message. A refusal has to leave everything as found
// and ends the test there. After an accepted OK the expected row is the row before with the listed
// cells replaced, so a stray write to any of the 100 columns fails the comparison.
void TestUnitData12to17::checksAndRecords()
{
    QFETCH(int, type);
    QFETCH(QString, pre);
    QFETCH(QString, entries);
    QFETCH(QString, message);
    QFETCH(QString, cells);
    QFETCH(QStringList, labels);

    FlowsheetModel &m = Model();
    SetUpUnit(m, type);
    SetCells(m, 1, pre);
    DiagramState d;
    const DiagramState before = d;
    const QStringList rowBefore = Row(m, 1, 100);
    QCOMPARE(UnitDataOk(UnitTypeRowOf(type), Typed(entries), m, d), message);
    if (!message.isEmpty()) {
        QCOMPARE(Row(m, 1, 100), rowBefore);
        QCOMPARE(m.UnitProductCount(1), std::int16_t(0));
        QCOMPARE(m.ProductCount, std::int16_t(0));
        QVERIFY(d == before);
        return;
    }
    // The whole row: the cells named change, every other one stays.
    QStringList want = rowBefore;
    for (const QString &part : cells.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        // The number goes through float and is printed with nine digits, enough to tell any two
        // single precision values apart, so that it matches the text Row gives for a stored cell.
        // The list counts from 0 and the columns from 1, hence the - 1.
        want[part.left(eq).toInt() - 1] = QString::number(double(float(part.mid(eq + 1).toDouble())), 'g', 9);
    }
    QCOMPARE(Row(m, 1, 100), want);
    if (labels != QStringList{"*"})
        QCOMPARE(StreamLabels(d), labels);
    // Counts the products afresh from the outlet columns. A code between 0 and 1 is a product
    // unless it has a non-process label: 0.1 counts, 0.02 in column 6 does not. Unit 1 has no
    // units before it, so its own count and the model's total must be equal.
    int products = 0;
    for (int j = 4; j <= 8; ++j)
        products += m.UnitTable(1, j) > 0 && m.UnitTable(1, j) < 1 && NonProcessLabel(m.UnitTable(1, j)).isEmpty();
    QCOMPARE(int(m.UnitProductCount(1)), products);
    QCOMPARE(int(m.ProductCount), products);
}

// Each type appears with a count that its products just fill and one that they overrun. Type 13
// has three outlets to number, so 6 + 3 = 9 passes and 7 + 3 = 10 is refused; with two numbered
// outlets the border lies between 7 and 8.
void TestUnitData12to17::products_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("before");   // products of units 1 and 2
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("outlets");   // outlet label slot=text of unit 3

    const QString limit = "Total number of product streams is higher than 9";
    const QString t12 = "10=310;11=100;13=300;12=320;4=P;5=P";
    QTest::newRow("12, 8 before") << 12 << 8 << t12 << limit << QStringList();
    QTest::newRow("12, 7 before") << 12 << 7 << t12 << "" << QStringList{"1=P8", "2=P9", "4=WW"};
    const QString t13 = "11=373;12=374;10=F1;4=P;5=P;6=P";
    QTest::newRow("13, 7 before") << 13 << 7 << t13 << limit << QStringList();
    QTest::newRow("13, 6 before") << 13 << 6 << t13 << "" << QStringList{"1=P8", "2=P7", "4=P9"};
    const QString t14 = "10=373;12=374;4=P;5=P";
    QTest::newRow("14, 8 before") << 14 << 8 << t14 << limit << QStringList();
    QTest::newRow("14, 7 before") << 14 << 7 << t14 << "" << QStringList{"1=P9", "2=P8", "4=SW"};
    const QString t15 = "11=350;12=300;4=P;5=P";
    QTest::newRow("15, 8 before") << 15 << 8 << t15 << limit << QStringList();
    QTest::newRow("15, 7 before") << 15 << 7 << t15 << "" << QStringList{"2=P8", "4=P9"};
    const QString t16 = "10=.5;11=350;12=.5;13=400;14=399;4=P";
    QTest::newRow("16, 9 before") << 16 << 9 << t16 << limit << QStringList();
    QTest::newRow("16, 8 before") << 16 << 8 << t16 << "" << QStringList{"2=AA", "4=P9"};
    QTest::newRow("16, 9 before, unit destination") << 16 << 9 << "10=.5;11=350;12=.5;13=400;14=399;4=4" << ""
                                                    << QStringList{"2=AA", "4=4"};
    const QString t17 = "12=300;4=P;5=P";
    QTest::newRow("17, 8 before") << 17 << 8 << t17 << limit << QStringList();
    QTest::newRow("17, 7 before") << 17 << 7 << t17 << "" << QStringList{"2=P8", "4=P9"};
}

// The edited unit is number 3, so numbering has to carry on from units 1 and 2. A refusal must not
// leave behind a counter, cell or label from an outlet that would still have fitted below the
// limit.
void TestUnitData12to17::products()
{
    QFETCH(int, type);
    QFETCH(int, before);
    QFETCH(QString, entries);
    QFETCH(QString, message);
    QFETCH(QStringList, outlets);
    FlowsheetModel &m = Model();
    SetUpUnit(m, type, 3);
    // Splits the products over both units without losing one: 7 becomes 3 and 4. The unit counters
    // and the total are set so that they agree with each other.
    m.UnitProductCount(1) = std::int16_t(before / 2);
    m.UnitProductCount(2) = std::int16_t(before - before / 2);
    m.ProductCount = std::int16_t(before);
    DiagramState d;
    const DiagramState empty = d;
    const QStringList rowBefore = Row(m, 3, 100);
    QCOMPARE(UnitDataOk(UnitTypeRowOf(type), Typed(entries), m, d), message);
    if (!message.isEmpty()) {
        QCOMPARE(m.ProductCount, std::int16_t(before));
        QCOMPARE(m.UnitProductCount(3), std::int16_t(0));
        QCOMPARE(Row(m, 3, 100), rowBefore);
        QVERIFY(d == empty);
        return;
    }
    QStringList got;
    for (int s = 1; s <= 5; ++s)
        if (const QString c = d.LblP(StreamLabelIndex(3, s)).caption; !c.isEmpty())
            got << QStringLiteral("%1=%2").arg(s).arg(c);
    QCOMPARE(got, outlets);
    QCOMPARE(int(m.ProductCount), before + m.UnitProductCount(3));
    // Each "P" outlet stores the ProductId of its label's number.
    for (int j = 1; j <= 3; ++j) {
        // Columns 4 to 6 are the outlets of unit 3. The code is a tenth of the product number, 0.8
        // for P8, and lround brings back the whole number in spite of single precision.
        const float v = m.UnitTable(3, 3 + j);
        // Codes such as 0.04 also lie between 0 and 1; without the label test this would look for
        // a product P0.
        if (v > 0 && v < 1 && NonProcessLabel(v).isEmpty())
            QVERIFY(got.join(';').contains(QStringLiteral("P%1").arg(int(std::lround(v * 10)))));
    }
}

void TestUnitData12to17::roleBoxWorkedExample()
{
    // Four components, 1 and 4 "Miscible Liq.", 2 "Non-Cond. Gas".
    FlowsheetModel &m = Model();
    SetUpUnit(m, 12);
    m.ComponentCount = 4;
    m.ComponentNames(4) = QStringLiteral("Ethanol");
    DiagramState d;
    QCOMPARE(UnitDataOk(UnitTypeRowOf(12), Typed("10=310;11=100;13=300;12=320;4=2;5=3;mis=4,1;nco=2"), m, d), QString());
    // Read from column 15 on: two miscible, no immiscible, one gas, then the lists 1, 4 and 2,
    // then a 0 past the record. The miscible ticks were given as 4,1 and come out ascending, and
    // the lists follow the order of the counts.
    QCOMPARE(Row(m, 1, 21).mid(14), (QStringList{"2", "0", "1", "1", "4", "2", "0"}));
    QCOMPARE(m.UnitTable(1, ColLastColumn), 20.0f);

    // Two immiscible beside two miscible.
    SetUpUnit(m, 12);
    // Four components are needed to tick two of each. Neither count breaks its own limit, so only
    // the combination can be the cause.
    m.ComponentCount = 4;
    const QStringList before = Row(m, 1, 100);
    QCOMPARE(UnitDataOk(UnitTypeRowOf(12), Typed("10=310;11=100;13=300;12=320;4=2;5=3;mis=1,2;imm=3,4"), m, d),
             QStringLiteral("Check combination of miscible and immiscible liquids for mistakes"));
    QCOMPARE(Row(m, 1, 100), before);
}

void TestUnitData12to17::namedComponents_data()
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

// Components named Water and, for types 16 and 17, Oxygen and Nitrogen are looked up in the list
// and their numbers stored in neighbouring columns. The first half presets the columns to 9 and 7,
// which no component among five can have, so a kept value and a written one can be told apart.
void TestUnitData12to17::namedComponents()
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
    QCOMPARE(UnitDataOk(UnitTypeRowOf(type), Typed(entries), m, d), QString());
    QCOMPARE(m.UnitTable(1, firstColumn), 4.0f);
    if (air) {
        QCOMPARE(m.UnitTable(1, firstColumn + 1), 7.0f);
        QCOMPARE(m.UnitTable(1, firstColumn + 2), 2.0f);
    }

    // No "Water" at all: the earlier value stays.
    SetUpUnit(m, type);
    // Component 2 was the only Water, so renaming it leaves the lookup with no match. The column
    // must keep 3 rather than drop to 0.
    m.ComponentNames(2) = QStringLiteral("Steam");
    m.UnitTable(1, firstColumn) = 3;
    DiagramState d2;
    QCOMPARE(UnitDataOk(UnitTypeRowOf(type), Typed(entries), m, d2), QString());
    QCOMPARE(m.UnitTable(1, firstColumn), 3.0f);
}

// Type 12 grows by 360 for each further component: 4200 for one, 4200 + 2 x 360 = 4920 for three
// and 4200 + 13 x 360 = 8880 for fourteen. A 0 means that the designed height is kept.
void TestUnitData12to17::heights_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("components");
    QTest::addColumn<int>("height");
    QTest::newRow("12, one component") << 12 << 1 << 4200;
    QTest::newRow("12, three") << 12 << 3 << 4920;
    QTest::newRow("12, fourteen") << 12 << 14 << 8880;
    QTest::newRow("12, none keeps the design") << 12 << 0 << 0;
    for (int t = 13; t <= 17; ++t)
        QTest::newRow(qPrintable(QStringLiteral("%1 keeps its design").arg(t))) << t << 3 << 0;
}

void TestUnitData12to17::heights()
{
    QFETCH(int, type);
    QFETCH(int, components);
    QFETCH(int, height);
    FlowsheetModel &m = Model();
    SetUpUnit(m, type);
    m.ComponentCount = std::int16_t(components);
    QCOMPARE(LoadHeight(UnitTypeRowOf(type), m, 1), height);
}

// The expected texts show the number format of the boxes: a positive number has a blank in front
// and no zero before the point, so 0.65 gives " .65", while -0.5 gives "-.5".
void TestUnitData12to17::prefill_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("boxes");   // "*" before a picked field
    QTest::addColumn<QStringList>("ticks");   // "mis1": component 1 ticked "Miscible Liq."

    // Column 5 holds 0.3, but the box shows a plain P: the product's number is not carried into
    // the box, and an OK assigns it anew. Ticks come in stored order, 3 before 1.
    QTest::newRow("12") << 12 << "3=20;4=2;5=0.3;10=350.5;11=101.325;12=320;13=300;14=2;15=2;16=0;17=1;18=3;19=1;20=2"
                        << QStringList{"*4=2", "*5=P", "10= 350.5", "11= 101.325", "12= 320", "13= 300"}
                        << QStringList{"mis3", "mis1", "nco2"};
    // With three components, the 7 in column 18 names none. Column 20 lists component 1 again as a
    // gas; it is already ticked as miscible and gets no second tick.
    QTest::newRow("12 entries that name no component are skipped")
        << 12 << "3=20;4=2;5=3;10=350;11=100;12=320;13=300;15=2;16=0;17=1;18=7;19=1;20=1"
        << QStringList{"*4=2", "*5=3", "10= 350", "11= 100", "12= 320", "13= 300"} << QStringList{"mis1"};
    // 0.3 in the source column turns back into F3, while 0.1 in an outlet column turns into P: the
    // same kind of number is read according to its column.
    QTest::newRow("13") << 13 << "4=2;5=0.1;6=3;10=0.3;11=373;12=374;13=2"
                        << QStringList{"*4=2", "*5=P", "*6=3", "*10=F3", "11= 373", "12= 374"} << QStringList();
    QTest::newRow("14") << 14 << "4=2;5=0.2;10=373;11=0.65;12=374;13=2;14=3"
                        << QStringList{"*4=2", "*5=P", "10= 373", "11= .65", "12= 374", "*14=Fibre"} << QStringList();
    QTest::newRow("14 no component") << 14 << "4=2;5=3;10=373;11=-0.5;12=374;14=0"
                                     << QStringList{"*4=2", "*5=3", "10= 373", "11=-.5", "12= 374", "*14="} << QStringList();
    QTest::newRow("14 component beyond ComponentCount") << 14 << "4=2;5=3;10=373;11=0;12=374;14=4"
                                                        << QStringList{"*4=2", "*5=3", "10= 373", "11= 0", "12= 374", "*14="} << QStringList();
    QTest::newRow("15 no source") << 15 << "4=3;5=0.1;10=0;11=350;12=300"
                                  << QStringList{"*4=3", "*5=P", "*10=0", "11= 350", "12= 300"} << QStringList();
    QTest::newRow("16") << 16 << "4=0.1;10=0.1234567;11=350;12=0.5;13=400;14=399;15=2"
                        << QStringList{"*4=P", "10= .1234567", "11= 350", "12= .5", "13= 400", "14= 399"} << QStringList();
    QTest::newRow("17") << 17 << "4=4;5=0.1;10=4;11=0;12=300"
                        << QStringList{"*4=4", "*5=P", "*10=4", "11= 0", "12= 300"} << QStringList();
}

// Asks for the plan three times: outside a modify pass, inside it, and after column 4 was cleared.
// Only the second one may be active.
void TestUnitData12to17::prefill()
{
    QFETCH(int, type);
    QFETCH(QString, stored);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, ticks);
    FlowsheetModel &m = Model();
    SetUpUnit(m, type);
    SetCells(m, 1, stored);
    QVERIFY(!PlanPrefill(UnitTypeRowOf(type), m, 1).active);
    m.ModifyDataMode = 1;
    const Prefill p = PlanPrefill(UnitTypeRowOf(type), m, 1);
    QVERIFY(p.active);
    QStringList gotTicks;
    const char *const roles[] = {"mis", "imm", "nco"};
    // Each tick pairs a component with a role, and the role is an index into the three names
    // above, in the order miscible, immiscible, gas.
    for (const auto &[c, role] : p.ticks)
        gotTicks << QStringLiteral("%1%2").arg(QLatin1String(roles[role])).arg(c);
    QCOMPARE(PrefillBoxes(p), boxes);
    QCOMPARE(gotTicks, ticks);
    // Column 4 is the first destination; with 0 in it there is nothing to show, even during a
    // modify pass.
    m.UnitTable(1, 4) = 0;
    QVERIFY(!PlanPrefill(UnitTypeRowOf(type), m, 1).active);
}

// The stored rows are ones that an OK can reproduce exactly. Unit 1's first product is numbered
// 0.1, so a 0.3 in an outlet would come back changed, and the component lists have to be
// ascending, as 1 and 3 are in type 12.
void TestUnitData12to17::prefillConfirmedUnchangedStoresTheSame_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("stored");
    QTest::newRow("12") << 12 << "3=20;4=2;5=0.1;6=0.02;10=350.5;11=101.325;12=320;13=300;14=2;15=2;16=0;17=1;18=1;19=3;20=2";
    QTest::newRow("13") << 13 << "4=2;5=0.1;6=3;10=0.3;11=373.15;12=374;13=2";
    QTest::newRow("14") << 14 << "4=0.1;5=3;10=373;11=0.65;12=374;13=2;14=3";
    QTest::newRow("15") << 15 << "4=3;5=0.1;10=0;11=350;12=300;13=2";
    QTest::newRow("16") << 16 << "4=0.1;10=0.1234567;11=350;12=0.5;13=400;14=399;15=2";
    QTest::newRow("17") << 17 << "4=4;5=0.1;10=0.4;11=0;12=300;13=2";
}

void TestUnitData12to17::prefillConfirmedUnchangedStoresTheSame()
{
    QFETCH(int, type);
    QFETCH(QString, stored);
    FlowsheetModel &m = Model();
    SetUpUnit(m, type);
    SetCells(m, 1, stored);
    ConfirmPrefillUnchanged(m, type);
}

TV_TEST_MAIN(TestUnitData12to17)
#include "tst_unitdata12to17.moc"
