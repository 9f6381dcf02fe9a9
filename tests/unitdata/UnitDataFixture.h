#pragma once
// The unit data tests' flowsheet and their notations. Three components
// (Sugar, Water, Fibre, then C4, C5, ...) and four units; unit 1 is the unit
// under test unless a test says otherwise. Units 2 and 3 have one inlet
// (slot 3), unit 4 two inlets (slots 2, 4).
//
// One notation serves the entries of an OK, what a "Modify Units Data" pass
// shows and the steps a user takes in a window:
//   "k=text"           box TxtFields(k)
//   "g<j>.<c>=text"    outlet j's box of component c
//   "ph<j>=text"       outlet j's phase
//   "c<k>=text"        component k's value box
//   "m<k>"             component k marked
//   "t<k>"             check box k ticked
//   "r<c>=mis|imm|nco" component c's role box ticked
//   "opt=k"            option k on
// The window steps spell the same things as a user does them (see Fill).

#include "core/editor/Diagram.h"
#include "core/model/Codes.h"
#include "core/model/FlowsheetModel.h"
#include "core/unitdata/UnitDataRules.h"
#include "core/unittypes/UnitTypeRow.h"

#include <QMap>
#include <QStringList>
#include <QTest>

#include <vector>

namespace tvtest {

inline int RoleOf(const QString &name)
{
    return name == QLatin1String("mis") ? tv::Miscible : name == QLatin1String("imm") ? tv::Immiscible : tv::NonCondensable;
}

inline QString RoleName(int role)
{
    return role == tv::Miscible ? QStringLiteral("mis") : role == tv::Immiscible ? QStringLiteral("imm") : QStringLiteral("nco");
}

// Units 1 to 4 of type 2 and `components` components; no unit preset yet.
inline void SetUpFlowsheet(tv::FlowsheetModel &m, int components = 3)
{
    tv::ClearModelForTests();
    m.ComponentCount = std::int16_t(components);
    m.ComponentNames(1) = QStringLiteral("Sugar");
    m.ComponentNames(2) = QStringLiteral("Water");
    m.ComponentNames(3) = QStringLiteral("Fibre");
    for (int c = 4; c <= components; ++c)
        m.ComponentNames(c) = QStringLiteral("C%1").arg(c);
    m.UnitCount = 4;
    m.FeedCount = 2;
    for (int u = 1; u <= 4; ++u) {
        m.UnitTable(u, tv::ColUnitNo) = float(u);
        m.UnitTable(u, tv::ColUnitType) = 2;
        m.UnitTable(u, tv::ColLastColumn) = 10;
        m.UnitTable(u, tv::ColInletCount) = 1;
    }
    m.UnitTable(4, tv::ColInletCount) = 2;
    m.OutletCount = 1;
    m.CurrentUnit = 1;
}

// The OutletCount the editor hands a unit of `type` over with; types 3 and
// 4 take theirs from the unit (`outlets`, 2 when not given).
inline int HandOverOutlets(int type, int outlets = 0)
{
    if (outlets)
        return outlets;
    switch (type) {
    case 1: case 2: case 22: return 1;
    case 9: case 11: case 12: case 13: case 14: return 3;
    default: return 2;
    }
}

// Row u as the type picture leaves a unit of `type`: its type, LastColumn
// where the type fixes it, its inlets and its non-process code. `preset` is
// the code type 10's picture chose (water-steam or saturated steam).
inline void PresetUnit(tv::FlowsheetModel &m, int u, int type, int outlets = 0, float preset = 0)
{
    const int nc = m.ComponentCount;
    const int n = HandOverOutlets(type, outlets);
    for (int c = 2; c <= tv::MaxUnitColumns; ++c)
        m.UnitTable(u, c) = 0;
    m.UnitTable(u, tv::ColUnitType) = float(type);
    m.UnitTable(u, tv::ColInletCount) = 1;
    int last = 0;
    switch (type) {
    case 1: last = 12; break;
    case 2: last = 10; break;
    case 3: last = 9 + n; break;
    case 4: last = 9 + n * (nc + 1); break;
    case 5: last = nc + 13; break;
    case 6: last = 12; m.UnitTable(u, 5) = tv::NonProcessPurge; break;
    case 7: last = 11; m.UnitTable(u, tv::ColInletCount) = 2; break;
    case 8: last = 13; m.UnitTable(u, 5) = tv::NonProcessCoolingWater; break;
    case 9: m.UnitTable(u, tv::ColInletCount) = 2; break;
    case 10: last = 13; m.UnitTable(u, 5) = preset; break;
    case 11: m.UnitTable(u, 6) = tv::NonProcessSatSteam; break;
    case 12: m.UnitTable(u, 6) = tv::NonProcessCoolingWater; break;
    case 13: last = 13; m.UnitTable(u, tv::ColInletCount) = 2; break;
    case 14: last = 14; m.UnitTable(u, 6) = tv::NonProcessSatSteam; break;
    case 15: last = 13; m.UnitTable(u, tv::ColInletCount) = 2; break;
    case 16: last = 17; m.UnitTable(u, 5) = tv::NonProcessAir; break;
    case 17: last = 15; m.UnitTable(u, tv::ColInletCount) = 2; break;
    case 18: last = 17; m.UnitTable(u, 5) = tv::NonProcessAir; break;
    case 20: last = nc + 13; m.UnitTable(u, tv::ColInletCount) = 2; break;
    case 22: last = nc + 14; break;
    default: break;
    }
    m.UnitTable(u, tv::ColLastColumn) = float(last);
}

// The test flowsheet with unit u of `type` as its type picture leaves it,
// handed over as the editor does it.
inline void SetUpUnit(tv::FlowsheetModel &m, int type, int components = 3, int outlets = 0, float preset = 0, int u = 1)
{
    SetUpFlowsheet(m, components);
    PresetUnit(m, u, type, outlets, preset);
    m.CurrentUnit = std::int16_t(u);
    m.OutletCount = std::int16_t(HandOverOutlets(type, outlets));
}

// "c=v;c=v" cells written into row u, and "n<c>=name" component names.
inline void SetCells(tv::FlowsheetModel &m, int u, const QString &cells)
{
    for (const QString &part : cells.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        if (part.startsWith(QLatin1Char('n')))
            m.ComponentNames(part.mid(1, eq - 1).toInt()) = part.mid(eq + 1);
        else
            m.UnitTable(u, part.left(eq).toInt()) = float(part.mid(eq + 1).toDouble());
    }
}

// Fails the test unless row u holds the "c=v;c=v" cells, naming the first
// column that differs.
inline void CompareCells(const tv::FlowsheetModel &m, const QString &cells, int u = 1)
{
    for (const QString &part : cells.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        const int col = part.left(eq).toInt();
        const float want = static_cast<float>(part.mid(eq + 1).toDouble());
        if (m.UnitTable(u, col) != want)
            QFAIL(qPrintable(QStringLiteral("column %1 holds %2, expected %3")
                                 .arg(col)
                                 .arg(double(m.UnitTable(u, col)), 0, 'g', 9)
                                 .arg(double(want), 0, 'g', 9)));
    }
}

// What a "Modify Units Data" pass shows, in the notation above: the boxes
// in order ("*" before a picked field), then "u<k>=0|1" whether box k's
// units label shows, the grid, the phases, the components' boxes, the
// marks, the tick and the role boxes.
inline QStringList PrefillText(const tv::Prefill &p)
{
    QStringList out;
    for (const tv::PrefillBox &b : p.boxes)
        out << QStringLiteral("%1%2=%3").arg(b.picked ? "*" : "").arg(b.box).arg(b.text);
    for (const tv::PrefillBox &b : p.boxes)
        if (b.unitLabel >= 0)
            out << QStringLiteral("u%1=%2").arg(b.box).arg(b.unitLabel);
    for (const auto &[j, c, text] : p.grid)
        out << QStringLiteral("g%1.%2=%3").arg(j).arg(c).arg(text);
    for (const auto &ph : p.phases)
        out << QStringLiteral("ph%1=%2").arg(ph.first).arg(ph.second);
    for (const auto &[c, text] : p.components)
        out << QStringLiteral("c%1=%2").arg(c).arg(text);
    for (int c : p.marks)
        out << QStringLiteral("m%1").arg(c);
    if (p.tick)
        out << QStringLiteral("t%1").arg(p.tick);
    for (const auto &[c, role] : p.ticks)
        out << QStringLiteral("r%1=%2").arg(c).arg(RoleName(role));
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

// The entries of an OK in the notation above, ";" between them.
inline tv::UnitEntries Entries(const QString &text)
{
    tv::UnitEntries e;
    for (const QString &part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? part : part.left(eq), value = eq < 0 ? QString() : part.mid(eq + 1);
        if (key.startsWith(QLatin1String("g"))) {
            const QStringList jc = key.mid(1).split(QLatin1Char('.'));
            e.grid[jc[0].toInt()][jc[1].toInt()] = value;
        } else if (key.startsWith(QLatin1String("ph"))) {
            e.phase[key.mid(2).toInt()] = value;
        } else if (key == QLatin1String("opt")) {
            e.option = value.toInt();
        } else if (key.startsWith(QLatin1Char('c'))) {
            e.component[key.mid(1).toInt()] = value;
        } else if (key.startsWith(QLatin1Char('m'))) {
            e.marked[key.mid(1).toInt()] = true;
        } else if (key.startsWith(QLatin1Char('t'))) {
            e.ticked[key.mid(1).toInt()] = true;
        } else if (key.startsWith(QLatin1Char('r'))) {
            e.roles.click(key.mid(1).toInt(), RoleOf(value), true);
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

// Row u of the unit table, columns 1 to `last`, as text.
inline QStringList Row(const tv::FlowsheetModel &m, int u, int last = 30)
{
    QStringList out;
    for (int c = 1; c <= last; ++c)
        out << QString::number(double(m.UnitTable(u, c)), 'g', 9);
    return out;
}

// The outlets of row u that hold a product.
inline int ProductsOf(const tv::FlowsheetModel &m, int u)
{
    int products = 0;
    for (int j = 1; j <= tv::MaxOutlets; ++j) {
        const float v = m.UnitTable(u, 3 + j);
        products += tv::IsProductCode(v) && tv::NonProcessLabel(v).isEmpty() ? 1 : 0;
    }
    return products;
}

// The heights of the unit data windows, one case a row: the unit as set up
// by SetUpUnit, the height its type's rule gives (0: the design height
// stays; -1: not looked at) and the outer height the window opens at (0:
// not opened), in twips.
struct HeightCase {
    const char *tag;
    int type;
    int components;
    int outlets;
    float preset;
    int rule;
    int window;
};

inline const std::vector<HeightCase> &HeightCases()
{
    static const std::vector<HeightCase> cases = {
        {"1: only its options", 1, 3, 0, 0, 0, 0},
        {"2", 2, 3, 1, 0, 0, 2040},
        {"3 one", 3, 3, 1, 0, 2040, 2040},
        {"3 five", 3, 3, 5, 0, 4920, 0},
        {"3, four", 3, 3, 4, 0, -1, 4200},
        {"4 one component", 4, 1, 1, 0, 5640, 5640},
        {"4 fourteen", 4, 14, 1, 0, 10320, 0},
        {"4, three outlets, three components", 4, 3, 3, 0, -1, 6360},
        {"5, 1", 5, 1, 0, 0, 4200, 0},
        {"5, 2", 5, 2, 0, 0, 4200, 0},
        {"5, 3", 5, 3, 0, 0, 4560, 0},
        {"5, 4", 5, 4, 0, 0, 4560, 0},
        {"5, 9", 5, 9, 0, 0, 5640, 0},
        {"5, 14", 5, 14, 0, 0, 6360, 0},
        {"6 at design", 6, 3, 2, 0, -1, 2760},
        {"7", 7, 3, 2, 0, -1, 2760},
        {"8: design", 8, 3, 0, 0, 0, 2760},
        {"9, 1", 9, 1, 0, 0, 4560, 0},
        {"9, 14", 9, 14, 0, 0, 9240, 9240},
        {"10 SW", 10, 3, 2, tv::NonProcessSatSteam, 2400, 2400},
        {"10 WS", 10, 3, 2, tv::NonProcessWaterSteam, 2760, 2760},
        {"10 other code", 10, 3, 2, 0, 0, 0},
        {"11, 1", 11, 1, 0, 0, 3840, 3840},
        {"11, 3", 11, 3, 0, 0, 4560, 0},
        {"11, 14", 11, 14, 0, 0, 8520, 8520},
        {"11, none", 11, 0, 0, 0, 0, 0},
        {"12, one component", 12, 1, 0, 0, 4200, 0},
        {"12, three", 12, 3, 0, 0, 4920, 0},
        {"12, fourteen", 12, 14, 0, 0, 8880, 0},
        {"12, none keeps the design", 12, 0, 0, 0, 0, 0},
        {"13 keeps its design", 13, 3, 0, 0, 0, 0},
        {"14 keeps its design", 14, 3, 0, 0, 0, 0},
        {"15 keeps its design", 15, 3, 0, 0, 0, 0},
        {"16 keeps its design", 16, 3, 0, 0, 0, 0},
        {"17 keeps its design", 17, 3, 0, 0, 0, 0},
        {"18 keeps its design height", 18, 3, 0, 0, 0, 3480},
        {"19 none", 19, 0, 0, 0, 3480, 0},
        {"19 one", 19, 1, 0, 0, 3480, 3480},
        {"19 two", 19, 2, 0, 0, 3480, 0},
        {"19 three", 19, 3, 0, 0, 3840, 3840},
        {"19 fourteen", 19, 14, 0, 0, 5640, 5640},
        {"20 one", 20, 1, 0, 0, 4200, 0},
        {"20 five", 20, 5, 0, 0, 4920, 4920},
        {"20 fourteen", 20, 14, 0, 0, 6360, 0},
        {"21 one", 21, 1, 0, 0, 4200, 4200},
        {"21 fourteen", 21, 14, 0, 0, 8880, 8880},
        {"21 none keeps the design", 21, 0, 0, 0, 0, 0},
        {"22 two", 22, 2, 0, 0, 4200, 4200},
        {"22 thirteen", 22, 13, 0, 0, 6360, 0},
    };
    return cases;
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

#ifdef QT_WIDGETS_LIB
// The unit data windows, opened as the editor hands a unit over and filled
// in as a user would: for the tests that link the windows.

#include "GuiTestSupport.h"
#include "TestSupport.h"
#include "WindowFixture.h"
#include "gui/editor/frmUnits.h"
#include "gui/platform/Forms.h"
#include "gui/roads/Roads.h"
#include "gui/unitdata/UnitDataForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

namespace tvtest {

// The open unit data window of `type` that is not closing, or nullptr.
inline tv::UnitDataForm *OpenWindow(int type)
{
    for (tv::Form *f : tv::Form::openForms())
        if (auto *w = qobject_cast<tv::UnitDataForm *>(f); w && w->type() == type && !w->isClosing())
            return w;
    return nullptr;
}

inline bool IsOpen(int type)
{
    return OpenWindow(type) != nullptr;
}

// Controls of single types, found by their names: the mark of component c,
// Checkh(c), and the check box k, Check1 or Check2.
inline QCheckBox *MarkOf(const tv::UnitDataForm *w, int c)
{
    return w->control<QCheckBox>("Checkh", c);
}
inline QCheckBox *TickOf(const tv::UnitDataForm *w, int k)
{
    return w->findChild<QCheckBox *>(QStringLiteral("Check%1").arg(k));
}

// Unit u handed over to the window of `type` as the editor does it: unit
// and outlet count set, then the window's hand-over. The window it opened.
inline tv::UnitDataForm *OpenUnit(int type, int u = 1)
{
    tv::FlowsheetModel &m = tv::Model();
    m.CurrentUnit = std::int16_t(u);
    m.OutletCount = std::int16_t(tv::HandOverOutletCount(u));
    tv::roads::OpenUnitDataWindow(type, QString::number(u), QString::number(type));
    return OpenWindow(type);
}

// The steps of a user, each "key=value" or a bare "key", clicked as a user
// clicks (a hidden or disabled box takes no click): "pick k=text" picked
// from a list, "phase j=text", "grid j.c=text" a box of outlet j's grid
// ("grid c=text" outlet 1), "comp c=text" a component's value box, "mark c",
// "tick k", "role c=mis|imm|nco", "option k", and "k=text" typed into
// TxtFields(k).
inline void Fill(tv::UnitDataForm *w, const QStringList &steps)
{
    for (const QString &step : steps) {
        const int eq = step.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? step : step.left(eq), value = eq < 0 ? QString() : step.mid(eq + 1);
        if (key.startsWith(QLatin1String("pick "))) {
            w->Picker[key.mid(5).toInt()]->pick(value);
        } else if (key.startsWith(QLatin1String("phase "))) {
            w->PhasePicker[key.mid(6).toInt()]->pick(value);
        } else if (key.startsWith(QLatin1String("grid "))) {
            const QStringList jc = key.mid(5).split(QLatin1Char('.'));
            if (jc.size() == 2)
                w->TxtCompOut[jc[0].toInt()][jc[1].toInt()]->setText(value);
            else
                w->TxtCompOut[1][jc[0].toInt()]->setText(value);
        } else if (key.startsWith(QLatin1String("comp "))) {
            w->TxtCompSt[key.mid(5).toInt()]->setText(value);
        } else if (key.startsWith(QLatin1String("mark "))) {
            MarkOf(w, key.mid(5).toInt())->click();
        } else if (key.startsWith(QLatin1String("tick "))) {
            TickOf(w, key.mid(5).toInt())->click();
        } else if (key.startsWith(QLatin1String("role "))) {
            w->roleBox(key.mid(5).toInt(), RoleOf(value))->click();
        } else if (key.startsWith(QLatin1String("option "))) {
            w->Option[key.mid(7).toInt()]->click();
        } else {
            w->TxtFields[key.toInt()]->setText(value);
        }
    }
}

} // namespace tvtest
#endif
