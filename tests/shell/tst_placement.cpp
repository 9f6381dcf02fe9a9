/*
 * Checks how the main window's place and size are read from the settings store, applied and
 * written back. The first tests call the loading, saving and closing rules directly; the later
 * ones open a real frmMain, close it and compare the texts left in the store. Texts go in through
 * store before the window is built and are read with storedTexts after it is gone. The store holds
 * twips while the window reports pixels, so the tests also catch values changed by rounding
 * between the two.
 */
#include "GuiTestSupport.h"
#include "TestMain.h"

#include "core/model/FlowsheetModel.h"
#include "core/platform/Settings.h"
#include "gui/platform/Twips.h"
#include "core/shell/Placement.h"
#include "gui/shell/frmMain.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <limits>

using namespace tv;

// Lets data rows carry a Placement in a QVariant; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(tv::Placement)

namespace {
// Texts are matched to keys by index, so this order has to agree with Placement's fields,
// twipsTexts and the data rows.
const QStringList Keys = {QStringLiteral("MainLeft"), QStringLiteral("MainTop"), QStringLiteral("MainWidth"),
                          QStringLiteral("MainHeight")};

QStringList storedTexts()
{
    QStringList out;
    for (const QString &k : Keys)
        out << GetSetting(QStringLiteral("Tarvento"), QStringLiteral("Settings"), k, QStringLiteral("<none>"));
    return out;
}

// Needs one text for each key. A null text leaves its key alone, while an empty text that is not
// null is stored; the rows use this to tell a missing key from a blank one.
void store(const QStringList &texts)
{
    for (int i = 0; i < Keys.size(); ++i)
        if (!texts[i].isNull())
            SaveSetting(QStringLiteral("Tarvento"), QStringLiteral("Settings"), Keys[i], texts[i]);
}

// The whole window, frame included, as the store keeps it.
QRect pxRect(const QWidget &w) { return w.frameGeometry(); }

QRect availableArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QStringList twipsTexts(const QRect &px)
{
    return {QString::number(PxToTwips(px.x())), QString::number(PxToTwips(px.y())),
            QString::number(PxToTwips(px.width())), QString::number(PxToTwips(px.height()))};
}
} // namespace

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row, so keys stored
    // by one row can't reach the next.
    void init()
    {
        settings_.reset(new tvtest::TempSettingsFile);
        tvtest::FreshModel();
    }
    void cleanup()
    {
        // Left to init, the new file would be constructed before reset deletes the old one;
        // emptying the pointer here keeps the two from overlapping.
        settings_.reset();
    }

    // ---- The plain rules.

    void loadFromStore_data()
    {
        QTest::addColumn<QStringList>("stored");   // a null text: key not stored
        QTest::addColumn<Placement>("expected");
        const QString none;
        QTest::newRow("first start: empty store") << QStringList{none, none, none, none} << Placement{1000, 1000, 6500, 6500};
        QTest::newRow("all stored") << QStringList{"15", "30", "9000", "7005"} << Placement{15, 30, 9000, 7005};
        QTest::newRow("some missing") << QStringList{"15", none, "9000", none} << Placement{15, 1000, 9000, 6500};
        QTest::newRow("fractions and blanks")
            << QStringList{"1500.5", " 200 ", "-45", "1e4"} << Placement{1500.5f, 200, -45, 10000};
        // Each key falls back by itself: 30 is kept between two defaults. A number followed by
        // other characters is refused whole, so "12abc" doesn't give 12.
        QTest::newRow("not a number gives that key's default")
            << QStringList{"abc", "30", "12abc", ""} << Placement{1000, 30, 6500, 6500};
        // "inf" and "nan" are words a number parser may accept, yet they have to give the default,
        // as neither can place a window.
        QTest::newRow("beyond single precision gives the default")
            << QStringList{"1e40", "inf", "nan", "7000"} << Placement{1000, 1000, 6500, 7000};
        // Above the largest single-precision value, but nearer to it than to
        // the next power of two: that value, as a single-precision conversion
        // gives it.
        const float max = std::numeric_limits<float>::max();
        // The largest float is about 3.40282347e38, and halfway from it to 2^128 is about
        // 3.40282357e38. So 3.4028235e38 and 3.40282356e38 go to the maximum, 3.4028236e38 lies
        // past the halfway point and gives the default 6500, and the last text is the maximum
        // written out in full.
        QTest::newRow("nearest the single-precision maximum")
            << QStringList{"3.4028235e38", "-3.40282356e+38", "3.4028236e38", "340282346638528859811704183484516925440"}
            << Placement{max, -max, 6500, max};
    }
    void loadFromStore()
    {
        QFETCH(QStringList, stored);
        QFETCH(Placement, expected);
        store(stored);
        QCOMPARE(LoadPlacement(), expected);
    }

    void savedTextsReadBackTheSame_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole twips") << 6500.0f << QStringLiteral("6500");
        QTest::newRow("negative") << -120.0f << QStringLiteral("-120");
        QTest::newRow("fraction") << 1500.5f << QStringLiteral("1500.5");
        QTest::newRow("seven digits") << 1234567.0f << QStringLiteral("1234567");
        // The null text means that only the reading back is checked for this value.
        QTest::newRow("needs more digits") << 0.1f << QString();
        QTest::newRow("single-precision maximum") << std::numeric_limits<float>::max() << QStringLiteral("3.4028235e+38");
        QTest::newRow("its negative") << -std::numeric_limits<float>::max() << QStringLiteral("-3.4028235e+38");
        // With seven digits this value and the maximum would both be written 3.402823e+38; the
        // eighth keeps them apart.
        QTest::newRow("next below the maximum") << std::nextafter(std::numeric_limits<float>::max(), 0.0f)
                                                 << QStringLiteral("3.4028233e+38");
    }
    void savedTextsReadBackTheSame()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        SavePlacement(Placement{value, value, value, value});
        const QStringList texts = storedTexts();
        if (!text.isNull())
            QCOMPARE(texts, QStringList(4, text));
        // The extra parentheses keep the macro from splitting the braces at their commas.
        QCOMPARE(LoadPlacement(), (Placement{value, value, value, value}));
    }

    void onlyAWindowNotMinimizedSaves_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("saves");
        QTest::newRow("normal") << int(Qt::WindowNoState) << true;
        QTest::newRow("maximized") << int(Qt::WindowMaximized) << true;
        QTest::newRow("minimized") << int(Qt::WindowMinimized) << false;
        // Both flags can be set at once; the minimized one decides.
        QTest::newRow("minimized from maximized") << int(Qt::WindowMinimized | Qt::WindowMaximized) << false;
    }
    void onlyAWindowNotMinimizedSaves()
    {
        QFETCH(int, state);
        QFETCH(bool, saves);
        QCOMPARE(SavesPlacementOnClose(Qt::WindowStates(state)), saves);
    }

    // ---- Through the main window.

    void firstStartOpensAtDefaultsAndSavesThem()
    {
        {
            frmMain w;
            // Compared before show, so the constructor itself must have placed the window.
            QCOMPARE(pxRect(w), TwipsRect(1000, 1000, 6500, 6500));
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.close();
        }
        // At 96 DPI 1000 twips round to 67 pixels, which convert back to 1005. Finding 1000 shows
        // that an unmoved window saves the twips it started with, not those of its pixels.
        QCOMPARE(storedTexts(), (QStringList{"1000", "1000", "6500", "6500"}));
    }

    void roundTripAcrossTwoStarts()
    {
        store({"1500", "1200", "9000", "7000"});
        QRect userPx;
        {
            frmMain first;
            QCOMPARE(pxRect(first), TwipsRect(1500, 1200, 9000, 7000));
            first.show();
            QVERIFY(QTest::qWaitForWindowExposed(&first));
            // The user moves and sizes the window.
            first.move(123, 77);
            // resize sets the client area while move places the frame's corner, so the size is
            // checked with size() and the place with the frame. The window system may apply both
            // late, hence the retries.
            first.resize(600, 450);
            QTRY_COMPARE(first.size(), QSize(600, 450));
            QTRY_COMPARE(pxRect(first).topLeft(), QPoint(123, 77));
            // Taken only once both changes have arrived; an earlier reading could differ from what
            // the close saves.
            userPx = pxRect(first);
            first.close();
        }
        const QStringList afterFirst = storedTexts();
        QCOMPARE(afterFirst, twipsTexts(userPx));
        {
            frmMain second;
            QCOMPARE(pxRect(second), userPx);
            second.show();
            QVERIFY(QTest::qWaitForWindowExposed(&second));
            second.close();
        }
        // Whole pixels survive the trip through twips (at 96 DPI 123 pixels, 1845 twips, 123
        // pixels), so another start and close must not shift the window.
        QCOMPARE(storedTexts(), afterFirst);
    }

    // A close where nothing moved leaves the store's file untouched, unless
    // its texts are not in the form a save gives them; a moved window is
    // saved.
    void closeWritesOnlyWhatChanged_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QStringList>("after");   // empty: moved, the new place and the stored size
        // 7000 twips is no whole number of pixels at 96 DPI: 467 pixels would give 7005, so a
        // height saved from pixels would show.
        const QStringList plain{"1500", "1200", "9000", "7000"};
        QTest::newRow("not moved") << plain << false << false << plain;
        QTest::newRow("moved") << plain << true << true << QStringList();
        // These read as the same four numbers as the plain texts, so only their form can cause the
        // write.
        QTest::newRow("not moved, texts of another form")
            << QStringList{"1500.0", " 1200", "9e3", "7000"} << false << true << plain;
    }
    void closeWritesOnlyWhatChanged()
    {
        QFETCH(QStringList, stored);
        QFETCH(bool, move);
        QFETCH(bool, written);
        QFETCH(QStringList, after);
        store(stored);
        // An old time on the store's file shows whether the close wrote it.
        const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
        // Comes after store, whose own writes would renew the time.
        QVERIFY(tvtest::SetModified(settings_->path(), old));
        QRect px;
        {
            frmMain w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            if (move) {
                w.move(123, 77);
                QTRY_COMPARE(pxRect(w).topLeft(), QPoint(123, 77));
            }
            px = pxRect(w);
            w.close();
        }
        // For the moved row at 96 DPI, 123 and 77 pixels give "1845" and "1155", followed by the
        // stored "9000" and "7000", because moving must leave the size texts alone.
        if (after.isEmpty())
            after = twipsTexts(px).mid(0, 2) + stored.mid(2);
        QCOMPARE(storedTexts(), after);
        QCOMPARE(QFileInfo(settings_->path()).lastModified() != old, written);
    }

    void minimizedCloseSavesNothing()
    {
        store({"1500", "1200", "9000", "7000"});
        {
            frmMain w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // Without this move a save would put back the same texts, and the test couldn't tell
            // it from no save.
            w.move(50, 60);
            w.showMinimized();
            QTRY_VERIFY(w.isMinimized());
            w.close();
        }
        QCOMPARE(storedTexts(), (QStringList{"1500", "1200", "9000", "7000"}));
    }

    void maximizedCloseSavesMaximizedPlace()
    {
        // A small stored size (4000 twips are 267 pixels at 96 DPI) makes the growth on maximizing
        // easy to detect.
        store({"1500", "1200", "4000", "3000"});
        QRect maxPx;
        {
            frmMain w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.showMaximized();
            QTRY_VERIFY(w.isMaximized());
            // The maximized state can be reported before the new size arrives, so the width is
            // awaited as well.
            QTRY_VERIFY(w.width() > TwipsToPx(4000));
            maxPx = pxRect(w);
            w.close();
        }
        QCOMPARE(storedTexts(), twipsTexts(maxPx));
    }

    void frameIsStoredAndRestored()
    {
        // The stored size is the frame's: the client area is smaller by the
        // frame, and an unmoved window stores what it loaded.
        store({"1500", "1200", "9000", "7000"});
        {
            frmMain w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QTRY_COMPARE(pxRect(w), TwipsRect(1500, 1200, 9000, 7000));
            // Needs a window system that draws frames; without one, frame and client sizes would
            // be equal and the test would prove nothing.
            QVERIFY(w.frameGeometry().size() != w.size());
            w.close();
        }
        QCOMPARE(storedTexts(), (QStringList{"1500", "1200", "9000", "7000"}));
    }

    void placementFarBeyondTheScreenIsBroughtOnIt_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("1E+8 in every key") << QStringList{"1E+8", "1E+8", "1E+8", "1E+8"};
        QTest::newRow("position 1E+30") << QStringList{"1E+30", "1E+30", "6500", "6500"};
        QTest::newRow("position -1E+30") << QStringList{"-1E+30", "-1E+30", "6500", "6500"};
        QTest::newRow("size 3E+38") << QStringList{"0", "0", "3E+38", "3E+38"};
        QTest::newRow("negative size") << QStringList{"1000", "1000", "-6500", "-6500"};
    }
    void placementFarBeyondTheScreenIsBroughtOnIt()
    {
        QFETCH(QStringList, stored);
        store(stored);
        QRect shown;
        {
            frmMain w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            shown = pxRect(w);
            QVERIFY2(availableArea().contains(shown), qPrintable(QDebug::toString(shown)));
            // Containment alone doesn't rule out a rectangle without width or height, which
            // matters for the negative sizes.
            QVERIFY(!shown.isEmpty());
            w.close();
        }
        // What the store gets back lies on the screen too.
        store(storedTexts());
        // Starts from what the first window's close saved.
        frmMain again;
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QVERIFY(availableArea().contains(pxRect(again)));
        again.close();
    }

    // The leftovers imitate a model already in use. Constructing the window is enough to reset it,
    // with no show, and the property count goes to a start value of 21, not to zero.
    void loadStartsTheModel()
    {
        Model().FileMode = FileResults;
        Model().PropertyCount = 5;
        Model().FlowsheetTitle = QStringLiteral("left over");
        frmMain w;
        // QCOMPARE wants both sides of one type, hence the casts here and below.
        QCOMPARE(Model().FileMode, std::int16_t(0));
        QCOMPARE(Model().PropertyCount, std::int16_t(21));
        QCOMPARE(Model().FlowsheetTitle, QString());
    }

private:
    std::unique_ptr<tvtest::TempSettingsFile> settings_;
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
TV_GUI_TEST_MAIN(TestPlacement)
#include "tst_placement.moc"
