#include "core/shell/Placement.h"

#include "core/model/NumberForm.h"
#include "core/platform/Messages.h"
#include "core/platform/Settings.h"
#include "core/platform/TwipsMath.h"

#include <algorithm>

#include <cmath>
#include <iterator>
#include <limits>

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

// One side of a window: start and length in pixels, brought within the
// area's [areaStart, areaStart + areaLength).
void fitSide(long long &start, long long &length, long long areaStart, long long areaLength)
{
    areaLength = std::max(1LL, areaLength);
    length = std::clamp(length, 1LL, areaLength);
    start = std::clamp(start, areaStart, areaStart + areaLength - length);
}

// A side that still has the pixels its twips gave keeps those twips; one whose
// pixels changed takes its pixels in twips.
float sideTwips(float twips, int twipsPx, int nowPx, double dpi)
{
    return nowPx == twipsPx ? twips : float(PxToTwipsAt(nowPx, dpi));
}

} // namespace

float PlacementNumber(const QString &text, float fallback)
{
    // Read in double precision and rounded: QString::toFloat() refuses a
    // text above the largest single-precision value even where that value is
    // the nearest, so the largest value's own shortest text would not read.
    bool ok = false;
    const float v = ToSingle(text.toDouble(&ok));
    if (!ok || !std::isfinite(v))
        return fallback;
    return v;
}

QString PlacementText(float value)
{
    // Whole twips, as nearly every placement is: below ten million their
    // digits are the shortest text, the one the search below would find.
    if (value == std::trunc(value) && std::fabs(value) < 1e7f)
        return QString::number(static_cast<qint64>(value));
    for (int digits = 7; digits < 9; ++digits) {
        const QString s = QString::number(static_cast<double>(value), 'g', digits);
        if (PlacementNumber(s, std::numeric_limits<float>::quiet_NaN()) == value)
            return s;
    }
    return QString::number(static_cast<double>(value), 'g', 9);
}

Placement LoadPlacement()
{
    static const std::vector<std::pair<QString, QString>> keys = [] {
        std::vector<std::pair<QString, QString>> k;
        for (const Key &key : Keys)
            k.emplace_back(QString::fromLatin1(key.name), PlacementText(key.fallback));
        return k;
    }();
    const QStringList texts = GetSettings(QString::fromLatin1(AppTitle), Section, keys);
    Placement p;
    for (std::size_t i = 0; i < std::size(Keys); ++i)
        p.*Keys[i].field = PlacementNumber(texts.value(qsizetype(i)), Keys[i].fallback);
    return p;
}

bool SavePlacement(const Placement &p, QString *why)
{
    std::vector<std::pair<QString, QString>> values;
    for (const Key &k : Keys)
        values.emplace_back(QString::fromLatin1(k.name), PlacementText(p.*k.field));
    return SaveSettings(QString::fromLatin1(AppTitle), Section, values, why);
}

bool SavesPlacementOnClose(Qt::WindowStates state)
{
    return !(state & Qt::WindowMinimized);
}

QRect FitPlacementPx(const Placement &stored, const QRect &available, double dpi)
{
    // In 64 bits: a stored value converts to at most the int range, and sums
    // of two such values stay exact.
    long long left = TwipsToPxAt(stored.left, dpi);
    long long top = TwipsToPxAt(stored.top, dpi);
    long long width = TwipsToPxAt(stored.width, dpi);
    long long height = TwipsToPxAt(stored.height, dpi);
    fitSide(left, width, available.x(), available.width());
    fitSide(top, height, available.y(), available.height());
    return QRect(int(left), int(top), int(width), int(height));
}

Placement FittedPlacement(const Placement &stored, const QRect &fittedPx, double dpi)
{
    const auto side = [dpi](float twips, int fitted) { return sideTwips(twips, TwipsToPxAt(twips, dpi), fitted, dpi); };
    Placement p;
    p.left = side(stored.left, fittedPx.x());
    p.top = side(stored.top, fittedPx.y());
    p.width = side(stored.width, fittedPx.width());
    p.height = side(stored.height, fittedPx.height());
    return p;
}

Placement ReportedPlacement(const Placement &set, const QRect &setPx, const QRect &nowPx, double dpi)
{
    Placement r;
    r.left = sideTwips(set.left, setPx.x(), nowPx.x(), dpi);
    r.top = sideTwips(set.top, setPx.y(), nowPx.y(), dpi);
    r.width = sideTwips(set.width, setPx.width(), nowPx.width(), dpi);
    r.height = sideTwips(set.height, setPx.height(), nowPx.height(), dpi);
    return r;
}

} // namespace tv
