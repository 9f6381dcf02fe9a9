// Every caption of the editor's windows shows whole in its place, with the
// fonts that stand in for the ones the layouts were made for.

#include "EditorTestSupport.h"
#include "TestMain.h"

#include "gui/roads/Roads.h"
#include "gui/unitdata/UnitDataForm.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <memory>

using namespace tv;
using namespace tveditor;

namespace {

// The labels, buttons, option buttons and check boxes of a window whose text is wider or higher than the
// control that shows it.
QStringList cutOffTexts(const QWidget *window)
{
    QStringList out;
    for (const QLabel *l : window->findChildren<QLabel *>()) {
        // Plain metrics would count the markup of rich text as visible characters, so such labels
        // are passed over.
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText)
            continue;
        const QFontMetrics fm(l->font());
        const QRect room = l->contentsRect();
        // Wrapped text is laid out at the label's width, so it is usually the height that
        // overflows; the width does so only when something that cannot be broken, such as a long
        // word, is wider than the label.
        const QRect need = l->wordWrap()
            ? fm.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap | Qt::AlignCenter, l->text())
            : QRect(0, 0, fm.horizontalAdvance(l->text()), fm.height());
        if (need.width() > room.width() || need.height() > room.height())
            out << QStringLiteral("%1 \"%2\"").arg(l->objectName(), l->text());
    }
    for (const QPushButton *b : window->findChildren<QPushButton *>()) {
        if (b->text().isEmpty())
            continue;
        QStyleOptionButton opt;
        opt.initFrom(b);
        const QSize inner(1000, 0);
        // The style is asked how large a button around 1000 px of content would be, and the excess
        // is its frame: an answer of 1016 leaves 16 px that the text cannot use. The large width
        // keeps any minimum button width in the style from distorting that difference.
        const int frame = b->style()->sizeFromContents(QStyle::CT_PushButton, &opt, inner, b).width() - inner.width();
        if (QFontMetrics(b->font()).horizontalAdvance(b->text()) > b->width() - frame)
            out << QStringLiteral("%1 \"%2\"").arg(b->objectName(), b->text());
    }
    // Option buttons and check boxes: the text beside the indicator.
    for (const QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        // Push buttons are abstract buttons too and were measured above. For the rest, the size
        // hint includes the indicator and its spacing.
        if (b->text().isEmpty() || qobject_cast<const QPushButton *>(b))
            continue;
        if (b->sizeHint().width() > b->width())
            out << QStringLiteral("%1 \"%2\"").arg(b->objectName(), b->text());
    }
    return out;
}

void expectWhole(const QWidget *window)
{
    const QStringList cut = cutOffTexts(window);
    // A failure lists every cut text at once. QVERIFY2 returns from this helper only, so a caller
    // would carry on after a failure; here each calls it last.
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("cut off: ") + cut.join(QStringLiteral("; "))));
}

} // namespace

// Each test brings one kind of window into the state to be measured and hands it to expectWhole,
// which fails with the names and texts of the controls that cut their captions.
class TestWindowTexts : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        fixture_.begin(tvtest::DiagramPictures, QSize(1400, 1000));
        SetComponents(3);
    }
    void cleanup()
    {
        fixture_.end();
    }

    void editorAtFullHeight()
    {
        frmUnits *ed = OpenEditor();
        TV_CHECKED(TitleAndFeeds(ed, 1));
        ed->setWindowHeightTwips(4815);
        expectWhole(ed);
    }

    void unitTypeWindows_data()
    {
        QTest::addColumn<int>("type");
        for (int t = 1; t <= UnitTypeCount; ++t)
            QTest::addRow("type %d", t) << t;
    }
    void unitTypeWindows()
    {
        QFETCH(int, type);
        UnitTypeForm *w = UnitTypeWindow(type);
        QVERIFY(w);
        expectWhole(w);
    }

    void feedWindow()
    {
        expectWhole(form<frmFeed>());
    }

    void unitDataWindows_data()
    {
        QTest::addColumn<int>("type");
        for (int t = 1; t <= UnitTypeCount; ++t)
            QTest::addRow("frmData%02d", t) << t;
    }
    void unitDataWindows()
    {
        QFETCH(int, type);
        Model().OutletCount = 5;
        Model().CurrentUnit = 1;
        QVERIFY(roads::OpenUnitDataWindow(type, QStringLiteral("1"), QString::number(type)));
        const QString name = QStringLiteral("frmData%1").arg(type, 2, 10, QLatin1Char('0'));
        // The window is found by object name among the open forms, type 3 as "frmData03". The
        // pointer stays null when none matches, which the check below catches before the window is
        // measured.
        Form *w = nullptr;
        for (Form *f : Form::openForms())
            if (f->objectName() == name)
                w = f;
        QVERIFY(w);
        expectWhole(w);
    }

private:
    tvtest::WindowFixture fixture_;
};

TV_GUI_TEST_MAIN(TestWindowTexts)
#include "tst_windowtexts.moc"
