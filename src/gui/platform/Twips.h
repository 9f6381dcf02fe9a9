#pragma once
// Window and control sizes are given in twips (1/1440 inch); they map to
// pixels at the screen's logical DPI. Fonts named by the program map here, in
// one place, to the nearest fonts the machine has.

#include "core/platform/TwipsMath.h"

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

namespace tv {

// Caption and borders of a child window, as part of a whole-window height.
constexpr int CaptionAndBorderTwips = 480;
// Left and right borders of a child window, as part of a whole-window width:
// 45 on each side.
constexpr int SideBordersTwips = 90;

// Conversions at the screen's logical DPI (TwipsToPxAt, PxToTwipsAt).
int TwipsToPx(int twips);
int PxToTwips(int px);
// The logical DPI of the primary screen (96 without one).
double ScreenDpi();
QRect TwipsRect(int left, int top, int width, int height);
// Places a control inside its parent's client area.
void PlaceTwips(QWidget *w, int left, int top, int width, int height);

// "MS Sans Serif", "Arial Narrow" and "Terminal" map to the nearest installed
// family; any other name is used as given. Point sizes are kept.
QFont NamedFont(const QString &family, double pointSize, bool bold = false);
QString NearestFamily(const QString &family);

} // namespace tv
