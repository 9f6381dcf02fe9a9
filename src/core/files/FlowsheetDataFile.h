#pragma once
// The flowsheet data file: the one text layout in which a whole flowsheet
// leaves the program and comes back (data files, the engine input, the first
// part of a results file).
//
//   title line                 whole line, unchanged
//   counts line                ComponentCount PropertyCount FeedCount UnitCount
//   one name line per component, whole lines, unchanged
//   five property lines per component: 1-5, 6-10, 11-15, 16-20, 21
//   per feed 2 to 4 lines of five StreamTable columns (by ComponentCount)
//   per unit 3 to 21 lines of five UnitTable columns (by LastColumn)
//
// The title and the names are whole lines both ways, so a comma or leading
// blanks in them survive. Everything else is read value by value regardless
// of lines.

#include "core/model/FlowsheetModel.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace tv {

class TextFileReader;
class TextFileWriter;

// Lines per record, by the tests that write and read them.
int FeedRecordLines(int componentCount);
int UnitRecordLines(float lastColumn);

// The component part as a file holds it: property 21 set to the molecular
// weight and, on a mass basis, property 1 set to 1 and properties 4 to 15
// divided by it. Works on `data`, which the caller passes as a copy of the
// model. A component whose properties were read from a file already stands so
// and is left alone. False, with the reason, for a molecular weight of 0 on a
// mass basis or a count beyond the tables.
bool ConvertForFile(FlowsheetModel &data, QString *why = nullptr);

// Prints the whole layout of `data` as it stands (no conversion). With
// `componentLines` the component part is those lines copied unchanged in
// place of the names and properties of `data`. A value that is not finite
// makes the writer's commit fail. False, with nothing printed, for a count
// beyond the tables or a title or name that holds a line break.
bool PrintFlowsheetData(const FlowsheetModel &data, TextFileWriter &out,
                        const QList<QByteArray> *componentLines = nullptr,
                        QString *why = nullptr);

// A flowsheet saved as a data file: a copy of `model` converted for the file
// and written whole through an atomic replace, so a failure leaves a file
// already at `path` as it was. `model` itself is never changed.
bool SaveFlowsheetFile(const QString &path, const FlowsheetModel &model, QString *why = nullptr);

// Reads one layout from `in`'s position into `scratch`, which should be a
// fresh FlowsheetModel: the title, the four counts, the names, properties 1
// to 21 of every component (marked PropertiesAsFiled), the feed rows of
// StreamTable and the unit rows of UnitTable. With `componentLines` the
// component part is passed over as 6 x ComponentCount whole lines kept there
// unread (the names are still taken from its first lines; the properties
// are not). After a success `in` stands at the line after the layout.
//
// The whole flowsheet is checked as it is read and after (CheckFlowsheetData);
// false, with the reason, on the first defect: a file that ends early, a field
// that is not a number or not finite in single precision, or a flowsheet the
// program could not have written. On failure `scratch` holds what was read.
bool ReadFlowsheetData(TextFileReader &in, FlowsheetModel &scratch,
                       QList<QByteArray> *componentLines = nullptr, QString *why = nullptr);

// The same from a file at `path`.
bool ReadFlowsheetFile(const QString &path, FlowsheetModel &scratch,
                       QList<QByteArray> *componentLines = nullptr, QString *why = nullptr);

// The checks of a flowsheet that has been read: unit numbers equal to their
// rows, unit types 1 to 22, InletCount 1 to 5, LastColumn at most 100, the
// outlet count of types 3 and 4 a whole 1 to 5, feeds F1 to Fn entering a unit
// of the flowsheet, outlet targets that are a unit of the flowsheet other than
// the unit itself, a product, a non-process code or 0, at most 9 products.
bool CheckFlowsheetData(const FlowsheetModel &data, QString *why = nullptr);

// Puts a flowsheet that has been read into `model`: the title, the counts, the
// names, properties 1 to 21 with their PropertiesAsFiled mark for components
// 1 to ComponentCount, the whole feed rows 1 to FeedCount and unit rows 1 to
// UnitCount. Nothing else of `model` changes. With `withComponents` false the
// component part (names, properties, marks) is left as it was.
void TakeFlowsheetData(const FlowsheetModel &scratch, FlowsheetModel &model, bool withComponents = true);

} // namespace tv
