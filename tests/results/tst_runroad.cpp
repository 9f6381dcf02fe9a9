// The road of a calculation: the engine input from the chosen data file, the
// run-mode diagram, the engine run window with its handshake, the results
// file creation, and every end of a run deleting both temporary files and
// closing the run's diagram.

#include "../editor/EditorTestSupport.h"
#include "ResultsFixture.h"
#include "FileWindows.h"
#include "TestMain.h"
#include "WorkDisk.h"

#include "gui/controls/UnitTypeForm.h"
#include "core/files/FileSystemSource.h"
#include "gui/files/frmDataFile.h"
#include "gui/files/frmProgRun.h"
#include "gui/files/frmResultsFileCr.h"
#include "gui/results/frmResults.h"
#include "core/shell/MenuGuards.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <memory>

using namespace tv;
using namespace tvtest;

namespace {

const QString NotRun = QStringLiteral("Program Tarvento did not run. Try to run Tarvento or cancel operation");

QString DataDir()
{
    return QFINDTESTDATA("data");
}

} // namespace

class TestRunRoad : public QObject {
    Q_OBJECT

    WindowFixture fixture_;
    // The fixture's parts by the names the tests know them by.
    std::optional<TempInstallFolder> &install_ = fixture_.install;
    std::optional<FormAreaFixture> &area_ = fixture_.area;
    std::unique_ptr<WorkDisk> disk_;

    QString file(const QString &name) const { return disk_->filePath(name); }
    bool exists(const QString &installName) const { return QFileInfo::exists(install_->file(installName)); }
    bool tempFilesGone() const
    {
        const QStringList all = QDir(install_->path()).entryList(QDir::Files);
        for (const QString &name : all)
            if (name.endsWith(QLatin1String(".tmp"), Qt::CaseInsensitive))
                return false;
        return true;
    }
    [[nodiscard]] bool writeDisk(const QString &name, const QByteArray &bytes) const
    {
        return disk_->write(name, bytes);
    }

    // Tools > "Run..." on `name`: FileMode 2, the selection window, OK.
    void run(const QString &name)
    {
        TypeNameAndOk<frmDataFile>(FileRun, name);
    }

    void engineRuns() const { install_->write("ResFile.tmp", FixtureEngineOutput(DataDir())); }

    // The run ended: both temporary files gone, the diagram closed, the
    // model empty and the flowsheet commands free again.
    void verifyEnded()
    {
        QVERIFY(tempFilesGone());
        QVERIFY(!existingForm<frmResults>());
        QVERIFY(!existingForm<frmProgRun>());
        QVERIFY(!existingForm<frmResultsFileCr>());
        const FlowsheetModel &m = Model();
        QCOMPARE(m.FileMode, 0);
        QCOMPARE(m.EngineRunConfirmed, 0);
        QCOMPARE(m.UnitCount, 0);
        QVERIFY(m.FlowsheetTitle.isEmpty());
        MessageRecorder guard;
        QVERIFY(FlowsheetMenuGuard());
        QVERIFY(guard.events.isEmpty());
    }

private slots:
    void init()
    {
        fixture_.begin(DiagramPictures);
        disk_.reset(new WorkDisk);
        QVERIFY(writeDisk("run.tvd", FixtureDataFile(DataDir())));
    }
    void cleanup()
    {
        fixture_.end();
        disk_.reset();
    }

    void runRoadShowsTheRunModeDiagramAndTheEngineWindow()
    {
        MessageRecorder &messages = *fixture_.messages;
        install_->write("ResFile.tmp", "left from a run that was never ended\r\n");
        run("run.tvd");
        QVERIFY(messages.events.isEmpty());

        QCOMPARE(install_->read("DatFile.tmp"), FixtureDataFile(DataDir()));
        QVERIFY(!exists("ResFile.tmp"));
        QVERIFY(!existingForm<frmDataFile>());
        const FlowsheetModel &m = Model();
        QCOMPARE(m.FileMode, 2);
        QCOMPARE(m.FlowsheetTitle, QStringLiteral("Pressure set and divider"));
        QCOMPARE(m.UnitCount, 2);
        QCOMPARE(m.ProductCount, 2);
        // The component part is carried across unread.
        QVERIFY(m.ComponentNames(1).isEmpty());
        QCOMPARE(m.ComponentProperty(1, 1), 0.0f);

        frmResults *r = existingForm<frmResults>();
        QVERIFY(r);
        QCOMPARE(r->windowTitle(), QStringLiteral("Block Flow Diagram Presentation"));
        QCOMPARE(r->windowHeightTwips(), 3240);
        QVERIFY(!r->TxtTITLE->isEnabled());
        QCOMPARE(r->TxtTITLE->text(), QStringLiteral("Pressure set and divider"));
        QVERIFY(r->CmdCancel->isHidden());
        QVERIFY(r->Frame1->isVisible());
        QVERIFY(!(r->frame()->windowFlags() & Qt::WindowCloseButtonHint));
        // Stream labels show their captions and take no click; type labels do.
        QCOMPARE(r->Frame1->LblFP[5]->text(), QStringLiteral("1"));
        QVERIFY(!r->Frame1->LblFP[5]->isEnabled());
        QCOMPARE(r->Frame1->LblP[StreamLabelIndex(2, 2)]->text(), QStringLiteral("P1"));
        QVERIFY(!r->Frame1->LblP[StreamLabelIndex(2, 2)]->isEnabled());
        QVERIFY(r->Frame1->LblUType[2]->isEnabled());

        frmProgRun *p = existingForm<frmProgRun>();
        QVERIFY(p);
        QCOMPARE(p->windowTitle(), QStringLiteral("Program running information"));
        QCOMPARE(p->size(), QSize(425, 129));   // 6375 x 1935 twips
        QVERIFY(p->frame()->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(p->Label1->text(), EngineRunInstruction());
        QVERIFY(EngineRunInstruction().contains("\"Program run properly\"  button"));
        QVERIFY(EngineRunInstruction().contains("\"Program did not run properly\" button"));
        QCOMPARE(p->cmdRunOK->text(), QStringLiteral("Program run properly"));
        QCOMPARE(p->cmdRunNotOK->text(), QStringLiteral("Program did not run properly"));
        QCOMPARE(p->cmdCancel->text(), QStringLiteral("Cancel"));
        for (QPushButton *b : {p->cmdRunOK, p->cmdRunNotOK, p->cmdCancel})
            QVERIFY(!b->isDefault() && !b->autoDefault());
        QCOMPARE(area_->area()->activeSubWindow(), p->frame());

        // A unit type label in run mode shows its type window.
        QTest::mouseClick(r->Frame1->LblUType[2], Qt::LeftButton);
        QVERIFY(existingForm<frmUnit03>());
    }

    void programRunProperlyWaitsForTheEngineOutput_data()
    {
        QTest::addColumn<bool>("emptyOutput");
        QTest::newRow("no output") << false;
        QTest::newRow("an empty output") << true;
    }
    void programRunProperlyWaitsForTheEngineOutput()
    {
        QFETCH(bool, emptyOutput);
        run("run.tvd");
        if (emptyOutput)
            install_->write("ResFile.tmp", "");
        MessageRecorder &messages = *fixture_.messages;
        PressButton(existingForm<frmProgRun>()->cmdRunOK);
        QCOMPARE(messages.take(), MessageRecorder::warned(NotRun));
        QVERIFY(existingForm<frmProgRun>());
        QVERIFY(!existingForm<frmResultsFileCr>());
        QCOMPARE(Model().EngineRunConfirmed, 0);
        QVERIFY(exists("DatFile.tmp"));

        // Once the engine has run, the same button goes on.
        engineRuns();
        PressButton(existingForm<frmProgRun>()->cmdRunOK);
        QVERIFY(!existingForm<frmProgRun>());
        frmResultsFileCr *cr = existingForm<frmResultsFileCr>();
        QVERIFY(cr);
        QCOMPARE(cr->windowTitle(), QStringLiteral("Results File Creation"));
        QCOMPARE(cr->Label1->text(), QStringLiteral("Results File Name:"));
        QVERIFY(cr->TxtFileName->isEnabled());
        QCOMPARE(Model().EngineRunConfirmed, 0);
        QVERIFY(exists("DatFile.tmp") && exists("ResFile.tmp"));
        QVERIFY(existingForm<frmResults>());
        QCOMPARE(Model().FileMode, 2);
    }

    void everyEndOfARunCleansUp_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("confirmed and saved") << "saved";
        QTest::newRow("did not run properly") << "not run";
        QTest::newRow("cancelled") << "cancel";
        QTest::newRow("engine window closed") << "close";
        QTest::newRow("results creation cancelled") << "creation cancel";
        QTest::newRow("results creation closed") << "creation close";
        QTest::newRow("program end while waiting") << "end waiting";
        QTest::newRow("program end while waiting, engine window first") << "end waiting, run window first";
        QTest::newRow("program end while saving") << "end saving";
        QTest::newRow("program end while saving, creation window first") << "end saving, creation first";
    }
    void everyEndOfARunCleansUp()
    {
        QFETCH(QString, end);
        MessageRecorder &messages = *fixture_.messages;
        run("run.tvd");
        engineRuns();
        frmProgRun *p = existingForm<frmProgRun>();
        QVERIFY(p);
        if (end.startsWith("saved") || end.startsWith("creation") || end.startsWith("end saving")) {
            PressButton(p->cmdRunOK);
            QVERIFY(existingForm<frmResultsFileCr>());
        }
        if (end == "saved") {
            frmResultsFileCr *cr = existingForm<frmResultsFileCr>();
            cr->TxtFileName->setText("Run1");
            PressButton(cr->CmdOK);
            QCOMPARE(ReadWhole(file("Run1.tvr")), FixtureDataFile(DataDir()) + FixtureEngineOutput(DataDir()));
        } else if (end == "not run") {
            PressButton(p->cmdRunNotOK);
        } else if (end == "cancel") {
            PressButton(p->cmdCancel);
        } else if (end == "close") {
            p->frame()->close();
        } else if (end == "creation cancel") {
            PressButton(existingForm<frmResultsFileCr>()->CmdCancel);
        } else if (end == "creation close") {
            existingForm<frmResultsFileCr>()->frame()->close();
        } else if (end == "end waiting" || end == "end saving") {
            CloseAllForms();
        } else if (end == "end waiting, run window first") {
            p->closeForm();
            CloseAllForms();
        } else if (end == "end saving, creation first") {
            existingForm<frmResultsFileCr>()->closeForm();
            CloseAllForms();
        }
        QVERIFY(messages.events.isEmpty());   // no message confirms a save
        TV_CHECKED(verifyEnded());
        if (end != "saved")
            QVERIFY(QDir(disk_->path()).entryList({"*.tvr"}, QDir::Files).isEmpty());
    }

    void aFailedSaveCanBeTriedAgain()
    {
        // A folder that cannot be written: the list shows it, the disk has it not.
        const QString gone = QStringLiteral("/tarvento-no-such-volume");
        disk_->fs().addVolume(gone, "Gone");
        disk_->fs().addFolder(gone);
        run("run.tvd");
        engineRuns();
        PressButton(existingForm<frmProgRun>()->cmdRunOK);
        frmResultsFileCr *cr = existingForm<frmResultsFileCr>();
        cr->driveChosen(1);
        QCOMPARE(cr->folder(), gone);
        cr->TxtFileName->setText("Run1.tvr");

        MessageRecorder &messages = *fixture_.messages;
        PressButton(cr->CmdOK);
        QCOMPARE(messages.take(), MessageRecorder::fileError());
        QVERIFY(existingForm<frmResultsFileCr>());
        QVERIFY(exists("DatFile.tmp") && exists("ResFile.tmp"));
        QVERIFY(existingForm<frmResults>());

        cr->driveChosen(0);
        PressButton(cr->CmdOK);
        QCOMPARE(ReadWhole(file("Run1.tvr")), FixtureDataFile(DataDir()) + FixtureEngineOutput(DataDir()));
        verifyEnded();
    }

    void aBadDataFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("dataFile");
        const QByteArray data = FixtureDataFile(DataDir());
        // Fourteen components in the counts, then the file ends: an old
        // reader would leave ComponentCount 14 and lock every road.
        QTest::newRow("14 components, ends early") << Replaced(data, " 2  21  1  2 ", " 14  21  1  2 ");
        QTest::newRow("ends inside the last unit") << data.left(data.size() - 10);
        QTest::newRow("a unit of type 0") << Replaced(data, " 2  3  11 ", " 2  0  11 ");
        QTest::newRow("not a number") << Replaced(data, " 1  200 ", " 1  2OO ");
    }
    void aBadDataFileChangesNothing()
    {
        QFETCH(QByteArray, dataFile);
        QVERIFY(writeDisk("bad.tvd", dataFile));
        install_->write("DatFile.tmp", "an older engine input\r\n");
        Model().FlowsheetTitle = "before";
        Model().StreamTable(1, 1) = 0.5f;
        MessageRecorder &messages = *fixture_.messages;
        run("bad.tvd");
        QCOMPARE(messages.take(), MessageRecorder::fileError());
        QCOMPARE(install_->read("DatFile.tmp"), QByteArray("an older engine input\r\n"));
        const FlowsheetModel &m = Model();
        QCOMPARE(m.FlowsheetTitle, QStringLiteral("before"));
        QCOMPARE(m.ComponentCount, 0);
        QCOMPARE(m.UnitCount, 0);
        QCOMPARE(m.StreamTable(1, 1), 0.5f);
        QCOMPARE(m.FileMode, 2);
        QVERIFY(existingForm<frmDataFile>());
        QVERIFY(!existingForm<frmResults>());
        QVERIFY(!existingForm<frmProgRun>());

        // A sound file then runs; or Cancel frees the commands.
        frmDataFile *w = existingForm<frmDataFile>();
        w->TxtFileName->setText("run.tvd");
        PressButton(w->CmdOK);
        QVERIFY(messages.events.isEmpty());
        QVERIFY(existingForm<frmProgRun>());
        PressButton(existingForm<frmProgRun>()->cmdRunNotOK);
        verifyEnded();
    }

    void aMissingPictureEndsTheRun()
    {
        for (const QString &name : QDir(install_->path()).entryList({"U03*.bmp"}, QDir::Files))
            QVERIFY(QFile::remove(install_->file(name)));
        MessageRecorder &messages = *fixture_.messages;
        run("run.tvd");
        QCOMPARE(messages.take(), MessageRecorder::fileError());
        verifyEnded();
    }

    void emptyFileNameOpensNothing()
    {
        MessageRecorder &messages = *fixture_.messages;
        run("");
        QCOMPARE(messages.take(), MessageRecorder::warned("File Name is not a valid name"));
        QVERIFY(!exists("DatFile.tmp"));
        QCOMPARE(Model().FileMode, 2);
    }
};

TV_GUI_TEST_MAIN(TestRunRoad)
#include "tst_runroad.moc"
