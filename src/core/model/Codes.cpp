#include "core/model/Codes.h"

namespace tv {

const QStringList &UnitTypeNames()
{
    static const QStringList names = {
        QStringLiteral("01: Mixer or stream temperature set"),
        QStringLiteral("02: Stream pressure set"),
        QStringLiteral("03: Stream divider"),
        QStringLiteral("04: Products separator"),
        QStringLiteral("05: Flow products partial separator"),
        QStringLiteral("06: Purge or make-up stream as non-process stream"),
        QStringLiteral("07: Heat exchanger without phase change"),
        QStringLiteral("08: Water cooler without phase change using water as non-process stream"),
        QStringLiteral("09: Evaporator or condenser"),
        QStringLiteral("10: Water heater or steam boiler using water or sat. steam as non-process stream"),
        QStringLiteral("11: Evaporator using sat. steam as non-process stream"),
        QStringLiteral("12: Condenser using water as non-process stream"),
        QStringLiteral("13: Evaporator or evaporator stage"),
        QStringLiteral("14: Evaporator or evaporator stage using sat. steam as non-process stream"),
        QStringLiteral("15: Hot water drier"),
        QStringLiteral("16: Drier using hot water as non-process stream"),
        QStringLiteral("17: Water cooler (cooling tower)"),
        QStringLiteral("18: Water cooler (cooling tower) using air as non-process stream"),
        QStringLiteral("19: Light and heavy phase separator"),
        QStringLiteral("20: Absorber or stripper or liq/liq extractor or sol/liq extractor"),
        QStringLiteral("21: Vap/liq flasher"),
        QStringLiteral("22: Simple reactor"),
    };
    return names;
}

QString UnitTypeCaption(int code)
{
    if (code < 1 || code > UnitTypeCount)
        return QString();
    return UnitTypeNames().at(code - 1);
}

QString UnitTypeLabel(int code)
{
    return UnitTypeCaption(code).left(2);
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
