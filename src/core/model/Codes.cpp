#include "core/model/Codes.h"

namespace tv {

QString UnitTypeLabel(int code)
{
    if (code < 1 || code > UnitTypeCount)
        return QString();
    return QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0'));
}

const QStringList &PhaseList()
{
    static const QStringList list = [] {
        QStringList l;
        for (int code = 1; code < PhaseCodeCount; ++code)
            l << PhaseText(code);
        return l << PhaseText(0);
    }();
    return list;
}

int PhaseCodeOf(const QString &text)
{
    for (int code = 0; code < PhaseCodeCount; ++code)
        if (text == PhaseText(code))
            return code;
    return -1;
}

QString PhaseOfStoredCode(float v)
{
    for (int code = 0; code < PhaseCodeCount; ++code)
        if (v == float(code))
            return PhaseText(code);
    return {};
}

QString PhaseText(int code)
{
    static const char *const texts[PhaseCodeCount] = {
        "Undefined", "Solid", "Liquid", "Gas", "Sol/Liq", "Liq/Gas", "Sol/Gas", "Sol/Liq/Gas"};
    if (code < 0 || code >= PhaseCodeCount)
        return QString();
    return QString::fromLatin1(texts[code]);
}

QString NonProcessLabel(float code)
{
    if (code == NonProcessPurge) return QStringLiteral("PM");
    if (code == NonProcessCoolingWater) return QStringLiteral("WW");
    if (code == NonProcessWaterSteam) return QStringLiteral("WS");
    if (code == NonProcessSatSteam) return QStringLiteral("SW");
    if (code == NonProcessAir) return QStringLiteral("AA");
    return QString();
}

int CodeNumber(float code)
{
    for (int k = 1; k <= 9; ++k)
        if (code == FeedId(k))
            return k;
    return 0;
}

int UnitNumberOf(float code)
{
    for (int u = 1; u <= 10; ++u)
        if (code == static_cast<float>(u))
            return u;
    return 0;
}

} // namespace tv
