/*
 * Turns a flowsheet model into the labels and pictures of a block flow diagram held in a
 * DiagramState, with no window involved. Pure rules come first: they read codes from the unit and
 * stream tables and answer with types, slots, rows, captions and picture names. The drawing steps
 * then write those answers into the state. Order matters in BuildDiagram: feeds take inlet slots
 * before unit outlets do, outlets are labelled unit by unit while m.ProductCount counts up, and
 * the product column comes last because it is found by reading the finished outlet captions.
 * Failures come back as a DiagramResult, and whatever was drawn before one stays drawn.
 */
#include "core/editor/Diagram.h"

#include "core/editor/UnitVariants.h"
#include "core/model/Codes.h"
#include "core/platform/InstallFolder.h"
#include "core/unittypes/UnitTypeRecord.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace tv {

namespace {

DiagramItem item(const char *caption, bool visible, bool enabled)
{
    DiagramItem i;
    i.caption = QString::fromLatin1(caption);
    i.visible = visible;
    i.enabled = enabled;
    return i;
}

template <typename T, int N>
bool sameTable(const Table1<T, N> &a, const Table1<T, N> &b)
{
    // The tables count from 1, so index 0 is never touched.
    for (int i = 1; i <= N; ++i)
        if (a(i) != b(i))
            return false;
    return true;
}

DiagramResult failed(DiagramFailure f, const QString &detail)
{
    DiagramResult r;
    r.failure = f;
    r.detail = detail;
    return r;
}

QString unitText(int unit)
{
    return QString::number(unit);
}

} // namespace

DiagramState::DiagramState()
{
    // Captions start empty because an empty inlet caption is what marks a slot as free.
    for (int u = 1; u <= MaxUnits; ++u) {
        Images(u) = item("", true, false);
        Labels(u) = item("", false, false);
        LblUType(u) = item("", false, true);
    }
    for (int i = 1; i <= StreamLabelCount; ++i) {
        LblF(i) = item("", true, false);
        LblP(i) = item("", true, false);
    }
    ImgFeed = item("", true, false);
    LblFeed = item("F", false, false);
    LblFType = item("0", false, true);
    ImgProd = item("", false, false);
    LblProd = item("P", false, false);
    LblPType = item("0", false, true);
    for (int r = 1; r <= BlockRows; ++r) {
        LblFP(r) = item("", true, false);
        LblPF(r) = item("", true, false);
    }
}

bool DiagramState::operator==(const DiagramState &o) const
{
    // Spelled out field by field: a field added to DiagramState must be added here too, or two
    // states that differ only in it compare equal.
    return sameTable(Images, o.Images) && sameTable(Labels, o.Labels) && sameTable(LblUType, o.LblUType) &&
           sameTable(LblF, o.LblF) && sameTable(LblP, o.LblP) && ImgFeed == o.ImgFeed && LblFeed == o.LblFeed &&
           sameTable(LblFP, o.LblFP) && LblFType == o.LblFType && ImgProd == o.ImgProd && LblProd == o.LblProd &&
           sameTable(LblPF, o.LblPF) && LblPType == o.LblPType && ProductColumnUnits == o.ProductColumnUnits;
}

// --- Rules -----------------------------------------------------------------

int UnitTypeOfCode(float code)
{
    // The match is exact, with no rounding: 7 gives 7, while 7.5, 0, 23 and NaN give 0.
    for (int t = 1; t <= UnitTypeCount; ++t)
        if (code == static_cast<float>(t))
            return t;
    return 0;
}

int UnitNumberOfCode(float code)
{
    // Written as a negated comparison so that NaN also ends here and never reaches lround.
    if (!(code >= 1.0f))
        return 0;
    // Far beyond any unit: keep it beyond without overflowing.
    if (code > 32767.0f)
        return 32767;
    // Halves round away from zero, so 2.4 gives 2 and 2.5 gives 3.
    return static_cast<int>(std::lround(code));
}

bool IsProductCode(float code)
{
    // The lower bound is the float 0.1f, so a stored single 0.1 counts as a product; a double 0.1
    // would be compared after widening and need not match.
    return code >= 0.1f && code < 1.0f;
}

int UnitOutletCount(int type, float lastColumn, int componentCount)
{
    return OutletCountOfRecord(UnitTypeRecordOf(type), lastColumn, componentCount);
}

int UnitOutletCount(const FlowsheetModel &m, int unit)
{
    return UnitOutletCount(UnitTypeOfCode(m.UnitTable(unit, ColUnitType)), m.UnitTable(unit, ColLastColumn),
                           m.ComponentCount);
}

QString UnitPictureChoice(int type, float inletCount, float lastColumn, float outlet2Code, int componentCount)
{
    const UnitTypeRecord &r = UnitTypeRecordOf(type);
    // Variants are tried in table order and the first match wins, so a type with a Single picture
    // takes its first entry.
    for (const UnitVariant &v : UnitVariants()) {
        if (v.type != type)
            continue;
        bool chosen = false;
        switch (r.picture) {
        case PictureChoice::Single:
            chosen = true;
            break;
        case PictureChoice::InletCount:
            chosen = inletCount == static_cast<float>(v.inletCount);
            break;
        case PictureChoice::LastColumn:
            // The expected column value grows with the number of components: with 1 per component,
            // a base of 2 and 3 components, the variant is chosen when the last column holds
            // exactly 5.
            chosen = lastColumn == static_cast<float>(v.lastColumnPerComponent * componentCount + v.lastColumnBase);
            break;
        case PictureChoice::Outlet2Code:
            // A variant counts here only when its preset belongs to the second outlet column; a
            // preset for another column must not be compared with the outlet 2 code.
            chosen = v.presetColumn == ColFirstOutlet + 1 && outlet2Code == v.presetCode;
            break;
        }
        if (chosen)
            return QString::fromLatin1(v.file);
    }
    return QString();
}

QString UnitPictureChoice(const FlowsheetModel &m, int unit)
{
    return UnitPictureChoice(UnitTypeOfCode(m.UnitTable(unit, ColUnitType)), m.UnitTable(unit, ColInletCount),
                             m.UnitTable(unit, ColLastColumn), m.UnitTable(unit, ColFirstOutlet + 1),
                             m.ComponentCount);
}

std::vector<int> InletSlotOrder(int type, float inletCount)
{
    // A single inlet is the one case that depends on the unit type. The other counts spread the
    // streams evenly about the middle slot 3. The completion checks ask for a text in these same
    // slots, so a change here also changes which labels they demand.
    if (inletCount == 1.0f)
        return {UnitTypeRecordOf(type).loneInletSlot};
    if (inletCount == 2.0f)
        return {2, 4};
    if (inletCount == 3.0f)
        return {2, 3, 4};
    if (inletCount == 4.0f)
        return {1, 2, 4, 5};
    if (inletCount == 5.0f)
        return {1, 2, 3, 4, 5};
    // Fractional counts land here as well, since the comparisons are exact; the unit then has no
    // slot to fill and MarkInlet answers false.
    return {};
}

std::vector<int> InletSlotOrder(const FlowsheetModel &m, int unit)
{
    return InletSlotOrder(UnitTypeOfCode(m.UnitTable(unit, ColUnitType)), m.UnitTable(unit, ColInletCount));
}

int FirstFreeInletSlot(const DiagramState &d, const FlowsheetModel &m, int unit)
{
    // Only the caption decides whether a slot is taken, so captions left from an earlier drawing
    // count as occupied until they are cleared.
    for (int slot : InletSlotOrder(m, unit))
        if (d.LblF(StreamLabelIndex(unit, slot)).caption.isEmpty())
            return slot;
    return 0;
}

bool MarkInlet(DiagramState &d, const FlowsheetModel &m, int unit, const QString &text)
{
    // Nothing checks whether the text is already there: marking "F1" twice on a unit uses up two
    // slots.
    const int slot = FirstFreeInletSlot(d, m, unit);
    if (slot == 0)
        return false;
    d.LblF(StreamLabelIndex(unit, slot)).caption = text;
    return true;
}

std::vector<int> OutletSlotOrder(int type, int outletCount)
{
    return OutletSlotsOfRecord(UnitTypeRecordOf(type), outletCount);
}

NonProcessInlet NonProcessInletLabel(int type, float outlet2Code)
{
    const UnitTypeRecord &r = UnitTypeRecordOf(type);
    if (r.nonProcessSlot == 0)
        return {};
    // Types without this flag have one fixed text whatever their outlets hold; the others take the
    // text from the code in the second outlet column.
    if (!r.nonProcessByOutlet2)
        return {r.nonProcessSlot, QString::fromLatin1(r.nonProcessText)};
    // Only a variant's own code names the stream.
    for (const VariantRecord &v : r.variants)
        if (v.presetColumn == ColFirstOutlet + 1 && outlet2Code == v.presetCode)
            return {r.nonProcessSlot, NonProcessLabel(outlet2Code)};
    return {};
}

NonProcessInlet NonProcessInletLabel(const FlowsheetModel &m, int unit)
{
    return NonProcessInletLabel(UnitTypeOfCode(m.UnitTable(unit, ColUnitType)), m.UnitTable(unit, ColFirstOutlet + 1));
}

QString OutletLabelText(float code, int productNumber)
{
    // The order of the tests matters: unit numbers first, then the named non-process codes, and
    // only what is left may become a product. The default productNumber of 0 therefore turns a
    // product code into an empty text.
    if (code >= 1.0f)
        return unitText(UnitNumberOfCode(code));
    const QString nonProcess = NonProcessLabel(code);
    if (!nonProcess.isEmpty())
        return nonProcess;
    if (IsProductCode(code) && productNumber >= 1)
        return QStringLiteral("P%1").arg(productNumber);
    return QString();
}

int BlockRowOrder(int k, int n)
{
    // Indexed as rows[n][k], with column 0 as padding so that k can count from 1. The rows lie
    // symmetrically about row 5: three items stand on 1, 5 and 9, and six on 2, 3, 4, 6, 7 and 8,
    // leaving the middle free.
    static const int rows[10][10] = {
        {},
        {0, 5},
        {0, 3, 7},
        {0, 1, 5, 9},
        {0, 2, 4, 6, 8},
        {0, 1, 3, 5, 7, 9},
        {0, 2, 3, 4, 6, 7, 8},
        {0, 2, 3, 4, 5, 6, 7, 8},
        {0, 1, 2, 3, 4, 6, 7, 8, 9},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    };
    // Checked before the lookup, because the shorter initialisers are filled up with zeros and the
    // indices would otherwise run outside the table.
    if (n < 1 || n > BlockRows || k < 1 || k > n)
        return 0;
    return rows[n][k];
}

std::vector<NumberedProduct> ProductNumbering(const FlowsheetModel &m)
{
    std::vector<NumberedProduct> products;
    const int units = std::min<int>(m.UnitCount, MaxUnits);
    for (int u = 1; u <= units; ++u) {
        // The outlet count of types 3 and 4 comes from a table value and may be out of range;
        // clamping keeps the column index inside the outlet columns.
        const int n = std::clamp(UnitOutletCount(m, u), 0, MaxOutlets);
        for (int k = 1; k <= n; ++k)
            if (IsProductCode(m.UnitTable(u, ColFirstOutlet + k - 1)))
                products.push_back({u, k, static_cast<int>(products.size()) + 1});
    }
    return products;
}

QString FeedBlockPicture(int feedCount)
{
    if (feedCount < 1 || feedCount > MaxFeeds)
        return QString();
    // Padded to two digits with zeros: 3 gives "F03.bmp".
    return QStringLiteral("F%1.bmp").arg(feedCount, 2, 10, QLatin1Char('0'));
}

QString ProductBlockPicture(int productCount)
{
    if (productCount < 1 || productCount > MaxProducts)
        return QString();
    return QStringLiteral("P%1.bmp").arg(productCount, 2, 10, QLatin1Char('0'));
}

QStringList DiagramPictureFiles()
{
    QStringList files;
    for (int n = 1; n <= BlockRows; ++n)
        files << FeedBlockPicture(n);
    for (int n = 1; n <= BlockRows; ++n)
        files << ProductBlockPicture(n);
    for (const UnitVariant &v : UnitVariants())
        files << QString::fromLatin1(v.file);
    return files;
}

int UnitTypeFormOfCaption(const QString &caption)
{
    // The whole two-digit caption must match, so "07" gives 7 but "7" gives 0.
    for (int t = 1; t <= UnitTypeCount; ++t)
        if (caption == QStringLiteral("%1").arg(t, 2, 10, QLatin1Char('0')))
            return t;
    return 0;
}

// --- Pictures --------------------------------------------------------------

bool PictureFileReadable(const QString &file)
{
    if (file.isEmpty())
        return false;
    // A diagram checks the same few pictures at every drawing.
    static InstallFileCache<bool> answers;
    // Only the two signature bytes of a bitmap are read, and unbuffered so that no larger block is
    // fetched. The rest of the file is not examined, so a damaged bitmap with a good signature
    // still passes.
    return answers.get(file, [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && f.read(2) == "BM";
    });
}

bool LoadPicture(DiagramItem &picture, const QString &file)
{
    // No name is not a failure: the item keeps its old picture and the caller goes on.
    if (file.isEmpty())
        return true;
    if (!PictureFileReadable(file)) {
        picture.picture.clear();
        return false;
    }
    picture.picture = file;
    return true;
}

// --- Drawing ---------------------------------------------------------------

DiagramResult DrawUnitColumn(DiagramState &d, const FlowsheetModel &m, int unit, MissingPicture missing)
{
    if (unit < 1 || unit > MaxUnits)
        return failed(DiagramFailure::BadIndex, QStringLiteral("unit %1 beyond the diagram").arg(unit));
    const int type = UnitTypeOfCode(m.UnitTable(unit, ColUnitType));
    // An unknown type leaves the type caption and picture as they were, yet the column is still
    // shown with its number.
    if (type != 0) {
        d.LblUType(unit).caption = UnitTypeLabel(type);
        const QString picture = UnitPictureChoice(m, unit);
        if (!LoadPicture(d.Images(unit), picture) && missing == MissingPicture::Fail)
            return failed(DiagramFailure::MissingPicture, picture);
    }
    d.Labels(unit).caption = unitText(unit);
    d.Labels(unit).visible = true;
    d.LblUType(unit).visible = true;
    return {};
}

DiagramResult LabelUnitOutlets(DiagramState &d, FlowsheetModel &m, int unit)
{
    // The row must belong to the flowsheet, not just fit the diagram, because its outlets are
    // about to be followed.
    if (unit < 1 || unit > MaxUnits || unit > m.UnitCount)
        return failed(DiagramFailure::BadIndex, QStringLiteral("unit %1 beyond the flowsheet").arg(unit));
    const int type = UnitTypeOfCode(m.UnitTable(unit, ColUnitType));
    if (type == 0)
        return {};   // no outlet count for an unknown type: nothing to label
    const int n = UnitOutletCount(m, unit);
    if (n < 1 || n > MaxOutlets)
        return failed(DiagramFailure::BadIndex, QStringLiteral("unit %1 has %2 outlets").arg(unit).arg(n));

    // First pass: read and check every outlet without writing, so that a refusal leaves both the
    // model and the diagram as they were. Element 0 is unused, to let k count outlets from 1.
    std::vector<float> v(n + 1);
    int products = 0;
    for (int k = 1; k <= n; ++k) {
        v[k] = m.UnitTable(unit, ColFirstOutlet + k - 1);
        if (v[k] >= 1.0f) {
            // The code is at least 1 here, so the rounded number can only be too high, never too
            // low.
            const int target = UnitNumberOfCode(v[k]);
            if (target > m.UnitCount)
                return failed(DiagramFailure::BadIndex,
                              QStringLiteral("outlet %1 of unit %2 goes to unit %3").arg(k).arg(unit).arg(target));
        } else if (IsProductCode(v[k])) {
            ++products;
        }
    }
    // Tested with all products of the unit at once: with a limit of 9, a count of 8 and two
    // product outlets make 10, and neither is numbered.
    if (m.ProductCount + products > MaxProducts)
        return failed(DiagramFailure::BadIndex, QStringLiteral("more than %1 products").arg(MaxProducts));

    // A full destination makes MarkInlet answer false; that is ignored, and the outlet keeps its
    // own label all the same.
    for (int k = 1; k <= n; ++k)
        if (v[k] >= 1.0f)
            MarkInlet(d, m, UnitNumberOfCode(v[k]), unitText(unit));

    std::vector<QString> texts(n + 1);
    for (int k = 1; k <= n; ++k) {
        if (IsProductCode(v[k])) {
            // Counting on from the model's value means a second call for the same unit numbers its
            // products again, so the caller sets the count back before relabelling.
            ++m.ProductCount;
            texts[k] = OutletLabelText(v[k], m.ProductCount);
        } else {
            texts[k] = OutletLabelText(v[k]);
        }
    }

    // The check of n above guarantees a slot for each outlet, which the index k - 1 relies on.
    const std::vector<int> outletSlots = OutletSlotOrder(type, n);
    for (int k = 1; k <= n; ++k)
        if (!texts[k].isEmpty())
            d.LblP(StreamLabelIndex(unit, outletSlots[k - 1])).caption = texts[k];
    const NonProcessInlet own = NonProcessInletLabel(m, unit);
    // Written straight to its slot instead of through MarkInlet, so it replaces a caption already
    // standing there.
    if (own.slot != 0)
        d.LblF(StreamLabelIndex(unit, own.slot)).caption = own.text;
    return {};
}

void EmptyStreamLabels(DiagramState &d)
{
    // Only captions go; the enabled flags, unit pictures, badges and type labels keep their state.
    for (int r = 1; r <= BlockRows; ++r) {
        d.LblFP(r).caption.clear();
        d.LblPF(r).caption.clear();
    }
    for (int i = 1; i <= StreamLabelCount; ++i) {
        d.LblF(i).caption.clear();
        d.LblP(i).caption.clear();
    }
    d.ProductColumnUnits = MaxUnits;
    d.ImgProd.visible = false;
    d.LblProd.visible = false;
    d.LblPType.visible = false;
}

DiagramResult DrawProductColumn(DiagramState &d, const FlowsheetModel &m, MissingPicture missing)
{
    if (m.UnitCount < 0 || m.UnitCount > MaxUnits)
        return failed(DiagramFailure::BadIndex, QStringLiteral("%1 units").arg(m.UnitCount));
    d.ProductColumnUnits = m.UnitCount;
    const int n = m.ProductCount;
    // With no products, or too many, the column gets no picture or labels but is still placed and
    // shown below.
    if (n >= 1 && n <= MaxProducts) {
        const QString picture = ProductBlockPicture(n);
        if (!LoadPicture(d.ImgProd, picture) && missing == MissingPicture::Fail)
            return failed(DiagramFailure::MissingPicture, picture);
        for (int u = 1; u <= m.UnitCount; ++u)
            for (int s = 1; s <= SlotsPerUnit; ++s) {
                const QString &caption = d.LblP(StreamLabelIndex(u, s)).caption;
                for (int k = 1; k <= n; ++k)
                    if (caption == QStringLiteral("P%1").arg(k)) {
                        // The row shows the unit the product leaves: with three products, "P2" on
                        // unit 4 puts "4" on row 5. Rows that no product reaches keep their
                        // caption, so the column has to be emptied before a redraw.
                        d.LblPF(BlockRowOrder(k, n)).caption = unitText(u);
                        break;
                    }
            }
    }
    d.ImgProd.visible = true;
    d.LblProd.visible = true;
    d.LblPType.visible = true;
    return {};
}

DiagramResult BuildDiagram(DiagramState &d, FlowsheetModel &m, bool enableStreamLabels)
{
    if (m.UnitCount < 0 || m.UnitCount > MaxUnits)
        return failed(DiagramFailure::BadIndex, QStringLiteral("%1 units").arg(m.UnitCount));
    // More than nine feeds get no feed column; more rows than the stream
    // table has cannot be read.
    if (m.FeedCount < 0 || m.FeedCount > MaxStreamRows)
        return failed(DiagramFailure::BadIndex, QStringLiteral("%1 feeds").arg(m.FeedCount));
    // Cleared only after both counts pass, so a bad count leaves the previous diagram standing.
    d.clear();

    d.LblFeed.visible = true;
    const QString feedPicture = FeedBlockPicture(m.FeedCount);
    if (!LoadPicture(d.ImgFeed, feedPicture))
        return failed(DiagramFailure::MissingPicture, feedPicture);
    d.LblFType.visible = true;

    for (int u = 1; u <= m.UnitCount; ++u) {
        const DiagramResult r = DrawUnitColumn(d, m, u, MissingPicture::Fail);
        if (!r.ok())
            return r;
    }

    for (int k = 1; k <= m.FeedCount; ++k) {
        const int target = UnitNumberOfCode(m.StreamTable(k, ColStreamTarget));
        if (target < 1 || target > m.UnitCount)
            return failed(DiagramFailure::BadIndex, QStringLiteral("feed row %1 enters no unit").arg(k));
        const int feed = CodeNumber(m.StreamTable(k, ColStreamSource));
        if (feed == 0)
            continue;   // no feed code: nothing to label
        // Feeds are marked before any unit outlet and so get the first slots of the destination's
        // order.
        MarkInlet(d, m, target, QStringLiteral("F%1").arg(feed));
        // One feed always stands on the middle row.
        const int row = m.FeedCount == 1 ? 5 : BlockRowOrder(feed, m.FeedCount);
        if (row != 0)
            d.LblFP(row).caption = unitText(target);
    }

    // LabelUnitOutlets counts on from here, so without the reset a second build would start
    // numbering after the old products.
    m.ProductCount = 0;
    for (int u = 1; u <= m.UnitCount; ++u) {
        const DiagramResult r = LabelUnitOutlets(d, m, u);
        if (!r.ok())
            return r;
    }

    const DiagramResult r = DrawProductColumn(d, m, MissingPicture::Fail);
    if (!r.ok())
        return r;

    if (enableStreamLabels) {
        for (int row = 1; row <= BlockRows; ++row)
            if (!d.LblFP(row).caption.isEmpty())
                d.LblFP(row).enabled = true;
        // Slots are numbered unit by unit, so this bound covers exactly the units in use: three
        // units give 1 to 15.
        for (int i = 1; i <= SlotsPerUnit * m.UnitCount; ++i)
            if (!d.LblP(i).caption.isEmpty())
                d.LblP(i).enabled = true;
    }
    return {};
}

} // namespace tv
