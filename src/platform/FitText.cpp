#include "platform/FitText.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

namespace tv {

namespace {

// Font steps: as given, semi-condensed, condensed, then condensed and a
// quarter point smaller per step down to 6 points.
QFont fontAtStep(QFont f, int step)
{
    if (step >= 1)
        f.setStretch(step == 1 ? QFont::SemiCondensed : QFont::Condensed);
    if (step >= 3)
        f.setPointSizeF(qMax(6.0, f.pointSizeF() - 0.25 * (step - 2)));
    return f;
}

bool textFits(const TextPlace &place, const QFont &f)
{
    QString text;
    QSize room = place.control->size();
    bool wrap = false;
    if (auto *label = qobject_cast<QLabel *>(place.control)) {
        text = label->text();
        room = label->contentsRect().size();
        wrap = label->wordWrap();
    } else if (auto *button = qobject_cast<QAbstractButton *>(place.control)) {
        text = button->text();
        QStyleOptionButton opt;
        opt.initFrom(button);
        const QSize wide(1000, 0);
        const QSize framed = button->style()->sizeFromContents(QStyle::CT_PushButton, &opt, wide, button);
        room.setWidth(room.width() - (framed.width() - wide.width()));
    }
    if (place.roomWidth >= 0)
        room.setWidth(qMin(room.width(), place.roomWidth));
    if (text.isEmpty())
        return true;
    const QFontMetrics fm(f);
    if (!wrap)
        return fm.horizontalAdvance(text) <= room.width() && fm.height() <= room.height();
    const QRect r = fm.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap | Qt::AlignCenter, text);
    return r.width() <= room.width() && r.height() <= room.height();
}

} // namespace

void FitTextsToPlaces(const std::vector<TextPlace> &places)
{
    const int lastStep = 2 + 4 * 4;   // down to about 4 points less
    int step = 0;
    for (const TextPlace &p : places)
        while (step < lastStep && !textFits(p, fontAtStep(p.control->font(), step)))
            ++step;
    if (step == 0)
        return;
    for (const TextPlace &p : places)
        p.control->setFont(fontAtStep(p.control->font(), step));
}

} // namespace tv
