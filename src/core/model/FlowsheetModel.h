#pragma once
// The one process-wide record of the flowsheet and of the mode variables.
// Every window reads and writes the fields in place. Tables keep index 0 and
// never use it; every access is bounds-checked, so a bad index from a file is
// an error to report, never a write beyond a table.

#include <QString>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace tv {

constexpr int MaxComponents = 14;
constexpr int MaxFeeds = 9;
constexpr int MaxUnits = 10;
constexpr int MaxProducts = 9;
constexpr int MaxInlets = 5;
constexpr int MaxOutlets = 5;
constexpr int MaxUnitColumns = 100;
constexpr int MaxStreamRows = 50;
constexpr int MaxProperties = 21;   // 20 from a bank, 21 = OriginalMolWeight
constexpr int BankProperties = 20;
constexpr int MaxStreamColumns = 6 + MaxComponents;

// Thrown on an index or a count beyond the model's fixed sizes.
class ModelIndexError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

template <typename T, int Size>
class Table1 {
public:
    T &operator()(int i) { return data_[check(i)]; }
    const T &operator()(int i) const { return data_[check(i)]; }
    static constexpr int upper() { return Size; }
    void fill(const T &v) { data_.fill(v); }

private:
    static int check(int i)
    {
        if (i < 0 || i > Size)
            throw ModelIndexError("model index out of range");
        return i;
    }
    std::array<T, Size + 1> data_{};
};

template <typename T, int Rows, int Cols>
class Table2 {
public:
    T &operator()(int r, int c) { return data_[index(r, c)]; }
    const T &operator()(int r, int c) const { return data_[index(r, c)]; }
    static constexpr int rows() { return Rows; }
    static constexpr int cols() { return Cols; }
    void fill(const T &v) { data_.fill(v); }

private:
    static int index(int r, int c)
    {
        if (r < 0 || r > Rows || c < 0 || c > Cols)
            throw ModelIndexError("model index out of range");
        return r * (Cols + 1) + c;
    }
    std::array<T, (Rows + 1) * (Cols + 1)> data_{};
};

// Converts a count read from outside into a model count, refusing one that
// does not fit the tables (negative, or above the table's size).
std::int16_t CheckedCount(long value, int max);

// UnitTable common columns.
enum UnitColumn : int {
    ColUnitNo = 1,
    ColUnitType = 2,
    ColLastColumn = 3,
    ColFirstOutlet = 4,   // OutletTarget of outlets 1 to 5: columns 4 to 8
    ColInletCount = 9,
    ColFirstData = 10,
};

// StreamTable columns.
enum StreamColumn : int {
    ColStreamSource = 1,
    ColStreamTarget = 2,
    ColStreamPhase = 3,
    ColStreamTemperature = 4,
    ColStreamPressure = 5,
    ColStreamEnthalpy = 6,
    ColFirstComponentFlow = 7,   // 6 + component
};

constexpr int OriginalMolWeight = 21;   // ComponentProperty column

// PropertyMode values.
enum : std::int16_t { PropertyNone = 0, PropertyViewing = 1, PropertySelecting = 2, PropertyMaintaining = 3 };
// FileMode values.
enum : std::int16_t { FileNone = 0, FileResults = 1, FileRun = 2, FileModify = 3 };
// UnitEditAction values.
enum : std::int16_t { EditNone = 0, EditAddUnit = 1, EditRemoveUnit = 2, EditChangeUnit = 3, EditChangeFeeds = 4 };

struct FlowsheetModel {
    // Flowsheet contents.
    QString FlowsheetTitle;
    std::int16_t ComponentCount = 0;
    std::int16_t PropertyCount = 0;
    std::int16_t FeedCount = 0;
    std::int16_t UnitCount = 0;
    std::int16_t ProductCount = 0;
    Table1<QString, MaxComponents> ComponentNames;
    Table2<float, MaxComponents, MaxProperties> ComponentProperty;
    Table2<float, MaxUnits, MaxUnitColumns> UnitTable;
    Table1<std::int16_t, MaxUnits> UnitProductCount;
    Table2<float, MaxStreamRows, MaxStreamColumns> StreamTable;
    Table1<float, MaxComponents> ResultMolWeight;
    // 1 for a component whose properties 1 to 21 were read from a data file:
    // they already stand as a file holds them (converted for the mass basis,
    // property 21 the molecular weight), so a save writes them unchanged.
    Table1<std::int16_t, MaxComponents> PropertiesAsFiled;
    // The StreamTable rows a results file filled (feeds, then the outlet
    // streams of the units); a stream search looks at these rows only.
    std::int16_t ResultRowCount = 0;

    // Mode variables.
    std::int16_t PropertyMode = 0;
    std::int16_t AgriFormOpen = 0;
    std::int16_t ChemFormOpen = 0;
    std::int16_t DataPreparationActive = 0;
    std::int16_t FileMode = 0;
    std::int16_t EngineRunConfirmed = 0;
    std::int16_t ModifyDataMode = 0;
    std::int16_t UnitEditAction = 0;
    std::int16_t MassBasis = 0;
    // 1 while the flowsheet editor exists; no other road may then load a
    // file into the model.
    std::int16_t EditorOpen = 0;

    // Hand-over values.
    std::int16_t CurrentUnit = 0;
    std::int16_t OutletCount = 0;
    std::int16_t CurrentFeed = 0;
    std::int16_t SavedUnitCount = 0;
};

// The process-wide model.
FlowsheetModel &Model();

// Empties the flowsheet; leaves MassBasis, property 21, PropertyCount, the
// mode variables and CurrentUnit, OutletCount and SavedUnitCount alone.
void ResetModel();

// Start-up of the model by the main window's load: the seven mode variables
// 0, PropertyCount 21, then ResetModel.
void StartModel();

// Puts the whole model back to its program-start state (every number 0,
// every text empty). For tests that need a fresh process state.
void ClearModelForTests();

} // namespace tv
