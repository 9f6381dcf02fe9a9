/*
 * Checks the arithmetic behind the main window's placement with fixed numbers. FitPlacementPx
 * turns stored twips into a pixel rectangle inside the screen's area, FittedPlacement gives the
 * placement that rectangle stands for, and ReportedPlacement does the same for a rectangle the
 * window has later. The last two keep the twips of sides that did not change, because a trip
 * through pixels loses the remainder.
 */
#include "TestMain.h"

#include "core/platform/TwipsMath.h"
#include "core/shell/Placement.h"

#include <QRect>
#include <QTest>
#include <climits>
#include <cmath>
#include <limits>

using namespace tv;

Q_DECLARE_METATYPE(tv::Placement)

// The arithmetic of the main window's placement, without a window: a screen
// whose available area is `Area`, at 96 DPI (15 twips a pixel).
namespace {
const QRect Area(0, 0, 1280, 984);   // below a 40-pixel bar: 1280 x 1024 screen
constexpr double Dpi = 96;
} // namespace

class TestPlacementFit : public QObject {
    Q_OBJECT
private slots:
    // Converting a double beyond the range of int is undefined in C++, so huge values have to stop
    // at the int limits and NaN has to become 0. Within range the result is rounded: 6500 / 15 =
    // 433.3 gives 433, and 1e8 / 15 = 6666666.7 gives 6666667.
    void conversionsNeverOverflow_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("px");
        QTest::newRow("ordinary") << 6500.0 << 433;
        QTest::newRow("half rounds away from zero") << 7.5 << 1;
        QTest::newRow("negative") << -1500.0 << -100;
        QTest::newRow("1E+8") << 1e8 << 6666667;
        QTest::newRow("1E+30") << 1e30 << INT_MAX;
        QTest::newRow("-1E+30") << -1e30 << INT_MIN;
        QTest::newRow("largest float") << double(std::numeric_limits<float>::max()) << INT_MAX;
        QTest::newRow("NaN") << std::nan("") << 0;
    }
    void conversionsNeverOverflow()
    {
        QFETCH(double, twips);
        QFETCH(int, px);
        QCOMPARE(TwipsToPxAt(twips, Dpi), px);
    }

    // The store keeps the shortest text that reads back as the value.
    void placementTexts_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole twips") << 1500.0f << "1500";
        QTest::newRow("negative") << -1500.0f << "-1500";
        QTest::newRow("zero") << 0.0f << "0";
        // The sign of zero is dropped in the text; the reading back still passes, as 0 and -0
        // compare equal.
        QTest::newRow("negative zero") << -0.0f << "0";
        QTest::newRow("seven digits") << 9999999.0f << "9999999";
        // "1e+07" is shorter than "10000000", whereas 16777216 in the next row would need more
        // characters with an exponent than without.
        QTest::newRow("ten million") << 1e7f << "1e+07";
        QTest::newRow("eight digits") << 16777216.0f << "16777216";
        QTest::newRow("a fraction") << 7.5f << "7.5";
        QTest::newRow("largest float") << std::numeric_limits<float>::max() << "3.4028235e+38";
    }
    void placementTexts()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(PlacementText(value), text);
        // No row has the value 1, so getting the second argument back instead of the parsed number
        // would fail.
        QCOMPARE(PlacementNumber(text, 1.0f), value);
    }

    void pixelsToTwipsInSixtyFourBits()
    {
        // 32-bit arithmetic overflowed from 1491309 pixels on (px * 1440).
        QCOMPARE(PxToTwipsAt(1491309, Dpi), 22369635);
        // Fifteen times these values doesn't fit an int, so the result stops at the limit of the
        // same sign.
        QCOMPARE(PxToTwipsAt(INT_MAX, Dpi), INT_MAX);
        QCOMPARE(PxToTwipsAt(INT_MIN, Dpi), INT_MIN);
        // At 120 DPI a pixel is 1440 / 120 = 12 twips.
        QCOMPARE(PxToTwipsAt(100, 120), 1200);
        // 6500 twips become 433 pixels but come back as 6495, which is why unchanged sides keep
        // their own twips.
        QCOMPARE(PxToTwipsAt(433, Dpi), 6495);
    }

    void storedPlacementIsBroughtWithinTheScreen_data()
    {
        QTest::addColumn<Placement>("stored");
        QTest::addColumn<QRect>("frame");
        QTest::newRow("defaults, inside: kept") << Placement{1000, 1000, 6500, 6500} << QRect(67, 67, 433, 433);
        QTest::newRow("1E+8 in every key: the whole area")
            << Placement{1e8f, 1e8f, 1e8f, 1e8f} << Area;
        QTest::newRow("position 1E+30: at the far corner")
            << Placement{1e30f, 1e30f, 6500, 6500} << QRect(1280 - 433, 984 - 433, 433, 433);
        QTest::newRow("position -1E+30: at the near corner")
            << Placement{-1e30f, -1e30f, 6500, 6500} << QRect(0, 0, 433, 433);
        // 30000 twips are 2000 pixels, cut to 1280; at that width only left edge 0 fits, so the
        // 200 pixels asked for are given up.
        QTest::newRow("too wide: the area's width, moved left")
            << Placement{3000, 1000, 30000, 6500} << QRect(0, 67, 1280, 433);
        // 15000 twips are 1000 pixels, and 1000 + 433 passes 1280, so the left edge goes back to
        // 847 with the size kept.
        QTest::newRow("partly beyond the right edge: moved in")
            << Placement{15000, 1000, 6500, 6500} << QRect(1280 - 433, 67, 433, 433);
        QTest::newRow("zero or negative size: one pixel")
            << Placement{1000, 1000, 0, -6500} << QRect(67, 67, 1, 1);
        QTest::newRow("largest float size") << Placement{0, 0, 3.4e38f, 3.4e38f} << Area;
    }
    void storedPlacementIsBroughtWithinTheScreen()
    {
        QFETCH(Placement, stored);
        QFETCH(QRect, frame);
        const QRect fitted = FitPlacementPx(stored, Area, Dpi);
        QCOMPARE(fitted, frame);
        QVERIFY(Area.contains(fitted));
    }

    // The area spans x from -1024 to -1 and y from 30 to 767. A left edge of 67 lies past its
    // right end and becomes 0 - 433 = -433; -2000 becomes -1024, and a top of 0 becomes 30.
    void aScreenNotAtTheOrigin()
    {
        // A second screen to the left, above a bar.
        const QRect left(-1024, 30, 1024, 738);
        QCOMPARE(FitPlacementPx(Placement{1000, 1000, 6500, 6500}, left, Dpi), QRect(-433, 67, 433, 433));
        QCOMPARE(FitPlacementPx(Placement{-30000, 0, 6500, 6500}, left, Dpi), QRect(-1024, 30, 433, 433));
    }

    void fittedPlacementKeepsTheTwipsOfKeptSides()
    {
        // Left and width fit and keep 1500.5 and 6500, though their pixels alone would give 1500
        // and 6495. The height is cut to 984 pixels, which forces the top to 0.
        const Placement stored{1500.5f, 1e8f, 6500, 1e8f};
        const QRect fitted = FitPlacementPx(stored, Area, Dpi);
        const Placement set = FittedPlacement(stored, fitted, Dpi);
        QCOMPARE(set.left, 1500.5f);
        QCOMPARE(set.width, 6500.0f);
        // Changed sides: the twips of the pixels the window got.
        QCOMPARE(set.top, 0.0f);
        QCOMPARE(set.height, 984.0f * 15);
    }

    void reportedPlacementKeepsTwipsOfUnmovedSides()
    {
        const Placement set{1000, 1000, 6500, 6500};
        const QRect setPx = FitPlacementPx(set, Area, Dpi);
        QCOMPARE(ReportedPlacement(set, setPx, setPx, Dpi), set);
        // Only left and height change: 67 + 10 = 77 and 433 + 20 = 453 pixels. Each side is judged
        // by itself, so top and width keep 1000 and 6500.
        const QRect moved(setPx.x() + 10, setPx.y(), setPx.width(), setPx.height() + 20);
        QCOMPARE(ReportedPlacement(set, setPx, moved, Dpi), (Placement{77 * 15, 1000, 6500, 453 * 15}));
    }
};

TV_TEST_MAIN(TestPlacementFit)
#include "tst_placementfit.moc"
