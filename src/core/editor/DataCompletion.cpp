#include "core/editor/DataCompletion.h"

#include "core/model/Codes.h"
#include "core/model/NumberForm.h"
#include "core/unittypes/UnitTypeRecord.h"

#include <cmath>

namespace tv {

float InletLabelCode(const QString &caption)
{
    for (int k = 1; k <= MaxFeeds; ++k)
        if (caption == QStringLiteral("F%1").arg(k))
            return FeedId(k);
    return ToSingle(ReadNumber(caption));
}

QString DataCompletionRefusal(const DiagramState &d, const FlowsheetModel &m)
{
    if (m.ProductCount == 0)
        return QStringLiteral("Block flow diagram has no final products");

    const int units = qBound(0, static_cast<int>(m.UnitCount), MaxUnits);
    for (int u = 1; u <= units; ++u) {
        // An inlet count outside 1 to 5 names no slot, so it gets no test.
        for (int slot : InletSlotOrder(m, u)) {
            if (d.LblF(StreamLabelIndex(u, slot)).caption.isEmpty())
                return QStringLiteral("Check feed stream(s) to unit %1 for mistakes").arg(u);
        }
    }

    for (int u = 1; u <= units; ++u) {
        const double type = ReadNumber(d.LblUType(u).caption);
        if (!(type >= 1 && type <= UnitTypeCount) || type != std::floor(type)
            || !NamesMainStreamSource(static_cast<int>(type)))
            continue;
        const float source = m.UnitTable(u, ColFirstData);
        if (source != InletLabelCode(d.LblF(StreamLabelIndex(u, 2)).caption)
            && source != InletLabelCode(d.LblF(StreamLabelIndex(u, 4)).caption))
            return QStringLiteral("Labeled feed stream to unit %1 do not coincide with one specified feed stream")
                .arg(u);
    }
    return QString();
}

} // namespace tv
