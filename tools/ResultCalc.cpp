/*
 * Works out the mass and heat balance of a flowsheet in a single pass and writes the outcome as
 * text. Compute runs a Calculator, which first turns the feed rows into streams and then takes the
 * units in number order, each finding its inlets among the feeds and the outlets already computed.
 * All heat balances rest on ComponentEnthalpy, measured from one reference temperature and state,
 * so enthalpies of different streams can be subtracted. The first failure stops the run and leaves
 * its reason. ResultSectionText expects the results of a Compute that returned true.
 */
#include "ResultCalc.h"

#include "core/model/Codes.h"
#include "core/model/NumberForm.h"
#include "core/propbank/MassBasis.h"

#include <QStringList>
#include <cmath>

namespace calc {

using tv::FlowsheetModel;

namespace {

// Dry air, argon counted with nitrogen.
constexpr double OxygenMassFraction = 0.2314;
// Used when the flows are not on a mass basis; nitrogen takes the remainder, 0.79 here.
constexpr double OxygenMoleFraction = 0.21;

// Columns as used below: 2 and 3 are the temperatures where solid turns liquid and liquid turns
// gas, 4 to 7 the heat capacity coefficients of the gas, 8 and 9 of the liquid, 10 to 12 of the
// solid, 13 and 14 the heats of the two changes.
double prop(const FlowsheetModel &m, int c, int j) { return m.ComponentProperty(c, j); }

// The heat capacity of component c in state s integrated from t1 to t2, kJ.
double Integral(const FlowsheetModel &m, int c, State s, double t1, double t2)
{
    // Integrates the part a + b * T that the three states share. With a = 4, b = 0 and 300 to 310
    // it gives 40, which the division by 1000 makes 0.04. The sign follows the direction, so
    // cooling gives a negative value.
    auto p1 = [&](double a, double b) { return a * (t2 - t1) + b / 2 * (t2 * t2 - t1 * t1); };
    const double t13 = t1 * t1 * t1, t23 = t2 * t2 * t2;
    switch (s) {
    case State::Solid:
        return (p1(prop(m, c, 10), prop(m, c, 11)) + prop(m, c, 12) / 3 * (t23 - t13)) / 1000;
    case State::Liquid:
        return p1(prop(m, c, 8), prop(m, c, 9)) / 1000;
    case State::Gas:
        return (p1(prop(m, c, 4), prop(m, c, 5)) + prop(m, c, 6) / 3 * (t23 - t13)
                + prop(m, c, 7) / 4 * (t23 * t2 - t13 * t1)) / 1000;
    }
    return 0;
}

// One coefficient other than 0 is enough. With all of them at 0 the integral would be 0 as well,
// and missing data would pass for a component that takes up no heat.
bool HasHeatCapacity(const FlowsheetModel &m, int c, State s)
{
    switch (s) {
    case State::Solid: return prop(m, c, 10) != 0 || prop(m, c, 11) != 0 || prop(m, c, 12) != 0;
    case State::Liquid: return prop(m, c, 8) != 0 || prop(m, c, 9) != 0;
    case State::Gas:
        return prop(m, c, 4) != 0 || prop(m, c, 5) != 0 || prop(m, c, 6) != 0 || prop(m, c, 7) != 0;
    }
    return false;
}

const char *StateName(State s)
{
    return s == State::Solid ? "solid" : s == State::Liquid ? "liquid" : "gas";
}

// The states a component passes through from its reference state to s.
QVector<State> Path(const FlowsheetModel &m, int c, State s)
{
    QVector<State> path;
    // The walk steps through the numeric values of State, so solid, liquid and gas must stay
    // consecutive and in this order. From solid to gas the path is solid, liquid, gas; if the
    // start equals s it has one entry and no change of state.
    int cur = int(NaturalState(m, c, ReferenceTemperature));
    path.append(State(cur));
    while (cur != int(s)) {
        cur += int(s) > cur ? 1 : -1;
        path.append(State(cur));
    }
    return path;
}

// Holds the model by reference, so the model must outlive it. The methods returning bool share one
// convention: false means that fail was called somewhere below, and the caller passes it on at
// once.
struct Calculator {
    const FlowsheetModel &m;
    QString why;
    Results r;

    int nc() const { return m.ComponentCount; }
    float col(int u, int c) const { return m.UnitTable(u, c); }

    bool fail(const QString &text)
    {
        // The first reason wins, because it is the closest to the cause. When waterStream fails
        // for want of a heat capacity, the "cools nothing" of the caller is dropped here.
        if (why.isEmpty())
            why = text;
        return false;
    }

    // Every component with a flow must have heat capacities along its path.
    bool enthalpyOf(Stream &s)
    {
        double h = 0;
        for (int c = 1; c <= nc(); ++c) {
            // Components count from 1 as in the model, while flows and states count from 0. A
            // component without flow is skipped before its data are looked at, so it may lack heat
            // capacities.
            const double f = s.flows[c - 1];
            if (f == 0)
                continue;
            if (f < 0)
                return fail(QStringLiteral("negative flow of %1").arg(m.ComponentNames(c)));
            for (State st : Path(m, c, s.states[c - 1]))
                if (!HasHeatCapacity(m, c, st))
                    return fail(QStringLiteral("no %1 heat capacity of %2").arg(StateName(st), m.ComponentNames(c)));
            h += f * ComponentEnthalpy(m, c, s.temperature, s.states[c - 1]);
        }
        // Set only when all components passed; after a failure the stream keeps its former
        // enthalpy.
        s.enthalpy = h;
        return true;
    }

    // A process stream: every component in its natural state at t.
    bool processStream(Stream &s, double t, const QVector<double> &flows)
    {
        s.temperature = t;
        s.flows = flows;
        // Streams are usually made as copies of an inlet and bring its states along; appending
        // without clearing would leave the old ones in front. Phase, pressure, source and target
        // are left to the caller.
        s.states.clear();
        for (int c = 1; c <= nc(); ++c)
            s.states.append(NaturalState(m, c, t));
        return enthalpyOf(s);
    }

    // An outlet that keeps the phase of its inlet must keep every
    // component's state, or a heat of change would be hidden.
    bool sameStates(const Stream &in, const Stream &out, int u)
    {
        for (int c = 1; c <= nc(); ++c)
            if (out.flows[c - 1] != 0 && in.states[c - 1] != out.states[c - 1])
                return fail(QStringLiteral("%1 changes state in unit %2").arg(m.ComponentNames(c)).arg(u));
        return true;
    }

    // A stream of the water component alone, in a given state.
    bool waterStream(Stream &s, int w, double flow, double t, State st)
    {
        s.temperature = t;
        s.flows = QVector<double>(nc(), 0.0);
        s.flows[w - 1] = flow;
        s.states = QVector<State>(nc(), State::Liquid);
        // The other components have no flow, so their states do not affect the enthalpy; they just
        // keep the list complete.
        for (int c = 1; c <= nc(); ++c)
            s.states[c - 1] = NaturalState(m, c, t);
        // The state is imposed rather than derived from t. At exactly the temperature in property
        // 3, NaturalState answers gas, yet condensate leaving there has to count as liquid.
        s.states[w - 1] = st;
        s.phase = st == State::Gas ? 3.0f : 2.0f;
        return enthalpyOf(s);
    }

    int namedComponent(int u, int column)
    {
        const float v = col(u, column);
        const int k = int(std::lround(v));
        // Accepts whole numbers from 1 to the component count: 2 gives 2, while 2.5, 0 or a number
        // past the last component gives 0, which callers treat as "not named".
        if (float(k) != v || k < 1 || k > nc())
            return 0;
        return k;
    }

    // The temperature at which a stream of fixed flows and states has the
    // enthalpy h: bracketed in 10 K steps from the inlet's temperature, then
    // bisected, the enthalpy rising with temperature there.
    bool solveTemperature(Stream &s, double h, int u)
    {
        // The result of enthalpyOf can be ignored: whether it fails depends on flows and states,
        // not on the temperature, and the inlet with the same flows and states has already passed
        // it.
        auto at = [&](double t) {
            Stream x = s;
            x.temperature = t;
            enthalpyOf(x);
            return x.enthalpy;
        };
        // At most one of the two loops moves, depending on the side on which h lies. From 300 K
        // with the solution at 337 K, hi climbs to 340 and lo stays at 300. The bounds 3000 and 11
        // end the search when h cannot be reached, and keep lo above 0.
        double lo = s.temperature, hi = s.temperature;
        while (at(hi) < h && hi < 3000)
            hi += 10;
        while (at(lo) > h && lo > 11)
            lo -= 10;
        // Written as a negation so that a NaN enthalpy is refused as well.
        if (!(at(lo) <= h && h <= at(hi)))
            return fail(QStringLiteral("no outlet temperature in unit %1").arg(u));
        // A hundred halvings shrink the bracket to the resolution of a double, so no tolerance has
        // to be chosen.
        for (int i = 0; i < 100; ++i) {
            const double mid = (lo + hi) / 2;
            (at(mid) < h ? lo : hi) = mid;
        }
        s.temperature = (lo + hi) / 2;
        return enthalpyOf(s);
    }

    Stream outlet(int u, int j, const Stream &like) const
    {
        // Everything not set here, such as phase, pressure, flows, states and enthalpy, is
        // inherited from the inlet. Outlet j counts from 1 and its destination is read from the
        // j-th outlet column.
        Stream s = like;
        s.source = float(u);
        s.target = m.UnitTable(u, tv::ColFirstOutlet + j - 1);
        return s;
    }

    static QVector<double> scaled(const QVector<double> &flows, double f)
    {
        QVector<double> out = flows;
        for (double &x : out)
            x *= f;
        return out;
    }

    static double total(const QVector<double> &flows)
    {
        double t = 0;
        for (double x : flows)
            t += x;
        return t;
    }

    bool unit(int u, const QVector<Stream> &in, QVector<Stream> &out)
    {
        const int type = int(col(u, tv::ColUnitType));
        const int inlets = type == 7 ? 2 : 1;
        // Checked before in[0] is read, since a unit that nothing feeds has an empty list.
        if (in.size() != inlets)
            return fail(QStringLiteral("unit %1 has %2 inlets").arg(u).arg(in.size()));
        const Stream &a = in[0];
        switch (type) {
        case 2: {
            // Only the pressure changes; temperature and enthalpy are carried over, so this unit
            // exchanges no heat.
            Stream s = outlet(u, 1, a);
            s.pressure = col(u, 10);
            out.append(s);
            return true;
        }
        case 3: {
            // Column 3 holds the last column used, and the fractions start at column 10. A value
            // of 12 thus means three outlets with fractions in columns 10, 11 and 12.
            const int n = int(std::lround(col(u, 3))) - 9;
            for (int j = 1; j <= n; ++j) {
                Stream s = outlet(u, j, a);
                if (!processStream(s, a.temperature, scaled(a.flows, col(u, 9 + j))))
                    return false;
                out.append(s);
            }
            return true;
        }
        case 4: {
            // Each outlet takes one fraction per component and one phase. With 3 components and
            // column 3 at 17, n = 8 / 4 = 2: fractions in 10 to 12 and 13 to 15, phases in 16 and
            // 17.
            const int n = int(std::lround((col(u, 3) - 9) / (nc() + 1)));
            for (int j = 1; j <= n; ++j) {
                Stream s = outlet(u, j, a);
                QVector<double> f = a.flows;
                for (int c = 1; c <= nc(); ++c)
                    f[c - 1] *= col(u, 9 + (j - 1) * nc() + c);
                s.phase = col(u, 9 + n * nc() + j);
                if (!processStream(s, a.temperature, f))
                    return false;
                out.append(s);
            }
            return true;
        }
        case 6: {
            // A purge of the inlet's own composition: the outlet keeps the
            // fraction r of every component, the purge the rest.
            const double q = col(u, 10);
            // Mode 1 gives the total flow to keep, mode 2 the flow of one named component, mode 3
            // the fraction itself. With an inlet of 200 and q = 150, mode 1 makes r = 0.75.
            const int mode = int(col(u, 11));
            double r = 0;
            if (mode == 1)
                r = q / total(a.flows);
            else if (mode == 2 || mode == 3) {
                const int k = namedComponent(u, 12);
                if (k == 0)
                    return fail(QStringLiteral("unit %1 names no component").arg(u));
                r = mode == 2 ? q / a.flows[k - 1] : q;
            }
            // Also catches an unknown mode, where r is still 0, and the infinity or NaN from
            // dividing by a zero flow. r = 1 passes here but leaves a purge without flow, whose
            // enthalpy of 0 Compute then turns down.
            if (!(r > 0 && r <= 1))
                return fail(QStringLiteral("unit %1 is a make-up, not a purge").arg(u));
            Stream s1 = outlet(u, 1, a), s2 = outlet(u, 2, a);
            if (!processStream(s1, a.temperature, scaled(a.flows, r))
                || !processStream(s2, a.temperature, scaled(a.flows, 1 - r)))
                return false;
            out << s1 << s2;
            return true;
        }
        case 7: {
            const float named = col(u, 10);
            // The specified stream is found by its source, so the order in which the inlets were
            // collected does not matter.
            const int i = in[0].source == named ? 0 : in[1].source == named ? 1 : -1;
            if (i < 0)
                return fail(QStringLiteral("unit %1: the named stream does not enter it").arg(u));
            const Stream &hot = in[i], &other = in[1 - i];
            Stream s1 = outlet(u, 1, hot), s2 = outlet(u, 2, other);
            if (!processStream(s1, col(u, 11), hot.flows) || !sameStates(hot, s1, u))
                return false;
            // Positive when the named stream cools and negative when it warms; the other stream
            // receives it with its sign, so the balance holds both ways.
            const double q = hot.enthalpy - s1.enthalpy;
            if (!solveTemperature(s2, other.enthalpy + q, u))
                return false;
            // solveTemperature kept the states of the inlet. Deriving them afresh at the
            // temperature found shows whether a component would really have melted, boiled or
            // condensed on the way.
            Stream check = s2;
            if (!processStream(check, s2.temperature, other.flows) || !sameStates(other, check, u))
                return false;
            out << s1 << s2;
            return true;
        }
        case 8:
        case 10: {
            Stream s1 = outlet(u, 1, a);
            if (!processStream(s1, col(u, 10), a.flows) || !sameStates(a, s1, u))
                return false;
            const double q = s1.enthalpy - a.enthalpy;   // heat taken up by the process stream
            const int w = namedComponent(u, 13);
            if (w == 0)
                return fail(QStringLiteral("unit %1 has no water component").arg(u));
            Stream s2 = outlet(u, 2, a);
            s2.pressure = 0;
            const float code = col(u, 5);
            double perUnit = 0, flow = 0;
            // Type 8 uses liquid water between two temperatures and does not look at the variant
            // code. With q = -1000 and 50 per unit of water, the flow is 20.
            if (type == 8) {
                const double tOut = col(u, 11), tIn = col(u, 12);
                perUnit = ComponentEnthalpy(m, w, tOut, State::Liquid) - ComponentEnthalpy(m, w, tIn, State::Liquid);
                flow = -q / perUnit;
                // The flow is computed before its sign and divisor are judged; a zero divisor is
                // harmless, as the condition refuses it before waterStream sees the flow.
                if (!(q < 0 && perUnit > 0) || !waterStream(s2, w, flow, tOut, State::Liquid))
                    return fail(QStringLiteral("unit %1 cools nothing").arg(u));
            } else if (code == tv::NonProcessSatSteam) {
                const double ts = col(u, 11);
                // Gas minus liquid at the same temperature is the heat given up by condensing, so
                // the steam leaves as liquid at ts.
                perUnit = ComponentEnthalpy(m, w, ts, State::Gas) - ComponentEnthalpy(m, w, ts, State::Liquid);
                flow = q / perUnit;
                if (!(q > 0 && perUnit > 0) || !waterStream(s2, w, flow, ts, State::Liquid))
                    return fail(QStringLiteral("unit %1 heats nothing").arg(u));
            } else if (code == tv::NonProcessWaterSteam) {
                const double ts = col(u, 11), tw = col(u, 12);
                // From liquid at tw to gas at ts: the water is warmed and evaporated by the heat
                // that the process stream loses, and leaves as steam.
                perUnit = ComponentEnthalpy(m, w, ts, State::Gas) - ComponentEnthalpy(m, w, tw, State::Liquid);
                flow = -q / perUnit;
                if (!(q < 0 && perUnit > 0) || !waterStream(s2, w, flow, ts, State::Gas))
                    return fail(QStringLiteral("unit %1 raises no steam").arg(u));
            } else {
                return fail(QStringLiteral("unit %1 has no variant code").arg(u));
            }
            out << s1 << s2;
            return true;
        }
        case 16:
            return drier(u, a, out);
        default:
            return fail(QStringLiteral("unit %1 is of type %2, which this calculator does not compute").arg(u).arg(type));
        }
    }

    bool drier(int u, const Stream &a, QVector<Stream> &out)
    {
        const double h1 = col(u, 10), t1 = col(u, 11), h2 = col(u, 12), t2 = col(u, 13), t3 = col(u, 14);
        const int w = namedComponent(u, 15), o = namedComponent(u, 16), n = namedComponent(u, 17);
        if (w == 0 || o == 0 || n == 0)
            return fail(QStringLiteral("unit %1 lacks water, oxygen or nitrogen").arg(u));
        // The dried product: its water from the humidity over the dry matter.
        const double dry = total(a.flows) - a.flows[w - 1];
        // The humidity is a share of the whole moist product, hence the division by 1 - h1. With
        // h1 = 0.1 and 90 of dry matter, 10 of water remain; from 60 at the inlet, 50 evaporate.
        const double waterOut = h1 / (1 - h1) * dry;
        const double evaporated = a.flows[w - 1] - waterOut;
        if (!(evaporated > 0))
            return fail(QStringLiteral("unit %1 evaporates no water").arg(u));
        QVector<double> product = a.flows;
        product[w - 1] = waterOut;
        Stream s1 = outlet(u, 1, a);
        if (!processStream(s1, t1, product) || !sameStates(a, s1, u))
            return false;
        // One unit of dry air with its humidity, at a temperature; the air
        // going out also carries the evaporated water, as vapour.
        // The basis is the file's own (a molecular weight of 1), not the
        // program's mode variable, which a file that was only read leaves unset.
        const bool massBasis = tv::MassBasisOf(m, tv::MolWeightSource::ComponentProperty) == 1;
        const double oxygen = massBasis ? OxygenMassFraction : OxygenMoleFraction;
        // The same conversion for air: water per unit of dry air. The ratio stays the same while
        // the air cools, as evaporated water is added separately.
        const double vapourPerAir = h2 / (1 - h2);
        auto airStream = [&](double t, double air, double extraWater, Stream &s) {
            s.temperature = t;
            s.flows = QVector<double>(nc(), 0.0);
            s.flows[o - 1] = oxygen * air;
            s.flows[n - 1] = (1 - oxygen) * air;
            s.flows[w - 1] = vapourPerAir * air + extraWater;
            s.states.clear();
            for (int c = 1; c <= nc(); ++c)
                s.states.append(NaturalState(m, c, t));
            // Water in the air is vapour even below its boiling temperature, where NaturalState
            // would make it liquid and leave the heat of evaporation out of the balance.
            s.states[w - 1] = State::Gas;
            s.phase = 3.0f;
            return enthalpyOf(s);
        };
        // Trial streams of which just the enthalpy is read: one unit of air going in and going
        // out, and the evaporated water without air.
        Stream airIn1, airOut1, vapour;
        if (!airStream(t2, 1.0, 0.0, airIn1) || !airStream(t3, 1.0, 0.0, airOut1)
            || !airStream(t3, 0.0, evaporated, vapour))
            return false;
        // Adiabatic: what the air gives up heats the product and the vapour.
        const double need = s1.enthalpy + vapour.enthalpy - a.enthalpy;
        // Enthalpy is proportional to flow, so the difference for one unit of air can be scaled: a
        // need of 5000 at 50 per unit takes 100 units of dry air.
        const double perAir = airIn1.enthalpy - airOut1.enthalpy;
        if (!(need > 0 && perAir > 0))
            return fail(QStringLiteral("unit %1 needs no air").arg(u));
        Stream s2 = outlet(u, 2, a);
        s2.pressure = 0;
        if (!airStream(t3, need / perAir, evaporated, s2))
            return false;
        out << s1 << s2;
        return true;
    }

    // Fills r.feeds first and then r.units, where entry u - 1 belongs to unit u. The search for
    // inlets and the numbering in ResultSectionText depend on this order.
    bool run()
    {
        // The result part's texts end at a comma.
        if (m.FlowsheetTitle.contains(QLatin1Char(',')))
            return fail(QStringLiteral("the title holds a comma"));
        for (int c = 1; c <= nc(); ++c)
            if (m.ComponentNames(c).contains(QLatin1Char(',')))
                return fail(QStringLiteral("the name %1 holds a comma").arg(m.ComponentNames(c)));
        for (int k = 1; k <= m.FeedCount; ++k) {
            Stream s;
            s.source = m.StreamTable(k, tv::ColStreamSource);
            s.target = m.StreamTable(k, tv::ColStreamTarget);
            s.phase = m.StreamTable(k, tv::ColStreamPhase);
            s.pressure = m.StreamTable(k, tv::ColStreamPressure);
            const double t = m.StreamTable(k, tv::ColStreamTemperature);
            // Refuses a temperature of 0, negative or NaN before any property is evaluated with
            // it.
            if (!(t > 0))
                return fail(QStringLiteral("feed %1 has no temperature").arg(k));
            QVector<double> flows;
            for (int c = 1; c <= nc(); ++c)
                flows.append(m.StreamTable(k, tv::ColFirstComponentFlow + c - 1));
            if (!processStream(s, t, flows))
                return false;
            r.feeds.append(s);
        }
        for (int u = 1; u <= m.UnitCount; ++u) {
            // Units are worked out in order, so every inlet must come from a
            // feed or from a unit before this one.
            for (int v = u; v <= m.UnitCount; ++v)
                for (int j = 0; j < tv::MaxOutlets; ++j)
                    if (m.UnitTable(v, tv::ColFirstOutlet + j) == float(u))
                        return fail(QStringLiteral("unit %1 is fed from unit %2, a recycle").arg(u).arg(v));
            // Feeds come first, followed by the outlets of earlier units in unit order.
            QVector<Stream> in;
            for (const Stream &s : r.feeds)
                if (s.target == float(u))
                    in.append(s);
            for (const QVector<Stream> &outs : r.units)
                for (const Stream &s : outs)
                    if (s.target == float(u))
                        in.append(s);
            QVector<Stream> out;
            if (!unit(u, in, out))
                return false;
            r.units.append(out);
        }
        return true;
    }
};

// Narrows to single precision before printing, the same step that Compute applies when it tests
// for values of 0.
QString Number(double v) { return tv::PrintNumberForm(tv::ToSingle(v)); }

} // namespace

// A boundary temperature belongs to the higher state: at exactly property 2 the component is
// liquid, at exactly property 3 gas.
State NaturalState(const FlowsheetModel &m, int c, double t)
{
    if (t < prop(m, c, 2))
        return State::Solid;
    if (t < prop(m, c, 3))
        return State::Liquid;
    return State::Gas;
}

// Goes from the reference state to s along Path. For a vapour whose reference state is liquid:
// liquid heated to the boiling temperature, plus the heat of evaporation, plus gas from there to
// t.
double ComponentEnthalpy(const FlowsheetModel &m, int c, double t, State s)
{
    const QVector<State> path = Path(m, c, s);
    double h = 0, at = ReferenceTemperature;
    for (int i = 1; i < path.size(); ++i) {
        const State from = path[i - 1], to = path[i];
        const bool up = int(to) > int(from);
        // True for the pair of solid and liquid in either direction; the pair of liquid and gas
        // uses the other temperature and heat.
        const bool melting = (up ? from : to) == State::Solid;
        const double tt = prop(m, c, melting ? 2 : 3);
        const double heat = prop(m, c, melting ? 13 : 14);
        h += Integral(m, c, from, at, tt) + (up ? heat : -heat);
        at = tt;
    }
    // This last leg may run backwards: vapour at 330 K of a component boiling at 373 K is
    // integrated from 373 down to 330 and so loses some heat. That is how humid air below boiling
    // is handled.
    return h + Integral(m, c, s, at, t);
}

// Results in out may be used only when true is returned, since it is filled before the number of
// streams and the zero values are checked. why may be null; the reason is then lost, but the
// return value is the same.
bool Compute(const FlowsheetModel &m, Results &out, QString *why)
{
    Calculator calc{m, QString(), Results()};
    const bool ok = calc.run();
    if (!ok && why)
        *why = calc.why;
    if (ok) {
        out = calc.r;
        int rows = out.feeds.size();
        for (const auto &u : out.units)
            rows += u.size();
        if (rows > tv::MaxStreamRows) {
            if (why)
                *why = QStringLiteral("more than %1 streams").arg(tv::MaxStreamRows);
            return false;
        }
        // A value that prints as 0 would read back as undefined.
        auto defined = [](const Stream &s) {
            // Tested after narrowing to float, because a tiny double can become 0 in the printed
            // form.
            return tv::ToSingle(s.temperature) != 0.0f && tv::ToSingle(s.enthalpy) != 0.0f;
        };
        // The comma expression stores the text and yields false; with a null why the && yields
        // false by itself.
        for (const Stream &s : out.feeds)
            if (!defined(s))
                return why && (*why = QStringLiteral("a feed's enthalpy prints as 0"), false);
        for (const auto &u : out.units)
            for (const Stream &s : u)
                if (!defined(s))
                    return why && (*why = QStringLiteral("an outlet's enthalpy prints as 0"), false);
    }
    return ok;
}

QByteArray ResultSectionText(const FlowsheetModel &m, const Results &r)
{
    QStringList lines;
    auto record = [&](const Stream &s) {
        // The values are joined without a separator, so any spacing has to come from the text that
        // Number produces.
        QString line = Number(s.source) + Number(s.target) + Number(s.phase) + Number(s.temperature)
                       + Number(s.pressure) + Number(s.enthalpy);
        for (double f : s.flows)
            line += Number(f);
        lines.append(line);
    };
    lines.append(m.FlowsheetTitle);
    // The second number is the count of values in a stream record: six fixed ones, source to
    // enthalpy, and a flow per component, thus 9 for three components.
    lines.append(Number(m.UnitCount) + Number(m.ComponentCount + 6));
    for (int c = 1; c <= m.ComponentCount; ++c) {
        lines.append(m.ComponentNames(c));
        lines.append(Number(m.ComponentProperty(c, 1)));
    }
    // Feeds are written as the outlets of a unit 0, so they have the same heading as the real
    // units, which are numbered from 1.
    lines.append(Number(0) + Number(r.feeds.size()));
    for (const Stream &s : r.feeds)
        record(s);
    for (int u = 0; u < r.units.size(); ++u) {
        lines.append(Number(u + 1) + Number(r.units[u].size()));
        for (const Stream &s : r.units[u])
            record(s);
    }
    lines.append(Number(0) + Number(0) + Number(0));
    QByteArray text;
    // The last line gets its line end too, so the text can be followed directly by more.
    for (const QString &l : lines)
        text += l.toUtf8() + "\r\n";
    return text;
}

} // namespace calc
