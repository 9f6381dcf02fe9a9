#pragma once
// The feed stream window: the data of one feed stream (destination unit,
// phase, temperature, pressure, enthalpy, the quantity of every component);
// "OK" checks them, labels the editor's diagram, stores the feed's row and
// closes. In a re-entry pass it opens with the stored feed shown.

#include "gui/controls/DiagramView.h"
#include "gui/controls/PickerField.h"
#include "gui/platform/Forms.h"

#include <memory>

class QFrame;
class QLineEdit;
class QListWidget;

namespace tv {

class frmFeed : public Form {
    Q_OBJECT
public:
    frmFeed();

    QLabel *Lbl1 = nullptr;
    ControlArray<QLineEdit, 6 + MaxComponents> txtFields;   // 1 to 20
    ClickLabel *Lbl2 = nullptr;
    QListWidget *List2 = nullptr;
    ClickLabel *Lbl3 = nullptr;
    QListWidget *List3 = nullptr;
    ClickLabel *Lbl4 = nullptr;
    QListWidget *List4 = nullptr;
    QLabel *LblTemp = nullptr;
    ClickLabel *Lbl5 = nullptr;
    QListWidget *List5 = nullptr;
    QLabel *LblPres = nullptr;
    ClickLabel *Lbl6 = nullptr;
    QListWidget *List6 = nullptr;
    QLabel *LblEnth = nullptr;
    ClickLabel *Lbl22 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLabel *LblMole = nullptr;
    ClickLabel *Lbl21 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLabel *LblWght = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QLabel *LblProd = nullptr;
    QFrame *Line1 = nullptr;
    ControlArray<QLabel, 6 + MaxComponents> Lbl;   // 7 to 20: component names

    // The five pick fields: destination, phase, temperature, pressure,
    // enthalpy (txtFields 2 to 6).
    PickerField *Destination = nullptr;
    PickerField *Phase = nullptr;
    PickerField *Temperature = nullptr;
    PickerField *Pressure = nullptr;
    PickerField *Enthalpy = nullptr;

    std::int16_t FeedAccepted = 0;

protected:
    void load() override;
    void unload() override;

private:
    void ok();
    void totalWeight();
    void totalMoles();
    QStringList quantities() const;
};

} // namespace tv
