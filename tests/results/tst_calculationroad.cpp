// The two roads through the main window's menus, as a user takes them:
// Tools > "Run..." on the shipped data file, the engine's output arriving
// while the engine run window is open, the results saved, then View > "Flow
// Characteristics" on the saved file with its streams clicked; and a run
// abandoned; and the program ended during a run.

#include "../editor/EditorTestSupport.h"
#include "ResultsFixture.h"
#include "TestMain.h"
#include "WorkDisk.h"

#include "gui/controls/UnitTypeForm.h"
#include "core/files/FileSystemSource.h"
#include "gui/files/frmDataFile.h"
#include "gui/files/frmProgRun.h"
#include "gui/files/frmResultsFileCr.h"
#include "gui/results/frmFlow.h"
#include "gui/results/frmResults.h"
#include "gui/results/frmResultsFile.h"
#include "gui/shell/frmMain.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

using namespace tv;
using namespace tvtest;

// Drives the real main window through its menu actions and presses the buttons of the forms that
// open, checking after each step the files on disk, the shared Model() and the recorded messages.
// startRun brings a run to the point where results are awaited; the tests then play the engine by
// writing ResFile.tmp into the install folder. Saved results travel on through the work disk,
// where the results selection lists them. Each test gets fresh settings, folders and main window
// from init, and cleanup takes them down in roughly the opposite order.
class TestCalculationRoad : public QObject {
    Q_OBJECT

    std::unique_ptr<TempSettingsFile> settings_;
    // Must stay above install_: members are initialised in declaration order, and install_ binds
    // to a member of this object.
    WindowFixture fixture_;
    // The fixture's install folder by the name the tests know it by.
    std::optional<TempInstallFolder> &install_ = fixture_.install;
    std::unique_ptr<WorkDisk> disk_;
    std::unique_ptr<frmMain> main_;

    // Looks the action up by its object name. An unknown name gives false, which the caller has to
    // check, so a renamed action fails here and not later at a missing window.
    [[nodiscard]] bool trigger(const char *name)
    {
        QAction *a = main_->findChild<QAction *>(QString::fromLatin1(name));
        if (!a)
            return false;
        a->trigger();
        return true;
    }
    QStringList tempFiles() const
    {
        return QDir(install_->path()).entryList({"*.tmp"}, QDir::Files);
    }
    // A failed QVERIFY returns from this helper only, which is why the tests call it through
    // TV_CHECKED. On success the run window is open and no results exist yet.
    void startRun(MessageRecorder &messages)
    {
        QVERIFY(trigger("mnuToolsRun"));
        frmDataFile *sel = existingForm<frmDataFile>();
        QVERIFY(sel);
        QCOMPARE(Model().FileMode, 2);
        sel->fileClicked("run.tvd");
        PressButton(sel->CmdOK);
        QVERIFY(messages.events.isEmpty());
        QVERIFY(existingForm<frmProgRun>());
    }

private slots:
    void init()
    {
        settings_.reset(new TempSettingsFile);
        fixture_.begin(DiagramPictures, NoFormArea);
        disk_.reset(new WorkDisk);
        // startRun clicks run.tvd by name, so the file has to be on the work disk before the
        // selection window opens.
        QFile::copy(QFINDTESTDATA("data/run.tvd"), disk_->filePath("run.tvd"));
        main_.reset(new frmMain);
        main_->resize(1200, 900);
        main_->show();
    }
    void cleanup()
    {
        CloseAllForms();
        main_.reset();
        // Forms released with deleteLater are destroyed here, while the disk and the fixture they
        // may still refer to exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        disk_.reset();
        fixture_.end();
        settings_.reset();
    }

    void runSaveAndView()
    {
        MessageRecorder &messages = *fixture_.messages;
        TV_CHECKED(startRun(messages));
        QCOMPARE(tempFiles(), QStringList{"DatFile.tmp"});

        // Pressed before the engine has run: the engine did not run.
        PressButton(existingForm<frmProgRun>()->cmdRunOK);
        // Taking the messages also empties the recorder, which the later checks for no messages
        // rely on. The run window has to survive this refusal, as the same button is pressed again
        // below.
        QCOMPARE(messages.take(),
                 MessageRecorder::warned("Program Tarvento did not run. Try to run Tarvento or cancel operation"));

        install_->write("ResFile.tmp", FixtureEngineOutput(QFINDTESTDATA("data")));
        PressButton(existingForm<frmProgRun>()->cmdRunOK);
        frmResultsFileCr *cr = existingForm<frmResultsFileCr>();
        QVERIFY(cr);
        cr->TxtFileName->setText("Run1");
        PressButton(cr->CmdOK);
        QVERIFY(messages.events.isEmpty());
        // Saving consumes both temporary files, and the results are not shown by themselves: the
        // diagram opens only through the View menu.
        QVERIFY(tempFiles().isEmpty());
        QVERIFY(!existingForm<frmResults>());
        QVERIFY(QFileInfo::exists(disk_->filePath("Run1.tvr")));

        QVERIFY(trigger("mnuViewFlow"));
        frmResultsFile *sel = existingForm<frmResultsFile>();
        QVERIFY(sel);
        QCOMPARE(sel->File1->count(), 1);
        sel->fileClicked("Run1.tvr");
        PressButton(sel->CmdOK);
        frmResults *r = existingForm<frmResults>();
        QVERIFY(r);
        QVERIFY(messages.events.isEmpty());

        // Counts the clicks so that the two loops cannot pass by finding every label disabled. The
        // expected 4 is one feed, unit 1's single outlet and unit 2's two products.
        int shown = 0;
        for (int i = 1; i <= 9; ++i) {
            if (!r->Frame1->LblFP[i]->isEnabled())
                continue;
            QTest::mouseClick(r->Frame1->LblFP[i], Qt::LeftButton);
            QVERIFY(existingForm<frmFlow>()->frame()->isVisible());
            ++shown;
        }
        for (int i = 1; i <= 50; ++i) {
            if (!r->Frame1->LblP[i]->isEnabled())
                continue;
            QTest::mouseClick(r->Frame1->LblP[i], Qt::LeftButton);
            QVERIFY(!existingForm<frmFlow>()->txtFields[3]->text().isEmpty());
            ++shown;
        }
        QCOMPARE(shown, 4);
        QTest::mouseClick(r->Frame1->LblUType[2], Qt::LeftButton);
        QVERIFY(existingForm<frmUnit03>());
        QVERIFY(messages.events.isEmpty());

        PressButton(r->CmdCancel);
        QCOMPARE(Model().FileMode, 0);

        // Once more, abandoned: everything gone, the menus free again.
        TV_CHECKED(startRun(messages));
        PressButton(existingForm<frmProgRun>()->cmdRunNotOK);
        QVERIFY(tempFiles().isEmpty());
        QVERIFY(!existingForm<frmResults>());
        // The Run command opens its file selection again, which shows that the abandoned run no
        // longer blocks the menus.
        QVERIFY(trigger("mnuToolsRun"));
        QVERIFY(existingForm<frmDataFile>());
    }

    void programEndDuringARun()
    {
        MessageRecorder &messages = *fixture_.messages;
        TV_CHECKED(startRun(messages));
        // The results are there but not yet saved, so closing has to discard them: no temporary
        // file stays behind and no .tvr file appears.
        install_->write("ResFile.tmp", FixtureEngineOutput(QFINDTESTDATA("data")));
        main_->close();
        QVERIFY(tempFiles().isEmpty());
        QVERIFY(Form::openForms().empty());
        QCOMPARE(Model().FileMode, 0);
        QVERIFY(QDir(disk_->path()).entryList({"*.tvr"}, QDir::Files).isEmpty());
    }
};

TV_GUI_TEST_MAIN(TestCalculationRoad)
#include "tst_calculationroad.moc"
