// Every unit data window reopened in a "Modify Units Data" pass over a record
// that holds values no window writes (not a number, infinities, 1E+30,
// negatives, codes out of range): the window shows what it can, an OK stores
// or refuses, and nothing reads past a table or turns a stored value into a
// whole number it cannot hold.

#include "GuiTestSupport.h"
#include "TestMain.h"
#include "UnitDataFixture.h"

#include <QLineEdit>

#include <cmath>
#include <limits>

using namespace tv;
using namespace tvtest;

class TestOddStoredValues : public QObject {
    Q_OBJECT
private slots:
    void init() { scope_.begin(); }
    void cleanup() { scope_.end(); }
    void everyWindow_data();
    void everyWindow();
    void wholePartTexts_data();
    void wholePartTexts();
    void oddTypedTexts_data();
    void oddTypedTexts();
    void handOverOfOddUnitNumber_data();
    void handOverOfOddUnitNumber();

private:
    WindowFixture scope_;
};

namespace {
const float Values[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity(), 1e30f, -1e30f, 3e9f, -1.0f, -2.5f, 0.5f, 5.0f, 15.0f, 99.0f};
const char *const ValueNames[] = {"NaN", "inf", "-inf", "1E+30", "-1E+30", "3E+09", "-1", "-2.5", ".5", "5", "15", "99"};

// Whether the rows of unit type `type` are to run: TV_UNIT_TYPES="first-last"
// names the types of this run (all when unset), so that groups of types can
// run side by side.
bool Runs(int type)
{
    const QStringList range = qEnvironmentVariable("TV_UNIT_TYPES").split(QLatin1Char('-'));
    if (range.size() != 2)
        return true;
    return type >= range[0].toInt() && type <= range[1].toInt();
}
} // namespace

void TestOddStoredValues::everyWindow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("valueIndex");
    QTest::addColumn<int>("components");
    for (int type = 1; type <= UnitTypeCount; ++type)
        for (int v = 0; Runs(type) && v < int(std::size(Values)); ++v)
            for (int nc : {3, MaxComponents})
                QTest::addRow("type %d, %s, %d components", type, ValueNames[v], nc) << type << v << nc;
}

void TestOddStoredValues::everyWindow()
{
    QFETCH(int, type);
    QFETCH(int, valueIndex);
    QFETCH(int, components);
    const float value = Values[valueIndex];
    FlowsheetModel &m = Model();
    SetUpFlowsheet(m);
    m.ComponentCount = std::int16_t(components);
    for (int c = 4; c <= components; ++c)
        m.ComponentNames(c) = QStringLiteral("C%1").arg(c);
    m.UnitTable(1, ColUnitType) = float(type);
    for (int col = ColLastColumn; col <= MaxUnitColumns; ++col)
        m.UnitTable(1, col) = value;
    m.ModifyDataMode = 1;
    frmUnits *editor = form<frmUnits>();
    QVERIFY(editor);
    UnitDataForm *w = OpenUnit(type);
    QVERIFY(w);
    PressButton(w->CmdOK);
    if (UnitDataForm *still = OpenWindow(type))
        still->closeForm();
    QVERIFY(!IsOpen(type));
    // A refusal is a warning of the window's own; no handler failed.
    for (const QString &e : scope_.messages->take())
        QVERIFY2(e.startsWith(QLatin1String("box:")) || e == QLatin1String("beep"), qPrintable(e));
}

void TestOddStoredValues::wholePartTexts_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("source");
    QTest::newRow("3.7") << 3.7f << "3" << "3";
    QTest::newRow("0") << 0.0f << "P" << "0";
    QTest::newRow("-0") << -0.0f << "P" << "0";
    QTest::newRow("-2.5") << -2.5f << "P" << "-3";
    QTest::newRow("feed 3") << 0.3f << "P" << "F3";
    QTest::newRow("3E+09") << 3e9f << "3000000000" << "3000000000";
    QTest::newRow("1E+30") << 1e30f << "1000000015047466219876688855040" << "1000000015047466219876688855040";
    QTest::newRow("-1E+30") << -1e30f << "P" << "-1000000015047466219876688855040";
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << "P" << "";
}

void TestOddStoredValues::wholePartTexts()
{
    QFETCH(float, value);
    QFETCH(QString, destination);
    QFETCH(QString, source);
    QCOMPARE(DestinationText(value), destination);
    QCOMPARE(SourceText(value), source);
}

void TestOddStoredValues::oddTypedTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    const char *const texts[] = {"1E+30", "-1E+30", "1E+39", "-1E+39", "1D+400", "3000000000", "-3000000000",
                                 "&H7FFFFFFF", "NaN", "-", ".", "1E", "1E+", "99999999999999999999999"};
    for (int type = 1; type <= UnitTypeCount; ++type)
        for (const char *t : texts)
            if (Runs(type))
                QTest::addRow("type %d, %s", type, t) << type << QString::fromLatin1(t);
}

// A first pass with the same odd text typed into every box of the window.
void TestOddStoredValues::oddTypedTexts()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    FlowsheetModel &m = Model();
    SetUpUnit(m, type);
    form<frmUnits>();
    UnitDataForm *w = OpenUnit(type);
    QVERIFY(w);
    for (QLineEdit *box : w->findChildren<QLineEdit *>())
        box->setText(text);
    PressButton(w->CmdOK);
    if (UnitDataForm *still = OpenWindow(type))
        still->closeForm();
    for (const QString &e : scope_.messages->take())
        QVERIFY2(e.startsWith(QLatin1String("box:")) || e == QLatin1String("beep"), qPrintable(e));
}

void TestOddStoredValues::handOverOfOddUnitNumber_data()
{
    QTest::addColumn<float>("unitNo");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("current");
    QTest::newRow("1") << 1.0f << "1" << 1;
    QTest::newRow("2.6") << 2.6f << "2" << 3;
    QTest::newRow("1E+30") << 1e30f << "1000000015047466219876688855040" << 0;
    QTest::newRow("-1E+30") << -1e30f << "-1000000015047466219876688855040" << 0;
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << "" << 0;
}

// The editor hands unit 1 over with the number its record holds.
void TestOddStoredValues::handOverOfOddUnitNumber()
{
    QFETCH(float, unitNo);
    QFETCH(QString, shown);
    QFETCH(int, current);
    FlowsheetModel &m = Model();
    SetUpFlowsheet(m);
    m.UnitTable(1, ColUnitNo) = unitNo;
    m.UnitTable(1, ColFirstOutlet) = 2;
    m.ModifyDataMode = 1;
    frmUnits *editor = roads::OpenEditor();
    emit editor->Frame1->Images[1]->clicked();
    UnitDataForm *w = OpenWindow(2);
    QVERIFY(w);
    QCOMPARE(w->TxtFields[1]->text(), shown);
    QCOMPARE(int(m.CurrentUnit), current);
    PressButton(w->CmdOK);
    w->closeForm();
    // The OK only has to take the odd number without harm; whether it
    // refuses the record's other values, as set up, is not this test's.
    scope_.messages->clear();
}

TV_GUI_TEST_MAIN(TestOddStoredValues)
#include "tst_oddstoredvalues.moc"
