#pragma once
// An entry field made of a clickable caption label, a one-row pick list and
// a text box at the list's place. A field waiting for a pick shows its list;
// a pick hides the list and shows the box. A choice field's box is read-only
// and shows the picked item; a value field's list holds "Enter" and
// "Undefined": "Enter" empties the box for a typed number and shows the unit
// label, "Undefined" puts "Undefined" in the box. Clicking the caption label
// asks again. The feed window and every unit data window use it.

#include <QObject>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;

namespace tv {

class ClickLabel;

class PickerField : public QObject {
    Q_OBJECT
public:
    enum class Kind { Choice, Value };

    // The controls exist already (built by the window); the field wires the
    // label's and the list's clicks. `unit` is the value field's unit label.
    PickerField(Kind kind, ClickLabel *caption, QListWidget *list, QLineEdit *box, QLabel *unit = nullptr);

    Kind kind() const { return kind_; }
    ClickLabel *caption() const { return caption_; }
    QListWidget *list() const { return list_; }
    QLineEdit *box() const { return box_; }
    QLabel *unitLabel() const { return unit_; }

    // The list's items; a value field's list is "Enter", "Undefined".
    void setItems(const QStringList &items);
    QStringList items() const;

    // Caption label click: empty the box, hide it (and the unit label),
    // show the list.
    void askAgain();
    // List click on the item `text`.
    void pick(const QString &text);
    // A stored value shown in a re-entry pass: list hidden, box shown.
    void showStored(const QString &text, bool unitShown = false);
    // The box's text as "OK" reads it.
    QString text() const;

    // The texts of a value field's list.
    static QString EnterText();
    static QString UndefinedText();

private:
    Kind kind_;
    ClickLabel *caption_;
    QListWidget *list_;
    QLineEdit *box_;
    QLabel *unit_;
};

} // namespace tv
