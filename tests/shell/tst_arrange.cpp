/*
 * Checks the geometry behind the window commands: from an area and a window count, or a list of
 * icon sizes, the functions return one rectangle per window, in order. Each table row holds the
 * complete expected list, and the tile test also checks that the tiles stay inside the area and
 * add up to it.
 */
#include "TestMain.h"
#include "core/shell/WindowArrange.h"

#include <QTest>

using namespace tv;

using Rects = QVector<QRect>;
using Sizes = QVector<QSize>;

class TestArrange : public QObject {
    Q_OBJECT
private slots:
    void tile_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("count");
        QTest::addColumn<Rects>("expected");

        // A count of 0 gives an empty list, and the covered area is then expected to be 0.
        QTest::newRow("no windows") << true << QSize(800, 600) << 0 << Rects{};
        QTest::newRow("one window fills the area") << true << QSize(800, 600) << 1 << Rects{{0, 0, 800, 600}};
        QTest::newRow("horizontal: stacked, full width")
            << true << QSize(800, 600) << 3 << Rects{{0, 0, 800, 200}, {0, 200, 800, 200}, {0, 400, 800, 200}};
        // 602 is 3 times 200 with 2 left over, so the first two tiles are 201 high and the last
        // 200. The tops are 0, 201 and 402.
        QTest::newRow("horizontal: odd pixels to the first")
            << true << QSize(800, 602) << 3 << Rects{{0, 0, 800, 201}, {0, 201, 800, 201}, {0, 402, 800, 200}};
        QTest::newRow("vertical: side by side, full height")
            << false << QSize(800, 600) << 2 << Rects{{0, 0, 400, 600}, {400, 0, 400, 600}};
        // 800 is 3 times 266 with 2 left over, which gives the widths 267, 267 and 266.
        QTest::newRow("vertical: odd pixels to the first")
            << false << QSize(800, 600) << 3 << Rects{{0, 0, 267, 600}, {267, 0, 267, 600}, {534, 0, 266, 600}};
    }
    void tile()
    {
        QFETCH(bool, horizontal);
        QFETCH(QSize, area);
        QFETCH(int, count);
        QFETCH(Rects, expected);
        const Rects got = horizontal ? TileHorizontalRects(area, count) : TileVerticalRects(area, count);
        QCOMPARE(got, expected);
        // The tiles cover the area exactly, without overlap.
        int covered = 0;
        // The sum alone would accept a tile outside the area that makes up for a gap, so each tile
        // is also held inside it.
        for (const QRect &r : got) {
            QVERIFY(QRect(QPoint(0, 0), area).contains(r));
            covered += r.width() * r.height();
        }
        QCOMPARE(covered, count ? area.width() * area.height() : 0);
    }

    void arrangeIcons_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<Sizes>("icons");
        QTest::addColumn<Rects>("expected");

        QTest::newRow("none") << QSize(800, 600) << Sizes{} << Rects{};
        QTest::newRow("along the bottom from the left")
            << QSize(800, 600) << Sizes{{160, 30}, {160, 30}, {160, 30}}
            << Rects{{0, 570, 160, 30}, {160, 570, 160, 30}, {320, 570, 160, 30}};
        // Two icons take 320 of the 400 pixels and a third would end at 480, so it starts a row at
        // 570 - 30 = 540.
        QTest::newRow("a full row goes on above")
            << QSize(400, 600) << Sizes{{160, 30}, {160, 30}, {160, 30}}
            << Rects{{0, 570, 160, 30}, {160, 570, 160, 30}, {0, 540, 160, 30}};
        // The first icon of a row is placed even when it does not fit, so no row stays empty.
        QTest::newRow("icon wider than the area keeps its row")
            << QSize(100, 600) << Sizes{{160, 30}, {160, 30}} << Rects{{0, 570, 160, 30}, {0, 540, 160, 30}};
        // 150 + 150 fills the 300 exactly and still fits. Icons share the bottom edge of their
        // row, so the tops are 570 and 560; the next row ends at 600 - 40 = 560 and starts at 530.
        QTest::newRow("rows as high as their highest icon")
            << QSize(300, 600) << Sizes{{150, 30}, {150, 40}, {150, 30}}
            << Rects{{0, 570, 150, 30}, {150, 560, 150, 40}, {0, 530, 150, 30}};
    }
    void arrangeIcons()
    {
        QFETCH(QSize, area);
        QFETCH(Sizes, icons);
        QFETCH(Rects, expected);
        QCOMPARE(ArrangeIconRects(area, icons), expected);
    }
};

TV_TEST_MAIN(TestArrange)
#include "tst_arrange.moc"
