/*
 * Puts the two guards that let a menu command start or refuse it through tables of mode values.
 * Each row sets the values on a fresh model, takes a snapshot, calls the guard and checks the
 * answer, the message and that the snapshot still holds. FlowsheetMenuGuard chooses its refusal
 * from the state of the model, while PropertyMenuGuard shows the text its caller passes in.
 */
#include "ShellTestSupport.h"
#include "TestMain.h"

#include "core/model/FlowsheetModel.h"
#include "core/shell/MenuGuards.h"

#include <QTest>

using namespace tv;
using namespace tvshell;

class TestGuards : public QObject {
    Q_OBJECT
private slots:
    // Runs before each table row too, so values that SetModes does not touch, such as EditorOpen,
    // never carry over from an earlier row.
    void init() { tvtest::FreshModel(); }

    void flowsheetGuard_data()
    {
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<int>("propertyMode");
        QTest::addColumn<int>("dataPreparation");
        QTest::addColumn<int>("components");
        QTest::addColumn<QString>("refusal");   // "" = the command may start

        QTest::newRow("nothing under way") << 0 << 0 << 0 << 0 << QString();
        // Open banks alone do not stop a flowsheet command: PropertyMode 1, 2 and 3 all pass in
        // these rows.
        QTest::newRow("banks viewed") << 0 << 1 << 0 << 3 << QString();
        QTest::newRow("banks maintained") << 0 << 3 << 0 << 0 << QString();
        QTest::newRow("selection mode without preparation") << 0 << 2 << 0 << 5 << QString();
        // 13 is the highest count that passes; the same state with 14 is refused below.
        QTest::newRow("13 components") << 0 << 0 << 0 << 13 << QString();
        QTest::newRow("results presented") << 1 << 0 << 0 << 0 << Results;
        QTest::newRow("results presented, banks viewed") << 1 << 1 << 0 << 0 << Results;
        // Several grounds for refusal hold at once and the results text wins, so FileMode 1 has to
        // be tested before the others.
        QTest::newRow("results first, before everything else") << 1 << 2 << 1 << 14 << Results;
        QTest::newRow("engine run") << 2 << 0 << 0 << 0 << Data;
        QTest::newRow("modification") << 3 << 0 << 0 << 0 << Data;
        QTest::newRow("new flowsheet being prepared") << 0 << 2 << 1 << 0 << Data;
        // The flag is enough by itself; PropertyMode 2 in the row above adds nothing to the
        // refusal.
        QTest::newRow("preparation flag alone") << 0 << 0 << 1 << 0 << Data;
        QTest::newRow("14 components") << 0 << 0 << 0 << 14 << Data;
        QTest::newRow("14 components, banks maintained") << 0 << 3 << 0 << 14 << Data;
        // Three grounds lead to the same text, and still only one message may appear.
        QTest::newRow("14 components, run, preparing") << 2 << 2 << 1 << 14 << Data;
    }
    void flowsheetGuard()
    {
        QFETCH(int, fileMode);
        QFETCH(int, propertyMode);
        QFETCH(int, dataPreparation);
        QFETCH(int, components);
        QFETCH(QString, refusal);
        tvshell::SetModes(fileMode, propertyMode, dataPreparation, components);
        // Taken after the modes are set, so any difference later comes from the guard, which must
        // only read the model.
        const QVector<int> before = tvshell::ModelState();
        tvtest::MessageRecorder messages;

        QCOMPARE(FlowsheetMenuGuard(), refusal.isEmpty());
        QCOMPARE(messages.events, refusal.isEmpty() ? QStringList() : tvtest::MessageRecorder::warned(refusal));
        QCOMPARE(tvshell::ModelState(), before);
    }

    // While the editor holds a flowsheet the flowsheet commands are refused,
    // also on the new-flowsheet road where no other mode value records it.
    void flowsheetGuardWhileEditorOpen()
    {
        // EditorOpen is not among the values of SetModes, so it is set directly. All else is as on
        // a fresh model, which makes it the only ground for the refusal.
        Model().EditorOpen = 1;
        tvtest::MessageRecorder messages;
        QVERIFY(!FlowsheetMenuGuard());
        QCOMPARE(messages.events, tvtest::MessageRecorder::warned(Data));
        // With both grounds present the results text is shown, so the open editor ranks below
        // FileMode 1.
        Model().FileMode = FileResults;
        messages.clear();
        QVERIFY(!FlowsheetMenuGuard());
        QCOMPARE(messages.events, tvtest::MessageRecorder::warned(Results));
        // With both grounds gone the guard lets the command through, so the earlier refusals have
        // left nothing behind.
        Model().FileMode = FileNone;
        Model().EditorOpen = 0;
        messages.clear();
        QVERIFY(FlowsheetMenuGuard());
        QVERIFY(messages.events.isEmpty());
    }

    void propertyGuard_data()
    {
        QTest::addColumn<int>("propertyMode");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<int>("dataPreparation");
        // The text to show on refusal. The same state appears with both texts to show that the
        // guard passes on what it is given.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");

        QTest::newRow("closed") << 0 << 0 << 0 << PropAlready << false;
        // FileMode 1 and the preparation flag stop flowsheet commands but not this guard while
        // PropertyMode is 0.
        QTest::newRow("closed, results presented") << 0 << 1 << 0 << PropInUse << false;
        QTest::newRow("closed, modification") << 0 << 3 << 0 << PropAlready << false;
        QTest::newRow("closed, preparation flag") << 0 << 0 << 1 << PropInUse << false;
        QTest::newRow("viewing") << 1 << 0 << 0 << PropInUse << true;
        QTest::newRow("selecting") << 2 << 0 << 1 << PropAlready << true;
        QTest::newRow("selecting, view text") << 2 << 0 << 1 << PropInUse << true;
        QTest::newRow("maintaining") << 3 << 0 << 0 << PropAlready << true;
        QTest::newRow("maintaining during a run") << 3 << 2 << 0 << PropInUse << true;
    }
    void propertyGuard()
    {
        QFETCH(int, propertyMode);
        QFETCH(int, fileMode);
        QFETCH(int, dataPreparation);
        QFETCH(QString, text);
        QFETCH(bool, refused);
        // SetModes takes the file mode first, whereas the table begins with the property mode.
        tvshell::SetModes(fileMode, propertyMode, dataPreparation, 0);
        const QVector<int> before = tvshell::ModelState();
        tvtest::MessageRecorder messages;

        QCOMPARE(PropertyMenuGuard(text), !refused);
        QCOMPARE(messages.events, refused ? tvtest::MessageRecorder::warned(text) : QStringList());
        QCOMPARE(tvshell::ModelState(), before);
    }
};

TV_TEST_MAIN(TestGuards)
#include "tst_guards.moc"
