// A test process works in its own private folders: the install folder, the
// settings store and HOME are sealed before the first test runs, and nothing
// the program's core does reaches the user's real home folder.
#include "TestMain.h"

#include "core/platform/InstallFolder.h"
#include "core/platform/Settings.h"
#include "core/propbank/PropertyBank.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace tv;

class TestSealed : public QObject {
    Q_OBJECT
private slots:
    void foldersArePrivate()
    {
        const QString home = QDir::homePath();
        QVERIFY(home != tvtest::OriginalHome());
        QVERIFY(home.startsWith(QDir::tempPath()));
        QVERIFY(InstallFolder().startsWith(QFileInfo(home).path()));
        QVERIFY(tvtest::SealedSettingsFile().startsWith(QFileInfo(home).path()));
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QVERIFY2(config.startsWith(home), qPrintable(config));
    }

    void fixturesComeBackToTheSealedFolders()
    {
        {
            tvtest::TempInstallFolder a;
            {
                tvtest::TempInstallFolder b;
                QCOMPARE(InstallFolder(), b.path());
            }
            QCOMPARE(InstallFolder(), a.path());
            tvtest::TempSettingsFile s;
        }
        QCOMPARE(InstallFolder(), tvtest::SealedInstallFolder());
        SaveSetting(QStringLiteral("Tarvento"), QStringLiteral("Settings"), QStringLiteral("MainLeft"),
                    QStringLiteral("5"));
        QVERIFY(QFileInfo::exists(tvtest::SealedSettingsFile()));
    }

    // The original home is left exactly as it was by a bank rewrite and a
    // settings save (both write files), whatever it held before.
    void realHomeIsNeverTouched()
    {
        const QString real = tvtest::OriginalHome();
        const QStringList before = listing(real);
        tvtest::TempInstallFolder folder;
        folder.write(QStringLiteral("Phprchem.dat"), "END\r\n");
        folder.write(QStringLiteral("Phprchem.tmp"), "END\r\n");
        SaveSetting(QStringLiteral("Tarvento"), QStringLiteral("Settings"), QStringLiteral("MainTop"),
                    QStringLiteral("7"));
        QCOMPARE(listing(real), before);
        QVERIFY(!QFileInfo::exists(QDir(real).filePath(QStringLiteral("Tarvento"))) ||
                before.contains(QStringLiteral("Tarvento")));
    }

private:
    static QStringList listing(const QString &folder)
    {
        if (folder.isEmpty() || !QFileInfo::exists(folder))
            return {};
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

TV_TEST_MAIN(TestSealed)
#include "tst_sealed.moc"
