#include "core/propbank/BankEntry.h"

namespace tv {

namespace {

struct PropertyText {
    const char *caption;
    const char *unit;
    const char *name;   // as the messages give it
};

// The property index: caption, unit text and name of properties 1 to 20.
const PropertyText propertyTexts[21] = {
    {"", "", ""},
    {"Molecular Weight :", "", "Molecular Weight"},
    {"Melting Point :", "\u00B0K", "Melting Point"},
    {"Boiling Point :", "\u00B0K", "Boiling Point"},
    {"a :", "", "Gas Phase const a"},
    {"b :", "", "Gas Phase const b"},
    {"c :", "", "Gas Phase const c"},
    {"d :", "", "Gas Phase const d"},
    {"a :", "", "Liq Phase const a"},
    {"b :", "", "Liq Phase const b"},
    {"a :", "", "Sol Phase const a"},
    {"b :", "", "Sol Phase const b"},
    {"c :", "", "Sol Phase const c"},
    {"Heat of Melting :", "KJ/Kmole", "Heat of Melting"},
    {"Heat of Vaporization :", "KJ/Kmole", "Heat of Vaporization"},
    {"Heat of Formation :", "KJ/Kmole", "Heat of Formation"},
    {"Critical Temperature :", "\u00B0K", "Critical Temperature"},
    {"Critical Pressure :", "KN/m\u00B2", "Critical Pressure"},
    {"A :", "", "Antoine const A"},
    {"B :", "", "Antoine const B"},
    {"C :", "", "Antoine const C"},
};


} // namespace

QString PropertyCaption(int j)
{
    return j >= 1 && j <= BankProperties ? QString::fromUtf8(propertyTexts[j].caption) : QString();
}

QString PropertyUnit(int j)
{
    return j >= 1 && j <= BankProperties ? QString::fromUtf8(propertyTexts[j].unit) : QString();
}

EntryFault CheckBankEntry(Bank bank, const BankValues &boxes, std::int16_t &productPhase)
{
    bool anyValue = false;
    for (int j = 1; j <= BankProperties; ++j)
        if (boxes[j] != 0.0f)
            anyValue = true;
    if (!anyValue)
        return EntryFault::NoData;
    if (bank == Bank::Agri) {
        const bool liquid = boxes[8] != 0.0f || boxes[9] != 0.0f;
        const bool solid = boxes[10] != 0.0f || boxes[11] != 0.0f;
        if (liquid && solid)
            return EntryFault::SolidAndLiquid;
        productPhase = liquid ? 2 : 1;
    }
    return EntryFault::None;
}

BankValues BankRecordFromBoxes(Bank bank, const BankValues &boxes, std::int16_t productPhase)
{
    if (bank == Bank::Chem)
        return boxes;
    return AgriRecordValues(productPhase, boxes[8], boxes[9], boxes[10], boxes[11]);
}

QString PropertyName(int j)
{
    return j >= 1 && j <= BankProperties ? QString::fromLatin1(propertyTexts[j].name) : QString();
}

bool ComponentIsSelected(const FlowsheetModel &m, const QString &name)
{
    for (int i = 1; i <= m.ComponentCount; ++i)
        if (m.ComponentNames(i) == name)
            return true;
    return false;
}

int AppendSelectedComponent(FlowsheetModel &m, Bank bank, const QString &name, const BankValues &boxes,
                            std::int16_t &productPhase)
{
    const int n = m.ComponentCount + 1;
    m.ComponentCount = CheckedCount(n, MaxComponents);
    m.ComponentNames(n) = name;
    if (bank == Bank::Chem) {
        for (int j = 1; j <= BankProperties; ++j)
            m.ComponentProperty(n, j) = boxes[j];
        return n;
    }
    m.ComponentProperty(n, 1) = 1.0f;
    for (int j : {2, 3, 16, 17})
        m.ComponentProperty(n, j) = NeverReached;
    for (int j = 8; j <= 11; ++j)
        m.ComponentProperty(n, j) = boxes[j];
    if (m.ComponentProperty(n, 8) == 0.0f && m.ComponentProperty(n, 9) == 0.0f)
        productPhase = 1;
    else if (m.ComponentProperty(n, 10) == 0.0f && m.ComponentProperty(n, 11) == 0.0f)
        productPhase = 2;
    if (productPhase == 2)
        m.ComponentProperty(n, 2) = 0.0f;
    return n;
}

} // namespace tv
