#pragma once
// A unit type, whole: its caption in the unit type list, what its type
// window shows, its variants and their pictures, its outlets and the slots
// its streams take on the diagram, its own non-process inlet, its data
// window's fields, columns, checks, presets and heights, and its entry in
// the unit type help. Each type is one record in a file of its own
// (UnitType01.cpp to UnitType22.cpp); the catalogue, the diagram rules, the
// data rules and the help read the record and know nothing else of a type.

#include "core/unittypes/UnitTypeRow.h"

#include <vector>

namespace tv {

// What a type window shows: heading, description (as they stand, trailing
// blanks kept), prompt and the "Quit" width.
struct UnitTypeInfo {
    int type;
    int insideHeight;      // H, the design inside height
    int descriptionHeight; // h2
    int quitWidth;
    const char *heading;
    const char *description;
    const char *prompt;
    int promptLeft;
    int promptWidth;
};

// The unit type help's list entry of a type.
struct UnitTypeHelpEntry {
    const char *text;
    int windowHeight;   // outer, twips
};

// One selectable variant: a picture of the type window and the presets its
// pick writes into the unit's row. Its picture file is "U<type><letter>.bmp".
struct VariantRecord {
    char letter = 0;              // 'A' to 'E', or 0 for a type with one variant
    int inletCount = 1;           // column 9
    int outlets = 0;              // a type whose count varies: this variant's count
    bool setsLastColumn = true;   // column 3 written by the pick
    int lastColumnPerComponent = 0;   // LastColumn = per component * ComponentCount + base
    int lastColumnBase = 0;
    int presetColumn = 0;         // 5 or 6: column of the preset NonProcessCode; 0 none
    float presetCode = 0.0f;
};

// What tells the variant of a stored unit, and so its picture.
enum class PictureChoice {
    Single,        // the one picture of the type
    InletCount,    // the variant whose InletCount the row holds
    LastColumn,    // the variant whose LastColumn the row holds
    Outlet2Code,   // the variant whose preset code outlet 2 holds
};

struct UnitTypeRecord {
    int type = 0;
    const char *caption = "";   // in the unit type list: "01: ..." to "22: ..."
    UnitTypeInfo window{};
    UnitTypeHelpEntry help{"", 0};

    // Variants in picture order, and how a stored unit finds its own.
    std::vector<VariantRecord> variants;
    PictureChoice picture = PictureChoice::Single;

    // Diagram slots: of a lone process inlet, and of the outlets 1 to n when
    // the type has its own order for its fixed count (else the common one).
    int loneInletSlot = 3;
    std::vector<int> outletSlots;
    // The unit's own non-process inlet: slot 0 for none. With
    // `nonProcessByOutlet2` its text is the label of the code outlet 2
    // holds, and only a variant's code gives one.
    int nonProcessSlot = 0;
    const char *nonProcessText = "";
    bool nonProcessByOutlet2 = false;

    // The data window: its kind, outlets, fields, checks and heights.
    UnitTypeRow data;
};

// The record of unit type 1 to 22; a type outside gives an empty record.
const UnitTypeRecord &UnitTypeRecordOf(int type);

// Each type's file defines the record of its number.
template <int Type> UnitTypeRecord DescribeUnitType();

// The outlet count of a type whose count varies, from LastColumn: the
// record's rule LastColumn = 9 + n (k ComponentCount + 1); -1 when no count
// a diagram could hold comes out. 0 for a type outside 1 to 22.
int OutletCountOfRecord(const UnitTypeRecord &r, float lastColumn, int componentCount);
// Whether a stored LastColumn gives unit type `type` an outlet count it can
// have: for a type whose count varies, the rule above exactly a whole count
// from 1 to 5; a type with a fixed count always fits.
bool StoredOutletCountFits(int type, float lastColumn, int componentCount);
// Whether the data window of unit type `type` names the source of the unit's
// main stream (a feed or a unit); false for a type outside 1 to 22.
bool NamesMainStreamSource(int type);

// The outlet slot of each outlet 1 to n: the record's own order for its
// fixed count, else the common order of n outlets; empty for n outside 1 to 5.
std::vector<int> OutletSlotsOfRecord(const UnitTypeRecord &r, int outletCount);

} // namespace tv
