#pragma once
// The unit type windows frmUnit01 to frmUnit22: one window class over the
// catalogue, a template over the type number. Each shows its type's description; shown
// for choosing (at its selection height) its variant pictures come into view,
// and a click on one says which variant was picked.

#include "gui/controls/DiagramView.h"
#include "core/editor/UnitVariants.h"
#include "core/model/Codes.h"
#include "gui/platform/FormFamily.h"
#include "gui/platform/Forms.h"

namespace tv {

class UnitTypeForm : public Form {
    Q_OBJECT
public:
    explicit UnitTypeForm(int type);
    int type() const { return type_; }

    QPushButton *Command1 = nullptr;   // "Quit"
    QLabel *Label1 = nullptr;          // heading
    QLabel *Label2 = nullptr;          // description
    QLabel *Label3 = nullptr;          // prompt
    ControlArray<ClickLabel, MaxOutlets> Picture;   // Picture1 to Picture5 (as many as variants)

    // Whether variant picture `i` lies inside the window's inside, so that
    // it can be clicked.
    bool pictureInView(int i) const;
    // The click on variant picture `i`: answered only while in view.
    void clickPicture(int i);

signals:
    // A variant picture in view was clicked.
    void variantPicked(const tv::UnitVariant &variant);

private:
    int type_;
};

template <int T> class frmUnitType : public UnitTypeForm {
public:
    frmUnitType() : UnitTypeForm(T) {}
};

using frmUnit01 = frmUnitType<1>;
using frmUnit02 = frmUnitType<2>;
using frmUnit03 = frmUnitType<3>;
using frmUnit04 = frmUnitType<4>;
using frmUnit05 = frmUnitType<5>;
using frmUnit06 = frmUnitType<6>;
using frmUnit07 = frmUnitType<7>;
using frmUnit08 = frmUnitType<8>;
using frmUnit09 = frmUnitType<9>;
using frmUnit10 = frmUnitType<10>;
using frmUnit11 = frmUnitType<11>;
using frmUnit12 = frmUnitType<12>;
using frmUnit13 = frmUnitType<13>;
using frmUnit14 = frmUnitType<14>;
using frmUnit15 = frmUnitType<15>;
using frmUnit16 = frmUnitType<16>;
using frmUnit17 = frmUnitType<17>;
using frmUnit18 = frmUnitType<18>;
using frmUnit19 = frmUnitType<19>;
using frmUnit20 = frmUnitType<20>;
using frmUnit21 = frmUnitType<21>;
using frmUnit22 = frmUnitType<22>;

// The unit type windows by type number.
using UnitTypeWindows = FormFamily<frmUnitType, 1, UnitTypeCount>;

// The window of unit type t (1 to 22), created on first touch; nullptr for
// another t.
UnitTypeForm *UnitTypeWindow(int type);
// The open window of unit type t, or nullptr; never creates one.
UnitTypeForm *ExistingUnitTypeWindow(int type);

// The click on a unit type label of either diagram: "01" to "22" show that
// type's window for reading, with its height as it is (a closed window opens
// at its design height); any other caption does nothing.
void ShowUnitTypeForm(const QString &caption);

} // namespace tv
