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

    // A reading made within a step of the file's clock after its last change
    // does not hold, even when the file's stamp is still what it was: a
    // second change within that step leaves the same times and size. Fine
    // file times step by a tenth of a second at most, whole ones by two
    // seconds; the time of the entry's change counts as much as the
    // modification time.
    void readingTooSoonAfterAChangeDoesNotHold_data()
    {
        QTest::addColumn<qint64>("modified");
        QTest::addColumn<qint64>("changed");
        QTest::addColumn<qint64>("readAfter");   // after the later of the two
        QTest::addColumn<bool>("holds");
        const qint64 ms = 1000000;
        const qint64 fine = 1000000000123000000;   // a time with a fraction of a second
        const qint64 whole = 1000000000000000000;
        QTest::newRow("fine, read at once") << fine << fine << 1 * ms << false;
        QTest::newRow("fine, read within the step") << fine << fine << 99 * ms << false;
        QTest::newRow("fine, read after the step") << fine << fine << 101 * ms << true;
        QTest::newRow("whole seconds, read within two seconds") << whole << whole << 1900 * ms << false;
        QTest::newRow("whole seconds, read after two seconds") << whole << whole << 2100 * ms << true;
        QTest::newRow("entry changed later, read soon after") << fine << fine + 5000 * ms << 1 * ms << false;
        QTest::newRow("entry changed later, read after the step") << fine << fine + 5000 * ms << 101 * ms << true;
        QTest::newRow("modified after the entry changed") << fine + 5000 * ms << fine << 1 * ms << false;
    }
    void readingTooSoonAfterAChangeDoesNotHold()
    {
        QFETCH(qint64, modified);
        QFETCH(qint64, changed);
        QFETCH(qint64, readAfter);
        QFETCH(bool, holds);
        FileStamp read;
        read.modified = modified;
        read.changed = changed;
        read.size = 10;
        read.readAt = qMax(modified, changed) + readAfter;
        // The file as it is later: the same times and size.
        FileStamp now = read;
        now.readAt = read.readAt + 3600000 * qint64(1000000);
        QCOMPARE(read.stillHolds(now), holds);
    }

    // Through the cache: a file whose time is ahead of the clock was changed
    // too recently for a reading of it to be kept, so each asking reads it
    // again, and sees a change that kept its time and size.
    void cacheReadsAgainWithinTheStepOfAChange()
    {
        tvtest::TempInstallFolder folder;
        const QString file = folder.file("U02.bmp");
        const QDateTime ahead = QDateTime::currentDateTimeUtc().addSecs(3600);
        folder.write("U02.bmp", "first");
        QVERIFY(tvtest::SetModified(file, ahead));
        InstallFileCache<QByteArray> cache;
        int reads = 0;
        auto get = [&] {
            return cache.get(QStringLiteral("U02.bmp"), [&](const QString &path) {
                ++reads;
                QFile f(path);
                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            });
        };
        QCOMPARE(get(), QByteArray("first"));
        QCOMPARE(get(), QByteArray("first"));
        QCOMPARE(reads, 2);

        folder.write("U02.bmp", "again");
        QVERIFY(tvtest::SetModified(file, ahead));
        QCOMPARE(get(), QByteArray("again"));
        QCOMPARE(reads, 3);
    }
};

TV_TEST_MAIN(TestInstallFolder)
#include "tst_installfolder.moc"
