#include "gui/platform/Forms.h"

#include "gui/platform/Controls.h"
#include "core/platform/Messages.h"
#include "gui/platform/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <exception>

namespace tv {

namespace {
QPointer<QMdiArea> &area()
{
    static QPointer<QMdiArea> a;
    return a;
}

std::vector<QPointer<Form>> &registry()
{
    static std::vector<QPointer<Form>> forms;
    return forms;
}
} // namespace

void SetFormArea(QMdiArea *a)
{
    // The program's colours are the application's, set once: a palette set
    // on each window would be a new one at every opening, and the style
    // would then draw every button and box afresh instead of from its cache.
    static bool coloured = false;
    if (!coloured) {
        QApplication::setPalette(ProgramPalette());
        coloured = true;
    }
    area() = a;
    // Qt's area has no scroll bars; a window that opens partly outside the
    // area would keep its buttons out of reach.
    if (a) {
        a->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        a->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
}

QMdiArea *FormArea()
{
    return area().data();
}

namespace {

// The shift of a view [viewLow, viewHigh] that brings [low, high] into it,
// its low end first where it is larger than the view.
int ShiftToShow(int low, int high, int viewLow, int viewHigh)
{
    if (low < viewLow)
        return low - viewLow;
    if (high > viewHigh)
        return std::min(high - viewHigh, low - viewLow);
    return 0;
}

// Scrolls the multiple-document area just enough to show w whole.
void ShowInArea(QWidget *w)
{
    QMdiArea *a = FormArea();
    if (!a || !a->viewport()->isAncestorOf(w))
        return;
    const QRect view = a->viewport()->rect();
    const QRect at(w->mapTo(a->viewport(), QPoint(0, 0)), w->size());
    if (const int dx = ShiftToShow(at.left(), at.right(), view.left(), view.right()))
        a->horizontalScrollBar()->setValue(a->horizontalScrollBar()->value() + dx);
    if (const int dy = ShiftToShow(at.top(), at.bottom(), view.top(), view.bottom()))
        a->verticalScrollBar()->setValue(a->verticalScrollBar()->value() + dy);
}

} // namespace

Form::Form(const QString &name, int clientWidthTwips, int clientHeightTwips)
{
    setObjectName(name);
    // Built before it joins the area, the window would look its screen up
    // by position for every control that takes its font.
    if (QMdiArea *a = FormArea())
        setScreen(a->screen());
    clientTwips_ = QSize(clientWidthTwips, clientHeightTwips);
    applyFrameSize();
    // One watch over the keyboard focus serves every window.
    static const bool focusWatched = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) { focusMoved(now); });
        return true;
    }();
    (void)focusWatched;
}

Form::~Form() = default;

void Form::attach(std::function<void()> detach)
{
    detach_ = std::move(detach);
    registry().push_back(this);
    if (QMdiArea *a = FormArea()) {
        // The frame gets its decorations as it is made: setting them later
        // makes it anew.
        sub_ = a->addSubWindow(this, frameFlags(closeBox_) | Qt::SubWindow);
        sub_->setObjectName(objectName() + QStringLiteral("Frame"));
        sub_->setAttribute(Qt::WA_DeleteOnClose);
        if (!closeBox_)
            sub_->setSystemMenu(nullptr);
        QObject::connect(sub_, &QMdiSubWindow::windowStateChanged, this,
                         [this](Qt::WindowStates before, Qt::WindowStates now) {
                             if ((now & Qt::WindowActive) && !(before & Qt::WindowActive))
                                 activated();
                         });
        sub_->hide();
    } else {
        setAttribute(Qt::WA_DeleteOnClose);
        setCloseBox(closeBox_);
    }
    applyFrameSize();
}

Qt::WindowFlags Form::frameFlags(bool closeBox)
{
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    return flags;
}

QWidget *Form::frame() const
{
    return sub_ ? static_cast<QWidget *>(sub_.data()) : const_cast<Form *>(this);
}

void Form::setCloseBox(bool on)
{
    closeBox_ = on;
    const Qt::WindowFlags flags = frameFlags(on);
    if (sub_) {
        const bool visible = sub_->isVisible();
        sub_->setWindowFlags(flags | Qt::SubWindow);
        if (!on)
            sub_->setSystemMenu(nullptr);
        if (visible)
            sub_->show();
    } else if (isWindow()) {
        const bool visible = isVisible();
        setWindowFlags(flags | Qt::Window);
        if (visible)
            show();
    }
}

void Form::applyFrameSize()
{
    const QSize px(TwipsToPx(clientTwips_.width()), TwipsToPx(clientTwips_.height()));
    // The frame first: a window that grew inside a frame still at its old
    // size has its new part clipped away from its repaint, and the frame's
    // growth after it repaints only the frame's border, so the new part
    // would stay unpainted until something else repaints the window.
    if (sub_) {
        const QMargins m = sub_->contentsMargins();
        sub_->setFixedSize(px.width() + m.left() + m.right(), px.height() + m.top() + m.bottom());
    }
    setFixedSize(px);
    // A control the window no longer shows leaves the focus to the window,
    // as one that a handler hides does.
    if (QWidget *f = focusHere(); f && f != this && !inReach(f))
        setFocus(Qt::OtherFocusReason);
}

void Form::setWindowWidthTwips(int width)
{
    clientTwips_.setWidth(qMax(0, width - SideBordersTwips));
    applyFrameSize();
}

void Form::setWindowHeightTwips(int height)
{
    clientTwips_.setHeight(qMax(0, height - CaptionAndBorderTwips));
    applyFrameSize();
}

int Form::windowWidthTwips() const
{
    return clientTwips_.width() + SideBordersTwips;
}

int Form::windowHeightTwips() const
{
    return clientTwips_.height() + CaptionAndBorderTwips;
}

void Form::moveTwips(int left, int top)
{
    frame()->move(TwipsToPx(left), TwipsToPx(top));
}

void Form::showForm()
{
    QWidget *f = frame();
    const bool opening = !f->isVisible();
    if (f->isMinimized())
        f->showNormal();
    f->show();
    // The area places a window wider or higher than itself partly above or
    // left of its edge; keep the caption and the left side in sight. A window
    // already open keeps its place: it lies left or above while the area is
    // scrolled.
    if (sub_ && opening && (f->x() < 0 || f->y() < 0))
        f->move(qMax(0, f->x()), qMax(0, f->y()));
    f->raise();
    if (sub_ && FormArea())
        FormArea()->setActiveSubWindow(sub_);
    else
        f->activateWindow();
}

void Form::closeForm()
{
    frame()->close();
}

void Form::closeEvent(QCloseEvent *event)
{
    if (!closing_) {
        closing_ = true;
        RunHandler([this] { unload(); });
        if (detach_)
            detach_();
        auto &forms = registry();
        forms.erase(std::remove(forms.begin(), forms.end(), QPointer<Form>(this)), forms.end());
    }
    event->accept();
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // Keys press only buttons the user sees.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto *focusButton = qobject_cast<QAbstractButton *>(focusWidget());
        QAbstractButton *target = focusButton ? focusButton : defaultButton_.data();
        if (target && inReach(target)) {
            target->click();
            return;
        }
    } else if (event->key() == Qt::Key_Escape && cancelButton_ && inReach(cancelButton_)) {
        cancelButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Form::focusNextPrevChild(bool next)
{
    if (!isVisible())
        return QWidget::focusNextPrevChild(next);
    // Qt passes the focus of a control that is disabled or hidden along the
    // tab order, where the next control may be a button that closes the
    // window: Enter would press it. The window keeps the focus instead
    // (unless it is closing itself).
    QWidget *f = focusWidget();
    if (f && f != this && (!f->isEnabled() || !f->isVisible())) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Tab and Shift+Tab: the next control in reach, wrapping round within
    // the window; the controls out of sight are passed by.
    QWidget *from = f ? f : this;
    if (QWidget *to = nextInReach(from, next, false)) {
        to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        ShowInArea(to);
    } else if (!inReach(from)) {
        setFocus(Qt::OtherFocusReason);
    }
    return true;
}

bool Form::inReach(const QWidget *w) const
{
    return w && w != this && isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(this) &&
           (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
           rect().contains(QRect(w->mapTo(this, QPoint(0, 0)), w->size()));
}

QWidget *Form::nextInReach(QWidget *from, bool next, bool returning) const
{
    // The tab order is a ring through every widget of the top-level window;
    // bounded against a broken one.
    QWidget *w = from;
    for (int step = 0; step < 100000; ++step) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return nullptr;
        // A control that hands its focus on (a combo box's edit field) is
        // reached through the one it hands it to.
        if (!w->focusProxy() && (returning ? focusReturnsTo(w) : inReach(w)))
            return w;
    }
    return nullptr;
}

void Form::setFocusReturn(std::initializer_list<QWidget *> safe, std::initializer_list<QWidget *> discarding)
{
    safeFocus_.assign(safe.begin(), safe.end());
    discarding_.assign(discarding.begin(), discarding.end());
}

bool Form::focusReturnsTo(const QWidget *w) const
{
    if (!inReach(w) || w == cancelButton_)
        return false;
    return std::none_of(discarding_.begin(), discarding_.end(), [w](const QPointer<QWidget> &d) { return d == w; });
}

void Form::takeFocusBack(bool opening)
{
    QWidget *to = focusReturnsTo(lastFocus_) ? lastFocus_.data() : nullptr;
    for (const QPointer<QWidget> &s : safeFocus_)
        if (!to && focusReturnsTo(s))
            to = s;
    // Opening, the window offers its first control, as Qt would, but only
    // one the user can reach and that throws no work away.
    if (!to && opening)
        to = nextInReach(this, true, true);
    (to ? to : static_cast<QWidget *>(this))->setFocus(Qt::ActiveWindowFocusReason);
}

QWidget *Form::focusHere() const
{
    QWidget *f = QApplication::focusWidget();
    return f && (f == this || isAncestorOf(f)) ? f : nullptr;
}

void Form::activated()
{
    const bool opening = !activatedOnce_;
    activatedOnce_ = true;
    if (closing_)
        return;
    // A click into the window has placed the focus already. Otherwise the
    // window chooses before Qt does: Qt would give it back to the control
    // that had it even where that is out of reach now, or to the first
    // control of the tab order even where that discards work.
    QWidget *f = QApplication::focusWidget();
    if (f && sub_ && (f == sub_ || sub_->isAncestorOf(f)))
        return;
    takeFocusBack(opening);
}

void Form::focusMoved(QWidget *now)
{
    Form *f = nullptr;
    for (QWidget *w = now; w && !f; w = w->parentWidget()) {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w)) {
            f = qobject_cast<Form *>(sub->widget());
            break;
        }
        f = qobject_cast<Form *>(w);
    }
    if (!f || f->closing_)
        return;
    if (now == f || !f->isAncestorOf(now)) {
        // The window or its frame holds the focus, no control.
        f->lastFocus_ = nullptr;
        return;
    }
    // However the focus got there (Qt's own choice on activation, a control
    // named in code), it never stays on a control the user cannot see.
    if (!f->inReach(now)) {
        f->takeFocusBack(!f->activatedOnce_);
        return;
    }
    f->lastFocus_ = now;
}

void Form::moveFocusTo(std::initializer_list<QWidget *> next)
{
    QWidget *now = QApplication::focusWidget();
    if (!now || (now != this && !isAncestorOf(now)))
        return;
    for (QWidget *w : next) {
        if (inReach(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
}

std::vector<Form *> Form::openForms()
{
    std::vector<Form *> out;
    for (const QPointer<Form> &f : registry())
        if (f && !f->isClosing())
            out.push_back(f.data());
    return out;
}

void CloseAllForms()
{
    // A close handling may touch another window and so create it again; keep
    // closing until nothing is left, with a bound against a window that keeps
    // coming back.
    for (int round = 0; round < 100; ++round) {
        const std::vector<Form *> forms = Form::openForms();
        if (forms.empty())
            return;
        for (Form *f : forms) {
            QPointer<Form> guard(f);
            if (guard && !guard->isClosing())
                guard->closeForm();
        }
    }
}

void Form::runLoad()
{
    RunHandler([this] { load(); });
}

namespace {
// An option's click watch: whether the click under way is the user's and
// whether it set the option.
const char *const ClickWatched = "tvClickWatched";
const char *const ClickByUser = "tvClickByUser";
const char *const ClickSetIt = "tvClickSetIt";

// The next click signal comes from code, not from the user.
void markPressInCode(QAbstractButton *button)
{
    if (button->property(ClickWatched).toBool())
        button->setProperty(ClickByUser, false);
}
} // namespace

namespace detail {

QAbstractButton *WatchOptionClicks(QAbstractButton *button)
{
    if (!qobject_cast<QRadioButton *>(button))
        return nullptr;
    if (!button->property(ClickWatched).toBool()) {
        button->setProperty(ClickWatched, true);
        // Every click of the user, by mouse, key or click(), begins with
        // pressed; a click that sets the option toggles it before clicked.
        QObject::connect(button, &QAbstractButton::pressed, button, [button] {
            button->setProperty(ClickByUser, true);
            button->setProperty(ClickSetIt, false);
        });
        QObject::connect(button, &QAbstractButton::toggled, button, [button](bool on) {
            if (on)
                button->setProperty(ClickSetIt, true);
        });
    }
    return button;
}

bool OptionClickRuns(const QAbstractButton *option)
{
    return !option->property(ClickByUser).toBool() || option->property(ClickSetIt).toBool();
}

} // namespace detail

void PressButton(QAbstractButton *button)
{
    if (!button)
        return;
    markPressInCode(button);
    RunHandler([button] { emit button->clicked(button->isChecked()); });
}

void SetChecked(QAbstractButton *button, bool on)
{
    if (!button)
        return;
    if (qobject_cast<QRadioButton *>(button)) {
        if (!on) {
            // Qt keeps the set button of an exclusive group on; in code an
            // option may be cleared, leaving none of its group set.
            const bool exclusive = button->autoExclusive();
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(exclusive);
            return;
        }
        button->setChecked(true);
    } else {
        if (button->isChecked() == on)
            return;
        button->setChecked(on);
    }
    markPressInCode(button);
    RunHandler([button, on] { emit button->clicked(on); });
}

void RunHandler(const std::function<void()> &handler) noexcept
{
    try {
        handler();
    } catch (const std::exception &e) {
        qWarning("handler failed: %s", e.what());
        ReportFileError();
    } catch (...) {
        qWarning("handler failed");
        ReportFileError();
    }
}

ClickLabel::ClickLabel(QWidget *parent) : QLabel(parent) {}

ClickLabel::ClickLabel(const QString &name, QWidget *parent) : QLabel(parent)
{
    setObjectName(name);
    setAccessibleName(name);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace tv
