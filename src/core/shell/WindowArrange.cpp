#include "core/shell/WindowArrange.h"

#include <algorithm>

namespace tv {

namespace {

// Splits `length` into `count` parts, the first (length % count) one larger.
QVector<QPair<int, int>> shares(int length, int count)
{
    QVector<QPair<int, int>> out;
    if (count <= 0)
        return out;
    const int base = length / count;
    const int extra = length % count;
    int start = 0;
    for (int i = 0; i < count; ++i) {
        const int size = base + (i < extra ? 1 : 0);
        out.append({start, size});
        start += size;
    }
    return out;
}

} // namespace

QVector<QRect> TileHorizontalRects(const QSize &area, int count)
{
    QVector<QRect> out;
    for (const auto &s : shares(area.height(), count))
        out.append(QRect(0, s.first, area.width(), s.second));
    return out;
}

QVector<QRect> TileVerticalRects(const QSize &area, int count)
{
    QVector<QRect> out;
    for (const auto &s : shares(area.width(), count))
        out.append(QRect(s.first, 0, s.second, area.height()));
    return out;
}

QVector<QRect> ArrangeIconRects(const QSize &area, const QVector<QSize> &iconSizes)
{
    QVector<QRect> out;
    int x = 0;
    int rowBottom = area.height();
    int rowHeight = 0;
    for (const QSize &icon : iconSizes) {
        if (x > 0 && x + icon.width() > area.width()) {
            rowBottom -= rowHeight;
            x = 0;
            rowHeight = 0;
        }
        out.append(QRect(x, rowBottom - icon.height(), icon.width(), icon.height()));
        x += icon.width();
        rowHeight = std::max(rowHeight, icon.height());
    }
    return out;
}

} // namespace tv
