#pragma once
// "Data Completion": the checks of a flowsheet as the editor's diagram shows
// it, in their fixed order, before it may be saved.

#include "core/editor/Diagram.h"
#include "core/model/FlowsheetModel.h"

#include <QString>

namespace tv {

// The code an inlet label stands for: "F1" to "F9" the FeedId 0.1 to 0.9,
// any other caption its leading numeric value (a unit number; "" is 0).
float InletLabelCode(const QString &caption);

// The message of the first check that fails, "" when all pass:
// 1. some final product (ProductCount);
// 2. every inlet label that InletSlotOrder names for each unit carries a
//    text, all units before check 3;
// 3. a unit whose type label reads 7, 9, 13, 15, 17 or 20 has in column 10
//    the code of its inlet label 2 or 4.
QString DataCompletionRefusal(const DiagramState &d, const FlowsheetModel &m);

} // namespace tv
