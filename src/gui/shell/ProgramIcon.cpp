#include "gui/shell/ProgramIcon.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace tv {

namespace {

// A stream from `from` to `to` with its arrow head at `to`; in the 32-unit
// grid of the icon.
void drawStream(QPainter &p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const QLineF line(to, from);
    QLineF side1 = line;
    side1.setLength(3.2);
    side1.setAngle(line.angle() + 28);
    QLineF side2 = line;
    side2.setLength(3.2);
    side2.setAngle(line.angle() - 28);
    p.setBrush(p.pen().color());
    p.drawPolygon(QPolygonF({to, side1.p2(), side2.p2()}));
}

QPixmap drawIcon(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);

    // The square.
    p.setPen(QPen(QColor(0x10, 0x30, 0x4f), 1.0));
    p.setBrush(QColor(0x1f, 0x5f, 0xa0));
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 4, 4);

    // The streams: feed into the first block, on to the second and the
    // third, and the product out.
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    drawStream(p, QPointF(1.5, 8), QPointF(4, 8));
    drawStream(p, QPointF(12, 8), QPointF(19, 8));
    drawStream(p, QPointF(24, 12), QPointF(24, 19.5));
    drawStream(p, QPointF(19, 24), QPointF(7, 24));

    // The three blocks.
    p.setPen(QPen(QColor(0x10, 0x30, 0x4f), 1.0));
    p.setBrush(QColor(0xf2, 0xc1, 0x4e));
    p.drawRect(QRectF(4, 4.5, 8, 7));
    p.drawRect(QRectF(19, 4.5, 10, 7));
    p.drawRect(QRectF(19, 20.5, 10, 7));
    p.end();
    return pm;
}

} // namespace

QPixmap ProgramIconPixmap(int size)
{
    static QHash<int, QPixmap> drawn;
    auto it = drawn.constFind(size);
    if (it == drawn.constEnd())
        it = drawn.insert(size, drawIcon(size));
    return *it;
}

QIcon ProgramIcon()
{
    // Drawn once: the main window and the About box ask for it every time
    // they open.
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            i.addPixmap(ProgramIconPixmap(size));
        return i;
    }();
    return icon;
}

} // namespace tv
