// Whole flowsheets built in the editor as a user builds them: title, feeds,
// units picked by their type pictures, every feed entered, then every unit's
// data window filled in and confirmed in diagram order, and "Data
// Completion" accepting the result. Together the flowsheets use all 22 unit
// types.

#include "../editor/EditorTestSupport.h"
#include "TestMain.h"
#include "UnitDataFixture.h"

#include "core/editor/DataCompletion.h"
#include "core/editor/Diagram.h"
#include "core/files/FlowsheetDataFile.h"
#include "gui/files/frmDataFile.h"
#include "gui/roads/Roads.h"
#include "gui/unitdata/UnitDataForm.h"

#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

using namespace tv;
using namespace tveditor;

namespace {

struct UnitStep {
    int type;
    int picture;
    QStringList entries;   // as tvtest::Fill reads them
};

struct Flowsheet {
    const char *name;
    int feeds;
    std::vector<int> feedTargets;
    std::vector<UnitStep> units;
    int products;
};

UnitDataForm *OpenDataWindow()
{
    for (Form *f : Form::openForms())
        if (auto *w = qobject_cast<UnitDataForm *>(f); w && !w->isClosing())
            return w;
    return nullptr;
}

const Flowsheet &Sheet(int k)
{
    // Types 18 to 22: a reactor, a flasher, an absorber fed also by F2, a
    // phase separator and a cooling tower.
    static const Flowsheet late{
        "types 18 to 22", 2, {1, 3},
        {
            {22, 1, {"pick 10=Liquid", "pick 14=C2", "13=0.8", "option 3", "pick 12=Enter", "12=360", "comp 1=-1", "comp 2=1", "pick 4=2"}},
            {21, 1, {"option 1", "12=101.3", "tick 1", "role 1=mis", "role 2=mis", "role 3=nco", "pick 4=P", "pick 5=3"}},
            {20, 1, {"pick 10=F2", "pick 11=Enter", "11=320", "pick 12=Undefined", "option 1", "comp 1=0.9", "comp 2=0.1", "comp 3=1",
                     "pick 4=4", "pick 5=P"}},
            {19, 1, {"10=0.05", "11=0.02", "mark 2", "pick 4=5", "pick 5=P"}},
            {18, 1, {"10=300", "11=0.5", "12=0.95", "13=290", "14=305", "pick 4=P"}},
        },
        4};
    // The frame's six types: a divider, a separator, a pressure set, a heat
    // exchanger fed twice, a water heater and a purge.
    static const Flowsheet frame{
        "types 2, 3, 4, 6, 7, 10", 1, {1},
        {
            {3, 2, {"10=0.4", "11=0.6", "pick 4=2", "pick 5=4"}},
            {4, 2, {"grid 1.1=1", "grid 2.1=0", "grid 1.2=0.5", "grid 2.2=0.5", "grid 1.3=0", "grid 2.3=1", "phase 1=Liquid",
                    "phase 2=Solid", "pick 4=3", "pick 5=P"}},
            {2, 1, {"pick 10=Enter", "10=200", "pick 4=4"}},
            {7, 1, {"11=330", "pick 10=1", "pick 4=5", "pick 5=P"}},
            {10, 1, {"10=350", "11=420", "12=300", "pick 4=6"}},
            {6, 1, {"option 1", "10=100", "pick 4=P"}},
        },
        3};
    // A mixer, a partial separator, a water cooler, an evaporator fed also
    // by F2, an evaporator heated by steam and a condenser.
    static const Flowsheet first{
        "types 1, 5, 8, 9, 11, 12", 2, {1, 4},
        {
            {1, 1, {"option 2", "pick 10=Liquid", "pick 12=Enter", "12=350", "pick 4=2"}},
            {5, 1, {"pick 11=C2", "10=0.2", "grid 1.1=0.5", "grid 1.2=0.25", "grid 1.3=0.25", "phase 2=Gas", "pick 4=3", "pick 5=P"}},
            {8, 1, {"10=320", "12=300", "11=310", "pick 4=4"}},
            {9, 1, {"11=373", "12=101", "role 2=mis", "role 3=mis", "pick 10=F2", "option 2", "pick 4=P", "pick 5=5", "pick 6=P"}},
            {11, 1, {"10=373", "11=101", "12=374", "role 1=nco", "pick 4=6", "pick 5=P"}},
            {12, 1, {"10=310", "11=100", "13=300", "12=320", "role 2=mis", "role 3=mis", "pick 4=P", "pick 5=P"}},
        },
        6};
    // A drier, an evaporator stage heated by vapours and one by steam, a
    // drier with hot air as a process stream and a water cooler with air.
    static const Flowsheet second{
        "types 13 to 17", 3, {1, 2, 4},
        {
            {16, 1, {"10=0.1", "11=350", "12=0.5", "13=401", "14=400", "pick 4=2"}},
            {13, 1, {"11=373", "12=374", "pick 10=F2", "pick 4=3", "pick 5=P", "pick 6=4"}},
            {14, 1, {"10=373", "12=380", "11=0.65", "pick 14=C2", "pick 4=5", "pick 5=P"}},
            {15, 1, {"11=350", "12=300", "pick 10=F3", "pick 4=5", "pick 5=P"}},
            {17, 1, {"11=0.8", "12=300", "pick 10=3", "pick 4=P", "pick 5=P"}},
        },
        5};
    static const Flowsheet *const sheets[] = {&late, &frame, &first, &second};
    return *sheets[k];
}

constexpr int SheetCount = 4;

// The flowsheet entered in the editor as a user enters it, up to the last
// unit's OK.
void BuildSheet(frmUnits *ed, const Flowsheet &s, tvtest::MessageRecorder &messages)
{
    TV_CHECKED(TitleAndFeeds(ed, s.feeds));
    for (const UnitStep &step : s.units)
        TV_CHECKED(PickUnit(ed, step.type, step.picture));
    PressButton(ed->CmdUnitsOK);
    for (int k = 1; k <= s.feeds; ++k) {
        Click(ed->Frame1->ImgFeed);
        frmFeed *f = existingForm<frmFeed>();
        QVERIFY(f);
        TV_CHECKED(EnterFeed(f, s.feedTargets[k - 1]));
        PressButton(f->cmdOK);
    }
    QCOMPARE(messages.events, QStringList());

    for (int u = 1; u <= int(s.units.size()); ++u) {
        QVERIFY(!ed->CmdDataOK->isEnabled());
        Click(ed->Frame1->Images[u]);
        UnitDataForm *w = OpenDataWindow();
        QVERIFY2(w, qPrintable(QStringLiteral("unit %1").arg(u)));
        QCOMPARE(w->type(), s.units[u - 1].type);
        tvtest::Fill(w, s.units[u - 1].entries);
        PressButton(w->CmdOK);
        QVERIFY2(messages.events.isEmpty(), qPrintable(QStringLiteral("unit %1: %2").arg(u).arg(messages.events.join(' '))));
        QVERIFY(!OpenDataWindow());
    }
}

} // namespace

class TestCompleteFlowsheets : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        fixture_.begin(tvtest::DiagramPictures);
        SetComponents(3);
    }
    void cleanup()
    {
        fixture_.end();
    }
    void everyUnitEnteredAndComplete_data();
    void everyUnitEnteredAndComplete();
    void sheetsUseEveryUnitType();
    void reopenedAndConfirmedUnchanged_data();
    void reopenedAndConfirmedUnchanged();

private:
    tvtest::WindowFixture fixture_;
};

void TestCompleteFlowsheets::everyUnitEnteredAndComplete_data()
{
    QTest::addColumn<int>("sheet");
    for (int k = 0; k < SheetCount; ++k)
        QTest::newRow(Sheet(k).name) << k;
}

void TestCompleteFlowsheets::sheetsUseEveryUnitType()
{
    QSet<int> types;
    for (int k = 0; k < SheetCount; ++k)
        for (const UnitStep &step : Sheet(k).units)
            types.insert(step.type);
    QCOMPARE(types.size(), UnitTypeCount);
}

void TestCompleteFlowsheets::everyUnitEnteredAndComplete()
{
    QFETCH(int, sheet);
    const Flowsheet &s = Sheet(sheet);
    tvtest::MessageRecorder &messages = *fixture_.messages;
    FlowsheetModel &m = Model();
    frmUnits *ed = OpenEditor();
    TV_CHECKED(BuildSheet(ed, s, messages));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(ed->CmdDataOK->isEnabled());
    QCOMPARE(int(m.ProductCount), s.products);
    QCOMPARE(DataCompletionRefusal(ed->diagram(), m), QString());
    PressButton(ed->CmdDataOK);
    QVERIFY(ed->CmdFileCr->isEnabled());
    QVERIFY(!ed->CmdDataOK->isEnabled());
    // The product column names the unit of each product.
    int labelled = 0;
    for (int r = 1; r <= BlockRows; ++r)
        labelled += !ed->diagram().LblPF(r).caption.isEmpty();
    QCOMPARE(labelled, s.products);

    // The one-pass build from the stored records draws the same labels.
    DiagramState built;
    FlowsheetModel copy = m;
    QVERIFY(BuildDiagram(built, copy, false).ok());
    for (int i = 1; i <= StreamLabelCount; ++i) {
        QCOMPARE(ed->diagram().LblF(i).caption, built.LblF(i).caption);
        QCOMPARE(ed->diagram().LblP(i).caption, built.LblP(i).caption);
    }
}

void TestCompleteFlowsheets::reopenedAndConfirmedUnchanged_data()
{
    everyUnitEnteredAndComplete_data();
}

// Saved, opened again for modification, every feed and unit confirmed as its
// window shows the stored values, and saved again: the same bytes. Together
// the sheets take the prefill of all 22 unit data windows through the file.
void TestCompleteFlowsheets::reopenedAndConfirmedUnchanged()
{
    QFETCH(int, sheet);
    tvtest::MessageRecorder &messages = *fixture_.messages;
    FlowsheetModel &m = Model();
    TV_CHECKED(BuildSheet(OpenEditor(), Sheet(sheet), messages));
    if (QTest::currentTestFailed())
        return;
    QTemporaryDir dir;
    const QString first = dir.filePath("first.tvd"), second = dir.filePath("second.tvd");
    QVERIFY(SaveFlowsheetFile(first, m));
    PressButton(existingForm<frmUnits>()->CmdCancel);
    QVERIFY(!existingForm<frmUnits>());

    m.FileMode = FileModify;
    roads::ModifyPath(*form<frmDataFile>(), first);
    frmUnits *ed = existingForm<frmUnits>();
    QVERIFY(ed);
    QCOMPARE(messages.events, QStringList());
    PressButton(ed->CmdModData);
    for (int k = 1; k <= m.FeedCount; ++k) {
        Click(ed->Frame1->ImgFeed);
        frmFeed *f = existingForm<frmFeed>();
        QVERIFY(f);
        PressButton(f->cmdOK);
        QVERIFY2(messages.events.isEmpty(), qPrintable(QStringLiteral("feed %1: %2").arg(k).arg(messages.events.join(' '))));
    }
    for (int u = 1; u <= m.UnitCount; ++u) {
        Click(ed->Frame1->Images[u]);
        UnitDataForm *w = OpenDataWindow();
        QVERIFY2(w, qPrintable(QStringLiteral("unit %1").arg(u)));
        PressButton(w->CmdOK);
        QVERIFY2(messages.events.isEmpty(), qPrintable(QStringLiteral("unit %1: %2").arg(u).arg(messages.events.join(' '))));
        QVERIFY(!OpenDataWindow());
    }
    QVERIFY(ed->CmdDataOK->isEnabled());
    QVERIFY(SaveFlowsheetFile(second, m));
    QFile a(first), b(second);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(b.readAll(), a.readAll());
}

TV_GUI_TEST_MAIN(TestCompleteFlowsheets)
#include "tst_completeflowsheets.moc"
