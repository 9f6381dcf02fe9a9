#pragma once
// A small flowsheet for the unit data tests: three components and four
// units. Unit 1 is the unit under test; units 2 and 3 have one inlet (slot 3),
// unit 4 two inlets (slots 2, 4).

#include "editor/Diagram.h"
#include "model/Codes.h"
#include "model/FlowsheetModel.h"
#include "unitdata/UnitDataRules.h"
#include "unittypes/UnitDataRow.h"

#include <QMap>
#include <QStringList>
#include <QTest>

namespace tvtest {

inline void SetUpFlowsheet(tv::FlowsheetModel &m, int type, int outlets = 0, float presetCol5 = 0)
{
    tv::ClearModelForTests();
    m.ComponentCount = 3;
    m.ComponentNames(1) = QStringLiteral("Sugar");
    m.ComponentNames(2) = QStringLiteral("Water");
    m.ComponentNames(3) = QStringLiteral("Fibre");
    m.UnitCount = 4;
    m.FeedCount = 2;
    for (int u = 1; u <= 4; ++u) {
        m.UnitTable(u, tv::ColUnitNo) = float(u);
        m.UnitTable(u, tv::ColUnitType) = 2;
        m.UnitTable(u, tv::ColLastColumn) = 10;
        m.UnitTable(u, tv::ColInletCount) = 1;
    }
    m.UnitTable(4, tv::ColInletCount) = 2;
    m.UnitTable(1, tv::ColUnitType) = float(type);
    switch (type) {
    case 3: m.UnitTable(1, tv::ColLastColumn) = float(9 + outlets); break;
    case 4: m.UnitTable(1, tv::ColLastColumn) = float(9 + outlets * (m.ComponentCount + 1)); break;
    case 6: m.UnitTable(1, tv::ColLastColumn) = 12; m.UnitTable(1, 5) = tv::NonProcessPurge; break;
    case 7: m.UnitTable(1, tv::ColLastColumn) = 11; m.UnitTable(1, tv::ColInletCount) = 2; break;
    case 10: m.UnitTable(1, tv::ColLastColumn) = 13; m.UnitTable(1, 5) = presetCol5; break;
    default: break;
    }
    m.OutletCount = std::int16_t(outlets ? outlets : (type == 2 ? 1 : 2));
    m.CurrentUnit = 1;
}

// The test flowsheet with unit 1 preset as the type picture of unit types 1,
// 5, 8, 9 and 11 leaves it, and `components` components: Sugar, Water,
// Fibre, then C4, C5, ...
inline void SetUpType(tv::FlowsheetModel &m, int type, int components = 3)
{
    SetUpFlowsheet(m, 2);
    m.ComponentCount = std::int16_t(components);
    for (int c = 4; c <= components; ++c)
        m.ComponentNames(c) = QStringLiteral("C%1").arg(c);
    m.UnitTable(1, tv::ColUnitType) = float(type);
    m.UnitTable(1, tv::ColLastColumn) = 0;
    switch (type) {
    case 1:
        m.UnitTable(1, tv::ColLastColumn) = 12;
        m.OutletCount = 1;
        break;
    case 5:
        m.UnitTable(1, tv::ColLastColumn) = float(components + 13);
        m.OutletCount = 2;
        break;
    case 8:
        m.UnitTable(1, tv::ColLastColumn) = 13;
        m.UnitTable(1, 5) = tv::NonProcessCoolingWater;
        m.OutletCount = 2;
        break;
    case 9:
        m.UnitTable(1, tv::ColInletCount) = 2;
        m.OutletCount = 3;
        break;
    case 11:
        m.UnitTable(1, 6) = tv::NonProcessSatSteam;
        m.OutletCount = 3;
        break;
    default:
        break;
    }
}

// "c=v;c=v" cells written into row u.
inline void SetCells(tv::FlowsheetModel &m, int u, const QString &cells)
{
    for (const QString &part : cells.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        m.UnitTable(u, part.left(eq).toInt()) = float(part.mid(eq + 1).toDouble());
    }
}

// Fails the test unless row 1 holds the "c=v;c=v" cells, naming the first
// column that differs.
inline void CompareCells(const tv::FlowsheetModel &m, const QString &cells)
{
    for (const QString &part : cells.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        const int col = part.left(eq).toInt();
        const float want = static_cast<float>(part.mid(eq + 1).toDouble());
        if (m.UnitTable(1, col) != want)
            QFAIL(qPrintable(QStringLiteral("column %1 holds %2, expected %3")
                                 .arg(col)
                                 .arg(double(m.UnitTable(1, col)), 0, 'g', 9)
                                 .arg(double(want), 0, 'g', 9)));
    }
}

// The boxes of a prefill in order as "k=text", "*" before a picked field.
inline QStringList PrefillBoxes(const tv::Prefill &p)
{
    QStringList out;
    for (const tv::PrefillBox &b : p.boxes)
        out << QStringLiteral("%1%2=%3").arg(b.picked ? "*" : "").arg(b.box).arg(b.text);
    return out;
}

// The rest of a prefill: unit labels "u<k>=0|1", the grid "g<j>.<c>=text",
// phases "ph<j>=text", role boxes "t<c>=role".
inline QStringList PrefillExtra(const tv::Prefill &p)
{
    QStringList out;
    for (const tv::PrefillBox &b : p.boxes)
        if (b.unitLabel >= 0)
            out << QStringLiteral("u%1=%2").arg(b.box).arg(b.unitLabel);
    for (const auto &[j, c, text] : p.grid)
        out << QStringLiteral("g%1.%2=%3").arg(j).arg(c).arg(text);
    for (const auto &ph : p.phases)
        out << QStringLiteral("ph%1=%2").arg(ph.first).arg(ph.second);
    for (const auto &t : p.ticks)
        out << QStringLiteral("t%1=%2").arg(t.first).arg(t.second);
    return out;
}

// The entries of a window that shows the prefill and is confirmed unchanged.
inline tv::UnitEntries EntriesOf(const tv::Prefill &p)
{
    tv::UnitEntries e;
    e.option = p.option;
    for (const tv::PrefillBox &b : p.boxes)
        e.box[b.box] = b.text;
    for (const auto &[j, c, text] : p.grid)
        e.grid[j][c] = text;
    for (const auto &ph : p.phases)
        e.phase[ph.first] = ph.second;
    for (const auto &[c, text] : p.components)
        e.component[c] = text;
    for (int c : p.marks)
        e.marked[c] = true;
    if (p.tick)
        e.ticked[p.tick] = true;
    for (const auto &[c, role] : p.ticks)
        e.roles.click(c, role, true);
    return e;
}

// "k=text;k=text" boxes, "g<j>.<c>=text" grid boxes, "ph<j>=text" phases,
// "opt=k" the option that is on.
inline tv::UnitEntries Entries(const QString &text)
{
    tv::UnitEntries e;
    for (const QString &part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        const QString key = part.left(eq), value = part.mid(eq + 1);
        if (key.startsWith(QLatin1String("g"))) {
            const QStringList jc = key.mid(1).split(QLatin1Char('.'));
            e.grid[jc[0].toInt()][jc[1].toInt()] = value;
        } else if (key.startsWith(QLatin1String("ph"))) {
            e.phase[key.mid(2).toInt()] = value;
        } else if (key == QLatin1String("opt")) {
            e.option = value.toInt();
        } else {
            e.box[key.toInt()] = value;
        }
    }
    return e;
}

// Every caption of LblF and LblP that is not empty, as "F<i>=text" and "P<i>=text".
inline QStringList StreamLabels(const tv::DiagramState &d)
{
    QStringList out;
    for (int i = 1; i <= tv::StreamLabelCount; ++i)
        if (!d.LblF(i).caption.isEmpty())
            out << QStringLiteral("F%1=%2").arg(i).arg(d.LblF(i).caption);
    for (int i = 1; i <= tv::StreamLabelCount; ++i)
        if (!d.LblP(i).caption.isEmpty())
            out << QStringLiteral("P%1=%2").arg(i).arg(d.LblP(i).caption);
    return out;
}

// Row 1 of the unit table, columns 1 to 30, as text.
inline QStringList Row(const tv::FlowsheetModel &m, int u, int last = 30)
{
    QStringList out;
    for (int c = 1; c <= last; ++c)
        out << QString::number(double(m.UnitTable(u, c)), 'g', 9);
    return out;
}

// A "Modify Units Data" pass over row 1 as stored, its window confirmed as
// shown: the OK is accepted and the record stays the same to the bit.
inline void ConfirmPrefillUnchanged(tv::FlowsheetModel &m, int type)
{
    m.ModifyDataMode = 1;
    const QStringList before = Row(m, 1, 100);
    const tv::Prefill p = tv::PlanPrefill(tv::UnitTypeRowOf(type), m, 1);
    tv::DiagramState d;
    QCOMPARE(tv::UnitDataOk(tv::UnitTypeRowOf(type), EntriesOf(p), m, d), QString());
    QCOMPARE(Row(m, 1, 100), before);
}

} // namespace tvtest
