#include "core/platform/InstallFolder.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>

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

    // A name resolved against the folder's listing follows the folder's
    // changes: a file that comes under another case is found, also when the
    // folder's time is what it was, as after a change within one step of a
    // coarse file clock.
    void listingFollowsTheFolder()
    {
        tvtest::TempInstallFolder folder;
        folder.write("Other.dat", "x");
        QVERIFY(tvtest::SetModified(folder.path(), QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC)));
        QCOMPARE(InstallPath("datfile.tmp"), folder.file("datfile.tmp"));
        QCOMPARE(InstallPath("datfile.tmp"), folder.file("datfile.tmp"));

        folder.write("DATFILE.TMP", "x");
        QCOMPARE(InstallPath("datfile.tmp"), folder.file("DATFILE.TMP"));

        const QDateTime changed = QFileInfo(folder.path()).lastModified();
        QVERIFY(QFile::rename(folder.file("DATFILE.TMP"), folder.file("DatFile.Tmp")));
        QVERIFY(tvtest::SetModified(folder.path(), changed));
        QCOMPARE(InstallPath("datfile.tmp"), folder.file("DatFile.Tmp"));

        QVERIFY(QFile::remove(folder.file("DatFile.Tmp")));
        QCOMPARE(InstallPath("datfile.tmp"), folder.file("datfile.tmp"));
    }

    // A kept reading is used while its file is unchanged, and read again when
    // the file changes; a name first found under another case goes to the
    // file of its exact name once that comes.
    void cacheReadsAgainOnlyWhatChanged()
    {
        tvtest::TempInstallFolder folder;
        folder.write("U02.bmp", "first");
        folder.write("u03.BMP", "other case");
        // A reading made within a step of the file clock after a change is
        // not kept: let the files age past it.
        QThread::msleep(150);
        InstallFileCache<QByteArray> cache;
        int reads = 0;
        auto get = [&](const char *name) {
            return cache.get(QString::fromLatin1(name), [&](const QString &path) {
                ++reads;
                QFile f(path);
                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            });
        };
        QCOMPARE(get("U02.bmp"), QByteArray("first"));
        QCOMPARE(get("U02.bmp"), QByteArray("first"));
        QCOMPARE(get("U03.bmp"), QByteArray("other case"));
        QCOMPARE(get("U03.bmp"), QByteArray("other case"));
        QCOMPARE(reads, 2);

        folder.write("U02.bmp", "again");
        QCOMPARE(get("U02.bmp"), QByteArray("again"));
        folder.write("U03.bmp", "exact");
        QCOMPARE(get("U03.bmp"), QByteArray("exact"));
        QCOMPARE(reads, 4);
    }
};

TV_TEST_MAIN(TestInstallFolder)
#include "tst_installfolder.moc"
