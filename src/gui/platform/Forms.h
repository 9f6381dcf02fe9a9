#pragma once
// The window runtime every window of the program follows:
// - a window exists at most once; the first touch (form<F>()) creates it and
//   runs its load handling at once;
// - it is a child of the main window's multiple-document area (a top-level
//   window where no area is set, as in tests of one window);
// - showing it brings it to the front;
// - a close by any way (its buttons, its close box, program end) runs its
//   close handling once and destroys it, so the next touch starts fresh;
// - PressButton runs a button's handler at once, also when the button is
//   hidden or disabled;
// - it draws with the program's colours (tv::ProgramPalette), which the
//   application takes when the multiple-document area is set;
// - design sizes are client areas in twips; a height that a handler sets is
//   the whole window's, of which caption and borders take 480 twips;
// - the multiple-document area shows scroll bars while a window reaches
//   beyond it;
// - a control with the focus that a handler disables or hides leaves the
//   focus to its window, never to the next button of the tab order; the
//   handler hands it on (moveFocusTo) to the control the user needs next;
// - an option button's click handling (OnEvent on its clicked signal) runs
//   when a click sets the option, not for a click on the option already set;
//   SetChecked and PressButton run it in any case.

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

class QAbstractButton;
class QMdiArea;
class QMdiSubWindow;


namespace tv {

class Form : public QWidget {
    Q_OBJECT
public:
    Form(const QString &name, int clientWidthTwips, int clientHeightTwips);
    ~Form() override;

    // Shows the window, or brings it to the front when it shows already.
    void showForm();
    // Closes the window the same way its close box does.
    void closeForm();
    bool isClosing() const { return closing_; }

    void setWindowWidthTwips(int width);
    void setWindowHeightTwips(int height);
    int windowWidthTwips() const;
    int windowHeightTwips() const;
    void moveTwips(int left, int top);

    // Gives the keyboard focus to the first of `next` that the user can use
    // now (shown, enabled and wholly in sight), else to the window itself.
    // Nothing changes while the focus is in another window.
    void moveFocusTo(std::initializer_list<QWidget *> next);

    // Window decorations; set in the constructor, before the window is shown.
    void setCloseBox(bool on);

    // Enter presses the default button unless the focus is on another button;
    // Esc presses the cancel button.
    void setDefaultButton(QPushButton *b) { defaultButton_ = b; }
    void setCancelButton(QPushButton *b) { cancelButton_ = b; }

    // The widget that frames the window: its multiple-document child window,
    // or the form itself when it is a top-level window.
    QWidget *frame() const;

    // Every window that exists, in creation order.
    static std::vector<Form *> openForms();

protected:
    virtual void load() {}
    virtual void unload() {}
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    template <class F> friend F *form();
    void attach(std::function<void()> detach);
    // load() through the handler boundary.
    void runLoad();
    void applyFrameSize();
    static Qt::WindowFlags frameFlags(bool closeBox);

    std::function<void()> detach_;
    QPointer<QMdiSubWindow> sub_;
    QSize clientTwips_;
    bool closeBox_ = true;
    bool closing_ = false;
    QPointer<QPushButton> defaultButton_;
    QPointer<QPushButton> cancelButton_;
};

// The multiple-document area that windows open in (set by the main window).
void SetFormArea(QMdiArea *area);
QMdiArea *FormArea();

template <class F> QPointer<F> &FormSlot()
{
    static QPointer<F> slot;
    return slot;
}

// The window of class F, created and loaded on first touch.
template <class F> F *form()
{
    QPointer<F> &slot = FormSlot<F>();
    if (!slot) {
        F *f = new F;
        slot = f;
        Form *base = f;
        base->attach([] { FormSlot<F>() = nullptr; });
        base->runLoad();
    }
    return slot.data();
}

// The window of class F if it exists, else nullptr; never creates it.
template <class F> F *existingForm()
{
    return FormSlot<F>().data();
}

// Closes every window, each with its close handling, until none is left.
void CloseAllForms();

// Runs the button's click handler now, as a click would, even when the
// button is hidden or disabled.
void PressButton(QAbstractButton *button);

// Sets an option button or check box in code and runs its click handling, as
// a click would (Qt's setChecked alone runs no click handler), also when the
// control is hidden or disabled:
// - an option button set on clears the others of its group and runs its
//   click handling, even when it was on already; set off it is cleared and
//   runs nothing;
// - a check box runs its click handling when its value changes.
void SetChecked(QAbstractButton *button, bool on = true);

namespace detail {
// The option whose click handling `signal` of `sender` carries, or nullptr:
// the clicked signal of an option button, which from then on is watched for
// clicks that set it.
QAbstractButton *WatchOptionClicks(QAbstractButton *button);
template <class Sender, class Signal>
QAbstractButton *OptionClicked([[maybe_unused]] Sender *sender, [[maybe_unused]] Signal signal)
{
    if constexpr (std::is_base_of_v<QAbstractButton, Sender> &&
                  std::is_same_v<Signal, void (QAbstractButton::*)(bool)>) {
        if (signal == &QAbstractButton::clicked)
            return WatchOptionClicks(sender);
    }
    return nullptr;
}
// Whether the click that reaches the option's handlers now runs them: a
// click by the user only when it set the option; a press in code always.
bool OptionClickRuns(const QAbstractButton *option);
// Calls the handler with the signal's arguments, or with none where it takes
// none.
template <class Handler, class... Args> void CallHandler(const Handler &handler, Args &&...args)
{
    if constexpr (std::is_invocable_v<const Handler &, Args...>)
        handler(std::forward<Args>(args)...);
    else
        handler();
}
} // namespace detail

// The handler boundary: runs one handler of a user event. An exception that
// escapes it (a model index error, a bad count) never reaches the event loop:
// it is reported as a file error and the window stays usable.
void RunHandler(const std::function<void()> &handler) noexcept;

// Connects `signal` of `sender` to `handler` through the handler boundary.
// The handler may take the signal's arguments or none.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection OnEvent(Sender *sender, Signal signal, QObject *context, Handler handler)
{
    QAbstractButton *option = detail::OptionClicked(sender, signal);
    return QObject::connect(sender, signal, context, [handler, option](auto &&...args) {
        if (option && !detail::OptionClickRuns(option))
            return;
        RunHandler([&] { detail::CallHandler(handler, args...); });
    });
}

// The same for a handler that is a member function without arguments.
template <class Sender, class Signal, class Receiver>
QMetaObject::Connection OnEvent(Sender *sender, Signal signal, Receiver *receiver, void (Receiver::*method)())
{
    QAbstractButton *option = detail::OptionClicked(sender, signal);
    return QObject::connect(sender, signal, receiver, [receiver, method, option] {
        if (option && !detail::OptionClickRuns(option))
            return;
        RunHandler([&] { (receiver->*method)(); });
    });
}

// A label or picture that answers a click, only while enabled. Like any
// label it is read by its caption; while it has none (a picture) by its name
// (tv::SetCaption keeps this when the caption changes).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent);
    // A picture named `name`.
    ClickLabel(const QString &name, QWidget *parent);
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace tv
