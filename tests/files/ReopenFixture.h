#pragma once
// Fixtures of the modification road: data files on a private disk, opened
// through the data file selection as the user opens them, a four-unit
// flowsheet, and a comparison of two whole models.

#include "../editor/EditorTestSupport.h"
#include "DataFileFixture.h"
#include "WorkDisk.h"

#include "core/files/FileSystemSource.h"
#include "core/files/FlowsheetDataFile.h"
#include "gui/files/frmDataFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace tvreopen {

using tvfiles::ReadAll;
using tvfiles::SetRow;
using tvfiles::WriteAll;

// Every field of two models, tables from index 0.
inline bool SameModel(const tv::FlowsheetModel &a, const tv::FlowsheetModel &b, QString *where = nullptr)
{
    auto differ = [where](const QString &what) {
        if (where)
            *where = what;
        return false;
    };
    if (a.FlowsheetTitle != b.FlowsheetTitle)
        return differ("FlowsheetTitle");
    const int ia[] = {a.ComponentCount, a.PropertyCount, a.FeedCount, a.UnitCount, a.ProductCount, a.PropertyMode,
                      a.AgriFormOpen, a.ChemFormOpen, a.DataPreparationActive, a.FileMode, a.EngineRunConfirmed,
                      a.ModifyDataMode, a.UnitEditAction, a.MassBasis, a.EditorOpen, a.CurrentUnit, a.OutletCount,
                      a.CurrentFeed, a.SavedUnitCount};
    const int ib[] = {b.ComponentCount, b.PropertyCount, b.FeedCount, b.UnitCount, b.ProductCount, b.PropertyMode,
                      b.AgriFormOpen, b.ChemFormOpen, b.DataPreparationActive, b.FileMode, b.EngineRunConfirmed,
                      b.ModifyDataMode, b.UnitEditAction, b.MassBasis, b.EditorOpen, b.CurrentUnit, b.OutletCount,
                      b.CurrentFeed, b.SavedUnitCount};
    for (size_t k = 0; k < sizeof ia / sizeof ia[0]; ++k)
        if (ia[k] != ib[k])
            return differ(QStringLiteral("count or mode %1").arg(k));
    for (int i = 0; i <= tv::MaxComponents; ++i) {
        if (a.ComponentNames(i) != b.ComponentNames(i) || a.ResultMolWeight(i) != b.ResultMolWeight(i)
            || a.PropertiesAsFiled(i) != b.PropertiesAsFiled(i))
            return differ(QStringLiteral("component %1").arg(i));
        for (int j = 0; j <= tv::MaxProperties; ++j)
            if (a.ComponentProperty(i, j) != b.ComponentProperty(i, j))
                return differ(QStringLiteral("property %1, %2").arg(i).arg(j));
    }
    for (int u = 0; u <= tv::MaxUnits; ++u) {
        if (a.UnitProductCount(u) != b.UnitProductCount(u))
            return differ(QStringLiteral("UnitProductCount %1").arg(u));
        for (int c = 0; c <= tv::MaxUnitColumns; ++c)
            if (a.UnitTable(u, c) != b.UnitTable(u, c))
                return differ(QStringLiteral("UnitTable %1, %2").arg(u).arg(c));
    }
    for (int r = 0; r <= tv::MaxStreamRows; ++r)
        for (int c = 0; c <= tv::MaxStreamColumns; ++c)
            if (a.StreamTable(r, c) != b.StreamTable(r, c))
                return differ(QStringLiteral("StreamTable %1, %2").arg(r).arg(c));
    return true;
}

// Four units of two components on a molar basis:
//   F1 -> 1 (pressure set) -> 2 (divider) -> 3 and 4;
//   F2 -> 3 (two-inlet mixer) -> P1;  4 (pressure set) -> P2.
inline tv::FlowsheetModel FourUnitFlowsheet()
{
    using namespace tv;
    FlowsheetModel m;
    m.FlowsheetTitle = QStringLiteral("Four units");
    m.ComponentCount = 2;
    m.PropertyCount = 21;
    m.FeedCount = 2;
    m.UnitCount = 4;
    m.ComponentNames(1) = QStringLiteral("Water");
    m.ComponentNames(2) = QStringLiteral("Ethanol");
    const float water[4] = {18.015f, 273.15f, 373.15f, 32240};
    const float ethanol[4] = {46.069f, 159.1f, 351.4f, 9014};
    for (int j = 1; j <= 4; ++j) {
        m.ComponentProperty(1, j) = water[j - 1];
        m.ComponentProperty(2, j) = ethanol[j - 1];
    }
    const float f1[8] = {FeedId(1), 1, 2, 298.15f, 101.325f, 0, 10, 2};
    const float f2[8] = {FeedId(2), 3, 2, 310, 0, 0, 4, 0};
    for (int c = 1; c <= 8; ++c) {
        m.StreamTable(1, c) = f1[c - 1];
        m.StreamTable(2, c) = f2[c - 1];
    }
    SetRow(m, 1, {1, 2, 10, 2, 0, 0, 0, 0, 1, 200});
    SetRow(m, 2, {2, 3, 11, 3, 4, 0, 0, 0, 1, 0.6f, 0.4f});
    SetRow(m, 3, {3, 1, 12, ProductId(1), 0, 0, 0, 0, 2, 320, 0, 0});
    SetRow(m, 4, {4, 2, 10, ProductId(2), 0, 0, 0, 0, 1, 150});
    return m;
}

// The window fixture with every diagram picture, and a disk whose folder
// the file windows show. Its end, when it goes, fails the test with any
// message no check took.
class ReopenFixture {
public:
    ReopenFixture() { window_.begin(tvtest::DiagramPictures); }
    ~ReopenFixture() { window_.end(); }

    const tvtest::TempInstallFolder &install() const { return *window_.install; }
    tvtest::MessageRecorder &messages() { return *window_.messages; }
    QString file(const QString &name) const { return disk_.filePath(name); }

    // A golden file of the tests' data folder copied onto the disk; no path
    // when it could not be written.
    QString copyGolden(const QString &golden, const QString &name)
    {
        const QString path = file(name);
        return WriteAll(path, ReadAll(QFINDTESTDATA("data/" + golden))) ? path : QString();
    }
    // `m` saved onto the disk as a data file.
    QString save(const tv::FlowsheetModel &m, const QString &name)
    {
        const QString path = file(name);
        QString why;
        if (!tv::SaveFlowsheetFile(path, m, &why))
            qWarning().noquote() << why;
        return path;
    }

    // Edit > "Flowsheeting Data" as far as the selection window: FileMode 3,
    // the window shown.
    static tv::frmDataFile *openSelection() { return tv::roads::OpenDataFileSelection(tv::FileModify); }
    // The file `name` picked in the selection window, then its "OK".
    static void choose(tv::frmDataFile *w, const QString &name)
    {
        w->fileClicked(name);
        tv::PressButton(w->CmdOK);
    }
    // Both: the editor, or nullptr when the load failed.
    static tv::frmUnits *open(const QString &name)
    {
        choose(openSelection(), name);
        return tv::existingForm<tv::frmUnits>();
    }

private:
    tvtest::WindowFixture window_;
    tvtest::WorkDisk disk_;
};

} // namespace tvreopen
