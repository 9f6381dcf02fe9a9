// The distribution folder the build made: Setup beside its Readme.txt, and
// under the copy plan's names whatever the build produced for it.
#include "CopyPlan.h"
#include "SetupFixtures.h"
#include "SetupTestMain.h"

#include <QtEndian>
#include <QTest>

using namespace setuptest;

namespace {
const QString MediumDir = QStringLiteral(TARVENTO_MEDIUM_DIR);
const QString BuiltDist = QStringLiteral(TARVENTO_BUILD_DIR "/data/dist");
} // namespace

class TestMedium : public QObject {
    Q_OBJECT
private slots:
    // The loop over the medium works one way only: a stray file fails, while a planned file that
    // is absent passes here and is left to the tests below.
    void holdsSetupTheProgramAndNothingElse()
    {
        QVERIFY2(QFileInfo(MediumDir).isDir(), qPrintable(MediumDir));
        QStringList plan;
        for (const setup::PlanEntry &e : setup::CopyPlan(MediumDir))
            plan << e.path;
        for (const QString &name : Tree(MediumDir).keys())
            QVERIFY2(plan.contains(name) || name == QLatin1String("Setup") || name == QLatin1String("Readme.txt"),
                     qPrintable(name));
        for (const char *name : {"Setup", "Tarvento"}) {
            const QFileInfo info(QDir(MediumDir).filePath(QLatin1String(name)));
            QVERIFY2(info.isFile() && info.isExecutable(), name);
        }
        QCOMPARE(Folders(MediumDir), QStringList({"Data Files", "Results Files"}));
        // The loop above accepts whatever the plan lists, so the absence of Tv needs a check of
        // its own.
        QVERIFY(!QFileInfo::exists(QDir(MediumDir).filePath(QStringLiteral("Tv"))));
    }

    void holdsWhatTheBuildMadeUnderThePlansNames()
    {
        int found = 0;
        const QStringList built = QDir(BuiltDist).entryList(QDir::Files);
        // Names are matched without regard to case, but the medium must use the plan's spelling: a
        // built phpragri.dat would pair with a plan entry PhprAgri.dat and be read from the medium
        // under that second name. Built files that match no entry are passed over.
        for (const setup::PlanEntry &e : setup::FixedEntries()) {
            for (const QString &b : built) {
                if (b.compare(e.path, Qt::CaseInsensitive) != 0)
                    continue;
                ++found;
                QCOMPARE(ReadFile(QDir(MediumDir).filePath(e.path)), ReadFile(QDir(BuiltDist).filePath(b)));
            }
        }
        // The banks with their scratch files at least.
        QVERIFY(found >= 4);
        for (const char *bank : {"PhprAgri.dat", "PhprAgri.tmp", "PhprChem.dat", "PhprChem.tmp"})
            QVERIFY2(QFileInfo(QDir(MediumDir).filePath(QLatin1String(bank))).isFile(), bank);
    }

    void installsCompletely()
    {
        // Every distributed file but the engine, which the build does not make.
        QStringList distributed;
        // Keeps the order of the fixed entries, because the list comparison below is sensitive to
        // order: the report must name the copied files in this same sequence.
        for (const setup::PlanEntry &e : setup::FixedEntries())
            if (!setup::IsOptional(e.path))
                distributed << e.path;
        QCOMPARE(distributed.size(), 93);
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("Tarvento"));
        setup::CopyReport report;
        QVERIFY2(setup::InstallFresh(MediumDir, folder, true, &report), qPrintable(report.failure));
        QCOMPARE(report.copied, distributed);
        // Setup and its Readme stay behind on the medium. Once they are taken out, the installed
        // tree must agree with the rest in names and bytes.
        QMap<QString, QByteArray> onMedium = Tree(MediumDir);
        onMedium.remove(QStringLiteral("Setup"));
        onMedium.remove(QStringLiteral("Readme.txt"));
        QCOMPARE(Tree(folder), onMedium);
    }

    void iconFileIsAnIconOfPngPictures()
    {
        const QByteArray ico = ReadFile(QDir(MediumDir).filePath(QStringLiteral("Tarvento.ico")));
        // The six header bytes must exist before they are read through the raw pointer. They hold
        // three little-endian words: zero, type 1 for an icon, and the number of pictures.
        QVERIFY(ico.size() > 6);
        const auto *d = reinterpret_cast<const uchar *>(ico.constData());
        QCOMPARE(qFromLittleEndian<quint16>(d), quint16(0));
        QCOMPARE(qFromLittleEndian<quint16>(d + 2), quint16(1));
        const int count = qFromLittleEndian<quint16>(d + 4);
        QVERIFY(count >= 1);
        // One directory entry takes 16 bytes after the header, so three pictures need at least 6 +
        // 48 = 54 bytes.
        QVERIFY(ico.size() >= 6 + 16 * count);
        for (int i = 0; i < count; ++i) {
            const uchar *entry = d + 6 + 16 * i;
            const quint32 size = qFromLittleEndian<quint32>(entry + 8);
            const quint32 offset = qFromLittleEndian<quint32>(entry + 12);
            QVERIFY(offset + size <= quint32(ico.size()));
            // An icon may also hold bitmaps, so the eight-byte PNG signature is compared. A
            // picture cut short gives fewer bytes from mid and fails too.
            QCOMPARE(ico.mid(int(offset), 8), QByteArray("\x89PNG\r\n\x1a\n", 8));
        }
    }

    void readmeNamesEveryCause()
    {
        const QString readme = QString::fromUtf8(ReadFile(QDir(MediumDir).filePath(QStringLiteral("Readme.txt"))));
        QVERIFY(readme.contains(QStringLiteral("Program cannot be loaded")));
        // The phrases are matched exactly, with case, so rewording the Readme or breaking a line
        // inside one of them fails here.
        for (const char *cause : {"already exists", "its own folder", "as a plain file", "write permission",
                                  "engine Tv is not included", "never with sudo"})
            QVERIFY2(readme.contains(QLatin1String(cause)), cause);
    }
};

SETUP_TEST_MAIN(TestMedium)
#include "tst_medium.moc"
