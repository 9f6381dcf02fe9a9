#include "gui/editor/UnitDataRegistry.h"

#include "core/model/Codes.h"
#include "gui/platform/RoadSeam.h"

#include <array>
#include <optional>

namespace tv {

namespace {

std::array<std::optional<UnitDataHandOver>, UnitTypeCount + 1> &standIns()
{
    static std::array<std::optional<UnitDataHandOver>, UnitTypeCount + 1> t;
    return t;
}

} // namespace

UnitDataHandOver UnitDataWindowFor(int type)
{
    if (type < 1 || type > UnitTypeCount)
        return {};
    if (const std::optional<UnitDataHandOver> &standIn = standIns()[type])
        return *standIn;
    return [type](const QString &unitText, const QString &typeText) {
        TakeRoad(Roads().unitDataWindow, type, unitText, typeText);
    };
}

void RegisterUnitDataWindow(int type, UnitDataHandOver handOver)
{
    if (type >= 1 && type <= UnitTypeCount)
        standIns()[type] = std::move(handOver);
}

void RegisterUnitDataWindows()
{
    for (std::optional<UnitDataHandOver> &standIn : standIns())
        standIn.reset();
}

} // namespace tv
