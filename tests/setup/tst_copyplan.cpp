#include "CopyPlan.h"
#include "SetupFixtures.h"
#include "SetupTestMain.h"
#include "../support/FileSizeLimit.h"
#include "../support/PrivateTmpfs.h"

#include <QTest>

#include <algorithm>
#include <csignal>
#include <optional>
#include <sys/resource.h>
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
// full disk (PrivateTmpfs: no privilege needed where users may make
// namespaces, else root).
class SmallDisk {
public:
    SmallDisk() : tmpfs_(QFile::encodeName(dir_.path()).toStdString(), "size=1m,mode=0755") {}
    bool mounted() const { return tmpfs_.ready(); }
    QString path() const { return QFile::decodeName(QByteArray::fromStdString(tmpfs_.path())); }

private:
    QTemporaryDir dir_;
    tvtest::PrivateTmpfs tmpfs_;
};

bool SmallDiskMounts()
{
    const SmallDisk probe;
    return probe.mounted();
}

// How a failing copy fails: a file size limit of `limit` bytes, or with a
// limit of 0 a small disk that fills up.
void AddWriteFailureColumns()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("limit");
}

// The folder a failing copy goes into: a plain one under a file size limit,
// or with a limit of 0 the small disk, mounted into `disk`; empty when the
// disk did not mount.
QString FailureParent(int limit, std::optional<SmallDisk> &disk, const QTemporaryDir &plain)
{
    if (limit > 0)
        return plain.path();
    disk.emplace();
    return disk->mounted() ? disk->path() : QString();
}

// What stands at a plan's path on the medium in place of its file.
enum class InPlace { Nothing, Folder, LinkToPrivateFile, LinkToSameContent, DanglingLink };

} // namespace

Q_DECLARE_METATYPE(InPlace)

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

    void onlyTheListIsCopied()
    {
        // Files the medium holds besides the list, under names that look
        // like distributed ones too.
        Medium medium;
        const QMap<QString, QByteArray> expected = medium.expected();
        for (const char *extra : {"Data Files/zzz.tvd", "Data Files/Aardvark.tvd", "Data Files/Example07.tvd",
                                  "Data Files/notes.txt", "Data Files/Apple.tvr", "Results Files/Results07.tvr",
                                  "Results Files/Apple.tvd", "Data Files/More/Example01.tvd", "F10.bmp",
                                  "U23.bmp", "Tarvento.ini", "Pictures/F01.bmp"})
            medium.write(QLatin1String(extra), "not distributed");
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("Tarvento"));
        CopyReport report;
        QVERIFY2(InstallFresh(medium.path(), folder, true, &report), qPrintable(report.failure));
        QCOMPARE(Tree(folder), expected);
        QCOMPARE(Folders(parent.path()), QStringList({"Tarvento", "Tarvento/Data Files", "Tarvento/Results Files"}));
        QCOMPARE(report.copied.size(), 93);

        QTemporaryDir other;
        QVERIFY(LayIn(medium.path(), other.path(), &report));
        QCOMPARE(Tree(other.path()), expected);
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
        QTest::addColumn<InPlace>("inPlace");
        QTest::newRow("the program") << "Tarvento" << InPlace::Nothing;
        QTest::newRow("a bank") << "PhprChem.tmp" << InPlace::Nothing;
        QTest::newRow("a picture") << "U10B.bmp" << InPlace::Nothing;
        QTest::newRow("the last help picture") << "H5UnitData22.bmp" << InPlace::Nothing;
        QTest::newRow("an example flowsheet") << "Data Files/Example03.tvd" << InPlace::Nothing;
        QTest::newRow("the last example results") << "Results Files/Results06.tvr" << InPlace::Nothing;
        QTest::newRow("the whole medium") << "" << InPlace::Nothing;
        // Something other than a regular file counts as missing.
        QTest::newRow("an example linked to a private file") << "Data Files/Example01.tvd"
                                                              << InPlace::LinkToPrivateFile;
        QTest::newRow("a bank linked to a file like it") << "PhprAgri.dat" << InPlace::LinkToSameContent;
        QTest::newRow("a picture that is a folder") << "F01.bmp" << InPlace::Folder;
        QTest::newRow("the engine as a dangling link") << "Tv" << InPlace::DanglingLink;
        QTest::newRow("the engine's icon as a folder") << "Tv.ico" << InPlace::Folder;
    }
    void missingSourceCreatesNothing()
    {
        QFETCH(QString, missing);
        QFETCH(InPlace, inPlace);
        Medium medium;
        QTemporaryDir elsewhere;
        QString source = medium.path();
        if (missing.isEmpty()) {
            source = medium.file(QStringLiteral("not-there"));
        } else {
            const QString at = medium.file(missing);
            const QByteArray content = ReadFile(at);
            QFile::remove(at);
            const QString target = elsewhere.filePath(QStringLiteral("target"));
            switch (inPlace) {
            case InPlace::Nothing:
                break;
            case InPlace::Folder:
                QVERIFY(QDir().mkdir(at));
                break;
            case InPlace::LinkToPrivateFile:
                WriteFile(target, "private notes");
                QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
                QVERIFY(QFile::link(target, at));
                break;
            case InPlace::LinkToSameContent:
                WriteFile(target, content);
                QVERIFY(QFile::link(target, at));
                break;
            case InPlace::DanglingLink:
                QVERIFY(QFile::link(target, at));
                break;
            }
        }
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("Tarvento"));
        CopyReport report;
        QVERIFY(!InstallFresh(source, folder, true, &report));
        QVERIFY(report.copied.isEmpty());
        QVERIFY2(report.failure.contains(missing.isEmpty() ? QStringLiteral("Tarvento") : missing),
                 qPrintable(report.failure));
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(Tree(parent.path()).isEmpty());
        QVERIFY(Folders(parent.path()).isEmpty());
    }

    void failingCopyIsRolledBack_data()
    {
        AddWriteFailureColumns();
        // Cut short within its only block: nothing but the count of bytes
        // written shows it.
        QTest::newRow("first file, cut short") << "Tarvento" << 40000 << 20000;
        // Cut short in its second block, and the next block fails outright.
        QTest::newRow("a picture, in a later block") << "U05.bmp" << 200000 << 100000;
        // Small enough to wait in the file's buffer: it fails when flushed.
        QTest::newRow("last example, on flushing") << "Results Files/Results06.tvr" << 1000 << 64;
        if (SmallDiskMounts()) {
            QTest::newRow("first file, full disk") << "Tarvento" << 2 * 1024 * 1024 << 0;
            QTest::newRow("last example, full disk") << "Results Files/Results06.tvr" << 2 * 1024 * 1024 << 0;
        }
    }
    void failingCopyIsRolledBack()
    {
        QFETCH(QString, failing);
        QFETCH(int, size);
        QFETCH(int, limit);
        Medium medium;
        medium.write(failing, QByteArray(size, 'x'));
        std::optional<SmallDisk> disk;
        QTemporaryDir plainParent;
        const QString parent = FailureParent(limit, disk, plainParent);
        QVERIFY(!parent.isEmpty());
        const QMap<QString, QByteArray> before = Tree(parent);
        const QString folder = QDir(parent).filePath(QStringLiteral("Tarvento"));
        CopyReport report;
        bool installed;
        if (limit > 0) {
            const tvtest::FileSizeLimit cap{limit};
            QVERIFY(cap.ok());
            installed = InstallFresh(medium.path(), folder, true, &report);
        } else {
            installed = InstallFresh(medium.path(), folder, true, &report);
        }
        QVERIFY(!installed);
        QVERIFY2(report.failure.startsWith(QStringLiteral("cannot write")), qPrintable(report.failure));
        QVERIFY(report.failure.contains(failing));
        QVERIFY(report.copied.isEmpty());
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(Tree(parent), before);
        QVERIFY(Folders(parent).isEmpty());

        // Nothing blocks a retry once the cause is gone.
        medium.write(failing, "smaller");
        QVERIFY2(InstallFresh(medium.path(), folder, true, &report), qPrintable(report.failure));
        QCOMPARE(Tree(folder), medium.expected());
    }

    void failingLayInTakesAwayOnlyWhatItMade_data()
    {
        AddWriteFailureColumns();
        QTest::newRow("cut short") << "Results Files/Results06.tvr" << 40000 << 20000;
        if (SmallDiskMounts())
            QTest::newRow("full disk") << "Results Files/Results06.tvr" << 2 * 1024 * 1024 << 0;
    }
    void failingLayInTakesAwayOnlyWhatItMade()
    {
        // A lay-in into an existing folder fails on its last copy: the files
        // and the folder it made go, the user's files and folders stay.
        QFETCH(QString, failing);
        QFETCH(int, size);
        QFETCH(int, limit);
        Medium medium;
        medium.write(failing, QByteArray(size, 'x'));
        std::optional<SmallDisk> disk;
        QTemporaryDir plainParent;
        const QString parent = FailureParent(limit, disk, plainParent);
        QVERIFY(!parent.isEmpty());
        const QString folder = QDir(parent).filePath(QStringLiteral("Tarvento"));
        WriteFile(QDir(folder).filePath(QStringLiteral("Phpragri.dat")), "my bank");
        WriteFile(QDir(folder).filePath(QStringLiteral("Data Files/Mine.tvd")), "my flowsheet");
        const QMap<QString, QByteArray> before = Tree(parent);
        const QStringList foldersBefore = Folders(parent);
        CopyReport report;
        bool laidIn;
        if (limit > 0) {
            const tvtest::FileSizeLimit cap{limit};
            QVERIFY(cap.ok());
            laidIn = LayIn(medium.path(), folder, &report);
        } else {
            laidIn = LayIn(medium.path(), folder, &report);
        }
        QVERIFY(!laidIn);
        QVERIFY2(report.failure.startsWith(QStringLiteral("cannot write")), qPrintable(report.failure));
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
        QCOMPARE(tree.value(QStringLiteral("data files/Example01.tvd")),
                 ReadFile(medium.file(QStringLiteral("Data Files/Example01.tvd"))));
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
        // One file gone, and one example a link to a private file.
        Medium medium;
        QVERIFY(QFile::remove(medium.file(QStringLiteral("F03.bmp"))));
        QTemporaryDir elsewhere;
        const QString secret = elsewhere.filePath(QStringLiteral("secret"));
        WriteFile(secret, "private notes");
        QVERIFY(QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QFile::remove(medium.file(QStringLiteral("Data Files/Example03.tvd"))));
        QVERIFY(QFile::link(secret, medium.file(QStringLiteral("Data Files/Example03.tvd"))));
        const QStringList lacking({"F03.bmp", "Data Files/Example03.tvd"});

        QTemporaryDir folder;
        CopyReport report;
        QVERIFY(LayIn(medium.path(), folder.path(), &report));
        QCOMPARE(report.missing, lacking);
        QCOMPARE(report.copied.size(), 91);
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("F03.bmp"))));
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("Data Files/Example03.tvd"))));

        // A fresh run that may skip sources does the same.
        const QString fresh = folder.filePath(QStringLiteral("fresh"));
        QVERIFY(InstallFresh(medium.path(), fresh, false, &report));
        QCOMPARE(report.missing, lacking);
        QCOMPARE(Tree(fresh).size(), 91);
        QVERIFY(!QFileInfo::exists(QDir(fresh).filePath(QStringLiteral("Data Files/Example03.tvd"))));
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
