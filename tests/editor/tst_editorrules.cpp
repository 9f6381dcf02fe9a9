// The editor's rules without windows: the feed window's heights, grid,
// checks in their order, stored row, prefill and totals; the typed-number
// rule; the unit type catalogue and the presets of every variant; the rule
// that decides whether a type pick places a unit.

#include "TestMain.h"

#include "core/editor/EditorRules.h"
#include "core/editor/UnitCatalogue.h"
#include "core/editor/UnitVariants.h"
#include "core/model/Codes.h"
#include "core/model/FlowsheetModel.h"

#include <QTest>

#include <limits>

using namespace tv;

namespace {

// A baseline that CheckFeedEntries accepts for a flowsheet of three units, so a test can spoil one
// field and know that field caused the refusal. It carries two quantities, so a test that goes on
// to store the row or aim it at a unit sets ComponentCount to 2 first.
FeedEntries goodFeed()
{
    FeedEntries e;
    e.destination = QStringLiteral("2");
    e.phase = QStringLiteral("Liquid");
    e.temperature = QStringLiteral("300");
    e.pressure = QStringLiteral("101.3");
    e.enthalpy = QStringLiteral("Undefined");
    e.quantities = {QStringLiteral("1"), QStringLiteral("2")};
    return e;
}

} // namespace

// The slots call the editor's rule functions directly and read the outcome from the return value,
// from the shared model that Model() returns, or from a local DiagramState. Where a slot has a
// partner ending in _data, that partner lists inputs and expected results, and Qt runs the slot
// once for each row. No slot depends on another having run, because the model is renewed in
// between.
class TestEditorRules : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function and again before every data row, so nothing
    // stored by one row reaches the next. Several tests lean on this: feedAcceptedOnDiagram
    // expects 0 in a stream row it never wrote, and prefill expects an untouched pressure to read
    // as "Undefined".
    void init() { tvtest::FreshModel(); }

    void feedWindowHeights_data()
    {
        QTest::addColumn<int>("components");
        QTest::addColumn<int>("height");
        // Two components share one grid row, so the height grows by 360 with each odd component
        // from the third on: 1 and 2 give 2880, 3 gives 3240, and 13 gives 2880 + 6 * 360 = 5040.
        // The array counts from 0 while components count from 1, hence the n - 1 below.
        const int heights[] = {2880, 2880, 3240, 3240, 3600, 3600, 3960, 3960, 4320, 4320, 4680, 4680, 5040, 5040};
        for (int n = 1; n <= 14; ++n)
            QTest::addRow("%d components", n) << n << heights[n - 1];
    }
    void feedWindowHeights()
    {
        QFETCH(int, components);
        QFETCH(int, height);
        QCOMPARE(FeedWindowHeight(components), height);
    }

    // Odd components stand on the left and even ones on the right, and a pair shares its top.
    // Component 13 opens the seventh row, six steps of 360 below the first, so its top is 2040 +
    // 2160 = 4200. Components 13 and 14 are the last pair, which makes them the ones to show a
    // drifting row step.
    void feedGridRowByRowLeftThenRight()
    {
        const FeedGridPlace c1 = FeedGridPlaceOf(1), c2 = FeedGridPlaceOf(2), c13 = FeedGridPlaceOf(13),
                            c14 = FeedGridPlaceOf(14);
        QCOMPARE(c1.labelLeft, 120);
        QCOMPARE(c1.boxLeft, 2160);
        QCOMPARE(c1.top, 2040);
        QCOMPARE(c2.labelLeft, 3480);
        QCOMPARE(c2.boxLeft, 5520);
        QCOMPARE(c2.top, 2040);
        QCOMPARE(c13.top, 2040 + 360 * 6);
        QCOMPARE(c13.labelLeft, 120);
        QCOMPARE(c14.top, c13.top);
        QCOMPARE(c14.labelLeft, 3480);
    }

    // Each case breaks one entry of a good feed; the first failing check
    // names the message, so a case with two faults shows the order.
    void feedChecksInOrder_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString dest = FeedDestinationText(), phase = FeedPhaseText(), temp = FeedTemperatureText(),
                      pres = FeedPressureText(), enth = FeedEnthalpyText(), qty = FeedQuantitiesText();
        QTest::newRow("all good") << "" << "" << "";
        QTest::newRow("no destination") << "destination" << "" << dest;
        // The test passes 3 as the number of units, so 4 is the first whole number out of range.
        // The destination is rounded before the range check: 2.6 becomes unit 3 and passes, while
        // 3.5 becomes 4 and is refused.
        QTest::newRow("destination beyond the units") << "destination" << "4" << dest;
        QTest::newRow("destination 0") << "destination" << "0" << dest;
        QTest::newRow("destination rounds to 3") << "destination" << "2.6" << "";
        QTest::newRow("destination rounds to 4") << "destination" << "3.5" << dest;
        QTest::newRow("no phase") << "phase" << "" << phase;
        QTest::newRow("undefined phase") << "phase" << "Undefined" << "";
        QTest::newRow("temperature not typed") << "temperature" << "" << temp;
        QTest::newRow("temperature -5") << "temperature" << "-5" << temp;
        QTest::newRow("temperature 0") << "temperature" << "0" << temp;
        // The number is read from the front of the text, so "300K" counts as 300. The two rows
        // after it concern storage in single precision: 1e39 is above the largest value of about
        // 3.4e38, and 1e-60 is below the smallest and would turn into 0. Both are refused with the
        // same message as a typed 0.
        QTest::newRow("temperature with letters") << "temperature" << "300K" << "";
        QTest::newRow("temperature beyond single") << "temperature" << "1e39" << temp;
        QTest::newRow("temperature storing as 0") << "temperature" << "1e-60" << temp;
        QTest::newRow("pressure 0") << "pressure" << "0" << pres;
        QTest::newRow("pressure undefined") << "pressure" << "Undefined" << "";
        QTest::newRow("enthalpy typed text") << "enthalpy" << "x" << enth;
        QTest::newRow("enthalpy 5") << "enthalpy" << "5" << "";
        // The sum decides here, not the sign of a part: 5 and -5 add up to 0 and are refused, as
        // are two empty boxes, while -3 and 0 add up to -3 and pass.
        QTest::newRow("quantities sum 0") << "quantities" << "5,-5" << qty;
        QTest::newRow("no quantity") << "quantities" << "," << qty;
        QTest::newRow("single negative") << "quantities" << "-3,0" << "";
        QTest::newRow("quantity beyond single") << "quantities" << "1e39,1" << qty;
        // Each quantity must also survive storage by itself. The sum of 1e-50 and 1 is far from 0,
        // yet the feed is refused because the first number would be stored as 0.
        QTest::newRow("quantity storing as 0") << "quantities" << "1e-50,1" << qty;
        QTest::newRow("destination before phase") << "destination+phase" << "" << dest;
        QTest::newRow("phase before temperature") << "phase+temperature" << "" << phase;
        QTest::newRow("temperature before quantities") << "temperature+quantities" << "" << temp;
    }
    void feedChecksInOrder()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        FeedEntries e = goodFeed();
        // A plain field name gives a list of one, which takes the row's text. Names joined by "+"
        // are all emptied instead and the row's text is ignored, so "phase+temperature" makes two
        // faults at once. The empty name of the "all good" row matches no branch and leaves the
        // feed as it was.
        const QStringList fields = field.split(QLatin1Char('+'));
        for (const QString &f : fields) {
            const QString t = fields.size() > 1 ? QString() : text;
            if (f == QLatin1String("destination")) e.destination = t;
            if (f == QLatin1String("phase")) e.phase = t;
            if (f == QLatin1String("temperature")) e.temperature = t;
            if (f == QLatin1String("pressure")) e.pressure = t;
            if (f == QLatin1String("enthalpy")) e.enthalpy = t;
            if (f == QLatin1String("quantities")) e.quantities = t.split(QLatin1Char(','));
        }
        FeedValues v;
        // The 3 is the number of units the destination may name. An empty message means the
        // entries were accepted; v receives the converted values and is not looked at here, since
        // feedValuesAndStoredRow covers them.
        QCOMPARE(CheckFeedEntries(e, 3, v), message);
    }

    void feedValuesAndStoredRow()
    {
        FlowsheetModel &m = Model();
        m.ComponentCount = 2;
        // The 99 marks the whole row beforehand, so the final loop can tell a column that was left
        // alone from one that was overwritten with 0. With two components the feed owns columns 1
        // to 8, six fixed ones and two quantities, and 9 onwards must still read 99.
        for (int col = 1; col <= MaxStreamColumns; ++col)
            m.StreamTable(3, col) = 99.0f;
        FeedEntries e = goodFeed();
        e.destination = QStringLiteral("2.4");
        e.temperature = QStringLiteral("Undefined");
        e.quantities = {QStringLiteral("-3"), QStringLiteral("0.1")};
        FeedValues v;
        QCOMPARE(CheckFeedEntries(e, 3, v), QString());
        // The destination lives on in two forms. The rounded 2 is the unit that gets marked on the
        // diagram, while the stream table keeps 2.4, so code that reads the table back has to
        // reduce it to a unit number again.
        QCOMPARE(v.targetUnit, 2);
        StoreFeedRow(m, 3, v);
        QCOMPARE(m.StreamTable(3, 1), FeedId(3));
        QCOMPARE(m.StreamTable(3, 2), 2.4f);   // the number as typed
        QCOMPARE(m.StreamTable(3, 3), 2.0f);
        // "Undefined" is stored as 0. A typed 0 is refused for temperature and pressure, so after
        // an accepted feed a 0 in these two columns stands for "Undefined" and nothing else.
        QCOMPARE(m.StreamTable(3, 4), 0.0f);
        QCOMPARE(m.StreamTable(3, 5), 101.3f);
        QCOMPARE(m.StreamTable(3, 6), 0.0f);
        QCOMPARE(m.StreamTable(3, 7), -3.0f);
        QCOMPARE(m.StreamTable(3, 8), 0.1f);
        for (int col = 9; col <= MaxStreamColumns; ++col)
            QCOMPARE(m.StreamTable(3, col), 99.0f);
    }

    // The last feed to a one-inlet unit: marked, stored, labelled with the
    // text as typed, the first unit enabled; a second feed to the full inlet
    // changes nothing.
    void feedAcceptedOnDiagram()
    {
        FlowsheetModel &m = Model();
        m.ComponentCount = 2;
        m.UnitCount = 2;
        m.FeedCount = 2;
        // Unit 2 needs a type and an inlet count before a feed can be aimed at it. With one inlet
        // its label sits in slot 3, which is where the caption "F2" is looked up below. Feed 2
        // equals FeedCount, and that makes it the last feed, the one that enables unit 1.
        m.UnitTable(2, ColUnitType) = 2.0f;
        m.UnitTable(2, ColInletCount) = 1.0f;
        FeedEntries e = goodFeed();
        e.destination = QStringLiteral("2.4");
        FeedValues v;
        QCOMPARE(CheckFeedEntries(e, 2, v), QString());
        DiagramState d;
        QVERIFY(AcceptFeed(d, m, 2, v, e.destination));
        QCOMPARE(d.LblF(StreamLabelIndex(2, 3)).caption, QStringLiteral("F2"));
        QCOMPARE(d.LblFP(BlockRowOrder(2, 2)).caption, QStringLiteral("2.4"));
        QVERIFY(d.Images(1).enabled && d.Labels(1).enabled);
        QCOMPARE(m.StreamTable(2, ColStreamSource), FeedId(2));

        // The values in v have already passed CheckFeedEntries, so this second refusal comes from
        // AcceptFeed finding the single inlet taken by F2. Comparing the whole diagram catches a
        // half-done marking in any label, and the 0 in feed 1's row shows that the table is not
        // written before the inlet is secured.
        const DiagramState before = d;
        QVERIFY(!AcceptFeed(d, m, 1, v, e.destination));
        QVERIFY(d == before);
        QCOMPARE(m.StreamTable(1, ColStreamSource), 0.0f);
    }

    // The hand-over of a unit click: the stored unit number gives the text
    // and, only while a table holds it, the current unit.
    void unitHandOver_data()
    {
        QTest::addColumn<float>("typeCode");
        QTest::addColumn<float>("unitNo");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("currentUnit");
        QTest::addColumn<QString>("text");
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("plain") << 3.0f << 2.0f << 3 << 2 << "2";
        // The two results use different reductions of the same number: the current unit is
        // rounded, 2.6 to 3, and the text is cut, 2.6 to "2". A change that makes them share one
        // conversion would break this row.
        QTest::newRow("rounded unit, cut text") << 3.0f << 2.6f << 3 << 3 << "2";
        // 1E+30 still has digits to show but names no row of the tables, so the current unit is 0.
        // The expected text starts from the single-precision value, whose digits differ from those
        // of an exact 1E+30. Infinity has no digits, so its text is empty as well.
        QTest::newRow("beyond the tables") << 3.0f << 1.0e30f << 3 << 0 << WholeNumberDigits(double(1.0e30f));
        QTest::newRow("infinite") << 3.0f << inf << 3 << 0 << "";
        QTest::newRow("no type") << 2.5f << 2.0f << 0 << 0 << "";
    }
    void unitHandOver()
    {
        QFETCH(float, typeCode);
        QFETCH(float, unitNo);
        QFETCH(int, type);
        QFETCH(int, currentUnit);
        QFETCH(QString, text);
        FlowsheetModel &m = Model();
        m.UnitTable(2, ColUnitType) = typeCode;
        m.UnitTable(2, ColUnitNo) = unitNo;
        // This value is set for each row, including the one whose type code is 2.5. There the type
        // comes out as 0, and the outlet count must then be 0 too, although the column holds a
        // usable 12. An unusable type also blanks the unit number and the text.
        m.UnitTable(2, ColLastColumn) = 12.0f;   // three outlets for a divider
        const UnitHandOver h = UnitHandOverOf(m, 2);
        QCOMPARE(h.type, type);
        QCOMPARE(h.currentUnit, currentUnit);
        QCOMPARE(h.unitText, text);
        QCOMPARE(h.outletCount, type == 0 ? 0 : 3);
    }

    // A pick places the next unit; under a change it fills the cleared
    // column, gives back the count and ends the edit.
    void variantPickPlacesUnit()
    {
        FlowsheetModel &m = Model();
        m.UnitCount = 1;
        DiagramState d;
        // The pick takes the unit after UnitCount, here 1 + 1 = 2, and raises the count. The
        // caption is the plain unit number, whereas the type label is padded to two digits.
        // FindUnitVariant returns a pointer that is followed at once, so the type and picture
        // given must be in the catalogue.
        const PlacedUnit first = PlaceUnitVariant(m, d, *FindUnitVariant(2, 1));
        QCOMPARE(first.unit, 2);
        QVERIFY(!first.editEnded);
        QCOMPARE(m.UnitCount, std::int16_t(2));
        QCOMPARE(d.Labels(2).caption, QStringLiteral("2"));
        QCOMPARE(d.LblUType(2).caption, QStringLiteral("02"));
        QCOMPARE(m.UnitTable(2, ColUnitType), 2.0f);
        QVERIFY(!d.ImgFeed.enabled);

        m.UnitEditAction = EditChangeUnit;
        // A change reuses the ordinary placing step. The true total is kept in SavedUnitCount and
        // UnitCount is lowered to one less than the unit being replaced, so 0 + 1 = 1 puts the new
        // type into unit 1. Placing it must then bring back the 2, or the units after it would be
        // lost from the count.
        m.SavedUnitCount = 2;
        m.UnitCount = 0;   // a change of unit 1
        // The picture is hidden beforehand so that the last check proves the pick shows it again.
        // That check also looks at the feed picture, which the first pick left disabled and the
        // end of the edit enables.
        d.Images(1).visible = false;
        const PlacedUnit changed = PlaceUnitVariant(m, d, *FindUnitVariant(7, 1));
        QCOMPARE(changed.unit, 1);
        QVERIFY(changed.editEnded);
        QCOMPARE(m.UnitCount, std::int16_t(2));
        QCOMPARE(m.UnitEditAction, std::int16_t(EditNone));
        QCOMPARE(m.UnitTable(1, ColUnitType), 7.0f);
        QVERIFY(d.Images(1).visible && d.ImgFeed.enabled && d.LblFeed.enabled);
    }

    // A line break turns into one blank, and CR LF counts as a single break. Replacing CR and LF
    // separately would give "Juice  line" with two blanks. Blanks at the ends are part of the
    // title and must not be trimmed.
    void titleIsOneLine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("plain, blanks and commas kept") << "  Juice, cooled " << "  Juice, cooled ";
        QTest::newRow("pasted LF") << "Juice\nline" << "Juice line";
        QTest::newRow("pasted CR LF") << "Juice\r\nline" << "Juice line";
        QTest::newRow("lone CR") << "Juice\rline" << "Juice line";
        QTest::newRow("empty") << "" << "";
    }
    void titleIsOneLine()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(FlowsheetTitleOf(typed), kept);
    }

    void prefill_data()
    {
        QTest::addColumn<int>("modify");
        QTest::addColumn<float>("target");
        QTest::addColumn<float>("phase");
        QTest::addColumn<float>("temperature");
        QTest::addColumn<float>("flow2");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("phaseText");
        QTest::addColumn<QString>("temperatureText");
        // The mode alone decides this row: it holds a full feed, yet with ModifyDataMode 0 nothing
        // is offered. In the next row the mode is on, but the row counts as empty even though the
        // test writes the feed's id into column 1, so that column must not count as data.
        QTest::newRow("first pass shows nothing") << 0 << 2.0f << 2.0f << 300.0f << 0.0f << false << "" << "" << "";
        QTest::newRow("row of zeros") << 1 << 0.0f << 0.0f << 0.0f << 0.0f << false << "" << "" << "";
        // The prefilled destination is cut, 2.7 to "2", and not rounded as CheckFeedEntries would
        // do. Numbers such as " 300" begin with a blank in the place of a minus sign, so
        // comparisons must include it.
        QTest::newRow("stored feed") << 1 << 2.7f << 2.0f << 300.0f << 0.0f << true << "2" << "Liquid" << " 300";
        QTest::newRow("phase 0 and temperature 0")
            << 1 << 1.0f << 0.0f << 0.0f << 0.0f << true << "1" << "Undefined" << "Undefined";
        // A phase that is not a whole code from 0 to 7 gives an empty text and not "Undefined",
        // which belongs to code 0. Neither 8 nor 2.5 is forced to a neighbouring code, so the
        // wrong value stays noticeable.
        QTest::newRow("phase outside 0 to 7") << 1 << 1.0f << 8.0f << 1.0f << 0.0f << true << "1" << "" << " 1";
        QTest::newRow("phase 2.5") << 1 << 1.0f << 2.5f << 1.0f << 0.0f << true << "1" << "" << " 1";
        // A destination no unit has is still cut to its whole part, however large.
        QTest::newRow("destination 1E+30") << 1 << 1e30f << 2.0f << 1.0f << 0.0f << true
                                           << "1000000015047466219876688855040" << "Liquid" << " 1";
        // Cutting goes towards zero, so -2.5 becomes "-2" and not "-3". NaN has no whole part and
        // gives an empty text, while the rest of the row is still shown.
        QTest::newRow("destination -2.5") << 1 << -2.5f << 2.0f << 1.0f << 0.0f << true << "-2" << "Liquid" << " 1";
        QTest::newRow("destination NaN") << 1 << std::numeric_limits<float>::quiet_NaN() << 2.0f << 1.0f << 0.0f
                                         << true << "" << "Liquid" << " 1";
        // Only column 20 holds data: the search runs to the last column.
        QTest::newRow("data in the last column only")
            << 1 << 0.0f << 0.0f << 0.0f << 0.0f << true << "0" << "Undefined" << "Undefined";
    }
    void prefill()
    {
        QFETCH(int, modify);
        QFETCH(float, target);
        QFETCH(float, phase);
        QFETCH(float, temperature);
        QFETCH(bool, shown);
        QFETCH(QString, destination);
        QFETCH(QString, phaseText);
        QFETCH(QString, temperatureText);
        FlowsheetModel &m = Model();
        m.ModifyDataMode = static_cast<std::int16_t>(modify);
        m.ComponentCount = 2;
        m.StreamTable(1, 1) = FeedId(1);
        m.StreamTable(1, 2) = target;
        m.StreamTable(1, 3) = phase;
        m.StreamTable(1, 4) = temperature;
        m.StreamTable(1, 7) = 0.0f;
        // The special cell is tied to the row by its name, so renaming the row in prefill_data
        // without changing this text leaves the cell at 0 and the row fails. With two components
        // the quantities end at column 8; data beyond them still makes the row count as filled.
        if (QByteArray(QTest::currentDataTag()) == "data in the last column only")
            m.StreamTable(1, MaxStreamColumns) = 1.0f;
        const FeedPrefill p = FeedPrefillOf(m, 1);
        QCOMPARE(p.shown, shown);
        if (!shown)
            return;
        QCOMPARE(p.destination, destination);
        QCOMPARE(p.phase, phaseText);
        QCOMPARE(p.temperature, temperatureText);
        // The temperature's unit is shown just when a number stands in the field, so it goes away
        // for "Undefined". Zero quantities are treated differently from a zero pressure: they
        // appear as " 0".
        QCOMPARE(p.temperatureUnit, temperature != 0.0f);
        QCOMPARE(p.pressure, QStringLiteral("Undefined"));
        QCOMPARE(p.flows, QStringList({QStringLiteral(" 0"), QStringLiteral(" 0")}));
    }

    void totals()
    {
        FlowsheetModel &m = Model();
        m.ComponentCount = 2;
        m.ComponentProperty(1, 1) = 18.0f;
        m.ComponentProperty(2, 1) = 44.0f;
        m.MassBasis = 0;
        // On the molar basis each quantity is multiplied by the component's weight: 2 * 18 + 1 *
        // 44 = 80, with "1x" read as 1. Once MassBasis is 1 the quantities already are weights and
        // are simply added, 10 + 5 = 15.
        QCOMPARE(FeedTotalWeight(m, {QStringLiteral("2"), QStringLiteral("1x")}), 80.0f);
        QCOMPARE(FeedTotalMoles({QStringLiteral("2"), QStringLiteral("1x")}), 3.0f);
        m.MassBasis = 1;
        QCOMPARE(FeedTotalWeight(m, {QStringLiteral("10"), QStringLiteral("5")}), 15.0f);
        // Held in single precision after each addition.
        QCOMPARE(FeedTotalMoles({QStringLiteral("16777216"), QStringLiteral("1")}), 16777216.0f);
        // A total no single-precision number holds is infinite, not undefined.
        const float inf = std::numeric_limits<float>::infinity();
        QCOMPARE(FeedTotalMoles({QStringLiteral("1D+300"), QStringLiteral("1")}), inf);
        QCOMPARE(FeedTotalWeight(m, {QStringLiteral("-1D+300"), QStringLiteral("1")}), -inf);
        m.MassBasis = 0;
        // The quantity itself fits, as 1E+38 is below the limit of about 3.4E+38. The product with
        // 18 does not, so this row reaches infinity through the multiplication and not through the
        // typed number.
        QCOMPARE(FeedTotalWeight(m, {QStringLiteral("1E+38"), QStringLiteral("1")}), inf);
    }

    // The pick places a unit only on an active unit type row and below ten
    // units, whatever the edit action; an add or a change lands below ten
    // because "OK Mod" lowers UnitCount first.
    void pickRule_data()
    {
        QTest::addColumn<bool>("rowActive");
        QTest::addColumn<int>("unitCount");
        QTest::addColumn<int>("editAction");
        QTest::addColumn<bool>("places");
        // The loops give 2 * 2 * 3 = 12 rows, and the three with an active row and 9 units are
        // expected to place. Nine is the last count that still leaves room for a tenth unit.
        for (bool active : {true, false})
            for (int count : {9, 10})
                for (int action : {0, 1, 3})
                    QTest::addRow("%s, %d units, action %d", active ? "active" : "ended", count, action)
                        << active << count << action << (active && count < 10);
    }
    void pickRule()
    {
        QFETCH(bool, rowActive);
        QFETCH(int, unitCount);
        QFETCH(int, editAction);
        QFETCH(bool, places);
        // UnitPickPlaces is not handed the edit action, so it is put into the model instead. If
        // the rule ever came to read it there, rows that differ in nothing but the action would
        // begin to disagree.
        Model().UnitEditAction = static_cast<std::int16_t>(editAction);
        QCOMPARE(UnitPickPlaces(rowActive, unitCount), places);
    }

    // The texts are compared to the letter, uneven spacing included: type 3 has two blanks before
    // its number and type 11 has two after "OF". Tidying either the catalogue or these strings
    // alone fails the test.
    void typeWindowTexts()
    {
        QCOMPARE(QString::fromLatin1(UnitTypeWindowInfo(1).heading),
                 QStringLiteral("DESCRIPTION OF PROCESSING UNIT TYPE 01"));
        QCOMPARE(QString::fromLatin1(UnitTypeWindowInfo(3).heading),
                 QStringLiteral("DESCRIPTION OF PROCESSING UNIT TYPE  03"));
        QCOMPARE(QString::fromLatin1(UnitTypeWindowInfo(11).heading),
                 QStringLiteral("DESCRIPTION OF  PROCESSING UNIT TYPE 11"));
        QCOMPARE(QString::fromLatin1(UnitTypeWindowInfo(22).heading),
                 QStringLiteral("DESCRIPTION OF PROCESSING UNIT TYPE 22"));
        for (int t = 1; t <= UnitTypeCount; ++t) {
            const UnitTypeInfo &info = UnitTypeWindowInfo(t);
            const QString d = QString::fromLatin1(info.description);
            QVERIFY(d.startsWith(QStringLiteral("This type of processing unit ")));
            QCOMPARE(d.endsWith(QLatin1Char(' ')), t == 4 || t == 5 || t == 8);
            QCOMPARE(info.insideHeight, info.descriptionHeight + 720);
            QCOMPARE(info.quitWidth, t <= 4 ? 1005 : 975);
            // These are the four types with more than one picture in variantPresets_data: five
            // each for 1, 3 and 4, and two for 10. Where there is a choice the prompt says
            // "proper" and starts further left. A further picture for another type would have to
            // be added here as well.
            const bool several = t == 1 || t == 3 || t == 4 || t == 10;
            QCOMPARE(QString::fromLatin1(info.prompt),
                     several ? QStringLiteral("Select the proper Unit Type") : QStringLiteral("Select the Unit Type"));
            QCOMPARE(info.promptLeft, several ? 1800 : 2040);
        }
        QVERIFY(QString::fromLatin1(UnitTypeWindowInfo(15).description).contains(QStringLiteral("at 1atm abs.")));
        QCOMPARE(SelectionHeight(1), 3735);
        QCOMPARE(SelectionHeight(2), 2775);
        QCOMPARE(SelectionHeight(10), 4095);
        QCOMPARE(SelectionHeight(22), 4095);
        // Types count from 1 to 22, and a number just outside either end raises ModelIndexError.
        // Callers therefore have to check a type number, such as the 0 of a unit without a type,
        // before asking for its window.
        QVERIFY_THROWS_EXCEPTION(ModelIndexError, UnitTypeWindowInfo(0));
        QVERIFY_THROWS_EXCEPTION(ModelIndexError, UnitTypeWindowInfo(23));
    }

    // Pictures stand 720 apart and the group is centred around 2520. Five start at 1080 and end at
    // 1080 + 4 * 720 = 3960, two stand at 2160 and 2880, and a single one sits at 2520 itself.
    void picturePlaces()
    {
        QCOMPARE(VariantPictureLeft(1, 1), 1080);
        QCOMPARE(VariantPictureLeft(1, 5), 3960);
        QCOMPARE(VariantPictureLeft(4, 3), 2520);
        QCOMPARE(VariantPictureLeft(10, 1), 2160);
        QCOMPARE(VariantPictureLeft(10, 2), 2880);
        QCOMPARE(VariantPictureLeft(7, 1), 2520);
    }

    // Every variant's presets, with 3 and with 14 components; columns the
    // variant does not set keep what the row held.
    void variantPresets_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("components");
        QTest::addColumn<float>("lastColumn");   // -1: not set
        QTest::addColumn<int>("codeColumn");
        QTest::addColumn<float>("code");
        QTest::addColumn<float>("inlets");
        struct Row {
            int type, picture;
            float last3, last14;
            int codeColumn;
            float code;
            float inlets;
        };
        // The last column depends on the components for types 4, 5, 20 and 22. For type 4, picture
        // p with n components gives 9 + p + p * n: picture 2 has 11 + 2 * 3 = 17 and 11 + 2 * 14 =
        // 39. Type 5 gives 13 + n, so 16 and 27. A codeColumn of 0 means the variant writes no
        // code.
        const Row rows[] = {
            {1, 1, 12, 12, 0, 0, 1}, {1, 2, 12, 12, 0, 0, 2}, {1, 3, 12, 12, 0, 0, 3}, {1, 4, 12, 12, 0, 0, 4},
            {1, 5, 12, 12, 0, 0, 5}, {2, 1, 10, 10, 0, 0, 1}, {3, 1, 10, 10, 0, 0, 1}, {3, 2, 11, 11, 0, 0, 1},
            {3, 3, 12, 12, 0, 0, 1}, {3, 4, 13, 13, 0, 0, 1}, {3, 5, 14, 14, 0, 0, 1}, {4, 1, 13, 24, 0, 0, 1},
            {4, 2, 17, 39, 0, 0, 1}, {4, 3, 21, 54, 0, 0, 1}, {4, 4, 25, 69, 0, 0, 1}, {4, 5, 29, 84, 0, 0, 1},
            {5, 1, 16, 27, 0, 0, 1}, {6, 1, 12, 12, 5, 0.01f, 1}, {7, 1, 11, 11, 0, 0, 2},
            {8, 1, 13, 13, 5, 0.02f, 1}, {9, 1, -1, -1, 0, 0, 2}, {10, 1, 13, 13, 5, 0.03f, 1},
            {10, 2, 13, 13, 5, 0.04f, 1}, {11, 1, -1, -1, 6, 0.04f, 1}, {12, 1, -1, -1, 6, 0.02f, 1},
            {13, 1, 13, 13, 0, 0, 2}, {14, 1, 14, 14, 6, 0.04f, 1}, {15, 1, 13, 13, 0, 0, 2},
            {16, 1, 17, 17, 5, 0.05f, 1}, {17, 1, 15, 15, 0, 0, 2}, {18, 1, 17, 17, 5, 0.05f, 1},
            {19, 1, -1, -1, 0, 0, 1}, {20, 1, 16, 27, 0, 0, 2}, {21, 1, -1, -1, 0, 0, 1},
            {22, 1, 17, 28, 0, 0, 1},
        };
        // This guards the table against a row lost in editing, since a missing variant would
        // otherwise go untested without a sign. Each row is run with 3 and with 14 components,
        // which makes 70 test rows.
        QCOMPARE(int(std::size(rows)), 35);
        for (const Row &r : rows) {
            QTest::addRow("type %d picture %d, 3 components", r.type, r.picture)
                << r.type << r.picture << 3 << r.last3 << r.codeColumn << r.code << r.inlets;
            QTest::addRow("type %d picture %d, 14 components", r.type, r.picture)
                << r.type << r.picture << 14 << r.last14 << r.codeColumn << r.code << r.inlets;
        }
    }
    void variantPresets()
    {
        QFETCH(int, type);
        QFETCH(int, picture);
        QFETCH(int, components);
        QFETCH(float, lastColumn);
        QFETCH(int, codeColumn);
        QFETCH(float, code);
        QFETCH(float, inlets);
        FlowsheetModel &m = Model();
        m.ComponentCount = static_cast<std::int16_t>(components);
        // The -7 is a value that no preset uses, so a column still holding it was not written. The
        // checks below expect it for an unset last column, for whichever of columns 5 and 6
        // carries no code, and for a sample of other columns.
        for (int col = 1; col <= MaxUnitColumns; ++col)
            m.UnitTable(4, col) = -7.0f;
        const UnitVariant *v = FindUnitVariant(type, picture);
        // FindUnitVariant answers with a pointer, so the test stops here if the catalogue lacks
        // the pair, before the pointer is followed in the next statement.
        QVERIFY(v);
        WriteVariantPresets(m, 4, *v);
        QCOMPARE(m.UnitTable(4, 1), 4.0f);
        QCOMPARE(m.UnitTable(4, 2), float(type));
        QCOMPARE(m.UnitTable(4, 3), lastColumn < 0 ? -7.0f : lastColumn);
        QCOMPARE(m.UnitTable(4, 5), codeColumn == 5 ? code : -7.0f);
        QCOMPARE(m.UnitTable(4, 6), codeColumn == 6 ? code : -7.0f);
        QCOMPARE(m.UnitTable(4, 9), inlets);
        for (int col : {4, 7, 8, 10, 11, 100})
            QCOMPARE(m.UnitTable(4, col), -7.0f);
    }
};

TV_TEST_MAIN(TestEditorRules)
#include "tst_editorrules.moc"
