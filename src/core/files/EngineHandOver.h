#pragma once
// The hand-over to the calculation engine, which the user starts by hand:
// the program writes the engine input DatFile.tmp in the install folder and,
// once the user says the engine ran, joins it and the engine output
// ResFile.tmp into a results file. Both temporary files are found, tested
// and deleted through the install folder's resolver.

#include "core/model/FlowsheetModel.h"

#include <QString>

namespace tv {

QString EngineInputPath();    // DatFile.tmp
QString EngineOutputPath();   // ResFile.tmp

// Reads the data file at `dataFile` into `scratch` (a fresh model) with the
// checks of a data file, its component lines kept unread; only after a whole,
// valid read it removes an engine output left from an earlier run and writes
// the engine input through an atomic replace: the title and the component
// lines as the file holds them, the counts, feed and unit records in the
// fixed grouping of a data file. False, with the reason, when the data file
// cannot be read or is not valid, or a file of the install folder cannot be
// removed or written; an engine input already there is then as it was.
bool WriteEngineInput(const QString &dataFile, FlowsheetModel &scratch, QString *why = nullptr);

// Whether the engine left an output: ResFile.tmp opens and holds more than
// blanks and line ends.
bool EngineOutputPresent();

// Writes the results file at `target` through an atomic replace: every line
// of the engine input, then every line of the engine output, each with CR LF
// (a last line without a line end too). False, with the reason, when either
// temporary file cannot be read or the target cannot be written; an old file
// at `target` is then as it was and both temporary files stay.
bool MakeResultsFile(const QString &target, QString *why = nullptr);

// Deletes both temporary files; a file that cannot be deleted stays.
void DeleteEngineFiles();

} // namespace tv
