#include "core/propbank/MassBasis.h"

namespace tv {

std::int16_t MassBasisOf(const FlowsheetModel &m, MolWeightSource source)
{
    std::int16_t basis = 0;
    for (int i = 1; i <= m.ComponentCount; ++i) {
        const float molWeight =
            source == MolWeightSource::ComponentProperty ? m.ComponentProperty(i, 1) : m.ResultMolWeight(i);
        if (molWeight == 1.0f)
            basis = 1;
    }
    return basis;
}

void ApplyMassBasisRule(MolWeightSource source, FlowsheetModel &m)
{
    m.MassBasis = MassBasisOf(m, source);
}

} // namespace tv
