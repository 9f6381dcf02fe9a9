#include "platform/Forms.h"

#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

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
    area() = a;
}

QMdiArea *FormArea()
{
    return area().data();
}

Form::Form(const QString &name, int clientWidthTwips, int clientHeightTwips)
{
    setObjectName(name);
    setPalette(ProgramPalette());
    clientTwips_ = QSize(clientWidthTwips, clientHeightTwips);
    applyFrameSize();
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
    setFixedSize(px);
    if (sub_) {
        const QMargins m = sub_->contentsMargins();
        sub_->setFixedSize(px.width() + m.left() + m.right(), px.height() + m.top() + m.bottom());
    }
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
    if (f->isMinimized())
        f->showNormal();
    f->show();
    // The area places a window wider or higher than itself partly above or
    // left of its edge, where no scrolling reaches; keep the caption and the
    // left side in sight, so that a larger main window shows all of it.
    if (sub_ && (f->x() < 0 || f->y() < 0))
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
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto *focusButton = qobject_cast<QAbstractButton *>(focusWidget());
        QAbstractButton *target = focusButton ? focusButton : defaultButton_.data();
        if (target && target->isEnabled() && target->isVisible()) {
            target->click();
            return;
        }
    } else if (event->key() == Qt::Key_Escape && cancelButton_ && cancelButton_->isEnabled()) {
        cancelButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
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

void PressButton(QAbstractButton *button)
{
    if (button)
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
