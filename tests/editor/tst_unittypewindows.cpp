// The unit type windows read whole: each description keeps its label's
// place and fits it in the font this machine gives it, as do the heading,
// the prompt and "Quit".

#include "GuiTestSupport.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include "core/editor/UnitCatalogue.h"
#include "gui/controls/UnitTypeForm.h"
#include "core/model/Codes.h"
#include "gui/platform/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace tv;

// Each row opens one unit type's window and checks that its description label has the catalogue's
// geometry and text, then measures whether that text fits in the label's font. The caption labels
// and the button are measured the same way. init and cleanup wrap every row, so each starts with a
// fresh fixture.
class TestUnitTypeWindows : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        fixture_.begin(tvtest::NoPictures, QSize(1400, 1000));
    }
    void cleanup()
    {
        fixture_.end();
    }

    void descriptionFitsItsLabel_data()
    {
        QTest::addColumn<int>("type");
        for (int t = 1; t <= UnitTypeCount; ++t)
            QTest::newRow(qPrintable(QStringLiteral("type %1").arg(t))) << t;
    }

    void descriptionFitsItsLabel()
    {
        QFETCH(int, type);
        // The type is passed as two zero-padded digits, so type 3 becomes "03", while the lookup
        // that follows takes the plain number.
        ShowUnitTypeForm(QStringLiteral("%1").arg(type, 2, 10, QLatin1Char('0')));
        UnitTypeForm *w = ExistingUnitTypeWindow(type);
        QVERIFY(w);
        const UnitTypeInfo &info = UnitTypeWindowInfo(type);
        // Shown for reading, the window shows the whole description label.
        QCOMPARE(w->Label2->geometry(), TwipsRect(120, 600, 5415, info.descriptionHeight));
        QVERIFY(w->rect().contains(w->Label2->geometry()));
        QCOMPARE(w->Label2->text(), QString::fromLatin1(info.description));

        const QRect room = w->Label2->contentsRect();
        // The rectangle is as wide as the label's contents but far taller than needed, so the
        // result's height is that of the whole wrapped text.
        const QRect used = QFontMetrics(w->Label2->font())
                               .boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | Qt::AlignHCenter,
                                             w->Label2->text());
        QVERIFY2(used.height() <= room.height(),
                 qPrintable(QStringLiteral("%1 of %2 px").arg(used.height()).arg(room.height())));
        // This asks the label for the height its own layout needs, which counts its margins as
        // well as the wrapped text.
        QVERIFY(w->Label2->heightForWidth(w->Label2->width()) <= w->Label2->height());

        for (QLabel *l : {w->Label1, w->Label3})
            QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->contentsRect().width(),
                     qPrintable(l->text()));
        QVERIFY(QFontMetrics(w->Command1->font()).horizontalAdvance(w->Command1->text()) < w->Command1->width());
    }

private:
    tvtest::WindowFixture fixture_;
};

TV_GUI_TEST_MAIN(TestUnitTypeWindows)
#include "tst_unittypewindows.moc"
