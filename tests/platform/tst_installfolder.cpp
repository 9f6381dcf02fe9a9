#include "platform/InstallFolder.h"
#include "TestMain.h"

#include <QDir>
#include <QTest>

using namespace tv;

class TestInstallFolder : public QObject {
    Q_OBJECT
private slots:
    void realFolderIsTarventoInHome()
    {
        // Only the path is asked for; HOME is the sealed one here anyway.
        const QString sealed = SetInstallFolderForTests(QString());
        const QString real = InstallFolder();
        SetInstallFolderForTests(sealed);
        const QString built = QStringLiteral(TARVENTO_INSTALL_DIR);
        QCOMPARE(real, built.isEmpty() ? QDir(QDir::homePath()).filePath(QStringLiteral("Tarvento")) : built);
    }

    void namesMatchWithoutRegardToCase_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("exact") << QStringList{"Phprchem.dat"} << "Phprchem.dat" << "Phprchem.dat";
        QTest::newRow("other case") << QStringList{"PHPRCHEM.DAT"} << "Phprchem.dat" << "PHPRCHEM.DAT";
        QTest::newRow("missing keeps name") << QStringList{} << "DatFile.tmp" << "DatFile.tmp";
        QTest::newRow("exact wins over other case")
            << QStringList{"datfile.tmp", "DatFile.tmp"} << "DatFile.tmp" << "DatFile.tmp";
        QTest::newRow("in a subfolder") << QStringList{"data files/Apple.tvd"} << "Data Files/apple.TVD"
                                        << "data files/Apple.tvd";
        QTest::newRow("new file in existing subfolder")
            << QStringList{"results files/x"} << "Results Files/New.tvr" << "results files/New.tvr";
    }
    void namesMatchWithoutRegardToCase()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, asked);
        QFETCH(QString, resolved);
        tvtest::TempInstallFolder folder;
        for (const QString &p : present) {
            QDir(folder.path()).mkpath(QFileInfo(folder.file(p)).path());
            folder.write(p, "x");
        }
        QCOMPARE(InstallPath(asked), folder.file(resolved));
    }
};

TV_TEST_MAIN(TestInstallFolder)
#include "tst_installfolder.moc"
