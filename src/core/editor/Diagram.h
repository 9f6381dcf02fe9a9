#pragma once
// The block flow diagram without its widgets: what every label and picture
// of the diagram shows, and the rules that place feeds, units, streams and
// products on it. Both diagram windows show a DiagramState through their
// DiagramView; the editor's steps, the unit data windows and BuildDiagram
// change the state, and tests drive it with no window at all.
//
// On the editor the labels are part of the flowsheet's state, not only a
// display: the completion checks read the inlet and type labels, and the
// product column is found from the outlet labels.

#include "core/model/FlowsheetModel.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tv {

constexpr int SlotsPerUnit = 5;
constexpr int StreamLabelCount = MaxUnits * SlotsPerUnit;   // LblF and LblP: 1 to 50
constexpr int BlockRows = 9;                                // LblFP and LblPF: 1 to 9
constexpr int UnitColumnTwips = 960;                        // distance of two unit columns

// One label or picture of the diagram.
struct DiagramItem {
    QString caption;   // a label's caption
    QString picture;   // a picture's file name in the install folder; "" shows none
    bool visible = true;
    bool enabled = true;

    bool operator==(const DiagramItem &o) const
    {
        return caption == o.caption && picture == o.picture && visible == o.visible && enabled == o.enabled;
    }
    bool operator!=(const DiagramItem &o) const { return !(*this == o); }
};

// Everything the diagram shows. A new state is the design state of the
// diagram's controls.
struct DiagramState {
    DiagramState();

    Table1<DiagramItem, MaxUnits> Images;     // unit pictures
    Table1<DiagramItem, MaxUnits> Labels;     // unit number badges
    Table1<DiagramItem, MaxUnits> LblUType;   // unit type labels
    Table1<DiagramItem, StreamLabelCount> LblF;   // inlet labels, 5(u-1) + slot
    Table1<DiagramItem, StreamLabelCount> LblP;   // outlet labels, 5(u-1) + slot
    DiagramItem ImgFeed;                      // feed column picture
    DiagramItem LblFeed;                      // its "F"
    Table1<DiagramItem, BlockRows> LblFP;     // feed column labels, rows 1 to 9
    DiagramItem LblFType;
    DiagramItem ImgProd;                      // product column picture
    DiagramItem LblProd;                      // its "P"
    Table1<DiagramItem, BlockRows> LblPF;     // product column labels, rows 1 to 9
    DiagramItem LblPType;
    // The product column stands behind this many unit columns (10 at design).
    int ProductColumnUnits = MaxUnits;

    // Back to the design state.
    void clear() { *this = DiagramState(); }
    bool operator==(const DiagramState &o) const;
    bool operator!=(const DiagramState &o) const { return !(*this == o); }
};

// Index of slot `slot` (1 to 5) of unit column `unit` in LblF and LblP.
constexpr int StreamLabelIndex(int unit, int slot) { return SlotsPerUnit * (unit - 1) + slot; }

// Left edges, in twips inside the frame, of the product column's controls
// when it stands behind `units` unit columns.
constexpr int ProductLabelsLeft(int units) { return UnitColumnTwips * units + 440; }   // LblPF
constexpr int ProductPictureLeft(int units) { return UnitColumnTwips * units + 635; }  // ImgProd
constexpr int ProductLetterLeft(int units) { return UnitColumnTwips * units + 715; }   // LblProd
constexpr int ProductTypeLeft(int units) { return UnitColumnTwips * units + 720; }     // LblPType

// --- Rules -----------------------------------------------------------------

// The unit type of a UnitType code: 1 to 22, 0 for any other value.
int UnitTypeOfCode(float code);
// The unit number of a code of 1 or more (rounded); 0 below 1.
int UnitNumberOfCode(float code);
// A ProductId: a code from 0.1 to below 1.
bool IsProductCode(float code);

// The number of outlet labels a unit carries, by its type (types 3 and 4 from
// LastColumn, rounded to the nearest whole number). 0 for a type outside 1 to
// 22. For types 3 and 4 the result may lie outside 1 to 5 for a LastColumn no
// unit type window sets.
int UnitOutletCount(int type, float lastColumn, int componentCount);
int UnitOutletCount(const FlowsheetModel &m, int unit);

// The picture file of a unit from its row, or "" when its type or variant
// column names none.
QString UnitPictureChoice(int type, float inletCount, float lastColumn, float outlet2Code, int componentCount);
QString UnitPictureChoice(const FlowsheetModel &m, int unit);

// The inlet slots of a destination unit in the order they are filled; empty
// for an InletCount outside 1 to 5.
std::vector<int> InletSlotOrder(int type, float inletCount);
std::vector<int> InletSlotOrder(const FlowsheetModel &m, int unit);
// The first slot of that order whose inlet label is empty; 0 when none is.
int FirstFreeInletSlot(const DiagramState &d, const FlowsheetModel &m, int unit);
// Marks `text` on the first free inlet slot of `unit`; false (and nothing
// marked) when no slot is free.
bool MarkInlet(DiagramState &d, const FlowsheetModel &m, int unit, const QString &text);

// The outlet slot of each outlet 1 to n of a unit of type `type`; empty for n
// outside 1 to 5.
std::vector<int> OutletSlotOrder(int type, int outletCount);

// A unit's own non-process inlet: slot 0 when it has none.
struct NonProcessInlet {
    int slot = 0;
    QString text;
};
NonProcessInlet NonProcessInletLabel(int type, float outlet2Code);
NonProcessInlet NonProcessInletLabel(const FlowsheetModel &m, int unit);

// An outlet label's text: the unit number, "PM" ... "AA", or for a ProductId
// "P" and `productNumber`; "" for a code it does not name (0 included).
QString OutletLabelText(float code, int productNumber = 0);

// The row (1 to 9) of item k of n in the feed and product columns; 0 for a
// k or n outside the table.
int BlockRowOrder(int k, int n);

// One product outlet and its number.
struct NumberedProduct {
    int unit;
    int outlet;
    int number;   // from 1, in unit order and within a unit in outlet order
};
// Every product outlet of units 1 to UnitCount, numbered; a number above 9
// means the flowsheet has too many products.
std::vector<NumberedProduct> ProductNumbering(const FlowsheetModel &m);

// "F01.bmp" to "F09.bmp" and "P01.bmp" to "P09.bmp" for a count 1 to 9, else "".
QString FeedBlockPicture(int feedCount);
QString ProductBlockPicture(int productCount);

// Every picture file the diagram loads: the nine feed column pictures, the
// nine product column pictures and the 35 unit pictures.
QStringList DiagramPictureFiles();

// The unit type whose window a type label's caption names: "01" to "22"
// give 1 to 22, any other caption 0.
int UnitTypeFormOfCaption(const QString &caption);

// --- Pictures --------------------------------------------------------------

// Whether a picture file of the install folder can be read as a picture.
bool PictureFileReadable(const QString &file);

// How a step answers a picture file that cannot be read.
enum class MissingPicture {
    LeaveEmpty,   // the editor's steps: the picture box is emptied, the step goes on
    Fail,         // BuildDiagram: the build ends there
};

// Loads `file` into a picture item. An empty name loads nothing and keeps
// what the item shows. A file that cannot be read empties the item and gives
// false.
bool LoadPicture(DiagramItem &picture, const QString &file);

// --- Drawing ---------------------------------------------------------------

enum class DiagramFailure {
    None,
    MissingPicture,   // a picture file could not be read
    BadIndex,         // the model names a unit, slot, outlet or product beyond the diagram
};

struct DiagramResult {
    DiagramFailure failure = DiagramFailure::None;
    QString detail;   // for the log: what could not be drawn
    bool ok() const { return failure == DiagramFailure::None; }
};

// Unit column u: its type label, its picture (when the row names one), its
// number badge; badge and type label shown.
DiagramResult DrawUnitColumn(DiagramState &d, const FlowsheetModel &m, int unit, MissingPicture missing);

// Labels the outlets of `unit` and marks its unit destinations, in the order
// of the one-pass build: unit destinations first (a full destination is not
// marked), then the outlet texts with products counted on from
// m.ProductCount, then its non-process inlet. Fails, before writing
// anything, on a destination that names no unit of the flowsheet, an outlet
// count outside 1 to 5, or a tenth product.
DiagramResult LabelUnitOutlets(DiagramState &d, FlowsheetModel &m, int unit);

// Empties every stream label (LblFP, LblF, LblP, LblPF) and puts the product
// column back at its design place, hidden.
void EmptyStreamLabels(DiagramState &d);

// Places the product column behind the last unit column, loads its picture
// by ProductCount and labels it from the outlet labels "P1" to "Pn"; shows
// ImgProd, LblProd and LblPType.
DiagramResult DrawProductColumn(DiagramState &d, const FlowsheetModel &m, MissingPicture missing);

// Draws the whole diagram of the model in one pass, starting from the design
// state. Of the model it writes only ProductCount, left at the number of
// product outlets it numbered. With `enableStreamLabels` (the results file
// reader) every feed column label and outlet label with a caption is
// enabled. A failure ends the build where it stands; the caller reports it
// as a file error.
DiagramResult BuildDiagram(DiagramState &d, FlowsheetModel &m, bool enableStreamLabels);

} // namespace tv
