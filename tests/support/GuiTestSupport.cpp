#include "GuiTestSupport.h"

#include "platform/Forms.h"
#include "roads/Roads.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QListWidget>
#include <QMdiArea>

namespace tvtest {

void PrepareWindows()
{
    tv::InstallRoads();
}

FormAreaFixture::FormAreaFixture(QSize size) : area_(new QMdiArea)
{
    area_->resize(size);
    tv::SetFormArea(area_);
    area_->show();
}

FormAreaFixture::~FormAreaFixture()
{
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

} // namespace tvtest
