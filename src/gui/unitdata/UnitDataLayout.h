#pragma once
// The pieces a unit data window's own rows are built from: the family's
// looks, a pick field row, destination rows and the component role box grid.
// Each unit type lays out its rows in LayoutUnitData<T>, in a file of its own
// (layouts/DataLayout01.cpp to DataLayout22.cpp).

#include "core/model/FlowsheetModel.h"
#include "gui/platform/Controls.h"

#include <QString>
#include <vector>

class QLabel;

namespace tv {

class UnitDataForm;

// The rows of unit type T's data window below the frame.
template <int Type> void LayoutUnitData(UnitDataForm *f);

namespace datalayout {

extern const Look Caption;        // bold purple field caption
extern const Look PickCaption;    // a caption that opens a list
extern const Look PlainCaption;   // purple, not bold: headings, component names
extern const Look UnitLook;       // "°K", "KN/m²" beside a box
extern const Look PickBox;        // a picked field's box: disabled, hidden until a pick
extern const Look NumberBox;      // a typed number
extern const char *const Degrees;   // "°K"
extern const char *const Pressure;  // "KN/m²"
// The caption of a label that the record's options caption: none until an
// option is chosen.
extern const char *const CaptionByOption;

// A control name made at run time ("Lbl10"), alive as long as the program.
const char *Name(const char *stem, int k);
void Build(UnitDataForm *f, const ControlRow &row);
// Lbl<k>, List<k> and TxtFields(k) of a pick field in one row.
void PickRow(UnitDataForm *f, int k, const char *caption, int top, int labelWidth, int listLeft, int listWidth,
             int boxLeft, int boxWidth, Look labelLook = PickCaption, Look listLook = {});
// An "Enter"/"Undefined" field k: caption, list and a box typed after "Enter".
void ValueRow(UnitDataForm *f, int k, const char *caption, int top, Look captionLook = PickCaption, Look listLook = {});
// A typed number k: caption, box and, where it has one, its units label
// kept in `unit`.
void NumberRow(UnitDataForm *f, int k, const char *caption, int top, int labelWidth = 3975, Look labelLook = Caption,
               QLabel **unit = nullptr, const char *unitName = nullptr, const char *unitText = Degrees,
               int unitWidth = 255);
// A typed number k with a units label of the type's own, which the frame
// never touches (found by its name).
void NumberRow(UnitDataForm *f, int k, const char *caption, int top, int labelWidth, Look labelLook,
               const char *unitName, const char *unitText = Degrees, int unitWidth = 255);
// The destination rows of outlets 1 to count at the tops given.
void DestinationRows(UnitDataForm *f, int count, const std::vector<QString> &captions, const std::vector<int> &tops,
                     int listLeft = 4680, int boxLeft = 4800, Look labelLook = PickCaption, Look listLook = {});
// The role box grid with its heading row at y0: LblProd, LblMis, LblImm,
// LblNco, then per component c LblComp(c) and its three boxes at y0 + 360 c.
void BuildRoleBoxes(UnitDataForm *f, int y0, int miscibleWidth = 975);

// "", "1st" to "5th".
extern const char *const Ordinal[];
// A caption made at run time, alive as long as the program.
const char *Text(const QString &s);
// before + "1st" + after, ... for outlets 1 to 5.
std::vector<QString> OrdinalCaptions(const char *before, const char *after);
// first, first + step, ... for outlets 1 to 5.
std::vector<int> Steps(int first, int step);
// A destination row of outlet j with its list and box at the right edge.
void Destination(UnitDataForm *f, int j, const char *caption, int top, int labelWidth = 4695);
// The main stream's source: its box is not hidden at opening.
void Source(UnitDataForm *f, const char *caption, int top);
// A grid of two components a row from `top`: place(c, y, odd) per component.
template <class Place> void PairGrid(int top, Place place)
{
    for (int c = 1; c <= MaxComponents; ++c)
        place(c, top + 360 * ((c - 1) / 2), c % 2 == 1);
}
// LblComp(c) and a typed value TxtCompSt(c) per component, two a row.
void ValueGrid(UnitDataForm *f, int top);
// Option1 "Adiabatic", Option2 "Isothermal", Option3 "Specified temperature".
void ThermalOptions(UnitDataForm *f, int top, int adiabaticWidth);

} // namespace datalayout
} // namespace tv
