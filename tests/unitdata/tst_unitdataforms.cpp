// The unit data windows of types 2, 3, 4, 6, 7 and 10 opened from the editor's
// hand-over: filled in as a user would, refused with the first failing
// check's message and nothing changed, stored and labelled on the editor's
// diagram, and reopened with their stored values in a "Modify Units Data"
// pass.

#include "GuiTestSupport.h"
#include "TestMain.h"
#include "UnitDataFixture.h"
#include "UnitDataWindowFixture.h"

#include "editor/UnitDataRegistry.h"
#include "editor/frmUnits.h"
#include "unitdata/UnitDataForm.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace tv;
using namespace tvtest;

namespace {

// "option k" and the steps of FillSteps: "pick k=text", "phase j=text",
// "grid j.c=text", "k=text".
void Fill(UnitDataForm *w, const QStringList &steps)
{
    FillSteps(w, steps, [w](const QString &key, const QString &) {
        if (!key.startsWith(QLatin1String("option ")))
            return false;
        SetChecked(w->Option[key.mid(7).toInt()]);
        return true;
    });
}

} // namespace

class TestUnitDataForms : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterUnitDataWindows(); }
    void init() { scope_.begin(); }
    void cleanup() { scope_.end(); }
    void firstPass_data();
    void firstPass();
    void cancelStoresNothing();
    void modifyPass_data();
    void modifyPass();
    void heightsAndRows_data();
    void heightsAndRows();
    void quantityOptions();
    void aSecondClickOnTheSetOptionKeepsTheEntries_data();
    void aSecondClickOnTheSetOptionKeepsTheEntries();
    void enterUndefinedPicker();

private:
    WindowTestScope scope_;
};

void TestUnitDataForms::firstPass_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("outlets");
    QTest::addColumn<double>("preset");
    QTest::addColumn<QStringList>("wrong");    // entries of a refused OK
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("right");    // entries then added for an accepted OK
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("2") << 2 << 1 << 0.0 << QStringList{"pick 4=2"} << "Check specified pressure of output stream for mistakes"
                       << QStringList{"pick 10=Enter", "10=150"} << QStringList{"F8=1", "P3=2"};
    QTest::newRow("3") << 3 << 3 << 0.0 << QStringList{"10=0.06", "11=0.66", "12=0.28", "pick 4=2", "pick 5=4", "pick 6=P"}
                       << "Check fractions for mistakes" << QStringList{"11=0.28", "12=0.66"}
                       << QStringList{"F8=1", "F17=1", "P2=2", "P3=4", "P4=P1"};
    QTest::newRow("4") << 4 << 2 << 0.0 << QStringList{"grid 1.1=0.5", "grid 2.1=0.5", "grid 1.2=1", "grid 2.2=0", "pick 4=3", "pick 5=3"}
                       << "Check distribution of component Fibre for mistakes"
                       << QStringList{"grid 2.3=1", "pick 5=P", "phase 1=Liquid"} << QStringList{"F13=1", "P2=3", "P4=P1"};
    QTest::newRow("6") << 6 << 2 << 0.0 << QStringList{"option 2", "10=12.5", "pick 4=P"} << "Check component name for mistakes"
                       << QStringList{"pick 12=Water"} << QStringList{"P1=PM", "P3=P1"};
    QTest::newRow("7") << 7 << 2 << 0.0 << QStringList{"11=350", "pick 4=4", "pick 5=4"} << "Check specified stream starting unit number for mistakes"
                       << QStringList{"pick 10=F2", "pick 5=P"} << QStringList{"F17=1", "P2=4", "P4=P1"};
    QTest::newRow("10 WS") << 10 << 2 << double(NonProcessWaterSteam) << QStringList{"10=350", "11=400", "12=400", "pick 4=2"}
                           << "Temperature of saturated steam is less than the inlet water temperature"
                           << QStringList{"12=300"} << QStringList{"F4=WS", "F8=1", "P2=2", "P4=WS"};
}

void TestUnitDataForms::firstPass()
{
    QFETCH(int, type);
    QFETCH(int, outlets);
    QFETCH(double, preset);
    QFETCH(QStringList, wrong);
    QFETCH(QString, message);
    QFETCH(QStringList, right);
    QFETCH(QStringList, labels);

    FlowsheetModel &m = Model();
    SetUpFlowsheet(m, type, outlets, float(preset));
    frmUnits *editor = form<frmUnits>();
    editor->Frame1->change([](DiagramState &d) { d.Images(1).enabled = true; });
    UnitDataForm *w = OpenUnit(type);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Equipment Data"));
    QCOMPARE(w->TxtFields[1]->text(), QStringLiteral("1"));
    QCOMPARE(w->TxtFields[2]->text(), QString::number(type));

    Fill(w, wrong);
    const QStringList rowBefore = Row(m, 1, 100);
    const DiagramState diagramBefore = editor->diagram();
    PressButton(w->CmdOK);
    QCOMPARE(scope_.messages->events, MessageRecorder::warned(message));
    QVERIFY(IsOpen(type));
    QCOMPARE(Row(m, 1, 100), rowBefore);
    QVERIFY(editor->diagram() == diagramBefore);
    QCOMPARE(m.ProductCount, std::int16_t(0));

    scope_.messages->clear();
    Fill(w, right);
    PressButton(w->CmdOK);
    QCOMPARE(scope_.messages->events, QStringList());
    QVERIFY(!IsOpen(type));
    QCOMPARE(StreamLabels(editor->diagram()), labels);
    // The walk has moved on to unit 2.
    QVERIFY(!editor->diagram().Images(1).enabled);
    QVERIFY(editor->diagram().Images(2).enabled);
    QCOMPARE(editor->Frame1->LblP[StreamLabelIndex(1, labels.last().mid(1, labels.last().indexOf('=') - 1).toInt())]->text(),
             labels.last().mid(labels.last().indexOf('=') + 1));
}

void TestUnitDataForms::cancelStoresNothing()
{
    FlowsheetModel &m = Model();
    SetUpFlowsheet(m, 2);
    frmUnits *editor = form<frmUnits>();
    UnitDataForm *w = OpenUnit(2);
    Fill(w, {"pick 10=Undefined", "pick 4=2"});
    const QStringList before = Row(m, 1, 100);
    PressButton(w->CmdCancel);
    QVERIFY(!IsOpen(2));
    QCOMPARE(Row(m, 1, 100), before);
    QCOMPARE(StreamLabels(editor->diagram()), QStringList());
    // The next opening starts from a fresh Load.
    w = OpenUnit(2);
    QVERIFY(w->TxtFields[4]->text().isEmpty());
    QVERIFY(!w->List[4]->isHidden());
}

void TestUnitDataForms::modifyPass_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("outlets");
    QTest::addColumn<double>("preset");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("shown");   // "k=text" boxes, "phase j=", "grid j.c="
    QTest::addColumn<QStringList>("hiddenLists");

    QTest::newRow("2") << 2 << 1 << 0.0 << "4=3;10=101.325" << QStringList{"4=3", "10= 101.325"} << QStringList{"List4", "List10"};
    QTest::newRow("3") << 3 << 2 << 0.0 << "4=0.1;5=4;10=0.1234567;11=0.8765433" << QStringList{"4=P", "5=4", "10= .1234567", "11= .8765433"}
                       << QStringList{"List4", "List5", "List6", "List7", "List8"};
    QTest::newRow("4") << 4 << 1 << 0.0 << "4=2;10=1;11=1;12=1;13=5" << QStringList{"4=2", "phase 1=Liq/Gas", "grid 1.1= 1"}
                       << QStringList{"List4", "ListPhase1"};
    QTest::newRow("6") << 6 << 2 << 0.0 << "4=4;5=0.01;10=250;11=2;12=3" << QStringList{"4=4", "10= 250", "12=Fibre"}
                       << QStringList{"List4", "List12"};
    QTest::newRow("7") << 7 << 2 << 0.0 << "4=5;5=0.1;10=0.3;11=350" << QStringList{"4=5", "5=P", "10=F3", "11= 350"}
                       << QStringList{"List4", "List5", "List10"};
    QTest::newRow("10") << 10 << 2 << double(NonProcessSatSteam) << "4=2;10=400;11=401.5;12=0;13=2" << QStringList{"4=2", "10= 400", "11= 401.5", "12= 0"}
                        << QStringList{"List4"};
}

void TestUnitDataForms::modifyPass()
{
    QFETCH(int, type);
    QFETCH(int, outlets);
    QFETCH(double, preset);
    QFETCH(QString, stored);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hiddenLists);
    FlowsheetModel &m = Model();
    SetUpFlowsheet(m, type, outlets, float(preset));
    m.UnitCount = 5;
    m.UnitTable(5, ColUnitNo) = 5;
    m.UnitTable(5, ColUnitType) = 2;
    m.UnitTable(5, ColInletCount) = 1;
    for (const QString &part : stored.split(QLatin1Char(';'))) {
        const int eq = part.indexOf(QLatin1Char('='));
        m.UnitTable(1, part.left(eq).toInt()) = float(part.mid(eq + 1).toDouble());
    }
    m.ModifyDataMode = 1;
    m.ProductCount = 7;   // left by the earlier pass
    frmUnits *editor = form<frmUnits>();
    UnitDataForm *w = OpenUnit(type);
    for (const QString &s : shown) {
        const int eq = s.indexOf(QLatin1Char('='));
        const QString key = s.left(eq), text = s.mid(eq + 1);
        QLineEdit *box = nullptr;
        if (key.startsWith(QLatin1String("phase ")))
            box = w->TxtPhase[key.mid(6).toInt()];
        else if (key.startsWith(QLatin1String("grid "))) {
            const QStringList jc = key.mid(5).split(QLatin1Char('.'));
            box = w->TxtCompOut[jc[0].toInt()][jc[1].toInt()];
        } else
            box = w->TxtFields[key.toInt()];
        QCOMPARE(box->text(), text);
        QVERIFY2(!box->isHidden(), qPrintable(s));
    }
    for (const QString &name : hiddenLists) {
        auto *list = w->findChild<QListWidget *>(name);
        QVERIFY2(list && list->isHidden(), qPrintable(name));
        QVERIFY(list->count() > 0);   // filled all the same
    }
    // Confirmed without change: the same row, the products counted again.
    const QStringList before = Row(m, 1, 100);
    PressButton(w->CmdOK);
    QCOMPARE(scope_.messages->events, QStringList());
    QCOMPARE(Row(m, 1, 100).mid(3), before.mid(3));
    QCOMPARE(int(m.ProductCount), int(m.UnitProductCount(1)));
    QVERIFY(!StreamLabels(editor->diagram()).isEmpty());
}

void TestUnitDataForms::heightsAndRows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("outlets");
    QTest::addColumn<int>("components");
    QTest::addColumn<double>("preset");
    QTest::addColumn<int>("height");
    QTest::newRow("2") << 2 << 1 << 3 << 0.0 << 2040;
    QTest::newRow("3, one outlet") << 3 << 1 << 3 << 0.0 << 2040;
    QTest::newRow("3, four") << 3 << 4 << 3 << 0.0 << 4200;
    QTest::newRow("4, one component") << 4 << 1 << 1 << 0.0 << 5640;
    QTest::newRow("4, three outlets, three components") << 4 << 3 << 3 << 0.0 << 6360;
    QTest::newRow("6 at design") << 6 << 2 << 3 << 0.0 << 2760;
    QTest::newRow("7") << 7 << 2 << 3 << 0.0 << 2760;
    QTest::newRow("10 SW") << 10 << 2 << 3 << double(NonProcessSatSteam) << 2400;
    QTest::newRow("10 WS") << 10 << 2 << 3 << double(NonProcessWaterSteam) << 2760;
}

void TestUnitDataForms::heightsAndRows()
{
    QFETCH(int, type);
    QFETCH(int, outlets);
    QFETCH(int, components);
    QFETCH(double, preset);
    QFETCH(int, height);
    FlowsheetModel &m = Model();
    SetUpFlowsheet(m, type, outlets, float(preset));
    m.ComponentCount = std::int16_t(components);
    if (type == 4)
        m.UnitTable(1, ColLastColumn) = float(9 + outlets * (components + 1));
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(type);
    QCOMPARE(w->windowHeightTwips(), height);
    if (type == 4) {
        for (int j = 1; j <= MaxOutlets; ++j) {
            QCOMPARE(w->Lbl[3 + j]->isEnabled(), j <= outlets);
            QCOMPARE(w->List[3 + j]->isHidden(), j > outlets);
            QCOMPARE(w->LblOut[j]->isHidden(), j > outlets);
            for (int c = 1; c <= MaxComponents; ++c)
                QCOMPARE(w->TxtCompOut[j][c]->isHidden(), j > outlets || c > components);
        }
        QCOMPARE(w->LblComp[1]->text(), QStringLiteral("Sugar"));
        QCOMPARE(w->LblComp[components + 1 <= 14 ? components + 1 : 14]->text().isEmpty(), components < 14);
    }
    // Every destination list is the unit's DestinationList.
    QCOMPARE(w->Picker[4]->items(), (QStringList{"P", "2", "3", "4"}));
}

void TestUnitDataForms::quantityOptions()
{
    FlowsheetModel &m = Model();
    SetUpFlowsheet(m, 6);
    m.MassBasis = 0;
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(6);
    QCOMPARE(w->Picker[12]->items(), (QStringList{"Sugar", "Water", "Fibre"}));
    SetChecked(w->Option[1]);
    QCOMPARE(w->windowHeightTwips(), 3120);
    QCOMPARE(w->Lbl[10]->text(), QStringLiteral("Total output process flow"));
    QCOMPARE(w->LblQuan->text(), QStringLiteral("Kmoles/hr"));
    SetChecked(w->Option[2]);
    w->Picker[12]->pick("Water");
    w->TxtFields[10]->setText("5");
    SetChecked(w->Option[3]);
    QCOMPARE(w->windowHeightTwips(), 3495);
    QCOMPARE(w->Lbl[10]->text(), QStringLiteral("Output mole fraction of one component"));
    QVERIFY(w->LblQuan->isHidden());
    QVERIFY(w->TxtFields[10]->text().isEmpty());
    QVERIFY(w->TxtFields[12]->text().isEmpty());
    QVERIFY(!w->List[12]->isHidden());
}

void TestUnitDataForms::aSecondClickOnTheSetOptionKeepsTheEntries_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("height");          // after the option's first click
    QTest::addColumn<QStringList>("steps");   // FillSteps after it
    QTest::addColumn<QStringList>("kept");    // "k=text" boxes after the second click
    QTest::newRow("type 1, specified temperature")
        << 1 << 2 << 2805 << QStringList{"pick 12=Enter", "12=350"} << QStringList{"12=350"};
    QTest::newRow("type 6, flow of one component")
        << 6 << 2 << 3495 << QStringList{"pick 12=Water", "10=5"} << QStringList{"10=5", "12=Water"};
}

// The user's click on the option that is set already runs nothing: what was
// entered after its first click stays. The window that the first click grew
// shows whole.
void TestUnitDataForms::aSecondClickOnTheSetOptionKeepsTheEntries()
{
    QFETCH(int, type);
    QFETCH(int, option);
    QFETCH(int, height);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, kept);
    FlowsheetModel &m = Model();
    if (type == 1)
        SetUpType(m, 1);
    else
        SetUpFlowsheet(m, type);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(type);
    QVERIFY(QTest::qWaitForWindowExposed(w->window()));
    QRadioButton *o = w->Option[option];
    auto click = [o] { QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, o->height() / 2)); };
    click();
    QVERIFY(o->isChecked());
    QCOMPARE(w->windowHeightTwips(), height);
    QVERIFY(ShownAsRepainted(w->frame()));
    FillSteps(w, steps);
    click();
    QVERIFY(o->isChecked());
    QCOMPARE(w->windowHeightTwips(), height);
    for (const QString &box : kept) {
        const int k = box.section('=', 0, 0).toInt();
        QCOMPARE(w->TxtFields[k]->text(), box.section('=', 1));
        QVERIFY(w->TxtFields[k]->isVisibleTo(w));
    }
}

void TestUnitDataForms::enterUndefinedPicker()
{
    FlowsheetModel &m = Model();
    SetUpFlowsheet(m, 2);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(2);
    w->Picker[10]->pick("Enter");
    QVERIFY(!w->LblPres->isHidden());
    QVERIFY(w->TxtFields[10]->isEnabled());
    w->Picker[10]->askAgain();
    QVERIFY(w->LblPres->isHidden());
    w->Picker[10]->pick("Undefined");
    QCOMPARE(w->TxtFields[10]->text(), QStringLiteral("Undefined"));
    QVERIFY(w->LblPres->isHidden());
}

TV_GUI_TEST_MAIN(TestUnitDataForms)
#include "tst_unitdataforms.moc"
