/*
 * Holds the one set of hooks all callers share, empty at first.
 */
#include "gui/platform/RoadSeam.h"

namespace tv {

RoadHooks &Roads()
{
    static RoadHooks hooks;
    return hooks;
}

} // namespace tv
