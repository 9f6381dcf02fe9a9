#pragma once
// The Window menu's arrangements of the child windows inside the main
// window's multiple-document area, as plain geometry: the area's size and
// the windows in, one rectangle per window out, in the same order.

#include <QRect>
#include <QSize>
#include <QVector>

namespace tv {

// Stacked one under another, each the full width of the area; the heights
// share the area's height, the first windows taking the odd pixels.
QVector<QRect> TileHorizontalRects(const QSize &area, int count);

// Side by side, each the full height of the area; the widths share its width.
QVector<QRect> TileVerticalRects(const QSize &area, int count);

// Minimized windows of the given sizes, lined up along the bottom edge from
// the left; a window that does not fit on a row starts a new row above it.
QVector<QRect> ArrangeIconRects(const QSize &area, const QVector<QSize> &iconSizes);

} // namespace tv
