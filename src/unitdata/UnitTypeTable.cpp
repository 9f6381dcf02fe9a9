#include "unitdata/UnitTypeTable.h"

#include "model/Codes.h"

#include <array>

namespace tv {

namespace {

// Messages of the evaporating, condensing, drying and cooling units.
const char *const CondensationTemperatureMessage = "Check specified condensation temperature for mistakes";
const char *const CondensationPressureMessage = "Check specified condensation pressure for mistakes";
const char *const CoolingWaterInletMessage = "Check inlet temperature of cooling water for mistakes";
const char *const CoolingWaterOutletMessage = "Check outlet temperature of cooling water for mistakes";
const char *const StageTemperatureMessage = "Check specified stage evaporation temperature for mistakes";
const char *const UsedVapoursMessage = "Check specified temperature of used water vapours for mistakes";
const char *const OneComponentFractionMessage = "Check fraction of one component in main process stream for mistakes";
const char *const ProductHumidityMessage = "Check specified product humidity for mistakes";
const char *const MainOutputTemperatureMessage = "Check specified temperature of main process output stream for mistakes";
const char *const HotAirHumidityMessage = "Check specified hot air inlet humidity for mistakes";
const char *const HotAirInletMessage = "Check specified inlet temperature of hot water for mistakes";
const char *const ColdAirOutletMessage = "Check specified outlet temperature of cold water for mistakes";
const char *const HotAirOutletHumidityMessage = "Check specified relative humidity of hot air output stream for mistakes";
const char *const HotAirOutletTemperatureMessage = "Check specified temperature of hot air output stream for mistakes";

UnitTypeRow OneOutlet(int type, int outlets, int processSlot)
{
    UnitTypeRow s;
    s.type = type;
    s.kind = OutletKind::One;
    s.destinations = 1;
    s.outlets = outlets;
    s.processSlot = processSlot;
    return s;
}

UnitTypeRow MultiOutlet(int type, int destinations, int outlets)
{
    UnitTypeRow s;
    s.type = type;
    s.kind = OutletKind::Multi;
    s.destinations = destinations;
    s.outlets = outlets;
    return s;
}

UnitTypeRow VaryingOutlets(int type, OutletCountFit fit)
{
    UnitTypeRow s = MultiOutlet(type, 0, 0);
    s.destinationCount = DestinationCount::OutletCount;
    s.fit = fit;
    return s;
}

const char *const PressureMessage = "Check specified pressure of output stream for mistakes";
const char *const FractionsMessage = "Check fractions for mistakes";
const char *const TotalFlowMessage = "Check total flow for mistakes";
const char *const ComponentFlowMessage = "Check flow of component for mistakes";
const char *const ComponentFractionMessage = "Check fraction of component for mistakes";
const char *const ComponentNameMessage = "Check component name for mistakes";
const char *const QuantityMessage = "Check specified quantity for mistakes";
const char *const OutletTemperatureMessage = "Check specified temperature of output stream for mistakes";
const char *const SourceMessage = "Check specified stream starting unit number for mistakes";
const char *const ProcessTemperatureMessage = "Check specified temperature of process output stream for mistakes";
const char *const SteamTemperatureMessage = "Check specified temperature of saturated steam for mistakes";
const char *const WaterTemperatureMessage = "Check specified inlet temperature of water for mistakes";

// A field whose column moves with the number of components.
FieldRow PerComponent(FieldRow f, int perComponent)
{
    f.perComponent = perComponent;
    return f;
}

const char *const ProcessTemperatureOfKindMessage = "Check specified process temperature for mistakes";
const char *const ProcessPressureMessage = "Check specified process pressure for mistakes";

std::array<UnitTypeRow, UnitTypeCount + 1> BuildTable()
{
    std::array<UnitTypeRow, UnitTypeCount + 1> t;

    // Mixer or stream temperature set: the phase, and the temperature
    // calculated or specified.
    t[1] = OneOutlet(1, 1, 3);
    t[1].hasWindow = true;
    t[1].designClientHeight = 1920;
    t[1].height = HeightRule::ByOption;
    t[1].optionHeights = {2400, 2805};
    t[1].optionReask = 12;
    t[1].checks = {
        {CheckKind::NotEmpty, 10, 0, 0, {}, "Check specified phase of output stream for mistakes"},
        {CheckKind::PositiveOrUndefined, 12, 0, 0, When::option({2}), "Check specified temperature of output stream for mistakes"},
    };
    t[1].fields = {
        {FieldKind::Phase, 10, 10},
        {FieldKind::OptionCode, 0, 11, When::option({1, 2})},
        {FieldKind::Zero, 0, 12, When::option({1})},
        {FieldKind::EnterUndefined, 12, 12, When::option({2}), "Check specified temperature of output stream for mistakes"},
    };

    // Stream pressure set.
    t[2] = OneOutlet(2, 1, 3);
    t[2].hasWindow = true;
    t[2].designClientHeight = 1560;
    t[2].checks = {{CheckKind::PositiveOrUndefined, 10, 0, 0, {}, PressureMessage}};
    t[2].fields = {{FieldKind::EnterUndefined, 10, 10, {}, PressureMessage}};

    // Stream divider: one fraction per outlet.
    t[3] = VaryingOutlets(3, OutletCountFit::NinePlusN);
    t[3].hasWindow = true;
    t[3].designClientHeight = 4440;
    t[3].height = HeightRule::PerOutlet;
    t[3].heightBase = 2040;
    t[3].heightStep = 720;
    t[3].checks = {{CheckKind::OutletFractions, 10, 0, 0, {}, FractionsMessage}};
    t[3].fields = {{FieldKind::OutletNumbers, 10, 10, {}, FractionsMessage}};

    // Products separator: a component grid and a phase per outlet.
    t[4] = VaryingOutlets(4, OutletCountFit::NinePlusNTimesComponents);
    t[4].hasWindow = true;
    t[4].designClientHeight = 9840;
    t[4].height = HeightRule::PerComponent;
    t[4].heightBase = 5280;
    t[4].heightStep = 360;
    t[4].checks = {{CheckKind::SplitGrid, 0, 0, 0, {}, "Check distribution of component ", " for mistakes"}};
    t[4].fields = {{FieldKind::SplitGrid}, {FieldKind::OutletPhases}};

    // Partial separator: outlet 1 by its composition, outlet 2 by one key
    // component; the columns after the composition move with the component
    // count. Box 10 is the key fraction, box 11 the key component.
    t[5] = MultiOutlet(5, 2, 2);
    t[5].hasWindow = true;
    t[5].designClientHeight = 5880;
    t[5].height = HeightRule::PerComponentPair;
    t[5].heightBase = 3840;
    t[5].heightStep = 360;
    t[5].checks = {
        {CheckKind::NotEmpty, 11, 0, 0, {}, "Check name of key component for mistakes"},
        {CheckKind::FractionBelow, 10, 0, 1.0, {}, "Check fraction of key component for mistakes"},
        {CheckKind::Composition, 1, 0, 0, {}, "Check fractions of 1st output stream for mistakes"},
    };
    t[5].fields = {
        {FieldKind::Composition, 1, 10},
        PerComponent({FieldKind::Number, 10, 10, {}, "Check fraction of key component for mistakes"}, 1),
        PerComponent({FieldKind::ComponentName, 11, 11}, 1),
        PerComponent({FieldKind::OutletPhase, 1, 12}, 1),
        PerComponent({FieldKind::OutletPhase, 2, 13}, 1),
    };

    // Purge or make-up: the quantity of the process outlet in one of three ways.
    t[6] = OneOutlet(6, 2, 3);
    t[6].hasWindow = true;
    t[6].keptPresetColumn = 5;
    t[6].designClientHeight = 2280;
    t[6].height = HeightRule::ByOption;
    t[6].optionHeights = {3120, 3495, 3495};
    t[6].checks = {
        {CheckKind::Positive, 10, 0, 0, When::option({1}), TotalFlowMessage},
        {CheckKind::Positive, 10, 0, 0, When::option({2}), ComponentFlowMessage},
        {CheckKind::NotAbove, 10, 0, 1.0, When::option({3}), ComponentFractionMessage},
        {CheckKind::Positive, 10, 0, 0, When::option({3}), ComponentFractionMessage},
        {CheckKind::NotEmpty, 12, 0, 0, When::option({2}), ComponentNameMessage},
        {CheckKind::NotEmpty, 12, 0, 0, When::option({3}), ComponentNameMessage},
    };
    t[6].fields = {
        {FieldKind::Number, 10, 10, {}, QuantityMessage},
        {FieldKind::OptionCode, 0, 11, When::option({1, 2, 3})},
        {FieldKind::Zero, 0, 12, When::option({1})},
        {FieldKind::ComponentName, 12, 12, When::option({2, 3})},
    };

    // Heat exchanger: the named stream's source and outlet temperature.
    t[7] = MultiOutlet(7, 2, 2);
    t[7].hasWindow = true;
    t[7].designClientHeight = 2280;
    t[7].checks = {
        {CheckKind::Positive, 11, 0, 0, {}, OutletTemperatureMessage},
        {CheckKind::SourceGiven, 10, 0, 0, {}, SourceMessage},
    };
    t[7].fields = {
        {FieldKind::Source, 10, 10, {}, SourceMessage},
        {FieldKind::Number, 11, 11, {}, OutletTemperatureMessage},
    };

    // Water cooler: the cooling water's temperatures are checked in screen
    // order, inlet (field 12) before outlet (field 11).
    t[8] = OneOutlet(8, 2, 2);
    t[8].hasWindow = true;
    t[8].keptPresetColumn = 5;
    t[8].designClientHeight = 2280;
    t[8].checks = {
        {CheckKind::Positive, 10, 0, 0, {}, ProcessTemperatureMessage},
        {CheckKind::Positive, 12, 0, 0, {}, "Check specified inlet temperature of cooling water for mistakes"},
        {CheckKind::Positive, 11, 0, 0, {}, "Check specified outlet temperature of cooling water for mistakes"},
        {CheckKind::Less, 12, 11, 0, {}, "Outlet temperature of cooling water is less than the inlet temperature"},
    };
    t[8].fields = {
        {FieldKind::Number, 10, 10, {}, ProcessTemperatureMessage},
        {FieldKind::Number, 11, 11, {}, "Check specified outlet temperature of cooling water for mistakes"},
        {FieldKind::Number, 12, 12, {}, "Check specified inlet temperature of cooling water for mistakes"},
        {FieldKind::NamedComponent, 0, 13, {}, "", "Water"},
    };

    // Evaporator or condenser: temperature, pressure, the role rules, and
    // only then the main stream's source.
    t[9] = MultiOutlet(9, 3, 3);
    t[9].hasWindow = true;
    t[9].designClientHeight = 8760;
    t[9].height = HeightRule::PerComponent;
    t[9].heightBase = 4200;
    t[9].heightStep = 360;
    t[9].optionCount = 2;
    t[9].optionCaptions = {
        {{6, "Destination Unit Number of heating medium"}, {11, "Vaporization Temperature"}, {12, "Vaporization Pressure"}},
        {{6, "Destination Unit Number of cooling medium"}, {11, "Condensation Temperature"}, {12, "Condensation Pressure"}},
    };
    t[9].checks = {
        {CheckKind::Positive, 11, 0, 0, {}, ProcessTemperatureOfKindMessage},
        {CheckKind::Positive, 12, 0, 0, {}, ProcessPressureMessage},
        {CheckKind::ClassRules},
        {CheckKind::SourceGiven, 10, 0, 0, {}, SourceMessage},
    };
    t[9].fields = {
        {FieldKind::Source, 10, 10, {}, SourceMessage},
        {FieldKind::Number, 11, 11, {}, ProcessTemperatureOfKindMessage},
        {FieldKind::Number, 12, 12, {}, ProcessPressureMessage},
        {FieldKind::OptionCode, 0, 13, When::option({1, 2})},
        {FieldKind::ClassLists, 0, 14},
    };

    // Water heater or steam boiler: the variant is the code of outlet 2.
    t[10] = OneOutlet(10, 2, 2);
    t[10].hasWindow = true;
    t[10].keptPresetColumn = 5;
    t[10].designClientHeight = 2280;
    t[10].height = HeightRule::ByPreset;
    t[10].heightByPreset = {{NonProcessSatSteam, 2400}, {NonProcessWaterSteam, 2760}};
    t[10].checks = {
        {CheckKind::Positive, 10, 0, 0, {}, ProcessTemperatureMessage},
        {CheckKind::Positive, 11, 0, 0, {}, SteamTemperatureMessage},
        {CheckKind::Positive, 12, 0, 0, When::preset(5, NonProcessWaterSteam), WaterTemperatureMessage},
        {CheckKind::Less, 12, 11, 0, When::preset(5, NonProcessWaterSteam),
         "Temperature of saturated steam is less than the inlet water temperature"},
        {CheckKind::Less, 10, 11, 0, When::preset(5, NonProcessSatSteam),
         "Temperature of saturated steam is less than the temperature of process stream"},
    };
    t[10].fields = {
        {FieldKind::Number, 10, 10, {}, ProcessTemperatureMessage},
        {FieldKind::Number, 11, 11, {}, SteamTemperatureMessage},
        {FieldKind::Number, 12, 12, {}, WaterTemperatureMessage},
        {FieldKind::NamedComponent, 0, 13, {}, "", "Water"},
    };

    // Evaporator heated by saturated steam: the steam must be hotter than
    // the vaporization; outlet 3, the steam, has no box.
    t[11] = MultiOutlet(11, 2, 3);
    t[11].hasWindow = true;
    t[11].rewritePresetColumn = 6;
    t[11].rewritePresetCode = NonProcessSatSteam;
    t[11].designClientHeight = 8040;
    t[11].height = HeightRule::PerComponent;
    t[11].heightBase = 3480;
    t[11].heightStep = 360;
    t[11].checks = {
        {CheckKind::Positive, 10, 0, 0, {}, "Check specified vaporization temperature for mistakes"},
        {CheckKind::Positive, 11, 0, 0, {}, "Check specified vaporization pressure for mistakes"},
        {CheckKind::Positive, 12, 0, 0, {}, SteamTemperatureMessage},
        {CheckKind::Less, 10, 12, 0, {}, "Temperature of saturated steam is less than the vaporization temperature"},
        {CheckKind::ClassRules},
    };
    t[11].fields = {
        {FieldKind::Number, 10, 10, {}, "Check specified vaporization temperature for mistakes"},
        {FieldKind::Number, 11, 11, {}, "Check specified vaporization pressure for mistakes"},
        {FieldKind::Number, 12, 12, {}, SteamTemperatureMessage},
        {FieldKind::NamedComponent, 0, 13, {}, "", "Water"},
        {FieldKind::ClassLists, 0, 14},
    };

    t[12] = MultiOutlet(12, 2, 3);
    // Condenser cooled by water: the cooling water (outlet 3, "WW") is written
    // again on every OK; the water's outlet temperature is column 12 and its
    // inlet column 13, though the inlet box stands above, and is checked first.
    t[12].hasWindow = true;
    t[12].rewritePresetColumn = 6;
    t[12].rewritePresetCode = NonProcessCoolingWater;
    t[12].designClientHeight = 8400;
    t[12].height = HeightRule::PerComponent;
    t[12].heightBase = 3840;
    t[12].heightStep = 360;
    t[12].checks = {
        {CheckKind::Positive, 10, 0, 0, {}, CondensationTemperatureMessage},
        {CheckKind::Positive, 11, 0, 0, {}, CondensationPressureMessage},
        {CheckKind::Positive, 13, 0, 0, {}, CoolingWaterInletMessage},
        {CheckKind::Positive, 12, 0, 0, {}, CoolingWaterOutletMessage},
        {CheckKind::Less, 13, 12, 0, {}, "Outlet temperature of cooling water is less than the inlet temperature of cooling water"},
        {CheckKind::Less, 13, 10, 0, {}, "Condensation temperature is less than the inlet temperature of cooling water"},
        {CheckKind::ClassRules},
    };
    t[12].fields = {
        {FieldKind::Number, 10, 10, {}, CondensationTemperatureMessage},
        {FieldKind::Number, 11, 11, {}, CondensationPressureMessage},
        {FieldKind::Number, 12, 12, {}, CoolingWaterOutletMessage},
        {FieldKind::Number, 13, 13, {}, CoolingWaterInletMessage},
        {FieldKind::NamedComponent, 0, 14, {}, "", "Water"},
        {FieldKind::ClassLists, 0, 15},
    };

    // Evaporator stage heated by vapours: two process inlets, the main
    // stream's source required; LastColumn is the type picture's.
    t[13] = MultiOutlet(13, 3, 3);
    t[13].hasWindow = true;
    t[13].designClientHeight = 3000;
    t[13].checks = {
        {CheckKind::Positive, 11, 0, 0, {}, StageTemperatureMessage},
        {CheckKind::Positive, 12, 0, 0, {}, UsedVapoursMessage},
        {CheckKind::Less, 11, 12, 0, {}, "Temperature of used water vapours is less than the stage evaporation temperature"},
        {CheckKind::SourceGiven, 10, 0, 0, {}, SourceMessage},
    };
    t[13].fields = {
        {FieldKind::Source, 10, 10, {}, SourceMessage},
        {FieldKind::Number, 11, 11, {}, StageTemperatureMessage},
        {FieldKind::Number, 12, 12, {}, UsedVapoursMessage},
        {FieldKind::NamedComponent, 0, 13, {}, "", "Water"},
    };

    // Evaporator stage heated by saturated steam: the steam (outlet 3, "SW")
    // is the type picture's; the fraction is bounded from above only and the
    // component is optional.
    t[14] = MultiOutlet(14, 2, 3);
    t[14].hasWindow = true;
    t[14].nonProcessOutletAsInlet = true;
    t[14].keptPresetColumn = 6;
    t[14].designClientHeight = 3000;
    t[14].checks = {
        {CheckKind::Positive, 10, 0, 0, {}, StageTemperatureMessage},
        {CheckKind::Positive, 12, 0, 0, {}, UsedVapoursMessage},
        {CheckKind::Less, 10, 12, 0, {}, "Temperature of of used water vapours is less than the stage evaporation temperature"},
        {CheckKind::NotAbove, 11, 0, 1.0, {}, OneComponentFractionMessage},
    };
    t[14].fields = {
        {FieldKind::Number, 10, 10, {}, StageTemperatureMessage},
        {FieldKind::Number, 11, 11, {}, OneComponentFractionMessage},
        {FieldKind::Number, 12, 12, {}, UsedVapoursMessage},
        {FieldKind::NamedComponent, 0, 13, {}, "", "Water"},
        {FieldKind::ComponentName, 14, 14},
    };

    // Drier with hot air as a process stream: the source is stored untested.
    t[15] = MultiOutlet(15, 2, 2);
    t[15].hasWindow = true;
    t[15].designClientHeight = 2640;
    t[15].checks = {
        {CheckKind::Positive, 11, 0, 0, {}, "Check specified oulet temperature of main process stream for mistakes"},
        {CheckKind::Positive, 12, 0, 0, {}, "Check specified temperature of cold air output stream for mistakes"},
    };
    t[15].fields = {
        {FieldKind::Source, 10, 10, {}, SourceMessage},
        {FieldKind::Number, 11, 11, {}, "Check specified oulet temperature of main process stream for mistakes"},
        {FieldKind::Number, 12, 12, {}, "Check specified temperature of cold air output stream for mistakes"},
        {FieldKind::NamedComponent, 0, 13, {}, "", "Water"},
    };

    // Drier with hot air as a non-process stream: the air (outlet 2, "AA") is
    // the type picture's; humidities in (0, 1]; the air leaves colder than it
    // came (column 14 below column 13).
    t[16] = OneOutlet(16, 2, 4);
    t[16].hasWindow = true;
    t[16].nonProcessOutletAsInlet = true;
    t[16].keptPresetColumn = 5;
    t[16].designClientHeight = 3000;
    t[16].checks = {
        {CheckKind::NotAbove, 10, 0, 1.0, {}, ProductHumidityMessage},
        {CheckKind::Positive, 10, 0, 0, {}, ProductHumidityMessage},
        {CheckKind::Positive, 11, 0, 0, {}, MainOutputTemperatureMessage},
        {CheckKind::NotAbove, 12, 0, 1.0, {}, HotAirHumidityMessage},
        {CheckKind::Positive, 12, 0, 0, {}, HotAirHumidityMessage},
        {CheckKind::Positive, 13, 0, 0, {}, HotAirInletMessage},
        {CheckKind::Positive, 14, 0, 0, {}, ColdAirOutletMessage},
        {CheckKind::Less, 14, 13, 0, {}, "Temperature of inlet hot water vapours is less than the temperature of outlet cold water"},
    };
    t[16].fields = {
        {FieldKind::Number, 10, 10, {}, ProductHumidityMessage},
        {FieldKind::Number, 11, 11, {}, MainOutputTemperatureMessage},
        {FieldKind::Number, 12, 12, {}, HotAirHumidityMessage},
        {FieldKind::Number, 13, 13, {}, HotAirInletMessage},
        {FieldKind::Number, 14, 14, {}, ColdAirOutletMessage},
        {FieldKind::NamedComponent, 0, 15, {}, "", "Water"},
        {FieldKind::NamedComponent, 0, 16, {}, "", "Oxygen"},
        {FieldKind::NamedComponent, 0, 17, {}, "", "Nitrogen"},
    };

    // Water cooler with air as a process stream: the source is stored
    // untested; the humidity lies in [0, 1].
    t[17] = MultiOutlet(17, 2, 2);
    t[17].hasWindow = true;
    t[17].designClientHeight = 2640;
    t[17].checks = {
        {CheckKind::NotAbove, 11, 0, 1.0, {}, HotAirOutletHumidityMessage},
        {CheckKind::NotBelow, 11, 0, 0.0, {}, HotAirOutletHumidityMessage},
        {CheckKind::Positive, 12, 0, 0, {}, HotAirOutletTemperatureMessage},
    };
    t[17].fields = {
        {FieldKind::Source, 10, 10, {}, SourceMessage},
        {FieldKind::Number, 11, 11, {}, HotAirOutletHumidityMessage},
        {FieldKind::Number, 12, 12, {}, HotAirOutletTemperatureMessage},
        {FieldKind::NamedComponent, 0, 13, {}, "", "Water"},
        {FieldKind::NamedComponent, 0, 14, {}, "", "Oxygen"},
        {FieldKind::NamedComponent, 0, 15, {}, "", "Nitrogen"},
    };

    // Cooling tower: the cold water, and the air as a non-process stream.
    t[18] = OneOutlet(18, 2, 4);
    t[18].hasWindow = true;
    t[18].nonProcessOutletAsInlet = true;
    t[18].keptPresetColumn = 5;
    t[18].designClientHeight = 3000;
    {
        const char *const water = "Check specified temperature of cold water output stream for mistakes";
        const char *const h1 = "Check specified inlet relative humidity of cold air for mistakes";
        const char *const h2 = "Check specified outlet relative humidity of hot air for mistakes";
        const char *const ta1 = "Check specified inlet temperature of cold air for mistakes";
        const char *const ta2 = "Check specified outlet temperature of hot air for mistakes";
        t[18].checks = {
            {CheckKind::Positive, 10, 0, 0, {}, water},
            {CheckKind::NotAbove, 11, 0, 1.0, {}, h1},
            {CheckKind::Positive, 11, 0, 0, {}, h1},
            {CheckKind::NotAbove, 12, 0, 1.0, {}, h2},
            {CheckKind::Positive, 12, 0, 0, {}, h2},
            {CheckKind::Positive, 13, 0, 0, {}, ta1},
            {CheckKind::Positive, 14, 0, 0, {}, ta2},
            {CheckKind::Less, 13, 14, 0, {}, "Temperature of outlet hot air is less than the temperature of inlet cold air"},
        };
        t[18].fields = {
            {FieldKind::Number, 10, 10, {}, water},
            {FieldKind::Number, 11, 11, {}, h1},
            {FieldKind::Number, 12, 12, {}, h2},
            {FieldKind::Number, 13, 13, {}, ta1},
            {FieldKind::Number, 14, 14, {}, ta2},
            {FieldKind::NamedComponent, 0, 15, {}, "", "Water"},
            {FieldKind::NamedComponent, 0, 16, {}, "", "Oxygen"},
            {FieldKind::NamedComponent, 0, 17, {}, "", "Nitrogen"},
        };
    }

    // Light and heavy phase separator: two fractions strictly inside (0, 1)
    // and the components of the heavy phase, fewer than all of them.
    t[19] = MultiOutlet(19, 2, 2);
    t[19].hasWindow = true;
    t[19].designClientHeight = 5160;
    t[19].height = HeightRule::PerComponentPair;
    t[19].heightBase = 3120;
    t[19].heightStep = 360;
    {
        const char *const light = "Check fraction of light liquid in the heavy phase for mistakes";
        const char *const heavy = "Check fraction of heavy liquid in the light phase for mistakes";
        t[19].checks = {
            {CheckKind::Positive, 10, 0, 0, {}, light},
            {CheckKind::FractionBelow, 10, 0, 1.0, {}, light},
            {CheckKind::Positive, 11, 0, 0, {}, heavy},
            {CheckKind::FractionBelow, 11, 0, 1.0, {}, heavy},
            {CheckKind::MarksBelowComponents, 0, 0, 0, {}, "Check number of components consisting heavy phase for mistakes"},
        };
        t[19].fields = {
            {FieldKind::Number, 10, 10, {}, light},
            {FieldKind::Number, 11, 11, {}, heavy},
            {FieldKind::MarkedComponents, 0, 12},
        };
    }

    // Absorber, stripper or extractor: the first inlet's source (stored
    // untested), temperature, pressure, and a recovery per component in the
    // outlet the option names.
    t[20] = MultiOutlet(20, 2, 2);
    t[20].hasWindow = true;
    t[20].designClientHeight = 5880;
    t[20].height = HeightRule::PerComponentPair;
    t[20].heightBase = 3840;
    t[20].heightStep = 360;
    t[20].optionCount = 2;
    {
        const char *const temp = "Check specified processing temperature for mistakes";
        const char *const pres = "Check specified processing pressure for mistakes";
        t[20].checks = {
            {CheckKind::PositiveOrUndefined, 11, 0, 0, {}, temp},
            {CheckKind::PositiveOrUndefined, 12, 0, 0, {}, pres},
            {CheckKind::ComponentFractions, 0, 0, 0, {}, "Check specified fraction of component ", " for mistakes"},
        };
        t[20].fields = {
            {FieldKind::Source, 10, 10, {}, "Check starting unit number of 1st input stream for mistakes"},
            {FieldKind::EnterUndefined, 11, 11, {}, temp},
            {FieldKind::EnterUndefined, 12, 12, {}, pres},
            {FieldKind::OptionCode, 0, 13, When::option({1, 2})},
            {FieldKind::ComponentValues, 0, 13, {}, "Check specified fraction of component ", "", 0, 0, " for mistakes"},
        };
    }

    // Vapour/liquid flasher: thermal mode, pressure, the kind of separation
    // and the role boxes. Its record ends one column past the class lists;
    // that column is written 0, and so is the temperature outside mode 3.
    t[21] = MultiOutlet(21, 2, 2);
    t[21].hasWindow = true;
    t[21].designClientHeight = 8400;
    t[21].height = HeightRule::PerComponent;
    t[21].heightBase = 3840;
    t[21].heightStep = 360;
    t[21].optionCount = 3;
    t[21].thermalBox = 11;
    {
        const char *const temp = "Check specified temperature of process for mistakes";
        const char *const pres = "Check specified pressure of process for mistakes";
        t[21].checks = {
            {CheckKind::AnyTicked, 0, 0, 0, {}, "Type of separation is not specified"},
            {CheckKind::PositiveOrUndefined, 11, 0, 0, When::option({3}), temp},
            {CheckKind::Positive, 12, 0, 0, {}, pres},
            {CheckKind::ClassRules},
        };
        t[21].fields = {
            {FieldKind::OptionCode, 0, 10, When::option({1, 2, 3})},
            {FieldKind::EnterUndefined, 11, 11, When::option({3}), temp},
            {FieldKind::Zero, 0, 11, When::option({1, 2})},
            {FieldKind::Number, 12, 12, {}, pres},
            {FieldKind::TickCode, 0, 13},
            {FieldKind::ClassLists, 0, 14, {}, "", "", 1},
        };
    }

    // Simple reactor: phase, thermal mode, key component with its fraction,
    // and a stoichiometric factor per component.
    t[22] = OneOutlet(22, 1, 3);
    t[22].hasWindow = true;
    t[22].designClientHeight = 5880;
    t[22].height = HeightRule::PerComponentPair;
    t[22].heightBase = 3840;
    t[22].heightStep = 360;
    t[22].optionCount = 3;
    t[22].thermalBox = 12;
    {
        const char *const phase = "Check specified phase of output stream for mistakes";
        const char *const fraction = "Check transformation fraction of key component for mistakes";
        t[22].checks = {
            {CheckKind::NotEmpty, 10, 0, 0, {}, phase},
            {CheckKind::NotEmpty, 14, 0, 0, {}, ComponentNameMessage},
            {CheckKind::NotAbove, 13, 0, 1.0, {}, fraction},
            {CheckKind::Positive, 13, 0, 0, {}, fraction},
            {CheckKind::PositiveOrUndefined, 12, 0, 0, When::option({3}), OutletTemperatureMessage},
        };
        t[22].fields = {
            {FieldKind::Phase, 10, 10},
            {FieldKind::OptionCode, 0, 11, When::option({1, 2, 3})},
            {FieldKind::Zero, 0, 12, When::option({1, 2})},
            {FieldKind::EnterUndefined, 12, 12, When::option({3}), OutletTemperatureMessage},
            {FieldKind::Number, 13, 13, {}, fraction},
            {FieldKind::ComponentName, 14, 14},
            {FieldKind::ComponentValues, 0, 14, {}, "Check stoichiometric factor of component ", "", 0, 0, " for mistakes"},
        };
    }
    return t;
}

} // namespace

bool WritesLastColumn(const UnitTypeRow &row)
{
    for (const FieldRow &f : row.fields)
        if (f.kind == FieldKind::ClassLists || f.kind == FieldKind::MarkedComponents)
            return true;
    return false;
}

const UnitTypeRow &UnitTypeRowOf(int type)
{
    static const std::array<UnitTypeRow, UnitTypeCount + 1> table = BuildTable();
    if (type < 1 || type > UnitTypeCount)
        return table[0];
    return table[type];
}

} // namespace tv
