#pragma once
// Twips (1/1440 inch) and pixels at a given DPI, without a screen. Computed in
// double precision and clamped to the int range, so no stored value, however
// large, overflows.

namespace tv {

constexpr int TwipsPerInch = 1440;

// Rounded to the nearest pixel or twip; NaN gives 0.
int TwipsToPxAt(double twips, double dpi);
int PxToTwipsAt(double px, double dpi);

} // namespace tv
