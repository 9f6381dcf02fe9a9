#include "core/platform/TwipsMath.h"

#include <climits>
#include <cmath>

namespace tv {

namespace {
int clampedInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v <= double(INT_MIN))
        return INT_MIN;
    if (v >= double(INT_MAX))
        return INT_MAX;
    return static_cast<int>(std::llround(v));
}
} // namespace

int TwipsToPxAt(double twips, double dpi)
{
    return clampedInt(twips * dpi / TwipsPerInch);
}

int PxToTwipsAt(double px, double dpi)
{
    return clampedInt(px * TwipsPerInch / dpi);
}

} // namespace tv
