// The unit data windows of unit types 12 to 17 opened from the editor's
// hand-over: their rows at opening, a refused OK that changes nothing, an
// accepted one that labels the editor's diagram and walks on, the role boxes
// of the condenser, and a "Modify Units Data" pass that shows the stored
// record and stores it again unchanged.

#include "GuiTestSupport.h"
#include "TestMain.h"
#include "Types12to17Fixture.h"
#include "UnitDataWindowFixture.h"

#include "editor/UnitDataRegistry.h"
#include "editor/frmUnits.h"
#include "unitdata/UnitDataForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

using namespace tv;
using namespace tvtest;

namespace {

QCheckBox *RoleBox(UnitDataForm *w, const QString &role, int c)
{
    return role == QLatin1String("mis") ? w->Checkmis[c] : role == QLatin1String("imm") ? w->Checkimm[c] : w->Checknco[c];
}

// "tick mis c" a role box ticked, and the steps of FillSteps: "pick
// k=text", "k=text".
void Fill(UnitDataForm *w, const QStringList &steps)
{
    FillSteps(w, steps, [w](const QString &key, const QString &) {
        if (!key.startsWith(QLatin1String("tick ")))
            return false;
        const QStringList parts = key.split(QLatin1Char(' '));
        SetChecked(RoleBox(w, parts[1], parts[2].toInt()));
        return true;
    });
}

void SetUp(int type)
{
    FlowsheetModel &m = Model();
    SetUpUnit(m, type);
}

} // namespace

class TestUnitDataForms12to17 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterUnitDataWindows(); }
    void init() { scope_.begin(); }
    void cleanup() { scope_.end(); }
    void opening_data();
    void opening();
    void firstPass_data();
    void firstPass();
    void roleBoxes();
    void modifyPass_data();
    void modifyPass();

private:
    WindowTestScope scope_;
};

void TestUnitDataForms12to17::opening_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("height");          // outer, three components
    QTest::addColumn<QStringList>("captions"); // objectName=caption, top to bottom
    QTest::addColumn<QStringList>("lists");    // the pick lists shown at opening

    QTest::newRow("12") << 12 << 4920
                        << QStringList{"Lbl4=Destination Unit Number of remained gas outp. stream",
                                       "Lbl5=Destination Unit Number of produced liq outp. stream",
                                       "Lbl10=Condensation temperature", "Lbl11=Condensation pressure", "LblPres=KN/m\u00B2",
                                       "Lbl13=Inlet temperature of cooling water", "LblTempWin=\u00B0K",
                                       "Lbl12=Outlet temperature of cooling water", "LblTempWout=\u00B0K",
                                       "LblProd=Components specification", "LblMis=Miscible Liq.",
                                       "LblImm=Immiscible Liq.", "LblNco=Non-Cond. Gas"}
                        << QStringList{"List4", "List5"};
    QTest::newRow("13") << 13 << 3480
                        << QStringList{"Lbl4=Destination Unit Number of main process stream",
                                       "Lbl5=Destination Unit Number of evaporated water stream",
                                       "Lbl6=Destination Unit Number of condensed water stream",
                                       "Lbl10=Starting Unit Number of main process stream",
                                       "Lbl11=Stage evaporation temperature", "Lbl12=Temperature of used water vapours",
                                       "LblTempWvap=\u00B0K"}
                        << QStringList{"List4", "List5", "List6", "List10"};
    QTest::newRow("14") << 14 << 3480
                        << QStringList{"Lbl4=Destination Unit Number of main process stream",
                                       "Lbl5=Destination Unit Number of evaporated water stream",
                                       "Lbl10=Stage evaporation temperature", "Lbl12=Temperature of used water vapours",
                                       "Lbl11=Fraction of one component in main process str.", "Lbl14=Component name"}
                        << QStringList{"List4", "List5", "List14"};
    QTest::newRow("15") << 15 << 3120
                        << QStringList{"Lbl4=Destination Unit Number of main process stream",
                                       "Lbl5=Destination Unit Number of cold air output stream",
                                       "Lbl10=Starting Unit Number of main process stream",
                                       "Lbl11=Outlet temperature of main process stream",
                                       "Lbl12=Temperature of cold air output stream", "LblTempAirout=\u00B0K"}
                        << QStringList{"List4", "List5", "List10"};
    QTest::newRow("16") << 16 << 3480
                        << QStringList{"Lbl4=Destination Unit Number of main process stream",
                                       "Lbl10=Product humidity (water quant/total quant)",
                                       "Lbl11=Temperature of main process output stream",
                                       "Lbl12=Hot air inlet humidity (water quant/total quant)",
                                       "Lbl13=Inlet temperature of hot air", "Lbl14=Outlet temperature of cold air"}
                        << QStringList{"List4"};
    QTest::newRow("17") << 17 << 3120
                        << QStringList{"Lbl4=Destination Unit Number of cold water output stream",
                                       "Lbl5=Destination Unit Number of hot air output stream",
                                       "Lbl10=Starting Unit Number of hot water input stream",
                                       "Lbl11=Relative humidity of hot air output stream",
                                       "Lbl12=Temperature of hot air output stream"}
                        << QStringList{"List4", "List5", "List10"};
}

void TestUnitDataForms12to17::opening()
{
    QFETCH(int, type);
    QFETCH(int, height);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, lists);
    SetUp(type);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(type);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("frmData%1").arg(type));
    QCOMPARE(w->windowTitle(), QStringLiteral("Equipment Data"));
    QCOMPARE(w->TxtFields[2]->text(), QString::number(type));
    QCOMPARE(w->windowHeightTwips(), height);
    int lastTop = -1;
    for (const QString &c : captions) {
        const int eq = c.indexOf(QLatin1Char('='));
        auto *label = w->findChild<QLabel *>(c.left(eq));
        QVERIFY2(label, qPrintable(c));
        QCOMPARE(label->text(), c.mid(eq + 1));
        QVERIFY2(label->y() >= lastTop, qPrintable(c));
        lastTop = label->y();
    }
    // The destination lists, and the other lists with their items.
    for (const QString &name : lists) {
        auto *list = w->findChild<QListWidget *>(name);
        QVERIFY2(list && !list->isHidden(), qPrintable(name));
    }
    QCOMPARE(w->Picker[4]->items(), (QStringList{"P", "2", "3", "4"}));
    for (int j = 1; j <= 3; ++j)
        if (w->TxtFields[3 + j])
            QVERIFY(w->TxtFields[3 + j]->isHidden());
    if (w->Picker[10]) {
        // The source box is not hidden: its list lies over it.
        QCOMPARE(w->Picker[10]->items(), (QStringList{"F1", "F2", "2", "3", "4"}));
        QVERIFY(!w->TxtFields[10]->isHidden());
        QVERIFY(!w->TxtFields[10]->isEnabled());
        const QObjectList &order = w->TxtFields[10]->parent()->children();
        QVERIFY(order.indexOf(w->List[10]) > order.indexOf(w->TxtFields[10]));
        QVERIFY(w->List[10]->geometry().intersects(w->TxtFields[10]->geometry()));
    }
    if (type == 14) {
        QCOMPARE(w->Picker[14]->items(), (QStringList{"Sugar", "Water", "Fibre"}));
        QVERIFY(w->TxtFields[14]->isHidden());
        QVERIFY(!(w->TxtFields[14]->alignment() & Qt::AlignRight));
    }
}

void TestUnitDataForms12to17::firstPass_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("wrong");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("right");   // added to the wrong entries
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("12") << 12 << QStringList{"10=310", "11=100", "13=300", "12=320", "tick mis 2", "pick 4=2", "pick 5=P"}
                        << "Check number of miscible liquids for mistakes" << QStringList{"tick mis 3"}
                        << QStringList{"F4=WW", "F8=1", "P1=2", "P2=P1", "P4=WW"};
    QTest::newRow("13") << 13 << QStringList{"11=373", "12=374", "pick 4=2", "pick 5=P", "pick 6=4"}
                        << "Check specified stream starting unit number for mistakes" << QStringList{"pick 10=F2"}
                        << QStringList{"F8=1", "F17=1", "P1=P1", "P2=2", "P4=4"};
    QTest::newRow("14") << 14 << QStringList{"10=373", "12=373", "11=0.65", "pick 14=Water", "pick 4=3", "pick 5=2"}
                        << "Temperature of of used water vapours is less than the stage evaporation temperature" << QStringList{"12=380"}
                        << QStringList{"F4=SW", "F8=1", "F13=1", "P1=2", "P2=3", "P4=SW"};
    QTest::newRow("15") << 15 << QStringList{"11=350", "12=300", "pick 4=4", "pick 5=4"}
                        << "Check streams for same destination" << QStringList{"pick 5=P"}
                        << QStringList{"F17=1", "P2=4", "P4=P1"};
    QTest::newRow("16") << 16 << QStringList{"10=0.1", "11=350", "12=0.5", "13=399", "14=400", "pick 4=2"}
                        << "Temperature of inlet hot water vapours is less than the temperature of outlet cold water"
                        << QStringList{"13=401"} << QStringList{"F2=AA", "F8=1", "P2=AA", "P4=2"};
    QTest::newRow("17") << 17 << QStringList{"11=1.5", "12=300", "pick 4=P", "pick 5=3"}
                        << "Check specified relative humidity of hot air output stream for mistakes" << QStringList{"11=0.8"}
                        << QStringList{"F13=1", "P2=P1", "P4=3"};
}

void TestUnitDataForms12to17::firstPass()
{
    QFETCH(int, type);
    QFETCH(QStringList, wrong);
    QFETCH(QString, message);
    QFETCH(QStringList, right);
    QFETCH(QStringList, labels);
    SetUp(type);
    FlowsheetModel &m = Model();
    frmUnits *editor = form<frmUnits>();
    editor->Frame1->change([](DiagramState &d) { d.Images(1).enabled = true; });
    UnitDataForm *w = OpenUnit(type);
    QVERIFY(w);
    Fill(w, wrong);
    const QStringList rowBefore = Row(m, 1, 100);
    const DiagramState diagramBefore = editor->diagram();
    PressButton(w->CmdOK);
    QCOMPARE(scope_.messages->events, MessageRecorder::warned(message));
    QVERIFY(IsOpen(type));
    QCOMPARE(Row(m, 1, 100), rowBefore);
    QVERIFY(editor->diagram() == diagramBefore);

    scope_.messages->clear();
    Fill(w, right);
    PressButton(w->CmdOK);
    QCOMPARE(scope_.messages->events, QStringList());
    QVERIFY(!IsOpen(type));
    QCOMPARE(StreamLabels(editor->diagram()), labels);
    QVERIFY(!editor->diagram().Images(1).enabled);
    QVERIFY(editor->diagram().Images(2).enabled);
    // The editor's labels show what the diagram holds.
    QCOMPARE(editor->Frame1->LblP[StreamLabelIndex(1, 2)]->text(), editor->diagram().LblP(StreamLabelIndex(1, 2)).caption);
}

void TestUnitDataForms12to17::roleBoxes()
{
    SetUp(12);
    FlowsheetModel &m = Model();
    m.ComponentCount = 2;
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(12);
    QCOMPARE(w->windowHeightTwips(), 4560);
    QCOMPARE(w->LblComp[1]->text(), QStringLiteral("Sugar"));
    QCOMPARE(w->LblComp[2]->text(), QStringLiteral("Water"));
    QVERIFY(w->LblComp[3]->text().isEmpty());
    QCOMPARE(w->Checkmis[3]->objectName(), QStringLiteral("Checkmis(3)"));
    QCOMPARE(w->Checknco[1]->y(), w->LblComp[1]->y());

    SetChecked(w->Checkmis[1]);
    QVERIFY(!w->Checkimm[1]->isEnabled());
    QVERIFY(!w->Checknco[1]->isEnabled());
    QVERIFY(w->Checkimm[2]->isEnabled());
    SetChecked(w->Checkmis[1], false);
    QVERIFY(w->Checkimm[1]->isEnabled());
    QVERIFY(w->Checknco[1]->isEnabled());

    // A box in a row beyond the components is neither counted nor stored.
    Fill(w, {"10=310", "11=100", "13=300", "12=320", "pick 4=2", "pick 5=3", "tick nco 2", "tick mis 3"});
    PressButton(w->CmdOK);
    QCOMPARE(scope_.messages->events, QStringList());
    QCOMPARE(Row(m, 1, 19).mid(14), (QStringList{"0", "0", "1", "2", "0"}));
    QCOMPARE(m.UnitTable(1, ColLastColumn), 18.0f);
}

void TestUnitDataForms12to17::modifyPass_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("shown");   // "k=text" boxes shown, "ticked mis c"

    QTest::newRow("12") << 12 << "3=20;4=2;5=0.1;10=350.5;11=101.325;12=320;13=300;14=2;15=2;16=0;17=1;18=1;19=3;20=2"
                        << QStringList{"4=2", "5=P", "10= 350.5", "11= 101.325", "12= 320", "13= 300",
                                       "ticked mis 1", "ticked mis 3", "ticked nco 2"};
    QTest::newRow("13") << 13 << "4=2;5=0.1;6=3;10=0.3;11=373;12=374;13=2"
                        << QStringList{"4=2", "5=P", "6=3", "10=F3", "11= 373", "12= 374"};
    QTest::newRow("14") << 14 << "4=0.1;5=3;10=373;11=0.65;12=374;13=2;14=3"
                        << QStringList{"4=P", "5=3", "10= 373", "11= .65", "12= 374", "14=Fibre"};
    QTest::newRow("15") << 15 << "4=3;5=0.1;10=0;11=350;12=300;13=2"
                        << QStringList{"4=3", "5=P", "10=0", "11= 350", "12= 300"};
    QTest::newRow("16") << 16 << "4=0.1;10=0.1234567;11=350;12=0.5;13=400;14=399;15=2"
                        << QStringList{"4=P", "10= .1234567", "11= 350", "12= .5", "13= 400", "14= 399"};
    QTest::newRow("17") << 17 << "4=4;5=0.1;10=0.4;11=0;12=300;13=2"
                        << QStringList{"4=4", "5=P", "10=F4", "11= 0", "12= 300"};
}

void TestUnitDataForms12to17::modifyPass()
{
    QFETCH(int, type);
    QFETCH(QString, stored);
    QFETCH(QStringList, shown);
    SetUp(type);
    FlowsheetModel &m = Model();
    SetCells(m, 1, stored);
    m.ModifyDataMode = 1;
    m.ProductCount = 7;   // left by the earlier pass
    frmUnits *editor = form<frmUnits>();
    UnitDataForm *w = OpenUnit(type);
    for (const QString &s : shown) {
        if (s.startsWith(QLatin1String("ticked "))) {
            const QStringList parts = s.split(QLatin1Char(' '));
            const int c = parts[2].toInt();
            QVERIFY2(RoleBox(w, parts[1], c)->isChecked(), qPrintable(s));
            for (const QString &other : {QStringLiteral("mis"), QStringLiteral("imm"), QStringLiteral("nco")})
                QCOMPARE(RoleBox(w, other, c)->isEnabled(), other == parts[1]);
            continue;
        }
        const int eq = s.indexOf(QLatin1Char('='));
        QLineEdit *box = w->TxtFields[s.left(eq).toInt()];
        QCOMPARE(box->text(), s.mid(eq + 1));
        QVERIFY2(!box->isHidden(), qPrintable(s));
        if (QListWidget *list = w->List[s.left(eq).toInt()]) {
            QVERIFY2(list->isHidden(), qPrintable(s));
            QVERIFY(list->count() > 0);
        }
    }
    const QStringList before = Row(m, 1, 100);
    PressButton(w->CmdOK);
    QCOMPARE(scope_.messages->events, QStringList());
    QCOMPARE(Row(m, 1, 100), before);
    QCOMPARE(int(m.ProductCount), int(m.UnitProductCount(1)));
    QVERIFY(!StreamLabels(editor->diagram()).isEmpty());
}

TV_GUI_TEST_MAIN(TestUnitDataForms12to17)
#include "tst_unitdataforms12to17.moc"
