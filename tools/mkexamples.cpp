// Makes the example flowsheets as a user would in the program: components
// picked from the distributed banks, the title, the units picked by their
// type pictures, the feeds and the unit data entered through the same rules
// the windows apply, "Data Completion" passed, and the flowsheet saved by the
// data file writer.
//
//   mkexamples <folder of the banks> <folder for Example01.tvd ...>
//   mkexamples <folder of the banks> --help-scene <data file>
//
// The second form makes the flowsheet of the help's stream scheme instead:
// one of every kind of stream a results diagram can show, the five
// non-process streams included.

#include "core/editor/DataCompletion.h"
#include "core/editor/Diagram.h"
#include "core/editor/EditorRules.h"
#include "core/editor/UnitCatalogue.h"
#include "core/editor/UnitVariants.h"
#include "core/files/FlowsheetDataFile.h"
#include "core/model/Codes.h"
#include "core/model/NumberForm.h"
#include "core/platform/InstallFolder.h"
#include "gui/propbank/BankForm.h"
#include "core/propbank/MassBasis.h"
#include "core/propbank/PropertyBank.h"
#include "core/unitdata/UnitDataRules.h"
#include "core/unittypes/UnitTypeRow.h"

#include <QCoreApplication>
#include <QDir>
#include <cmath>
#include <cstdio>
#include <stdexcept>

using namespace tv;

namespace {

[[noreturn]] void Refuse(const QString &what)
{
    throw std::runtime_error(what.toStdString());
}

class Sheet {
public:
    explicit Sheet(const QString &title) { m.FlowsheetTitle = title; m.PropertyCount = MaxProperties; }

    void component(Bank bank, const QString &name)
    {
        bool found = false;
        BankValues values{};
        if (FindBankRecord(bank, name, found, values) != BankStatus::Ok || !found)
            Refuse(QStringLiteral("no bank entry \"%1\"").arg(name));
        std::int16_t phase = 0;
        AppendSelectedComponent(m, bank, name, values, phase);
    }
    void agri(const QString &name) { component(Bank::Agri, name); }
    void chem(const QString &name) { component(Bank::Chem, name); }

    // "End of Selection", then the number of feeds.
    void feeds(int n)
    {
        ApplyMassBasisRule(MolWeightSource::ComponentProperty, m);
        m.FeedCount = static_cast<std::int16_t>(n);
    }

    // A click on picture `picture` of the type window.
    void unit(int type, int picture = 1)
    {
        const UnitVariant *v = FindUnitVariant(type, picture);
        if (!v)
            Refuse(QStringLiteral("no variant %1 of type %2").arg(picture).arg(type));
        const int u = ++m.UnitCount;
        WriteVariantPresets(m, u, *v);
        DrawUnitColumn(d, m, u, MissingPicture::LeaveEmpty);
        outlets_[u] = v->outlets;
    }

    // The feed window's OK for feed k.
    void feed(int k, const QString &destination, const QString &phase, const QString &temperature,
              const QString &pressure, const QStringList &quantities)
    {
        FeedEntries e{destination, phase, temperature, pressure, QStringLiteral("Undefined"), quantities};
        FeedValues v;
        const QString failure = CheckFeedEntries(e, m.UnitCount, v);
        if (!failure.isEmpty())
            Refuse(failure);
        if (!MarkInlet(d, m, v.targetUnit, QStringLiteral("F%1").arg(k)))
            Refuse(FeedDestinationText());
        StoreFeedRow(m, k, v);
        const int row = BlockRowOrder(k, m.FeedCount);
        if (row >= 1)
            d.LblFP(row).caption = destination;
    }

    // The unit data window's OK for unit u.
    void data(int u, const UnitEntries &e)
    {
        m.CurrentUnit = static_cast<std::int16_t>(u);
        const int type = static_cast<int>(m.UnitTable(u, ColUnitType));
        m.OutletCount = static_cast<std::int16_t>(type == 3 || type == 4 ? UnitOutletCount(m, u) : outlets_[u]);
        const UnitTypeRow &row = UnitTypeRowOf(type);
        const QString failure = UnitDataOk(row, e, m, d);
        if (!failure.isEmpty())
            Refuse(QStringLiteral("unit %1: %2").arg(u).arg(failure));
    }

    void save(const QString &path)
    {
        const QString refusal = DataCompletionRefusal(d, m);
        if (!refusal.isEmpty())
            Refuse(refusal);
        QString why;
        if (!SaveFlowsheetFile(path, m, &why))
            Refuse(why);
    }

private:
    FlowsheetModel m;
    DiagramState d;
    int outlets_[MaxUnits + 1] = {};
};

UnitEntries Boxes(std::initializer_list<std::pair<int, const char *>> boxes, int option = 0)
{
    UnitEntries e;
    for (const auto &b : boxes)
        e.box[b.first] = QString::fromUtf8(b.second);
    e.option = option;
    return e;
}

const QString Atm = QStringLiteral("101.325");

void Example01(const QString &path)
{
    Sheet s(QStringLiteral("Apple juice pasteurization"));
    s.agri(QStringLiteral("Apple juice"));
    s.chem(QStringLiteral("Water"));
    s.feeds(2);
    s.unit(10, 2);   // juice heated by saturated steam
    s.unit(7);       // juice cooled by well water
    s.feed(1, "1", "Liquid", "283", "250", {"4000", "0"});
    s.feed(2, "2", "Liquid", "285", "300", {"0", "9000"});
    s.data(1, Boxes({{4, "2"}, {10, "368"}, {11, "400"}}));
    s.data(2, Boxes({{4, "P"}, {5, "P"}, {10, "1"}, {11, "303"}}));
    s.save(path);
}

void Example02(const QString &path)
{
    Sheet s(QStringLiteral("Orange juice cooling and dispatch"));
    s.agri(QStringLiteral("Orange juice"));
    s.chem(QStringLiteral("Water"));
    s.feeds(1);
    s.unit(8);       // juice cooler on chilled water
    s.unit(3, 2);    // to bottling and to the concentrate plant
    s.unit(2);       // pumped to the concentrate plant
    s.feed(1, "1", "Liquid", "308", Atm, {"6000", "0"});
    s.data(1, Boxes({{4, "2"}, {10, "279"}, {11, "284"}, {12, "274"}}));
    s.data(2, Boxes({{4, "P"}, {5, "3"}, {10, "0.75"}, {11, "0.25"}}));
    s.data(3, Boxes({{4, "P"}, {10, "350"}}));
    s.save(path);
}

void Example03(const QString &path)
{
    Sheet s(QStringLiteral("Olive oil separation from malaxed paste liquor"));
    s.agri(QStringLiteral("Olive oil"));
    s.chem(QStringLiteral("Water"));
    s.feeds(1);
    s.unit(4, 2);    // centrifuge: oil phase and vegetation water
    s.unit(2);       // oil pumped to storage
    s.unit(6);       // vegetation water reused, the rest purged
    s.feed(1, "1", "Liquid", "300", Atm, {"180", "820"});
    UnitEntries sep = Boxes({{4, "2"}, {5, "3"}});
    sep.grid[1][1] = QStringLiteral("0.96");
    sep.grid[2][1] = QStringLiteral("0.04");
    sep.grid[1][2] = QStringLiteral("0.02");
    sep.grid[2][2] = QStringLiteral("0.98");
    sep.phase[1] = QStringLiteral("Liquid");
    sep.phase[2] = QStringLiteral("Liquid");
    s.data(1, sep);
    s.data(2, Boxes({{4, "P"}, {10, "200"}}));
    s.data(3, Boxes({{4, "P"}, {10, "0.8"}, {12, "Water"}}, 3));
    s.save(path);
}

void Example04(const QString &path)
{
    Sheet s(QStringLiteral("Rice husk furnace flue gas heat recovery"));
    s.chem(QStringLiteral("Carbon Dioxide"));
    s.chem(QStringLiteral("Water"));
    s.chem(QStringLiteral("Nitrogen"));
    s.chem(QStringLiteral("Oxygen"));
    s.feeds(2);
    s.unit(10, 1);   // waste heat steam boiler
    s.unit(7);       // combustion air preheater
    s.feed(1, "1", "Gas", "1000", Atm, {"40", "30", "300", "35"});
    s.feed(2, "2", "Gas", "293", Atm, {"0", "0", "158", "42"});
    s.data(1, Boxes({{4, "2"}, {10, "480"}, {11, "420"}, {12, "300"}}));
    s.data(2, Boxes({{4, "P"}, {5, "P"}, {10, "1"}, {11, "400"}}));
    s.save(path);
}

void Example05(const QString &path)
{
    Sheet s(QStringLiteral("Maize grain drying with hot air"));
    s.agri(QStringLiteral("Maize grain"));
    s.chem(QStringLiteral("Water"));
    s.chem(QStringLiteral("Oxygen"));
    s.chem(QStringLiteral("Nitrogen"));
    s.feeds(1);
    s.unit(16);      // drier
    s.unit(3, 2);    // to two silos
    s.feed(1, "1", "Sol/Liq", "288", Atm, {"10000", "2500", "0", "0"});
    s.data(1, Boxes({{4, "2"}, {10, "0.14"}, {11, "318"}, {12, "0.01"}, {13, "363"}, {14, "323"}}));
    s.data(2, Boxes({{4, "P"}, {5, "P"}, {10, "0.6"}, {11, "0.4"}}));
    s.save(path);
}

void Example06(const QString &path)
{
    Sheet s(QStringLiteral("Potato blanching with steam heated water"));
    s.agri(QStringLiteral("Potatoes"));
    s.chem(QStringLiteral("Water"));
    s.feeds(2);
    s.unit(10, 2);   // blanching water heated by saturated steam
    s.unit(7);       // blancher
    s.unit(6);       // blanching water reused, the rest purged
    s.feed(1, "2", "Solid", "288", Atm, {"3000", "0"});
    s.feed(2, "1", "Liquid", "288", Atm, {"0", "6000"});
    s.data(1, Boxes({{4, "2"}, {10, "368"}, {11, "393"}}));
    s.data(2, Boxes({{4, "P"}, {5, "3"}, {10, "F1"}, {11, "343"}}));
    s.data(3, Boxes({{4, "P"}, {10, "0.9"}, {12, "Water"}}, 3));
    s.save(path);
}

// Flue gas through a steam boiler (WS), a water cooler (WW) and a purge
// (PM); water heated by steam (SW); grain dried with hot air (AA).
void HelpScene(const QString &path)
{
    Sheet s(QStringLiteral("Grain drier and flue gas utilities"));
    s.agri(QStringLiteral("Maize grain"));
    s.chem(QStringLiteral("Water"));
    s.chem(QStringLiteral("Oxygen"));
    s.chem(QStringLiteral("Nitrogen"));
    s.chem(QStringLiteral("Carbon Dioxide"));
    s.feeds(3);
    s.unit(10, 1);   // waste heat steam boiler
    s.unit(8);       // flue gas cooler on water
    s.unit(6);       // part of the gas purged
    s.unit(10, 2);   // water heated by saturated steam
    s.unit(16);      // drier
    s.feed(1, "1", "Gas", "1000", Atm, {"0", "30", "35", "300", "40"});
    s.feed(2, "4", "Liquid", "288", Atm, {"0", "5000", "0", "0", "0"});
    s.feed(3, "5", "Sol/Liq", "288", Atm, {"10000", "2500", "0", "0", "0"});
    s.data(1, Boxes({{4, "2"}, {10, "480"}, {11, "420"}, {12, "300"}}));
    s.data(2, Boxes({{4, "3"}, {10, "400"}, {11, "303"}, {12, "288"}}));
    s.data(3, Boxes({{4, "P"}, {10, "0.9"}, {12, "Water"}}, 3));
    s.data(4, Boxes({{4, "P"}, {10, "353"}, {11, "400"}}));
    s.data(5, Boxes({{4, "P"}, {10, "0.14"}, {11, "318"}, {12, "0.01"}, {13, "363"}, {14, "323"}}));
    s.save(path);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool scene = args.size() == 4 && args[2] == QLatin1String("--help-scene");
    if (args.size() != 3 && !scene) {
        std::fprintf(stderr, "usage: mkexamples <folder of the banks> <folder for the examples>\n"
                             "       mkexamples <folder of the banks> --help-scene <data file>\n");
        return 2;
    }
    SetInstallFolderForTests(args[1]);
    if (scene) {
        try {
            HelpScene(args[3]);
        } catch (const std::exception &e) {
            std::fprintf(stderr, "mkexamples: help scene: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    const QDir out(args[2]);
    if (!QDir().mkpath(out.path()))
        return 1;
    void (*const examples[])(const QString &) = {Example01, Example02, Example03, Example04, Example05, Example06};
    int k = 0;
    try {
        for (auto make : examples) {
            ++k;
            make(out.filePath(QStringLiteral("Example%1.tvd").arg(k, 2, 10, QLatin1Char('0'))));
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "mkexamples: Example%02d: %s\n", k, e.what());
        return 1;
    }
    return 0;
}
