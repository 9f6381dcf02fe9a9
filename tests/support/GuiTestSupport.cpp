/*
 * Hosts the program's windows in a QMdiArea for tests and reads back what a user would meet:
 * accessible texts, list items, the Tab order and the pixels on the screen. The helpers need a
 * live QApplication, as they work through its focus, event queue and screens.
 */
#include "GuiTestSupport.h"

#include "gui/platform/Forms.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QScreen>
#include <QTest>

namespace tvtest {

FormAreaFixture::FormAreaFixture(QSize size) : area_(new QMdiArea)
{
    area_->resize(size);
    tv::SetFormArea(area_);
    area_->show();
}

FormAreaFixture::~FormAreaFixture()
{
    // The forms go while their area still exists, and the area is unregistered before it is
    // deleted. Deferred deletes are sent by hand, since no event loop may be running here to do
    // it.
    tv::CloseAllForms();
    tv::SetFormArea(nullptr);
    delete area_;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString AccessibleName(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}

QString AccessibleDescription(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Description) : QString();
}

QStringList ListTexts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QStringList TabChain(QWidget *window, bool back)
{
    window->setFocus(Qt::OtherFocusReason);
    QStringList names;
    QWidget *first = nullptr;
    // Bounded, against a chain that never comes round.
    for (int step = 0; step < 100; ++step) {
        QWidget *from = QApplication::focusWidget();
        if (!from)
            break;
        QTest::keyClick(from, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget *now = QApplication::focusWidget();
        // With controls a, b and c the fourth step meets a again and ends the loop, so the result
        // is a, b, c.
        if (!now || now == first || now == window)
            break;
        if (!first)
            first = now;
        names << (window->isAncestorOf(now) ? now->objectName() : QStringLiteral("-"));
        if (now == from)
            break;
    }
    return names;
}

QImage OnScreen(QWidget *w)
{
    QCoreApplication::processEvents();
    QWidget *top = w->window();
    const QPoint at = w->mapTo(top, QPoint(0, 0));
    return top->screen()->grabWindow(top->winId(), at.x(), at.y(), w->width(), w->height()).toImage();
}

bool ShownAsRepainted(QWidget *w)
{
    // A blinking text cursor would tell the two pictures apart.
    QApplication::setCursorFlashTime(0);
    // Taken before the updates below, which only schedule paints; the second OnScreen call carries
    // them out.
    const QImage shown = OnScreen(w);
    // Every control repaints itself, as when the main window is resized.
    w->update();
    for (QWidget *child : w->findChildren<QWidget *>())
        child->update();
    return shown == OnScreen(w);
}

} // namespace tvtest
