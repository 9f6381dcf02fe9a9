// The help pictures the build takes from the program's windows: every page's
// picture is compiled in, a 24-bit bitmap at the size of its place, and the
// page shows it there; the unit type pictures lie beside the banks, each
// fitting beside the list of its entry's window. Their pixels are not
// compared: fonts render differently from machine to machine; only where a
// picture must show data is it asked whether its boxes hold text at all.

#include "GuiTestSupport.h"
#include "HelpPictureFrame.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include "core/help/HelpContent.h"
#include "gui/help/HelpForms.h"
#include "core/model/Codes.h"
#include "core/model/FlowsheetModel.h"
#include "core/results/ResultsFile.h"
#include "gui/platform/Forms.h"
#include "gui/platform/Twips.h"
#include "gui/propbank/frmChem.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>
#include <memory>

using namespace tv;

namespace {

struct BitmapHeader {
    bool valid = false;
    int width = 0, height = 0, bits = 0, compression = -1;
};

// The file and information headers of a bitmap file.
BitmapHeader readHeader(const QString &path)
{
    BitmapHeader h;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return h;
    const QByteArray b = f.read(54);
    if (b.size() < 54 || !b.startsWith("BM"))
        return h;
    const auto *d = reinterpret_cast<const uchar *>(b.constData());
    if (qFromLittleEndian<quint32>(d + 14) < 40)
        return h;
    h.width = qFromLittleEndian<qint32>(d + 18);
    h.height = qAbs(qFromLittleEndian<qint32>(d + 22));
    h.bits = qFromLittleEndian<quint16>(d + 28);
    h.compression = int(qFromLittleEndian<quint32>(d + 30));
    h.valid = f.size() >= qint64(qFromLittleEndian<quint32>(d + 10)) + qint64((h.width * 3 + 3) / 4 * 4) * h.height;
    return h;
}

} // namespace

class TestHelpPictures : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture_.begin(); }
    void cleanup() { fixture_.end(); }
    void pagePictures_data();
    void pagePictures();
    void onePictureSharedByTwoPlaces();
    void viewedCompoundShowsItsData();
    void unitTypePictures_data();
    void unitTypePictures();
    void unitTypePictureShownWhole();
    void streamsSceneHoldsEveryKindOfStream();

private:
    tvtest::WindowFixture fixture_;
};

void TestHelpPictures::pagePictures_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("picture");
    for (int page = 0; page < HelpPageCount(); ++page)
        for (int i = 0; i < int(HelpPages()[page].pictures.size()); ++i)
            QTest::addRow("%s %d", HelpPages()[page].name, i + 1) << page << i;
}

void TestHelpPictures::pagePictures()
{
    QFETCH(int, page);
    QFETCH(int, picture);
    const HelpPageRow &pageRow = HelpPages()[page];
    const HelpPicturePlace &place = pageRow.pictures[picture];
    const BitmapHeader h = readHeader(HelpPictureResource(pageRow, picture));
    QVERIFY2(h.valid, qPrintable(HelpPictureResource(pageRow, picture)));
    QCOMPARE(h.bits, 24);
    QCOMPARE(h.compression, 0);
    // 15 twips to a pixel.
    QCOMPARE(h.width * 15, place.width);
    QCOMPARE(h.height * 15, place.height);

    // The page shows it at its place, at its natural size.
    HelpPageForm *p = ShowHelpPage(page);
    QVERIFY(p);
    QLabel *image = QByteArray(place.name) == "Image2" ? p->Image2 : p->Image1;
    QVERIFY(image);
    QCOMPARE(image->pixmap().size(), QSize(h.width, h.height));
    QCOMPARE(image->geometry(), TwipsRect(place.left, place.top, place.width, place.height));
}

void TestHelpPictures::onePictureSharedByTwoPlaces()
{
    int places = 0;
    for (const HelpPageRow &page : HelpPages())
        places += int(page.pictures.size());
    QCOMPARE(places, 38);
    QCOMPARE(HelpPictureFiles().size(), 37);
    const HelpPageRow &b8 = HelpPages()[HelpPageIndex("frmHelp08b")];
    const HelpPageRow &b10 = HelpPages()[HelpPageIndex("frmHelp10b")];
    QCOMPARE(HelpPictureFile(b10, 0), HelpPictureFile(b8, 0));
    QCOMPARE(HelpPictureFile(HelpPages()[HelpPageIndex("frmHelp06d")], 1), QStringLiteral("frmHelp06d-2.bmp"));
}

// "... the data will appear": the chemical compounds window in viewing mode
// shows a compound's data, so most of its boxes hold text, which an empty
// box (white inside its frame) does not.
void TestHelpPictures::viewedCompoundShowsItsData()
{
    const HelpPageRow &page = HelpPages()[HelpPageIndex("frmHelp08d")];
    const QImage picture(HelpPictureResource(page, 0));
    QVERIFY(!picture.isNull());
    const frmChem window;
    int boxes = 0, withText = 0;
    for (const QLineEdit *box : window.txtFields) {
        if (!box)
            continue;
        ++boxes;
        const QRect inside = box->geometry().translated(HelpFrameSide, HelpFrameTop).adjusted(3, 3, -3, -3);
        QVERIFY(picture.rect().contains(inside));
        int ink = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                ink += qGray(picture.pixel(x, y)) < 160;
        withText += ink > 3;
    }
    QCOMPARE(boxes, 20);
    QVERIFY2(withText * 4 >= boxes * 3, qPrintable(QStringLiteral("%1 of %2").arg(withText).arg(boxes)));
}

void TestHelpPictures::unitTypePictures_data()
{
    QTest::addColumn<int>("entry");
    for (int n = 1; n <= UnitTypeHelpEntryCount; ++n)
        QTest::addRow("%02d", n) << n;
}

void TestHelpPictures::unitTypePictures()
{
    QFETCH(int, entry);
    const QString path = QStringLiteral(TARVENTO_BANK_BUILD_DIR "/dist/") + UnitTypeHelpPictureFile(entry);
    const BitmapHeader h = readHeader(path);
    QVERIFY2(h.valid, qPrintable(path));
    QCOMPARE(h.bits, 24);
    QVERIFY(h.width > 0 && h.height > 0);
    // Right of the list (5160 twips in), inside the window's inside below
    // its top margin of 120: 391 pixels wide, 401 high for entry 02, 640
    // for entry 06.
    const int maxWidth = (UnitTypeHelpWindowWidth - 90 - 5160) / 15;
    const int maxHeight = (UnitTypeHelpEntryAt(entry).windowHeight - 480 - 120) / 15;
    QCOMPARE(maxWidth, 391);
    if (entry == 2)
        QCOMPARE(maxHeight, 401);
    if (entry == 6)
        QCOMPARE(maxHeight, 640);
    QVERIFY2(h.width <= maxWidth, qPrintable(QString::number(h.width)));
    QVERIFY2(h.height <= maxHeight, qPrintable(QString::number(h.height)));
}

// The unit type help, reading the built picture from an install folder,
// shows it whole inside its window.
void TestHelpPictures::unitTypePictureShownWhole()
{
    const tvtest::TempInstallFolder &folder = *fixture_.install;
    for (int n = 1; n <= UnitTypeHelpEntryCount; ++n) {
        QFile f(QStringLiteral(TARVENTO_BANK_BUILD_DIR "/dist/") + UnitTypeHelpPictureFile(n));
        QVERIFY(f.open(QIODevice::ReadOnly));
        folder.write(UnitTypeHelpPictureFile(n), f.readAll());
    }
    frmHelp05 *w = form<frmHelp05>();
    w->showForm();
    for (int n : {6, 2, 4, 22}) {
        w->List1->setCurrentRow(n - 1);
        PressButton(w->Cmd1);
        QVERIFY(!w->Image1->pixmap().isNull());
        QVERIFY2(w->rect().contains(w->Image1->geometry()), qPrintable(QString::number(n)));
        QVERIFY(!w->Image1->geometry().intersects(w->List1->geometry()));
    }
}

// The scheme of the stream cases is taken from the streams scene: joined as
// an engine run joins them, its data file and engine output read as a
// results file whose streams include a feed, a stream between two units, a
// product and each of the five non-process streams.
void TestHelpPictures::streamsSceneHoldsEveryKindOfStream()
{
    QByteArray joined;
    for (const char *name : {"streams.tvd", "streams-engine-output.tmp"}) {
        QFile f(QStringLiteral(TARVENTO_HELP_SCENES "/") + QLatin1String(name));
        QVERIFY2(f.open(QIODevice::ReadOnly), name);
        joined += f.readAll();
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("streams.tvr"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(joined);
    out.close();

    auto m = std::make_unique<FlowsheetModel>();
    QString why;
    QVERIFY2(ReadResultsFile(path, *m, &why), qPrintable(why));
    bool feed = false, between = false, product = false;
    QSet<QString> nonProcess;
    for (int r = 1; r <= MaxStreamRows; ++r) {
        const float source = m->StreamTable(r, ColStreamSource);
        const float target = m->StreamTable(r, ColStreamTarget);
        if (source == 0 && target == 0)
            continue;
        feed |= source == FeedId(1) && UnitNumberOf(target) >= 1;
        between |= UnitNumberOf(source) >= 1 && UnitNumberOf(target) >= 1;
        product |= UnitNumberOf(source) >= 1 && target == ProductId(1);
        if (UnitNumberOf(source) >= 1 && !NonProcessLabel(target).isEmpty())
            nonProcess << NonProcessLabel(target);
    }
    QVERIFY(feed);
    QVERIFY(between);
    QVERIFY(product);
    QCOMPARE(nonProcess, (QSet<QString>{"PM", "WW", "SW", "WS", "AA"}));
}

TV_GUI_TEST_MAIN(TestHelpPictures)
#include "tst_helppictures.moc"
