#pragma once
// What differs between the unit data windows, as data: the kind of window,
// how many destination fields it has, the slots of its outlets, its
// non-process streams, the presets it keeps or writes again, its checks in
// order with their messages, the fields and the columns they store, and its
// heights. Each unit type's record (unittypes/UnitTypeRecord.h) holds its
// row; the frame's rules (UnitDataRules.h) read nothing else of a type.

#include <utility>
#include <vector>

namespace tv {

enum class OutletKind { One, Multi };

// Where the number of destination fields comes from.
enum class DestinationCount {
    Fixed,          // `destinations` of the table
    OutletCount,    // the hand-over value, which must fit LastColumn
};

// How LastColumn holds the outlet count n of a unit whose count varies.
enum class OutletCountFit {
    None,
    NinePlusN,                 // LastColumn = 9 + n
    NinePlusNTimesComponents,  // LastColumn = 9 + n (ComponentCount + 1)
};

// The boxes the frame itself joins to columns: the destination of outlet j
// (1 to 5), TxtFields(3 + j) stored in column 3 + j, and the source of the
// main stream, TxtFields(10) stored in column 10, where a type names one.
constexpr int DestinationBox(int j) { return 3 + j; }
constexpr int SourceBox = 10;

// When a check runs or a field is stored.
struct When {
    enum Kind { Always, OptionIn, PresetIs } kind = Always;
    unsigned options = 0;   // OptionIn: bit k set for option k; bit 0 for none chosen
    int column = 0;         // PresetIs: UnitTable(u, column) equals code exactly
    float code = 0.0f;

    static When always() { return {}; }
    static When option(std::initializer_list<int> ks)
    {
        When w;
        w.kind = OptionIn;
        for (int k : ks)
            w.options |= 1u << k;
        return w;
    }
    static When preset(int column, float code)
    {
        When w;
        w.kind = PresetIs;
        w.column = column;
        w.code = code;
        return w;
    }
};

enum class CheckKind {
    Positive,             // the box reads above 0
    PositiveOrUndefined,  // the box reads above 0, or holds exactly "Undefined"
    NotAbove,             // the box reads not above `limit`
    NotBelow,             // the box reads not below `limit`
    NotEmpty,             // the box is not empty
    SourceGiven,          // the box reads above 0, or begins with "F"
    OutletFractions,      // boxes `box` to `box` + n - 1: each above 0, then summed to exactly 1
    SplitGrid,            // per component the n outlet fractions sum to exactly 1
    Less,                 // the box reads below `limitBox` (equal fails)
    ClassRules,           // the role box counts
    Composition,          // grid boxes of outlet `box`, components 1 to NC, summed to exactly 1
    FractionBelow,        // the box reads from 0 up to below `limit`
    ComponentFractions,   // each component's value reads 0 to 1; the message names it
    AnyTicked,            // one of the check boxes 1 and 2 is ticked
    MarksBelowComponents, // fewer marked components than ComponentCount
};

struct CheckRow {
    CheckKind kind;
    int box = 0;        // TxtFields(box) it reads; Composition: the outlet whose grid it reads
    int limitBox = 0;   // Less: the box whose value `box` must read below
    double limit = 0.0;
    When when = {};
    const char *message = "";   // SplitGrid, ComponentFractions: the text before the component's name
    const char *suffix = "";    // SplitGrid, ComponentFractions: the text after it
};

enum class FieldKind {
    Number,          // box -> column, the number read
    EnterUndefined,  // as Number; "Undefined" stores 0
    Source,          // "F1" to "F9" store their FeedId, else the number read
    ComponentName,   // the last component whose name equals the box; kept when none does
    NamedComponent,  // the last component named `name`; kept when none is
    Zero,            // writes 0
    OptionCode,      // writes the number of the option that is on
    OutletNumbers,   // box + j - 1 -> column + j - 1 for outlets j = 1 to n
    SplitGrid,       // grid of component c, outlet j -> 9 + (j - 1) NC + c
    OutletPhases,    // phase box of outlet j -> 9 + n NC + j
    ClassLists,      // role box counts and lists from `column`; writes LastColumn
    Phase,           // PhaseCode of box -> column, only for one of the eight phase texts
    OutletPhase,     // as Phase, from the phase box of outlet `box`
    Composition,     // grid of outlet `box`, component c -> column + c - 1
    ComponentValues, // component c's box -> column + c, c = 1 to ComponentCount
    MarkedComponents,// n marked components: n -> column, their numbers after it; LastColumn = column + n
    TickCode,        // 1 when check box 1 is ticked, else 2 when check box 2 is
};

struct FieldRow {
    FieldKind kind;
    int box = 0;
    int column = 0;
    When when = {};
    const char *message = "";   // refusal of a typed number that cannot be stored
    const char *name = "";      // NamedComponent: the component's name
    int lastColumnExtra = 0;    // ClassLists: LastColumn = column + 2 + S + extra (columns past the lists get 0)
    int perComponent = 0;       // the column moves this many places per component
    const char *suffix = "";    // ComponentValues: `message` + the component's name + this
};

enum class HeightRule {
    None,          // design height
    PerOutlet,     // base + step (n - 1) for n = 1 to 5
    PerComponent,  // base + step * ComponentCount for 1 to 14
    ByPreset,      // by the code in column 5
    ByOption,      // the option's click sets it
    PerComponentPair,   // base + step per row of a two-column grid, at least one row
};

// A caption an option's click sets: Lbl<label>'s text; `moleText` where it
// differs on a mole basis (MassBasis other than 1).
struct OptionCaption {
    int label = 0;
    const char *text = "";
    const char *moleText = nullptr;
};

struct UnitTypeRow {
    int type = 0;
    OutletKind kind = OutletKind::One;
    DestinationCount destinationCount = DestinationCount::Fixed;
    int destinations = 1;     // fixed number of destination fields
    int outlets = 1;          // outlets on the diagram (Fixed); OutletCount gives n otherwise.
                              // Outlets beyond the destination fields are non-process streams.
    OutletCountFit fit = OutletCountFit::None;
    int processSlot = 3;      // one-outlet windows: slot of the process outlet, the first outlet slot
    int keptPresetColumn = 0; // a preset code the window keeps (never writes)
    int rewritePresetColumn = 0;   // a preset code the window writes again
    float rewritePresetCode = 0.0f;
    int designClientHeight = 0;
    HeightRule height = HeightRule::None;
    int heightBase = 0;
    int heightStep = 0;
    std::vector<std::pair<float, int>> heightByPreset;   // code of column 5, window height
    std::vector<int> optionHeights;                      // by option 1, 2, ...
    int optionCount = 0;      // options of the window, where optionHeights names fewer
    // Captions an option's click sets, per option 1, 2, ...; their labels
    // have no caption of their own before.
    std::vector<std::vector<OptionCaption>> optionCaptions;
    int optionReask = 0;      // the pick field an option's click asks again, 0 none
    // The typed quantity an option names, box k (0 none): the click empties
    // it, and its units label shows the flow unit for the options of
    // `flowOptions` (bit k for option k), else hides.
    int quantityBox = 0;
    unsigned flowOptions = 0;
    // A thermal mode's options: 1 and 2 close this temperature field, 3 opens it.
    int thermalBox = 0;
    // The OK labels the non-process outlet with the unit's own non-process
    // inlet text, whatever code the outlet holds.
    bool nonProcessOutletAsInlet = false;
    std::vector<CheckRow> checks;
    std::vector<FieldRow> fields;
};

// Whether the row has a field, or a check, of that kind.
bool HasField(const UnitTypeRow &row, FieldKind kind);
bool HasCheck(const UnitTypeRow &row, CheckKind kind);

// Whether the OK writes LastColumn: the record's length follows the entries.
bool WritesLastColumn(const UnitTypeRow &row);

// The data window row of a unit type 1 to 22, from its record; a type outside
// gives an empty row.
const UnitTypeRow &UnitTypeRowOf(int type);

} // namespace tv
