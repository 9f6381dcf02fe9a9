#pragma once
// The selectable unit variants of every unit type, as its record gives them:
// the picture of each type window that selects it, the picture file the
// diagram shows, and the presets a pick writes into the unit's row. The
// diagram rules find the same picture again from these presets.

#include <cstdint>
#include <vector>

namespace tv {

struct UnitVariant {
    int type;                 // UnitType 1 to 22
    int picture;              // 1 to 5: Picture1 to Picture5 of the type window
    char letter;              // 'A' to 'E', or 0 for a type with one variant
    const char *file;         // unit picture file, "U01A.bmp" to "U22.bmp"
    bool setsLastColumn;      // column 3 written by the pick
    int lastColumnPerComponent;   // LastColumn = per component * ComponentCount + base
    int lastColumnBase;
    int presetColumn;         // 5 or 6: column of the preset NonProcessCode; 0 none
    float presetCode;         // the NonProcessCode written there
    int inletCount;           // column 9
    int outlets;              // OutletCount handed to the unit data window
};

// The variants in type order, and within a type in picture order.
const std::vector<UnitVariant> &UnitVariants();
// The variant of picture `picture` (1 to 5) of type `type`; nullptr for none.
const UnitVariant *FindUnitVariant(int type, int picture);
// The number of variant pictures of a type window (0 for a type outside 1 to 22).
int UnitVariantCount(int type);
// The LastColumn a pick writes, computed in 16-bit integers from the
// component count at the moment of the pick (0 when the variant sets none).
std::int16_t VariantLastColumn(const UnitVariant &variant, int componentCount);

} // namespace tv
