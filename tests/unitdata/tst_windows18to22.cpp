// The unit data windows of types 18 to 22 opened from the editor's
// hand-over: their rows and design states, what their options and check
// boxes do, a refused and an accepted OK as a user fills them in, the
// heights by component count, and the reopening in a "Modify Units Data"
// pass.

#include "GuiTestSupport.h"
#include "TestMain.h"
#include "Types18to22Fixture.h"
#include "UnitDataWindowFixture.h"

#include "editor/UnitDataRegistry.h"
#include "editor/frmUnits.h"
#include "platform/Twips.h"
#include "unitdata/UnitDataForm.h"
#include "unitdata/UnitDataForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace tv;
using namespace tvtest;

namespace {

// As a user fills the window in: see FillByClicks.
void Fill(UnitDataForm *w, const QStringList &steps)
{
    FillByClicks(w, steps);
}

// geometry() is relative to the parent widget, so the rectangle tells where a control sits inside
// its window or frame, in pixels and without regard to the screen.
QRect Place(QWidget *w)
{
    return w->geometry();
}

} // namespace

// Qt Test calls the private slots by name: a function with a matching _data slot runs once per row
// added there, and init and cleanup surround every such run. The firstPass rows take a record from
// typed entries to stored cells, the modifyPass rows from stored cells back to the boxes, and the
// functions without rows drive one window through a sequence of clicks.
class TestWindows18to22 : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once, ahead of the first init, so the registration is not repeated for
    // the data rows.
    void initTestCase() { RegisterUnitDataWindows(); }
    void init() { scope_.begin(); }
    void cleanup() { scope_.end(); }
    void rows_data();
    void rows();
    void firstPass_data();
    void firstPass();
    void flasherControls();
    void reactorControls();
    void separatorGrid();
    void heights_data();
    void heights();
    void modifyPass_data();
    void modifyPass();

private:
    // Begun in init and ended in cleanup, thus once per data row. The tests read the warnings
    // raised by an OK from its messages->events, where an empty list means that nothing was said.
    WindowTestScope scope_;
};

// One row describes one control as it stands right after opening, before any click. The text
// column is compared for labels and for buttons, which includes check boxes and options; for text
// boxes and lists the "" is a filler that rows() does not look at.
void TestWindows18to22::rows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // The QRect serves as a carrier for four twips numbers here. It is turned into pixels by
    // TwipsRect in rows() before the comparison, so it must not be compared with a geometry
    // directly.
    QTest::addColumn<QRect>("place");   // twips
    QTest::addColumn<bool>("shown");
    // Kept apart from "shown" because the two vary independently: the rows hold controls that are
    // hidden but enabled as well as labels that are shown but disabled.
    QTest::addColumn<bool>("enabled");

    QTest::newRow("18 Lbl4") << 18 << "Lbl4" << "Destination Unit Number of cold water stream" << QRect(120, 840, 4695, 255) << true << true;
    QTest::newRow("18 TxtFields(4)") << 18 << "TxtFields(4)" << "" << QRect(4800, 840, 300, 285) << false << false;
    QTest::newRow("18 Lbl10") << 18 << "Lbl10" << "Temperature of cold water output stream" << QRect(120, 1200, 3975, 255) << true << true;
    QTest::newRow("18 Lbl11") << 18 << "Lbl11" << "Inlet relative humidity of cold air" << QRect(120, 1560, 3975, 255) << true << true;
    QTest::newRow("18 Lbl12") << 18 << "Lbl12" << "Outlet relative humidity of hot air" << QRect(120, 1920, 3975, 255) << true << true;
    QTest::newRow("18 Lbl13") << 18 << "Lbl13" << "Inlet temperature of cold air" << QRect(120, 2280, 3975, 255) << true << true;
    QTest::newRow("18 TxtFields(14)") << 18 << "TxtFields(14)" << "" << QRect(4080, 2640, 975, 285) << true << true;
    QTest::newRow("18 LblTempAirout") << 18 << "LblTempAirout" << "\u00B0K" << QRect(5060, 2640, 255, 255) << true << true;
    QTest::newRow("19 Lbl5") << 19 << "Lbl5" << "Destination Unit Number of heavy phase outp. stream" << QRect(120, 1200, 4695, 255) << true << true;
    // The blank at the end belongs to the expected caption. Captions are compared exactly, so
    // trimming it here would make the row fail.
    QTest::newRow("19 Lbl10") << 19 << "Lbl10" << "Fraction of light liquid in the heavy phase " << QRect(120, 1560, 3975, 255) << true << true;
    QTest::newRow("19 LblProd") << 19 << "LblProd" << "Components consisting the heavy phase" << QRect(120, 2280, 3495, 255) << true << true;
    // Check boxes stand two to a line: component 2 takes the right column at 5040 on the line at
    // 2640, and component 3 starts the next line, 360 twips lower, in the left column at 2280.
    QTest::newRow("19 Checkh(2)") << 19 << "Checkh(2)" << "" << QRect(5040, 2640, 255, 255) << true << true;
    QTest::newRow("19 Checkh(3)") << 19 << "Checkh(3)" << "" << QRect(2280, 3000, 255, 255) << true << true;
    QTest::newRow("19 Checkh(4) beyond the components") << 19 << "Checkh(4)" << "" << QRect(5040, 3000, 255, 255) << false << true;
    QTest::newRow("20 Lbl10") << 20 << "Lbl10" << "Starting Unit Number of 1st input stream" << QRect(120, 1560, 4695, 255) << true << true;
    QTest::newRow("20 List10") << 20 << "List10" << "" << QRect(4680, 1560, 615, 255) << true << true;
    QTest::newRow("20 Lbl11") << 20 << "Lbl11" << "Processing temperature" << QRect(120, 1920, 3975, 255) << true << true;
    QTest::newRow("20 LblPres") << 20 << "LblPres" << "KN/m\u00B2" << QRect(5040, 2280, 495, 255) << false << true;
    QTest::newRow("20 Option2") << 20 << "Option2" << "2nd output stream" << QRect(4080, 2640, 1575, 255) << true << true;
    QTest::newRow("20 LblProd") << 20 << "LblProd" << "Components recovery as fractions of total input in one input str."
                                << QRect(120, 3000, 5535, 255) << true << true;
    // The same two-column order holds for these boxes: component 3 is on the left of the second
    // line and component 4 on its right. The next row finds number 4 at its place but hidden,
    // since the set-up has three components.
    QTest::newRow("20 TxtCompSt(3)") << 20 << "TxtCompSt(3)" << "" << QRect(2160, 3720, 615, 285) << true << true;
    QTest::newRow("20 TxtCompSt(4)") << 20 << "TxtCompSt(4)" << "" << QRect(4920, 3720, 615, 285) << false << true;
    QTest::newRow("21 Lbl5") << 21 << "Lbl5" << "Destination Unit Number of liq output stream" << QRect(120, 1200, 4695, 255) << true << true;
    QTest::newRow("21 Option3") << 21 << "Option3" << "Specified temperature" << QRect(3720, 1560, 1935, 255) << true << true;
    // The label is disabled and its list hidden because the temperature row of type 21 waits for
    // Option3. flasherControls follows what happens once that option is chosen.
    QTest::newRow("21 Lbl11 disabled") << 21 << "Lbl11" << "Separation temperature" << QRect(120, 1920, 3975, 255) << true << false;
    QTest::newRow("21 List11 hidden") << 21 << "List11" << "" << QRect(4080, 1920, 1215, 255) << false << true;
    QTest::newRow("21 LblPres") << 21 << "LblPres" << "KN/m\u00B2" << QRect(5060, 2280, 495, 255) << true << true;
    QTest::newRow("21 Check2") << 21 << "Check2" << "" << QRect(3960, 2640, 255, 255) << true << true;
    QTest::newRow("21 LblEvap") << 21 << "LblEvap" << "Evaporation" << QRect(2520, 2640, 1095, 255) << true << true;
    QTest::newRow("21 LblMis") << 21 << "LblMis" << "Miscible Liq." << QRect(2400, 3000, 1095, 255) << true << true;
    // Type 21 gives each component a line of its own, so box c has its top at 3000 + 360 * c and
    // number 14 at 8040. The box is expected to be shown although the set-up has three components,
    // unlike Checkh(4) of type 19.
    QTest::newRow("21 Checknco(14)") << 21 << "Checknco(14)" << "" << QRect(4920, 3000 + 360 * 14, 255, 255) << true << true;
    QTest::newRow("22 Lbl14") << 22 << "Lbl14" << "Key component" << QRect(120, 1560, 1575, 255) << true << true;
    QTest::newRow("22 List14") << 22 << "List14" << "" << QRect(1680, 1560, 3615, 255) << true << true;
    QTest::newRow("22 Lbl13") << 22 << "Lbl13" << "Transformation fraction of key component" << QRect(120, 1920, 3975, 255) << true << true;
    // At opening, this label is disabled while its list, in the next row, is already shown. The
    // two agree only after an option has been chosen, which reactorControls checks.
    QTest::newRow("22 Lbl12 disabled") << 22 << "Lbl12" << "Specified temperature of output stream " << QRect(120, 2640, 3975, 255) << true << false;
    QTest::newRow("22 List12 shown") << 22 << "List12" << "" << QRect(4080, 2640, 1215, 255) << true << true;
    QTest::newRow("22 LblProd") << 22 << "LblProd" << "Stoichiometric factors of components" << QRect(120, 3000, 3255, 255) << true << true;
    QTest::newRow("22 TxtCompSt(2)") << 22 << "TxtCompSt(2)" << "" << QRect(4920, 3360, 615, 285) << true << true;
}

void TestWindows18to22::rows()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, place);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);
    FlowsheetModel &m = Model();
    // The order counts and is the same in all the tests: the model is filled first, then the
    // editor form is obtained, then the unit window is opened. Changes to the model that the
    // window should reflect belong before OpenUnit.
    SetUpLateType(m, type);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(type);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("frmData%1").arg(type));
    QCOMPARE(w->windowTitle(), QStringLiteral("Equipment Data"));
    auto *c = w->findChild<QWidget *>(name);
    QVERIFY2(c, qPrintable(name));
    // The label cast is tried first and the button cast second; a control that is neither passes
    // without a text check.
    if (auto *label = qobject_cast<QLabel *>(c))
        QCOMPARE(label->text(), text);
    else if (auto *button = qobject_cast<QAbstractButton *>(c))
        QCOMPARE(button->text(), text);
    // The expected place goes through the twips conversion as a whole rectangle, so the comparison
    // is made in whole pixels.
    QCOMPARE(Place(c), TwipsRect(place.x(), place.y(), place.width(), place.height()));
    // isHidden() reports the control's own state. isVisible() would also be false when a parent is
    // not on screen, and would then fail rows whose control is meant to be shown.
    QCOMPARE(!c->isHidden(), shown);
    QCOMPARE(c->isEnabled(), enabled);
}

// The steps in "wrong" lead to one warning, and those in "right" are applied on top of them in the
// same window. "cells" lists column=value pairs of unit 1, and may name columns that no step
// enters, such as 5 and 15 in the row for type 18.
void TestWindows18to22::firstPass_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("wrong");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("right");   // added to the wrong entries
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QStringList>("labels");

    // Inlet and outlet air are both at 300, so equality is refused too, not just a lower outlet.
    // Raising box 14 to 312.5 is the single correction needed.
    QTest::newRow("18") << 18 << QStringList{"10=300", "11=0.6", "12=1", "13=300", "14=300", "pick 4=2"}
                        << "Temperature of outlet hot air is less than the temperature of inlet cold air" << QStringList{"14=312.5"}
                        << "4=2;5=0.05;10=300;11=0.6;12=1;13=300;14=312.5;15=2" << QStringList{"F2=AA", "F8=1", "P2=AA", "P4=2"};
    // Marking all three components is refused. The second "mark 2" is another click on the same
    // box and takes its mark away, leaving two: column 12 holds that count, columns 13 and 14 the
    // component numbers 1 and 3, and column 3 the last column used, 14.
    QTest::newRow("19") << 19 << QStringList{"10=0.01", "11=0.02", "mark 1", "mark 2", "mark 3", "pick 4=P", "pick 5=4"}
                        << "Check number of components consisting heavy phase for mistakes" << QStringList{"mark 2"}
                        << "3=14;4=0.1;5=4;10=0.01;11=0.02;12=2;13=1;14=3" << QStringList{"F17=1", "P2=P1", "P4=4"};
    // A fraction of 1.5 is refused and 1 is accepted, so the upper limit itself is allowed.
    // Component 3 is left without an entry and is stored as 0 in column 16, "Undefined" is stored
    // as 0 in column 12, and F2 as 0.2 in column 10.
    QTest::newRow("20") << 20 << QStringList{"pick 11=Enter", "11=350", "pick 12=Undefined", "comp 1=0.5", "comp 2=1.5", "pick 4=2", "pick 5=3"}
                        << "Check specified fraction of component Water for mistakes" << QStringList{"comp 2=1", "pick 10=F2", "option 2"}
                        << "3=16;4=2;5=3;10=0.2;11=350;12=0;13=2;14=0.5;15=1;16=0" << QStringList{"F8=1", "F13=1", "P2=2", "P4=3"};
    // Neither separation box is ticked at first, which is what the warning is about. Afterwards
    // columns 14 to 16 hold the counts per role (2 miscible, 0 immiscible, 1 non-condensable), and
    // the component numbers 1, 2 and 3 follow from column 17 in that order. Column 3 is 20, one
    // past the last number.
    QTest::newRow("21") << 21 << QStringList{"option 3", "pick 11=Enter", "12=101.3", "pick 4=P", "pick 5=2", "role 1=mis", "role 3=nco"}
                        << "Type of separation is not specified" << QStringList{"tick 1", "11=373.15", "role 2=mis"}
                        << "3=20;4=0.1;5=2;10=3;11=373.15;12=101.3;13=1;14=2;15=0;16=1;17=1;18=2;19=3;20=0"
                        << QStringList{"F8=1", "P2=P1", "P4=2"};
    // "Enter" was picked for the temperature but nothing typed, so the first OK is refused. A
    // negative factor is accepted: component 1 stores -1, component 2 without an entry stores 0,
    // and component 3 stores 2.
    QTest::newRow("22") << 22 << QStringList{"pick 10=Gas", "pick 14=Water", "13=1", "option 3", "pick 12=Enter", "pick 4=3"}
                        << "Check specified temperature of output stream for mistakes" << QStringList{"12=450", "comp 1=-1", "comp 3=2"}
                        << "4=3;10=3;11=3;12=450;13=1;14=2;15=-1;16=0;17=2" << QStringList{"F13=1", "P3=3"};
}

void TestWindows18to22::firstPass()
{
    QFETCH(int, type);
    QFETCH(QStringList, wrong);
    QFETCH(QString, message);
    QFETCH(QStringList, right);
    QFETCH(QString, cells);
    QFETCH(QStringList, labels);

    FlowsheetModel &m = Model();
    SetUpLateType(m, type);
    frmUnits *editor = form<frmUnits>();
    // Image 1 is enabled beforehand so that the last lines of the test prove something: an
    // accepted OK has to disable it and enable image 2.
    editor->Frame1->change([](DiagramState &d) { d.Images(1).enabled = true; });
    UnitDataForm *w = OpenUnit(type);
    QVERIFY(w);
    QCOMPARE(w->TxtFields[1]->text(), QStringLiteral("1"));
    QCOMPARE(w->TxtFields[2]->text(), QString::number(type));

    Fill(w, wrong);
    // Taken after filling in and before OK, so the comparison isolates what the refused OK does:
    // it may change neither the record nor the diagram, and the window has to stay open.
    const QStringList rowBefore = Row(m, 1, 100);
    const DiagramState diagramBefore = editor->diagram();
    PressButton(w->CmdOK);
    QCOMPARE(scope_.messages->events, MessageRecorder::warned(message));
    QVERIFY(IsOpen(type));
    QCOMPARE(Row(m, 1, 100), rowBefore);
    QVERIFY(editor->diagram() == diagramBefore);

    // Without clearing, the first warning would still be in the list and the check for an OK
    // without messages would fail.
    scope_.messages->clear();
    // The window was not reopened; the entries from the first attempt are still there, and these
    // steps complete or replace them.
    Fill(w, right);
    PressButton(w->CmdOK);
    QCOMPARE(scope_.messages->events, QStringList());
    QVERIFY(!IsOpen(type));
    for (const QString &part : cells.split(QLatin1Char(';'))) {
        const int eq = part.indexOf(QLatin1Char('='));
        // The expected number is read as a double and then narrowed to float, because the table
        // holds floats: 0.6 as a double would differ from the stored 0.6f. Columns that the row
        // does not list are not checked.
        QCOMPARE(m.UnitTable(1, part.left(eq).toInt()), float(part.mid(eq + 1).toDouble()));
    }
    QCOMPARE(StreamLabels(editor->diagram()), labels);
    QVERIFY(!editor->diagram().Images(1).enabled);
    QVERIFY(editor->diagram().Images(2).enabled);
}

// One window is used throughout, so later steps build on earlier ones: the final OK stores Option1
// and the tick left on Check2, and the role clicks on component 3 have to cancel out before it.
void TestWindows18to22::flasherControls()
{
    FlowsheetModel &m = Model();
    SetUpLateType(m, 21);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(21);
    // The temperature opens with a specified temperature only.
    QVERIFY(!w->Lbl[11]->isEnabled());
    QVERIFY(w->List[11]->isHidden());
    QVERIFY(w->TxtFields[11]->isHidden());
    QVERIFY(w->LblTemp->isHidden());
    SetChecked(w->Option[3]);
    QVERIFY(w->Lbl[11]->isEnabled());
    QVERIFY(!w->List[11]->isHidden());
    QCOMPARE(w->Picker[11]->items(), (QStringList{"Enter", "Undefined"}));
    // Picking "Enter" makes the units label appear, which was hidden when the window opened.
    w->Picker[11]->pick("Enter");
    QVERIFY(!w->LblTemp->isHidden());
    w->TxtFields[11]->setText("350");
    // Choosing it again empties the box and asks again; the units label stays.
    SetChecked(w->Option[3]);
    QVERIFY(w->TxtFields[11]->text().isEmpty());
    QVERIFY(w->TxtFields[11]->isHidden());
    QVERIFY(!w->List[11]->isHidden());
    QVERIFY(!w->LblTemp->isHidden());
    // Moving to another option closes the whole temperature row, units label included. That
    // differs from choosing Option3 again, which leaves the label in place.
    SetChecked(w->Option[1]);
    QVERIFY(!w->Option[3]->isChecked());
    QVERIFY(!w->Lbl[11]->isEnabled());
    QVERIFY(w->List[11]->isHidden());
    QVERIFY(w->LblTemp->isHidden());

    // Check1 and Check2 disable each other.
    w->Check[1]->click();
    QVERIFY(!w->Check[2]->isEnabled());
    // A second click unticks the box, and this must release the other one. If it did not, a user
    // who ticked the wrong box could not change over.
    w->Check[1]->click();
    QVERIFY(w->Check[2]->isEnabled());
    w->Check[2]->click();
    QVERIFY(!w->Check[1]->isEnabled());
    QVERIFY(w->Check[2]->isEnabled());

    // One role per component.
    w->roleBox(3, Miscible)->click();
    QVERIFY(!w->roleBox(3, Immiscible)->isEnabled());
    QVERIFY(!w->roleBox(3, NonCondensable)->isEnabled());
    // The lock is confined to the component that was clicked: component 2 keeps its boxes enabled
    // while component 3 is taken.
    QVERIFY(w->roleBox(2, Immiscible)->isEnabled());
    w->roleBox(3, Miscible)->click();
    QVERIFY(w->roleBox(3, Immiscible)->isEnabled());
    QCOMPARE(w->LblComp[2]->text(), QStringLiteral("Water"));
    // Beyond the third component the name is empty but the role boxes are still shown, up to
    // number 14. That is why a box without a component can be ticked at all, as the last block
    // does with number 4.
    QVERIFY(w->LblComp[4]->text().isEmpty());
    QVERIFY(!w->roleBox(14, Miscible)->isHidden());

    // A box ticked beyond ComponentCount is neither counted nor stored.
    Fill(w, {"12=100", "pick 4=2", "pick 5=3", "role 4=mis", "role 1=imm"});
    PressButton(w->CmdOK);
    QCOMPARE(scope_.messages->events, QStringList());
    // Component 4 was ticked as miscible but the miscible count stays 0. Component 1 is the one
    // immiscible entry: count 1 in column 15, its number in column 17, and 17 + 1 = 18 as the last
    // column.
    QCOMPARE(m.UnitTable(1, 14), 0.0f);
    QCOMPARE(m.UnitTable(1, 15), 1.0f);
    QCOMPARE(m.UnitTable(1, 17), 1.0f);
    QCOMPARE(m.UnitTable(1, ColLastColumn), 18.0f);
    // The 2 comes from Check2, ticked earlier in this test, and the 1 in column 10 from Option1.
    QCOMPARE(m.UnitTable(1, 13), 2.0f);
    QCOMPARE(m.UnitTable(1, 10), 1.0f);
}

// Covers the lists of type 22 and the link between its options and the temperature row, then
// stores an adiabatic unit. The component list must be in model order, since the position of the
// pick is what gets stored.
void TestWindows18to22::reactorControls()
{
    FlowsheetModel &m = Model();
    SetUpLateType(m, 22);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(22);
    QCOMPARE(w->Picker[10]->items(), PhaseList());
    QCOMPARE(w->Picker[14]->items(), (QStringList{"Sugar", "Water", "Fibre"}));
    QCOMPARE(w->Picker[12]->items(), (QStringList{"Enter", "Undefined"}));
    QVERIFY(!w->TxtFields[13]->isHidden());
    QVERIFY(w->TxtFields[14]->alignment() & Qt::AlignLeft);
    // Boxes are hidden from the fourth on, so the expected value is the comparison itself: false
    // for 1 to 3, true for the rest up to MaxComponents.
    for (int c = 1; c <= MaxComponents; ++c)
        QCOMPARE(w->TxtCompSt[c]->isHidden(), c > 3);
    // Adiabatic closes the temperature row; a specified temperature opens it.
    SetChecked(w->Option[1]);
    QVERIFY(!w->Lbl[12]->isEnabled());
    QVERIFY(w->List[12]->isHidden());
    SetChecked(w->Option[3]);
    QVERIFY(w->Lbl[12]->isEnabled());
    QVERIFY(!w->List[12]->isHidden());
    // "Undefined" is put into the box as a word, not as a number; the option chosen next has to
    // remove it again.
    w->Picker[12]->pick("Undefined");
    QCOMPARE(w->TxtFields[12]->text(), QStringLiteral("Undefined"));
    // Choosing adiabatic after a typed temperature stores 0.
    SetChecked(w->Option[2]);
    QVERIFY(w->TxtFields[12]->text().isEmpty());
    Fill(w, {"pick 10=Undefined", "pick 14=Fibre", "13=0.25", "pick 4=P"});
    PressButton(w->CmdOK);
    QCOMPARE(scope_.messages->events, QStringList());
    // Option2 is stored as 2 and the emptied temperature as 0. "Fibre" is the third name in the
    // list, hence 3 in column 14, and "P" becomes the identifier of the first product.
    QCOMPARE(m.UnitTable(1, 11), 2.0f);
    QCOMPARE(m.UnitTable(1, 12), 0.0f);
    QCOMPARE(m.UnitTable(1, 14), 3.0f);
    QCOMPARE(m.UnitTable(1, 4), ProductId(1));
}

// Checks the component grid of type 19 for all possible components: boxes past the third are
// hidden and their names empty. Component 3 is expected below component 1, at the left on the
// second line, and component 2 at the right on the first.
void TestWindows18to22::separatorGrid()
{
    FlowsheetModel &m = Model();
    SetUpLateType(m, 19);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(19);
    for (int c = 1; c <= MaxComponents; ++c) {
        QCOMPARE(w->Checkh[c]->isHidden(), c > 3);
        QCOMPARE(w->LblComp[c]->text(), c <= 3 ? m.ComponentNames(c) : QString());
    }
    QCOMPARE(Place(w->LblComp[3]), TwipsRect(120, 3000, 2055, 255));
    QCOMPARE(Place(w->LblComp[2]), TwipsRect(2880, 2640, 2055, 255));
}

// The height grows by 360 twips per line of components. Type 19 has two components to a line: 1
// needs one line (3480), 3 need two (3840), and 14 need seven, 3480 + 6 * 360 = 5640. Type 21 has
// one to a line, so 14 give 4200 + 13 * 360 = 8880.
void TestWindows18to22::heights_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("components");
    QTest::addColumn<int>("height");
    QTest::newRow("18 at design") << 18 << 3 << 3480;
    QTest::newRow("19 one") << 19 << 1 << 3480;
    QTest::newRow("19 three") << 19 << 3 << 3840;
    QTest::newRow("19 fourteen") << 19 << 14 << 5640;
    QTest::newRow("20 five") << 20 << 5 << 4920;
    QTest::newRow("21 one") << 21 << 1 << 4200;
    QTest::newRow("21 fourteen") << 21 << 14 << 8880;
    QTest::newRow("22 two") << 22 << 2 << 4200;
}

void TestWindows18to22::heights()
{
    QFETCH(int, type);
    QFETCH(int, components);
    QFETCH(int, height);
    FlowsheetModel &m = Model();
    SetUpLateType(m, type);
    // The count is changed before the window opens, because the height is read right after
    // opening. Going below three leaves the surplus names in the model, uncounted; going above it
    // needs names from the fourth on, which the loop supplies.
    m.ComponentCount = std::int16_t(components);
    for (int c = 4; c <= components; ++c)
        m.ComponentNames(c) = QStringLiteral("C%1").arg(c);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(type);
    QCOMPARE(w->windowHeightTwips(), height);
}

// Numbers are expected with a blank where a minus sign would stand and without a zero before the
// point: 0.5 shows as " .5" and 300 as " 300", but -1 as "-1". Destinations, stream names and
// words have no such blank.
void TestWindows18to22::modifyPass_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("shown");   // "k=text" boxes, "comp c=", "mark c", "tick k", "role c.r", "option k"
    QTest::addColumn<QStringList>("hiddenLists");

    QTest::newRow("18") << 18 << "4=3;5=0.05;10=300;11=0.5;12=1;13=290.15;14=310;15=2"
                        << QStringList{"4=3", "10= 300", "11= .5", "12= 1", "13= 290.15", "14= 310"} << QStringList{"List4"};
    QTest::newRow("19") << 19 << "3=14;4=2;5=0.1;10=0.05;11=0.02;12=2;13=1;14=3" << QStringList{"4=2", "5=P", "10= .05", "11= .02", "mark 1", "mark 3"}
                        << QStringList{"List4", "List5"};
    // A stored 0 is shown in two ways: as "Undefined" for the temperature in column 11, but as "
    // 0" for the recovery of component 1. The 0.3 in column 10 comes back as "F3" and the 0.1 in
    // column 5 as "P".
    QTest::newRow("20") << 20 << "4=2;5=0.1;10=0.3;11=0;12=101.3;13=2;14=0;15=1;16=0.5"
                        << QStringList{"4=2", "5=P", "10=F3", "11=Undefined", "12= 101.3", "comp 1= 0", "comp 2= 1", "comp 3= .5", "option 2"}
                        << QStringList{"List4", "List5", "List10", "List11", "List12"};
    // With counts 2, 0 and 1 in columns 14 to 16, the numbers from column 17 are split as 1 and 3
    // for role 0 and 2 for role 2.
    QTest::newRow("21") << 21 << "3=20;4=0.1;5=3;10=3;11=0;12=101.3;13=1;14=2;15=0;16=1;17=1;18=3;19=2"
                        << QStringList{"4=P", "5=3", "11=Undefined", "12= 101.3", "option 3", "tick 1", "role 1.0", "role 3.0", "role 2.2"}
                        << QStringList{"List4", "List5", "List11"};
    QTest::newRow("22") << 22 << "4=0.1;10=2;11=3;12=350;13=0.75;14=3;15=-1;16=0.5;17=2"
                        << QStringList{"4=P", "10=Liquid", "12= 350", "13= .75", "14=Fibre", "comp 1=-1", "comp 2= .5", "comp 3= 2", "option 3"}
                        << QStringList{"List4", "List10", "List12", "List14"};
}

void TestWindows18to22::modifyPass()
{
    QFETCH(int, type);
    QFETCH(QString, stored);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hiddenLists);
    FlowsheetModel &m = Model();
    SetUpLateType(m, type);
    SetCells(m, 1, stored);
    // The mode has to be set before the window opens, as OpenUnit is where the stored record is
    // expected to be shown.
    m.ModifyDataMode = 1;
    m.ProductCount = 7;   // left by the earlier pass
    frmUnits *editor = form<frmUnits>();
    UnitDataForm *w = OpenUnit(type);
    for (const QString &s : shown) {
        const int eq = s.indexOf(QLatin1Char('='));
        // A step without "=" gives eq = -1; the key is then the whole string and text is the whole
        // string too, which the branches for marks, ticks, roles and options do not use.
        const QString key = eq < 0 ? s : s.left(eq), text = s.mid(eq + 1);
        if (key.startsWith(QLatin1String("mark "))) {
            QVERIFY2(w->Checkh[key.mid(5).toInt()]->isChecked(), qPrintable(s));
        } else if (key.startsWith(QLatin1String("tick "))) {
            const int k = key.mid(5).toInt();
            QVERIFY(w->Check[k]->isChecked());
            // 3 - k is the other box of the pair: 2 for k = 1 and 1 for k = 2.
            QVERIFY(!w->Check[3 - k]->isEnabled());
        } else if (key.startsWith(QLatin1String("role "))) {
            const QStringList cr = key.mid(5).split(QLatin1Char('.'));
            const int c = cr[0].toInt(), r = cr[1].toInt();
            QVERIFY2(w->roleBox(c, r)->isChecked(), qPrintable(s));
            // Checks one of the other roles of the component, the next in number; the remainder
            // brings the last role round to role 0.
            QVERIFY(!w->roleBox(c, (r + 1) % RoleCount)->isEnabled());
        } else if (key.startsWith(QLatin1String("option "))) {
            QVERIFY(w->Option[key.mid(7).toInt()]->isChecked());
        } else {
            QLineEdit *box = key.startsWith(QLatin1String("comp ")) ? w->TxtCompSt[key.mid(5).toInt()] : w->TxtFields[key.toInt()];
            QCOMPARE(box->text(), text);
            QVERIFY2(!box->isHidden(), qPrintable(s));
        }
    }
    // The lists are hidden because a value is already chosen, yet they have to be filled.
    for (const QString &name : hiddenLists) {
        auto *list = w->findChild<QListWidget *>(name);
        QVERIFY2(list && list->isHidden(), qPrintable(name));
        QVERIFY(list->count() > 0);
    }
    // Confirmed without change: the same record, the products counted again.
    const QStringList before = Row(m, 1, 100);
    PressButton(w->CmdOK);
    QCOMPARE(scope_.messages->events, QStringList());
    // A stored record must survive being shown and confirmed, including the columns that have no
    // box, such as 5 and 15 of type 18. Any rounding in the displayed text would be caught here.
    QCOMPARE(Row(m, 1, 100), before);
    // The 7 set above must be replaced by the count for unit 1, not added to.
    QCOMPARE(int(m.ProductCount), int(m.UnitProductCount(1)));
    QVERIFY(!StreamLabels(editor->diagram()).isEmpty());
}

// The class with Q_OBJECT is defined in this .cpp and not in a header, so the moc file has to be
// included here for its meta-object code to be compiled.
TV_GUI_TEST_MAIN(TestWindows18to22)
#include "tst_windows18to22.moc"
