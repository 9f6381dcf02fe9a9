#include "gui/platform/FitText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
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

// A text (a list's entries, each on a line of its own), the room each may
// take and the font it starts from.
struct TextRoom {
    QStringList texts;
    QSize room;
    bool wrap = false;
    QFont font;
};

TextRoom textRoom(const TextPlace &place)
{
    TextRoom t;
    t.room = place.control->size();
    t.font = place.control->font();
    if (auto *label = qobject_cast<QLabel *>(place.control)) {
        t.texts = QStringList{label->text()};
        t.room = label->contentsRect().size();
        t.wrap = label->wordWrap();
    } else if (auto *list = qobject_cast<QListWidget *>(place.control)) {
        // Every entry, beside the vertical scroll bar that a long list shows
        // and the margins an item keeps; they are measured only when the
        // answer is not known yet.
        const QFontMetrics fm(t.font);
        for (int i = 0; i < list->count(); ++i)
            t.texts << list->item(i)->text();
        QStyle *style = list->style();
        int width = list->width() - 2 * list->frameWidth() - 4 - 2 * style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list);
        if (list->count() * fm.height() > list->height() - 2 * list->frameWidth())
            width -= style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
        t.room = QSize(width, fm.height() * 4);
    } else if (qobject_cast<QRadioButton *>(place.control) || qobject_cast<QCheckBox *>(place.control)) {
        // Room beside the round or square indicator and its spacing.
        auto *button = static_cast<QAbstractButton *>(place.control);
        t.texts = QStringList{button->text()};
        const int overhead = button->sizeHint().width() - QFontMetrics(t.font).horizontalAdvance(button->text());
        t.room.setWidth(t.room.width() - overhead);
    } else if (auto *button = qobject_cast<QAbstractButton *>(place.control)) {
        t.texts = QStringList{button->text()};
        QStyleOptionButton opt;
        opt.initFrom(button);
        const QSize wide(1000, 0);
        const QSize framed = button->style()->sizeFromContents(QStyle::CT_PushButton, &opt, wide, button);
        t.room.setWidth(t.room.width() - (framed.width() - wide.width()));
    }
    if (place.roomWidth >= 0)
        t.room.setWidth(qMin(t.room.width(), place.roomWidth));
    return t;
}

bool textFits(const TextRoom &t, const QFont &f)
{
    const QFontMetrics fm(f);
    for (const QString &text : t.texts) {
        if (text.isEmpty())
            continue;
        if (!t.wrap) {
            if (fm.horizontalAdvance(text) > t.room.width() || fm.height() > t.room.height())
                return false;
            continue;
        }
        const QRect r = fm.boundingRect(QRect(0, 0, t.room.width(), 10000), Qt::TextWordWrap | Qt::AlignCenter, text);
        if (r.width() > t.room.width() || r.height() > t.room.height())
            return false;
    }
    return true;
}

// The question a window asks of its texts: each text, its room and its font.
// Fonts compare by what they ask for, which is cheaper than their key string.
struct FitKey {
    std::vector<TextRoom> rooms;
    bool operator==(const FitKey &o) const
    {
        if (rooms.size() != o.rooms.size())
            return false;
        for (size_t i = 0; i < rooms.size(); ++i) {
            const TextRoom &a = rooms[i];
            const TextRoom &b = o.rooms[i];
            if (a.room != b.room || a.wrap != b.wrap || a.texts != b.texts || !(a.font == b.font))
                return false;
        }
        return true;
    }
};

size_t qHash(const FitKey &k, size_t seed = 0)
{
    QtPrivate::QHashCombine combine;
    for (const TextRoom &t : k.rooms) {
        seed = combine(seed, t.font);
        for (const QString &text : t.texts)
            seed = combine(seed, text);
        seed = combine(seed, t.room.width());
        seed = combine(seed, t.room.height());
        seed = combine(seed, t.wrap);
    }
    return seed;
}

} // namespace

void FitTextsToPlaces(const std::vector<TextPlace> &places)
{
    FitKey key;
    std::vector<TextRoom> &rooms = key.rooms;
    rooms.reserve(places.size());
    for (const TextPlace &p : places)
        rooms.push_back(textRoom(p));

    // Measuring texts is the dearest part of building a window, and a window
    // that opens again asks the same question: remember the answers.
    static QHash<FitKey, int> steps;
    auto known = steps.constFind(key);
    int step = 0;
    if (known != steps.constEnd()) {
        step = known.value();
    } else {
        const int lastStep = 2 + 4 * 4;   // down to about 4 points less
        for (const TextRoom &t : rooms)
            while (step < lastStep && !textFits(t, fontAtStep(t.font, step)))
                ++step;
        if (steps.size() >= 1024)
            steps.clear();
        steps.insert(key, step);
    }
    if (step == 0)
        return;
    for (const TextPlace &p : places)
        p.control->setFont(fontAtStep(p.control->font(), step));
}

} // namespace tv
