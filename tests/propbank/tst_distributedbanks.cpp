#include "core/model/NumberForm.h"
#include "core/propbank/PropertyBank.h"
#include "TestMain.h"

#include <QFile>
#include <QTest>
#include <cmath>

using namespace tv;

namespace {

QString distFile(const QString &name)
{
    return QStringLiteral(TARVENTO_BANK_BUILD_DIR "/dist/") + name;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Record {
    QString name;
    BankValues values{};
};

// Parses a bank strictly by its layout; any fault fails the test.
QList<Record> parseBank(const QByteArray &bytes)
{
    QList<Record> records;
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QByteArray &l : lines)
        if (!l.endsWith('\r'))
            qFatal("line without CR LF: %s", l.constData());
    int i = 0;
    while (i < lines.size()) {
        const QString name = QString::fromUtf8(lines[i].chopped(1));
        if (name == QLatin1String("END")) {
            if (i != lines.size() - 1)
                qFatal("lines after END");
            return records;
        }
        if (i + 4 >= lines.size())
            qFatal("record cut short: %s", qPrintable(name));
        Record r;
        r.name = name;
        for (int k = 0; k < 4; ++k) {
            const QString text = QString::fromUtf8(lines[i + 1 + k].chopped(1));
            const QStringList fields = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (fields.size() != 5)
                qFatal("%s: number line %d holds %d values", qPrintable(name), k + 1, int(fields.size()));
            QString rewritten;
            for (int v = 0; v < 5; ++v) {
                double d = 0;
                if (!ParseFileNumber(fields[v], d))
                    qFatal("%s: not a number", qPrintable(name));
                r.values[k * 5 + v + 1] = static_cast<float>(d);
                rewritten += PrintNumberForm(static_cast<float>(d));
            }
            // Values stand back to back in the program's own print form.
            if (rewritten != text)
                qFatal("%s: line not in print form: '%s'", qPrintable(name), qPrintable(text));
        }
        records << r;
        i += 5;
    }
    qFatal("bank ends without END");
}

const Record *findRecord(const QList<Record> &records, const QString &name)
{
    for (const Record &r : records)
        if (r.name == name)
            return &r;
    return nullptr;
}

double antoinePa(const BankValues &v, double t)
{
    return 133.32 * std::exp(v[18] - v[19] / (t + v[20]));
}

} // namespace

class TestDistributedBanks : public QObject {
    Q_OBJECT
private slots:
    void banksKeepTheirInvariants_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("minimum");
        QTest::newRow("agricultural products") << int(Bank::Agri) << 15;
        QTest::newRow("chemical compounds") << int(Bank::Chem) << 20;
    }
    void banksKeepTheirInvariants()
    {
        QFETCH(int, bank);
        QFETCH(int, minimum);
        const Bank b = static_cast<Bank>(bank);
        const QByteArray bytes = readAll(distFile(BankFileName(b)));
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(readAll(distFile(ScratchFileName(b))), bytes);
        const QList<Record> records = parseBank(bytes);
        QVERIFY(records.size() >= minimum);
        for (int i = 1; i < records.size(); ++i)
            QVERIFY2(CompareBankNames(records[i - 1].name, records[i].name) < 0, qPrintable(records[i].name));
        for (const Record &r : records) {
            QVERIFY(!r.name.isEmpty());
            if (b == Bank::Agri) {
                // Molecular weight exactly 1, and liquid or solid constants, never both.
                QCOMPARE(r.values[1], 1.0f);
                const bool liquid = r.values[8] != 0 || r.values[9] != 0;
                const bool solid = r.values[10] != 0 || r.values[11] != 0;
                QVERIFY2(liquid != solid, qPrintable(r.name));
                QCOMPARE(r.values[2], liquid ? 0.0f : NeverReached);
                QCOMPARE(r.values[16], NeverReached);
                // Per-kg heat capacity of a food lies between oil's and water's.
                const float cp293 = liquid ? r.values[8] + r.values[9] * 293.15f : r.values[10] + r.values[11] * 293.15f;
                QVERIFY2(cp293 > 1500 && cp293 < 4300, qPrintable(r.name));
            } else {
                QVERIFY2(r.values[1] > 1, qPrintable(r.name));
            }
        }
    }

    void chemicalFiguresAreConsistent()
    {
        // Cross-checks of each compound's own figures, where they are given:
        // the Antoine constants give about one atmosphere at the normal boiling
        // point, the boiling point lies below the critical point, the gas heat
        // capacity is plausible. A substance that sublimes at one atmosphere
        // (melting point above boiling point) has no normal boiling point; its
        // Antoine constants are those of the liquid above the triple point.
        const QList<Record> records = parseBank(readAll(distFile(BankFileName(Bank::Chem))));
        for (const Record &r : records) {
            const BankValues &v = r.values;
            const QByteArray who = r.name.toUtf8();
            const bool boils = v[2] < v[3];
            if (v[3] != 0 && v[16] != 0)
                QVERIFY2(v[3] < v[16], who);
            if (v[18] != 0 && v[19] != 0 && v[3] != 0 && boils) {
                const double p = antoinePa(v, v[3]);
                QVERIFY2(std::fabs(p - 101325.0) < 0.05 * 101325.0, who + " Antoine at Tb: " + QByteArray::number(p));
            }
            if (boils) {
                // What a vaporizer needs of a liquid: gas heat capacity, heat of
                // vaporization, critical point and vapour pressure.
                QVERIFY2(v[4] != 0 && v[14] != 0 && v[16] != 0 && v[17] != 0 && v[19] != 0, who + " incomplete");
            }
            if (v[4] != 0) {
                const double t = 300.0;
                const double cp = v[4] + v[5] * t + v[6] * t * t + v[7] * t * t * t;
                QVERIFY2(cp > 20000 && cp < 400000, who + " Cp(300 K) J/kmol K: " + QByteArray::number(cp));
            }
        }
    }

    void liquidHeatCapacityFollowsTheHandbook_data()
    {
        // The handbook equation's value (J/(kmol K)) at the low end of the range
        // and at the normal boiling point: a constant 298 K value misses the
        // boiling point by 12 to 37 %.
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("tLow");
        QTest::addColumn<double>("cpLow");
        QTest::addColumn<double>("tHigh");
        QTest::addColumn<double>("cpHigh");
        QTest::newRow("isopropanol") << QStringLiteral("Isopropanol") << 273.15 << 138770.0 << 355.4 << 204950.0;
        QTest::newRow("n-heptane") << QStringLiteral("n-Heptane") << 273.15 << 216060.0 << 371.6 << 256340.0;
        QTest::newRow("glycerol") << QStringLiteral("Glycerol") << 291.3 << 215190.0 << 563.2 << 344890.0;
        QTest::newRow("water") << QStringLiteral("Water") << 273.15 << 76150.0 << 373.15 << 76010.0;
        QTest::newRow("1-propanol") << QStringLiteral("1-Propanol") << 273.15 << 132220.0 << 370.3 << 193610.0;
    }
    void liquidHeatCapacityFollowsTheHandbook()
    {
        QFETCH(QString, name);
        QFETCH(double, tLow);
        QFETCH(double, cpLow);
        QFETCH(double, tHigh);
        QFETCH(double, cpHigh);
        const QList<Record> records = parseBank(readAll(distFile(BankFileName(Bank::Chem))));
        const Record *r = findRecord(records, name);
        QVERIFY(r);
        const double low = r->values[8] + r->values[9] * tLow;
        const double high = r->values[8] + r->values[9] * tHigh;
        QVERIFY2(std::fabs(low / cpLow - 1) < 0.03, qPrintable(QString::number(low)));
        QVERIFY2(std::fabs(high / cpHigh - 1) < 0.03, qPrintable(QString::number(high)));
    }

    void carbonDioxideVapourPressureIsThatOfTheLiquid_data()
    {
        // Saturation pressure of liquid carbon dioxide, Pa (Span and Wagner).
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("p");
        QTest::newRow("triple point") << 216.59 << 518000.0;
        QTest::newRow("220 K") << 220.0 << 599100.0;
        QTest::newRow("250 K") << 250.0 << 1785000.0;
        QTest::newRow("273.15 K") << 273.15 << 3485000.0;
        QTest::newRow("298 K") << 298.0 << 6412000.0;
        QTest::newRow("critical point") << 304.13 << 7377000.0;
    }
    void carbonDioxideVapourPressureIsThatOfTheLiquid()
    {
        QFETCH(double, t);
        QFETCH(double, p);
        const QList<Record> records = parseBank(readAll(distFile(BankFileName(Bank::Chem))));
        const Record *r = findRecord(records, QStringLiteral("Carbon Dioxide"));
        QVERIFY(r);
        const double got = antoinePa(r->values, t);
        QVERIFY2(std::fabs(got / p - 1) < 0.05, qPrintable(QString::number(got)));
    }

    void honeyHeatCapacityIsInThePublishedRange()
    {
        // Measured figures for honey of 17 to 20 % water at 20 C: 2.2 to 2.4 kJ/(kg K).
        const QList<Record> records = parseBank(readAll(distFile(BankFileName(Bank::Agri))));
        const Record *r = findRecord(records, QStringLiteral("Honey"));
        QVERIFY(r);
        const double cp = r->values[8] + r->values[9] * 293.15;
        QVERIFY2(cp > 2200 && cp < 2400, qPrintable(QString::number(cp)));
    }

    void waterIsFoundThroughTheBankOperations()
    {
        tvtest::TempInstallFolder folder;
        folder.write(BankFileName(Bank::Chem), readAll(distFile(BankFileName(Bank::Chem))));
        folder.write(ScratchFileName(Bank::Chem), readAll(distFile(ScratchFileName(Bank::Chem))));
        bool found = false;
        BankValues values{};
        QCOMPARE(FindBankRecord(Bank::Chem, QStringLiteral("Water"), found, values), BankStatus::Ok);
        QVERIFY(found);
        QCOMPARE(values[1], 18.015f);
    }
};

TV_TEST_MAIN(TestDistributedBanks)
#include "tst_distributedbanks.moc"
