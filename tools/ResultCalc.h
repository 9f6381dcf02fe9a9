#pragma once
// A small stand-in for the calculation engine, for the example flowsheets
// only: it computes the outlet streams of the unit types whose outlets follow
// from their data by exact mass balances and by enthalpies from the banks'
// heat capacities (types 2, 3, 4, 6, 7, 8, 10 and 16), and writes them as
// the result part of a results file. Any other unit type, a recycle, or a
// stream it cannot work out makes it refuse the flowsheet: it never writes a
// number it did not compute. The method is in README.md beside this file.

#include "core/model/FlowsheetModel.h"

#include <QString>
#include <QVector>

namespace calc {

// The state of one component in a stream.
enum class State { Solid, Liquid, Gas };

// Reference temperature of every enthalpy, K.
constexpr double ReferenceTemperature = 298.15;

// The state a component has at temperature t: below its melting point solid,
// below its boiling point liquid, else gas.
State NaturalState(const tv::FlowsheetModel &m, int c, double t);

// Enthalpy of one unit (kg or kmol, as the file holds the properties) of
// component c at temperature t in state s, kJ, from the component in its
// natural state at the reference temperature: the heat capacities of each
// state, with the heats of melting and vaporization at the melting and the
// boiling point.
double ComponentEnthalpy(const tv::FlowsheetModel &m, int c, double t, State s);

// One stream as the result part holds it.
struct Stream {
    float source = 0;
    float target = 0;
    float phase = 0;
    double temperature = 0;   // K
    float pressure = 0;       // kN/m2, 0 undefined
    QVector<double> flows;    // per component, index 0 = component 1
    QVector<State> states;    // per component
    double enthalpy = 0;      // kJ/hr
};

struct Results {
    QVector<Stream> feeds;
    QVector<QVector<Stream>> units;   // outlets of units 1 to UnitCount
};

// Computes every stream of the flowsheet in `m` (as the data file reader left
// it). False, with the reason, when some part of it is beyond this
// calculator.
bool Compute(const tv::FlowsheetModel &m, Results &out, QString *why);

// The result part: title, header, names and molecular weights, the feed
// records, per unit its header and outlet records, the closing record.
QByteArray ResultSectionText(const tv::FlowsheetModel &m, const Results &r);

} // namespace calc
