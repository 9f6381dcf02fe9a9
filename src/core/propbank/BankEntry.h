#pragma once
// The rules of a bank window's entry that need no window: the property
// texts, the checks of Add and Update, the record they write, and the
// selection of an entry as a component of the flowsheet.

#include "core/model/FlowsheetModel.h"
#include "core/propbank/PropertyBank.h"

#include <QString>
#include <cstdint>

namespace tv {

// Caption of property j (1 to 20) beside its box, and its unit text ("" for
// none, and for the equation constants, whose unit is in their heading).
QString PropertyCaption(int j);
QString PropertyUnit(int j);

// The checks of Add and Update on the values of the boxes.
enum class EntryFault { None, NoData, SolidAndLiquid };
// For Agri a passing entry also gives its ProductPhase: 1 (solid) when the
// liquid constants are both 0, else 2 (liquid).
EntryFault CheckBankEntry(Bank bank, const BankValues &boxes, std::int16_t &productPhase);

// The values Add and Update hand to the bank: Chem the 20 boxes; Agri the
// record of a product of that phase.
BankValues BankRecordFromBoxes(Bank bank, const BankValues &boxes, std::int16_t productPhase);

// The property's name as the messages give it ("Molecular Weight", "Liq Phase
// const a"); "" outside 1 to 20.
QString PropertyName(int j);

// Whether one of components 1 to ComponentCount bears `name` exactly.
bool ComponentIsSelected(const FlowsheetModel &m, const QString &name);

// Appends the entry as component ComponentCount + 1 (the caller keeps the
// count below 14) and returns its number. Chem: properties 1 to 20 from the
// boxes. Agri: molecular weight 1, the boxes 8 to 11, 999999 for the
// temperatures and pressure it never reaches, and a liquid product (one whose
// solid constants are both 0 while a liquid one is not) melts at 0;
// productPhase is updated by that rule.
int AppendSelectedComponent(FlowsheetModel &m, Bank bank, const QString &name, const BankValues &boxes,
                            std::int16_t &productPhase);

} // namespace tv
