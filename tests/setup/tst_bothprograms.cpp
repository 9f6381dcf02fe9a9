// The installer and the program meet only at the install folder: both must
// name the same folder, and every file the program opens there must be one
// the installer put there, under a name that resolves.
#include "CopyPlan.h"
#include "SetupFixtures.h"
#include "SetupFolders.h"
#include "TestMain.h"
#include "core/platform/InstallFolder.h"
#include "core/propbank/PropertyBank.h"

#include <QTest>

using namespace setuptest;

namespace {

// Every name under which the program opens a distributed file.
QStringList namesTheProgramOpens()
{
    QStringList names;
    for (tv::Bank bank : {tv::Bank::Agri, tv::Bank::Chem})
        names << tv::BankFileName(bank) << tv::ScratchFileName(bank);
    for (int n = 1; n <= 9; ++n)
        names << QStringLiteral("F%1.bmp").arg(n, 2, 10, QLatin1Char('0'))
              << QStringLiteral("P%1.bmp").arg(n, 2, 10, QLatin1Char('0'));
    for (const char *u : {"U01A", "U01B", "U01C", "U01D", "U01E", "U02",  "U03A", "U03B", "U03C",
                          "U03D", "U03E", "U04A", "U04B", "U04C", "U04D", "U04E", "U05",  "U06",
                          "U07",  "U08",  "U09",  "U10A", "U10B", "U11",  "U12",  "U13",  "U14",
                          "U15",  "U16",  "U17",  "U18",  "U19",  "U20",  "U21",  "U22"})
        names << QLatin1String(u) + QStringLiteral(".bmp");
    for (int n = 1; n <= 22; ++n)
        names << QStringLiteral("H5UnitData%1.bmp").arg(n, 2, 10, QLatin1Char('0'));
    names << QStringLiteral("Data Files") << QStringLiteral("Results Files");
    return names;
}

// The entries of `folder` that match `name` without regard to case.
QStringList matches(const QString &folder, const QString &name)
{
    QStringList found;
    for (const QString &e : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            found << e;
    return found;
}

// A medium whose banks are the ones the build made, under the installer's names.
void putRealBanks(const Medium &medium)
{
    const QDir built(QStringLiteral(TARVENTO_BANK_BUILD_DIR "/dist"));
    const struct {
        const char *built, *medium;
    } banks[] = {{"Phpragri.dat", "PhprAgri.dat"},
                 {"Phpragri.tmp", "PhprAgri.tmp"},
                 {"Phprchem.dat", "PhprChem.dat"},
                 {"Phprchem.tmp", "PhprChem.tmp"}};
    for (const auto &b : banks)
        medium.write(QLatin1String(b.medium), ReadFile(built.filePath(QLatin1String(b.built))));
}

} // namespace

class TestBothPrograms : public QObject {
    Q_OBJECT
private slots:
    void bothNameTheSameInstallFolder()
    {
        const QString program = tv::SetInstallFolderForTests(QString());
        const QString installer = setup::SetInstallFolderForTests(QString());
        const QString programFolder = tv::InstallFolder();
        const QString installerFolder = setup::InstallFolder();
        tv::SetInstallFolderForTests(program);
        setup::SetInstallFolderForTests(installer);
        QCOMPARE(installerFolder, programFolder);
        const QString built = QStringLiteral(TARVENTO_INSTALL_DIR);
        QCOMPARE(installerFolder, built.isEmpty() ? QDir::home().filePath(QStringLiteral("Tarvento")) : built);
    }

    void everyFileTheProgramOpensIsInstalled()
    {
        Medium medium;
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("Tarvento"));
        QVERIFY(setup::InstallFresh(medium.path(), folder, true, nullptr));
        tvtest::TempInstallFolder guard;
        tv::SetInstallFolderForTests(folder);
        for (const QString &name : namesTheProgramOpens()) {
            QVERIFY2(QFileInfo::exists(tv::InstallPath(name)), qPrintable(name));
            QCOMPARE(matches(folder, name).size(), 1);
        }
        QVERIFY(QFileInfo(tv::InstallPath(QStringLiteral("data files/example01.tvd"))).isFile());
    }

    void bankUpdateKeepsOneFileOfEachName()
    {
        Medium medium;
        putRealBanks(medium);
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("Tarvento"));
        QVERIFY(setup::InstallFresh(medium.path(), folder, true, nullptr));
        tvtest::TempInstallFolder guard;
        tv::SetInstallFolderForTests(folder);

        QStringList names;
        QCOMPARE(tv::ReadBankNames(tv::Bank::Chem, names), tv::BankStatus::Ok);
        QVERIFY(!names.isEmpty());
        bool found = false;
        tv::BankValues values{};
        QCOMPARE(tv::FindBankRecord(tv::Bank::Chem, names.first(), found, values), tv::BankStatus::Ok);
        QVERIFY(found);
        values[1] += 1.0f;
        QCOMPARE(tv::BankRewrite(tv::Bank::Chem, tv::RewriteKind::Replace, names.first(), values),
                 tv::BankStatus::Ok);
        const tv::BankValues agri = tv::AgriRecordValues(1, 1.5f, 0.001f, 1.2f, 0.002f);
        QCOMPARE(tv::BankRewrite(tv::Bank::Agri, tv::RewriteKind::Insert, QStringLiteral("Zz test product"), agri),
                 tv::BankStatus::Ok);

        for (const char *name : {"PhprChem.dat", "PhprChem.tmp", "PhprAgri.dat", "PhprAgri.tmp"})
            QCOMPARE(matches(folder, QLatin1String(name)), QStringList{QLatin1String(name)});
        QVERIFY(ReadFile(QDir(folder).filePath(QStringLiteral("PhprChem.dat"))) !=
                ReadFile(medium.file(QStringLiteral("PhprChem.dat"))));
        QVERIFY(ReadFile(QDir(folder).filePath(QStringLiteral("PhprAgri.dat"))).contains("Zz test product"));
    }
};

TV_TEST_MAIN(TestBothPrograms)
#include "tst_bothprograms.moc"
