/*
 * Turns layout measures in twips into pixels and font names into installed fonts. The conversions
 * ask for the primary screen's DPI at each call, so a pixel result holds only for the DPI of that
 * moment. A font request looks its family up in a cache, which is filled from ordered lists of
 * substitutes, and then gets its size and weight.
 */
#include "gui/platform/Twips.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QHash>

#include <cmath>

namespace tv {

double ScreenDpi()
{
    if (QScreen *s = QGuiApplication::primaryScreen())
        return s->logicalDotsPerInch();
    return 96.0;
}

int TwipsToPx(int twips)
{
    return TwipsToPxAt(twips, ScreenDpi());
}

int PxToTwips(int px)
{
    return PxToTwipsAt(px, ScreenDpi());
}

// Position and size are converted separately, so the right edge can lie a pixel off from left +
// width converted as one sum.
QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPx(left), TwipsToPx(top), TwipsToPx(width), TwipsToPx(height));
}

void PlaceTwips(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(TwipsRect(left, top, width, height));
}

namespace {
QString lookUpNearestFamily(const QString &family)
{
    QStringList candidates;
    if (family == QLatin1String("MS Sans Serif"))
        candidates = {family, QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")};
    else if (family == QLatin1String("Arial Narrow"))
        candidates = {family, QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow"),
                      QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")};
    else if (family == QLatin1String("Terminal"))
        candidates = {family, QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("Monospace")};
    else
        return family;
    const QStringList installed = QFontDatabase::families();
    // The order is the preference: the named family itself comes first, so a substitute is taken
    // only where that one is not installed.
    for (const QString &c : candidates)
        if (installed.contains(c, Qt::CaseInsensitive))
            return c;
    // With no candidate installed, Terminal still gets a fixed-pitch font, so text lined up by
    // character columns stays aligned.
    return QFontDatabase::systemFont(family == QLatin1String("Terminal") ? QFontDatabase::FixedFont
                                                                          : QFontDatabase::GeneralFont)
        .family();
}
} // namespace

QString NearestFamily(const QString &family)
{
    // Asking the font database is slow, and its answer stays for the run.
    static QHash<QString, QString> cache;
    auto it = cache.constFind(family);
    if (it == cache.constEnd())
        it = cache.insert(family, lookUpNearestFamily(family));
    return *it;
}

QFont NamedFont(const QString &family, double pointSize, bool bold)
{
    QFont f(NearestFamily(family));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

} // namespace tv
