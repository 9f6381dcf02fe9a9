#pragma once
// The editor's and the feed window's rules that need no window: heights,
// the component grid, the feed checks in their order, the stored feed row,
// the prefill of a re-entry pass and the totals.

#include "core/editor/Diagram.h"
#include "core/model/FlowsheetModel.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace tv {

// A whole number held by a double as plain digits, however large (a stored
// 1E+30 cut to its whole part has 31 of them); "" when it is not finite.
QString WholeNumberDigits(double whole);

// Editor heights (outer twips) by stage; the window opens with an inside
// height of 525, which shows the title row alone.
constexpr int EditorInsideWidth = 10695;
constexpr int EditorOpeningInsideHeight = 525;
constexpr int EditorUnitTypesHeight = 3975;
constexpr int EditorModifyHeight = 4335;
constexpr int EditorPositionHeight = 4815;
constexpr int EditorFileCreationHeight = 3240;

// The feed window's outer height by ComponentCount: one row of components
// more for each 360 twips.
int FeedWindowHeight(int componentCount);

// The title as the flowsheet keeps it: one line, since the data file holds it
// as a whole line. A pasted line break becomes a blank.
QString FlowsheetTitleOf(const QString &typed);

// Where component c (1 to 14) stands in the feed window's grid.
struct FeedGridPlace {
    int labelLeft;
    int boxLeft;
    int top;
};
FeedGridPlace FeedGridPlaceOf(int c);

// What the feed window's boxes hold when "OK" is pressed.
struct FeedEntries {
    QString destination;   // txtFields(2)
    QString phase;         // txtFields(3)
    QString temperature;   // txtFields(4)
    QString pressure;      // txtFields(5)
    QString enthalpy;      // txtFields(6)
    QStringList quantities; // txtFields(7 ...), one per component
};

// The values of a feed that passed its checks.
struct FeedValues {
    int targetUnit = 0;        // the destination rounded to a whole unit
    float target = 0;          // StreamTarget as stored
    float phase = 0;
    float temperature = 0;
    float pressure = 0;
    float enthalpy = 0;
    QVector<float> flows;
};

// The check messages, in the order of the checks.
QString FeedDestinationText();
QString FeedPhaseText();
QString FeedTemperatureText();
QString FeedPressureText();
QString FeedEnthalpyText();
QString FeedQuantitiesText();

// Checks 1 to 6 of the feed window's "OK" in their order (the free inlet
// label, check 7, needs the diagram). Empty when they pass, with `out` set;
// else the message of the first that fails. A destination that names no
// unit of the flowsheet (1 to unitCount) fails the first check.
QString CheckFeedEntries(const FeedEntries &e, int unitCount, FeedValues &out);

// Stores feed k: StreamSource k/10, the target, phase, temperature,
// pressure, enthalpy and one flow per component; later columns untouched.
void StoreFeedRow(FlowsheetModel &m, int k, const FeedValues &v);

// Feed k accepted with its checked values: marked on the first free inlet
// of its destination unit, stored, and labelled `destinationText` on its
// row of the feed column; after the last feed the first unit is enabled.
// False, with nothing changed, when the destination has no free inlet.
bool AcceptFeed(DiagramState &d, FlowsheetModel &m, int k, const FeedValues &v, const QString &destinationText);

// What a re-entry pass shows of stored feed k.
struct FeedPrefill {
    bool shown = false;      // false: every field waits for a pick
    QString destination;
    QString phase;           // empty for a code outside 0 to 7
    QString temperature, pressure, enthalpy;   // "Undefined" for 0
    bool temperatureUnit = false, pressureUnit = false, enthalpyUnit = false;
    QStringList flows;
};
FeedPrefill FeedPrefillOf(const FlowsheetModel &m, int k);

// What the editor hands to the data window of unit u on its click.
struct UnitHandOver {
    int type = 0;          // 0: the row names no unit type, nothing is handed over
    int outletCount = 0;   // OutletCount
    int currentUnit = 0;   // CurrentUnit: 0 for a unit number no table holds
    QString unitText;      // the unit number's whole part, for TxtFields(1)
};
UnitHandOver UnitHandOverOf(const FlowsheetModel &m, int u);

// The totals of the feed window, summed in single precision: the weight
// (quantities times molecular weight unless MassBasis is 1) and the moles.
float FeedTotalWeight(const FlowsheetModel &m, const QStringList &quantities);
float FeedTotalMoles(const QStringList &quantities);

} // namespace tv
