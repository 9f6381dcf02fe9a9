/*
 * Checks how a registry value becomes text, how a system-information program is chosen and
 * started, and how the About box looks, is laid out and closes. The tests steer the lookup from
 * outside: a RegistryStore supplies the values, a callback takes the place of starting a program,
 * and PathScope narrows PATH to a temporary folder. Message boxes are not shown to a user but
 * collected by the recorder in fixture_, where the tests read them back. The registry and starter
 * hooks outlive a single test, so cleanup() takes both away after every data row.
 */
#include "GuiTestSupport.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include "core/platform/Registry.h"
#include "gui/platform/Twips.h"
#include "core/shell/SysInfo.h"
#include "gui/shell/frmAbout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tv;

// Lets the enum be a QTest column type and be read back with QFETCH. The macro has to stand at
// global scope, before the first use of the type in addColumn.
Q_DECLARE_METATYPE(tv::RegistryValueType)

namespace {

// One recorded event: the kind, the caption and the text joined by colons, so one comparison
// covers all three.
const QString Unavailable = QStringLiteral("box:Tarvento:System Information Is Unavailable At This Time");
// The value PATH under this key holds the full path of the program and is looked at first.
const QString MsinfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
// The value MSINFO under this key names a folder that should hold MSINFO32.EXE. It matters only
// when the PATH value above does not exist.
const QString LocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

// Adds no terminator: the caller's byte count decides whether a NUL belongs to the value, which is
// what several rows depend on.
RegistryValue text(const QByteArray &data) { return {RegistryValueType::Text, data}; }

// Failure ends the whole run through qFatal, because QVERIFY in a helper would only return from
// the helper and let the test go on without its file.
void makeProgram(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write("#!/bin/sh\n") < 0)
        qFatal("cannot write %s", qPrintable(path));
    f.close();
    // The owner's execute bit is what counts: the starter in startSysInfo() reports success only
    // for a file that isExecutable().
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Puts a PATH of its own in place for its lifetime.
class PathScope {
public:
    // The old value is saved in the initializer list, which runs before the body overwrites PATH.
    explicit PathScope(const QString &path) : saved_(qgetenv("PATH")) { qputenv("PATH", path.toLocal8Bit()); }
    // Restoring in the destructor also covers the early return that a failed QVERIFY or QCOMPARE
    // makes.
    ~PathScope() { qputenv("PATH", saved_); }

private:
    QByteArray saved_;
};

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture_.begin(tvtest::NoPictures, tvtest::NoFormArea); }
    void cleanup()
    {
        fixture_.end();
        // The stores are locals of the test functions, so the hook must not stay set for the next
        // test. programStoreIsEmpty() also relies on no test store being in place.
        SetRegistryForTests(nullptr);
        SetProgramStarterForTests({});
    }

    // ---- GetKeyValue

    void getKeyValue_data()
    {
        QTest::addColumn<RegistryValueType>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("keyName");
        QTest::addColumn<QString>("valueName");
        QTest::addColumn<QString>("passed");
        QTest::addColumn<int>("result");   // 1 true, 0 false, -1 the read cannot be trimmed
        QTest::addColumn<QString>("expected");
        const QString key = QStringLiteral("SOFTWARE\\Test");
        const QString v = QStringLiteral("V");
        const QString keep = QStringLiteral("as passed");
        using T = RegistryValueType;

        // The path has 17 characters and the count of 18 takes in the literal's NUL; one trailing
        // NUL is dropped and 17 characters remain.
        QTest::newRow("text counted with its NUL") << T::Text << QByteArray("C:\\x\\msinfo32.exe", 18) << key << v
                                                   << keep << 1 << QStringLiteral("C:\\x\\msinfo32.exe");
        QTest::newRow("text without NUL keeps all n") << T::Text << QByteArray("abc") << key << v << keep << 1
                                                      << QStringLiteral("abc");
        // Five bytes go in and four characters come out. The expected string needs its explicit
        // length, or it would end at the NUL it has to contain.
        QTest::newRow("only the last NUL goes") << T::Text << QByteArray("abc\0\0", 5) << key << v << keep << 1
                                                << QString::fromLatin1("abc\0", 4);
        QTest::newRow("a NUL alone") << T::Text << QByteArray("\0", 1) << key << v << keep << 1 << QString();
        // With no bytes there is no last one to inspect, so the read throws RegistryValueError and
        // the caller's text stays as it was.
        QTest::newRow("size 0") << T::Text << QByteArray() << key << v << keep << -1 << keep;
        // 1024 bytes are the most that can be read. One more, in the next row, makes the call
        // return false and empties the text.
        QTest::newRow("full buffer") << T::Text << QByteArray(1024, 'a') << key << v << keep << 1
                                     << QString(1024, QLatin1Char('a'));
        QTest::newRow("larger than the buffer") << T::Text << QByteArray(1025, 'a') << key << v << keep << 0
                                                << QString();
        // The bytes are little-endian: 78 56 34 12 is read as 12345678 hexadecimal and written
        // after "&h".
        QTest::newRow("number") << T::Number << QByteArray("\x78\x56\x34\x12", 4) << key << v << keep << 1
                                << QStringLiteral("&h12345678");
        // 0b 00 00 00 is 11, written as "B": upper case and without leading zeros.
        QTest::newRow("small number") << T::Number << QByteArray("\x0b\0\0\0", 4) << key << v << keep << 1
                                      << QStringLiteral("&hB");
        // Still a success, unlike a missing value: the call returns true but does not touch the
        // text, whereas a false result empties it.
        QTest::newRow("other type leaves the text") << T::Other << QByteArray("xyz\0", 4) << key << v << keep << 1
                                                    << keep;
        QTest::newRow("names in another case") << T::Text << QByteArray("abc\0", 4) << QStringLiteral("software\\TEST")
                                               << QStringLiteral("v") << keep << 1 << QStringLiteral("abc");
        QTest::newRow("missing value") << T::Text << QByteArray("abc\0", 4) << key << QStringLiteral("W") << keep << 0
                                       << QString();
        // getKeyValue() stores this very key under CurrentUser with the text "wrong", so a lookup
        // that ignored the root would be caught here.
        QTest::newRow("missing key") << T::Text << QByteArray("abc\0", 4) << QStringLiteral("SOFTWARE\\Other") << v
                                     << keep << 0 << QString();
    }
    void getKeyValue()
    {
        QFETCH(RegistryValueType, type);
        QFETCH(QByteArray, data);
        QFETCH(QString, keyName);
        QFETCH(QString, valueName);
        QFETCH(QString, passed);
        QFETCH(int, result);
        QFETCH(QString, expected);
        RegistryStore store;
        // Key and value name are fixed here; the row's names are used for the lookup, so a row can
        // miss on purpose.
        store.setValue(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Test"), QStringLiteral("V"),
                       {type, data});
        // The same key under another root is not seen.
        store.setValue(RegistryRoot::CurrentUser, QStringLiteral("SOFTWARE\\Other"), valueName, text("wrong"));
        SetRegistryForTests(&store);

        // Starting from a known text tells "left alone" from "emptied" in the final comparison,
        // which is also made after an exception.
        QString valueText = passed;
        if (result < 0) {
            QVERIFY_THROWS_EXCEPTION(RegistryValueError,
                                     GetKeyValue(RegistryRoot::LocalMachine, keyName, valueName, valueText));
        } else {
            QCOMPARE(GetKeyValue(RegistryRoot::LocalMachine, keyName, valueName, valueText), result == 1);
        }
        QCOMPARE(valueText, expected);
    }

    void programStoreIsEmpty()
    {
        QString valueText = QStringLiteral("x");
        QVERIFY(!GetKeyValue(RegistryRoot::LocalMachine, MsinfoKey, QStringLiteral("PATH"), valueText));
        QCOMPARE(valueText, QString());
    }

    // ---- StartSysInfo

    void startSysInfo_data()
    {
        QTest::addColumn<QString>("pathValue");      // "" none; "size0" a value of size 0; else a file in the folder
        QTest::addColumn<bool>("msinfoFolder");      // the location key names the folder "msinfo"
        QTest::addColumn<bool>("msinfoExe");         // which holds MSINFO32.EXE
        QTest::addColumn<QStringList>("onPath");     // programs in the PATH folder
        QTest::addColumn<bool>("startFails");
        QTest::addColumn<QStringList>("started");    // relative to the folder
        QTest::addColumn<bool>("message");
        const QStringList none;

        // The MSINFO folder is complete as well, so this row also shows that the PATH value goes
        // first.
        QTest::newRow("PATH names a program") << "tool" << true << true << none << false << QStringList{"tool"}
                                              << false;
        // The path is tried without being replaced by another candidate: one failed attempt, then
        // the message, although both MSINFO32.EXE and hardinfo are there.
        QTest::newRow("PATH names a missing program: second key not tried")
            << "missing" << true << true << QStringList{"hardinfo"} << false << QStringList{"missing"} << true;
        // A value that exists but has size 0 ends the search with the message and without any
        // attempt. A value that does not exist lets the search go on.
        QTest::newRow("PATH of size 0: second key not tried")
            << "size0" << true << true << none << false << none << true;
        QTest::newRow("MSINFO folder with MSINFO32.EXE")
            << "" << true << true << QStringList{"hardinfo"} << false << QStringList{"msinfo/MSINFO32.EXE"} << false;
        QTest::newRow("MSINFO folder without MSINFO32.EXE") << "" << true << false << none << false << none << true;
        QTest::newRow("a system-information program on the PATH")
            << "" << false << false << QStringList{"gnome-system-monitor"} << false
            << QStringList{"bin/gnome-system-monitor"} << false;
        // The row lists kinfocenter first and hardinfo is started, so the order comes from the
        // searched list and not from the row. An MSINFO folder without its program does not stop
        // the search on the PATH.
        QTest::newRow("the first of the list wins")
            << "" << true << false << QStringList{"kinfocenter", "hardinfo"} << false << QStringList{"bin/hardinfo"}
            << false;
        QTest::newRow("the program does not start")
            << "" << false << false << QStringList{"hardinfo2"} << true << QStringList{"bin/hardinfo2"} << true;
        QTest::newRow("nothing anywhere") << "" << false << false << none << false << none << true;
    }
    void startSysInfo()
    {
        QFETCH(QString, pathValue);
        QFETCH(bool, msinfoFolder);
        QFETCH(bool, msinfoExe);
        QFETCH(QStringList, onPath);
        QFETCH(bool, startFails);
        QFETCH(QStringList, started);
        QFETCH(bool, message);

        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("msinfo")));
        // Made for every row; "missing" is never made, so the starter refuses it.
        makeProgram(dir.filePath(QStringLiteral("tool")));
        if (msinfoExe)
            makeProgram(dir.filePath(QStringLiteral("msinfo/MSINFO32.EXE")));
        for (const QString &p : onPath)
            makeProgram(dir.filePath(QStringLiteral("bin/") + p));

        RegistryStore store;
        // "size0" is a mark for an empty value, not a file name. The other non-empty names become
        // full paths with a counted NUL, and an empty name stores no value at all.
        if (pathValue == QLatin1String("size0"))
            store.setValue(RegistryRoot::LocalMachine, MsinfoKey, QStringLiteral("PATH"), text(QByteArray()));
        else if (!pathValue.isEmpty())
            store.setValue(RegistryRoot::LocalMachine, MsinfoKey, QStringLiteral("PATH"),
                           text(dir.filePath(pathValue).toLocal8Bit() + '\0'));
        if (msinfoFolder)
            store.setValue(RegistryRoot::LocalMachine, LocationKey, QStringLiteral("MSINFO"),
                           text(dir.filePath(QStringLiteral("msinfo")).toLocal8Bit() + '\0'));
        SetRegistryForTests(&store);

        QStringList attempts;
        // The attempt is noted before the answer is worked out, so refused starts show up in the
        // list too.
        SetProgramStarterForTests([&](const QString &program) {
            attempts << program;
            return !startFails && QFileInfo(program).isExecutable();
        });
        // Only the test's bin folder is searched, so programs installed on the machine cannot
        // change the result.
        PathScope path(dir.filePath(QStringLiteral("bin")));
        tvtest::MessageRecorder &messages = *fixture_.messages;

        StartSysInfo();

        QStringList expected;
        for (const QString &s : started)
            expected << dir.filePath(s);
        // Whole lists are compared: a second attempt after the expected one fails the test as much
        // as a missing one.
        QCOMPARE(attempts, expected);
        QCOMPARE(messages.take(), message ? QStringList{Unavailable} : QStringList());
    }

    // ---- The box

    void boxShowsNameDescriptionAndVersion()
    {
        frmAbout box(nullptr);
        QCOMPARE(box.objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(box.windowTitle(), QStringLiteral("Information about Tarvento"));
        QCOMPARE(box.lblTitle->text(), QStringLiteral("Tarvento"));
        QCOMPARE(box.lblDescription->text(),
                 QStringLiteral("Calculations of Mass and Energy Balances for Units Processing Agricultural Products"));
        QCOMPARE(box.lblVersion->text(), QStringLiteral("Version 1.0.0"));
        QCOMPARE(box.cmdOK->text(), QStringLiteral("OK"));
        QCOMPARE(box.cmdSysInfo->text(), QStringLiteral("System Information..."));
        QVERIFY(box.cmdOK->isDefault());
        QVERIFY(!box.Image1->pixmap().isNull());
        QCOMPARE(box.Image1->accessibleName(), QStringLiteral("Image1"));

        struct Look {
            QLabel *label;
            double points;
            QColor color;
        };
        // Each row gives a label, its point size and its text colour, which is read from the
        // palette's WindowText role.
        for (const Look &l : {Look{box.lblTitle, 24, QColor(0, 0, 255)}, Look{box.lblDescription, 9.75, QColor(0, 128, 0)},
                              Look{box.lblVersion, 9.75, QColor(255, 0, 0)}}) {
            QVERIFY(l.label->font().bold());
            QCOMPARE(l.label->font().pointSizeF(), l.points);
            QCOMPARE(l.label->palette().color(QPalette::WindowText), l.color);
            // A bit test, because the alignment may carry a vertical flag as well.
            QVERIFY(l.label->alignment() & Qt::AlignHCenter);
        }
    }

    void boxLayout_data()
    {
        QTest::addColumn<QString>("name");
        // Position and size in twips, 1440 to the inch, not in pixels; the test converts them
        // before comparing.
        QTest::addColumn<QRect>("twips");
        QTest::newRow("Image1") << "Image1" << QRect(360, 240, 480, 480);
        QTest::newRow("lblTitle") << "lblTitle" << QRect(1080, 240, 2445, 600);
        QTest::newRow("lblDescription") << "lblDescription" << QRect(480, 960, 3615, 795);
        QTest::newRow("lblVersion") << "lblVersion" << QRect(960, 3360, 2685, 345);
        QTest::newRow("cmdOK") << "cmdOK" << QRect(240, 3720, 1860, 465);
        QTest::newRow("cmdSysInfo") << "cmdSysInfo" << QRect(2520, 3720, 1845, 465);
    }
    void boxLayout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        frmAbout box(nullptr);
        QCOMPARE(box.size(), QSize(TwipsToPx(4575), TwipsToPx(4335)));
        // Equal minimum and maximum sizes mean that the user cannot resize the box.
        QCOMPARE(box.minimumSize(), box.maximumSize());
        QVERIFY(!(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(box.pos(), QPoint(TwipsToPx(45), TwipsToPx(405)));
        auto *w = box.findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        // The rule runs along y 2520 from x 120 to 4440.
        auto *line = box.findChild<QFrame *>(QStringLiteral("Line1"));
        QVERIFY(line);
        QCOMPARE(line->geometry().left(), TwipsToPx(120));
        // QRect::right() is left + width - 1, so 1 is added to get the edge itself.
        QCOMPARE(line->geometry().right() + 1, TwipsToPx(4440));
        // Asks only that the rule covers this height, which leaves its thickness open.
        QVERIFY(line->geometry().contains(line->geometry().center().x(), TwipsToPx(2520)));
    }

    void escAndEnterClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void escAndEnterClose()
    {
        QFETCH(int, key);
        // Should a key reach the system-information button instead, no real program is started.
        SetProgramStarterForTests([](const QString &) { return true; });
        frmAbout box(nullptr);
        // open() shows the box modally but returns at once; exec() would wait here and the key
        // would never be sent.
        box.open();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClick(&box, Qt::Key(key));
        QVERIFY(!box.isVisible());
    }

    void sysInfoButtonLeavesTheBoxOpen()
    {
        RegistryStore empty;
        SetRegistryForTests(&empty);
        QTemporaryDir dir;
        PathScope path(dir.path());
        QStringList attempts;
        // This starter would accept anything, so an empty attempts list proves that no candidate
        // was found, not that a start failed.
        SetProgramStarterForTests([&](const QString &program) {
            attempts << program;
            return true;
        });
        tvtest::MessageRecorder &messages = *fixture_.messages;
        frmAbout box(nullptr);
        box.open();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.cmdSysInfo->click();
        QVERIFY(attempts.isEmpty());
        QCOMPARE(messages.take(), QStringList{Unavailable});
        QVERIFY(box.isVisible());
    }

private:
    tvtest::WindowFixture fixture_;
};

// The class has Q_OBJECT in a .cpp file, so the moc output has to be included after it for the
// slots to be found and linked.
TV_GUI_TEST_MAIN(TestAbout)
#include "tst_about.moc"
