#pragma once
// The one window class behind every unit data window, "Equipment Data": the
// unit's number and type, a destination picker per process outlet, the
// type's own fields, "OK" and "Cancel". What differs by type comes from the
// type's record (its UnitTypeRow) and its layout (LayoutUnitData, one file
// per type); the rules themselves are in UnitDataRules. Record and layout
// meet at the field numbers: the frame refuses to be built where the layout
// lacks a control the record names. The window of type T is frmDataType<T>,
// named frmData01 to frmData22. Its OK labels the diagram its road gave it
// and says which unit's data were accepted.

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
    // Fails loudly where the layout lacks a control the type's record names.
    UnitDataForm(int type, Layout layout);

    const UnitTypeRow &row() const { return row_; }
    int type() const { return row_.type; }

    // The members are the controls the frame drives and the shared row
    // builders (UnitDataLayout.h) fill. A control that only its own type's
    // layout places (LblEvap, LblQuan, Checkh(c), Check1, ...) is found by
    // its name: its name alone ("LblEvap"), or its array's name and index
    // ("Checkh", 3). nullptr where the window has none.
    template <class W> W *control(const char *name, int index = -1) const
    {
        return findChild<W *>(IndexedName(name, index), Qt::FindDirectChildrenOnly);
    }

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
    // Unit labels beside number boxes that the frame shows and hides.
    QLabel *LblPres = nullptr;
    QLabel *LblTemp = nullptr;
    // The options that choose what quantity is given, Option1 ...
    std::array<QRadioButton *, 4> Option{};
    // Phases of the outlets: LblPhase<j>, ListPhase<j>, TxtPhase(j).
    std::array<ClickLabel *, MaxOutlets + 1> LblPhase{};
    std::array<QListWidget *, MaxOutlets + 1> ListPhase{};
    std::array<QLineEdit *, MaxOutlets + 1> TxtPhase{};
    std::array<PickerField *, MaxOutlets + 1> PhasePicker{};
    // A component grid: heading, names, boxes TxtCompOut<j>(c).
    QLabel *LblProd = nullptr;
    std::array<QLabel *, MaxComponents + 1> LblComp{};
    std::array<std::array<QLineEdit *, MaxComponents + 1>, MaxOutlets + 1> TxtCompOut{};
    // The units label of field k that the frame shows and hides: an
    // "Enter"/"Undefined" field's after "Enter", an option's quantity's.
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
    void quantityClicked(int k);
    void checkClicked(int k);
    void roleClicked(int c, int role, bool on);

    const UnitTypeRow &row_;
    QPointer<DiagramView> diagram_;
};

// The controls that `row` names and `form` lacks, named as the frame's
// members or the type-only controls are ("TxtFields(12)", "List11",
// "Checkh(3)", "Option2", ...), in the order the row names them: the
// destination rows, each field and check, the options and what their clicks
// set. Empty when every one is there.
QStringList MissingFieldControls(const UnitDataForm &form, const UnitTypeRow &row);
// Against the window's own record.
QStringList MissingFieldControls(const UnitDataForm &form);

// The window of unit type T.
template <int T> class frmDataType : public UnitDataForm {
public:
    frmDataType() : UnitDataForm(T, &LayoutUnitData<T>) {}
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
