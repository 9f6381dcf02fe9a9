// The component role boxes: the click rule, the rules on the counts with
// their messages, the class lists in the record and the ticks of a
// "Modify Units Data" pass.

#include "TestMain.h"

#include "core/model/FlowsheetModel.h"
#include "core/unitdata/RoleBoxes.h"

using namespace tv;

namespace {

// "m2,m5,n7": miscible 2 and 5, non-condensable 7 (i immiscible).
RoleTicks Ticks(const QString &text)
{
    // Turns the short notation into clicks: "m2,i3" clicks row 2 as miscible, then row 3 as
    // immiscible. It goes through click() and does not set the ticks directly, so the click rule
    // applies to the test data too.
    RoleTicks t;
    // Skipping empty parts makes "" mean no clicks at all, and p[0] is then never read from an
    // empty string.
    for (const QString &p : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int role = p[0] == QLatin1Char('m') ? Miscible : p[0] == QLatin1Char('i') ? Immiscible : NonCondensable;
        t.click(p.mid(1).toInt(), role, true);
    }
    return t;
}

} // namespace

class TestRoleBoxes : public QObject {
    Q_OBJECT
private slots:
    void clickRule();
    void classRules_data();
    void classRules();
    void classLists_data();
    void classLists();
    void rowsBeyondComponentCountDoNotCount();
    void storedTicks_data();
    void storedTicks();
};

void TestRoleBoxes::clickRule()
{
    // One tick must disable the two other roles of its own row only, and taking it away must
    // enable them again.
    RoleTicks t;
    t.click(3, Miscible, true);
    QVERIFY(t.ticked[3][Miscible]);
    QVERIFY(t.enabled[3][Miscible]);
    QVERIFY(!t.enabled[3][Immiscible]);
    QVERIFY(!t.enabled[3][NonCondensable]);
    // The neighbouring rows 2 and 4 stay open to every role tested.
    QVERIFY(t.enabled[2][Immiscible] && t.enabled[4][NonCondensable]);
    t.click(3, Miscible, false);
    QVERIFY(!t.ticked[3][Miscible]);
    QVERIFY(t.enabled[3][Immiscible] && t.enabled[3][NonCondensable]);
}

void TestRoleBoxes::classRules_data()
{
    // An empty message means that the ticks are accepted.
    QTest::addColumn<QString>("ticks");
    QTest::addColumn<QString>("message");
    QTest::newRow("none") << "" << "";
    // A count of one is refused, while none and two are accepted.
    QTest::newRow("one miscible") << "m1" << "Check number of miscible liquids for mistakes";
    QTest::newRow("two miscible") << "m1,m2" << "";
    QTest::newRow("three immiscible") << "i1,i2,i3" << "Check number of immiscible liquids for mistakes";
    // Either count passes alone, as the rows "two miscible" and "two immiscible alone" show, so
    // only the rule on the combination can refuse this one.
    QTest::newRow("two immiscible beside two miscible") << "m1,m2,i3,i4" << "Check combination of miscible and immiscible liquids for mistakes";
    QTest::newRow("one immiscible beside two miscible") << "m1,m2,i3" << "";
    QTest::newRow("two immiscible alone") << "i3,i4,n1,n2,n5" << "";
    // Two rules are broken here; the message shows that the miscible count is tested first.
    QTest::newRow("one miscible wins over three immiscible") << "m1,i2,i3,i4" << "Check number of miscible liquids for mistakes";
}

void TestRoleBoxes::classRules()
{
    QFETCH(QString, ticks);
    QFETCH(QString, message);
    QCOMPARE(ClassRuleMessage(CountRoles(Ticks(ticks), 14)), message);
}

void TestRoleBoxes::classLists_data()
{
    // The three counts stand at countColumn and the two columns after it, in the order miscible,
    // immiscible, non-condensable. The component numbers follow in the same order of classes.
    QTest::addColumn<QString>("ticks");
    QTest::addColumn<int>("countColumn");
    QTest::addColumn<QString>("columns");
    QTest::newRow("none, type 9") << "" << 14 << "14=0 15=0 16=0";
    // The clicks come as 5, 2 but are stored as 2, 5. Counts 2, 0, 1 fill columns 14 to 16, so the
    // lists start at 17.
    QTest::newRow("5 and 2 miscible, 7 non-cond, type 9") << "m5,m2,n7" << 14 << "14=2 15=0 16=1 17=2 18=5 19=7";
    // Counts 2, 2, 1 fill 15 to 17. Miscible 3, 6, immiscible 2, 4 and non-condensable 1 then fill
    // 18 to 22.
    QTest::newRow("by class then ascending, type 12") << "n1,i4,m6,m3,i2" << 15 << "15=2 16=2 17=1 18=3 19=6 20=2 21=4 22=1";
}

void TestRoleBoxes::classLists()
{
    QFETCH(QString, ticks);
    QFETCH(int, countColumn);
    QFETCH(QString, columns);
    QStringList got;
    for (const auto &cv : ClassListColumns(Ticks(ticks), 14, countColumn))
        got << QStringLiteral("%1=%2").arg(cv.first).arg(double(cv.second));
    QCOMPARE(got.join(' '), columns);
}

void TestRoleBoxes::rowsBeyondComponentCountDoNotCount()
{
    // Row 9 is ticked but lies past the limit of 8, so it must show up in neither the counts nor
    // the lists.
    const RoleTicks t = Ticks("m1,m2,m9");
    const RoleCounts n = CountRoles(t, 8);
    QCOMPARE(n.miscible, 2);
    // Five pairs are the three counts and the two components 1 and 2.
    QCOMPARE(ClassListColumns(t, 8, 14).size(), size_t(5));
}

void TestRoleBoxes::storedTicks_data()
{
    QTest::addColumn<QString>("stored");   // columns from 14
    QTest::addColumn<int>("components");
    QTest::addColumn<QString>("ticks");
    QTest::newRow("two miscible, one gas") << "2 0 1 2 5 7" << 8 << "m2 m5 n7";
    // Counts 2, 1, 0 give the entries 2 and 9 to the miscible class and 3 to the immiscible one.
    // Dropping 9 must not shift 3 into the miscible class.
    QTest::newRow("entry beyond ComponentCount skipped") << "2 1 0 2 9 3" << 8 << "m2 i3";
    // Component 2 is listed as miscible and again as immiscible; the first role stays.
    QTest::newRow("entry ticked twice skipped") << "2 1 0 2 4 2" << 8 << "m2 m4";
    QTest::newRow("entry 0 and a negative skipped") << "2 0 1 0 -1 5" << 8 << "n5";
    // A count of 1000 would lead far outside the table. Reading ends at column 100, and the empty
    // columns behind entry 3 add no ticks.
    QTest::newRow("counts past column 100 stop there") << "1000 0 0 1 2 3" << 8 << "m1 m2 m3";
}

void TestRoleBoxes::storedTicks()
{
    QFETCH(QString, stored);
    QFETCH(int, components);
    QFETCH(QString, ticks);
    ClearModelForTests();
    FlowsheetModel &m = Model();
    m.ComponentCount = std::int16_t(components);
    int col = 14;
    for (const QString &v : stored.split(' '))
        m.UnitTable(1, col++) = v.toFloat();
    QStringList got;
    // The pairs are compared in the order they are returned, so the expected text fixes the order
    // of the ticks as well.
    for (const auto &[c, role] : StoredRoleTicks(m, 1, 14))
        got << QStringLiteral("%1%2").arg(role == Miscible ? "m" : role == Immiscible ? "i" : "n").arg(c);
    QCOMPARE(got.join(' '), ticks);
}

TV_TEST_MAIN(TestRoleBoxes)
#include "tst_roleboxes.moc"
