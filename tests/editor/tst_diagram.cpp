// The block flow diagram without its widgets: the layout rules as tables, the
// unit variants against the rules, and the one-pass build on the worked
// example, its edge cases and the models it must refuse.

#include "TestMain.h"

#include "core/editor/Diagram.h"
#include "core/editor/UnitVariants.h"
#include "core/model/Codes.h"
#include "core/model/FlowsheetModel.h"

#include <QTest>
#include <memory>

using namespace tv;

namespace {

QString joined(const std::vector<int> &v)
{
    QStringList s;
    for (int i : v)
        s << QString::number(i);
    return s.join(QLatin1Char(','));
}

// An install folder that holds every diagram picture, as small files with a
// picture header; `except` are left out.
class PictureFolder : public tvtest::TempInstallFolder {
public:
    explicit PictureFolder(const QStringList &except = {})
    {
        for (const QString &f : DiagramPictureFiles())
            if (!except.contains(f))
                write(f, QByteArrayLiteral("BM stand-in"));
    }
};

struct Flowsheet {
    std::unique_ptr<FlowsheetModel> model = std::make_unique<FlowsheetModel>();
    FlowsheetModel &m = *model;

    explicit Flowsheet(int components = 3) { m.ComponentCount = static_cast<std::int16_t>(components); }

    // Unit u of type t with its last column, inlet count and outlet targets.
    void unit(int u, int type, float lastColumn, float inlets, std::initializer_list<float> outlets)
    {
        m.UnitCount = std::max<std::int16_t>(m.UnitCount, static_cast<std::int16_t>(u));
        m.UnitTable(u, ColUnitNo) = static_cast<float>(u);
        m.UnitTable(u, ColUnitType) = static_cast<float>(type);
        m.UnitTable(u, ColLastColumn) = lastColumn;
        m.UnitTable(u, ColInletCount) = inlets;
        int k = 0;
        for (float v : outlets)
            m.UnitTable(u, ColFirstOutlet + k++) = v;
    }
    // Feed row k: feed number j into unit d.
    void feed(int k, int j, float target)
    {
        m.FeedCount = std::max<std::int16_t>(m.FeedCount, static_cast<std::int16_t>(k));
        m.StreamTable(k, ColStreamSource) = FeedId(j);
        m.StreamTable(k, ColStreamTarget) = target;
    }
};

// The captions of the five inlet or outlet slots of a unit, "|"-joined.
QString inlets(const DiagramState &d, int u)
{
    QStringList s;
    for (int r = 1; r <= SlotsPerUnit; ++r)
        s << d.LblF(StreamLabelIndex(u, r)).caption;
    return s.join(QLatin1Char('|'));
}
QString outlets(const DiagramState &d, int u)
{
    QStringList s;
    for (int r = 1; r <= SlotsPerUnit; ++r)
        s << d.LblP(StreamLabelIndex(u, r)).caption;
    return s.join(QLatin1Char('|'));
}
template <int N>
QString column(const Table1<DiagramItem, N> &t)
{
    QStringList s;
    for (int r = 1; r <= N; ++r)
        s << t(r).caption;
    return s.join(QLatin1Char('|'));
}

// The worked example: one feed into unit 1, units of types 4, 2, 2.
void workedExample(Flowsheet &f)
{
    f.feed(1, 1, 1.0f);
    f.unit(1, 4, 17.0f, 1.0f, {2.0f, ProductId(1)});
    f.unit(2, 2, 10.0f, 1.0f, {3.0f});
    f.unit(3, 2, 10.0f, 1.0f, {ProductId(2)});
}

} // namespace

class TestDiagram : public QObject {
    Q_OBJECT
private slots:
    void designState()
    {
        const DiagramState d;
        QVERIFY(d.Images(4).visible && !d.Images(4).enabled && d.Images(4).picture.isEmpty());
        QVERIFY(!d.Labels(4).visible && !d.Labels(4).enabled);
        QVERIFY(!d.LblUType(4).visible && d.LblUType(4).enabled);
        QVERIFY(d.LblF(50).visible && !d.LblF(50).enabled);
        QVERIFY(d.LblP(1).visible && !d.LblP(1).enabled);
        QVERIFY(d.ImgFeed.visible && !d.ImgFeed.enabled);
        QCOMPARE(d.LblFeed.caption, QStringLiteral("F"));
        QVERIFY(!d.LblFeed.visible);
        QCOMPARE(d.LblFType.caption, QStringLiteral("0"));
        QVERIFY(!d.ImgProd.visible && !d.LblProd.visible && !d.LblPType.visible);
        QCOMPARE(d.LblProd.caption, QStringLiteral("P"));
        QVERIFY(d.LblPF(9).visible && !d.LblPF(9).enabled && d.LblFP(1).visible && !d.LblFP(1).enabled);
        QCOMPARE(d.ProductColumnUnits, 10);
        QCOMPARE(ProductLabelsLeft(10), 10040);
        QCOMPARE(ProductPictureLeft(10), 10235);
        QCOMPARE(ProductLetterLeft(10), 10315);
        QCOMPARE(ProductTypeLeft(10), 10320);
    }

    // Every variant's presets lead the picture rule back to its own file, at
    // any component count, and its outlet count matches the rule's.
    void variantsMeetTheRules_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("components");
        QCOMPARE(int(UnitVariants().size()), 35);
        for (int i = 0; i < int(UnitVariants().size()); ++i)
            for (int nc : {1, 3, 14}) {
                const UnitVariant &v = UnitVariants()[i];
                QTest::addRow("%s nc=%d", v.file, nc) << i << nc;
            }
    }
    void variantsMeetTheRules()
    {
        QFETCH(int, index);
        QFETCH(int, components);
        const UnitVariant &v = UnitVariants()[index];
        Flowsheet f(components);
        f.unit(1, v.type, VariantLastColumn(v, components), static_cast<float>(v.inletCount), {});
        if (v.presetColumn)
            f.m.UnitTable(1, v.presetColumn) = v.presetCode;
        QCOMPARE(UnitPictureChoice(f.m, 1), QString::fromLatin1(v.file));
        if (v.setsLastColumn)
            QCOMPARE(UnitOutletCount(f.m, 1), v.outlets);
        QCOMPARE(int(InletSlotOrder(f.m, 1).size()), v.inletCount);
        QCOMPARE(int(OutletSlotOrder(v.type, v.outlets).size()), v.outlets);
        QCOMPARE(FindUnitVariant(v.type, v.picture), &v);
    }

    void variantPresets_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("components");
        QTest::addColumn<int>("lastColumn");
        QTest::newRow("4C nc=3") << 4 << 3 << 3 << 21;
        QTest::newRow("4E nc=14") << 4 << 5 << 14 << 84;
        QTest::newRow("4A nc=3") << 4 << 1 << 3 << 13;
        QTest::newRow("4B nc=3") << 4 << 2 << 3 << 17;
        QTest::newRow("5 nc=3") << 5 << 1 << 3 << 16;
        QTest::newRow("20 nc=14") << 20 << 1 << 14 << 27;
        QTest::newRow("22 nc=2") << 22 << 1 << 2 << 16;
        QTest::newRow("3D") << 3 << 4 << 3 << 13;
        QTest::newRow("9 sets none") << 9 << 1 << 3 << 0;
        QTest::newRow("21 sets none") << 21 << 1 << 3 << 0;
    }
    void variantPresets()
    {
        QFETCH(int, type);
        QFETCH(int, picture);
        QFETCH(int, components);
        QFETCH(int, lastColumn);
        const UnitVariant *v = FindUnitVariant(type, picture);
        QVERIFY(v);
        QCOMPARE(int(VariantLastColumn(*v, components)), lastColumn);
    }

    void variantCounts()
    {
        const int expected[23] = {0, 5, 1, 5, 5, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        for (int t = 0; t <= 22; ++t)
            QCOMPARE(UnitVariantCount(t), expected[t]);
        QVERIFY(!FindUnitVariant(10, 3));
        QVERIFY(!FindUnitVariant(23, 1));
        const UnitVariant *u10b = FindUnitVariant(10, 2);
        QCOMPARE(u10b->presetColumn, 5);
        QCOMPARE(u10b->presetCode, NonProcessSatSteam);
        QCOMPARE(FindUnitVariant(11, 1)->presetColumn, 6);
    }

    void unitPictureChoiceWithoutVariant_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("inlets");
        QTest::addColumn<float>("lastColumn");
        QTest::addColumn<float>("outlet2");
        QTest::addColumn<QString>("picture");
        QTest::newRow("mixer, 0 inlets") << 1 << 0.0f << 12.0f << 0.0f << "";
        QTest::newRow("mixer, 6 inlets") << 1 << 6.0f << 12.0f << 0.0f << "";
        QTest::newRow("mixer, 2.5 inlets") << 1 << 2.5f << 12.0f << 0.0f << "";
        QTest::newRow("divider, column 15") << 3 << 1.0f << 15.0f << 0.0f << "";
        QTest::newRow("divider, column 9") << 3 << 1.0f << 9.0f << 0.0f << "";
        QTest::newRow("separator, column 14") << 4 << 1.0f << 14.0f << 0.0f << "";
        QTest::newRow("heater, no code") << 10 << 1.0f << 13.0f << 0.0f << "";
        QTest::newRow("heater, purge code") << 10 << 1.0f << 13.0f << NonProcessPurge << "";
        QTest::newRow("type 0") << 0 << 1.0f << 10.0f << 0.0f << "";
        QTest::newRow("type 23") << 23 << 1.0f << 10.0f << 0.0f << "";
        QTest::newRow("type 2 any row") << 2 << 0.0f << 0.0f << 0.0f << "U02.bmp";
        QTest::newRow("type 19 any row") << 19 << 7.0f << 0.0f << 0.0f << "U19.bmp";
    }
    void unitPictureChoiceWithoutVariant()
    {
        QFETCH(int, type);
        QFETCH(float, inlets);
        QFETCH(float, lastColumn);
        QFETCH(float, outlet2);
        QFETCH(QString, picture);
        QCOMPARE(UnitPictureChoice(type, inlets, lastColumn, outlet2, 3), picture);
    }

    void inletSlotOrder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("inlets");
        QTest::addColumn<QString>("expectedSlots");
        for (int t = 1; t <= 22; ++t) {
            const char *one = (t == 8 || t == 10 || t == 11 || t == 12 || t == 14) ? "2"
                              : (t == 16 || t == 18)                                 ? "4"
                                                                                     : "3";
            QTest::addRow("type %d, 1 inlet", t) << t << 1.0f << one;
        }
        QTest::newRow("2 inlets") << 7 << 2.0f << "2,4";
        QTest::newRow("2 inlets, type 8") << 8 << 2.0f << "2,4";
        QTest::newRow("3 inlets") << 1 << 3.0f << "2,3,4";
        QTest::newRow("4 inlets") << 1 << 4.0f << "1,2,4,5";
        QTest::newRow("5 inlets") << 1 << 5.0f << "1,2,3,4,5";
        QTest::newRow("0 inlets") << 1 << 0.0f << "";
        QTest::newRow("6 inlets") << 1 << 6.0f << "";
        QTest::newRow("1.5 inlets") << 1 << 1.5f << "";
        QTest::newRow("-1 inlets") << 1 << -1.0f << "";
    }
    void inletSlotOrder()
    {
        QFETCH(int, type);
        QFETCH(float, inlets);
        QFETCH(QString, expectedSlots);
        QCOMPARE(joined(InletSlotOrder(type, inlets)), expectedSlots);
    }

    void outletSlotOrder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("outlets");
        QTest::addColumn<QString>("expectedSlots");
        for (int t : {1, 2, 22, 3, 4})
            QTest::addRow("type %d, 1 outlet", t) << t << 1 << "3";
        for (int t : {5, 7, 8, 10, 15, 17, 19, 20, 21, 3, 4})
            QTest::addRow("type %d, 2 outlets", t) << t << 2 << "2,4";
        QTest::newRow("type 16, 2 outlets") << 16 << 2 << "4,2";
        QTest::newRow("type 18, 2 outlets") << 18 << 2 << "4,2";
        QTest::newRow("type 6, 2 outlets") << 6 << 2 << "3,1";
        for (int t : {3, 4})
            QTest::addRow("type %d, 3 outlets", t) << t << 3 << "2,3,4";
        for (int t : {9, 11, 12})
            QTest::addRow("type %d, 3 outlets", t) << t << 3 << "1,2,4";
        for (int t : {13, 14})
            QTest::addRow("type %d, 3 outlets", t) << t << 3 << "2,1,4";
        QTest::newRow("4 outlets") << 3 << 4 << "1,2,4,5";
        QTest::newRow("5 outlets") << 4 << 5 << "1,2,3,4,5";
        QTest::newRow("0 outlets") << 3 << 0 << "";
        QTest::newRow("6 outlets") << 3 << 6 << "";
    }
    void outletSlotOrder()
    {
        QFETCH(int, type);
        QFETCH(int, outlets);
        QFETCH(QString, expectedSlots);
        QCOMPARE(joined(OutletSlotOrder(type, outlets)), expectedSlots);
    }

    void outletCount_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("lastColumn");
        QTest::addColumn<int>("components");
        QTest::addColumn<int>("outlets");
        for (int t : {1, 2, 22})
            QTest::addRow("type %d", t) << t << 0.0f << 3 << 1;
        for (int t : {5, 6, 7, 8, 10, 15, 16, 17, 18, 19, 20, 21})
            QTest::addRow("type %d", t) << t << 0.0f << 3 << 2;
        for (int t : {9, 11, 12, 13, 14})
            QTest::addRow("type %d", t) << t << 0.0f << 3 << 3;
        QTest::newRow("divider 10") << 3 << 10.0f << 3 << 1;
        QTest::newRow("divider 14") << 3 << 14.0f << 3 << 5;
        QTest::newRow("divider 9") << 3 << 9.0f << 3 << 0;
        QTest::newRow("divider 20") << 3 << 20.0f << 3 << 11;
        QTest::newRow("separator 17, nc 3") << 4 << 17.0f << 3 << 2;
        QTest::newRow("separator 84, nc 14") << 4 << 84.0f << 14 << 5;
        QTest::newRow("separator 18, nc 3 rounds") << 4 << 18.0f << 3 << 2;
        QTest::newRow("separator 0") << 4 << 0.0f << 3 << -2;
        QTest::newRow("type 0") << 0 << 0.0f << 3 << 0;
        QTest::newRow("type 23") << 23 << 0.0f << 3 << 0;
    }
    void outletCount()
    {
        QFETCH(int, type);
        QFETCH(float, lastColumn);
        QFETCH(int, components);
        QFETCH(int, outlets);
        QCOMPARE(UnitOutletCount(type, lastColumn, components), outlets);
    }

    void nonProcessInletLabel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("outlet2");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("text");
        QTest::newRow("8") << 8 << NonProcessCoolingWater << 4 << "WW";
        QTest::newRow("10 WS") << 10 << NonProcessWaterSteam << 4 << "WS";
        QTest::newRow("10 SW") << 10 << NonProcessSatSteam << 4 << "SW";
        QTest::newRow("10 other") << 10 << 3.0f << 0 << "";
        QTest::newRow("11") << 11 << 0.0f << 4 << "SW";
        QTest::newRow("12") << 12 << 0.0f << 4 << "WW";
        QTest::newRow("14") << 14 << 0.0f << 4 << "SW";
        QTest::newRow("16") << 16 << NonProcessAir << 2 << "AA";
        QTest::newRow("18") << 18 << NonProcessAir << 2 << "AA";
        for (int t : {1, 2, 3, 4, 5, 6, 7, 9, 13, 15, 17, 19, 20, 21, 22, 0, 23})
            QTest::addRow("type %d none", t) << t << NonProcessPurge << 0 << "";
    }
    void nonProcessInletLabel()
    {
        QFETCH(int, type);
        QFETCH(float, outlet2);
        QFETCH(int, slot);
        QFETCH(QString, text);
        const NonProcessInlet n = NonProcessInletLabel(type, outlet2);
        QCOMPARE(n.slot, slot);
        QCOMPARE(n.text, text);
    }

    void outletLabelText_data()
    {
        QTest::addColumn<float>("code");
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("text");
        QTest::newRow("unit 3") << 3.0f << 0 << "3";
        QTest::newRow("unit 10") << 10.0f << 0 << "10";
        QTest::newRow("unit 2.6 rounds") << 2.6f << 0 << "3";
        QTest::newRow("PM") << NonProcessPurge << 0 << "PM";
        QTest::newRow("WW") << NonProcessCoolingWater << 0 << "WW";
        QTest::newRow("WS") << NonProcessWaterSteam << 0 << "WS";
        QTest::newRow("SW") << NonProcessSatSteam << 0 << "SW";
        QTest::newRow("AA") << NonProcessAir << 0 << "AA";
        QTest::newRow("product 0.6 numbered 2") << ProductId(6) << 2 << "P2";
        QTest::newRow("product 0.95") << 0.95f << 9 << "P9";
        QTest::newRow("zero") << 0.0f << 1 << "";
        QTest::newRow("0.06 names nothing") << 0.06f << 1 << "";
        QTest::newRow("negative") << -2.0f << 1 << "";
    }
    void outletLabelText()
    {
        QFETCH(float, code);
        QFETCH(int, product);
        QFETCH(QString, text);
        QCOMPARE(OutletLabelText(code, product), text);
    }

    void blockRowOrder_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("rows");
        QTest::newRow("1") << 1 << "5";
        QTest::newRow("2") << 2 << "3,7";
        QTest::newRow("3") << 3 << "1,5,9";
        QTest::newRow("4") << 4 << "2,4,6,8";
        QTest::newRow("5") << 5 << "1,3,5,7,9";
        QTest::newRow("6") << 6 << "2,3,4,6,7,8";
        QTest::newRow("7") << 7 << "2,3,4,5,6,7,8";
        QTest::newRow("8") << 8 << "1,2,3,4,6,7,8,9";
        QTest::newRow("9") << 9 << "1,2,3,4,5,6,7,8,9";
    }
    void blockRowOrder()
    {
        QFETCH(int, n);
        QFETCH(QString, rows);
        std::vector<int> got;
        for (int k = 1; k <= n; ++k)
            got.push_back(BlockRowOrder(k, n));
        QCOMPARE(joined(got), rows);
        QCOMPARE(BlockRowOrder(0, n), 0);
        QCOMPARE(BlockRowOrder(n + 1, n), 0);
    }
    void blockRowOrderOutsideTheTable()
    {
        QCOMPARE(BlockRowOrder(1, 0), 0);
        QCOMPARE(BlockRowOrder(1, 10), 0);
        QCOMPARE(BlockRowOrder(-1, 3), 0);
    }

    void blockPictures()
    {
        QCOMPARE(FeedBlockPicture(1), QStringLiteral("F01.bmp"));
        QCOMPARE(FeedBlockPicture(9), QStringLiteral("F09.bmp"));
        QCOMPARE(ProductBlockPicture(4), QStringLiteral("P04.bmp"));
        for (int n : {0, 10, -1}) {
            QCOMPARE(FeedBlockPicture(n), QString());
            QCOMPARE(ProductBlockPicture(n), QString());
        }
        QStringList all = DiagramPictureFiles();
        QCOMPARE(all.size(), 53);
        QCOMPARE(all.removeDuplicates(), 0);
        QVERIFY(all.contains(QStringLiteral("U01A.bmp")) && all.contains(QStringLiteral("U22.bmp")));
        QVERIFY(all.contains(QStringLiteral("U10B.bmp")) && !all.contains(QStringLiteral("U10.bmp")));
    }

    void productNumbering()
    {
        // Numbers follow unit order, then outlet order, whatever the codes say.
        Flowsheet f;
        f.unit(1, 9, 0.0f, 2.0f, {ProductId(5), 2.0f, ProductId(1)});
        f.unit(2, 3, 12.0f, 1.0f, {ProductId(9), NonProcessPurge, ProductId(9)});
        f.unit(3, 2, 10.0f, 1.0f, {ProductId(2), ProductId(3)});   // one outlet: the second is not one
        const std::vector<NumberedProduct> p = ProductNumbering(f.m);
        QCOMPARE(int(p.size()), 5);
        const int expected[5][3] = {{1, 1, 1}, {1, 3, 2}, {2, 1, 3}, {2, 3, 4}, {3, 1, 5}};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(p[i].unit, expected[i][0]);
            QCOMPARE(p[i].outlet, expected[i][1]);
            QCOMPARE(p[i].number, expected[i][2]);
        }
    }

    void unitTypeFormOfCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("type");
        for (int t = 1; t <= 22; ++t)
            QTest::addRow("%02d", t) << QStringLiteral("%1").arg(t, 2, 10, QLatin1Char('0')) << t;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("00") << "00" << 0;
        QTest::newRow("23") << "23" << 0;
        QTest::newRow("7") << "7" << 0;
        QTest::newRow("leading blank") << " 07" << 0;
        QTest::newRow("trailing blank") << "07 " << 0;
        QTest::newRow("P1") << "P1" << 0;
    }
    void unitTypeFormOfCaption()
    {
        QFETCH(QString, caption);
        QFETCH(int, type);
        QCOMPARE(UnitTypeFormOfCaption(caption), type);
    }

    void markInletFillsInOrderAndRefusesAFullUnit()
    {
        Flowsheet f;
        f.unit(1, 7, 11.0f, 2.0f, {});
        DiagramState d;
        QCOMPARE(FirstFreeInletSlot(d, f.m, 1), 2);
        QVERIFY(MarkInlet(d, f.m, 1, QStringLiteral("F1")));
        QVERIFY(MarkInlet(d, f.m, 1, QStringLiteral("3")));
        QCOMPARE(FirstFreeInletSlot(d, f.m, 1), 0);
        QVERIFY(!MarkInlet(d, f.m, 1, QStringLiteral("4")));
        QCOMPARE(inlets(d, 1), QStringLiteral("|F1||3|"));
        // A slot emptied again is filled first.
        d.LblF(StreamLabelIndex(1, 2)).caption.clear();
        QVERIFY(MarkInlet(d, f.m, 1, QStringLiteral("5")));
        QCOMPARE(inlets(d, 1), QStringLiteral("|5||3|"));
        // No inlet count, no slot.
        f.m.UnitTable(1, ColInletCount) = 0.0f;
        QVERIFY(!MarkInlet(d, f.m, 1, QStringLiteral("6")));
    }

    void loadPicture()
    {
        PictureFolder folder({QStringLiteral("U05.bmp")});
        folder.write(QStringLiteral("U06.bmp"), QByteArrayLiteral("not a picture"));
        DiagramItem item;
        QVERIFY(LoadPicture(item, QStringLiteral("U04A.bmp")));
        QCOMPARE(item.picture, QStringLiteral("U04A.bmp"));
        QVERIFY(LoadPicture(item, QString()));   // no picture: keeps what it shows
        QCOMPARE(item.picture, QStringLiteral("U04A.bmp"));
        QVERIFY(!LoadPicture(item, QStringLiteral("U05.bmp")));
        QCOMPARE(item.picture, QString());
        item.picture = QStringLiteral("U02.bmp");
        QVERIFY(!LoadPicture(item, QStringLiteral("U06.bmp")));
        QCOMPARE(item.picture, QString());
    }

    void pictureNamesMatchWithoutCase()
    {
        tvtest::TempInstallFolder folder;
        folder.write(QStringLiteral("u04b.BMP"), QByteArrayLiteral("BM"));
        QVERIFY(PictureFileReadable(QStringLiteral("U04B.bmp")));
    }

    void workedExample()
    {
        PictureFolder folder;
        Flowsheet f;
        ::workedExample(f);
        f.m.OutletCount = 4;
        f.m.ProductCount = 7;
        DiagramState d;
        QVERIFY(BuildDiagram(d, f.m, false).ok());

        QCOMPARE(d.ImgFeed.picture, QStringLiteral("F01.bmp"));
        QVERIFY(d.LblFeed.visible && d.LblFType.visible);
        QCOMPARE(column(d.LblFP), QStringLiteral("||||1||||"));
        QCOMPARE(d.Images(1).picture, QStringLiteral("U04B.bmp"));
        QCOMPARE(d.Images(2).picture, QStringLiteral("U02.bmp"));
        QCOMPARE(d.Images(3).picture, QStringLiteral("U02.bmp"));
        QCOMPARE(d.Images(4).picture, QString());
        for (int u = 1; u <= 3; ++u) {
            QCOMPARE(d.Labels(u).caption, QString::number(u));
            QVERIFY(d.Labels(u).visible && d.LblUType(u).visible);
        }
        QVERIFY(!d.Labels(4).visible && !d.LblUType(4).visible);
        QCOMPARE(d.LblUType(1).caption, QStringLiteral("04"));
        QCOMPARE(d.LblUType(2).caption, QStringLiteral("02"));
        QCOMPARE(inlets(d, 1), QStringLiteral("||F1||"));
        QCOMPARE(outlets(d, 1), QStringLiteral("|2||P1|"));
        QCOMPARE(inlets(d, 2), QStringLiteral("||1||"));
        QCOMPARE(outlets(d, 2), QStringLiteral("||3||"));
        QCOMPARE(inlets(d, 3), QStringLiteral("||2||"));
        QCOMPARE(outlets(d, 3), QStringLiteral("||P2||"));
        QCOMPARE(d.ProductColumnUnits, 3);
        QCOMPARE(ProductLabelsLeft(d.ProductColumnUnits), 3320);
        QCOMPARE(ProductPictureLeft(d.ProductColumnUnits), 3515);
        QCOMPARE(ProductLetterLeft(d.ProductColumnUnits), 3595);
        QCOMPARE(ProductTypeLeft(d.ProductColumnUnits), 3600);
        QCOMPARE(d.ImgProd.picture, QStringLiteral("P02.bmp"));
        QVERIFY(d.ImgProd.visible && d.LblProd.visible && d.LblPType.visible);
        QCOMPARE(column(d.LblPF), QStringLiteral("||1||||3||"));
        QCOMPARE(int(f.m.ProductCount), 2);
        QCOMPARE(int(f.m.OutletCount), 4);   // the build writes ProductCount only

        // The data file reader's build enables nothing; pictures, badges and
        // the feed column keep their design state.
        for (int i = 1; i <= StreamLabelCount; ++i)
            QVERIFY(!d.LblF(i).enabled && !d.LblP(i).enabled);
        for (int r = 1; r <= BlockRows; ++r)
            QVERIFY(!d.LblFP(r).enabled && !d.LblPF(r).enabled);
        for (int u = 1; u <= MaxUnits; ++u)
            QVERIFY(!d.Images(u).enabled && !d.Labels(u).enabled && d.LblUType(u).enabled);
        QVERIFY(!d.ImgFeed.enabled && !d.LblFeed.enabled);
    }

    void resultsBuildEnablesExactlyTheLabelledStreams()
    {
        PictureFolder folder;
        Flowsheet f;
        ::workedExample(f);
        DiagramState d;
        QVERIFY(BuildDiagram(d, f.m, true).ok());
        for (int r = 1; r <= BlockRows; ++r)
            QCOMPARE(d.LblFP(r).enabled, r == 5);
        QStringList enabled;
        for (int i = 1; i <= StreamLabelCount; ++i)
            if (d.LblP(i).enabled)
                enabled << QString::number(i);
        QCOMPARE(enabled.join(QLatin1Char(',')), QStringLiteral("2,4,8,13"));
        for (int i = 1; i <= StreamLabelCount; ++i)
            QVERIFY(!d.LblF(i).enabled);
        for (int r = 1; r <= BlockRows; ++r)
            QVERIFY(!d.LblPF(r).enabled);
    }

    void buildStartsFromTheDesignState()
    {
        PictureFolder folder;
        Flowsheet f;
        ::workedExample(f);
        DiagramState fresh;
        QVERIFY(BuildDiagram(fresh, f.m, false).ok());
        DiagramState dirty;
        for (int i = 1; i <= StreamLabelCount; ++i) {
            dirty.LblF(i).caption = QStringLiteral("9");
            dirty.LblP(i).caption = QStringLiteral("P9");
            dirty.LblP(i).enabled = true;
        }
        dirty.Images(7).picture = QStringLiteral("U22.bmp");
        dirty.LblPF(1).caption = QStringLiteral("8");
        QVERIFY(BuildDiagram(dirty, f.m, false).ok());
        QVERIFY(dirty == fresh);
    }

    void buildWritesOnlyProductCount()
    {
        PictureFolder folder;
        Flowsheet f;
        ::workedExample(f);
        f.m.FlowsheetTitle = QStringLiteral("Line");
        f.m.CurrentUnit = 2;
        f.m.CurrentFeed = 1;
        f.m.UnitProductCount(1) = 3;
        const FlowsheetModel before = f.m;
        DiagramState d;
        QVERIFY(BuildDiagram(d, f.m, true).ok());
        QCOMPARE(int(f.m.ProductCount), 2);
        f.m.ProductCount = before.ProductCount;
        for (int u = 0; u <= MaxUnits; ++u) {
            for (int c = 0; c <= MaxUnitColumns; ++c)
                QCOMPARE(f.m.UnitTable(u, c), before.UnitTable(u, c));
            QCOMPARE(f.m.UnitProductCount(u), before.UnitProductCount(u));
        }
        for (int s = 0; s <= MaxStreamRows; ++s)
            for (int c = 0; c <= MaxStreamColumns; ++c)
                QCOMPARE(f.m.StreamTable(s, c), before.StreamTable(s, c));
        QCOMPARE(f.m.FlowsheetTitle, before.FlowsheetTitle);
        QCOMPARE(f.m.CurrentUnit, before.CurrentUnit);
        QCOMPARE(f.m.CurrentFeed, before.CurrentFeed);
        QCOMPARE(f.m.OutletCount, before.OutletCount);
        QCOMPARE(f.m.UnitCount, before.UnitCount);
        QCOMPARE(f.m.FeedCount, before.FeedCount);
    }

    void singleProductOfUnitTwo()
    {
        PictureFolder folder;
        Flowsheet f;
        f.feed(1, 1, 1.0f);
        f.unit(1, 2, 10.0f, 1.0f, {2.0f});
        f.unit(2, 2, 10.0f, 1.0f, {ProductId(1)});
        f.unit(3, 2, 10.0f, 1.0f, {1.0f});
        DiagramState d;
        QVERIFY(BuildDiagram(d, f.m, false).ok());
        QCOMPARE(column(d.LblPF), QStringLiteral("||||2||||"));
        QCOMPARE(d.ImgProd.picture, QStringLiteral("P01.bmp"));
        QCOMPARE(d.ProductColumnUnits, 3);
    }

    void productMarksNoInlet()
    {
        PictureFolder folder;
        Flowsheet f;
        f.unit(1, 1, 12.0f, 3.0f, {2.0f});
        f.unit(2, 2, 10.0f, 1.0f, {3.0f});
        f.unit(3, 2, 10.0f, 1.0f, {ProductId(6)});
        DiagramState d;
        QVERIFY(BuildDiagram(d, f.m, false).ok());
        QCOMPARE(inlets(d, 1), QStringLiteral("||||"));
        QCOMPARE(outlets(d, 3), QStringLiteral("||P1||"));   // numbered again from the codes
        QCOMPARE(int(f.m.ProductCount), 1);
    }

    void feedRows_data()
    {
        QTest::addColumn<int>("feeds");
        QTest::addColumn<QString>("column");
        QTest::newRow("one") << 1 << "||||1||||";
        QTest::newRow("four") << 4 << "|1||1||1||1|";
        QTest::newRow("nine") << 9 << "1|1|1|1|1|1|1|1|1";
    }
    void feedRows()
    {
        QFETCH(int, feeds);
        QFETCH(QString, column);
        PictureFolder folder;
        Flowsheet f;
        f.unit(1, 1, 12.0f, 5.0f, {ProductId(1)});
        for (int k = 1; k <= feeds; ++k)
            f.feed(k, k, 1.0f);
        DiagramState d;
        QVERIFY(BuildDiagram(d, f.m, false).ok());
        QCOMPARE(::column(d.LblFP), column);
        QCOMPARE(d.ImgFeed.picture, FeedBlockPicture(feeds));
    }

    void tenFeedsGetNoFeedColumn()
    {
        PictureFolder folder;
        Flowsheet f;
        f.unit(1, 1, 12.0f, 5.0f, {ProductId(1)});
        f.unit(2, 1, 12.0f, 5.0f, {ProductId(2)});
        for (int k = 1; k <= 10; ++k)
            f.feed(k, k <= 9 ? k : 1, k <= 5 ? 1.0f : 2.0f);
        DiagramState d;
        QVERIFY(BuildDiagram(d, f.m, true).ok());
        QCOMPARE(d.ImgFeed.picture, QString());
        QCOMPARE(column(d.LblFP), QStringLiteral("||||||||"));
        QCOMPARE(inlets(d, 1), QStringLiteral("F1|F2|F3|F4|F5"));
        QCOMPARE(inlets(d, 2), QStringLiteral("F6|F7|F8|F9|F1"));
    }

    void oneFeedStandsOnRowFiveWhateverItsNumber()
    {
        PictureFolder folder;
        Flowsheet f;
        f.unit(1, 2, 10.0f, 1.0f, {ProductId(1)});
        f.feed(1, 3, 1.0f);
        DiagramState d;
        QVERIFY(BuildDiagram(d, f.m, false).ok());
        QCOMPARE(column(d.LblFP), QStringLiteral("||||1||||"));
        QCOMPARE(inlets(d, 1), QStringLiteral("||F3||"));
    }

    void feedsOutsideTheirCount()
    {
        PictureFolder folder;
        Flowsheet f;
        f.unit(1, 1, 12.0f, 3.0f, {ProductId(1)});
        f.feed(1, 1, 1.0f);
        f.feed(2, 5, 1.0f);   // F5 of two feeds: marked, no feed column label
        f.m.StreamTable(3, ColStreamSource) = 0.55f;   // no feed code: a third feed, nothing drawn
        f.m.StreamTable(3, ColStreamTarget) = 1.0f;
        f.m.FeedCount = 3;
        DiagramState d;
        QVERIFY(BuildDiagram(d, f.m, false).ok());
        QCOMPARE(inlets(d, 1), QStringLiteral("|F1|F5||"));
        QCOMPARE(column(d.LblFP), QStringLiteral("1||||||||"));
    }

    void nonProcessUnits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("lastColumn");
        QTest::addColumn<float>("outlet2");
        QTest::addColumn<QString>("inlets");
        QTest::addColumn<QString>("outlets");
        QTest::newRow("type 16") << 16 << 17.0f << NonProcessAir << "|AA||F1|" << "|AA||P1|";
        QTest::newRow("type 18") << 18 << 17.0f << NonProcessAir << "|AA||F1|" << "|AA||P1|";
        QTest::newRow("type 8") << 8 << 13.0f << NonProcessCoolingWater << "|F1||WW|" << "|P1||WW|";
        QTest::newRow("type 10 A") << 10 << 13.0f << NonProcessWaterSteam << "|F1||WS|" << "|P1||WS|";
        QTest::newRow("type 10 B") << 10 << 13.0f << NonProcessSatSteam << "|F1||SW|" << "|P1||SW|";
        QTest::newRow("type 5") << 5 << 16.0f << ProductId(2) << "||F1||" << "|P1||P2|";
        QTest::newRow("type 6") << 6 << 12.0f << NonProcessPurge << "||F1||" << "PM||P1||";
    }
    void nonProcessUnits()
    {
        QFETCH(int, type);
        QFETCH(float, lastColumn);
        QFETCH(float, outlet2);
        QFETCH(QString, inlets);
        QFETCH(QString, outlets);
        PictureFolder folder;
        Flowsheet f;
        f.feed(1, 1, 1.0f);
        f.unit(1, type, lastColumn, 1.0f, {ProductId(1), outlet2});
        DiagramState d;
        QVERIFY(BuildDiagram(d, f.m, false).ok());
        QCOMPARE(::inlets(d, 1), inlets);
        QCOMPARE(::outlets(d, 1), outlets);
    }

    void threeOutletUnits()
    {
        PictureFolder folder;
        Flowsheet f;
        f.unit(1, 13, 13.0f, 2.0f, {2.0f, 3.0f, ProductId(1)});
        f.unit(2, 14, 14.0f, 1.0f, {ProductId(2), 3.0f, NonProcessSatSteam});
        f.unit(3, 12, 20.0f, 1.0f, {ProductId(3), ProductId(4), NonProcessCoolingWater});
        DiagramState d;
        QVERIFY(BuildDiagram(d, f.m, false).ok());
        QCOMPARE(outlets(d, 1), QStringLiteral("3|2||P1|"));
        QCOMPARE(outlets(d, 2), QStringLiteral("3|P2||SW|"));
        QCOMPARE(inlets(d, 2), QStringLiteral("|1||SW|"));
        QCOMPARE(outlets(d, 3), QStringLiteral("P3|P4||WW|"));
        // Unit 3 has one inlet (slot 2): unit 1 marks it first, unit 2's stream finds it full.
        QCOMPARE(inlets(d, 3), QStringLiteral("|1||WW|"));
        QCOMPARE(column(d.LblPF), QStringLiteral("|1||2||3||3|"));   // four products: rows 2, 4, 6, 8
    }

    void fullTwoInletUnitDropsTheThirdStream()
    {
        PictureFolder folder;
        Flowsheet f;
        f.feed(1, 1, 3.0f);
        f.unit(1, 2, 10.0f, 1.0f, {3.0f});
        f.unit(2, 2, 10.0f, 1.0f, {3.0f});
        f.unit(3, 7, 11.0f, 2.0f, {ProductId(1), 4.0f});
        f.unit(4, 2, 10.0f, 1.0f, {ProductId(2)});
        DiagramState d;
        QVERIFY(BuildDiagram(d, f.m, false).ok());
        QCOMPARE(inlets(d, 3), QStringLiteral("|F1||1|"));
        QCOMPARE(inlets(d, 4), QStringLiteral("||3||"));   // the build went on
        QCOMPARE(int(f.m.ProductCount), 2);
    }

    void unknownTypeKeepsItsBadge()
    {
        PictureFolder folder;
        Flowsheet f;
        f.unit(1, 23, 10.0f, 1.0f, {ProductId(1)});
        f.unit(2, 2, 10.0f, 1.0f, {ProductId(1)});
        DiagramState d;
        QVERIFY(BuildDiagram(d, f.m, false).ok());
        QCOMPARE(d.LblUType(1).caption, QString());
        QVERIFY(d.LblUType(1).visible && d.Labels(1).visible);
        QCOMPARE(d.Labels(1).caption, QStringLiteral("1"));
        QCOMPARE(d.Images(1).picture, QString());
        QCOMPARE(outlets(d, 1), QStringLiteral("||||"));
        QCOMPARE(outlets(d, 2), QStringLiteral("||P1||"));
    }

    void unlabelledCodesWriteNothing()
    {
        PictureFolder folder;
        Flowsheet f;
        f.unit(1, 5, 16.0f, 1.0f, {0.0f, 0.07f});
        DiagramState d;
        QVERIFY(BuildDiagram(d, f.m, false).ok());
        QCOMPARE(outlets(d, 1), QStringLiteral("||||"));
        QCOMPARE(int(f.m.ProductCount), 0);
        QVERIFY(d.ImgProd.visible);   // the column is shown whatever the count
        QCOMPARE(d.ImgProd.picture, QString());
    }

    // Models whose indices would reach past the diagram: the build stops with
    // a failure for its caller to report.
    void refusedModels_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("feed into unit 0") << 0;
        QTest::newRow("feed into unit 4 of 3") << 1;
        QTest::newRow("feed into unit 11") << 2;
        QTest::newRow("outlet to unit 4 of 3") << 3;
        QTest::newRow("outlet to unit 11") << 4;
        QTest::newRow("divider with 11 outlets") << 5;
        QTest::newRow("divider with 0 outlets") << 6;
        QTest::newRow("separator with 6 outlets") << 7;
        QTest::newRow("tenth product") << 8;
        QTest::newRow("11 units") << 9;
        QTest::newRow("51 feeds") << 10;
        QTest::newRow("outlet to unit 1e9") << 11;
    }
    void refusedModels()
    {
        QFETCH(int, fault);
        PictureFolder folder;
        Flowsheet f;
        ::workedExample(f);
        switch (fault) {
        case 0: f.m.StreamTable(1, ColStreamTarget) = 0.0f; break;
        case 1: f.m.StreamTable(1, ColStreamTarget) = 4.0f; break;
        case 2: f.m.StreamTable(1, ColStreamTarget) = 11.0f; break;
        case 3: f.m.UnitTable(2, ColFirstOutlet) = 4.0f; break;
        case 4: f.m.UnitTable(2, ColFirstOutlet) = 11.0f; break;
        case 5: f.unit(2, 3, 20.0f, 1.0f, {3.0f}); break;
        case 6: f.unit(2, 3, 9.0f, 1.0f, {3.0f}); break;
        case 7: f.unit(2, 4, 33.0f, 1.0f, {3.0f}); break;
        case 8:
            f.unit(2, 3, 14.0f, 1.0f, {ProductId(3), ProductId(4), ProductId(5), ProductId(6), ProductId(7)});
            f.unit(3, 3, 13.0f, 1.0f, {ProductId(8), ProductId(9), 0.95f, 0.97f});
            break;
        case 9: f.m.UnitCount = 11; break;
        case 10: f.m.FeedCount = 51; break;
        case 11: f.m.UnitTable(1, ColFirstOutlet) = 1e9f; break;
        }
        DiagramState d;
        const DiagramResult r = BuildDiagram(d, f.m, false);
        QCOMPARE(r.failure, DiagramFailure::BadIndex);
        QVERIFY(!r.detail.isEmpty());
    }

    void tenthProductFailsBeforeTheUnitIsLabelled()
    {
        PictureFolder folder;
        Flowsheet f;
        f.unit(1, 3, 14.0f, 1.0f, {ProductId(1), ProductId(2), ProductId(3), ProductId(4), ProductId(5)});
        f.unit(2, 3, 14.0f, 1.0f, {ProductId(6), ProductId(7), ProductId(8), ProductId(9), 0.99f});
        DiagramState d;
        QCOMPARE(BuildDiagram(d, f.m, false).failure, DiagramFailure::BadIndex);
        QCOMPARE(outlets(d, 1), QStringLiteral("P1|P2|P3|P4|P5"));
        QCOMPARE(outlets(d, 2), QStringLiteral("||||"));
        QCOMPARE(int(f.m.ProductCount), 5);
        // Nine in all are drawn.
        f.m.UnitTable(2, 8) = 2.0f;
        f.m.UnitTable(2, ColInletCount) = 1.0f;
        QVERIFY(BuildDiagram(d, f.m, false).ok());
        QCOMPARE(outlets(d, 2), QStringLiteral("P6|P7|P8|P9|2"));
        QCOMPARE(column(d.LblPF), QStringLiteral("1|1|1|1|1|2|2|2|2"));
    }

    void missingPictureEndsTheBuildWhereItStands_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("feed column") << "F01.bmp";
        QTest::newRow("unit picture") << "U02.bmp";
        QTest::newRow("product column") << "P02.bmp";
    }
    void missingPictureEndsTheBuildWhereItStands()
    {
        QFETCH(QString, missing);
        PictureFolder folder({missing});
        Flowsheet f;
        ::workedExample(f);
        DiagramState d;
        const DiagramResult r = BuildDiagram(d, f.m, true);
        QCOMPARE(r.failure, DiagramFailure::MissingPicture);
        QCOMPARE(r.detail, missing);
        if (missing == QLatin1String("F01.bmp")) {
            QVERIFY(d.LblFeed.visible);
            QVERIFY(!d.LblFType.visible && !d.Labels(1).visible);
        } else if (missing == QLatin1String("U02.bmp")) {
            QVERIFY(d.Labels(1).visible);   // unit 1 drawn
            QCOMPARE(d.Images(1).picture, QStringLiteral("U04B.bmp"));
            QCOMPARE(d.LblUType(2).caption, QStringLiteral("02"));
            QVERIFY(!d.Labels(2).visible);
            QCOMPARE(inlets(d, 1), QStringLiteral("||||"));
        } else {
            QCOMPARE(outlets(d, 3), QStringLiteral("||P2||"));
            QVERIFY(!d.ImgProd.visible);
            QCOMPARE(column(d.LblPF), QStringLiteral("||||||||"));
            QVERIFY(!d.LblFP(5).enabled);   // stream labels are not enabled by a failed build
        }
    }

    void drawProductColumnReadsTheOutletLabels()
    {
        PictureFolder folder;
        Flowsheet f;
        f.unit(1, 2, 10.0f, 1.0f, {});
        f.unit(2, 2, 10.0f, 1.0f, {});
        f.m.ProductCount = 2;
        DiagramState d;
        d.LblP(StreamLabelIndex(2, 3)).caption = QStringLiteral("P1");
        d.LblP(StreamLabelIndex(1, 3)).caption = QStringLiteral("P2");
        d.LblP(StreamLabelIndex(1, 1)).caption = QStringLiteral("P3");   // beyond the count: passed over
        d.LblP(StreamLabelIndex(1, 2)).caption = QStringLiteral("P");
        d.LblP(StreamLabelIndex(3, 3)).caption = QStringLiteral("P1");   // beyond the units
        d.LblPF(9).caption = QStringLiteral("kept");
        QVERIFY(DrawProductColumn(d, f.m, MissingPicture::Fail).ok());
        QCOMPARE(column(d.LblPF), QStringLiteral("||2||||1||kept"));
        QCOMPARE(d.ProductColumnUnits, 2);
        QCOMPARE(d.ImgProd.picture, QStringLiteral("P02.bmp"));
        QVERIFY(d.ImgProd.visible && d.LblProd.visible && d.LblPType.visible);
        QVERIFY(!d.ImgProd.enabled && !d.LblPF(3).enabled);
    }

    void drawProductColumnWithAMissingPicture()
    {
        PictureFolder folder({QStringLiteral("P01.bmp")});
        Flowsheet f;
        f.unit(1, 2, 10.0f, 1.0f, {});
        f.m.ProductCount = 1;
        DiagramState d;
        d.ImgProd.picture = QStringLiteral("P03.bmp");
        d.LblP(3).caption = QStringLiteral("P1");
        QVERIFY(DrawProductColumn(d, f.m, MissingPicture::LeaveEmpty).ok());
        QCOMPARE(d.ImgProd.picture, QString());
        QCOMPARE(d.LblPF(5).caption, QStringLiteral("1"));
        QVERIFY(d.ImgProd.visible);
        DiagramState e;
        e.LblP(3).caption = QStringLiteral("P1");
        QCOMPARE(DrawProductColumn(e, f.m, MissingPicture::Fail).failure, DiagramFailure::MissingPicture);
        QCOMPARE(e.LblPF(5).caption, QString());
    }

    void drawUnitColumn()
    {
        PictureFolder folder({QStringLiteral("U07.bmp")});
        Flowsheet f;
        f.unit(2, 7, 11.0f, 2.0f, {});
        DiagramState d;
        d.Images(2).picture = QStringLiteral("U01A.bmp");
        QVERIFY(DrawUnitColumn(d, f.m, 2, MissingPicture::LeaveEmpty).ok());
        QCOMPARE(d.Images(2).picture, QString());   // the missing picture leaves the box empty
        QCOMPARE(d.Labels(2).caption, QStringLiteral("2"));
        QCOMPARE(d.LblUType(2).caption, QStringLiteral("07"));
        QVERIFY(d.Labels(2).visible && d.LblUType(2).visible);
        // A variant column that names no picture keeps what the box shows.
        f.unit(3, 3, 20.0f, 1.0f, {});
        d.Images(3).picture = QStringLiteral("U03A.bmp");
        QVERIFY(DrawUnitColumn(d, f.m, 3, MissingPicture::Fail).ok());
        QCOMPARE(d.Images(3).picture, QStringLiteral("U03A.bmp"));
        QCOMPARE(DrawUnitColumn(d, f.m, 11, MissingPicture::Fail).failure, DiagramFailure::BadIndex);
    }

    void emptyStreamLabels()
    {
        PictureFolder folder;
        Flowsheet f;
        ::workedExample(f);
        DiagramState d;
        QVERIFY(BuildDiagram(d, f.m, true).ok());
        EmptyStreamLabels(d);
        for (int i = 1; i <= StreamLabelCount; ++i)
            QVERIFY(d.LblF(i).caption.isEmpty() && d.LblP(i).caption.isEmpty());
        QCOMPARE(column(d.LblFP) + column(d.LblPF), QStringLiteral("||||||||||||||||"));
        QCOMPARE(d.ProductColumnUnits, 10);
        QVERIFY(!d.ImgProd.visible && !d.LblProd.visible && !d.LblPType.visible);
        QCOMPARE(d.LblUType(1).caption, QStringLiteral("04"));   // units stay
        QCOMPARE(d.Images(1).picture, QStringLiteral("U04B.bmp"));
    }
};

TV_TEST_MAIN(TestDiagram)
#include "tst_diagram.moc"
