/*
 * Swaps a pick list and a text box that stand for one value. The value lives only in the box, so
 * text() is empty both before a pick and after "Enter" with nothing typed yet. The field is a
 * child object of its list and is deleted with it, so the window need not keep or free it.
 */
#include "gui/controls/PickerField.h"

#include "gui/platform/Forms.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace tv {

QString PickerField::EnterText() { return QStringLiteral("Enter"); }
QString PickerField::UndefinedText() { return QStringLiteral("Undefined"); }

PickerField::PickerField(Kind kind, ClickLabel *caption, QListWidget *list, QLineEdit *box, QLabel *unit)
    : QObject(list), kind_(kind), caption_(caption), list_(list), box_(box), unit_(unit)
{
    box_->setReadOnly(kind_ == Kind::Choice);
    // A choice field gets its items from its owner through setItems.
    if (kind_ == Kind::Value)
        setItems({EnterText(), UndefinedText()});
    OnEvent(caption_, &ClickLabel::clicked, this, [this] { askAgain(); });
    OnEvent(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (item)
            pick(item->text());
    });
}

void PickerField::setItems(const QStringList &items)
{
    list_->clear();
    list_->addItems(items);
}

QStringList PickerField::items() const
{
    QStringList out;
    for (int i = 0; i < list_->count(); ++i)
        out << list_->item(i)->text();
    return out;
}

void PickerField::askAgain()
{
    box_->clear();
    box_->hide();
    if (unit_)
        unit_->hide();
    list_->show();
}

void PickerField::pick(const QString &text)
{
    list_->hide();
    box_->show();
    // The kind is tested too, so a choice item that happened to read "Enter" would be taken as an
    // ordinary item.
    if (kind_ == Kind::Value && text == EnterText()) {
        box_->clear();
        if (unit_)
            unit_->show();
        box_->setFocus();
        return;
    }
    // The unit label is left alone here: askAgain has hidden it, and "Undefined" needs no unit.
    box_->setText(text);
}

void PickerField::showStored(const QString &text, bool unitShown)
{
    list_->hide();
    box_->show();
    box_->setText(text);
    if (unit_)
        unit_->setVisible(unitShown);
}

QString PickerField::text() const
{
    return box_->text();
}

} // namespace tv
