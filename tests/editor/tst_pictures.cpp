// The diagram pictures the build draws: every file is there as a 24-bit BMP
// at the size of its picture control, and its streams stand exactly where the
// diagram's rules put the labels of its type and variant.

#include "GuiTestSupport.h"
#include "TestMain.h"

#include "core/editor/Diagram.h"
#include "core/editor/DiagramPictures.h"
#include "core/editor/UnitVariants.h"
#include "core/model/Codes.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QtEndian>
#include <QTest>

using namespace tv;

namespace {

// The path is built from a folder fixed at compile time, so the tests find the pictures whatever
// directory they are started from.
QString distFile(const QString &name)
{
    return QStringLiteral(TARVENTO_BANK_BUILD_DIR "/dist/") + name;
}

// A file that cannot be read gives a null image and a warning with its name. The data-driven tests
// check isNull() first, because pixel() has nothing to read in a null image.
QImage picture(const QString &name)
{
    QImage img(distFile(name), "BMP");
    if (img.isNull())
        qWarning("cannot read %s", qPrintable(name));
    return img;
}

bool inked(const QImage &img, int x, int y)
{
    // Everything but pure white counts as ink. The picture has no alpha channel, so pixel()
    // returns an opaque colour, which matches the opaque value qRgb() builds.
    return img.pixel(x, y) != qRgb(255, 255, 255);
}

bool black(const QImage &img, int x, int y)
{
    return img.pixel(x, y) == qRgb(0, 0, 0);
}

// Whether the shaft of the arrow at row y, from x0 to x1, has a gap.
bool dashed(const QImage &img, int x0, int x1, int y)
{
    // Both ends are included and one white pixel is enough for a gap. A row with no arrow at all
    // therefore counts as dashed too, which is why the callers also ask for ink at the sample
    // column.
    for (int x = x0; x <= x1; ++x)
        if (!inked(img, x, y))
            return true;
    return false;
}

} // namespace

// The first test reads raw header bytes. The others load the pictures as images and sample pixels
// at the positions the diagram's own functions give, so a change in those rules without redrawn
// pictures fails here.
class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void everyFileIsA24BitBmpOfItsControlsSize_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &f : DiagramPictureFiles())
            QTest::newRow(qPrintable(f)) << f;
    }
    void everyFileIsA24BitBmpOfItsControlsSize()
    {
        QFETCH(QString, name);
        QFile f(distFile(name));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(name));
        // 54 bytes are the 14-byte file header and the 40-byte info header that follows it. In
        // little-endian order, width is at offset 18, height at 22, bits per pixel at 28 and
        // compression at 30.
        const QByteArray header = f.read(54);
        QCOMPARE(header.left(2), QByteArray("BM"));
        const auto *h = reinterpret_cast<const uchar *>(header.constData());
        const int width = qFromLittleEndian<qint32>(h + 18);
        const int height = qFromLittleEndian<qint32>(h + 22);
        const int bits = qFromLittleEndian<quint16>(h + 28);
        const bool unit = name.startsWith(QLatin1Char('U'));
        QCOMPARE(bits, 24);
        // Multiplying the pixels up to twips, instead of dividing the twips down, keeps the
        // comparison exact: a picture one pixel off cannot be hidden by rounding.
        QCOMPARE(width * PictureTwipsPerPixel, unit ? 615 : 135);
        // A BMP may store its rows from the top down, which is marked by a negative height, so
        // only the magnitude counts.
        QCOMPARE(std::abs(height) * PictureTwipsPerPixel, unit ? 735 : 1215);
        QCOMPARE(qFromLittleEndian<quint32>(h + 30), 0u);   // not compressed
    }

    // The inlet and outlet arrows of every variant stand at the slots of the
    // type and variant, solid for process streams, dashed and coloured for
    // the others; no other slot has one.
    void unitStreamsStandAtTheirSlots_data()
    {
        QTest::addColumn<int>("index");
        // The row carries an index into UnitVariants(), which the test looks up again, so the
        // variant type itself need not be known to the meta-type system.
        for (int i = 0; i < int(UnitVariants().size()); ++i)
            QTest::newRow(UnitVariants()[i].file) << i;
    }
    void unitStreamsStandAtTheirSlots()
    {
        QFETCH(int, index);
        const UnitVariant &v = UnitVariants()[index];
        const QImage img = picture(QString::fromLatin1(v.file));
        QVERIFY(!img.isNull());

        QSet<int> process;
        // Only membership matters here, so the order the slots come in is dropped.
        for (int s : InletSlotOrder(v.type, static_cast<float>(v.inletCount)))
            process.insert(s);
        // The preset code is passed on only when it belongs to the second outlet's column,
        // ColFirstOutlet + 1. A preset in another column, or none, is handed over as 0.
        const float outlet2 = v.presetColumn == ColFirstOutlet + 1 ? v.presetCode : 0.0f;
        const NonProcessInlet own = NonProcessInletLabel(v.type, outlet2);
        for (int slot = 1; slot <= SlotsPerUnit; ++slot) {
            const int y = SlotPixelY(slot);
            // Process inlets are tested first, so a slot in both groups has to be drawn as a solid
            // black arrow.
            if (process.contains(slot)) {
                // The shaft is followed from the picture's left edge to the last pixel before the
                // unit block, so the block's own outline cannot fill a gap.
                QVERIFY2(black(img, InletSampleX, y) && !dashed(img, 0, UnitBlockLeft - 1, y),
                         qPrintable(QStringLiteral("inlet slot %1").arg(slot)));
            } else if (slot == own.slot) {
                QVERIFY2(inked(img, InletSampleX, y) && !black(img, InletSampleX, y) &&
                             dashed(img, 0, UnitBlockLeft - 1, y),
                         qPrintable(QStringLiteral("non-process inlet slot %1").arg(slot)));
            } else {
                QVERIFY2(!inked(img, InletSampleX, y), qPrintable(QStringLiteral("no inlet at slot %1").arg(slot)));
            }
        }

        const std::vector<int> outletSlots = OutletSlotOrder(v.type, v.outlets);
        // This must come before the loop below, which reads outletSlots[k - 1] for every k up to
        // v.outlets. A shorter list ends the test here instead of being read past its end.
        QCOMPARE(int(outletSlots.size()), v.outlets);
        for (int slot = 1; slot <= SlotsPerUnit; ++slot) {
            const int y = SlotPixelY(slot);
            int outlet = 0;
            // Turns the list round, from outlet to slot into slot to outlet. With slots {3, 1},
            // slot 1 gives outlet 2, slot 3 gives outlet 1, and slot 2 stays 0, meaning no arrow.
            for (int k = 1; k <= v.outlets; ++k)
                if (outletSlots[k - 1] == slot)
                    outlet = k;
            if (outlet == 0) {
                QVERIFY2(!inked(img, OutletSampleX, y), qPrintable(QStringLiteral("no outlet at slot %1").arg(slot)));
            } else if (v.presetColumn == ColFirstOutlet + outlet - 1) {
                // Outlet k has column ColFirstOutlet + k - 1, so a preset in ColFirstOutlet + 1
                // makes outlet 2 the dashed, coloured one.
                QVERIFY2(!black(img, OutletSampleX, y) && inked(img, OutletSampleX, y) &&
                             dashed(img, UnitBlockRight + 1, UnitBlockRight + 5, y),
                         qPrintable(QStringLiteral("non-process outlet %1").arg(outlet)));
            } else {
                QVERIFY2(black(img, OutletSampleX, y) && !dashed(img, UnitBlockRight + 1, UnitBlockRight + 5, y),
                         qPrintable(QStringLiteral("outlet %1").arg(outlet)));
            }
        }
        // Nothing below the rows the type windows show.
        for (int y = UnitDrawingHeight; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                QVERIFY(!inked(img, x, y));
    }

    void everyVariantHasItsOwnDrawing()
    {
        QSet<QByteArray> seen;
        for (const UnitVariant &v : UnitVariants()) {
            const QImage img = picture(QString::fromLatin1(v.file));
            // This constructor copies the pixels, so the set keeps them after img is gone at the
            // end of the pass.
            const QByteArray bits(reinterpret_cast<const char *>(img.constBits()), int(img.sizeInBytes()));
            QVERIFY2(!seen.contains(bits), v.file);
            seen.insert(bits);
        }
    }

    void columnStreamsStandAtTheirRows_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("feeds");
        for (int n = 1; n <= BlockRows; ++n) {
            QTest::addRow("F%02d", n) << n << true;
            QTest::addRow("P%02d", n) << n << false;
        }
    }
    void columnStreamsStandAtTheirRows()
    {
        QFETCH(int, n);
        QFETCH(bool, feeds);
        const QImage img = picture(feeds ? FeedBlockPicture(n) : ProductBlockPicture(n));
        QVERIFY(!img.isNull());
        QSet<int> rows;
        for (int k = 1; k <= n; ++k)
            rows.insert(BlockRowOrder(k, n));
        // Two streams given the same row would leave the set smaller than n.
        QCOMPARE(rows.size(), n);
        const int x = feeds ? FeedSampleX : ProductSampleX;
        // Comparing the two truth values catches both faults at once: a missing arrow on an
        // expected row and a stray one on any other.
        for (int r = 1; r <= BlockRows; ++r)
            QVERIFY2(black(img, x, RowPixelY(r)) == rows.contains(r), qPrintable(QStringLiteral("row %1").arg(r)));
    }
};

TV_GUI_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
