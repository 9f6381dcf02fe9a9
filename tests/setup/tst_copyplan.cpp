#include "CopyPlan.h"
#include "SetupFixtures.h"
#include "SetupTestMain.h"

#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

using namespace setup;
using namespace setuptest;

namespace {

QStringList paths(const QVector<PlanEntry> &plan)
{
    QStringList p;
    for (const PlanEntry &e : plan)
        p << e.path;
    return p;
}

// A small file system of its own over a fresh folder, so that a copy meets a
// full disk. Needs root.
class SmallDisk {
public:
    SmallDisk()
    {
        if (::geteuid() == 0)
            mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0,
                               "size=1m,mode=0755") == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

} // namespace

class TestCopyPlan : public QObject {
    Q_OBJECT
private slots:
    void planFollowsTheDistributedOrder()
    {
        Medium medium;
        const QStringList plan = paths(CopyPlan(medium.path()));
        QCOMPARE(plan.size(), 93);
        QCOMPARE(plan.mid(0, 6), QStringList({"Tarvento", "Tarvento.ico", "PhprAgri.dat", "PhprAgri.tmp",
                                              "PhprChem.dat", "PhprChem.tmp"}));
        QCOMPARE(plan[6], QStringLiteral("F01.bmp"));
        QCOMPARE(plan[15], QStringLiteral("P01.bmp"));
        QCOMPARE(plan[24], QStringLiteral("U01A.bmp"));
        QCOMPARE(plan[58], QStringLiteral("U22.bmp"));
        QCOMPARE(plan[59], QStringLiteral("H5UnitData01.bmp"));
        QCOMPARE(plan[80], QStringLiteral("H5UnitData22.bmp"));
        QCOMPARE(plan[81], QStringLiteral("Data Files/Example01.tvd"));
        QCOMPARE(plan[86], QStringLiteral("Data Files/Example06.tvd"));
        QCOMPARE(plan[87], QStringLiteral("Results Files/Results01.tvr"));
        QCOMPARE(plan[92], QStringLiteral("Results Files/Results06.tvr"));
        QCOMPARE(QSet<QString>(plan.begin(), plan.end()).size(), plan.size());

        // The engine and its icon come in third and fourth where the medium
        // holds them.
        medium.write(QStringLiteral("Tv"), "engine");
        medium.write(QStringLiteral("Tv.ico"), "engine icon");
        const QStringList withEngine = paths(CopyPlan(medium.path()));
        QCOMPARE(withEngine.size(), 95);
        QCOMPARE(withEngine.mid(0, 5),
                 QStringList({"Tarvento", "Tarvento.ico", "Tv", "Tv.ico", "PhprAgri.dat"}));
    }

    void examplesAreWhatTheMediumHolds()
    {
        Medium medium;
        medium.write(QStringLiteral("Data Files/notes.txt"), "not a flowsheet");
        medium.write(QStringLiteral("Data Files/Apple.tvr"), "results in the wrong folder");
        medium.write(QStringLiteral("Results Files/Apple.tvd"), "data in the wrong folder");
        medium.write(QStringLiteral("Data Files/Aardvark.tvd"), "one more");
        QDir().mkpath(medium.file(QStringLiteral("Data Files/Folder.tvd")));
        const QStringList plan = paths(CopyPlan(medium.path()));
        QCOMPARE(plan.size(), 94);
        QCOMPARE(plan[81], QStringLiteral("Data Files/Aardvark.tvd"));
        QVERIFY(!plan.contains(QStringLiteral("Data Files/notes.txt")));
        QVERIFY(!plan.contains(QStringLiteral("Data Files/Folder.tvd")));
        QVERIFY(!plan.contains(QStringLiteral("Data Files/Apple.tvr")));
    }

    void freshInstallCopiesEveryFileToItsPlace_data()
    {
        QTest::addColumn<bool>("withEngine");
        QTest::newRow("without the engine") << false;
        QTest::newRow("with the engine") << true;
    }
    void freshInstallCopiesEveryFileToItsPlace()
    {
        QFETCH(bool, withEngine);
        Medium medium;
        if (withEngine) {
            medium.write(QStringLiteral("Tv"), "engine");
            medium.write(QStringLiteral("Tv.ico"), "engine icon");
        }
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("Tarvento"));
        CopyReport report;
        QVERIFY2(InstallFresh(medium.path(), folder, true, &report), qPrintable(report.failure));
        QCOMPARE(Folders(parent.path()), QStringList({"Tarvento", "Tarvento/Data Files", "Tarvento/Results Files"}));
        QCOMPARE(Tree(folder), medium.expected());
        QCOMPARE(report.copied, paths(CopyPlan(medium.path())));
        QCOMPARE(report.copied.size(), withEngine ? 95 : 93);
        QVERIFY(report.missing.isEmpty());
    }

    void installedFilesAreTheUsersFromAReadOnlyMedium()
    {
        Medium medium;
        medium.write(QStringLiteral("Tv"), "engine");
        const QFileDevice::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        for (const QString &name : Tree(medium.path()).keys())
            QVERIFY(QFile::setPermissions(medium.file(name), readOnly));
        for (const char *program : {"Tarvento", "Tv"})
            QVERIFY(QFile::setPermissions(medium.file(QLatin1String(program)),
                                          readOnly | QFile::ExeOwner | QFile::ExeOther));
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("Tarvento"));
        QVERIFY(InstallFresh(medium.path(), folder, true, nullptr));

        const QFileDevice::Permissions exec = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        for (const char *program : {"Tarvento", "Tv"}) {
            const QFileInfo info(QDir(folder).filePath(QLatin1String(program)));
            QVERIFY2((info.permissions() & exec) == exec, program);
            QVERIFY2(info.permissions() & QFile::WriteOwner, program);
        }
        for (const char *bank : {"PhprAgri.dat", "PhprAgri.tmp", "PhprChem.dat", "PhprChem.tmp"}) {
            const QFileInfo info(QDir(folder).filePath(QLatin1String(bank)));
            QVERIFY2(info.permissions() & QFile::WriteOwner, bank);
            QVERIFY2(!(info.permissions() & exec), bank);
            // Writable for the user in fact, not only by its bits.
            QFile f(info.filePath());
            QVERIFY2(f.open(QIODevice::ReadWrite), bank);
        }
        QVERIFY(QFileInfo(QDir(folder).filePath(QStringLiteral("Data Files/Example01.tvd"))).permissions() &
                QFile::WriteOwner);
    }

    void existingInstallFolderIsLeftUntouched_data()
    {
        QTest::addColumn<bool>("asFolder");
        QTest::newRow("an earlier installation") << true;
        QTest::newRow("a plain file at the path") << false;
    }
    void existingInstallFolderIsLeftUntouched()
    {
        QFETCH(bool, asFolder);
        Medium medium;
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("Tarvento"));
        if (asFolder) {
            QVERIFY(InstallFresh(medium.path(), folder, true, nullptr));
            // The user's own entries in the bank, and an example gone.
            WriteFile(QDir(folder).filePath(QStringLiteral("PhprAgri.dat")), "Wheat of my own\r\nEND\r\n");
            QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("Data Files/Example03.tvd"))));
        } else {
            WriteFile(folder, "a plain file");
        }
        const QMap<QString, QByteArray> before = Tree(parent.path());
        const QStringList foldersBefore = Folders(parent.path());
        CopyReport report;
        QVERIFY(!InstallFresh(medium.path(), folder, true, &report));
        QVERIFY(!report.failure.isEmpty());
        QVERIFY(report.copied.isEmpty());
        QCOMPARE(Tree(parent.path()), before);
        QCOMPARE(Folders(parent.path()), foldersBefore);
    }

    void missingParentFails()
    {
        Medium medium;
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("absent/Tarvento"));
        QVERIFY(!InstallFresh(medium.path(), folder, true, nullptr));
        QVERIFY(Folders(parent.path()).isEmpty());
    }

    void missingSourceCreatesNothing_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("the program") << "Tarvento";
        QTest::newRow("a bank") << "PhprChem.tmp";
        QTest::newRow("a picture") << "U10B.bmp";
        QTest::newRow("the last help picture") << "H5UnitData22.bmp";
        QTest::newRow("the whole medium") << "";
    }
    void missingSourceCreatesNothing()
    {
        QFETCH(QString, missing);
        Medium medium;
        QString source = medium.path();
        if (missing.isEmpty())
            source = medium.file(QStringLiteral("not-there"));
        else
            QVERIFY(QFile::remove(medium.file(missing)));
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("Tarvento"));
        CopyReport report;
        QVERIFY(!InstallFresh(source, folder, true, &report));
        QVERIFY(report.copied.isEmpty());
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(Tree(parent.path()).isEmpty());
    }

    void failingCopyIsRolledBack_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::newRow("first file") << "Tarvento";
        QTest::newRow("a picture") << "U05.bmp";
        QTest::newRow("last example") << "Results Files/Results06.tvr";
    }
    void failingCopyIsRolledBack()
    {
        QFETCH(QString, failing);
        Medium medium;
        SmallDisk disk;
        QTemporaryDir plainParent;
        QString parent;
        if (disk.mounted()) {
            // Too big for the disk: the copy runs out of room half-way.
            medium.write(failing, QByteArray(2 * 1024 * 1024, 'x'));
            parent = disk.path();
        } else {
            if (::geteuid() == 0)
                QSKIP("mounting a small file system failed");
            // As a user, a source that cannot be read fails its copy.
            QVERIFY(QFile::setPermissions(medium.file(failing), QFileDevice::Permissions()));
            parent = plainParent.path();
        }
        const QMap<QString, QByteArray> before = Tree(parent);
        const QString folder = QDir(parent).filePath(QStringLiteral("Tarvento"));
        CopyReport report;
        QVERIFY(!InstallFresh(medium.path(), folder, true, &report));
        QVERIFY(!report.failure.isEmpty());
        QVERIFY(report.copied.isEmpty());
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(Tree(parent), before);
        QVERIFY(Folders(parent).isEmpty());

        // Nothing blocks a retry once the cause is gone.
        medium.write(failing, "smaller");
        QFile::setPermissions(medium.file(failing), QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY2(InstallFresh(medium.path(), folder, true, &report), qPrintable(report.failure));
        QCOMPARE(Tree(folder), medium.expected());
    }

    void failingLayInTakesAwayOnlyWhatItMade()
    {
        // A lay-in into an existing folder fails on its last copy: the files
        // and the folder it made go, the user's files and folders stay.
        Medium medium;
        SmallDisk disk;
        QTemporaryDir plainParent;
        const QString failing = QStringLiteral("Results Files/Results06.tvr");
        QString parent;
        if (disk.mounted()) {
            medium.write(failing, QByteArray(2 * 1024 * 1024, 'x'));
            parent = disk.path();
        } else {
            if (::geteuid() == 0)
                QSKIP("mounting a small file system failed");
            QVERIFY(QFile::setPermissions(medium.file(failing), QFileDevice::Permissions()));
            parent = plainParent.path();
        }
        const QString folder = QDir(parent).filePath(QStringLiteral("Tarvento"));
        WriteFile(QDir(folder).filePath(QStringLiteral("Phpragri.dat")), "my bank");
        WriteFile(QDir(folder).filePath(QStringLiteral("Data Files/Mine.tvd")), "my flowsheet");
        const QMap<QString, QByteArray> before = Tree(parent);
        const QStringList foldersBefore = Folders(parent);
        CopyReport report;
        QVERIFY(!LayIn(medium.path(), folder, &report));
        QVERIFY(report.copied.isEmpty());
        QCOMPARE(Tree(parent), before);
        QCOMPARE(Folders(parent), foldersBefore);
    }

    void layInAddsOnlyWhatIsMissingUnderAnyCase()
    {
        Medium medium;
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("Tarvento"));
        QDir().mkpath(QDir(folder).filePath(QStringLiteral("data files")));
        // The user's banks, under the case the program created them with.
        WriteFile(QDir(folder).filePath(QStringLiteral("Phpragri.dat")), "my own agricultural bank");
        WriteFile(QDir(folder).filePath(QStringLiteral("Phpragri.tmp")), "my scratch");
        WriteFile(QDir(folder).filePath(QStringLiteral("data files/example02.TVD")), "my changed example");
        WriteFile(QDir(folder).filePath(QStringLiteral("Tarvento")), "an older program");

        CopyReport report;
        QVERIFY2(LayIn(medium.path(), folder, &report), qPrintable(report.failure));
        QVERIFY(report.missing.isEmpty());
        QVERIFY(!report.copied.contains(QStringLiteral("PhprAgri.dat")));
        QVERIFY(!report.copied.contains(QStringLiteral("Tarvento")));
        QCOMPARE(report.copied.size(), 93 - 4);

        const QMap<QString, QByteArray> tree = Tree(folder);
        QCOMPARE(tree.value(QStringLiteral("Phpragri.dat")), QByteArray("my own agricultural bank"));
        QCOMPARE(tree.value(QStringLiteral("Phpragri.tmp")), QByteArray("my scratch"));
        QCOMPARE(tree.value(QStringLiteral("data files/example02.TVD")), QByteArray("my changed example"));
        QCOMPARE(tree.value(QStringLiteral("Tarvento")), QByteArray("an older program"));
        QVERIFY(!tree.contains(QStringLiteral("PhprAgri.dat")));
        QVERIFY(!tree.contains(QStringLiteral("data files/Example02.tvd")));
        QCOMPARE(tree.value(QStringLiteral("data files/Example01.tvd")), QByteArray("flowsheet 1"));
        QCOMPARE(tree.value(QStringLiteral("PhprChem.dat")), ReadFile(medium.file(QStringLiteral("PhprChem.dat"))));
        QCOMPARE(tree.size(), 93);
        QCOMPARE(Folders(folder), QStringList({"Results Files", "data files"}));

        // A second run finds nothing to do.
        QVERIFY(LayIn(medium.path(), folder, &report));
        QVERIFY(report.copied.isEmpty());
        QCOMPARE(Tree(folder), tree);
    }

    void layInSkipsWhatTheMediumLacks()
    {
        Medium medium;
        QVERIFY(QFile::remove(medium.file(QStringLiteral("F03.bmp"))));
        QTemporaryDir folder;
        CopyReport report;
        QVERIFY(LayIn(medium.path(), folder.path(), &report));
        QCOMPARE(report.missing, QStringList({"F03.bmp"}));
        QCOMPARE(report.copied.size(), 92);
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("F03.bmp"))));

        // A fresh run that may skip sources does the same.
        const QString fresh = folder.filePath(QStringLiteral("fresh"));
        QVERIFY(InstallFresh(medium.path(), fresh, false, &report));
        QCOMPARE(report.missing, QStringList({"F03.bmp"}));
        QCOMPARE(Tree(fresh).size(), 92);
    }

    void layInRefusesAPlainFile()
    {
        Medium medium;
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("Tarvento"));
        WriteFile(folder, "plain");
        QVERIFY(!LayIn(medium.path(), folder, nullptr));
        QCOMPARE(ReadFile(folder), QByteArray("plain"));
    }
};

SETUP_TEST_MAIN(TestCopyPlan)
#include "tst_copyplan.moc"
