#include "core/unittypes/UnitTypeParts.h"

namespace tv {

using namespace unitparts;

namespace {

const char *const WaterTemperatureMessage = "Check specified inlet temperature of water for mistakes";

} // namespace

// Water heater or steam boiler: the variant is the code of outlet 2.
template <> UnitTypeRecord DescribeUnitType<10>()
{
    UnitTypeRecord r;
    r.caption = "10: Water heater or steam boiler using water or sat. steam as non-process stream";
    r.window = Window(2535, 1815, 975, "DESCRIPTION OF PROCESSING UNIT TYPE 10",
                      "This type of processing unit represents a heater using saturated steam as the heating "
                      "medium, or a waste heat steam boiler. The temperature of process stream is specified, "
                      "while its phase remains the same. Saturated steam, which will be condensed, or water for "
                      "saturated steam production, are not present as process streams, but the temperature of "
                      "produced or condensed saturated steam is specified, while its flow rate is calculated. "
                      "For the case of saturated steam production, the input non-process stream water "
                      "temperature is specified. Heat of evaporation or condensation of water, is calculated "
                      "using Watson equation.",
                      "Select the proper Unit Type", 1800, 2055);
    r.help = {"10: Water heater or steam boiler using water or sat. steam as n.p.s.", 8540};
    r.variants = {
        Preset(Variant('A', 1, 0, 13), 5, NonProcessWaterSteam),
        Preset(Variant('B', 1, 0, 13), 5, NonProcessSatSteam),
    };
    r.picture = PictureChoice::Outlet2Code;
    r.loneInletSlot = 2;
    r.nonProcessSlot = 4;
    r.nonProcessByOutlet2 = true;
    r.data = OneOutlet(2);
    r.data.keptPresetColumn = 5;
    r.data.designClientHeight = 2280;
    r.data.height = HeightRule::ByPreset;
    r.data.heightByPreset = {{NonProcessSatSteam, 2400}, {NonProcessWaterSteam, 2760}};
    r.data.checks = {
        {CheckKind::Positive, 10, 0, 0, {}, ProcessTemperatureMessage},
        {CheckKind::Positive, 11, 0, 0, {}, SteamTemperatureMessage},
        {CheckKind::Positive, 12, 0, 0, When::preset(5, NonProcessWaterSteam), WaterTemperatureMessage},
        {CheckKind::Less, 12, 11, 0, When::preset(5, NonProcessWaterSteam),
         "Temperature of saturated steam is less than the inlet water temperature"},
        {CheckKind::Less, 10, 11, 0, When::preset(5, NonProcessSatSteam),
         "Temperature of saturated steam is less than the temperature of process stream"},
    };
    r.data.fields = {
        {FieldKind::Number, 10, 10, {}, ProcessTemperatureMessage},
        {FieldKind::Number, 11, 11, {}, SteamTemperatureMessage},
        {FieldKind::Number, 12, 12, {}, WaterTemperatureMessage},
        {FieldKind::NamedComponent, 0, 13, {}, "", "Water"},
    };
    return r;
}

} // namespace tv
