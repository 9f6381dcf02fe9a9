#pragma once
// The main window's place on the screen, kept in the settings store in twips
// between runs.

#include <QRect>
#include <QString>
#include <Qt>

namespace tv {

struct Placement {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    bool operator==(const Placement &o) const
    {
        return left == o.left && top == o.top && width == o.width && height == o.height;
    }
    bool operator!=(const Placement &o) const { return !(*this == o); }
};

// First start: nothing stored yet.
constexpr Placement DefaultPlacement{1000, 1000, 6500, 6500};

// A stored text as a number: the nearest single-precision value (so a text
// just above the largest one still reads as it); a text that is not a number,
// or one whose nearest single-precision value is not finite, gives `fallback`.
float PlacementNumber(const QString &text, float fallback);
// A number as the store keeps it: the shortest text that PlacementNumber
// reads back the same.
QString PlacementText(float value);

// Reads "MainLeft", "MainTop", "MainWidth", "MainHeight" of section
// "Settings"; a key that is missing or not a number gives its default.
Placement LoadPlacement();
// Writes the four keys, in that order.
// False, with the reason in `why`, when the store could not be written; it is
// then as it was.
bool SavePlacement(const Placement &p, QString *why = nullptr);

// Whether a close saves the placement: not when the window is minimized.
bool SavesPlacementOnClose(Qt::WindowStates state);

// The whole window's rectangle (frame included), in pixels at `dpi`, for a
// stored placement, brought within `available` (the screen's available area,
// not empty) so that the window fits and can be seen: its size at most the
// area's (at least one pixel), its position moved just enough to lie inside.
// A placement that lies inside already is kept as it is.
QRect FitPlacementPx(const Placement &stored, const QRect &available, double dpi);

// The placement a window placed at `fittedPx` was set to: the stored twips
// for each side the fitting kept, the fitted pixels in twips for each side it
// changed.
Placement FittedPlacement(const Placement &stored, const QRect &fittedPx, double dpi);

// The placement a window reports in twips. A side that still has the pixels
// the placement `set` gave it (`setPx`) reports the twips it was set to, so
// a window that was not moved saves exactly what it loaded; a side that
// changed reports its pixels in twips.
Placement ReportedPlacement(const Placement &set, const QRect &setPx, const QRect &nowPx, double dpi);

} // namespace tv
