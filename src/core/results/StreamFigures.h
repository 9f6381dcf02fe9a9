#pragma once
// The figures of one stream of a presented results file, as the stream
// characteristics window shows them: its phase, temperature, pressure and
// enthalpy and, per component, the flow by mass and by moles with their
// shares. Products and shares are computed in double precision in the order
// written and rounded to single precision before they are formatted; the
// totals are single-precision running sums.

#include "core/model/FlowsheetModel.h"

#include <QString>
#include <vector>

namespace tv {

// "#########.00": rounded to two decimals (halves away from zero), every
// digit of the integer part and none when it is 0 (".50", ".00"), no
// grouping, "-" before a negative value, `decimalPoint` between the parts.
QString FormatHundredths(float v, const QString &decimalPoint);
// "###########": rounded to a whole number (halves away from zero), no
// grouping, "-" before a negative value.
QString FormatWhole(float v);

struct ComponentFigures {
    QString name;
    QString kg;            // Kg/hr
    QString weightShare;   // Weight%
    QString kmoles;        // Kmoles/hr (molar basis only)
    QString moleShare;     // Moles% (molar basis only)
};

struct StreamFigures {
    // The stream's StreamTarget in ShortNumberForm, the value beside the
    // second heading line of a stream that is found by its source alone.
    QString target;
    // The phase text; empty for a phase code outside 0 to 7, which leaves
    // the box as it was.
    QString phase;
    // "Undefined" for 0, with the unit label beside the box hidden.
    QString temperature;
    QString pressure;
    QString enthalpy;
    bool temperatureDefined = true;
    bool pressureDefined = true;
    bool enthalpyDefined = true;
    QString totalWeight;
    QString totalMoles;   // molar basis only
    std::vector<ComponentFigures> components;   // 1 to ComponentCount
};

// The figures of StreamTable row `row` of `m`. Shares are ".00" when their
// total is 0: by mass whenever the total weight is 0, by moles also when
// only the total of moles is 0 (negative flows).
StreamFigures ComputeStreamFigures(const FlowsheetModel &m, int row, const QString &decimalPoint);

// --- Which stream a diagram label shows ------------------------------------

// What an outlet label's caption selects: the second heading line, the value
// beside it (none for a code without a number) and the StreamTarget code.
struct OutletTargetChoice {
    QString heading;
    QString value;
    bool valueShown = true;
    float target = 0.0f;
};
// "P1" to "P9" a product, "PM", "WW", "WS", "SW", "AA" a non-process
// stream, any other caption a unit number by its leading numeric part.
OutletTargetChoice OutletTargetOfCaption(const QString &caption);

// The unit whose outlet label `index` (1 to 50) is.
constexpr int UnitOfOutletLabel(int index) { return (index - 1) / 5 + 1; }

// The rows 1 to `lastRow` of StreamTable whose StreamSource equals `source`
// and, when `anyTarget` is false, whose StreamTarget equals `target`, both
// compared exactly in single precision, in row order.
std::vector<int> MatchingStreamRows(const FlowsheetModel &m, int lastRow, float source, float target,
                                    bool anyTarget = false);

// The window's height for `componentCount` component rows.
constexpr int StreamWindowHeight(int componentCount) { return componentCount * 360 + 2520; }

} // namespace tv
