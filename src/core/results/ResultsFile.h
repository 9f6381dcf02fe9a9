#pragma once
// The results file: a flowsheet data file (the engine's input) followed
// directly by the engine's output, its result section:
//
//   the title                        whole line
//   unit count, column count         column count = component count + 6
//   per component its name and its molecular weight
//   an unused value, the feed count
//   per feed one stream record of `column count` numbers
//   per unit an unused value and its outlet count n, then n stream records
//   three closing values of any kind; nothing after them is read
//
// A stream record is StreamSource, StreamTarget, phase, temperature,
// pressure, enthalpy and the flow of every component. Values are read one
// after another regardless of lines, as in the data part.

#include "core/model/FlowsheetModel.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace tv {

class TextFileReader;

// Reads a whole results file from `in` into `scratch`, which should be a
// fresh FlowsheetModel. The data part is read and checked as a data file is
// (its component lines passed over unread); the result section must repeat
// its unit, component and feed counts. On success `scratch` holds the result
// title, the counts, PropertyCount from the data part, the names and
// molecular weights of the result section, MassBasis by the results' rule,
// the unit rows of the data part, every stream row the file fills (rows after
// them empty) and ResultRowCount. False, with the reason, on the first
// defect: a file that ends before the closing values, a field that is not a
// number where one is expected, a value that is not finite in single
// precision, an integer beyond 16 bits, a count that disagrees with the data
// part, a negative outlet count or more than 50 stream rows.
bool ReadResultsData(TextFileReader &in, FlowsheetModel &scratch, QString *why = nullptr);
bool ReadResultsFile(const QString &path, FlowsheetModel &scratch, QString *why = nullptr);

// Puts a results file that has been read into `model`: the title, the four
// counts, the names and ResultMolWeight of its components, MassBasis, the
// unit rows 1 to UnitCount, every stream row and ResultRowCount. The
// component properties stay as they were.
void TakeResults(const FlowsheetModel &scratch, FlowsheetModel &model);

// How a component record of the result section splits into its name and
// what follows: the name ends at the first comma that a number follows, so
// a name may hold commas ("Milk, whole"); with no such comma the whole line
// is the name and the molecular weight is the next value. Blanks around the
// name and a pair of double quotes around it are dropped. `restStart` is
// where the line goes on after the name's comma; `wholeLine` is true when
// the name took the whole line.
struct NameSplit {
    QString name;
    qsizetype restStart = 0;   // offset in the line after the comma
    bool wholeLine = true;
};
NameSplit SplitComponentRecord(const QByteArray &line);

} // namespace tv
