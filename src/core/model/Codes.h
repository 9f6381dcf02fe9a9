#pragma once
// The codes that the model's single-precision tables hold. Every comparison of
// a stored code is an exact equality of single-precision values.

#include <QString>
#include <QStringList>

namespace tv {

enum class UnitType : int {
    MixerOrTemperatureSet = 1,
    StreamPressureSet,
    StreamDivider,
    ProductsSeparator,
    PartialSeparator,
    PurgeOrMakeUp,
    HeatExchanger,
    WaterCooler,
    EvaporatorOrCondenser,
    SteamHeaterOrBoiler,
    SteamHeatedEvaporator,
    WaterCooledCondenser,
    VapourHeatedEvaporatorStage,
    SteamHeatedEvaporatorStage,
    AirProcessDrier,
    AirUtilityDrier,
    AirProcessWaterCooling,
    AirUtilityWaterCooling,
    LiquidLiquidSeparator,
    AbsorberExtractor,
    VapourLiquidSeparator,
    SimpleReactor,
};
constexpr int UnitTypeCount = 22;

// The label text of a unit type on the diagram, "01" to "22"; empty for a
// code outside 1 to 22.
QString UnitTypeLabel(int code);

// PhaseCode 0 to 7 and its text; empty for any other code.
constexpr int PhaseCodeCount = 8;
QString PhaseText(int code);
// The phase texts in list order: codes 1 to 7, then "Undefined" (code 0).
const QStringList &PhaseList();
// The code of a phase text; -1 for any other text.
int PhaseCodeOf(const QString &text);
// The text of a stored phase code; empty for a value that names no phase.
QString PhaseOfStoredCode(float v);

// FeedId and ProductId: k/10 rounded to single precision.
inline float FeedId(int k) { return static_cast<float>(k / 10.0); }
inline float ProductId(int k) { return static_cast<float>(k / 10.0); }

// NonProcessCode values.
constexpr float NonProcessPurge = 0.01f;       // "PM"
constexpr float NonProcessCoolingWater = 0.02f; // "WW"
constexpr float NonProcessWaterSteam = 0.03f;  // "WS"
constexpr float NonProcessSatSteam = 0.04f;    // "SW"
constexpr float NonProcessAir = 0.05f;         // "AA"

// Label of a NonProcessCode ("PM" ... "AA"); empty for any other value.
QString NonProcessLabel(float code);

// The number k (1 to 9) of a FeedId or ProductId code, 0 for any other value.
int CodeNumber(float code);
// A whole unit number 1 to 10, 0 for any other value.
int UnitNumberOf(float code);

} // namespace tv
