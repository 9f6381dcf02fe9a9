#pragma once
// The stream characteristics window: one stream of a presented results
// file, its two ends, phase, temperature, pressure and enthalpy, and per
// component the flow by mass and, on a molar basis, by moles with their
// shares. Every showing starts on a fresh window.

#include "gui/controls/DiagramView.h"
#include "gui/platform/Forms.h"

#include <vector>

class QFrame;
class QLineEdit;

namespace tv {

class frmFlow : public Form {
    Q_OBJECT
public:
    frmFlow();

    QLabel *Lbl1 = nullptr;
    QLabel *Lbl2 = nullptr;
    QLabel *Lbl3 = nullptr;
    QLabel *Lbl4 = nullptr;
    QLabel *Lbl5 = nullptr;
    QLabel *Lbl6 = nullptr;
    QLabel *Lbl21 = nullptr;
    QLabel *Lbl22 = nullptr;
    QLineEdit *TxtMoles = nullptr;
    QLineEdit *TxtWeight = nullptr;
    QLabel *LblMole = nullptr;
    QLabel *LblWght = nullptr;
    QLabel *LblTemp = nullptr;
    QLabel *LblPres = nullptr;
    QLabel *LblEnth = nullptr;
    QPushButton *CmdQuit = nullptr;
    QLabel *LblProd = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QFrame *Line1 = nullptr;
    ControlArray<QLabel, 6 + MaxComponents> Lbl;                 // 7 to 20: component names
    ControlArray<QLineEdit, 6 + 4 * MaxComponents> txtFields;    // 1 to 62
};

// The heading of a shown stream, as the clicked label gives it.
struct StreamHeading {
    QString line1;
    QString value1;
    QString line2;
    enum class Value2 { Text, Hidden, RowTarget } value2Kind = Value2::Text;
    QString value2;   // for Text
};

// Shows the stream rows `rows` of the model (each fill over the one before,
// so the last row stands) under `heading` on a fresh window.
void ShowStreamCharacteristics(const StreamHeading &heading, const std::vector<int> &rows);

// Hides the window without closing it.
void HideStreamCharacteristics();

} // namespace tv
