#include "core/model/FlowsheetModel.h"
#include "gui/platform/Forms.h"
#include "gui/platform/Twips.h"
#include "GuiTestSupport.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QListWidget>
#include <QScrollBar>
#include "gui/platform/Controls.h"
#include <QTest>
#include <algorithm>
#include <memory>
#include <stdexcept>

using namespace tv;

namespace {

// A window that records its load and close handling.
struct Log {
    static QStringList &events()
    {
        static QStringList e;
        return e;
    }
};

class frmSample : public Form {
    Q_OBJECT
public:
    frmSample() : Form(QStringLiteral("frmSample"), 3000, 2000)
    {
        cmdGo = new QPushButton(QStringLiteral("Go"), this);
        cmdGo->setObjectName(QStringLiteral("cmdGo"));
        connect(cmdGo, &QPushButton::clicked, this, [] { Log::events() << QStringLiteral("go"); });
        cmdQuit = new QPushButton(QStringLiteral("Quit"), this);
        cmdQuit->setObjectName(QStringLiteral("cmdQuit"));
        connect(cmdQuit, &QPushButton::clicked, this, [this] { closeForm(); });
        setDefaultButton(cmdQuit);
        txtName = new QLineEdit(this);
    }
    QLineEdit *txtName;
    QPushButton *cmdGo;
    QPushButton *cmdQuit;

protected:
    void load() override { Log::events() << QStringLiteral("load"); }
    void unload() override { Log::events() << QStringLiteral("unload"); }
};

// Wider and higher than the area the tests open windows in.
class frmWide : public Form {
    Q_OBJECT
public:
    frmWide() : Form(QStringLiteral("frmWide"), 13000, 9500) {}
};

class frmOther : public Form {
    Q_OBJECT
public:
    frmOther() : Form(QStringLiteral("frmOther"), 2000, 1000) {}

protected:
    void unload() override
    {
        // A close handling that presses a button of another window.
        PressButton(form<frmSample>()->cmdGo);
    }
};

// A window that a handler grows or widens: one list lies below it, one to
// its right until then (a list paints its items on a part of its own, as the
// one-row lists of the program do).
class frmGrow : public Form {
    Q_OBJECT
public:
    frmGrow() : Form(QStringLiteral("frmGrow"), 2000, 600)
    {
        BuildControls(this, {{&cmdGo, "cmdGo", "Go", {120, 120, 900, 375}},
                             {&ListLow, "ListLow", {120, 1200, 900, 255}},
                             {&ListRight, "ListRight", {2400, 120, 900, 255}}},
                      this);
        for (QListWidget *l : {ListLow, ListRight})
            l->addItems({QStringLiteral("1"), QStringLiteral("2")});
    }
    QPushButton *cmdGo;
    QListWidget *ListLow;
    QListWidget *ListRight;
};

// A step that disables its own button and opens the next row; the button
// after it in the tab order closes the window.
class frmSteps : public Form {
    Q_OBJECT
public:
    frmSteps() : Form(QStringLiteral("frmSteps"), 4000, 1000)
    {
        BuildControls(this, {{&cmdStep, "cmdStep", "Step", {120, 120, 900, 375}},
                             {&cmdClose, "cmdClose", "Close", {1200, 120, 900, 375}},
                             {&txtNext, "txtNext", "", {120, 600, 900, 285}, Look(Hidden)},
                             {&txtLow, "txtLow", "", {2400, 900, 900, 285}}},
                      this);
        OnEvent(cmdStep, &QPushButton::clicked, this, [this] {
            cmdStep->setEnabled(false);
            txtNext->show();
            if (handOn)
                moveFocusTo({txtLow, txtNext});
        });
        OnEvent(cmdClose, &QPushButton::clicked, this, [this] { closeForm(); });
    }
    QPushButton *cmdStep;
    QPushButton *cmdClose;
    QLineEdit *txtNext;
    QLineEdit *txtLow;   // below the window's lower edge
    bool handOn = false;
};

// Options and check boxes with their click handling counted.
class frmChoice : public Form {
    Q_OBJECT
public:
    frmChoice() : Form(QStringLiteral("frmChoice"), 3000, 2000)
    {
        for (int i = 0; i < 3; ++i) {
            Option[i] = new QRadioButton(QStringLiteral("Option %1").arg(i), this);
            OnEvent(Option[i], &QRadioButton::clicked, this, [this, i] { ++optionClicks[i]; });
        }
        Check1 = new QCheckBox(QStringLiteral("Check"), this);
        OnEvent(Check1, &QCheckBox::clicked, this, [this](bool on) { checkClicks << on; });
    }
    QRadioButton *Option[3];
    QCheckBox *Check1;
    int optionClicks[3] = {0, 0, 0};
    QList<bool> checkClicks;
};

// Rows in and out of sight: one partly and one wholly below the window's
// lower edge, one beyond its right edge, a hidden and a disabled control,
// and in the tab order after them all one more in sight.
class frmRows : public Form {
    Q_OBJECT
public:
    frmRows() : Form(QStringLiteral("frmRows"), 3000, 900)
    {
        BuildControls(this, {{&cmdTop, "cmdTop", "Top", {120, 120, 900, 375}},
                             {&txtHidden, "txtHidden", "", {1200, 120, 600, 285}, Look(Hidden)},
                             {&cmdOff, "cmdOff", "Off", {2040, 120, 900, 375}, Look(Disabled)},
                             {&txtCut, "txtCut", "", {120, 720, 900, 285}},
                             {&cmdLow, "cmdLow", "Low", {120, 1200, 900, 375}},
                             {&txtRight, "txtRight", "", {2400, 600, 900, 285}},
                             {&cmdLast, "cmdLast", "Last", {1200, 480, 900, 375}}},
                      this);
        OnEvent(cmdLow, &QPushButton::clicked, this, [this] { ++lowPresses; });
    }
    QPushButton *cmdTop, *cmdOff, *cmdLow, *cmdLast;
    QLineEdit *txtHidden, *txtCut, *txtRight;
    int lowPresses = 0;
};

// The same first row out of sight, first in the tab order.
class frmLowFirst : public Form {
    Q_OBJECT
public:
    frmLowFirst() : Form(QStringLiteral("frmLowFirst"), 3000, 600)
    {
        BuildControls(this, {{&cmdLow, "cmdLow", "Low", {120, 1200, 900, 375}},
                             {&txtName, "txtName", "", {120, 120, 900, 285}}},
                      this);
    }
    QPushButton *cmdLow;
    QLineEdit *txtName;
};

// A window that takes the focus back: a safe box, a plain button and one
// that throws work away, and a cancel button.
class frmBack : public Form {
    Q_OBJECT
public:
    frmBack() : Form(QStringLiteral("frmBack"), 4000, 900)
    {
        BuildControls(this, {{&txtSafe, "txtSafe", "", {120, 120, 900, 285}},
                             {&cmdPlain, "cmdPlain", "Plain", {1200, 120, 900, 375}},
                             {&cmdDiscard, "cmdDiscard", "Discard", {2160, 120, 900, 375}},
                             {&cmdCancel, "cmdCancel", "Cancel", {3000, 120, 900, 375}, Look(CancelButton)}},
                      this);
        setFocusReturn({txtSafe}, {cmdDiscard});
        for (QPushButton *b : {cmdPlain, cmdDiscard, cmdCancel})
            OnEvent(b, &QPushButton::clicked, this, [this, b] { presses << b->objectName(); });
    }
    QLineEdit *txtSafe;
    QPushButton *cmdPlain, *cmdDiscard, *cmdCancel;
    QStringList presses;
};

class frmAside : public Form {
    Q_OBJECT
public:
    frmAside() : Form(QStringLiteral("frmAside"), 2000, 900)
    {
        BuildControls(this, {{&txtAside, "txtAside", "", {120, 120, 900, 285}}}, this);
    }
    QLineEdit *txtAside;
};

// Wider and higher than the area, with a control in each far corner.
class frmFar : public Form {
    Q_OBJECT
public:
    frmFar() : Form(QStringLiteral("frmFar"), 13000, 9500)
    {
        BuildControls(this, {{&cmdNear, "cmdNear", "Near", {120, 120, 900, 375}},
                             {&txtFar, "txtFar", "", {11400, 9000, 1200, 285}}},
                      this);
    }
    QPushButton *cmdNear;
    QLineEdit *txtFar;
};

// A window whose handlers throw what a handler may throw.
enum class Throws { ModelIndex, StdException, Other };

void throwIt(Throws what)
{
    switch (what) {
    case Throws::ModelIndex: (void)Model().ComponentNames(MaxComponents + 1); break;
    case Throws::StdException: throw std::runtime_error("bad count");
    case Throws::Other: throw 42;
    }
}

struct Faults {
    static Faults &now()
    {
        static Faults f;
        return f;
    }
    Throws what = Throws::StdException;
    bool inLoad = false;
    bool inUnload = false;
};

class frmFaulty : public Form {
    Q_OBJECT
public:
    frmFaulty() : Form(QStringLiteral("frmFaulty"), 3000, 2000)
    {
        cmdBad = new QPushButton(QStringLiteral("Bad"), this);
        OnEvent(cmdBad, &QPushButton::clicked, this, [] { throwIt(Faults::now().what); });
        // Connected plainly: PressButton is a boundary of its own.
        cmdPlain = new QPushButton(QStringLiteral("Plain"), this);
        connect(cmdPlain, &QPushButton::clicked, this, [] { throwIt(Faults::now().what); });
        cmdGood = new QPushButton(QStringLiteral("Good"), this);
        OnEvent(cmdGood, &QPushButton::clicked, this, [this] { ++goodClicks; });
    }
    QPushButton *cmdBad;
    QPushButton *cmdPlain;
    QPushButton *cmdGood;
    int goodClicks = 0;
    bool loaded = false;

protected:
    void load() override
    {
        if (Faults::now().inLoad)
            throwIt(Faults::now().what);
        loaded = true;
    }
    void unload() override
    {
        Log::events() << QStringLiteral("unload");
        if (Faults::now().inUnload)
            throwIt(Faults::now().what);
    }
};

} // namespace

Q_DECLARE_METATYPE(Throws)

class TestForms : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Log::events().clear();
        fixture_.begin(tvtest::NoPictures, QSize(800, 600));
    }
    void cleanup()
    {
        fixture_.end();
    }

    void firstTouchCreatesAndLoadsOnce()
    {
        frmSample *a = form<frmSample>();
        frmSample *b = form<frmSample>();
        QCOMPARE(a, b);
        QCOMPARE(Log::events(), QStringList{QStringLiteral("load")});
        QVERIFY(!a->frame()->isVisible());
        a->showForm();
        QVERIFY(a->frame()->isVisible());
        QCOMPARE(areaFixture->area()->subWindowList().size(), 1);
    }

    void everyCloseRunsCloseHandlingAndNextTouchIsFresh_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("closeForm") << 0;
        QTest::newRow("close box") << 1;
        QTest::newRow("own button") << 2;
        QTest::newRow("program end") << 3;
    }
    void everyCloseRunsCloseHandlingAndNextTouchIsFresh()
    {
        QFETCH(int, how);
        frmSample *a = form<frmSample>();
        a->showForm();
        QPointer<frmSample> guard(a);
        switch (how) {
        case 0: a->closeForm(); break;
        case 1: a->frame()->close(); break;
        case 2: PressButton(a->cmdQuit); break;
        case 3: CloseAllForms(); break;
        }
        QCOMPARE(Log::events(), (QStringList{QStringLiteral("load"), QStringLiteral("unload")}));
        QCOMPARE(existingForm<frmSample>(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        frmSample *b = form<frmSample>();
        QVERIFY(b != nullptr);
        QCOMPARE(Log::events().count(QStringLiteral("load")), 2);
    }

    void windowLargerThanAreaOpensWithItsTopLeftCornerInSight()
    {
        // Another window first, so that the area has to look for room.
        form<frmSample>()->showForm();
        frmWide *w = form<frmWide>();
        w->showForm();
        const QRect r = w->frame()->geometry();
        QVERIFY2(r.left() >= 0 && r.top() >= 0,
                 qPrintable(QStringLiteral("placed at %1, %2").arg(r.left()).arg(r.top())));
        QVERIFY(r.width() > areaFixture->area()->viewport()->width());
    }

    void areaScrollsWhileAWindowReachesBeyondIt_data()
    {
        QTest::addColumn<bool>("wide");
        QTest::newRow("a window that fits") << false;
        QTest::newRow("a window wider and higher than the area") << true;
    }
    void areaScrollsWhileAWindowReachesBeyondIt()
    {
        QFETCH(bool, wide);
        QMdiArea *area = areaFixture->area();
        frmSample *small = form<frmSample>();
        small->showForm();
        Form *w = small;
        if (wide) {
            w = form<frmWide>();
            w->showForm();
        }
        QTRY_COMPARE(area->horizontalScrollBar()->isVisible(), wide);
        QTRY_COMPARE(area->verticalScrollBar()->isVisible(), wide);
        if (!wide)
            return;
        // Scrolled to its ends, the far sides of the window come into view.
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        const QRect r = w->frame()->geometry();
        QVERIFY2(r.right() < area->viewport()->width() && r.bottom() < area->viewport()->height(),
                 qPrintable(QStringLiteral("right %1, bottom %2").arg(r.right()).arg(r.bottom())));
        // A window brought to the front while the area is scrolled keeps its
        // place, out of sight as it is.
        const QPoint scrolled = small->frame()->pos();
        QVERIFY(scrolled.x() < 0);
        small->showForm();
        QCOMPARE(small->frame()->pos(), scrolled);
        // Once the window has gone, so have the scroll bars.
        w->closeForm();
        QTRY_VERIFY(!area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible());
    }

    void aWindowAHandlerGrowsIsPaintedWhole_data()
    {
        QTest::addColumn<int>("width");    // whole window, twips; 0 unchanged
        QTest::addColumn<int>("height");
        QTest::newRow("higher") << 0 << 2400;
        QTest::newRow("wider") << 4000 << 0;
        QTest::newRow("wider and higher") << 4000 << 2400;
    }
    void aWindowAHandlerGrowsIsPaintedWhole()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QVERIFY(QTest::qWaitForWindowExposed(areaFixture->area()));
        frmGrow *w = form<frmGrow>();
        w->showForm();
        QVERIFY(tvtest::ShownAsRepainted(w->frame()));
        if (width)
            w->setWindowWidthTwips(width);
        if (height)
            w->setWindowHeightTwips(height);
        QVERIFY(tvtest::ShownAsRepainted(w->frame()));
    }

    void aHandlerThatDisablesTheFocusedButtonLeavesNoTrap_data()
    {
        QTest::addColumn<bool>("handOn");
        QTest::newRow("the handler hands the focus on") << true;
        QTest::newRow("the handler names no control") << false;
    }
    void aHandlerThatDisablesTheFocusedButtonLeavesNoTrap()
    {
        QFETCH(bool, handOn);
        QApplication::setActiveWindow(areaFixture->area());
        QVERIFY(QTest::qWaitForWindowActive(areaFixture->area()));
        frmSteps *w = form<frmSteps>();
        w->handOn = handOn;
        w->showForm();
        w->cmdStep->setFocus();
        QTest::keyClick(w->cmdStep, Qt::Key_Space);
        QVERIFY(!w->cmdStep->isEnabled());
        // Never the button after it; a control out of sight is passed over.
        QCOMPARE(QApplication::focusWidget(), handOn ? static_cast<QWidget *>(w->txtNext) : w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(existingForm<frmSteps>(), w);
        QVERIFY(!w->isClosing());
    }

    // Tab and Shift+Tab visit only the controls in sight, in the tab order;
    // the rows the window grows over join the order in their place.
    void tabPassesByWhatIsOutOfSight_data()
    {
        QTest::addColumn<int>("width");    // whole window, twips; 0 unchanged
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("shrunkBack");   // and then back to the design size
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("design size") << 0 << 0 << false << QStringList{"cmdTop", "cmdLast"};
        QTest::newRow("higher, the cut row whole") << 0 << 1600 << false << QStringList{"cmdTop", "txtCut", "cmdLast"};
        QTest::newRow("higher still") << 0 << 2200 << false
                                      << QStringList{"cmdTop", "txtCut", "cmdLow", "cmdLast"};
        QTest::newRow("wider") << 3500 << 0 << false << QStringList{"cmdTop", "txtRight", "cmdLast"};
        QTest::newRow("grown, then back") << 3500 << 2200 << true << QStringList{"cmdTop", "cmdLast"};
    }
    void tabPassesByWhatIsOutOfSight()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, shrunkBack);
        QFETCH(QStringList, chain);
        QApplication::setActiveWindow(areaFixture->area());
        QVERIFY(QTest::qWaitForWindowActive(areaFixture->area()));
        frmRows *w = form<frmRows>();
        w->showForm();
        if (width)
            w->setWindowWidthTwips(width);
        if (height)
            w->setWindowHeightTwips(height);
        if (shrunkBack) {
            w->setWindowWidthTwips(3090);
            w->setWindowHeightTwips(1380);
        }
        QCOMPARE(tvtest::TabChain(w), chain);
        std::reverse(chain.begin(), chain.end());
        QCOMPARE(tvtest::TabChain(w, true), chain);
    }

    // However the focus is sent to a control out of sight, it does not stay
    // there, and no key reaches that control.
    void noKeyReachesAControlOutOfSight_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("focus");   // where the focus is then
        QTest::newRow("set in code") << 0 << "frmRows";
        QTest::newRow("named by a handler") << 1 << "frmRows";
        QTest::newRow("the window shrinks under it") << 2 << "frmRows";
        QTest::newRow("Tab from the first control") << 3 << "cmdLast";
    }
    void noKeyReachesAControlOutOfSight()
    {
        QFETCH(int, how);
        QFETCH(QString, focus);
        QApplication::setActiveWindow(areaFixture->area());
        QVERIFY(QTest::qWaitForWindowActive(areaFixture->area()));
        frmRows *w = form<frmRows>();
        w->showForm();
        w->setFocus();
        switch (how) {
        case 0: w->cmdLow->setFocus(); break;
        case 1: w->moveFocusTo({w->cmdLow}); break;
        case 2:
            w->setWindowHeightTwips(2200);
            w->cmdLow->setFocus();
            QCOMPARE(QApplication::focusWidget(), w->cmdLow);
            w->setWindowHeightTwips(1380);
            break;
        case 3:
            w->cmdTop->setFocus();
            QTest::keyClick(w->cmdTop, Qt::Key_Tab);
            break;
        }
        QWidget *now = QApplication::focusWidget();
        QVERIFY(now);
        QCOMPARE(now->objectName(), focus);
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(w->lowPresses, 0);
    }

    // The first activation gives the focus to the first control in sight,
    // in the area and as a window of its own (where Qt chooses it).
    void theFirstFocusIsInSight_data()
    {
        QTest::addColumn<bool>("inArea");
        QTest::newRow("in the area") << true;
        QTest::newRow("a window of its own") << false;
    }
    void theFirstFocusIsInSight()
    {
        QFETCH(bool, inArea);
        if (!inArea)
            SetFormArea(nullptr);
        QApplication::setActiveWindow(areaFixture->area());
        QVERIFY(QTest::qWaitForWindowActive(areaFixture->area()));
        frmLowFirst *w = form<frmLowFirst>();
        w->showForm();
        QVERIFY(QTest::qWaitForWindowActive(w->window()));
        QCOMPARE(QApplication::focusWidget(), w->txtName);
        SetFormArea(areaFixture->area());
    }

    // A window that takes the focus back, when the window over it closes or
    // when it is brought to the front, gives it to the control that had it,
    // unless that throws work away or is out of reach; then to its safe
    // control, else keeps it itself. Enter there presses nothing.
    void aWindowTakesTheFocusBack_data()
    {
        QTest::addColumn<QString>("before");   // the control with the focus
        QTest::addColumn<QString>("meanwhile");   // what happens to it
        QTest::addColumn<bool>("close");   // the other window closes, or this one comes to the front
        QTest::addColumn<QString>("after");
        QTest::newRow("the control that had it") << "cmdPlain" << "" << true << "cmdPlain";
        QTest::newRow("brought to the front") << "cmdPlain" << "" << false << "cmdPlain";
        QTest::newRow("a button that discards work") << "cmdDiscard" << "" << true << "txtSafe";
        QTest::newRow("the cancel button") << "cmdCancel" << "" << true << "txtSafe";
        QTest::newRow("disabled meanwhile") << "cmdPlain" << "disable" << true << "txtSafe";
        QTest::newRow("hidden meanwhile") << "cmdPlain" << "hide" << true << "txtSafe";
        QTest::newRow("no control had it") << "frmBack" << "" << true << "txtSafe";
        QTest::newRow("no safe control in reach") << "cmdDiscard" << "disable safe" << true << "frmBack";
    }
    void aWindowTakesTheFocusBack()
    {
        QFETCH(QString, before);
        QFETCH(QString, meanwhile);
        QFETCH(bool, close);
        QFETCH(QString, after);
        QApplication::setActiveWindow(areaFixture->area());
        QVERIFY(QTest::qWaitForWindowActive(areaFixture->area()));
        frmBack *w = form<frmBack>();
        w->showForm();
        QWidget *had = before == w->objectName() ? static_cast<QWidget *>(w) : w->findChild<QWidget *>(before);
        QVERIFY(had);
        had->setFocus();
        QCOMPARE(QApplication::focusWidget(), had);
        frmAside *aside = form<frmAside>();
        aside->showForm();
        QVERIFY(aside->isAncestorOf(QApplication::focusWidget()));
        if (meanwhile == "disable")
            had->setEnabled(false);
        else if (meanwhile == "hide")
            had->hide();
        else if (meanwhile == "disable safe")
            w->txtSafe->setEnabled(false);
        if (close)
            aside->closeForm();
        else
            w->showForm();
        QWidget *now = QApplication::focusWidget();
        QVERIFY(now);
        QCOMPARE(now->objectName(), after);
        QTest::keyClick(now, Qt::Key_Return);
        QTest::keyClick(now, Qt::Key_Space);
        const QStringList pressed = after == "cmdPlain" ? QStringList{"cmdPlain", "cmdPlain"} : QStringList();
        QCOMPARE(w->presses, pressed);
    }

    // Tab scrolls the area just enough to show the control it moves to;
    // a click scrolls nothing.
    void tabScrollsTheAreaJustEnough()
    {
        QMdiArea *area = areaFixture->area();
        QApplication::setActiveWindow(area);
        QVERIFY(QTest::qWaitForWindowActive(area));
        frmFar *w = form<frmFar>();
        w->showForm();
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible() && area->verticalScrollBar()->isVisible());
        auto inView = [area](QWidget *c) { return QRect(c->mapTo(area->viewport(), QPoint(0, 0)), c->size()); };
        const QRect view = area->viewport()->rect();
        w->cmdNear->setFocus();
        QVERIFY(!view.contains(inView(w->txtFar)));
        QTest::keyClick(w->cmdNear, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->txtFar);
        QCOMPARE(inView(w->txtFar).bottomRight(), view.bottomRight());
        QTest::keyClick(w->txtFar, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w->cmdNear);
        QCOMPARE(inView(w->cmdNear).topLeft(), view.topLeft());
        const int h = area->horizontalScrollBar()->value(), v = area->verticalScrollBar()->value();
        QTest::mouseClick(w->txtFar, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(QApplication::focusWidget(), w->txtFar);
        QCOMPARE(area->horizontalScrollBar()->value(), h);
        QCOMPARE(area->verticalScrollBar()->value(), v);
    }

    void aClickOnTheSetOptionRunsNothing_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("mouse") << 0;
        QTest::newRow("space bar") << 1;
        QTest::newRow("Enter on the option") << 2;
    }
    void aClickOnTheSetOptionRunsNothing()
    {
        QFETCH(int, how);
        frmChoice *w = form<frmChoice>();
        w->showForm();
        auto userClick = [how](QRadioButton *o) {
            switch (how) {
            case 0: QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, o->height() / 2)); break;
            case 1: QTest::keyClick(o, Qt::Key_Space); break;
            case 2: o->setFocus(); QTest::keyClick(o, Qt::Key_Return); break;
            }
        };
        auto clicks = [w] { return QList<int>{w->optionClicks[0], w->optionClicks[1], w->optionClicks[2]}; };
        userClick(w->Option[0]);
        QVERIFY(w->Option[0]->isChecked());
        QCOMPARE(clicks(), (QList<int>{1, 0, 0}));
        userClick(w->Option[0]);
        QCOMPARE(clicks(), (QList<int>{1, 0, 0}));
        userClick(w->Option[1]);
        userClick(w->Option[0]);
        QCOMPARE(clicks(), (QList<int>{2, 1, 0}));
        // Pressed in code the set option runs its handling, and the user's
        // next click on it still runs nothing.
        SetChecked(w->Option[0]);
        PressButton(w->Option[0]);
        QCOMPARE(clicks(), (QList<int>{4, 1, 0}));
        userClick(w->Option[0]);
        QCOMPARE(clicks(), (QList<int>{4, 1, 0}));
    }

    void pressRunsHandlerOfDisabledOrHiddenButton()
    {
        frmSample *a = form<frmSample>();
        a->cmdGo->setEnabled(false);
        PressButton(a->cmdGo);
        a->cmdGo->setEnabled(true);
        a->cmdGo->hide();
        PressButton(a->cmdGo);
        QCOMPARE(Log::events().count(QStringLiteral("go")), 2);
        // A real click on a disabled button does nothing.
        a->cmdGo->show();
        a->cmdGo->setEnabled(false);
        a->cmdGo->click();
        QCOMPARE(Log::events().count(QStringLiteral("go")), 2);
    }

    void closeHandlingMayPressAnotherWindow()
    {
        form<frmOther>()->showForm();
        CloseAllForms();
        QVERIFY(Log::events().contains(QStringLiteral("go")));
        QVERIFY(Form::openForms().empty());
    }

    void enterPressesDefaultButton()
    {
        frmSample *a = form<frmSample>();
        a->showForm();
        // From a text box Enter reaches the default button ...
        a->txtName->setFocus();
        QTest::keyClick(a->txtName, Qt::Key_Return);
        QVERIFY(Log::events().contains(QStringLiteral("unload")));
        QVERIFY(!Log::events().contains(QStringLiteral("go")));
        // ... but a button with the focus takes it itself.
        frmSample *b = form<frmSample>();
        b->showForm();
        b->cmdGo->setFocus();
        QTest::keyClick(b->cmdGo, Qt::Key_Return);
        QVERIFY(Log::events().contains(QStringLiteral("go")));
        QCOMPARE(existingForm<frmSample>(), b);
    }

    void sizeSetIsWholeWindow()
    {
        // Caption and borders add 480 twips to the height, the side borders
        // 45 on each side to the width.
        frmSample *a = form<frmSample>();
        QCOMPARE(a->windowWidthTwips(), 3090);
        QCOMPARE(a->windowHeightTwips(), 2480);
        a->setWindowHeightTwips(2840);
        QCOMPARE(a->height(), TwipsToPx(2360));
        QCOMPARE(a->windowHeightTwips(), 2840);
        QCOMPARE(a->width(), TwipsToPx(3000));
        a->setWindowWidthTwips(5745);
        QCOMPARE(a->width(), TwipsToPx(5655));
        QCOMPARE(a->windowWidthTwips(), 5745);
    }

    void clickLabelAnswersOnlyWhileEnabled()
    {
        QWidget parent;
        ClickLabel label(QStringLiteral("ImgX"), &parent);
        label.resize(50, 20);
        parent.show();
        int clicks = 0;
        connect(&label, &ClickLabel::clicked, [&] { ++clicks; });
        QTest::mouseClick(&label, Qt::LeftButton);
        label.setEnabled(false);
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QCOMPARE(label.accessibleName(), QStringLiteral("ImgX"));
    }

    // ---- Options and check boxes set in code.

    void setCheckedRunsClickHandling_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("disabled");
        QTest::newRow("shown, enabled") << false << false;
        QTest::newRow("hidden") << true << false;
        QTest::newRow("disabled") << false << true;
        QTest::newRow("hidden and disabled") << true << true;
    }
    void setCheckedRunsClickHandling()
    {
        QFETCH(bool, hidden);
        QFETCH(bool, disabled);
        frmChoice *w = form<frmChoice>();
        w->showForm();
        for (QAbstractButton *b : {static_cast<QAbstractButton *>(w->Option[0]), static_cast<QAbstractButton *>(w->Option[1]),
                                   static_cast<QAbstractButton *>(w->Option[2]), static_cast<QAbstractButton *>(w->Check1)}) {
            b->setVisible(!hidden);
            b->setEnabled(!disabled);
        }
        auto states = [w] {
            return QList<bool>{w->Option[0]->isChecked(), w->Option[1]->isChecked(), w->Option[2]->isChecked()};
        };
        auto clicks = [w] { return QList<int>{w->optionClicks[0], w->optionClicks[1], w->optionClicks[2]}; };

        // An option set on clears the others and runs its own handling once.
        SetChecked(w->Option[1]);
        QCOMPARE(states(), (QList<bool>{false, true, false}));
        QCOMPARE(clicks(), (QList<int>{0, 1, 0}));
        SetChecked(w->Option[2], true);
        QCOMPARE(states(), (QList<bool>{false, false, true}));
        QCOMPARE(clicks(), (QList<int>{0, 1, 1}));
        // Set on again while on: its handling runs again.
        SetChecked(w->Option[2], true);
        QCOMPARE(clicks(), (QList<int>{0, 1, 2}));
        // Set off: cleared, nothing runs, and no other option takes its place.
        SetChecked(w->Option[2], false);
        QCOMPARE(states(), (QList<bool>{false, false, false}));
        QCOMPARE(clicks(), (QList<int>{0, 1, 2}));
        // The group stays exclusive afterwards.
        SetChecked(w->Option[0]);
        SetChecked(w->Option[1]);
        QCOMPARE(states(), (QList<bool>{false, true, false}));

        // A check box runs its handling on a change of value only.
        SetChecked(w->Check1, true);
        SetChecked(w->Check1, true);
        SetChecked(w->Check1, false);
        SetChecked(w->Check1, false);
        QCOMPARE(w->checkClicks, (QList<bool>{true, false}));
        QVERIFY(!w->Check1->isChecked());
    }

    void aRealClickOnAnOptionRunsItsHandlingOnce()
    {
        frmChoice *w = form<frmChoice>();
        w->showForm();
        QTest::mouseClick(w->Option[0], Qt::LeftButton, {}, QPoint(5, w->Option[0]->height() / 2));
        QCOMPARE(w->optionClicks[0], 1);
        QVERIFY(w->Option[0]->isChecked());
    }

    // ---- The handler boundary.

    void handlerBoundary_data()
    {
        QTest::addColumn<Throws>("what");
        QTest::addColumn<int>("where");   // 0 click, 1 PressButton, 2 load, 3 unload
        const struct {
            const char *name;
            Throws what;
        } kinds[] = {{"model index error", Throws::ModelIndex},
                     {"std::exception", Throws::StdException},
                     {"not a std::exception", Throws::Other}};
        const char *places[] = {"click", "PressButton", "load", "unload"};
        for (const auto &k : kinds)
            for (int where = 0; where < 4; ++where)
                QTest::addRow("%s in %s", k.name, places[where]) << k.what << where;
    }
    void handlerBoundary()
    {
        QFETCH(Throws, what);
        QFETCH(int, where);
        tvtest::MessageRecorder &messages = *fixture_.messages;
        Faults::now() = Faults{what, where == 2, where == 3};
        frmFaulty *w = form<frmFaulty>();
        w->showForm();
        switch (where) {
        case 0: QTest::mouseClick(w->cmdBad, Qt::LeftButton); break;
        case 1: PressButton(w->cmdPlain); break;
        case 2: break;
        case 3: w->closeForm(); break;
        }
        QCOMPARE(messages.take(), tvtest::MessageRecorder::fileError());
        if (where == 3) {
            // The close went on: the window is gone and the next touch is fresh.
            QCOMPARE(existingForm<frmFaulty>(), nullptr);
            Faults::now() = Faults{};
            QVERIFY(form<frmFaulty>()->loaded);
            return;
        }
        QCOMPARE(w->loaded, where != 2);
        // The window stays usable: its handlers run and it closes once.
        QTest::mouseClick(w->cmdGood, Qt::LeftButton);
        QCOMPARE(w->goodClicks, 1);
        QVERIFY(w->isVisible());
        w->closeForm();
        QCOMPARE(Log::events().count(QStringLiteral("unload")), 1);
    }

private:
    tvtest::WindowFixture fixture_;
    // The fixture's area by the name the tests know it by.
    std::optional<tvtest::FormAreaFixture> &areaFixture = fixture_.area;
};

TV_GUI_TEST_MAIN(TestForms)
#include "tst_forms.moc"
