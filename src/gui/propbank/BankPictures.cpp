#include "gui/propbank/BankPictures.h"

#include "gui/platform/Twips.h"

#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace tv {

namespace {

// An apple with its stem and a leaf, filling a square.
void drawFruit(QPainter &p, const QRectF &box)
{
    const qreal s = qMin(box.width(), box.height());
    const QPointF o(box.center().x() - s / 2, box.center().y() - s / 2);
    auto at = [&](qreal x, qreal y) { return QPointF(o.x() + x * s, o.y() + y * s); };

    QPainterPath body;
    body.moveTo(at(0.50, 0.30));
    body.cubicTo(at(0.68, 0.18), at(0.95, 0.25), at(0.92, 0.55));
    body.cubicTo(at(0.90, 0.80), at(0.72, 0.97), at(0.58, 0.92));
    body.cubicTo(at(0.54, 0.90), at(0.46, 0.90), at(0.42, 0.92));
    body.cubicTo(at(0.28, 0.97), at(0.10, 0.80), at(0.08, 0.55));
    body.cubicTo(at(0.05, 0.25), at(0.32, 0.18), at(0.50, 0.30));
    QRadialGradient shade(at(0.35, 0.40), s * 0.6);
    shade.setColorAt(0.0, QColor(255, 110, 90));
    shade.setColorAt(1.0, QColor(170, 20, 20));
    p.setPen(QPen(QColor(110, 10, 10), qMax<qreal>(1.0, s / 24)));
    p.setBrush(shade);
    p.drawPath(body);

    p.setPen(QPen(QColor(100, 60, 20), qMax<qreal>(1.5, s / 14), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(0.50, 0.30), at(0.54, 0.08));

    QPainterPath leaf;
    leaf.moveTo(at(0.53, 0.16));
    leaf.quadTo(at(0.66, 0.00), at(0.84, 0.08));
    leaf.quadTo(at(0.70, 0.24), at(0.53, 0.16));
    p.setPen(QPen(QColor(20, 90, 20), qMax<qreal>(1.0, s / 30)));
    p.setBrush(QColor(60, 170, 50));
    p.drawPath(leaf);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(at(0.24, 0.38), QSizeF(s * 0.12, s * 0.18)));
}

// A ball-and-stick molecule: a central atom with three bonded neighbours.
void drawMolecule(QPainter &p, const QRectF &box)
{
    const qreal s = qMin(box.width(), box.height());
    const QPointF o(box.center().x() - s / 2, box.center().y() - s / 2);
    auto at = [&](qreal x, qreal y) { return QPointF(o.x() + x * s, o.y() + y * s); };

    const QPointF centre = at(0.50, 0.52);
    struct Atom {
        QPointF where;
        qreal radius;
        QColor colour;
    };
    const Atom neighbours[] = {
        {at(0.18, 0.22), 0.15, QColor(220, 30, 30)},
        {at(0.84, 0.26), 0.13, QColor(40, 80, 220)},
        {at(0.50, 0.88), 0.12, QColor(235, 235, 235)},
    };
    p.setPen(QPen(QColor(90, 90, 90), qMax<qreal>(1.5, s / 10), Qt::SolidLine, Qt::RoundCap));
    for (const Atom &a : neighbours)
        p.drawLine(centre, a.where);

    auto ball = [&](const QPointF &c, qreal r, const QColor &colour) {
        QRadialGradient g(c - QPointF(r * s * 0.35, r * s * 0.35), r * s * 1.3);
        g.setColorAt(0.0, colour.lighter(170));
        g.setColorAt(1.0, colour.darker(160));
        p.setPen(QPen(colour.darker(250), qMax<qreal>(0.8, s / 40)));
        p.setBrush(g);
        p.drawEllipse(c, r * s, r * s);
    };
    ball(centre, 0.19, QColor(70, 70, 70));
    for (const Atom &a : neighbours)
        ball(a.where, a.radius, a.colour);
}

void drawIcon(QPainter &p, Bank bank, const QRectF &box)
{
    if (bank == Bank::Agri)
        drawFruit(p, box);
    else
        drawMolecule(p, box);
}

QPixmap drawButton(Bank bank)
{
    const int w = TwipsToPx(BankButtonWidthTwips);
    const int h = TwipsToPx(BankButtonHeightTwips);
    QPixmap pm(w, h);
    pm.fill(QColor(192, 192, 192));
    QPainter p(&pm);

    // A raised bevel: light edges top and left, dark edges bottom and right.
    const QColor white(255, 255, 255), light(223, 223, 223), dark(128, 128, 128), black(0, 0, 0);
    p.setPen(white);
    p.drawLine(0, 0, w - 2, 0);
    p.drawLine(0, 0, 0, h - 2);
    p.setPen(light);
    p.drawLine(1, 1, w - 3, 1);
    p.drawLine(1, 1, 1, h - 3);
    p.setPen(black);
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.setPen(dark);
    p.drawLine(1, h - 2, w - 2, h - 2);
    p.drawLine(w - 2, 1, w - 2, h - 2);

    p.setRenderHint(QPainter::Antialiasing);
    const int pad = qMax(3, h / 8);
    const QRectF iconBox(pad + 2, pad, h - 2 * pad, h - 2 * pad);
    drawIcon(p, bank, iconBox);

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(black);
    p.setFont(NamedFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    const QRectF textBox(iconBox.right() + pad, 0, w - iconBox.right() - 2 * pad, h);
    p.drawText(textBox, Qt::AlignCenter,
               bank == Bank::Agri ? QStringLiteral("Agricultural Product") : QStringLiteral("Chemical Compound"));
    return pm;
}

QPixmap drawBankIcon(Bank bank)
{
    const int w = TwipsToPx(BankIconWidthTwips);
    const int h = TwipsToPx(BankIconHeightTwips);
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal pad = qMax(2, h / 10);
    drawIcon(p, bank, QRectF(pad, pad, w - 2 * pad, h - 2 * pad));
    return pm;
}

// The pictures are drawn once a bank and size: the windows that show them
// open many times in a run.
QPixmap drawnOnce(Bank bank, int width, QPixmap (*draw)(Bank))
{
    struct Drawn {
        Bank bank;
        int width;
        QPixmap (*draw)(Bank);
        QPixmap picture;
    };
    static std::vector<Drawn> drawn;
    for (const Drawn &d : drawn)
        if (d.bank == bank && d.width == width && d.draw == draw)
            return d.picture;
    drawn.push_back({bank, width, draw, draw(bank)});
    return drawn.back().picture;
}

} // namespace

QPixmap BankButtonPicture(Bank bank)
{
    return drawnOnce(bank, TwipsToPx(BankButtonWidthTwips), drawButton);
}

QPixmap BankIconPicture(Bank bank)
{
    return drawnOnce(bank, TwipsToPx(BankIconWidthTwips), drawBankIcon);
}

} // namespace tv
