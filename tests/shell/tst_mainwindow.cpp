/*
 * Drives the main window by triggering its menu actions and checks what follows in the shared
 * model, the recorded messages and the child windows. The widest test sets the mode values
 * directly, triggers one command and sees whether a guard refuses it or lets it run. Others cover
 * the menus, the window list, tiling, leaving the program, the About box and the help. Every test
 * row starts with a new frmMain and its own settings file; cleanup() takes things down in the
 * reverse order, because the child windows live in the main window's area.
 */
#include "ShellTestSupport.h"
#include "GuiTestSupport.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include "gui/files/frmDataFile.h"
#include "gui/help/HelpForms.h"
#include "core/model/FlowsheetModel.h"
#include "gui/platform/Forms.h"
#include "core/platform/Settings.h"
#include "gui/shell/frmAbout.h"
#include "gui/shell/frmMain.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

using namespace tv;
using namespace tvshell;

namespace {


// A function-local static, filled by the child windows as they unload. It lasts for the whole run,
// so init() has to clear it.
QStringList &closeLog()
{
    static QStringList log;
    return log;
}

// Child windows to arrange and to list.
class frmFirst : public Form {
    Q_OBJECT
public:
    // The title matters: the Window menu lists child windows by it.
    frmFirst() : Form(QStringLiteral("frmFirst"), 3000, 1500) { setWindowTitle(QStringLiteral("First")); }

protected:
    // Leaves a trace that outlives the form, so the exit test can still count the closings.
    void unload() override { closeLog() << objectName(); }
};

class frmSecond : public Form {
    Q_OBJECT
public:
    frmSecond() : Form(QStringLiteral("frmSecond"), 2000, 1000) { setWindowTitle(QStringLiteral("Second")); }

protected:
    void unload() override { closeLog() << objectName(); }
};

// Keeps no close log; the tests use it as the window that is not shown or is minimized.
class frmThird : public Form {
    Q_OBJECT
public:
    frmThird() : Form(QStringLiteral("frmThird"), 2500, 1200) { setWindowTitle(QStringLiteral("Third")); }
};

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Comes before the window is made, so that what it saves on closing goes to a temporary
        // file and not to the user's settings.
        settings_.reset(new tvtest::TempSettingsFile);
        fixture_.begin(tvtest::NoPictures, tvtest::NoFormArea);
        closeLog().clear();
        main_.reset(new frmMain);
        main_->resize(900, 700);
        main_->show();
        // Several tests ask isVisible() of parts of the window, which is true only once the window
        // itself is shown.
        QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    }
    void cleanup()
    {
        // The forms are closed while the main window and its area still exist.
        CloseAllForms();
        main_.reset();
        // Objects handed to deleteLater() wait for an event loop. Sending the event here destroys
        // them before the fixture ends, not during a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fixture_.end();
        settings_.reset();
    }

    void frameAndStatusBar()
    {
        QCOMPARE(main_->objectName(), QStringLiteral("frmMain"));
        QCOMPARE(main_->windowTitle(), QStringLiteral("Tarvento"));
        QVERIFY(!main_->windowIcon().isNull());
        // FormArea() is shared by the whole program; creating frmMain has to point it at this
        // window's area.
        QCOMPARE(FormArea(), main_->mdiArea);
        QCOMPARE(main_->centralWidget(), main_->mdiArea);
        auto *bar = main_->findChild<QStatusBar *>(QStringLiteral("sbStatusBar"));
        QVERIFY(bar);
        QCOMPARE(main_->statusBar(), bar);
        QVERIFY(bar->isVisible());
        const QList<QLabel *> panels = bar->findChildren<QLabel *>();
        QCOMPARE(panels.size(), 1);
        QCOMPARE(panels[0]->text(), QStringLiteral("Status"));
        QVERIFY(panels[0]->isVisible());
    }

    void menus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("captions");   // "-" is a separator
        QTest::addColumn<QStringList>("names");
        // Separators have object names too, so names and captions are parallel lists with one
        // entry for each action.
        QTest::newRow("File") << "mnuFile" << "File"
                              << QStringList{"Flowsheeting Data File Preparation", "-", "Exit"}
                              << QStringList{"mnuDataPreparation", "mnuFileBar0", "mnuFileExit"};
        QTest::newRow("Edit") << "mnuEdit" << "Edit" << QStringList{"Flowsheeting Data", "Physical Properties"}
                              << QStringList{"mnuModFlowSheet", "mnuModPhysProp"};
        QTest::newRow("View") << "mnuView" << "View"
                              << QStringList{"Status Bar", "-", "Flow Characteristics", "Physical Properties"}
                              << QStringList{"mnuViewStatusBar", "mnuViewBar0", "mnuViewFlow", "mnuViewProp"};
        QTest::newRow("Tools") << "mnuTools" << "Tools" << QStringList{"Run..."} << QStringList{"mnuToolsRun"};
        QTest::newRow("Window") << "mnuWindow" << "Window"
                                << QStringList{"Cascade", "Tile Horizontal", "Tile Vertical", "Arrange Icons"}
                                << QStringList{"mnuWindowCascade", "mnuWindowTileHorizontal",
                                               "mnuWindowTileVertical", "mnuWindowArrangeIcons"};
        // The blank after "About" is part of the caption, and the comparison is exact.
        QTest::newRow("Help") << "mnuHelp" << "Help" << QStringList{"Contents", "-", "About "}
                              << QStringList{"mnuHelpContents", "mnuHelpBar0", "mnuHelpAbout"};
    }
    void menus()
    {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, names);
        auto *m = main_->findChild<QMenu *>(menu);
        QVERIFY(m);
        QCOMPARE(m->title(), title);
        QVERIFY(main_->menuBar()->actions().contains(m->menuAction()));
        const QList<QAction *> actions = m->actions();
        // Has to pass before the loop, which uses the same index for actions, names and captions.
        QCOMPARE(actions.size(), captions.size());
        for (int i = 0; i < actions.size(); ++i) {
            QCOMPARE(actions[i]->objectName(), names[i]);
            QCOMPARE(actions[i]->isSeparator(), captions[i] == QLatin1String("-"));
            if (!actions[i]->isSeparator())
                QCOMPARE(actions[i]->text(), captions[i]);
            // Commands are never greyed out here: a guard answers when the command is triggered.
            QVERIFY(actions[i]->isEnabled());
            QVERIFY(actions[i]->isVisible());
        }
        QVERIFY(m->menuAction()->isEnabled());
        QVERIFY(m->menuAction()->isVisible());
    }

    void menusInOrder()
    {
        QStringList titles;
        // menus() only checks that each menu is in the bar; the order and the absence of further
        // menus are checked here.
        for (QAction *a : main_->menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"File", "Edit", "View", "Tools", "Window", "Help"}));
    }

    void statusBarCommandTwice()
    {
        // The check mark and the bar must change together, and the second trigger must bring both
        // back to the start.
        QAction *item = action("mnuViewStatusBar");
        QVERIFY(item->isCheckable());
        QVERIFY(item->isChecked());
        item->trigger();
        QVERIFY(!item->isChecked());
        QVERIFY(!main_->sbStatusBar->isVisible());
        item->trigger();
        QVERIFY(item->isChecked());
        QVERIFY(main_->sbStatusBar->isVisible());
    }

    void workCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<int>("propertyMode");
        QTest::addColumn<int>("dataPreparation");
        QTest::addColumn<int>("components");
        QTest::addColumn<QString>("refusal");   // "" = runs
        QTest::addColumn<int>("propertyModeAfter");
        QTest::addColumn<int>("dataPreparationAfter");

        // Nothing under way: each command runs and sets its mode.
        QTest::newRow("new flowsheet") << "mnuDataPreparation" << 0 << 0 << 0 << 0 << "" << 2 << 1;
        // PropertyMode shows which work has the property banks: 2 for a new flowsheet, 3 for
        // maintenance, 1 for viewing. The three rows after the next leave it at 0.
        QTest::newRow("bank maintenance") << "mnuModPhysProp" << 0 << 0 << 0 << 0 << "" << 3 << 0;
        QTest::newRow("bank viewing") << "mnuViewProp" << 0 << 0 << 0 << 0 << "" << 1 << 0;
        QTest::newRow("modify") << "mnuModFlowSheet" << 0 << 0 << 0 << 0 << "" << 0 << 0;
        QTest::newRow("run") << "mnuToolsRun" << 0 << 0 << 0 << 0 << "" << 0 << 0;
        QTest::newRow("results") << "mnuViewFlow" << 0 << 0 << 0 << 0 << "" << 0 << 0;

        // A results file presented.
        QTest::newRow("results: new flowsheet") << "mnuDataPreparation" << 1 << 0 << 0 << 0 << Results << 0 << 0;
        QTest::newRow("results: modify") << "mnuModFlowSheet" << 1 << 0 << 0 << 0 << Results << 0 << 0;
        QTest::newRow("results: run") << "mnuToolsRun" << 1 << 0 << 0 << 0 << Results << 0 << 0;
        QTest::newRow("results: results") << "mnuViewFlow" << 1 << 0 << 0 << 0 << Results << 0 << 0;
        // A presented results file stops the four flowsheet commands only; the two bank commands
        // still run and set their mode.
        QTest::newRow("results: bank maintenance") << "mnuModPhysProp" << 1 << 0 << 0 << 0 << "" << 3 << 0;
        QTest::newRow("results: bank viewing") << "mnuViewProp" << 1 << 0 << 0 << 0 << "" << 1 << 0;

        // The component selection of a new flowsheet is open.
        QTest::newRow("selecting: new flowsheet") << "mnuDataPreparation" << 0 << 2 << 1 << 3 << Data << 2 << 1;
        QTest::newRow("selecting: modify") << "mnuModFlowSheet" << 0 << 2 << 1 << 3 << Data << 2 << 1;
        // Both bank commands are refused for the same state, but each with its own wording:
        // "already in use" for maintenance, "in use" for viewing.
        QTest::newRow("selecting: bank maintenance") << "mnuModPhysProp" << 0 << 2 << 1 << 3 << PropAlready << 2 << 1;
        QTest::newRow("selecting: bank viewing") << "mnuViewProp" << 0 << 2 << 1 << 3 << PropInUse << 2 << 1;

        // The banks are viewed or maintained.
        QTest::newRow("viewing: modify") << "mnuModFlowSheet" << 0 << 1 << 0 << 0 << "" << 1 << 0;
        // An open bank does not hinder modify, run or results, and PropertyMode keeps its 1
        // through them.
        QTest::newRow("viewing: run") << "mnuToolsRun" << 0 << 1 << 0 << 0 << "" << 1 << 0;
        QTest::newRow("viewing: results") << "mnuViewFlow" << 0 << 1 << 0 << 0 << "" << 1 << 0;
        // A new flowsheet needs the banks itself, hence the refusal. With 14 components the same
        // state gives the Data text instead, so the component count is tested before PropertyMode.
        QTest::newRow("viewing: new flowsheet") << "mnuDataPreparation" << 0 << 1 << 0 << 0 << PropAlready << 1 << 0;
        QTest::newRow("maintaining: new flowsheet")
            << "mnuDataPreparation" << 0 << 3 << 0 << 0 << PropAlready << 3 << 0;
        QTest::newRow("maintaining: bank viewing") << "mnuViewProp" << 0 << 3 << 0 << 0 << PropInUse << 3 << 0;

        // A full component list, whatever else holds.
        QTest::newRow("14: new flowsheet") << "mnuDataPreparation" << 0 << 1 << 0 << 14 << Data << 1 << 0;
        // All modes are 0, so the 14 components alone cause the refusal.
        QTest::newRow("14: run") << "mnuToolsRun" << 0 << 0 << 0 << 14 << Data << 0 << 0;
        QTest::newRow("14 and modification: results") << "mnuViewFlow" << 3 << 3 << 1 << 14 << Data << 3 << 1;
        // FileMode 2 is refused with the Data text, where FileMode 1 gives the Results text.
        QTest::newRow("engine run: modify") << "mnuModFlowSheet" << 2 << 0 << 0 << 0 << Data << 0 << 0;
    }
    void workCommands()
    {
        QFETCH(QString, command);
        QFETCH(int, fileMode);
        QFETCH(int, propertyMode);
        QFETCH(int, dataPreparation);
        QFETCH(int, components);
        QFETCH(QString, refusal);
        QFETCH(int, propertyModeAfter);
        QFETCH(int, dataPreparationAfter);
        tvshell::SetModes(fileMode, propertyMode, dataPreparation, components);
        // Taken after SetModes and before the trigger, so any difference later is the command's
        // doing.
        const QVector<int> before = tvshell::ModelState();
        tvtest::MessageRecorder &messages = *fixture_.messages;

        action(command)->trigger();

        // A command that runs may give messages of its own, so only the four refusals are ruled
        // out rather than all messages.
        if (refusal.isEmpty()) {
            for (const QString &text : {Results, Data, PropAlready, PropInUse})
                QVERIFY2(!messages.events.contains(QStringLiteral("box:Tarvento:%1").arg(text)), qPrintable(text));
        } else {
            // The whole record must equal the one warning: a refused command may say nothing else,
            // and none of the values in ModelState() may move.
            QCOMPARE(messages.take(), tvtest::MessageRecorder::warned(refusal));
            QCOMPARE(tvshell::ModelState(), before);
        }
        // Checked for refused and running commands alike. The cast is needed because QCOMPARE
        // wants both sides of one type and the fields are 16 bits wide.
        QCOMPARE(int(Model().PropertyMode), propertyModeAfter);
        QCOMPARE(int(Model().DataPreparationActive), dataPreparationAfter);
        QCOMPARE(int(Model().ComponentCount), components);
    }

    // Edit > "Flowsheeting Data" opens the data file selection with FileMode
    // 3; closing it frees the flowsheet commands again.
    void modifyOpensTheDataFileSelection()
    {
        tvtest::MessageRecorder &messages = *fixture_.messages;
        action("mnuModFlowSheet")->trigger();
        frmDataFile *w = existingForm<frmDataFile>();
        QVERIFY(w && w->isVisible());
        QCOMPARE(Model().FileMode, std::int16_t(FileModify));
        // The selection opened by the first trigger holds FileMode at 3, which the guard takes as
        // a data file in use.
        action("mnuModFlowSheet")->trigger();
        QCOMPARE(messages.take(), tvtest::MessageRecorder::warned(Data));
        // Closing must put FileMode back, or every later flowsheet command would be refused.
        w->closeForm();
        QCOMPARE(Model().FileMode, std::int16_t(FileNone));
    }

    void windowListSwitchesBetweenChildWindows()
    {
        form<frmFirst>()->showForm();
        form<frmSecond>()->showForm();
        form<frmThird>();   // touched, not shown: not in the list
        QMenu *menu = main_->mnuWindow;
        // The list is made when the menu is about to show. Emitting the signal does that without
        // opening a popup.
        emit menu->aboutToShow();
        QList<QAction *> items = menu->actions();
        // Four fixed commands, one separator and one item for each shown child window.
        QCOMPARE(items.size(), 4 + 1 + 2);
        QVERIFY(items[4]->isSeparator());
        // The number before the title is the item's mnemonic, marked by the ampersand.
        QCOMPARE(items[5]->text(), QStringLiteral("&1 First"));
        QCOMPARE(items[6]->text(), QStringLiteral("&2 Second"));
        QVERIFY(!items[5]->isChecked());
        // The window shown last is the active one, and only its item carries the check mark.
        QVERIFY(items[6]->isChecked());

        items[5]->trigger();
        QCOMPARE(main_->mdiArea->activeSubWindow(), form<frmFirst>()->frame());
        // Shown again, the list is rebuilt, not added to.
        emit menu->aboutToShow();
        // The actions are fetched again because the rebuild replaces the window items; pointers
        // from the earlier list must not be used after it.
        items = menu->actions();
        QCOMPARE(items.size(), 7);
        QVERIFY(items[5]->isChecked());
        QVERIFY(!items[6]->isChecked());

        form<frmSecond>()->closeForm();
        emit menu->aboutToShow();
        QCOMPARE(menu->actions().size(), 4 + 1 + 1);
        CloseAllForms();
        emit menu->aboutToShow();
        // With no child window left the separator goes as well, not just the items.
        QCOMPARE(menu->actions().size(), 4);
    }

    void tileAndArrangeTakeTheirWindows()
    {
        // An area of known size, an odd pixel each way.
        const QSize area(601, 401);
        // Frame, menu and status bar keep their size, so the window is changed by the difference
        // alone. With a viewport of 880 x 600, a window of 900 x 700 would become 621 x 501.
        main_->resize(main_->size() + area - main_->mdiArea->viewport()->size());
        // The layout follows through events, so the size is awaited and not read at once.
        QTRY_COMPARE(main_->mdiArea->viewport()->size(), area);
        QWidget *first = showAt<frmFirst>(QPoint(300, 200));
        QWidget *second = showAt<frmSecond>(QPoint(350, 250));
        QWidget *third = showAt<frmThird>(QPoint(100, 100));
        third->showMinimized();
        QTRY_VERIFY(third->isMinimized());
        // Read after minimizing, since the icon's place is what the tile commands must leave
        // alone.
        const QPoint thirdPos = third->pos();
        // Tiling begins with the active window, so this choice fixes which one lands at 0,0.
        main_->mdiArea->setActiveSubWindow(static_cast<QMdiSubWindow *>(second));

        action("mnuWindowTileHorizontal")->trigger();
        // The windows keep their fixed size; each goes to its tile's corner.
        QCOMPARE(second->pos(), QPoint(0, 0));   // the front window first
        // Two windows share the height of 401: the second tile starts at 201, so the odd pixel
        // belongs to the first. The minimized window gets no tile.
        QCOMPARE(first->pos(), QPoint(0, 201));
        QCOMPARE(third->pos(), thirdPos);

        action("mnuWindowTileVertical")->trigger();
        QCOMPARE(second->pos(), QPoint(0, 0));
        // The same rounding across the width: 601 for two tiles puts the second at 301.
        QCOMPARE(first->pos(), QPoint(301, 0));
        QCOMPARE(third->pos(), thirdPos);

        // The icon goes to the bottom left; the other windows stay.
        third->move(200, 10);
        const QPoint firstPos = first->pos();
        action("mnuWindowArrangeIcons")->trigger();
        // Positions are relative to the area, so the lowest place for the icon is the area's
        // height less its own.
        QCOMPARE(third->pos(), QPoint(0, area.height() - third->height()));
        QCOMPARE(first->pos(), firstPos);

        // Cascade leaves the icon where it is.
        const QPoint iconPos = third->pos();
        action("mnuWindowCascade")->trigger();
        QCOMPARE(third->pos(), iconPos);
        // The cascade's step is left open; the two windows must only not share a corner.
        QVERIFY(first->pos() != second->pos());
    }

    void exitClosesChildWindowsThenSaves()
    {
        form<frmFirst>()->showForm();
        form<frmSecond>()->showForm();
        // main_ still owns the window after the exit, so the spy and the visibility check work on
        // a live object.
        QSignalSpy closed(main_.get(), &frmMain::closed);
        action("mnuFileExit")->trigger();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!main_->isVisible());
        // Only the number of closings is checked, not which window went first.
        QCOMPARE(closeLog().size(), 2);
        QVERIFY(Form::openForms().empty());
        // The fallback is an empty string, which toFloat() turns into 0, so a width that was never
        // saved fails the test.
        QVERIFY(GetSetting(QStringLiteral("Tarvento"), QStringLiteral("Settings"), QStringLiteral("MainWidth"),
                           QString())
                    .toFloat() > 0);
    }

    void aboutIsModalAndOwnedByTheMainWindow()
    {
        QString seenName;
        QWidget *seenParent = nullptr;
        bool seenModal = false;
        // trigger() does not return while the box is open. The timer fires inside the box's own
        // event loop, looks at it and closes it; the captured locals are still alive then.
        QTimer::singleShot(0, this, [&] {
            QWidget *box = QApplication::activeModalWidget();
            // With no box the names stay empty, and the comparisons after the trigger report the
            // failure.
            if (!box)
                return;
            seenName = box->objectName();
            seenParent = box->parentWidget();
            seenModal = box->isModal();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        // Never left waiting, whatever happens above.
        QTimer::singleShot(5000, this, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        action("mnuHelpAbout")->trigger();
        QCOMPARE(seenName, QStringLiteral("frmAbout"));
        QCOMPARE(seenParent, static_cast<QWidget *>(main_.get()));
        QVERIFY(seenModal);
        // The closed box must be destroyed, not just hidden, or each use would leave another child
        // on the main window.
        QVERIFY(main_->findChildren<frmAbout *>().isEmpty());
    }

    void helpContentsShowsTheContentsWithoutAGuard()
    {
        // A guard that refuses every flowsheet command lets the help through.
        SetModes(1, 3, 1, 14);
        const QVector<int> before = tvshell::ModelState();
        action("mnuHelpContents")->trigger();
        frmHelpContents *contents = existingForm<frmHelpContents>();
        QVERIFY(contents);
        QVERIFY(contents->frame()->isVisible());
        QCOMPARE(contents->windowTitle(), QStringLiteral("Help Contents"));
        QCOMPARE(main_->mdiArea->activeSubWindow(), contents->frame());

        // Again while it is open: the same window, back in front.
        QWidget *other = showAt<frmFirst>(QPoint(0, 0));
        // Makes sure the help has really lost the front before the command is triggered again.
        QCOMPARE(main_->mdiArea->activeSubWindow(), other);
        action("mnuHelpContents")->trigger();
        // The pointers are compared, so a second help window with the same title would not pass.
        QCOMPARE(existingForm<frmHelpContents>(), contents);
        QCOMPARE(main_->mdiArea->activeSubWindow(), contents->frame());
        QCOMPARE(tvshell::ModelState(), before);
    }

private:
    // A misspelt name ends the run with that name in the message, since the callers use the result
    // without testing it.
    QAction *action(const QString &name)
    {
        auto *a = main_->findChild<QAction *>(name);
        if (!a)
            qFatal("no action %s", qPrintable(name));
        return a;
    }
    // The frame is the sub-window inside the area, so it is moved and returned, not the form.
    // Showing comes first because the area gives a new window a place of its own when it appears.
    template <class F> QWidget *showAt(QPoint pos)
    {
        F *f = form<F>();
        f->showForm();
        f->frame()->move(pos);
        return f->frame();
    }

    // Members are destroyed in reverse order, so even without cleanup() the window goes first and
    // the settings file last.
    std::unique_ptr<tvtest::TempSettingsFile> settings_;
    tvtest::WindowFixture fixture_;
    std::unique_ptr<frmMain> main_;
};

// The moc output below serves the child forms as well as the test class, as all of them declare
// Q_OBJECT in this .cpp file.
TV_GUI_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
