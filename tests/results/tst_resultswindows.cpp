// The road of a results view: the results file selection, the results
// diagram in results mode with its clickable streams and its "Cancel", and
// the stream characteristics window with its figures, formats and height.

#include "../editor/EditorTestSupport.h"
#include "ResultsFixture.h"
#include "FileWindows.h"
#include "TestMain.h"
#include "WorkDisk.h"

#include "gui/controls/UnitTypeForm.h"
#include "core/files/FileSystemSource.h"
#include "gui/results/frmFlow.h"
#include "gui/results/frmResults.h"
#include "gui/files/frmResultsFileCr.h"
#include "gui/results/frmResultsFile.h"
#include "core/shell/MenuGuards.h"

#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <memory>

using namespace tv;
using namespace tvtest;

namespace {

// Exercises the windows between a saved results file and the figures of one stream, on a work disk
// and the shared Model(). openFixture writes the shipped pair as run.tvr and goes through the file
// selection to the results diagram, where the tests click labels and read the stream window
// through text. The later tests skip file and diagram: WorkedCase fills the model directly and
// ShowStreamCharacteristics is called with a heading and row numbers. Since the model and the
// default locale are global, init and cleanup have to surround every test.
QString DataDir()
{
    return QFINDTESTDATA("data");
}

// A model on the worked three-component case, stream row 1.
void WorkedCase(int basis = 0)
{
    FlowsheetModel &m = Model();
    m.ComponentCount = 3;
    m.MassBasis = static_cast<std::int16_t>(basis);
    // Mole flows, which the window turns into mass with the weights below: 2 x 18 = 36, 1 x 44 =
    // 44 and 1 x 28 = 28, together 108. The total of 4 moles gives shares of 50, 25 and 25
    // percent.
    const float flows[3] = {2, 1, 1};
    const float weights[3] = {18, 44, 28};
    const char *names[3] = {"Water", "Carbon dioxide", "Nitrogen"};
    for (int c = 1; c <= 3; ++c) {
        // Component c has its flow in column 6 + c, after the six columns that describe the
        // stream.
        m.StreamTable(1, 6 + c) = flows[c - 1];
        m.ResultMolWeight(c) = weights[c - 1];
        m.ComponentNames(c) = names[c - 1];
    }
    m.StreamTable(1, ColStreamSource) = 1;
    m.StreamTable(1, ColStreamTarget) = ProductId(1);
    m.StreamTable(1, ColStreamPhase) = 3;
    m.StreamTable(1, ColStreamTemperature) = 350;
    m.StreamTable(1, ColStreamPressure) = 101.5f;
    m.StreamTable(1, ColStreamEnthalpy) = -12.4f;
}

// The caller of the stream window supplies the heading. It is shown as given and is not worked out
// from the rows.
StreamHeading OutletHeading()
{
    StreamHeading h;
    h.line1 = "From Unit:";
    h.value1 = "1";
    h.line2 = "Product No:";
    h.value2 = "1";
    return h;
}

} // namespace

class TestResultsWindows : public QObject {
    Q_OBJECT

    WindowFixture fixture_;
    std::unique_ptr<WorkDisk> disk_;

    [[nodiscard]] bool writeDisk(const QString &name, const QByteArray &bytes) const
    {
        return disk_->write(name, bytes);
    }

    // View > "Flow Characteristics" on `name`.
    void open(const QString &name)
    {
        TypeNameAndOk<frmResultsFile>(FileResults, name);
    }

    // Returns null when the file cannot be written or the diagram did not open, so each test
    // checks the pointer before using it.
    frmResults *openFixture()
    {
        if (!writeDisk("run.tvr", FixtureDataFile(DataDir()) + FixtureEngineOutput(DataDir())))
            return nullptr;
        open("run.tvr");
        return existingForm<frmResults>();
    }

    // Needs the stream window to exist, since the pointer is used unchecked. In the four component
    // blocks, component c has its mass in field 6 + c, mass percent in 20 + c, moles in 34 + c and
    // mole percent in 48 + c.
    static QString text(int i) { return existingForm<frmFlow>()->txtFields[i]->text(); }

private slots:
    void init()
    {
        fixture_.begin(DiagramPictures);
        disk_.reset(new WorkDisk);
    }
    void cleanup()
    {
        fixture_.end();
        disk_.reset();
        // The default locale holds for the whole process. Resetting it here and not in the test
        // that changes it restores the decimal point even when that test stops at a failed check.
        QLocale::setDefault(QLocale::c());
    }

    void resultsModeDiagram()
    {
        MessageRecorder &messages = *fixture_.messages;
        frmResultsFile *sel = form<frmResultsFile>();
        QCOMPARE(sel->windowTitle(), QStringLiteral("Results File Selection"));
        QCOMPARE(sel->Label1->text(), QStringLiteral("Results File Name:"));
        // Only this file window centres its caption.
        QCOMPARE(sel->Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(sel->pattern(), QStringLiteral("*.tvr"));
        sel->closeForm();
        frmResultsFileCr *cr = roads::OpenResultsFileCreation();
        QCOMPARE(cr->Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        cr->closeForm();

        frmResults *r = openFixture();
        QVERIFY(messages.events.isEmpty());
        QVERIFY(r);
        // A successful opening closes the selection window, whereas a refused file leaves it open.
        QVERIFY(!existingForm<frmResultsFile>());
        QCOMPARE(Model().FileMode, 1);
        QCOMPARE(Model().MassBasis, 0);
        QCOMPARE(r->windowHeightTwips(), 3240);
        QVERIFY(!r->TxtTITLE->isEnabled());
        QCOMPARE(r->TxtTITLE->text(), QStringLiteral("Pressure set and divider"));
        QVERIFY(!r->CmdCancel->isHidden());
        // Every feed column and outlet label with a caption is clickable,
        // inlet labels never.
        DiagramView *d = r->Frame1;
        // The only feed stands in feed column 5, so its neighbour 4 has no caption and stays
        // disabled.
        QVERIFY(d->LblFP[5]->isEnabled());
        QVERIFY(!d->LblFP[4]->isEnabled());
        QVERIFY(d->LblP[StreamLabelIndex(1, 3)]->isEnabled());
        QVERIFY(d->LblP[StreamLabelIndex(2, 2)]->isEnabled());
        QVERIFY(d->LblP[StreamLabelIndex(2, 4)]->isEnabled());
        // Slot 3 of unit 2 lies between its two products in slots 2 and 4 and has no stream, so it
        // cannot be clicked.
        QVERIFY(!d->LblP[StreamLabelIndex(2, 3)]->isEnabled());
        QVERIFY(!d->LblF[StreamLabelIndex(1, 3)]->isEnabled());
        // A results file in use refuses the flowsheet commands.
        QVERIFY(!FlowsheetMenuGuard());
        QCOMPARE(messages.take(), MessageRecorder::warned(ResultsFileInUseText()));
    }

    void feedLabelShowsTheFeed()
    {
        frmResults *r = openFixture();
        QVERIFY(r);
        QTest::mouseClick(r->Frame1->LblFP[5], Qt::LeftButton);
        frmFlow *f = existingForm<frmFlow>();
        QVERIFY(f);
        QCOMPARE(Model().CurrentFeed, 1);
        QCOMPARE(f->windowTitle(), QStringLiteral("Stream Characteristics"));
        QCOMPARE(f->Lbl1->text(), QStringLiteral("Feed No:"));
        // Feed headings carry a leading blank before the number; the outlet headings tested below
        // do not.
        QCOMPARE(text(1), QStringLiteral(" 1"));
        QCOMPARE(f->Lbl2->text(), QStringLiteral("To Unit:"));
        QCOMPARE(text(2), QStringLiteral(" 1"));
        QCOMPARE(text(3), QStringLiteral("Liquid"));
        QCOMPARE(text(4), QStringLiteral("298.15"));
        // The pressure 101.325 is held in single precision as slightly less than that, about
        // 101.324997, so two decimals give 101.32 and not 101.33.
        QCOMPARE(text(5), QStringLiteral("101.32"));
        QCOMPARE(text(6), QStringLiteral("-2891450"));
        QCOMPARE(f->Lbl[7]->text(), QStringLiteral("Water"));
        // 10 moles of water at 18.015 make 180.15, and 2 of ethanol at 46.069 make 92.138, shown
        // as 92.14.
        QCOMPARE(text(7), QStringLiteral("180.15"));
        QCOMPARE(text(8), QStringLiteral("92.14"));
        QCOMPARE(text(35 + 1), QStringLiteral("2.00"));
        QCOMPARE(f->TxtMoles->text(), QStringLiteral("12.00"));
        // The window has a fixed part of 2520 twips and grows by 360 for each component, here two.
        QCOMPARE(f->windowHeightTwips(), 2 * 360 + 2520);
    }

    // The water figures are moles times 18.015: 10 give 180.15, 6 give 108.09 and 4 give 72.06.
    // Unit 2's two products add up to what unit 1 sends it, so a mix-up of rows cannot go
    // unnoticed.
    void outletLabelsShowTheirStreams_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("water");
        QTest::newRow("unit 1 to unit 2") << 1 << 3 << "To Unit:" << "2" << "180.15";
        QTest::newRow("unit 2 to P1") << 2 << 2 << "Product No:" << "1" << "108.09";
        QTest::newRow("unit 2 to P2") << 2 << 4 << "Product No:" << "2" << "72.06";
    }
    void outletLabelsShowTheirStreams()
    {
        QFETCH(int, unit);
        QFETCH(int, slot);
        QFETCH(QString, heading);
        QFETCH(QString, value);
        QFETCH(QString, water);
        frmResults *r = openFixture();
        QVERIFY(r);
        QTest::mouseClick(r->Frame1->LblP[StreamLabelIndex(unit, slot)], Qt::LeftButton);
        frmFlow *f = existingForm<frmFlow>();
        QVERIFY(f);
        QCOMPARE(f->Lbl1->text(), QStringLiteral("From Unit:"));
        QCOMPARE(text(1), QString::number(unit));
        QCOMPARE(f->Lbl2->text(), heading);
        QCOMPARE(text(2), value);
        QCOMPARE(text(7), water);
        QCOMPARE(r->SelectedSource, static_cast<float>(unit));
    }

    void searchLooksOnlyAtTheRowsTheFileFilled()
    {
        frmResults *r = openFixture();
        QVERIFY(r);
        // A row the file did not fill that would match unit 2's "P1".
        FlowsheetModel &m = Model();
        // The file filled rows 1 to 4. As the last matching row stands, a search that ran on to
        // row 7 would show 99 x 18.015, about 1783, in place of 108.09.
        m.StreamTable(7, ColStreamSource) = 2;
        m.StreamTable(7, ColStreamTarget) = ProductId(1);
        m.StreamTable(7, 7) = 99;
        QTest::mouseClick(r->Frame1->LblP[StreamLabelIndex(2, 2)], Qt::LeftButton);
        QCOMPARE(text(7), QStringLiteral("108.09"));
    }

    void nonProcessLabelHidesItsValue()
    {
        frmResults *r = openFixture();
        QVERIFY(r);
        // The shipped case has no such outlet, so the label is given its caption and enabled by
        // hand in the diagram's state.
        r->Frame1->change([](DiagramState &d) {
            d.LblP(StreamLabelIndex(2, 5)).caption = "SW";
            d.LblP(StreamLabelIndex(2, 5)).enabled = true;
        });
        QTest::mouseClick(r->Frame1->LblP[StreamLabelIndex(2, 5)], Qt::LeftButton);
        frmFlow *f = existingForm<frmFlow>();
        QCOMPARE(f->Lbl2->text(), QStringLiteral("Steam requirements"));
        QVERIFY(f->txtFields[2]->isHidden());
        // No row matches: the heading only.
        QVERIFY(text(3).isEmpty());
        // With no matching row the component fields stay hidden and empty; nothing from an earlier
        // stream may show.
        QVERIFY(f->txtFields[7]->isHidden());
        QVERIFY(f->Lbl[7]->text().isEmpty());
    }

    // Pressing "Cancel" ends the diagram but leaves the unit type window open. The unit's type
    // selects the window, here frmUnit02 for unit 1.
    void aUnitTypeLabelShowsItsWindowWhichOutlivesTheDiagram()
    {
        frmResults *r = openFixture();
        QVERIFY(r);
        QTest::mouseClick(r->Frame1->LblUType[1], Qt::LeftButton);
        QVERIFY(existingForm<frmUnit02>());
        PressButton(r->CmdCancel);
        QVERIFY(existingForm<frmUnit02>());
    }

    // When the stream window closes the focus comes back to the diagram
    // window itself, never to the "Cancel" that ends the presentation, also
    // where "Cancel" had it before: a Return and a space then change nothing.
    void focusAfterTheStreamWindowCloses_data()
    {
        QTest::addColumn<bool>("cancelHadIt");
        QTest::addColumn<bool>("outlet");   // an outlet label clicked, else a feed label
        QTest::newRow("feed stream") << false << false;
        QTest::newRow("outlet stream") << false << true;
        QTest::newRow("Cancel had the focus") << true << false;
    }
    void focusAfterTheStreamWindowCloses()
    {
        QFETCH(bool, cancelHadIt);
        QFETCH(bool, outlet);
        // Qt reports a focus widget only for an active window, so the form area has to be active
        // before any focus is compared.
        QApplication::setActiveWindow(fixture_.area->area());
        QVERIFY(QTest::qWaitForWindowActive(fixture_.area->area()));
        frmResults *r = openFixture();
        QVERIFY(r);
        QVERIFY(QApplication::focusWidget() != r->CmdCancel);
        if (cancelHadIt) {
            r->CmdCancel->setFocus();
            QCOMPARE(QApplication::focusWidget(), r->CmdCancel);
        }
        QTest::mouseClick(outlet ? r->Frame1->LblP[StreamLabelIndex(1, 3)] : r->Frame1->LblFP[5], Qt::LeftButton);
        frmFlow *f = existingForm<frmFlow>();
        QVERIFY(f);
        // The stream window has to take the focus on opening; otherwise its return on closing
        // would prove nothing.
        QVERIFY(f->isAncestorOf(QApplication::focusWidget()));
        QTest::mouseClick(f->CmdQuit, Qt::LeftButton);
        QVERIFY(!existingForm<frmFlow>());
        QWidget *now = QApplication::focusWidget();
        QCOMPARE(now, static_cast<QWidget *>(r));
        // Both keys could press "Cancel" if it had the focus, which would close the diagram and
        // empty the model. The checks below would then fail on the form, the file mode or the unit
        // count.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space})
            QTest::keyClick(now, key);
        QCOMPARE(existingForm<frmResults>(), r);
        QCOMPARE(Model().FileMode, 1);
        QCOMPARE(Model().UnitCount, 2);
    }

    void cancelEndsThePresentation()
    {
        frmResults *r = openFixture();
        QVERIFY(r);
        QTest::mouseClick(r->Frame1->LblFP[5], Qt::LeftButton);
        QVERIFY(existingForm<frmFlow>()->frame()->isVisible());
        // Set to a value the file did not give, to show that "Cancel" clears the flowsheet but
        // leaves the basis as it is.
        Model().MassBasis = 1;
        PressButton(r->CmdCancel);
        QVERIFY(!existingForm<frmResults>());
        QVERIFY(existingForm<frmFlow>());
        // The stream window is only hidden and not destroyed, so the form can still be found after
        // the diagram is gone.
        QVERIFY(!existingForm<frmFlow>()->frame()->isVisible());
        const FlowsheetModel &m = Model();
        QCOMPARE(m.FileMode, 0);
        QVERIFY(m.FlowsheetTitle.isEmpty());
        QCOMPARE(m.ComponentCount, 0);
        QCOMPARE(m.UnitCount, 0);
        QCOMPARE(m.ResultRowCount, 0);
        QCOMPARE(m.MassBasis, 1);
        QVERIFY(FlowsheetMenuGuard());
    }

    void cancelPressedWithoutTheWindowOpensNone()
    {
        // Sets up a run with no diagram on screen. The cancel routine has to reset the model all
        // the same, without creating the window just to close it.
        Model().FileMode = FileRun;
        Model().UnitCount = 2;
        PressResultsCancel();
        QVERIFY(!existingForm<frmResults>());
        QCOMPARE(Model().FileMode, 0);
        QCOMPARE(Model().UnitCount, 0);
    }

    void malformedFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        for (const Malformed &bad : MalformedResults(FixtureDataFile(DataDir()), FixtureEngineOutput(DataDir())))
            QTest::newRow(bad.name) << bad.file;
    }
    // The model gets values in every area a results file would overwrite: title, components,
    // streams, units and basis. A reader that wrote into it before finding the fault would alter
    // at least one of them, so the file has to be read completely before anything is taken over.
    void malformedFilesChangeNothing()
    {
        QFETCH(QByteArray, file);
        QVERIFY(writeDisk("bad.tvr", file));
        FlowsheetModel &m = Model();
        m.FlowsheetTitle = "before";
        m.ComponentCount = 3;
        m.ComponentNames(1) = "kept";
        m.StreamTable(2, 7) = 4.5f;
        m.UnitTable(1, 1) = 7;
        m.MassBasis = 1;
        MessageRecorder &messages = *fixture_.messages;
        open("bad.tvr");
        QCOMPARE(messages.take(), MessageRecorder::fileError());
        QCOMPARE(m.FlowsheetTitle, QStringLiteral("before"));
        QCOMPARE(m.ComponentCount, 3);
        QCOMPARE(m.ComponentNames(1), QStringLiteral("kept"));
        QCOMPARE(m.StreamTable(2, 7), 4.5f);
        QCOMPARE(m.UnitTable(1, 1), 7.0f);
        // The shipped data part brings one feed, so a count of 0 shows that not even the intact
        // first half was taken over.
        QCOMPARE(m.FeedCount, 0);
        QCOMPARE(m.MassBasis, 1);
        QCOMPARE(m.FileMode, 1);
        // The selection stays open, in its own file mode, so that another name can be tried.
        QVERIFY(existingForm<frmResultsFile>());
        QVERIFY(!existingForm<frmResults>());
    }

    void aGoodFileAfterABadOne()
    {
        // The data part alone, without a result section, is a file the reader refuses.
        QVERIFY(writeDisk("bad.tvr", FixtureDataFile(DataDir())));
        QVERIFY(writeDisk("run.tvr", FixtureDataFile(DataDir()) + FixtureEngineOutput(DataDir())));
        MessageRecorder &messages = *fixture_.messages;
        open("bad.tvr");
        QCOMPARE(messages.take(), MessageRecorder::fileError());
        frmResultsFile *w = existingForm<frmResultsFile>();
        // The second name goes into the same window that reported the error, so the failure must
        // not have left it unusable.
        w->TxtFileName->setText("run.tvr");
        PressButton(w->CmdOK);
        QVERIFY(existingForm<frmResults>());
        QCOMPARE(Model().FileMode, 1);
    }

    void streamWindowOnTheWorkedCase()
    {
        WorkedCase();
        ShowStreamCharacteristics(OutletHeading(), {1});
        frmFlow *f = existingForm<frmFlow>();
        QVERIFY(f);
        QCOMPARE(text(7), QStringLiteral("36.00"));
        QCOMPARE(text(8), QStringLiteral("44.00"));
        QCOMPARE(text(9), QStringLiteral("28.00"));
        // Mass shares of the total of 108: 36 gives 33.33, 44 gives 40.74 and 28 gives 25.93
        // percent.
        QCOMPARE(text(21), QStringLiteral("33.33"));
        QCOMPARE(text(22), QStringLiteral("40.74"));
        QCOMPARE(text(23), QStringLiteral("25.93"));
        QCOMPARE(text(35), QStringLiteral("2.00"));
        QCOMPARE(text(36), QStringLiteral("1.00"));
        QCOMPARE(text(49), QStringLiteral("50.00"));
        QCOMPARE(text(51), QStringLiteral("25.00"));
        QCOMPARE(f->TxtWeight->text(), QStringLiteral("108.00"));
        QCOMPARE(f->TxtMoles->text(), QStringLiteral("4.00"));
        QCOMPARE(text(3), QStringLiteral("Gas"));
        // The enthalpy is shown without decimals, so -12.4 becomes -12.
        QCOMPARE(text(6), QStringLiteral("-12"));
        QCOMPARE(f->Lbl[8]->text(), QStringLiteral("Carbon dioxide"));
        QCOMPARE(f->windowHeightTwips(), 3600);
        // Field 51 is the third component's mole percent, 48 + 3, and is in use. Field 10 would be
        // the mass of a fourth component and is hidden.
        QVERIFY(!f->txtFields[51]->isHidden());
        QVERIFY(f->txtFields[10]->isHidden());
        QVERIFY(!f->Lbl22->isHidden() && !f->Label3->isHidden() && !f->Label4->isHidden());
        QVERIFY(!f->txtFields[1]->isEnabled());
        QVERIFY(f->txtFields[7]->alignment() & Qt::AlignRight);
    }

    void streamWindowOnAMassBasis()
    {
        WorkedCase(1);
        ShowStreamCharacteristics(OutletHeading(), {1});
        frmFlow *f = existingForm<frmFlow>();
        for (QWidget *w : std::initializer_list<QWidget *>{f->Lbl22, f->TxtMoles, f->LblMole, f->Label3, f->Label4})
            QVERIFY(w->isHidden());
        QVERIFY(!f->txtFields[7]->isHidden() && !f->txtFields[21]->isHidden());
        // On a mass basis both mole blocks, beginning at 35 and 49, go away with their captions
        // and total, while the mass figures and their percentages stay.
        QVERIFY(f->txtFields[35]->isHidden() && f->txtFields[49]->isHidden());
    }

    void streamWindowUsesTheUsersDecimalSeparator()
    {
        // Has to come before the window is shown, because the figures are turned into text at that
        // moment.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        WorkedCase();
        ShowStreamCharacteristics(OutletHeading(), {1});
        QCOMPARE(text(7), QStringLiteral("36,00"));
        QCOMPARE(text(21), QStringLiteral("33,33"));
        QCOMPARE(existingForm<frmFlow>()->TxtWeight->text(), QStringLiteral("108,00"));
    }

    void everyShowingStartsAfresh()
    {
        WorkedCase();
        // A temperature of 0 counts as not given: the field says so in words and the label LblTemp
        // is hidden.
        Model().StreamTable(1, ColStreamTemperature) = 0;
        ShowStreamCharacteristics(OutletHeading(), {1});
        QCOMPARE(text(4), QStringLiteral("Undefined"));
        QVERIFY(existingForm<frmFlow>()->LblTemp->isHidden());

        Model().StreamTable(1, ColStreamTemperature) = 300;
        // The second showing uses the same form with fewer components. It has to bring back the
        // hidden label, blank the rows of components 2 and 3 and shrink to 2520 + 360 = 2880
        // twips.
        Model().ComponentCount = 1;
        ShowStreamCharacteristics(OutletHeading(), {1});
        frmFlow *f = existingForm<frmFlow>();
        QCOMPARE(text(4), QStringLiteral("300.00"));
        QVERIFY(!f->LblTemp->isHidden());
        QVERIFY(f->txtFields[8]->isHidden());
        QVERIFY(f->Lbl[8]->text().isEmpty());
        QCOMPARE(f->windowHeightTwips(), 2880);
    }

    void theLastOfSeveralRowsStands()
    {
        WorkedCase();
        FlowsheetModel &m = Model();
        // Copies the six stream columns and the three flows, so row 2 differs from row 1 only in
        // what is changed below.
        for (int c = 1; c <= 6 + 3; ++c)
            m.StreamTable(2, c) = m.StreamTable(1, c);
        m.StreamTable(2, 7) = 5;
        m.StreamTable(2, ColStreamPhase) = 9;   // leaves the phase of row 1
        // The rows are applied in the order given, each over the one before: water ends at 5 x 18
        // = 90 from row 2. A phase code with no text of its own writes nothing, so "Gas" from row
        // 1 remains.
        ShowStreamCharacteristics(OutletHeading(), {1, 2});
        QCOMPARE(text(7), QStringLiteral("90.00"));
        QCOMPARE(text(3), QStringLiteral("Gas"));
    }
};

TV_GUI_TEST_MAIN(TestResultsWindows)
#include "tst_resultswindows.moc"
