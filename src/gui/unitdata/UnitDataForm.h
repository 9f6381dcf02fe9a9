#pragma once
// The one window class behind every unit data window, "Equipment Data": the
// unit's number and type, a destination picker per process outlet, the
// type's own fields, "OK" and "Cancel". What differs by type comes from the
// type's record (its UnitTypeRow) and its layout (LayoutUnitData, one file
// per type); the rules themselves are in UnitDataRules. The window of type T
// is frmDataType<T>, named frmData01 to frmData22. Its OK labels the diagram
// its road gave it and says which unit's data were accepted.

#include "gui/controls/DiagramView.h"
#include "gui/controls/PickerField.h"
#include "core/model/Codes.h"
#include "gui/platform/FormFamily.h"
#include "gui/platform/Forms.h"
#include "gui/unitdata/UnitDataLayout.h"
#include "core/unitdata/UnitDataRules.h"

#include <QPointer>
#include <array>

class QCheckBox;
class QListWidget;
class QLineEdit;
class QRadioButton;

namespace tv {

class UnitDataForm : public Form {
    Q_OBJECT
public:
    // The type's layout builds its own rows below the frame.
    using Layout = void (*)(UnitDataForm *);
    UnitDataForm(int type, Layout layout);

    const UnitTypeRow &row() const { return row_; }
    int type() const { return row_.type; }

    // The frame.
    QLabel *Lbl1 = nullptr;
    QLabel *Lbl2 = nullptr;
    QPushButton *CmdCancel = nullptr;
    QPushButton *CmdOK = nullptr;
    // TxtFields(k); index k as the window names it, nullptr where it has none.
    std::array<QLineEdit *, MaxUnitColumns + 1> TxtFields{};
    // Lbl<k> and List<k> of the field k, and the picker they form.
    std::array<ClickLabel *, MaxUnitColumns + 1> Lbl{};
    std::array<QListWidget *, MaxUnitColumns + 1> List{};
    std::array<PickerField *, MaxUnitColumns + 1> Picker{};
    // Unit labels beside number boxes.
    QLabel *LblPres = nullptr;
    QLabel *LblTemp = nullptr;
    QLabel *LblTempSteam = nullptr;
    QLabel *LblTempWin = nullptr;
    QLabel *LblTempWout = nullptr;
    QLabel *LblQuan = nullptr;
    QLabel *LblTempWvap = nullptr;
    QLabel *LblTempAirout = nullptr;
    QLabel *LblTempAirin = nullptr;
    // The options that choose what quantity is given, Option1 ...
    std::array<QRadioButton *, 4> Option{};
    // Phases of the outlets: LblPhase<j>, ListPhase<j>, TxtPhase(j).
    std::array<ClickLabel *, MaxOutlets + 1> LblPhase{};
    std::array<QListWidget *, MaxOutlets + 1> ListPhase{};
    std::array<QLineEdit *, MaxOutlets + 1> TxtPhase{};
    std::array<PickerField *, MaxOutlets + 1> PhasePicker{};
    // A component grid: heading, outlet headings, names, boxes TxtCompOut<j>(c).
    QLabel *LblProd = nullptr;
    std::array<QLabel *, MaxOutlets + 1> LblOut{};
    std::array<QLabel *, MaxComponents + 1> LblComp{};
    std::array<std::array<QLineEdit *, MaxComponents + 1>, MaxOutlets + 1> TxtCompOut{};
    // The units label an "Enter"/"Undefined" field k shows after "Enter".
    std::array<QLabel *, MaxUnitColumns + 1> FieldUnit{};
    // The component role boxes: headings and per component three boxes.
    QLabel *LblMis = nullptr;
    QLabel *LblImm = nullptr;
    QLabel *LblNco = nullptr;
    std::array<QCheckBox *, MaxComponents + 1> Checkmis{};
    std::array<QCheckBox *, MaxComponents + 1> Checkimm{};
    std::array<QCheckBox *, MaxComponents + 1> Checknco{};
    // The box of component c for a role, nullptr where the window has none.
    QCheckBox *roleBox(int c, int role) const;
    // A typed value per component, TxtCompSt(c).
    std::array<QLineEdit *, MaxComponents + 1> TxtCompSt{};
    // A mark per component without click handling, Checkh(c).
    std::array<QCheckBox *, MaxComponents + 1> Checkh{};
    // Two check boxes that exclude each other, Check1 and Check2, with their words.
    std::array<QCheckBox *, 3> Check{};
    QLabel *LblEvap = nullptr;
    QLabel *LblCond = nullptr;

    // What the boxes hold, as the OK reads it.
    UnitEntries entries() const;
    // The OK, as a click runs it.
    void ok();

    // The diagram of the flowsheet the window works on, which its OK labels;
    // without one the OK stores nothing.
    void setDiagram(DiagramView *diagram) { diagram_ = diagram; }

signals:
    // The OK's checks passed: the unit's row is stored and its streams are
    // labelled on the diagram; the window closes next.
    void accepted(int unit);

protected:
    void load() override;

private:
    void optionClicked(int k);
    void thermalModeClicked(int k);
    void checkClicked(int k);
    void roleClicked(int c, int role, bool on);

    const UnitTypeRow &row_;
    QPointer<DiagramView> diagram_;
};

// The window of unit type T.
template <int T> class frmDataType : public UnitDataForm {
public:
    frmDataType() : UnitDataForm(T, &LayoutUnitData<T>) {}
};

// Type 5 names its key component and its fraction by their own names.
template <> class frmDataType<5> : public UnitDataForm {
public:
    frmDataType();
    ClickLabel *const LblKeyComp;
    QListWidget *const ListKeyComp;
    QLineEdit *const TxtKeyComp;
    ClickLabel *const LblFrKeyComp;
    QLineEdit *const TxtFrKeyComp;
};

using frmData01 = frmDataType<1>;
using frmData02 = frmDataType<2>;
using frmData03 = frmDataType<3>;
using frmData04 = frmDataType<4>;
using frmData05 = frmDataType<5>;
using frmData06 = frmDataType<6>;
using frmData07 = frmDataType<7>;
using frmData08 = frmDataType<8>;
using frmData09 = frmDataType<9>;
using frmData10 = frmDataType<10>;
using frmData11 = frmDataType<11>;
using frmData12 = frmDataType<12>;
using frmData13 = frmDataType<13>;
using frmData14 = frmDataType<14>;
using frmData15 = frmDataType<15>;
using frmData16 = frmDataType<16>;
using frmData17 = frmDataType<17>;
using frmData18 = frmDataType<18>;
using frmData19 = frmDataType<19>;
using frmData20 = frmDataType<20>;
using frmData21 = frmDataType<21>;
using frmData22 = frmDataType<22>;

// The data windows by unit type number.
using UnitDataWindows = FormFamily<frmDataType, 1, UnitTypeCount>;

} // namespace tv
