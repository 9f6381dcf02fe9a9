// The diagram's controls: their names, places, colours, fonts and design
// states, and how they show a diagram state: captions, pictures, the product
// column's place, and what assistive tools read.

#include "GuiTestSupport.h"
#include "TestMain.h"

#include "core/editor/Diagram.h"
#include "gui/controls/DiagramView.h"
#include "core/editor/UnitVariants.h"
#include "core/model/Codes.h"
#include "gui/platform/Controls.h"
#include "gui/platform/Twips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QTest>

#include <memory>

using namespace tv;

namespace {

// An install folder holding the pictures the build drew.
class DrawnPictures : public tvtest::TempInstallFolder {
public:
    explicit DrawnPictures(const QStringList &except = {})
    {
        for (const QString &f : DiagramPictureFiles())
            if (!except.contains(f))
                QFile::copy(QStringLiteral(TARVENTO_BANK_BUILD_DIR "/dist/") + f, file(f));
    }
};

// The colours a control draws its text and its background with.
QRgb inkOf(QWidget *w)
{
    return w->palette().color(QPalette::Active, w->foregroundRole()).rgb();
}
QRgb paperOf(QWidget *w)
{
    return w->palette().color(QPalette::Active, w->backgroundRole()).rgb();
}

// The worked example: one feed into unit 1, units of types 4, 2, 2.
void workedExample(FlowsheetModel &m)
{
    m.ComponentCount = 3;
    m.FeedCount = 1;
    m.UnitCount = 3;
    m.StreamTable(1, ColStreamSource) = FeedId(1);
    m.StreamTable(1, ColStreamTarget) = 1.0f;
    const float rows[3][6] = {{1, 4, 17, 2, ProductId(1), 1}, {2, 2, 10, 3, 0, 1}, {3, 2, 10, ProductId(2), 0, 1}};
    for (int u = 1; u <= 3; ++u) {
        for (int c = 1; c <= 5; ++c)
            m.UnitTable(u, c) = rows[u - 1][c - 1];
        m.UnitTable(u, ColInletCount) = rows[u - 1][5];
    }
}

} // namespace

class TestDiagramView : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        host = std::make_unique<QWidget>();
        host->setPalette(ProgramPalette());   // as its window gives it
        host->resize(TwipsToPx(10800), TwipsToPx(3000));
        view = new DiagramView(host.get());
        host->show();
    }
    void cleanup() { host.reset(); }

    void frame()
    {
        QCOMPARE(view->objectName(), QStringLiteral("Frame1"));
        QCOMPARE(view->title(), QStringLiteral("BLOCK FLOW DIAGRAM"));
        QCOMPARE(view->geometry(), TwipsRect(120, 600, 10470, 2055));
        QVERIFY(view->isHidden());
        QCOMPARE(paperOf(view), qRgb(255, 255, 255));
        QCOMPARE(inkOf(view), qRgb(0, 0, 192));
        QVERIFY(view->font().bold());
        QCOMPARE(tvtest::AccessibleName(view), QStringLiteral("BLOCK FLOW DIAGRAM"));
        QCOMPARE(tvtest::AccessibleDescription(view), QStringLiteral("Frame1"));
        QCOMPARE(view->Line1->objectName(), QStringLiteral("Line1"));
        QCOMPARE(view->Line1->geometry().center().y(), TwipsToPx(1680));
        QCOMPARE(view->Line1->geometry().width(), TwipsToPx(10440));
    }

    void places_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        for (int u : {1, 2, 10}) {
            const int x = 960 * (u - 1);
            QTest::addRow("Images(%d)", u) << QStringLiteral("Images(%1)").arg(u) << TwipsRect(630 + x, 540, 615, 735);
            QTest::addRow("Labels(%d)", u) << QStringLiteral("Labels(%1)").arg(u) << TwipsRect(760 + x, 760, 245, 230);
            QTest::addRow("LblUType(%d)", u) << QStringLiteral("LblUType(%1)").arg(u)
                                            << TwipsRect(760 + x, 1750, 255, 255);
            for (int r : {1, 5}) {
                const int i = 5 * (u - 1) + r;
                QTest::addRow("LblF(%d)", i) << QStringLiteral("LblF(%1)").arg(i)
                                             << TwipsRect(430 + x, 520 + 135 * (r - 1), 175, 135);
                QTest::addRow("LblP(%d)", i) << QStringLiteral("LblP(%1)").arg(i)
                                             << TwipsRect(1190 + x, 520 + 135 * (r - 1), 175, 135);
            }
        }
        QTest::newRow("ImgFeed") << "ImgFeed" << TwipsRect(25, 275, 135, 1215);
        QTest::newRow("LblFeed") << "LblFeed" << TwipsRect(50, 790, 90, 135);
        QTest::newRow("LblFType") << "LblFType" << TwipsRect(30, 1750, 120, 255);
        QTest::newRow("ImgProd") << "ImgProd" << TwipsRect(10235, 275, 135, 1215);
        QTest::newRow("LblProd") << "LblProd" << TwipsRect(10315, 790, 90, 135);
        QTest::newRow("LblPType") << "LblPType" << TwipsRect(10320, 1750, 120, 255);
        for (int r : {1, 9}) {
            QTest::addRow("LblFP(%d)", r) << QStringLiteral("LblFP(%1)").arg(r)
                                          << TwipsRect(220, 250 + 135 * (r - 1), 175, 135);
            QTest::addRow("LblPF(%d)", r) << QStringLiteral("LblPF(%1)").arg(r)
                                          << TwipsRect(10040, 250 + 135 * (r - 1), 175, 135);
        }
    }
    void places()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        auto *w = view->findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(w->geometry(), place);
    }

    void controlCounts()
    {
        QCOMPARE(view->findChildren<QLabel *>().size(), 3 * 10 + 2 * 50 + 2 * 9 + 6);
        QCOMPARE(view->Images[10]->objectName(), QStringLiteral("Images(10)"));
        QCOMPARE(view->LblP[50]->objectName(), QStringLiteral("LblP(50)"));
        QVERIFY_THROWS_EXCEPTION(ModelIndexError, view->Images[0]);
        QVERIFY_THROWS_EXCEPTION(ModelIndexError, view->LblF[51]);
        QVERIFY_THROWS_EXCEPTION(ModelIndexError, view->LblFP[10]);
    }

    void designStates()
    {
        auto state = [](QWidget *w) {
            return QStringLiteral("%1%2").arg(w->isHidden() ? 'H' : 'S').arg(w->isEnabled() ? 'E' : 'D');
        };
        for (int u = 1; u <= 10; ++u) {
            QCOMPARE(state(view->Images[u]), QStringLiteral("SD"));
            QCOMPARE(state(view->Labels[u]), QStringLiteral("HD"));
            QCOMPARE(state(view->LblUType[u]), QStringLiteral("HE"));
            QCOMPARE(view->LblUType[u]->cursor().shape(), Qt::WhatsThisCursor);
        }
        for (int i = 1; i <= 50; ++i) {
            QCOMPARE(state(view->LblF[i]), QStringLiteral("SD"));
            QCOMPARE(state(view->LblP[i]), QStringLiteral("SD"));
        }
        for (int r = 1; r <= 9; ++r) {
            QCOMPARE(state(view->LblFP[r]), QStringLiteral("SD"));
            QCOMPARE(state(view->LblPF[r]), QStringLiteral("SD"));
        }
        QCOMPARE(state(view->ImgFeed), QStringLiteral("SD"));
        QCOMPARE(state(view->LblFeed), QStringLiteral("HD"));
        QCOMPARE(state(view->LblFType), QStringLiteral("HE"));
        QCOMPARE(state(view->ImgProd), QStringLiteral("HD"));
        QCOMPARE(state(view->LblProd), QStringLiteral("HD"));
        QCOMPARE(state(view->LblPType), QStringLiteral("HE"));
        QCOMPARE(view->LblFeed->text(), QStringLiteral("F"));
        QCOMPARE(view->LblProd->text(), QStringLiteral("P"));
        QCOMPARE(view->LblFType->text(), QStringLiteral("0"));
        QCOMPARE(view->LblPType->text(), QStringLiteral("0"));
    }

    void looks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("paper");
        QTest::addColumn<uint>("ink");
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<int>("alignment");
        const uint white = qRgb(255, 255, 255), magenta = qRgb(192, 0, 192), orange = qRgb(255, 128, 0),
                   yellow = qRgb(255, 255, 128);
        const int centre = Qt::AlignHCenter, left = Qt::AlignLeft, right = Qt::AlignRight;
        QTest::newRow("Labels") << "Labels(3)" << yellow << orange << false << centre;
        QTest::newRow("LblUType") << "LblUType(3)" << white << magenta << false << centre;
        QTest::newRow("LblF") << "LblF(12)" << white << magenta << true << right;
        QTest::newRow("LblP") << "LblP(12)" << white << orange << true << left;
        QTest::newRow("LblFeed") << "LblFeed" << yellow << orange << true << centre;
        QTest::newRow("LblFP") << "LblFP(4)" << white << orange << true << left;
        QTest::newRow("LblFType") << "LblFType" << white << magenta << false << left;
        QTest::newRow("LblProd") << "LblProd" << yellow << orange << true << left;
        QTest::newRow("LblPF") << "LblPF(4)" << white << magenta << true << right;
        QTest::newRow("LblPType") << "LblPType" << white << magenta << false << left;
    }
    void looks()
    {
        QFETCH(QString, name);
        QFETCH(uint, paper);
        QFETCH(uint, ink);
        QFETCH(bool, terminal);
        QFETCH(int, alignment);
        auto *l = view->findChild<QLabel *>(name);
        QVERIFY(l);
        QCOMPARE(paperOf(l), QRgb(paper));
        QCOMPARE(inkOf(l), QRgb(ink));
        QVERIFY(l->autoFillBackground());
        QCOMPARE(l->font(), ProgramFont(terminal ? "Terminal" : "MS Sans Serif", terminal ? 6 : 8.25, terminal));
        QCOMPARE(int(l->alignment() & Qt::AlignHorizontal_Mask), alignment);
        // Disabled, a label keeps its paper and greys its caption, so the
        // clickable ones stand out.
        QCOMPARE(l->palette().color(QPalette::Disabled, l->backgroundRole()).rgb(), QRgb(paper));
        QCOMPARE(l->palette().color(QPalette::Disabled, l->foregroundRole()).rgb(), GreyedText);
    }

    // A picture is shown as its file is now: a file rewritten, even at its
    // old size and, soon after the last reading, with its old time, is read
    // again; a file that is gone shows nothing.
    void changedPictureIsReadAgain()
    {
        tvtest::TempInstallFolder folder;
        const QString file = folder.file("U02.bmp");
        auto draw = [&](Qt::GlobalColor c) {
            QImage img(41, 49, QImage::Format_RGB888);
            img.fill(c);
            QVERIFY(img.save(file, "BMP"));
        };
        auto shown = [] { return ReadInstallPicture("U02.bmp").toImage().pixelColor(5, 5); };
        draw(Qt::red);
        QVERIFY(tvtest::SetModified(file, QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC)));
        QCOMPARE(shown(), QColor(Qt::red));
        QCOMPARE(shown(), QColor(Qt::red));
        const qint64 size = QFileInfo(file).size();

        draw(Qt::blue);
        QCOMPARE(QFileInfo(file).size(), size);
        QCOMPARE(shown(), QColor(Qt::blue));

        const QDateTime changed = QFileInfo(file).lastModified();
        draw(Qt::green);
        QVERIFY(tvtest::SetModified(file, changed));
        QCOMPARE(shown(), QColor(Qt::green));

        QVERIFY(QFile::remove(file));
        QVERIFY(ReadInstallPicture("U02.bmp").isNull());
    }

    void accessibleNamesAtDesign()
    {
        QCOMPARE(tvtest::AccessibleName(view->Images[1]), QStringLiteral("Images(1)"));
        QCOMPARE(tvtest::AccessibleName(view->ImgFeed), QStringLiteral("ImgFeed"));
        QCOMPARE(tvtest::AccessibleName(view->ImgProd), QStringLiteral("ImgProd"));
        QCOMPARE(tvtest::AccessibleName(view->LblFeed), QStringLiteral("F"));
        QCOMPARE(tvtest::AccessibleDescription(view->LblFeed), QStringLiteral("LblFeed"));
        QCOMPARE(tvtest::AccessibleName(view->LblProd), QStringLiteral("P"));
        QCOMPARE(tvtest::AccessibleName(view->LblF[7]), QStringLiteral("LblF(7)"));   // no caption yet
    }

    void showsTheWorkedExample()
    {
        DrawnPictures pictures;
        FlowsheetModel m;
        workedExample(m);
        TV_CHECKED(view->change([&](DiagramState &d) { QVERIFY(BuildDiagram(d, m, true).ok()); }));
        view->show();

        QCOMPARE(view->shownPicture(view->ImgFeed), QStringLiteral("F01.bmp"));
        QVERIFY(!view->ImgFeed->pixmap().isNull());
        QCOMPARE(view->ImgFeed->pixmap().size(), QSize(9, 81));
        QCOMPARE(view->shownPicture(view->Images[1]), QStringLiteral("U04B.bmp"));
        QCOMPARE(view->shownPicture(view->Images[2]), QStringLiteral("U02.bmp"));
        QVERIFY(view->Images[4]->pixmap().isNull());
        QCOMPARE(view->shownPicture(view->ImgProd), QStringLiteral("P02.bmp"));
        QVERIFY(!view->LblFeed->isHidden() && !view->LblFType->isHidden());
        QVERIFY(!view->ImgProd->isHidden() && !view->LblProd->isHidden() && !view->LblPType->isHidden());

        QCOMPARE(view->LblFP[5]->text(), QStringLiteral("1"));
        QCOMPARE(view->LblF[3]->text(), QStringLiteral("F1"));
        QCOMPARE(view->LblP[2]->text(), QStringLiteral("2"));
        QCOMPARE(view->LblP[4]->text(), QStringLiteral("P1"));
        QCOMPARE(view->LblP[13]->text(), QStringLiteral("P2"));
        QCOMPARE(view->LblUType[1]->text(), QStringLiteral("04"));
        QCOMPARE(view->Labels[3]->text(), QStringLiteral("3"));
        QVERIFY(!view->Labels[3]->isHidden() && view->Labels[4]->isHidden());
        QCOMPARE(view->LblPF[3]->text(), QStringLiteral("1"));
        QCOMPARE(view->LblPF[7]->text(), QStringLiteral("3"));

        // The product column stands behind unit 3.
        QCOMPARE(view->LblPF[1]->geometry(), TwipsRect(3320, 250, 175, 135));
        QCOMPARE(view->ImgProd->geometry(), TwipsRect(3515, 275, 135, 1215));
        QCOMPARE(view->LblProd->geometry(), TwipsRect(3595, 790, 90, 135));
        QCOMPARE(view->LblPType->geometry(), TwipsRect(3600, 1750, 120, 255));

        // Enabled exactly where the results build enabled them.
        QVERIFY(view->LblFP[5]->isEnabled() && !view->LblFP[4]->isEnabled());
        QVERIFY(view->LblP[4]->isEnabled() && !view->LblP[3]->isEnabled());
        QVERIFY(!view->LblF[3]->isEnabled());

        // Captions are read by assistive tools; the name is the description.
        QCOMPARE(tvtest::AccessibleName(view->LblP[4]), QStringLiteral("P1"));
        QCOMPARE(tvtest::AccessibleDescription(view->LblP[4]), QStringLiteral("LblP(4)"));
        QCOMPARE(tvtest::AccessibleName(view->LblF[3]), QStringLiteral("F1"));
        QCOMPARE(tvtest::AccessibleDescription(view->LblF[3]), QStringLiteral("LblF(3)"));
        QCOMPARE(tvtest::AccessibleName(view->LblUType[2]), QStringLiteral("02"));
        QCOMPARE(tvtest::AccessibleDescription(view->LblUType[2]), QStringLiteral("LblUType(2)"));
        QCOMPARE(tvtest::AccessibleName(view->Labels[1]), QStringLiteral("1"));
        QCOMPARE(tvtest::AccessibleName(view->LblFP[5]), QStringLiteral("1"));
        QCOMPARE(tvtest::AccessibleDescription(view->LblFP[5]), QStringLiteral("LblFP(5)"));
        QCOMPARE(tvtest::AccessibleName(view->Images[1]), QStringLiteral("Images(1)"));

        // Emptied again, a label goes back to its name.
        view->change([](DiagramState &d) { EmptyStreamLabels(d); });
        QCOMPARE(view->LblP[4]->text(), QString());
        QCOMPARE(tvtest::AccessibleName(view->LblP[4]), QStringLiteral("LblP(4)"));
        QCOMPARE(view->ImgProd->geometry(), TwipsRect(10235, 275, 135, 1215));
        QVERIFY(view->ImgProd->isHidden());
    }

    void disabledPicturesKeepTheirColours()
    {
        DrawnPictures pictures;
        view->show();
        view->change([](DiagramState &d) { d.Images(1).picture = QStringLiteral("U08.bmp"); });
        QVERIFY(!view->Images[1]->isEnabled());
        const QImage drawn(pictures.file(QStringLiteral("U08.bmp")));
        const QImage shown = view->Images[1]->grab().toImage();
        QCOMPARE(shown.size(), drawn.size());
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                QCOMPARE(shown.pixel(x, y), drawn.pixel(x, y));
    }

    void missingPictureLeavesTheBoxEmpty()
    {
        DrawnPictures pictures({QStringLiteral("U05.bmp")});
        view->change([](DiagramState &d) { d.Images(2).picture = QStringLiteral("U02.bmp"); });
        QVERIFY(!view->Images[2]->pixmap().isNull());
        view->change([](DiagramState &d) { d.Images(2).picture = QStringLiteral("U05.bmp"); });
        QVERIFY(view->Images[2]->pixmap().isNull());
        QCOMPARE(view->shownPicture(view->Images[2]), QString());
        view->change([](DiagramState &d) { d.Images(2).picture.clear(); });
        QVERIFY(view->Images[2]->pixmap().isNull());
    }

    void clicksAnswerOnlyWhileEnabled()
    {
        view->show();
        int clicks = 0;
        connect(view->LblP[7], &ClickLabel::clicked, [&] { ++clicks; });
        connect(view->Images[2], &ClickLabel::clicked, [&] { clicks += 10; });
        QTest::mouseClick(view->LblP[7], Qt::LeftButton);
        QTest::mouseClick(view->Images[2], Qt::LeftButton);
        QCOMPARE(clicks, 0);
        view->change([](DiagramState &d) {
            d.LblP(7).enabled = true;
            d.Images(2).enabled = true;
        });
        QTest::mouseClick(view->LblP[7], Qt::LeftButton);
        QTest::mouseClick(view->Images[2], Qt::LeftButton);
        QCOMPARE(clicks, 11);
    }

    void resetGoesBackToTheDesignState()
    {
        DrawnPictures pictures;
        FlowsheetModel m;
        workedExample(m);
        TV_CHECKED(view->change([&](DiagramState &d) { QVERIFY(BuildDiagram(d, m, true).ok()); }));
        view->resetState();
        QVERIFY(view->state() == DiagramState());
        QVERIFY(view->Images[1]->pixmap().isNull() && view->ImgFeed->pixmap().isNull());
        QCOMPARE(view->LblF[3]->text(), QString());
        QVERIFY(view->Labels[1]->isHidden() && view->LblUType[1]->isHidden());
        QVERIFY(!view->LblP[4]->isEnabled());
        QCOMPARE(view->ImgProd->geometry(), TwipsRect(10235, 275, 135, 1215));
    }

private:
    std::unique_ptr<QWidget> host;
    DiagramView *view = nullptr;
};

TV_GUI_TEST_MAIN(TestDiagramView)
#include "tst_diagramview.moc"
