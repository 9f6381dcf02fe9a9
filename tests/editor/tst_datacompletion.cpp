// "Data Completion": its three checks in their order, over the editor's
// diagram labels and the model, and the codes its inlet labels stand for.

#include "TestMain.h"

#include "core/editor/DataCompletion.h"
#include "core/model/Codes.h"

using namespace tv;

namespace {

struct UnitCase {
    int type;
    float inlets;
    QStringList inletLabels;   // slots 1 to 5
    float source;              // UnitTable column 10
};

void SetUp(DiagramState &d, FlowsheetModel &m, int products, const QList<UnitCase> &units)
{
    m.ProductCount = static_cast<std::int16_t>(products);
    m.UnitCount = static_cast<std::int16_t>(units.size());
    for (int u = 1; u <= units.size(); ++u) {
        const UnitCase &s = units.at(u - 1);
        m.UnitTable(u, ColUnitNo) = static_cast<float>(u);
        m.UnitTable(u, ColUnitType) = static_cast<float>(s.type);
        m.UnitTable(u, ColInletCount) = s.inlets;
        m.UnitTable(u, ColFirstData) = s.source;
        d.LblUType(u).caption = UnitTypeLabel(s.type);
        for (int slot = 1; slot <= 5; ++slot)
            d.LblF(StreamLabelIndex(u, slot)).caption = s.inletLabels.value(slot - 1);
    }
}

// Slot 3 is the one inlet of most one-inlet types; slots 2 and 4 of two.
const QStringList OneInlet{"", "", "F1", "", ""};
const QStringList NoInlet{"", "", "", "", ""};
QStringList TwoInlets(const QString &a, const QString &b) { return {"", a, "", b, ""}; }

} // namespace

Q_DECLARE_METATYPE(UnitCase)

class TestDataCompletion : public QObject {
    Q_OBJECT
private slots:
    void checksInOrder_data()
    {
        QTest::addColumn<int>("products");
        QTest::addColumn<QList<UnitCase>>("units");
        QTest::addColumn<QString>("refusal");
        const QString noProducts = "Block flow diagram has no final products";
        QTest::newRow("no products, inlets missing too")
            << 0 << QList<UnitCase>{{2, 1, NoInlet, 0}} << noProducts;
        QTest::newRow("units 1 and 3 without an inlet: unit 1")
            << 1 << QList<UnitCase>{{2, 1, NoInlet, 0}, {2, 1, OneInlet, 0}, {2, 1, NoInlet, 0}}
            << "Check feed stream(s) to unit 1 for mistakes";
        QTest::newRow("unit 3 without an inlet")
            << 2 << QList<UnitCase>{{2, 1, OneInlet, 0}, {2, 1, OneInlet, 0}, {2, 1, NoInlet, 0}}
            << "Check feed stream(s) to unit 3 for mistakes";
        QTest::newRow("two inlets, slot 4 empty, whatever the type")
            << 1 << QList<UnitCase>{{2, 2, TwoInlets("F1", ""), 0}}
            << "Check feed stream(s) to unit 1 for mistakes";
        QTest::newRow("five inlets, slot 1 empty")
            << 1 << QList<UnitCase>{{1, 5, {"", "F1", "F2", "F3", "F4"}, 0}}
            << "Check feed stream(s) to unit 1 for mistakes";
        QTest::newRow("one inlet of type 16 is slot 4")
            << 1 << QList<UnitCase>{{16, 1, OneInlet, 0}}
            << "Check feed stream(s) to unit 1 for mistakes";
        QTest::newRow("an inlet count outside 1 to 5 is not tested")
            << 1 << QList<UnitCase>{{2, 0, NoInlet, 0}, {2, 6, NoInlet, 0}} << QString();
        QTest::newRow("every unit passes check 2 before check 3")
            << 1 << QList<UnitCase>{{7, 2, TwoInlets("F1", "F2"), 0.3f}, {2, 1, NoInlet, 0}}
            << "Check feed stream(s) to unit 2 for mistakes";
        QTest::newRow("type 07 with F2 and 3: 0.2 passes")
            << 1 << QList<UnitCase>{{7, 2, TwoInlets("F2", "3"), 0.2f}} << QString();
        QTest::newRow("type 07 with F2 and 3: 3 passes")
            << 1 << QList<UnitCase>{{7, 2, TwoInlets("F2", "3"), 3}} << QString();
        QTest::newRow("type 07 with F2 and 3: 0.1 refused")
            << 1 << QList<UnitCase>{{7, 2, TwoInlets("F2", "3"), 0.1f}}
            << "Labeled feed stream to unit 1 do not coincide with one specified feed stream";
        QTest::newRow("type 13 with F1 and 5: 5 passes")
            << 1 << QList<UnitCase>{{13, 2, TwoInlets("F1", "5"), 5}} << QString();
        QTest::newRow("unit 4 of type 20 refused")
            << 1
            << QList<UnitCase>{{2, 1, OneInlet, 0}, {2, 1, OneInlet, 0}, {2, 1, OneInlet, 0},
                               {20, 2, TwoInlets("F9", "2"), 0.8f}}
            << "Labeled feed stream to unit 4 do not coincide with one specified feed stream";
        QTest::newRow("F9 is 0.9")
            << 1 << QList<UnitCase>{{9, 2, TwoInlets("1", "F9"), 0.9f}} << QString();
        QTest::newRow("type 2 with two inlets is not checked on its source")
            << 1 << QList<UnitCase>{{2, 2, TwoInlets("F1", "F2"), 7}} << QString();
    }

    void checksInOrder()
    {
        QFETCH(int, products);
        QFETCH(QList<UnitCase>, units);
        QFETCH(QString, refusal);
        DiagramState d;
        FlowsheetModel m;
        SetUp(d, m, products, units);
        const DiagramState before = d;
        QCOMPARE(DataCompletionRefusal(d, m), refusal);
        QVERIFY(d == before);
    }

    // Over every unit type: a source that matches neither labelled inlet is
    // refused exactly for the types whose data window names the source.
    void sourceCheckedByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("checked");
        const QList<int> namingTheSource{7, 9, 13, 15, 17, 20};
        for (int t = 1; t <= UnitTypeCount; ++t)
            QTest::addRow("%02d", t) << t << namingTheSource.contains(t);
    }

    void sourceCheckedByType()
    {
        QFETCH(int, type);
        QFETCH(bool, checked);
        DiagramState d;
        FlowsheetModel m;
        SetUp(d, m, 1, {{type, 2, TwoInlets("F1", "F2"), 0.3f}});
        QCOMPARE(DataCompletionRefusal(d, m).isEmpty(), !checked);
    }

    void inletLabelCodes()
    {
        QCOMPARE(InletLabelCode("F1"), 0.1f);
        QCOMPARE(InletLabelCode("F9"), FeedId(9));
        QCOMPARE(InletLabelCode("3"), 3.0f);
        QCOMPARE(InletLabelCode(""), 0.0f);
        QCOMPARE(InletLabelCode("F10"), 0.0f);
        QCOMPARE(InletLabelCode("PM"), 0.0f);
    }
};


TV_TEST_MAIN(TestDataCompletion)
#include "tst_datacompletion.moc"
