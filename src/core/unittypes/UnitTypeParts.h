#pragma once
// What the unit type files write their records with: the shapes of a data
// window, the variants, and the messages several types share.

#include "core/model/Codes.h"
#include "core/unittypes/UnitTypeRecord.h"

namespace tv {
namespace unitparts {

// A data window with one destination field; `outlets` on the diagram, those
// past the first non-process streams.
UnitTypeRow OneOutlet(int outlets);
// A data window with a destination field per process outlet.
UnitTypeRow MultiOutlet(int destinations, int outlets);
// A data window whose outlet count is the hand-over value, which LastColumn
// must hold by `fit`.
UnitTypeRow VaryingOutlets(OutletCountFit fit);
// A field whose column moves with the number of components.
FieldRow PerComponent(FieldRow f, int perComponent);

// The type window's texts and sizes.
UnitTypeInfo Window(int insideHeight, int descriptionHeight, int quitWidth, const char *heading,
                    const char *description, const char *prompt, int promptLeft, int promptWidth);

// A variant whose pick writes LastColumn = per component * ComponentCount + base.
VariantRecord Variant(char letter, int inletCount, int lastColumnPerComponent, int lastColumnBase);
// A variant whose pick leaves LastColumn to the data window.
VariantRecord VariantKeepingLastColumn(char letter, int inletCount);
// The five variants of a type whose outlet count varies, "A" to "E" for 1 to
// 5 outlets, each with one inlet; the LastColumn follows from the type's rule.
std::vector<VariantRecord> VariantsOfOneToFiveOutlets();
// The variant with a preset NonProcessCode in column 5 or 6.
VariantRecord Preset(VariantRecord v, int column, float code);
// The air's three components, looked up by name into `column` onwards:
// water, oxygen, nitrogen.
void AddAirComponents(std::vector<FieldRow> &fields, int column);
// A unit with air as its non-process stream: one variant with the air's
// code preset in column 5, the lone inlet and the process outlet in slot 4,
// the air ("AA") leaving from slot 2 and given in the data window as an
// inlet, in a window 3000 twips high.
void AirAsNonProcessStream(UnitTypeRecord &r);

// Messages several unit types share.
inline constexpr const char *StageTemperatureMessage = "Check specified stage evaporation temperature for mistakes";
inline constexpr const char *UsedVapoursMessage = "Check specified temperature of used water vapours for mistakes";
inline constexpr const char *ComponentNameMessage = "Check component name for mistakes";
inline constexpr const char *OutletTemperatureMessage = "Check specified temperature of output stream for mistakes";
inline constexpr const char *SourceMessage = "Check specified stream starting unit number for mistakes";
inline constexpr const char *ProcessTemperatureMessage = "Check specified temperature of process output stream for mistakes";
inline constexpr const char *SteamTemperatureMessage = "Check specified temperature of saturated steam for mistakes";

} // namespace unitparts
} // namespace tv
