// The unit type help over its 22 entries in a temporary install folder: the
// list and how its texts follow from the unit types, the window size per
// entry, the picture read at each request (also under another case), and
// pictures that are missing, empty, truncated or no picture at all.

#include "GuiTestSupport.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include "core/help/HelpContent.h"
#include "gui/help/HelpForms.h"
#include "core/model/Codes.h"
#include "core/editor/UnitCatalogue.h"
#include "gui/platform/Forms.h"
#include "gui/platform/Twips.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace tv;

namespace {

QByteArray bmp(int width, int height, QColor colour = Qt::darkCyan)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

QString pictureName(int entry)
{
    return QStringLiteral("H5UnitData%1.bmp").arg(entry, 2, 10, QLatin1Char('0'));
}

// Every entry's picture: a picture of its own size, except these.
enum class Fault { None, Missing, Empty, NoPicture, Truncated, OtherCase };
Fault faultOf(int entry)
{
    switch (entry) {
    case 3: return Fault::OtherCase;
    case 6: return Fault::Missing;
    case 9: return Fault::Empty;
    case 14: return Fault::NoPicture;
    case 20: return Fault::Truncated;
    default: return Fault::None;
    }
}

QSize pictureSize(int entry)
{
    return QSize(300 + entry, 200 + 2 * entry);
}

void layPictures(const tvtest::TempInstallFolder &folder)
{
    for (int n = 1; n <= 22; ++n) {
        const QByteArray good = bmp(pictureSize(n).width(), pictureSize(n).height());
        switch (faultOf(n)) {
        case Fault::None: folder.write(pictureName(n), good); break;
        case Fault::OtherCase: folder.write(pictureName(n).toLower().replace(".bmp", ".BMP"), good); break;
        case Fault::Missing: break;
        case Fault::Empty: folder.write(pictureName(n), QByteArray()); break;
        case Fault::NoPicture: folder.write(pictureName(n), "This is no picture.\r\n"); break;
        case Fault::Truncated: folder.write(pictureName(n), good.left(40)); break;
        }
    }
}

// The editor's caption of a unit type as the help lists it: "n.p.s." for
// "non-process stream", and hot air where the editor's driers speak of hot
// water.
QString helpWording(int entry, QString caption)
{
    caption.replace(QLatin1String("non-process stream"), QLatin1String("n.p.s."));
    if (entry == 15 || entry == 16)
        caption.replace(QLatin1String("ot water"), QLatin1String("ot air"));
    return caption;
}

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

} // namespace

class TestUnitTypeHelp : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        fixture_.begin(tvtest::NoPictures, QSize(1400, 1000));
        layPictures(*install_);
        ShowHelpContents();
        click(existingForm<frmHelpContents>()->Label1[5]);
        page_ = existingForm<frmHelp05>();
        QVERIFY(page_);
    }
    void cleanup()
    {
        fixture_.end();
    }

    void opensAsDesigned()
    {
        QVERIFY(!existingForm<frmHelpContents>());
        QCOMPARE(page_->windowTitle(), QStringLiteral("Processing units selection & data requirements"));
        QCOMPARE(page_->size(), QSize(TwipsToPx(5175), TwipsToPx(6135)));
        QCOMPARE(page_->Label1->objectName(), QStringLiteral("Label1(1)"));
        QCOMPARE(page_->Label1->text(), QStringLiteral("The following types of processing units are available:"));
        QCOMPARE(page_->Label2->objectName(), QStringLiteral("Label2(0)"));
        QCOMPARE(page_->Label2->text(), QStringLiteral("n.p.s. = non-process stream"));
        QCOMPARE(page_->Cmd1->text(), QStringLiteral("Selected unit type description and required data"));
        QCOMPARE(page_->Cmd1->geometry(), TwipsRect(120, 5640, 3855, 375));
        QCOMPARE(page_->cmdQuit->geometry(), TwipsRect(4080, 5640, 975, 375));
        QCOMPARE(page_->List1->geometry(), TwipsRect(120, 480, 4935, 4350));
        QCOMPARE(page_->List1->palette().color(QPalette::Text), QColor(0, 128, 0));
        QCOMPARE(page_->List1->count(), 22);
        QVERIFY(page_->List1->selectedItems().isEmpty());
        QVERIFY(page_->Image1->pixmap().isNull());
        QCOMPARE(page_->Image1->pos(), TwipsRect(5160, 120, 0, 0).topLeft());
    }

    // The stand-in font may be wider than the one the list was laid out
    // for: every entry still shows whole, with no sideways scrolling.
    void everyEntryShowsWhole()
    {
        QListWidget *list = page_->List1;
        QApplication::processEvents();
        const QFontMetrics fm(list->font());
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem *item = list->item(i);
            QVERIFY2(fm.horizontalAdvance(item->text()) <= list->viewport()->width() - 4, qPrintable(item->text()));
        }
        QVERIFY(!list->horizontalScrollBar()->isVisible());
    }

    void eachEntry_data()
    {
        QTest::addColumn<int>("entry");
        for (int n = 1; n <= UnitTypeHelpEntryCount; ++n)
            QTest::addRow("%02d", n) << n;
    }

    // Entry n is unit type n: its text is the editor's caption of that type
    // in the help's own wording, and selecting it and pressing Cmd1 shows
    // its own picture file and sizes the window by the entry, whether or
    // not the picture could be read.
    void eachEntry()
    {
        QFETCH(int, entry);
        QListWidgetItem *item = page_->List1->item(entry - 1);
        const QString text = item->text();
        QVERIFY(text.size() > 4);
        QCOMPARE(text, helpWording(entry, UnitTypeCaption(entry)));
        QCOMPARE(text.contains(QLatin1String("n.p.s.")), QList<int>({6, 8, 10, 11, 12, 14, 16, 18}).contains(entry));
        QCOMPARE(UnitTypeHelpEntryOf(text), entry);
        QCOMPARE(UnitTypeHelpPictureFile(entry), pictureName(entry));

        page_->List1->setCurrentItem(item);
        click(page_->Cmd1);
        const int height = page_->windowHeightTwips();
        QCOMPARE(page_->windowWidthTwips(), 11115);
        QCOMPARE(height, UnitTypeHelpEntryAt(entry).windowHeight);
        QCOMPARE(page_->size(), QSize(TwipsToPx(11025), TwipsToPx(height - 480)));
        // The window only grows from its design: the list and the buttons
        // stay where they are, inside it.
        QVERIFY(height >= 6135 + 480);
        for (QWidget *c : std::initializer_list<QWidget *>{page_->List1, page_->Cmd1, page_->cmdQuit})
            QVERIFY2(page_->rect().contains(c->geometry()), qPrintable(c->objectName()));
        const Fault fault = faultOf(entry);
        if (fault == Fault::None || fault == Fault::OtherCase) {
            // Each file holds a picture of its own size: the size names the file read.
            QCOMPARE(page_->Image1->pixmap().size(), pictureSize(entry));
            QCOMPARE(page_->Image1->geometry(), QRect(TwipsRect(5160, 120, 0, 0).topLeft(), pictureSize(entry)));
            QVERIFY(page_->rect().contains(page_->Image1->geometry()));
        } else {
            QVERIFY(page_->Image1->pixmap().isNull());
        }
        QVERIFY(page_->List1->isVisible());
        QCOMPARE(Form::openForms().size(), std::size_t(1));
    }

    // A few entries as the help page lists them.
    void spotChecks_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("height");
        QTest::newRow("01") << 1 << "01: Mixer or stream temperature set" << 7830;
        QTest::newRow("02") << 2 << "02: Stream pressure set" << 6615;
        QTest::newRow("06") << 6 << "06: Purge or make-up stream as n.p.s." << 10210;
        QTest::newRow("11") << 11 << "11: Evaporator using sat. steam as n.p.s." << 8970;
        QTest::newRow("15") << 15 << "15: Hot air drier" << 7210;
        QTest::newRow("20") << 20 << "20: Absorber or stripper or liq/liq extractor or sol/liq extractor" << 8970;
        QTest::newRow("22") << 22 << "22: Simple reactor" << 9930;
    }

    void spotChecks()
    {
        QFETCH(int, entry);
        QFETCH(QString, text);
        QFETCH(int, height);
        QListWidgetItem *item = page_->List1->item(entry - 1);
        QCOMPARE(item->text(), text);
        page_->List1->setCurrentItem(item);
        click(page_->Cmd1);
        QCOMPARE(page_->windowHeightTwips(), height);
    }

    void anUnreadablePictureClearsTheOneBefore()
    {
        page_->List1->setCurrentRow(0);
        click(page_->Cmd1);
        QVERIFY(!page_->Image1->pixmap().isNull());
        page_->List1->setCurrentRow(13);   // no picture in its file
        click(page_->Cmd1);
        QVERIFY(page_->Image1->pixmap().isNull());
        QCOMPARE(page_->windowHeightTwips(), 8050);
        page_->List1->setCurrentRow(2);   // lies under another case
        click(page_->Cmd1);
        QCOMPARE(page_->Image1->pixmap().size(), pictureSize(3));
    }

    void thePictureIsReadAtEachRequest()
    {
        page_->List1->setCurrentRow(0);
        click(page_->Cmd1);
        QCOMPARE(page_->Image1->pixmap().size(), pictureSize(1));
        install_->write(pictureName(1), bmp(64, 48, Qt::red));
        click(page_->Cmd1);
        QCOMPARE(page_->Image1->pixmap().size(), QSize(64, 48));
        QVERIFY(QFile::remove(install_->file(pictureName(1))));
        click(page_->Cmd1);
        QVERIFY(page_->Image1->pixmap().isNull());
        QCOMPARE(page_->windowHeightTwips(), 7830);
    }

    void withNothingSelectedCmd1ChangesNothing()
    {
        click(page_->Cmd1);
        QCOMPARE(page_->size(), QSize(TwipsToPx(5175), TwipsToPx(6135)));
        QVERIFY(page_->Image1->pixmap().isNull());
    }

    void anotherEntryReplacesSizeAndPicture()
    {
        page_->List1->setCurrentRow(5);
        click(page_->Cmd1);
        QCOMPARE(page_->windowHeightTwips(), 10210);
        page_->List1->setCurrentRow(1);
        click(page_->Cmd1);
        QCOMPARE(page_->windowHeightTwips(), 6615);
        QCOMPARE(page_->windowWidthTwips(), 11115);
        QCOMPARE(page_->Image1->pixmap().size(), pictureSize(2));
        // Entries 11 and 20 share one height.
        page_->List1->setCurrentRow(10);
        click(page_->Cmd1);
        const int eleven = page_->windowHeightTwips();
        page_->List1->setCurrentRow(19);
        click(page_->Cmd1);
        QCOMPARE(page_->windowHeightTwips(), eleven);
        QCOMPARE(eleven, 8970);
    }

    void doubleClickShowsTheEntryUnderThePointer()
    {
        page_->List1->setCurrentRow(0);
        QListWidgetItem *item = page_->List1->item(11);
        page_->List1->scrollToItem(item);
        QCoreApplication::processEvents();   // the list lays its items out late
        const QPoint at = page_->List1->visualItemRect(item).center();
        // As the window system delivers a double click: a click, then the
        // second press as a double click.
        QWidget *view = page_->List1->viewport();
        QTest::mouseClick(view, Qt::LeftButton, {}, at);
        QTest::mouseDClick(view, Qt::LeftButton, {}, at);
        QTest::mouseRelease(view, Qt::LeftButton, {}, at);
        QCOMPARE(page_->List1->selectedItems().value(0), item);
        QCOMPARE(page_->windowHeightTwips(), 9330);
        QCOMPARE(page_->Image1->pixmap().size(), pictureSize(12));
    }

    // The page grows (or shrinks) to each entry and shows all of it at once,
    // the picture and the part the page grew by included.
    void theResizedPageIsPaintedWhole()
    {
        QVERIFY(QTest::qWaitForWindowExposed(area_->area()));
        for (int entry : {12, 22, 2}) {
            page_->List1->setCurrentRow(entry - 1);
            click(page_->Cmd1);
            QCOMPARE(page_->Image1->pixmap().size(), pictureSize(entry));
            QVERIFY2(tvtest::ShownAsRepainted(page_->frame()), qPrintable(QString::number(entry)));
        }
    }

    void activatingAnEntryShowsNothing()
    {
        page_->List1->setCurrentRow(4);
        emit page_->List1->activated(page_->List1->currentIndex());
        QCOMPARE(page_->size(), QSize(TwipsToPx(5175), TwipsToPx(6135)));
        QVERIFY(page_->Image1->pixmap().isNull());
    }

    void enterInTheListPressesQuit()
    {
        page_->List1->setCurrentRow(4);
        page_->List1->setFocus();
        QTest::keyClick(page_->List1, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!existingForm<frmHelp05>());
        QVERIFY(existingForm<frmHelpContents>());
        QCOMPARE(Form::openForms().size(), std::size_t(1));
    }

    void shownAgainItStartsAsDesigned()
    {
        page_->List1->setCurrentRow(3);
        click(page_->Cmd1);
        QVERIFY(!page_->Image1->pixmap().isNull());
        click(page_->cmdQuit);
        QVERIFY(existingForm<frmHelpContents>());
        click(existingForm<frmHelpContents>()->Label1[5]);
        frmHelp05 *again = existingForm<frmHelp05>();
        QVERIFY(again);
        QCOMPARE(again->size(), QSize(TwipsToPx(5175), TwipsToPx(6135)));
        QVERIFY(again->Image1->pixmap().isNull());
        QVERIFY(again->List1->selectedItems().isEmpty());
    }

private:
    tvtest::WindowFixture fixture_;
    // The fixture's parts by the names the tests know them by.
    std::optional<tvtest::TempInstallFolder> &install_ = fixture_.install;
    std::optional<tvtest::FormAreaFixture> &area_ = fixture_.area;
    QPointer<frmHelp05> page_;
};

TV_GUI_TEST_MAIN(TestUnitTypeHelp)
#include "tst_unittypehelp.moc"
