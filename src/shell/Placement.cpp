#include "shell/Placement.h"

#include "platform/Messages.h"
#include "platform/Settings.h"
#include "platform/Twips.h"

#include <cmath>

namespace tv {

namespace {

const QString Section = QStringLiteral("Settings");

struct Key {
    const char *name;
    float Placement::*field;
    float fallback;
};

const Key Keys[] = {
    {"MainLeft", &Placement::left, DefaultPlacement.left},
    {"MainTop", &Placement::top, DefaultPlacement.top},
    {"MainWidth", &Placement::width, DefaultPlacement.width},
    {"MainHeight", &Placement::height, DefaultPlacement.height},
};

// Twips as whole twips within what a window can take; keeps a huge stored
// number from overflowing the conversion.
int wholeTwips(float twips)
{
    constexpr float limit = 1.0e8f;
    return static_cast<int>(std::lround(std::fmax(-limit, std::fmin(limit, twips))));
}

} // namespace

float PlacementNumber(const QString &text, float fallback)
{
    bool ok = false;
    const float v = text.toFloat(&ok);
    if (!ok || !std::isfinite(v))
        return fallback;
    return v;
}

QString PlacementText(float value)
{
    for (int digits = 7; digits < 9; ++digits) {
        const QString s = QString::number(static_cast<double>(value), 'g', digits);
        if (s.toFloat() == value)
            return s;
    }
    return QString::number(static_cast<double>(value), 'g', 9);
}

Placement LoadPlacement()
{
    Placement p;
    for (const Key &k : Keys) {
        const QString text = GetSetting(QString::fromLatin1(AppTitle), Section, QString::fromLatin1(k.name),
                                        PlacementText(k.fallback));
        p.*k.field = PlacementNumber(text, k.fallback);
    }
    return p;
}

void SavePlacement(const Placement &p)
{
    for (const Key &k : Keys)
        SaveSetting(QString::fromLatin1(AppTitle), Section, QString::fromLatin1(k.name), PlacementText(p.*k.field));
}

bool SavesPlacementOnClose(Qt::WindowStates state)
{
    return !(state & Qt::WindowMinimized);
}

QRect PlacementToPx(const Placement &p)
{
    return QRect(TwipsToPx(wholeTwips(p.left)), TwipsToPx(wholeTwips(p.top)), TwipsToPx(wholeTwips(p.width)),
                 TwipsToPx(wholeTwips(p.height)));
}

Placement ReportedPlacement(const Placement &set, const QRect &setPx, const QRect &nowPx)
{
    Placement r;
    r.left = nowPx.x() == setPx.x() ? set.left : float(PxToTwips(nowPx.x()));
    r.top = nowPx.y() == setPx.y() ? set.top : float(PxToTwips(nowPx.y()));
    r.width = nowPx.width() == setPx.width() ? set.width : float(PxToTwips(nowPx.width()));
    r.height = nowPx.height() == setPx.height() ? set.height : float(PxToTwips(nowPx.height()));
    return r;
}

} // namespace tv
