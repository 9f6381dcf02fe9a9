// The component selection window: its set-up by mode, its button states as
// bank windows open and close, the removal and the ending of a selection, and
// the mass-basis rule.

#include "GuiTestSupport.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include "core/model/FlowsheetModel.h"
#include "gui/platform/Forms.h"
#include "gui/platform/Twips.h"
#include "core/propbank/MassBasis.h"
#include "gui/propbank/frmAgri.h"
#include "gui/propbank/frmChem.h"
#include "gui/propbank/frmProp.h"

#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <memory>

using namespace tv;

namespace {

// Components named C1, C2, ... with property j of component i = 100 i + j,
// except the molecular weights given.
void setComponents(const QList<float> &molWeights)
{
    FlowsheetModel &m = Model();
    // An empty list gives a count of 0 and leaves the rows alone; rows above the count are not
    // touched here either.
    m.ComponentCount = static_cast<std::int16_t>(molWeights.size());
    for (int i = 1; i <= molWeights.size(); ++i) {
        m.ComponentNames(i) = QStringLiteral("C%1").arg(i);
        // Distinct values let a test tell which row a figure came from: property 4 of component 3
        // is 304, so finding it in row 2 proves that the row moved up.
        for (int j = 1; j <= BankProperties; ++j)
            m.ComponentProperty(i, j) = static_cast<float>(100 * i + j);
        // This has to follow the inner loop, which has just written 100 i + 1 into property 1. The
        // list counts from 0 and the components from 1.
        m.ComponentProperty(i, 1) = molWeights[i - 1];
    }
}

// All components get molecular weight 18, so none of them has the weight of exactly 1 that turns
// the mass basis on.
void setComponentCount(int count)
{
    setComponents(QList<float>(count, 18.0f));
}

// The four buttons as E (enabled) or D (disabled): End of Selection, Cancel
// Selections, Remove Component from List, Quit.
QString statesOf(const frmProp *p)
{
    QString s;
    // The order of this list fixes the place of each letter: "DDDE" means that only Quit can be
    // pressed, "EEED" that all but Quit can.
    for (const QPushButton *b : {p->cmdEnd, p->cmdCansel, p->cmdComprem, p->cmdQuit})
        s += b->isEnabled() ? QLatin1Char('E') : QLatin1Char('D');
    return s;
}

// Texts come in row order, so a comparison with the result checks the order of the list as well as
// its entries.
QStringList listItems(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// As the main window opens the selection.
frmProp *openSelection(std::int16_t mode)
{
    // ShowComponentSelection takes no argument, so the mode has to be in the model before the
    // call. Components must be there by then too, because the list is expected to be filled once
    // the window is open.
    Model().PropertyMode = mode;
    Model().DataPreparationActive = mode == PropertySelecting ? 1 : 0;
    ShowComponentSelection();
    // The result is null if no such window exists, which setUpByMode checks for before it goes on.
    return existingForm<frmProp>();
}

} // namespace

// Drives the real windows through the model shared by the whole program: a test fills in
// components, opens the selection in one of its modes, clicks, and then compares the buttons, the
// list and the model. Qt Test pairs each slot with the one of the same name ending in _data and
// runs it once per row. Only massBasisRule works without windows, on a model of its own.
class TestFrmProp : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every data row, not just once per test function, so no row sees
    // windows or files left by another.
    void init()
    {
        fixture_.begin(tvtest::NoPictures, QSize(1000, 800));
        // A bank that consists of its END line alone is well formed and holds no records. The
        // write goes through a reference into the fixture, so it must come after begin.
        folder->write(QStringLiteral("Phpragri.dat"), "END\r\n");
        folder->write(QStringLiteral("Phprchem.dat"), "END\r\n");
    }
    // Qt Test runs this after a failed row too, so a check that returns early from a test still
    // leaves the fixture ended.
    void cleanup()
    {
        fixture_.end();
    }

    void setUpByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("components");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("list");
        // The model holds two components here, yet the list stays empty: only selection mode shows
        // them.
        QTest::newRow("viewing") << 1 << 2 << 3345 << QStringList();
        QTest::newRow("selection, none yet") << 2 << 0 << 6465 << QStringList();
        QTest::newRow("selection, two in the model") << 2 << 2 << 6465 << QStringList{"C1", "C2"};
        QTest::newRow("maintenance") << 3 << 2 << 3345 << QStringList();
    }
    void setUpByMode()
    {
        QFETCH(int, mode);
        QFETCH(int, components);
        QFETCH(int, width);
        QFETCH(QStringList, list);
        setComponentCount(components);
        frmProp *p = openSelection(static_cast<std::int16_t>(mode));
        QVERIFY(p);
        QVERIFY(p->frame()->isVisible());
        QCOMPARE(p->windowTitle(), QStringLiteral("Components Selection"));
        // Components already in the model make no difference on opening. End, Cancel and Remove
        // become available only after a bank window has been opened and closed again, as
        // buttonStates shows.
        QCOMPARE(statesOf(p), QStringLiteral("DDDE"));
        QCOMPARE(p->windowWidthTwips(), width);
        // The height is the same in all three modes; only the width depends on the mode.
        QCOMPARE(p->height(), TwipsToPx(2295));
        QCOMPARE(listItems(p->ListComp), list);
        QCOMPARE(p->frame()->pos(), QPoint(TwipsToPx(45), TwipsToPx(435)));
        // With no close box on the frame, the user leaves through the window's own buttons, whose
        // states therefore decide when leaving is possible.
        QVERIFY(!(p->frame()->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(p->frame()->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The list and its heading show only in the wide window.
        QCOMPARE(p->ListComp->geometry().left() < p->width(), mode == PropertySelecting);
        // Geometry is relative to the parent, so a left edge at or beyond the window's width puts
        // the heading out of sight without hiding it. That is what the two narrow modes expect.
        QCOMPARE(p->LblComp->geometry().left() < p->width(), mode == PropertySelecting);
        // QRect::right() is the last pixel inside the rectangle, so "less than the width" means
        // that the picture fits completely.
        QVERIFY(p->ImgAgri->geometry().right() < p->width());
        QVERIFY(p->cmdQuit->geometry().right() < p->width());
    }

    // One table for the button states: the steps run in order, the states
    // are those after the last step. Steps: "agri+"/"chem+" click a picture,
    // "agri-" closes that window by its Quit, "chem-" by its close box,
    // "remove" removes the first listed component, "remove?" presses remove
    // with no entry selected.
    void buttonStates_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("components");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("states");
        QTest::newRow("viewing opened") << 1 << 0 << QStringList() << "DDDE";
        QTest::newRow("selection opened with components") << 2 << 2 << QStringList() << "DDDE";
        QTest::newRow("maintenance opened") << 3 << 0 << QStringList() << "DDDE";
        // An open bank window blocks all four buttons, Quit included, so the selection cannot be
        // closed from under it.
        QTest::newRow("agri opens") << 2 << 2 << QStringList{"agri+"} << "DDDD";
        QTest::newRow("chem opens") << 3 << 0 << QStringList{"chem+"} << "DDDD";
        // Closing one of two bank windows changes nothing; the buttons come back only with the
        // last one.
        QTest::newRow("one of two closes") << 2 << 2 << QStringList{"agri+", "chem+", "agri-"} << "DDDD";
        // In selection mode with components present, Quit stays disabled after the last bank
        // window closes: the user must end or cancel the selection, or remove its entries.
        QTest::newRow("the other closes too, selection with components")
            << 2 << 2 << QStringList{"agri+", "chem+", "agri-", "chem-"} << "EEED";
        QTest::newRow("the other closes too, maintenance")
            << 3 << 0 << QStringList{"chem+", "agri+", "chem-", "agri-"} << "DDDE";
        // Three components are in the model, but the count matters only in selection mode, so the
        // window returns to its opening state.
        QTest::newRow("last closes, viewing") << 1 << 3 << QStringList{"agri+", "agri-"} << "DDDE";
        QTest::newRow("last closes, maintenance") << 3 << 3 << QStringList{"chem+", "chem-"} << "DDDE";
        QTest::newRow("last closes, selection, none") << 2 << 0 << QStringList{"agri+", "agri-"} << "DDDE";
        QTest::newRow("last closes, selection, some") << 2 << 1 << QStringList{"chem+", "chem-"} << "EEED";
        QTest::newRow("remove leaves some") << 2 << 2 << QStringList{"agri+", "agri-", "remove"} << "EEED";
        // Removing the only component brings Quit back and disables the other three, the same
        // state as a selection that never had an entry.
        QTest::newRow("remove leaves none") << 2 << 1 << QStringList{"agri+", "agri-", "remove"} << "DDDE";
        QTest::newRow("remove with nothing selected")
            << 2 << 1 << QStringList{"agri+", "agri-", "remove?"} << "EEED";
    }
    void buttonStates()
    {
        QFETCH(int, mode);
        QFETCH(int, components);
        QFETCH(QStringList, steps);
        QFETCH(QString, states);
        setComponentCount(components);
        frmProp *p = openSelection(static_cast<std::int16_t>(mode));
        int removed = 0;
        for (const QString &step : steps) {
            // Steps are matched by their text, and one that matches no branch does nothing, so a
            // new step name needs a branch here as well as a row.
            if (step == QLatin1String("agri+"))
                QTest::mouseClick(p->ImgAgri, Qt::LeftButton);
            else if (step == QLatin1String("chem+"))
                QTest::mouseClick(p->ImgChem, Qt::LeftButton);
            else if (step == QLatin1String("agri-"))
                existingForm<frmAgri>()->cmdQuit->click();
            else if (step == QLatin1String("chem-"))
                existingForm<frmChem>()->frame()->close();
            else if (step == QLatin1String("remove")) {
                // click() has no effect on a disabled button, which is why the rows that remove
                // something first open and close a bank window.
                p->ListComp->item(0)->setSelected(true);
                p->cmdComprem->click();
                // Counts successful removals for the check at the end: 2 components and one
                // "remove" must leave 1. The "remove?" branch does not count, since the model must
                // stay as it was.
                ++removed;
            } else if (step == QLatin1String("remove?")) {
                p->ListComp->clearSelection();
                p->cmdComprem->click();
            }
        }
        QCOMPARE(statesOf(p), states);
        QCOMPARE(Model().ComponentCount, components - removed);
        // The model's open flags must agree with the windows that really exist after any sequence
        // of steps, whichever way a window was closed.
        QCOMPARE(Model().AgriFormOpen, existingForm<frmAgri>() ? 1 : 0);
        QCOMPARE(Model().ChemFormOpen, existingForm<frmChem>() ? 1 : 0);
    }

    // When a bank window closes the focus comes back to the list of the
    // selected components (or, where the list is out of sight, to the window
    // itself), never to "Cancel Selections" or "Remove Component from List":
    // a Return and a space then keep the selection as it is.
    void focusAfterABankWindowCloses_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("components");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("focus");
        QTest::newRow("selection, Quit") << 2 << 2 << "quit" << "ListComp";
        QTest::newRow("selection, Enter in the name box") << 2 << 2 << "enter" << "ListComp";
        QTest::newRow("selection, close box") << 2 << 2 << "close box" << "ListComp";
        QTest::newRow("selection, none selected") << 2 << 0 << "quit" << "ListComp";
        QTest::newRow("selection, both bank windows") << 2 << 2 << "both" << "ListComp";
        QTest::newRow("selection, Remove Component had the focus") << 2 << 2 << "remove" << "ListComp";
        // In viewing mode the list lies outside the narrow window, so the focus is expected on the
        // window itself, found by its object name.
        QTest::newRow("viewing") << 1 << 0 << "quit" << "frmProp";
    }
    void focusAfterABankWindowCloses()
    {
        QFETCH(int, mode);
        QFETCH(int, components);
        QFETCH(QString, how);
        QFETCH(QString, focus);
        // Qt reports a focus widget only while one of the application's windows is active, and
        // activation may take a moment, hence the wait that follows.
        QApplication::setActiveWindow(areaFixture->area());
        QVERIFY(QTest::qWaitForWindowActive(areaFixture->area()));
        setComponentCount(components);
        frmProp *p = openSelection(static_cast<std::int16_t>(mode));
        if (how == "remove") {
            // A disabled button cannot take the focus, so one round of opening and closing a bank
            // window comes first to enable Remove.
            QTest::mouseClick(p->ImgAgri, Qt::LeftButton);
            existingForm<frmAgri>()->cmdQuit->click();
            p->cmdComprem->setFocus();
            QCOMPARE(QApplication::focusWidget(), p->cmdComprem);
        }
        QTest::mouseClick(p->ImgAgri, Qt::LeftButton);
        frmAgri *agri = existingForm<frmAgri>();
        QVERIFY(agri);
        // Makes sure the focus has really moved into the bank window; otherwise finding it on the
        // list later would not show that it came back.
        QVERIFY(agri->isAncestorOf(QApplication::focusWidget()));
        if (how == "both") {
            QTest::mouseClick(p->ImgChem, Qt::LeftButton);
            QVERIFY(existingForm<frmChem>());
            QTest::mouseClick(existingForm<frmChem>()->cmdQuit, Qt::LeftButton);
            // The window clicked last is in front: the selection.
            QCOMPARE(QApplication::focusWidget(), p->ListComp);
        }
        // Return in the name box closes the bank window just as Quit does. The "quit", "both" and
        // "remove" rows all take the last branch.
        if (how == "enter") {
            agri->ComboCompName->setFocus();
            QTest::keyClick(agri->ComboCompName, Qt::Key_Return);
        } else if (how == "close box") {
            agri->frame()->close();
        } else {
            QTest::mouseClick(agri->cmdQuit, Qt::LeftButton);
        }
        QVERIFY(!existingForm<frmAgri>());
        QWidget *now = QApplication::focusWidget();
        QVERIFY(now);
        QCOMPARE(now->objectName(), focus);
        // The states are noted before the keys are sent, so the same comparison serves all rows,
        // whether they stand at "EEED" or "DDDE".
        const QString states = statesOf(p);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space})
            QTest::keyClick(now, key);
        QCOMPARE(existingForm<frmProp>(), p);
        QCOMPARE(statesOf(p), states);
        QCOMPARE(int(Model().ComponentCount), components);
        // The list is empty outside selection mode whatever the model holds, so only selection
        // rows expect the component count here.
        QCOMPARE(listItems(p->ListComp).size(), mode == PropertySelecting ? components : 0);
        QVERIFY(recorder->events.isEmpty());
    }

    // The tests of a picture click, in their order.
    void pictureClick_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("components");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QStringList>("events");
        // The limit lies between 13 and 14: with 13 selected a bank window still opens, with 14 it
        // is refused with a warning. Viewing and maintenance add nothing to the selection and open
        // even at 14.
        QTest::newRow("14 components, selection")
            << 2 << 14 << false << tvtest::MessageRecorder::warned("Number of selected components is 14");
        QTest::newRow("14 components, viewing") << 1 << 14 << true << QStringList();
        QTest::newRow("14 components, maintenance") << 3 << 14 << true << QStringList();
        QTest::newRow("13 components, selection") << 2 << 13 << true << QStringList();
    }
    void pictureClick()
    {
        QFETCH(int, mode);
        QFETCH(int, components);
        QFETCH(bool, opens);
        QFETCH(QStringList, events);
        setComponentCount(components);
        frmProp *p = openSelection(static_cast<std::int16_t>(mode));
        QTest::mouseClick(p->ImgChem, Qt::LeftButton);
        QCOMPARE(recorder->take(), events);
        QCOMPARE(existingForm<frmChem>() != nullptr, opens);
        QCOMPARE(Model().ChemFormOpen, opens ? 1 : 0);
        // A refused click must leave the buttons as they were on opening; disabling them without a
        // bank window to close would lock the user in.
        QCOMPARE(statesOf(p), QString::fromLatin1(opens ? "DDDD" : "DDDE"));
        if (opens)
            QVERIFY(existingForm<frmChem>()->frame()->isVisible());
    }

    void secondClickOnOpenWindowOnlyBeeps()
    {
        frmProp *p = openSelection(PropertyMaintaining);
        QTest::mouseClick(p->ImgAgri, Qt::LeftButton);
        frmAgri *first = existingForm<frmAgri>();
        QVERIFY(first);
        // The typed text is a marker: a second click that set the window up afresh or replaced it
        // would lose it, even if the window looked the same otherwise.
        first->ComboCompName->setEditText(QStringLiteral("typed"));
        QTest::mouseClick(p->ImgAgri, Qt::LeftButton);
        QCOMPARE(recorder->take(), QStringList{QStringLiteral("beep")});
        QCOMPARE(existingForm<frmAgri>(), first);
        QCOMPARE(first->ComboCompName->currentText(), QStringLiteral("typed"));
        // Two subwindows are the selection and the one bank window, so the second click has not
        // added another.
        QCOMPARE(areaFixture->area()->subWindowList().size(), 2);
    }

    void removeMiddleOfThree()
    {
        setComponents({18.0f, 1.0f, 46.0f});
        FlowsheetModel &m = Model();
        // The original molecular weights lie outside properties 1 to BankProperties, which is why
        // they can stay in their rows while the bank properties move up.
        m.ComponentProperty(2, OriginalMolWeight) = 7.0f;
        m.ComponentProperty(3, OriginalMolWeight) = 9.0f;
        m.ResultMolWeight(2) = 5.0f;
        frmProp *p = openSelection(PropertySelecting);
        // Opening and closing a bank window is what enables Remove in selection mode.
        QTest::mouseClick(p->ImgAgri, Qt::LeftButton);
        existingForm<frmAgri>()->cmdQuit->click();
        // List rows count from 0, so item 1 is component 2, named C2.
        p->ListComp->item(1)->setSelected(true);
        p->cmdComprem->click();

        QCOMPARE(m.ComponentCount, 2);
        QCOMPARE(m.ComponentNames(1), QStringLiteral("C1"));
        QCOMPARE(m.ComponentNames(2), QStringLiteral("C3"));
        // The row left free at the end must be emptied, not keep a second copy of C3.
        QCOMPARE(m.ComponentNames(3), QString());
        QCOMPARE(m.ComponentProperty(2, 1), 46.0f);
        // Starts at 2 because property 1 holds the given molecular weights. Property 5 of row 2,
        // for example, must now be 305, taken from the old row 3, and 0 in row 3 itself.
        for (int j = 2; j <= BankProperties; ++j) {
            QCOMPARE(m.ComponentProperty(1, j), static_cast<float>(100 + j));
            QCOMPARE(m.ComponentProperty(2, j), static_cast<float>(300 + j));
            QCOMPARE(m.ComponentProperty(3, j), 0.0f);
        }
        QCOMPARE(m.ComponentProperty(3, 1), 0.0f);
        // The molecular weights a file gave and the original ones stay put.
        QCOMPARE(m.ComponentProperty(2, OriginalMolWeight), 7.0f);
        QCOMPARE(m.ComponentProperty(3, OriginalMolWeight), 9.0f);
        QCOMPARE(m.ResultMolWeight(2), 5.0f);
        QCOMPARE(listItems(p->ListComp), (QStringList{"C1", "C3"}));
        // Nothing is selected after a removal, so pressing the button again does not take out the
        // next component as well.
        QVERIFY(p->ListComp->selectedItems().isEmpty());
        QCOMPARE(statesOf(p), QStringLiteral("EEED"));
    }

    // The ways the window closes and what each leaves in the model.
    void closingButtons_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<float>>("molWeights");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("countAfter");
        QTest::addColumn<int>("massBasisAfter");
        // MassBasis starts at 1 in every row, to see who sets it.
        QTest::newRow("quit, viewing") << 1 << QList<float>{18.0f} << "quit" << true << 1 << 1;
        QTest::newRow("quit, selection") << 2 << QList<float>{} << "quit" << true << 0 << 1;
        QTest::newRow("quit, maintenance") << 3 << QList<float>{} << "quit" << true << 0 << 1;
        QTest::newRow("cancel") << 2 << QList<float>{18.0f, 1.0f} << "cancel" << true << 0 << 1;
        QTest::newRow("end, chemical and agricultural") << 2 << QList<float>{18.0f, 1.0f} << "end" << true << 2 << 1;
        // The only row in which the flag goes from 1 to 0, and so the one that proves End of
        // Selection applies the mass-basis rule. Quit and Cancel leave the 1 in place.
        QTest::newRow("end, chemicals only") << 2 << QList<float>{18.0f, 46.07f} << "end" << true << 2 << 0;
        // Ending an empty selection is refused: the window, its mode and the data preparation flag
        // all remain.
        QTest::newRow("end, nothing selected") << 2 << QList<float>{} << "end" << false << 0 << 1;
    }
    void closingButtons()
    {
        QFETCH(int, mode);
        QFETCH(QList<float>, molWeights);
        QFETCH(QString, button);
        QFETCH(bool, closes);
        QFETCH(int, countAfter);
        QFETCH(int, massBasisAfter);
        FlowsheetModel &m = Model();
        m.MassBasis = 1;
        setComponents(molWeights);
        // A row above the count that Cancel Selections must clear as well.
        m.ComponentNames(12) = QStringLiteral("stale");
        // setComponents writes two rows at most here, so row 12 keeps these values unless the
        // button under test clears it.
        m.ComponentProperty(12, 4) = 3.0f;
        frmProp *p = openSelection(static_cast<std::int16_t>(mode));
        QPushButton *b = button == QLatin1String("quit") ? p->cmdQuit
            : button == QLatin1String("cancel")          ? p->cmdCansel
                                                         : p->cmdEnd;
        // No bank window has been opened, so End and Cancel are still disabled and a plain click()
        // would do nothing. The rows that expect them to close the window rely on PressButton
        // acting all the same.
        PressButton(b);

        QCOMPARE(existingForm<frmProp>() == nullptr, closes);
        QCOMPARE(m.PropertyMode, closes ? 0 : mode);
        // The flag is 1 only in selection mode to begin with, so the one row that still expects 1
        // is the refused End.
        QCOMPARE(m.DataPreparationActive, closes || mode != PropertySelecting ? 0 : 1);
        QCOMPARE(m.ComponentCount, countAfter);
        QCOMPARE(m.MassBasis, massBasisAfter);
        const bool cleared = button == QLatin1String("cancel");
        QCOMPARE(m.ComponentNames(12), cleared ? QString() : QStringLiteral("stale"));
        QCOMPARE(m.ComponentProperty(12, 4), cleared ? 0.0f : 3.0f);
        // The guard keeps molWeights[0] from being read when the list is empty, and skips the
        // cancel row, where property 1 has been cleared.
        if (countAfter > 0)
            QCOMPARE(m.ComponentProperty(1, 1), molWeights[0]);
        // Cancel must clear all rows up to MaxComponents, not just those within the count.
        if (cleared)
            for (int i = 1; i <= MaxComponents; ++i)
                for (int j = 1; j <= BankProperties; ++j)
                    QCOMPARE(m.ComponentProperty(i, j), 0.0f);
    }

    void programEndWithBankWindowsOpen()
    {
        setComponentCount(2);
        frmProp *p = openSelection(PropertySelecting);
        QTest::mouseClick(p->ImgAgri, Qt::LeftButton);
        QTest::mouseClick(p->ImgChem, Qt::LeftButton);
        // Both bank windows are open, so Quit is disabled and no button of the selection could
        // close it; the end of the program must still take down all three windows.
        CloseAllForms();
        QVERIFY(Form::openForms().empty());
        const FlowsheetModel &m = Model();
        QCOMPARE(m.PropertyMode, 0);
        QCOMPARE(m.DataPreparationActive, 0);
        QCOMPARE(m.AgriFormOpen, 0);
        QCOMPARE(m.ChemFormOpen, 0);
        // Unlike Cancel Selections, the program's end keeps the components; only the mode and the
        // flags go back to 0.
        QCOMPARE(m.ComponentCount, 2);
        QVERIFY(!existingForm<frmProp>());
    }

    void massBasisRule_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<float>>("propertyMolWeights");
        QTest::addColumn<QList<float>>("resultMolWeights");
        QTest::addColumn<int>("fromProperties");
        QTest::addColumn<int>("fromResults");
        // The next float above 1, about 1.00000012. With the value just below 1 in the row that
        // uses it, this shows that the rule compares exactly and allows no tolerance.
        const float nearlyOne = std::nextafter(1.0f, 2.0f);
        QTest::newRow("chemical and agricultural")
            << 2 << QList<float>{18.0f, 1.0f} << QList<float>{18.0f, 1.0f} << 1 << 1;
        QTest::newRow("chemicals only") << 2 << QList<float>{18.0f, 46.07f} << QList<float>{18.0f, 46.07f} << 0 << 0;
        QTest::newRow("none") << 0 << QList<float>{} << QList<float>{} << 0 << 0;
        // The second component has weight 1 but lies above the count of 1, so it must not turn the
        // mass basis on.
        QTest::newRow("beyond the count") << 1 << QList<float>{18.0f, 1.0f} << QList<float>{18.0f, 1.0f} << 0 << 0;
        QTest::newRow("close to 1 is not 1")
            << 1 << QList<float>{nearlyOne} << QList<float>{static_cast<float>(0.9999999)} << 0 << 0;
        // The two sources disagree on purpose: the properties contain a 1 and the results do not,
        // so a rule that read the wrong one, or both, would fail.
        QTest::newRow("each source counts alone")
            << 2 << QList<float>{1.0f, 18.0f} << QList<float>{18.0f, 46.0f} << 1 << 0;
        QTest::newRow("results source alone") << 1 << QList<float>{18.0f} << QList<float>{1.0f} << 0 << 1;
    }
    void massBasisRule()
    {
        QFETCH(int, count);
        QFETCH(QList<float>, propertyMolWeights);
        QFETCH(QList<float>, resultMolWeights);
        QFETCH(int, fromProperties);
        QFETCH(int, fromResults);
        FlowsheetModel m;
        m.ComponentCount = static_cast<std::int16_t>(count);
        for (int i = 0; i < propertyMolWeights.size(); ++i)
            m.ComponentProperty(i + 1, 1) = propertyMolWeights[i];
        for (int i = 0; i < resultMolWeights.size(); ++i)
            m.ResultMolWeight(i + 1) = resultMolWeights[i];
        QCOMPARE(MassBasisOf(m, MolWeightSource::ComponentProperty), fromProperties);
        QCOMPARE(MassBasisOf(m, MolWeightSource::ResultMolWeight), fromResults);
        // Starts from the opposite of the expected value, 0 where 1 is expected and the reverse,
        // so the check passes only if the rule really writes the flag.
        m.MassBasis = 1 - static_cast<std::int16_t>(fromResults);
        ApplyMassBasisRule(MolWeightSource::ResultMolWeight, m);
        QCOMPARE(m.MassBasis, fromResults);
    }

private:
    // Must stand before the references below: members are initialised in the order of their
    // declaration, and the references bind to parts of this one.
    tvtest::WindowFixture fixture_;
    // The fixture's parts by the names the tests know them by.
    std::optional<tvtest::TempInstallFolder> &folder = fixture_.install;
    // A reference to the optional itself, not to its content, so it can be bound once and still
    // reach whatever the fixture holds during the current row. It may be used only between begin
    // and end.
    std::optional<tvtest::MessageRecorder> &recorder = fixture_.messages;
    std::optional<tvtest::FormAreaFixture> &areaFixture = fixture_.area;
};

TV_GUI_TEST_MAIN(TestFrmProp)
#include "tst_frmprop.moc"
