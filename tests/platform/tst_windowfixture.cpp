// The fixture the window suites run in: its parts while it is begun, and
// its end, which fails a test function that left a message no check looked
// at, and no other. The ends are seen from outside: each case runs a small
// suite of this executable's own in a process of its own.
#include "TestMain.h"
#include "WindowFixture.h"

#include "core/model/FlowsheetModel.h"
#include "core/platform/InstallFolder.h"
#include "gui/platform/Forms.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QProcess>

using namespace tv;
using tvtest::MessageRecorder;

namespace {

// Set in the environment of the child processes. main looks for it to decide which of the two test
// classes to run, so one executable serves as both the checking side and the suite being checked.
const char SuiteVariable[] = "TV_WINDOW_FIXTURE_SUITE";

// The suite the cases run, one function a case.
class FixtureSuite : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture_.begin(); }
    // Qt Test calls cleanup while the result of the function is still open, also after a failed
    // check, so a failure raised in end() counts against the function that left the message.
    void cleanup() { fixture_.end(); }

    void leavesAMessage() { WarnUser(QStringLiteral("unread")); }
    void takesItsMessages()
    {
        WarnUser(QStringLiteral("read"));
        QCOMPARE(fixture_.messages->take(), MessageRecorder::warned(QStringLiteral("read")));
    }
    void leavesOneAfterATake()
    {
        // The take empties the record, so the beep that follows is the one event left for end() to
        // report.
        WarnUser(QStringLiteral("read"));
        QCOMPARE(fixture_.messages->take(), MessageRecorder::warned(QStringLiteral("read")));
        Beep();
    }
    void failsWithAMessageLeft()
    {
        WarnUser(QStringLiteral("unread"));
        // QFAIL returns from this function, but cleanup still runs with the message unread. The
        // case checks that end() then adds no complaint that would hide the real failure.
        QFAIL("its own failure");
    }
    // A recorder of the test's own takes the messages while it lives; the
    // fixture's records again after it.
    void recordsOfItsOwnInBetween()
    {
        {
            MessageRecorder own;
            Beep();
            QCOMPARE(own.take(), QStringList{QStringLiteral("beep")});
        }
        ReportFileError();
        QCOMPARE(fixture_.messages->take(), MessageRecorder::fileError());
    }
    // What the windows say as the end closes them is not the test's.
    void aWindowThatSpeaksAsItCloses()
    {
        class frmSpeaks : public Form {
        public:
            frmSpeaks() : Form(QStringLiteral("frmSpeaks"), 2000, 1000) {}

        protected:
            void unload() override { WarnUser(QStringLiteral("closing")); }
        };
        // The window is left open on purpose: unload runs when the fixture's end closes it, and
        // its message must not fail the function.
        form<frmSpeaks>()->showForm();
    }

private:
    tvtest::WindowFixture fixture_;
};

} // namespace

class TestWindowFixture : public QObject {
    Q_OBJECT
private slots:
    void partsWhileBegun()
    {
        tvtest::WindowFixture fixture;
        // Set before begin, so that the zero expected below shows that begin resets the model and
        // does not just find it empty.
        Model().UnitCount = 3;
        fixture.begin(tvtest::DiagramPictures, QSize(700, 500));
        QVERIFY(fixture.install && fixture.area && fixture.messages);
        QCOMPARE(InstallFolder(), fixture.install->path());
        for (const char *file : {"F01.bmp", "P09.bmp", "U01A.bmp", "U22.bmp"})
            QVERIFY2(QFileInfo::exists(fixture.install->file(QString::fromLatin1(file))), file);
        QCOMPARE(FormArea(), fixture.area->area());
        QCOMPARE(FormArea()->size(), QSize(700, 500));
        QCOMPARE(int(Model().UnitCount), 0);
        QCOMPARE(int(Model().PropertyCount), MaxProperties);
        WarnUser(QStringLiteral("seen"));
        QCOMPARE(fixture.messages->events, MessageRecorder::warned(QStringLiteral("seen")));
        fixture.messages->clear();
        // Copied now because end() gives up the install object, and the path is still needed to
        // check that the folder is gone.
        const QString folder = fixture.install->path();
        fixture.end();
        QVERIFY(!fixture.install && !fixture.area && !fixture.messages);
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(InstallFolder(), tvtest::SealedInstallFolder());
        QVERIFY(!FormArea());
    }

    void emptyFolderAndNoArea()
    {
        tvtest::WindowFixture fixture;
        fixture.begin(tvtest::NoPictures, tvtest::NoFormArea);
        QVERIFY(fixture.install && !fixture.area && fixture.messages);
        QCOMPARE(QDir(fixture.install->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(!FormArea());
        fixture.end();
    }

    void endLooksAtTheMessages_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("said");
        // One warning makes two events, a beep and a box, and the complaint joins them with a bar.
        QTest::newRow("a message left") << "leavesAMessage" << false
                                        << "messages no check looked at: beep | box:Tarvento:unread";
        QTest::newRow("every message taken") << "takesItsMessages" << true << "";
        // The line end in the expected text matters: the beep must be the whole list, without the
        // warning that was taken before it.
        QTest::newRow("one left after a take") << "leavesOneAfterATake" << false
                                               << "messages no check looked at: beep\n";
        QTest::newRow("a test that failed already") << "failsWithAMessageLeft" << false << "its own failure";
        QTest::newRow("a recorder of its own") << "recordsOfItsOwnInBetween" << true << "";
        QTest::newRow("a window speaking as it closes") << "aWindowThatSpeaksAsItCloses" << true << "";
    }
    void endLooksAtTheMessages()
    {
        QFETCH(QString, function);
        QFETCH(bool, passes);
        QFETCH(QString, said);
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(SuiteVariable), QStringLiteral("1"));
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        // The function's name as an argument makes Qt Test run that function alone. With the
        // channels merged, the output holds its report whichever stream it went to.
        run.start(QCoreApplication::applicationFilePath(), {function});
        QVERIFY(run.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(run.readAll());
        // Checked before the exit code, which means nothing after a crash. Qt Test returns the
        // number of failures, so zero means that the function passed.
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QVERIFY2((run.exitCode() == 0) == passes, qPrintable(out));
        QVERIFY2(out.contains(said), qPrintable(out));
        if (function == QLatin1String("failsWithAMessageLeft"))
            QVERIFY2(!out.contains(QLatin1String("no check looked at")), qPrintable(out));
        if (passes)
            QVERIFY2(!out.contains(QLatin1String("unread")) && !out.contains(QLatin1String("closing")), qPrintable(out));
    }
};

int main(int argc, char **argv)
{
    tvtest::SealTestProcess();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // The child process ends in this branch. Without it the child would run TestWindowFixture,
    // which does not have the function named on the command line.
    if (qEnvironmentVariableIsSet(SuiteVariable)) {
        FixtureSuite suite;
        return QTest::qExec(&suite, argc, argv);
    }
    TestWindowFixture tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_windowfixture.moc"
