#include "gui/unitdata/UnitDataForm.h"
#include "gui/unitdata/UnitDataLayout.h"

namespace tv {

using namespace datalayout;

// Stream divider: five destinations, each with its fraction below it.
template <> void LayoutUnitData<3>(UnitDataForm *f)
{
    DestinationRows(f, 5, OrdinalCaptions("Destination Unit Number of ", " output stream"), Steps(840, 720));
    for (int j = 1; j <= MaxOutlets; ++j) {
        const int top = 1200 + 720 * (j - 1);
        Build(f, {&f->Lbl[9 + j], Name("Lbl", 9 + j),
                  Text(QStringLiteral("Fraction of total output in %1 output stream").arg(QLatin1String(Ordinal[j]))),
                  {120, top, 4215, 255}, Caption});
        Build(f, {&f->TxtFields[9 + j], "TxtFields", 9 + j, "", {4080, top, 975, 285}, NumberBox});
    }
}

} // namespace tv
