// The option buttons of the unit data windows: each stands at its own place
// and width, also where two windows share the same words.

#include "GuiTestSupport.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include "core/model/FlowsheetModel.h"
#include "gui/platform/Forms.h"
#include "gui/platform/Twips.h"
#include "gui/roads/Roads.h"
#include "gui/unitdata/UnitDataForm.h"

#include <QRadioButton>

using namespace tv;

namespace {

// Replaces the whole model first, so nothing stored by an earlier row reaches this window. The
// window is then found by its object name, with the type padded to two digits: type 1 gives
// frmData01, type 21 gives frmData21. Returns null when no such window is open, which the caller
// has to check.
Form *OpenDataWindow(int type)
{
    Model() = FlowsheetModel();
    roads::OpenUnitDataWindow(type, QStringLiteral("1"), QString::number(type));
    const QString name = QStringLiteral("frmData%1").arg(type, 2, 10, QLatin1Char('0'));
    // A form that is closing can still be in this list, so the loop passes over it rather than
    // take it for the new window.
    for (Form *f : Form::openForms())
        if (f->objectName() == name && !f->isClosing())
            return f;
    return nullptr;
}

} // namespace

// One test function runs once for each row of places_data, with init and cleanup around each run.
class TestOptionRows : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture_.begin(); }
    void cleanup() { fixture_.end(); }

    void places_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The four numbers are left, top, width and height, not two corners.
        QTest::addColumn<QRect>("place");   // twips
        // The flasher's and the reactor's thermal modes: the same words,
        // but the reactor's "Adiabatic" is narrower.
        QTest::newRow("21 Adiabatic") << 21 << "Option1" << "Adiabatic" << QRect(1560, 1560, 1095, 255);
        QTest::newRow("21 Isothermal") << 21 << "Option2" << "Isothermal" << QRect(2640, 1560, 1095, 255);
        QTest::newRow("21 Specified") << 21 << "Option3" << "Specified temperature" << QRect(3720, 1560, 1935, 255);
        QTest::newRow("22 Adiabatic") << 22 << "Option1" << "Adiabatic" << QRect(1560, 2280, 975, 255);
        QTest::newRow("22 Isothermal") << 22 << "Option2" << "Isothermal" << QRect(2640, 2280, 1095, 255);
        QTest::newRow("22 Specified") << 22 << "Option3" << "Specified temperature" << QRect(3720, 2280, 1935, 255);
        QTest::newRow("1 calculated") << 1 << "Option1" << "calculated" << QRect(3240, 1560, 1095, 255);
        QTest::newRow("9 Condensation") << 9 << "Option2" << "Condensation" << QRect(3960, 1560, 1335, 255);
        QTest::newRow("20 1st output") << 20 << "Option1" << "1st output stream" << QRect(2520, 2640, 1575, 255);
    }
    void places()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        Form *w = OpenDataWindow(type);
        QVERIFY(w);
        auto *option = w->findChild<QRadioButton *>(name);
        QVERIFY2(option, qPrintable(name));
        QCOMPARE(option->text(), text);
        // geometry() is in pixels relative to the parent, so the expected twips go through
        // TwipsRect before the two are compared.
        QCOMPARE(option->geometry(), TwipsRect(place.x(), place.y(), place.width(), place.height()));
    }

private:
    tvtest::WindowFixture fixture_;
};

TV_GUI_TEST_MAIN(TestOptionRows)
#include "tst_optionrows.moc"
