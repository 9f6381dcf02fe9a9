// Draws the block flow diagram's pictures into the given folder as 24-bit
// BMP files: the feed column for 1 to 9 feeds (F01 to F09), the product
// column for 1 to 9 products (P01 to P09) and one drawing per unit variant
// (U01A to U22). Streams stand where the diagram's rules put their labels:
// the column pictures at the rows of BlockRowOrder, the unit pictures at the
// inlet and outlet slots of their type and variant. Process streams are
// solid black arrows; streams that are not process streams are dashed and in
// the colour of their kind.

#include "core/editor/Diagram.h"
#include "core/editor/DiagramPictures.h"
#include "core/editor/UnitVariants.h"
#include "core/model/Codes.h"

#include <QDir>
#include <QImage>

#include <cstdio>
#include <cstring>

using namespace tv;

namespace {

const QRgb Paper = qRgb(255, 255, 255);
const QRgb Ink = qRgb(0, 0, 0);
const QRgb BlockFill = qRgb(222, 234, 255);
const QRgb BlockEdge = qRgb(0, 0, 128);
const QRgb FeedFill = qRgb(255, 224, 160);
const QRgb ProductFill = qRgb(200, 240, 200);
const QRgb Digits = qRgb(0, 0, 128);

QRgb streamColour(const QString &text)
{
    if (text == QLatin1String("PM")) return qRgb(0, 150, 0);
    if (text == QLatin1String("WW")) return qRgb(0, 90, 255);
    if (text == QLatin1String("WS")) return qRgb(210, 0, 0);
    if (text == QLatin1String("SW")) return qRgb(230, 100, 0);
    if (text == QLatin1String("AA")) return qRgb(0, 160, 160);
    return Ink;
}

void dot(QImage &img, int x, int y, QRgb c)
{
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
        img.setPixel(x, y, c);
}

void box(QImage &img, int left, int top, int right, int bottom, QRgb fill, QRgb edge)
{
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            dot(img, x, y, (x == left || x == right || y == top || y == bottom) ? edge : fill);
}

// An arrow pointing right from x0 to x1 at row y; dashed: two on, one off.
void arrow(QImage &img, int x0, int x1, int y, QRgb c, bool dashed)
{
    for (int x = x0; x <= x1; ++x)
        if (!dashed || (x - x0) % 3 != 2)
            dot(img, x, y, c);
    for (int d = 1; d <= 2; ++d) {
        dot(img, x1 - d, y - d, c);
        dot(img, x1 - d, y + d, c);
    }
}

// Figures five pixels high: the digits three pixels wide, the variant
// letters four, which a letter needs to stand apart from the digits ("B"
// from "8", "D" from "0").
struct Glyph {
    char ch;
    const char *rows[5];
};

const Glyph *glyphOf(QChar ch)
{
    static const Glyph font[] = {
        {'0', {"111", "101", "101", "101", "111"}},      {'1', {"010", "110", "010", "010", "111"}},
        {'2', {"111", "001", "111", "100", "111"}},      {'3', {"111", "001", "111", "001", "111"}},
        {'4', {"101", "101", "111", "001", "001"}},      {'5', {"111", "100", "111", "001", "111"}},
        {'6', {"111", "100", "111", "101", "111"}},      {'7', {"111", "001", "010", "010", "010"}},
        {'8', {"111", "101", "111", "101", "111"}},      {'9', {"111", "101", "111", "001", "111"}},
        {'A', {"0110", "1001", "1111", "1001", "1001"}}, {'B', {"1110", "1001", "1110", "1001", "1110"}},
        {'C', {"0111", "1000", "1000", "1000", "0111"}}, {'D', {"1110", "1001", "1001", "1001", "1110"}},
        {'E', {"1111", "1000", "1110", "1000", "1111"}},
    };
    for (const Glyph &g : font)
        if (QLatin1Char(g.ch) == ch)
            return &g;
    return nullptr;
}

int glyphWidth(QChar ch)
{
    const Glyph *g = glyphOf(ch);
    return g ? int(std::strlen(g->rows[0])) : 0;
}

void glyph(QImage &img, QChar ch, int left, int top, QRgb c)
{
    if (const Glyph *g = glyphOf(ch))
        for (int y = 0; y < 5; ++y)
            for (int x = 0; g->rows[y][x]; ++x)
                if (g->rows[y][x] == '1')
                    dot(img, left + x, top + y, c);
}

QImage unitPicture(const UnitVariant &v)
{
    QImage img(UnitPictureWidth, UnitPictureHeight, QImage::Format_RGB888);
    img.fill(Paper);
    box(img, UnitBlockLeft, 0, UnitBlockRight, UnitDrawingHeight - 4, BlockFill, BlockEdge);

    for (int slot : InletSlotOrder(v.type, static_cast<float>(v.inletCount)))
        arrow(img, 0, UnitBlockLeft - 1, SlotPixelY(slot), Ink, false);
    const float outlet2 = v.presetColumn == ColFirstOutlet + 1 ? v.presetCode : 0.0f;
    const NonProcessInlet own = NonProcessInletLabel(v.type, outlet2);
    if (own.slot != 0)
        arrow(img, 0, UnitBlockLeft - 1, SlotPixelY(own.slot), streamColour(own.text), true);

    const std::vector<int> outletSlots = OutletSlotOrder(v.type, v.outlets);
    for (int k = 1; k <= v.outlets; ++k) {
        const bool nonProcess = v.presetColumn == ColFirstOutlet + k - 1;
        const QRgb c = nonProcess ? streamColour(NonProcessLabel(v.presetCode)) : Ink;
        arrow(img, UnitBlockRight + 1, UnitBlockRight + 7, SlotPixelY(outletSlots[k - 1]), c, nonProcess);
    }

    // The type number, and the variant's letter, low in the block where the
    // diagram's number badge leaves them in view.
    const QString label = QStringLiteral("%1").arg(v.type, 2, 10, QLatin1Char('0')) +
                          (v.letter ? QString(QLatin1Char(v.letter)) : QString());
    int width = -1;   // one pixel between figures
    for (QChar ch : label)
        width += glyphWidth(ch) + 1;
    int x = (UnitBlockLeft + UnitBlockRight + 1 - width) / 2;
    for (QChar ch : label) {
        glyph(img, ch, x, UnitDrawingHeight - 11, Digits);
        x += glyphWidth(ch) + 1;
    }
    return img;
}

// The feed column: a bar on the left with an arrow out at each feed's row;
// the product column: an arrow in at each product's row and a bar on the right.
QImage blockPicture(int n, bool feeds)
{
    QImage img(BlockPictureWidth, BlockPictureHeight, QImage::Format_RGB888);
    img.fill(Paper);
    const int top = RowPixelY(BlockRowOrder(1, n)) - 3;
    const int bottom = RowPixelY(BlockRowOrder(n, n)) + 3;
    if (feeds)
        box(img, 0, top, 3, bottom, FeedFill, Ink);
    else
        box(img, BlockPictureWidth - 4, top, BlockPictureWidth - 1, bottom, ProductFill, Ink);
    for (int k = 1; k <= n; ++k) {
        const int y = RowPixelY(BlockRowOrder(k, n));
        if (feeds)
            arrow(img, 4, BlockPictureWidth - 1, y, Ink, false);
        else
            arrow(img, 0, BlockPictureWidth - 5, y, Ink, false);
    }
    return img;
}

bool save(const QImage &img, const QDir &dir, const QString &name)
{
    if (img.save(dir.filePath(name), "BMP"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(dir.filePath(name)));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkpictures <output folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (int n = 1; n <= BlockRows; ++n) {
        ok = save(blockPicture(n, true), dir, FeedBlockPicture(n)) && ok;
        ok = save(blockPicture(n, false), dir, ProductBlockPicture(n)) && ok;
    }
    for (const UnitVariant &v : UnitVariants())
        ok = save(unitPicture(v), dir, QString::fromLatin1(v.file)) && ok;
    return ok ? 0 : 1;
}
