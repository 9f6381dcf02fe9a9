#pragma once
// MassBasis: a flowsheet is on a mass basis as soon as one of its components
// has the molecular weight 1 exactly (an agricultural product, described per
// kg); otherwise quantities are per kmol.

#include "core/model/FlowsheetModel.h"

namespace tv {

// Where the molecular weights come from: the component properties (end of a
// selection, a data file loaded for modification) or the molecular weights a
// results file gave.
enum class MolWeightSource { ComponentProperty, ResultMolWeight };

// MassBasis of components 1 to ComponentCount, compared as single-precision
// values: 1 when some molecular weight equals 1, else 0.
std::int16_t MassBasisOf(const FlowsheetModel &m, MolWeightSource source);

// Sets m.MassBasis by MassBasisOf.
void ApplyMassBasisRule(MolWeightSource source, FlowsheetModel &m = Model());

} // namespace tv
