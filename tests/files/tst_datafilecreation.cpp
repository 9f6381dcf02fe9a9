// The data file creation window with the editor: "Data Completion" and
// "Data File Creation", the save through the atomic replace, and every close
// of the window ending the editor with the model emptied.

#include "../editor/EditorTestSupport.h"
#include "DataFileFixture.h"
#include "TestMain.h"
#include "WorkDisk.h"

#include "gui/controls/Dependants.h"
#include "core/editor/EditorRules.h"
#include "core/files/FileSystemSource.h"
#include "core/files/FlowsheetDataFile.h"
#include "gui/files/frmDataFileCr.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

using namespace tv;
using namespace tvfiles;

namespace {

// The flowsheet of the golden file small.tvd as the editor leaves it after
// the last unit: a feed into a pressure set, a divider to two products, the
// diagram labelled.
void CompletedFlowsheet(frmUnits *editor)
{
    FlowsheetModel &m = Model();
    m.FlowsheetTitle = "Pressure set and divider";
    m.ComponentCount = 2;
    m.FeedCount = 1;
    m.UnitCount = 2;
    m.MassBasis = 0;
    m.ComponentNames(1) = "Water";
    m.ComponentNames(2) = "Ethanol";
    for (int j = 1; j <= 20; ++j) {
        m.ComponentProperty(1, j) = Water[j - 1];
        m.ComponentProperty(2, j) = Ethanol[j - 1];
    }
    const float feed[8] = {FeedId(1), 1, 2, 298.15f, 101.325f, 0, 10, 2};
    for (int c = 1; c <= 8; ++c)
        m.StreamTable(1, c) = feed[c - 1];
    const float u1[10] = {1, 2, 10, 2, 0, 0, 0, 0, 1, 200};
    const float u2[11] = {2, 3, 11, ProductId(1), ProductId(2), 0, 0, 0, 1, 0.6f, 0.4f};
    for (int c = 1; c <= 10; ++c)
        m.UnitTable(1, c) = u1[c - 1];
    for (int c = 1; c <= 11; ++c)
        m.UnitTable(2, c) = u2[c - 1];
    m.ProductCount = 2;
    m.UnitProductCount(2) = 2;
    editor->Frame1->change([](DiagramState &d) {
        d.LblUType(1).caption = "02";
        d.LblUType(2).caption = "03";
        d.LblF(StreamLabelIndex(1, 3)).caption = "F1";
        d.LblF(StreamLabelIndex(2, 3)).caption = "1";
        d.LblP(StreamLabelIndex(1, 3)).caption = "2";
        d.LblP(StreamLabelIndex(2, 2)).caption = "P1";
        d.LblP(StreamLabelIndex(2, 4)).caption = "P2";
    });
    editor->CmdDataOK->setEnabled(true);
}

// A window left open on the editor's flowsheet: it notes whether an editor
// existed while it was closed.
class frmLeftOpen : public Form {
public:
    frmLeftOpen() : Form(QStringLiteral("frmLeftOpen"), 2000, 1000) { JoinEditorDependants(this); }
    static inline int closes = 0;
    static inline bool editorSeen = false;

protected:
    void unload() override
    {
        ++closes;
        editorSeen = existingForm<frmUnits>() != nullptr;
    }
};

// A flowsheet and modes left over from earlier work.
void LeftOverWork()
{
    FlowsheetModel &m = Model();
    tveditor::SetComponents(2);
    m.FlowsheetTitle = "Left over";
    m.FeedCount = 1;
    m.UnitCount = 1;
    m.UnitTable(1, 1) = 1;
    m.DataPreparationActive = 1;
    m.ModifyDataMode = 1;
    m.FileMode = FileModify;
    m.UnitEditAction = EditChangeUnit;
    m.EditorOpen = 1;
}

// What the editor's close handling resets, readable in a failure.
QStringList EditorResetFields()
{
    const FlowsheetModel &m = Model();
    return {QStringLiteral("title %1").arg(m.FlowsheetTitle),
            QStringLiteral("components %1 feeds %2 units %3").arg(m.ComponentCount).arg(m.FeedCount).arg(m.UnitCount),
            QStringLiteral("unit row %1 properties %2").arg(m.UnitTable(1, 1)).arg(m.PropertyCount),
            QStringLiteral("preparation %1 modify %2").arg(m.DataPreparationActive).arg(m.ModifyDataMode),
            QStringLiteral("file mode %1 edit %2 editor %3").arg(m.FileMode).arg(m.UnitEditAction).arg(m.EditorOpen)};
}

} // namespace

class TestDataFileCreation : public QObject {
    Q_OBJECT

    tvtest::WindowFixture fixture_;
    std::unique_ptr<tvtest::WorkDisk> disk_;

    frmUnits *completedEditor()
    {
        frmUnits *editor = roads::OpenEditor();
        editor->showForm();
        CompletedFlowsheet(editor);
        return editor;
    }

    // Data Completion, then Data File Creation, then the name.
    frmDataFileCr *openCreation(const QString &name)
    {
        frmUnits *editor = completedEditor();
        PressButton(editor->CmdDataOK);
        PressButton(editor->CmdFileCr);
        frmDataFileCr *w = existingForm<frmDataFileCr>();
        if (w)
            w->TxtFileName->setText(name);
        return w;
    }

    QString file(const QString &name) const { return disk_->filePath(name); }

    bool noWindows() const { return Form::openForms().empty(); }
    bool modelEmpty() const
    {
        const FlowsheetModel &m = Model();
        return m.FlowsheetTitle.isEmpty() && m.ComponentCount == 0 && m.UnitCount == 0 && m.FeedCount == 0
            && m.FileMode == 0 && m.UnitTable(1, 1) == 0.0f;
    }

private slots:
    void init()
    {
        fixture_.begin(tvtest::DiagramPictures);
        disk_.reset(new tvtest::WorkDisk);
    }
    void cleanup()
    {
        fixture_.end();
        disk_.reset();
    }

    void dataCompletion()
    {
        tvtest::MessageRecorder &messages = *fixture_.messages;
        frmUnits *editor = completedEditor();
        // A refusal changes nothing.
        Model().ProductCount = 0;
        PressButton(editor->CmdDataOK);
        QCOMPARE(messages.take(), tvtest::MessageRecorder::warned("Block flow diagram has no final products"));
        QVERIFY(editor->CmdDataOK->isEnabled());
        QVERIFY(!editor->CmdFileCr->isEnabled());
        QVERIFY(editor->diagram().LblPF(3).caption.isEmpty());

        Model().ProductCount = 2;
        PressButton(editor->CmdDataOK);
        QVERIFY(messages.events.isEmpty());
        QVERIFY(!editor->CmdDataOK->isEnabled());
        QVERIFY(editor->CmdFileCr->isEnabled());
        const DiagramState &d = editor->diagram();
        QCOMPARE(d.LblPF(3).caption, QString("2"));
        QCOMPARE(d.LblPF(7).caption, QString("2"));
        QCOMPARE(d.LblPF(5).caption, QString());
        QVERIFY(d.ImgProd.visible);
        QCOMPARE(d.ImgProd.picture, QString("P02.bmp"));

        PressButton(editor->CmdFileCr);
        QCOMPARE(editor->windowHeightTwips(), 3240);
        frmDataFileCr *w = existingForm<frmDataFileCr>();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Data File Creation"));
        QVERIFY(w->TxtFileName->isEnabled());
        QCOMPARE(w->folder(), disk_->path());
    }

    // Saved: the file as the golden one, both windows gone, the model empty,
    // the flowsheet commands free again.
    void saveEndsTheEditor()
    {
        QFile old(file("run.tvd"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older flowsheet\r\n");
        old.close();

        frmDataFileCr *w = openCreation("run");
        QVERIFY(w);
        PressButton(w->CmdOK);
        QFile golden(QFINDTESTDATA("data/small.tvd"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(ReadAll(file("run.tvd")), golden.readAll());
        QVERIFY(noWindows());
        QVERIFY(modelEmpty());
        QCOMPARE(Model().DataPreparationActive, std::int16_t(0));
    }

    // A failed save says "File Error", leaves the old file byte for byte,
    // the model and both windows as they were; the retry then writes what a
    // first save writes.
    void failedSaveThenRetry()
    {
        tvtest::MessageRecorder &messages = *fixture_.messages;
        const QByteArray oldBytes = "an older flowsheet\r\n";
        QFile old(file("mass.tvd"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(oldBytes);
        old.close();

        frmDataFileCr *w = openCreation("mass.tvd");
        QVERIFY(w);
        FlowsheetModel &m = Model();
        m.MassBasis = 1;   // a mass-basis flowsheet whose water lost its weight
        m.ComponentProperty(1, 1) = 0.0f;
        const FlowsheetModel before = m;
        PressButton(w->CmdOK);
        QCOMPARE(messages.take(), tvtest::MessageRecorder::fileError());
        QCOMPARE(ReadAll(file("mass.tvd")), oldBytes);
        QCOMPARE(existingForm<frmDataFileCr>(), w);
        QVERIFY(existingForm<frmUnits>());
        QCOMPARE(m.ComponentProperty(2, 4), before.ComponentProperty(2, 4));
        QCOMPARE(m.ComponentProperty(2, 21), before.ComponentProperty(2, 21));

        // A folder that does not exist fails the same way.
        w->TxtFileName->setText("missing/mass");
        m.ComponentProperty(1, 1) = 18.015f;
        PressButton(w->CmdOK);
        QCOMPARE(messages.take(), tvtest::MessageRecorder::fileError());

        // Retried: the same bytes as a save of the model untouched.
        const FlowsheetModel expected = m;
        QVERIFY(SaveFlowsheetFile(file("first.tvd"), expected));
        w->TxtFileName->setText("mass.tvd");
        PressButton(w->CmdOK);
        QCOMPARE(ReadAll(file("mass.tvd")), ReadAll(file("first.tvd")));
        QVERIFY(noWindows());
        QVERIFY(modelEmpty());
    }

    // A disk that takes a few bytes of the file at most: "File Error", the
    // old file byte for byte, nothing beside it, and the system's reason in
    // the log.
    void failedWriteKeepsOldFile_data()
    {
        QTest::addColumn<int>("how");
        for (tvtest::WriteFailure how : tvtest::WriteFailures())
            QTest::newRow(tvtest::WriteFailureName(how)) << int(how);
    }
    void failedWriteKeepsOldFile()
    {
        QFETCH(int, how);
        tvtest::FailingDisk full{tvtest::WriteFailure(how)};
        tvtest::MessageRecorder &messages = *fixture_.messages;
        full.write("run.tvd", "old\r\n");
        disk_->fs().setCurrentFolder(full.path());
        disk_->fs().addVolume(full.path());
        frmDataFileCr *w = openCreation("run");
        QVERIFY(w);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Data file not saved: .*/run\\.tvd %1$")
                                                    .arg(QRegularExpression::escape(full.reason()))));
        full.failWrites();
        PressButton(w->CmdOK);
        full.restore();
        QCOMPARE(messages.take(), tvtest::MessageRecorder::fileError());
        QCOMPARE(full.read("run.tvd"), QByteArray("old\r\n"));
        QCOMPARE(full.entries(), QStringList{"run.tvd"});
    }

    void everyCloseEndsTheEditor_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("close box") << 1;
        QTest::newRow("the editor's Cancel first") << 2;
        QTest::newRow("program end") << 3;
    }

    void everyCloseEndsTheEditor()
    {
        QFETCH(int, how);
        frmDataFileCr *w = openCreation("never");
        QVERIFY(w);
        switch (how) {
        case 0: PressButton(w->CmdCancel); break;
        case 1: w->closeForm(); break;
        case 2: PressButton(existingForm<frmUnits>()->CmdCancel); break;
        default: CloseAllForms(); break;
        }
        QVERIFY(noWindows());
        QVERIFY(modelEmpty());
        QVERIFY(!QFile::exists(file("never.tvd")));
    }

    // Without an editor the window's close builds none to press its
    // "Cancel", yet leaves the model, the modes and the dependants as that
    // "Cancel" would.
    void closeWithoutEditor_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }

    void closeWithoutEditor()
    {
        QFETCH(bool, closeBox);
        auto closeCreation = [closeBox](frmDataFileCr *w) {
            if (closeBox)
                w->closeForm();
            else
                PressButton(w->CmdCancel);
        };

        // The editor's "Cancel" as the reference.
        LeftOverWork();
        form<frmUnits>();
        form<frmLeftOpen>();
        closeCreation(roads::OpenDataFileCreation());
        QVERIFY(frmLeftOpen::editorSeen);
        const QStringList byEditor = EditorResetFields();
        QVERIFY(noWindows());

        LeftOverWork();
        frmLeftOpen::closes = 0;
        form<frmLeftOpen>();
        frmDataFileCr *w = roads::OpenDataFileCreation();
        closeCreation(w);
        QCOMPARE(frmLeftOpen::closes, 1);
        QVERIFY(!frmLeftOpen::editorSeen);
        QVERIFY(!existingForm<frmUnits>());
        QVERIFY(noWindows());
        QCOMPARE(EditorResetFields(), byEditor);
        QVERIFY(modelEmpty());
    }
};

TV_GUI_TEST_MAIN(TestDataFileCreation)
#include "tst_datafilecreation.moc"
