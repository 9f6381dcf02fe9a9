// The distributed example flowsheets and their results files: each data file
// reads back with the program's reader and passes its checks and "Data
// Completion" on the diagram built from it; each results file is its data
// file followed by a result part that reads value by value as a results file
// must, with one record for every labelled stream and balanced units; a
// drier's air is dry air of the basis's composition. Also the result
// calculator's enthalpies and its refusals.

#include "TestMain.h"

#include "ResultCalc.h"
#include "core/editor/DataCompletion.h"
#include "core/editor/Diagram.h"
#include "core/files/EngineHandOver.h"
#include "core/files/FlowsheetDataFile.h"
#include "core/model/Codes.h"
#include "core/platform/TextFile.h"
#include "core/propbank/PropertyBank.h"
#include "core/results/ResultsFile.h"
#include "core/results/StreamFigures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace tv;

namespace {

const QString DataDir = QStringLiteral(TARVENTO_EXAMPLES_DIR "/Data Files/");
const QString ResultsDir = QStringLiteral(TARVENTO_EXAMPLES_DIR "/Results Files/");

// An install folder holding the distributed banks and pictures.
class Distributed : public tvtest::TempInstallFolder {
public:
    Distributed()
    {
        const QDir dist(QStringLiteral(TARVENTO_BANK_BUILD_DIR "/dist"));
        for (const QString &f : dist.entryList(QDir::Files))
            QFile::copy(dist.filePath(f), file(f));
    }
};

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The result part as a results file's reader takes it: the model after the
// data part gets the title, the counts, the names, the molecular weights and
// the stream rows.
struct ResultPart {
    QString title;
    int unitCount = 0, columns = 0, feedCount = 0;
    QStringList names;
    QVector<double> molWeights;
    QVector<QVector<double>> rows;       // every stream record, feeds first
    QVector<int> outletsPerUnit;
    bool closed = false;
    bool trailing = false;
};

bool ReadResultPart(TextFileReader &in, ResultPart &r)
{
    double v = 0;
    auto integer = [&](int &x) {
        if (!in.readNumber(v))
            return false;
        x = int(v);
        return true;
    };
    auto record = [&]() {
        QVector<double> row;
        for (int i = 0; i < r.columns; ++i) {
            if (!in.readNumber(v))
                return false;
            row.append(v);
        }
        r.rows.append(row);
        return true;
    };
    int unused = 0;
    if (!in.readText(r.title) || !integer(r.unitCount) || !integer(r.columns))
        return false;
    for (int c = 1; c <= r.columns - 6; ++c) {
        QString name;
        if (!in.readText(name) || !in.readNumber(v))
            return false;
        r.names.append(name);
        r.molWeights.append(v);
    }
    if (!integer(unused) || !integer(r.feedCount))
        return false;
    for (int k = 0; k < r.feedCount; ++k)
        if (!record())
            return false;
    for (int u = 1; u <= r.unitCount; ++u) {
        int n = 0;
        if (!integer(unused) || !integer(n))
            return false;
        r.outletsPerUnit.append(n);
        for (int j = 0; j < n; ++j)
            if (!record())
                return false;
    }
    for (int i = 0; i < 3; ++i)
        if (!in.readNumber(v))
            return false;
    r.closed = true;
    QString rest;
    while (in.readLine(rest))
        r.trailing = r.trailing || !rest.trimmed().isEmpty();
    return true;
}

bool IsNonProcess(double code)
{
    return !NonProcessLabel(float(code)).isEmpty();
}

} // namespace

class tst_examples : public QObject {
    Q_OBJECT

private slots:
    void dataFilesReadBack_data();
    void dataFilesReadBack();
    void resultsFiles_data();
    void resultsFiles();
    void everyNonProcessStream();
    void drierAirInResults_data();
    void drierAirInResults();
    void drierAirByBasis_data();
    void drierAirByBasis();
    void enthalpies_data();
    void enthalpies();
    void refusals_data();
    void refusals();

private:
    void examples();
};

void tst_examples::examples()
{
    QTest::addColumn<int>("k");
    for (int k = 1; k <= 6; ++k)
        QTest::newRow(qPrintable(QStringLiteral("Example%1").arg(k, 2, 10, QLatin1Char('0')))) << k;
}

void tst_examples::dataFilesReadBack_data() { examples(); }

// Read with the program's reader: its checks pass, every component is a bank
// entry of that exact name, the diagram built from the file passes "Data
// Completion", and the run road writes it out unchanged.
void tst_examples::dataFilesReadBack()
{
    QFETCH(int, k);
    Distributed install;
    FlowsheetModel m;
    QString why;
    QVERIFY2(ReadFlowsheetFile(DataDir + QStringLiteral("Example%1.tvd").arg(k, 2, 10, QLatin1Char('0')), m,
                               nullptr, &why),
             qPrintable(why));
    QVERIFY(!m.FlowsheetTitle.isEmpty());
    QStringList agri, chem;
    QCOMPARE(ReadBankNames(Bank::Agri, agri), BankStatus::Ok);
    QCOMPARE(ReadBankNames(Bank::Chem, chem), BankStatus::Ok);
    for (int c = 1; c <= m.ComponentCount; ++c)
        QVERIFY2(agri.contains(m.ComponentNames(c)) || chem.contains(m.ComponentNames(c)),
                 qPrintable(m.ComponentNames(c)));

    DiagramState d;
    QVERIFY(BuildDiagram(d, m, false).ok());
    QCOMPARE(DataCompletionRefusal(d, m), QString());

    // On the run road the engine input comes out line for line the data
    // file, so a results file begins with it as ours do.
    FlowsheetModel run;
    const QString path = DataDir + QStringLiteral("Example%1.tvd").arg(k, 2, 10, QLatin1Char('0'));
    QVERIFY2(WriteEngineInput(path, run, &why), qPrintable(why));
    QCOMPARE(ReadAll(EngineInputPath()), ReadAll(path));
}

void tst_examples::resultsFiles_data() { examples(); }

// The results file: the data file's bytes, then a result part that matches
// it, that the program's results reader reads, and that holds a record for
// every labelled feed and outlet, with every unit balanced by mass.
void tst_examples::resultsFiles()
{
    QFETCH(int, k);
    Distributed install;
    const QString tvr = ResultsDir + QStringLiteral("Results%1.tvr").arg(k, 2, 10, QLatin1Char('0'));
    const QByteArray data = ReadAll(DataDir + QStringLiteral("Example%1.tvd").arg(k, 2, 10, QLatin1Char('0')));
    const QByteArray results = ReadAll(tvr);
    QVERIFY(!data.isEmpty());
    QVERIFY(results.startsWith(data));

    TextFileReader in;
    QVERIFY(in.open(tvr));
    FlowsheetModel m;
    QString why;
    QVERIFY2(ReadFlowsheetData(in, m, nullptr, &why), qPrintable(why));
    ResultPart r;
    QVERIFY(ReadResultPart(in, r));
    QVERIFY(r.closed);
    QVERIFY(!r.trailing);

    QCOMPARE(r.title, m.FlowsheetTitle);
    QCOMPARE(r.unitCount, int(m.UnitCount));
    QCOMPARE(r.columns, m.ComponentCount + 6);
    QCOMPARE(r.feedCount, int(m.FeedCount));
    QVERIFY(r.rows.size() <= MaxStreamRows);
    bool massBasis = false;
    for (int c = 1; c <= m.ComponentCount; ++c) {
        QCOMPARE(r.names[c - 1], m.ComponentNames(c));
        QCOMPARE(float(r.molWeights[c - 1]), m.ComponentProperty(c, 1));
        massBasis = massBasis || float(r.molWeights[c - 1]) == 1.0f;
    }
    bool agricultural = false;
    for (int c = 1; c <= m.ComponentCount; ++c)
        agricultural = agricultural || m.ComponentProperty(c, 1) == 1.0f;
    QCOMPARE(massBasis, agricultural);

    // Feeds: their codes, phase, temperature and pressure as entered.
    for (int f = 1; f <= m.FeedCount; ++f)
        for (int col : {1, 2, 3, 4, 5})
            QCOMPARE(float(r.rows[f - 1][col - 1]), m.StreamTable(f, col));

    // Outlets: unit by unit, as many as the unit has, in outlet order.
    int row = m.FeedCount;
    for (int u = 1; u <= m.UnitCount; ++u) {
        QCOMPARE(r.outletsPerUnit[u - 1], UnitOutletCount(m, u));
        for (int j = 1; j <= r.outletsPerUnit[u - 1]; ++j, ++row) {
            QCOMPARE(float(r.rows[row][0]), float(u));
            QCOMPARE(float(r.rows[row][1]), m.UnitTable(u, ColFirstOutlet + j - 1));
        }
    }
    // Every stream is defined: temperature and enthalpy are never 0.
    for (const QVector<double> &s : r.rows) {
        QVERIFY(s[3] != 0);
        QVERIFY(s[5] != 0);
        for (int c = 0; c < m.ComponentCount; ++c)
            QVERIFY(s[6 + c] >= 0);
    }

    // The program's results reader takes the same streams, and the stream
    // window's figures of each are all defined.
    FlowsheetModel shown;
    QVERIFY2(ReadResultsFile(tvr, shown, &why), qPrintable(why));
    QCOMPARE(shown.FlowsheetTitle, m.FlowsheetTitle);
    QCOMPARE(shown.MassBasis, std::int16_t(massBasis ? 1 : 0));
    for (int i = 0; i < r.rows.size(); ++i) {
        for (int col = 1; col <= r.columns; ++col)
            QCOMPARE(shown.StreamTable(i + 1, col), float(r.rows[i][col - 1]));
        const StreamFigures f = ComputeStreamFigures(shown, i + 1, QStringLiteral("."));
        QVERIFY(!f.phase.isEmpty());
        QVERIFY(f.temperatureDefined);
        QVERIFY(f.enthalpyDefined);
        QCOMPARE(int(f.components.size()), int(m.ComponentCount));
    }
    DiagramState shownDiagram;
    QVERIFY(BuildDiagram(shownDiagram, shown, true).ok());

    // What the stream window will be asked for: every labelled feed and
    // outlet of the results diagram names exactly one record.
    DiagramState d;
    QVERIFY(BuildDiagram(d, m, true).ok());
    for (int u = 1; u <= m.UnitCount; ++u) {
        for (int j = 1; j <= UnitOutletCount(m, u); ++j) {
            const float code = m.UnitTable(u, ColFirstOutlet + j - 1);
            int found = 0;
            for (int i = m.FeedCount; i < r.rows.size(); ++i)
                found += float(r.rows[i][0]) == float(u) && float(r.rows[i][1]) == code;
            QCOMPARE(found, 1);
        }
    }

    // Mass balance of every unit over its process streams; the drier also
    // hands water to its air.
    for (int u = 1; u <= m.UnitCount; ++u) {
        const int type = int(m.UnitTable(u, ColUnitType));
        QVector<double> in(m.ComponentCount, 0.0), out(m.ComponentCount, 0.0);
        for (int i = 0; i < r.rows.size(); ++i) {
            const QVector<double> &s = r.rows[i];
            const bool outlet = i >= m.FeedCount && float(s[0]) == float(u);
            const bool inlet = float(s[1]) == float(u);
            const bool utility = IsNonProcess(s[1]) && type != 6;
            for (int c = 0; c < m.ComponentCount; ++c) {
                if (inlet)
                    in[c] += s[6 + c];
                if (outlet && !utility)
                    out[c] += s[6 + c];
            }
        }
        const int water = type == 16 ? int(m.UnitTable(u, 15)) : 0;
        for (int c = 0; c < m.ComponentCount; ++c) {
            if (c + 1 == water) {
                QVERIFY(out[c] < in[c]);
                continue;
            }
            QVERIFY2(std::fabs(in[c] - out[c]) <= 1e-5 * std::max(1.0, in[c]),
                     qPrintable(QStringLiteral("unit %1 component %2: %3 in, %4 out").arg(u).arg(c + 1).arg(in[c]).arg(out[c])));
        }
    }
}

// Together the examples use every kind of non-process stream.
void tst_examples::everyNonProcessStream()
{
    QSet<QString> seen;
    for (int k = 1; k <= 6; ++k) {
        FlowsheetModel m;
        QVERIFY(ReadFlowsheetFile(DataDir + QStringLiteral("Example%1.tvd").arg(k, 2, 10, QLatin1Char('0')), m));
        for (int u = 1; u <= m.UnitCount; ++u)
            for (int j = 0; j < MaxOutlets; ++j) {
                const QString label = NonProcessLabel(m.UnitTable(u, ColFirstOutlet + j));
                if (!label.isEmpty())
                    seen.insert(label);
            }
    }
    QCOMPARE(seen, (QSet<QString>{"PM", "WW", "WS", "SW", "AA"}));
}

namespace {

// The oxygen share of the dry air in a drier's "AA" stream (whose water is
// the air's humidity plus what the product gave up, so it is left out).
double OxygenShare(double oxygen, double nitrogen) { return oxygen / (oxygen + nitrogen); }

} // namespace

void tst_examples::drierAirInResults_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::newRow("Example05") << QStringList{ResultsDir + QStringLiteral("Results05.tvr")};
    QTest::newRow("the help's stream scene")
        << QStringList{QStringLiteral(TARVENTO_HELP_SCENES "/streams.tvd"),
                       QStringLiteral(TARVENTO_HELP_SCENES "/streams-engine-output.tmp")};
}

// The air a drier's results carry out is dry air of 23.14 % oxygen by mass on
// a mass basis (21 % by moles on a molar one), as the results file gives it.
void tst_examples::drierAirInResults()
{
    QFETCH(QStringList, files);
    QByteArray joined;
    for (const QString &f : files)
        joined += ReadAll(f);
    QVERIFY(!joined.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("results.tvr"));
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(joined);
    }
    TextFileReader in;
    QVERIFY(in.open(path));
    FlowsheetModel m;
    QString why;
    QVERIFY2(ReadFlowsheetData(in, m, nullptr, &why), qPrintable(why));
    ResultPart r;
    QVERIFY(ReadResultPart(in, r));
    const bool massBasis = r.molWeights.contains(1.0);
    int driers = 0;
    for (int u = 1; u <= m.UnitCount; ++u) {
        if (int(m.UnitTable(u, ColUnitType)) != 16)
            continue;
        const int o = int(m.UnitTable(u, 16)), n = int(m.UnitTable(u, 17));
        QCOMPARE(r.names[o - 1], QString("Oxygen"));
        QCOMPARE(r.names[n - 1], QString("Nitrogen"));
        for (const QVector<double> &s : r.rows) {
            if (float(s[0]) != float(u) || NonProcessLabel(float(s[1])) != QLatin1String("AA"))
                continue;
            ++driers;
            const double share = OxygenShare(s[6 + o - 1], s[6 + n - 1]);
            QVERIFY2(std::fabs(share - (massBasis ? 0.2314 : 0.21)) < 1e-5, qPrintable(QString::number(share, 'g', 8)));
        }
    }
    QCOMPARE(driers, 1);
}

void tst_examples::drierAirByBasis_data()
{
    QTest::addColumn<bool>("molar");
    QTest::addColumn<int>("modeVariable");
    QTest::addColumn<double>("oxygen");
    QTest::newRow("mass basis, as read from the file") << false << 0 << 0.2314;
    QTest::newRow("mass basis, the mode variable left at 1") << false << 1 << 0.2314;
    QTest::newRow("molar basis, as read") << true << 0 << 0.21;
    QTest::newRow("molar basis, the mode variable left at 1") << true << 1 << 0.21;
}

// The calculator takes the basis from the flowsheet as the file holds it
// (a molecular weight of 1) and never from the program's mode variable,
// which a model that was only read does not set.
void tst_examples::drierAirByBasis()
{
    QFETCH(bool, molar);
    QFETCH(int, modeVariable);
    QFETCH(double, oxygen);
    FlowsheetModel m;
    QString why;
    QVERIFY2(ReadFlowsheetFile(DataDir + QStringLiteral("Example05.tvd"), m, nullptr, &why), qPrintable(why));
    if (molar)
        for (int c = 1; c <= m.ComponentCount; ++c)
            m.ComponentProperty(c, 1) = m.ComponentProperty(c, 21) == 1.0f ? 50.0f : m.ComponentProperty(c, 21);
    m.MassBasis = std::int16_t(modeVariable);
    calc::Results r;
    QVERIFY2(calc::Compute(m, r, &why), qPrintable(why));
    int found = 0;
    for (int u = 1; u <= m.UnitCount; ++u) {
        if (int(m.UnitTable(u, ColUnitType)) != 16)
            continue;
        const int o = int(m.UnitTable(u, 16)), n = int(m.UnitTable(u, 17));
        for (const calc::Stream &s : r.units[u - 1]) {
            if (s.target != NonProcessAir)
                continue;
            ++found;
            QVERIFY(std::fabs(OxygenShare(s.flows[o - 1], s.flows[n - 1]) - oxygen) < 1e-12);
        }
    }
    QCOMPARE(found, 1);
}

namespace {

// Water as the chemical bank holds it, per kmol: melting and boiling points,
// heat capacities of gas, liquid and solid, heats of melting and vaporization.
FlowsheetModel WaterOnly()
{
    FlowsheetModel m;
    m.ComponentCount = 1;
    m.ComponentNames(1) = QStringLiteral("Water");
    const float p[] = {18.015f, 273.15f, 373.15f, 32240, 1.924f, 0.01055f, -3.596e-06f, 75310, 0.6342f, 7249, 109.5f,
                       0, 6010, 40650, -241800};
    for (int j = 1; j <= 15; ++j)
        m.ComponentProperty(1, j) = p[j - 1];
    return m;
}

double LiquidIntegral(double t1, double t2) { return (75310 * (t2 - t1) + 0.6342 / 2 * (t2 * t2 - t1 * t1)) / 1000; }
double GasIntegral(double t1, double t2)
{
    auto f = [](double t) { return 32240 * t + 1.924 / 2 * t * t + 0.01055 / 3 * t * t * t - 3.596e-06 / 4 * t * t * t * t; };
    return (f(t2) - f(t1)) / 1000;
}
double SolidIntegral(double t1, double t2) { return (7249 * (t2 - t1) + 109.5 / 2 * (t2 * t2 - t1 * t1)) / 1000; }

} // namespace

void tst_examples::enthalpies_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<int>("state");
    QTest::addColumn<double>("expected");
    QTest::newRow("liquid at the reference") << 298.15 << int(calc::State::Liquid) << 0.0;
    QTest::newRow("liquid at 350 K") << 350.0 << int(calc::State::Liquid) << LiquidIntegral(298.15, 350);
    QTest::newRow("liquid below the reference") << 280.0 << int(calc::State::Liquid) << LiquidIntegral(298.15, 280);
    QTest::newRow("vapour at 420 K")
        << 420.0 << int(calc::State::Gas) << LiquidIntegral(298.15, 373.15) + 40650 + GasIntegral(373.15, 420);
    QTest::newRow("vapour below its boiling point")
        << 323.0 << int(calc::State::Gas) << LiquidIntegral(298.15, 373.15) + 40650 + GasIntegral(373.15, 323);
    QTest::newRow("ice at 260 K")
        << 260.0 << int(calc::State::Solid) << LiquidIntegral(298.15, 273.15) - 6010 + SolidIntegral(273.15, 260);
}

void tst_examples::enthalpies()
{
    QFETCH(double, t);
    QFETCH(int, state);
    QFETCH(double, expected);
    const FlowsheetModel m = WaterOnly();
    QVERIFY(std::fabs(calc::ComponentEnthalpy(m, 1, t, calc::State(state)) - expected) < 1e-6 * (1 + std::fabs(expected)));
}

void tst_examples::refusals_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("recycle");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a unit type it does not compute") << 1 << false << "type 1";
    QTest::newRow("a recycle") << 2 << true << "recycle";
    QTest::newRow("a name with a comma, which the result part cannot carry") << -1 << false << "comma";
}

// Whatever it cannot work out it refuses, so it never writes a guess.
void tst_examples::refusals()
{
    QFETCH(int, type);
    QFETCH(bool, recycle);
    QFETCH(QString, reason);
    FlowsheetModel m = WaterOnly();
    m.FlowsheetTitle = QStringLiteral("t");
    if (type < 0) {
        m.ComponentNames(1) = QStringLiteral("Water, fresh");
        type = 2;
    }
    m.FeedCount = 1;
    m.UnitCount = 2;
    m.StreamTable(1, ColStreamSource) = FeedId(1);
    m.StreamTable(1, ColStreamTarget) = 1;
    m.StreamTable(1, ColStreamPhase) = 2;
    m.StreamTable(1, ColStreamTemperature) = 300;
    m.StreamTable(1, ColFirstComponentFlow) = 10;
    for (int u = 1; u <= 2; ++u) {
        m.UnitTable(u, ColUnitNo) = float(u);
        m.UnitTable(u, ColUnitType) = float(u == 1 ? type : 2);
        m.UnitTable(u, ColLastColumn) = 10;
        m.UnitTable(u, ColInletCount) = 1;
    }
    m.UnitTable(1, ColFirstOutlet) = 2;
    m.UnitTable(2, ColFirstOutlet) = recycle ? 1.0f : ProductId(1);
    calc::Results r;
    QString why;
    QVERIFY(!calc::Compute(m, r, &why));
    QVERIFY2(why.contains(reason), qPrintable(why));
}

TV_TEST_MAIN(tst_examples)
#include "tst_examples.moc"
