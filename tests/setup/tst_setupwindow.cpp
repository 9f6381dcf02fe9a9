/*
 * Drives the installation window with simulated clicks and keys, then compares its look, its
 * messages and the files on disk with what is expected. Places points the medium and install
 * folders at temporary ones and has to exist before the window, which takes its path label from
 * the folder set at construction. Recorder stands in for the message boxes and turns them into a
 * list of strings that told can rebuild for comparison. Both change state shared by the whole
 * process and reset it in their destructors, so they live inside a single test.
 */
#include "SetupFixtures.h"
#include "SetupFolders.h"
#include "SetupMessages.h"
#include "SetupTestMain.h"
#include "SetupTwips.h"
#include "frmInstallation.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace setup;
using namespace setuptest;

namespace {

// Records every beep and box as a line: "beep", "box:<title>:<text>".
class Recorder : public MessageSink {
public:
    // The sink is global and the destructor sets it to null rather than to an earlier one, so two
    // recorders must not overlap: the end of the inner one would silence the outer.
    Recorder() { SetMessageSink(this); }
    ~Recorder() override { SetMessageSink(nullptr); }
    void beep() override { events << QStringLiteral("beep"); }
    void box(const QString &title, const QString &text) override
    {
        // The event is stored before the hook runs, so the hook sees the current box already
        // counted. Passing both strings to a single arg call keeps a percent sign in the title
        // from being taken for a placeholder.
        events << QStringLiteral("box:%1:%2").arg(title, text);
        if (onBox)
            onBox();
    }
    QStringList events;
    // Optional hook that runs while the box would be open, before control goes back to the code
    // that showed it. This lets a test look at the disk at that moment.
    std::function<void()> onBox;
};

// Builds the events expected for the given texts, in order. Each text gives two entries, a beep
// and then its box, so two messages make a list of four.
QStringList told(std::initializer_list<const char *> texts)
{
    QStringList events;
    for (const char *t : texts)
        events << QStringLiteral("beep") << QStringLiteral("box:Setup:%1").arg(QString::fromUtf8(t));
    return events;
}

// The medium and the install folder for one test.
struct Places {
    Medium medium;
    QTemporaryDir parent;
    QString folder = parent.filePath(QStringLiteral("Tarvento"));
    QString previousMedium = SetMediumFolderForTests(medium.path());
    QString previousFolder = SetInstallFolderForTests(folder);
    ~Places()
    {
        // The destructor body runs before the members are destroyed, so the old paths are back in
        // place before the temporary folders are deleted.
        SetMediumFolderForTests(previousMedium);
        SetInstallFolderForTests(previousFolder);
    }
};

} // namespace

class TestSetupWindow : public QObject {
    Q_OBJECT
private slots:
    void windowIsATopLevelWindowWithoutCloseBox()
    {
        Places places;
        frmInstallation w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.objectName(), QStringLiteral("frmInstallation"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Tarvento Program Installation"));
        QVERIFY(w.isWindow());
        // A QDialog would close itself on Escape and pass Enter to a default button, which the key
        // presses further down must not do.
        QVERIFY(!qobject_cast<QDialog *>(&w));
        const Qt::WindowFlags flags = w.windowFlags();
        // CustomizeWindowHint switches off the default title bar hints; without it the platform
        // could add back the buttons that are checked as absent below.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowSystemMenuHint));
        QCOMPARE(w.size(), QSize(TwipsToPx(5535), TwipsToPx(3015)));
        // Equal minimum and maximum sizes keep the user from resizing the window.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!w.windowIcon().isNull());
        for (QPushButton *b : {w.Command1, w.Command2}) {
            QVERIFY(!b->isDefault());
            QVERIFY(!b->autoDefault());
        }

        // Escape and Enter on the window press nothing.
        Recorder recorder;
        w.activateWindow();
        w.setFocus();
        QTest::keyClick(&w, Qt::Key_Escape);
        QTest::keyClick(&w, Qt::Key_Return);
        QVERIFY(w.isVisible());
        QVERIFY(w.Command1->isEnabled());
        QVERIFY(recorder.events.isEmpty());
        QVERIFY(!QFileInfo::exists(places.folder));
    }

    // An empty text marks a picture row. Buttons and pictures carry an invalid colour and 0.0
    // points, which the test never reads because it returns before those checks. Label2 is not
    // listed, since its text depends on the install folder and has its own test.
    void controlsHaveTheirTextsPlacesAndLooks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<double>("points");
        const QColor blue(0, 0, 192), green(0, 128, 0), red(192, 0, 0);
        QTest::newRow("Label0") << "Label0" << "Tarvento installation" << QRect(840, 120, 3855, 495) << blue << 18.0;
        QTest::newRow("Label1") << "Label1"
                                << "Welcome to \"Tarvento\" installation program. \"Tarvento\" will be installed "
                                   "in the following directory:"
                                << QRect(120, 720, 5295, 975) << green << 12.0;
        QTest::newRow("Label3") << "Label3" << "Click \"OK\" button to continue installation"
                                << QRect(240, 2040, 4935, 375) << red << 12.0;
        QTest::newRow("Command2") << "Command2" << "Cancel" << QRect(600, 2520, 1215, 375) << QColor() << 0.0;
        QTest::newRow("Command1") << "Command1" << "OK" << QRect(3720, 2520, 1215, 375) << QColor() << 0.0;
        QTest::newRow("Image1") << "Image1" << "" << QRect(120, 120, 480, 480) << QColor() << 0.0;
        QTest::newRow("Image2") << "Image2" << "" << QRect(4920, 120, 495, 495) << QColor() << 0.0;
    }
    void controlsHaveTheirTextsPlacesAndLooks()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, twips);
        QFETCH(QColor, ink);
        QFETCH(double, points);
        Places places;
        frmInstallation w;
        // The lookup goes by object name, so renaming a control's object breaks its row even when
        // the member keeps its name.
        QWidget *c = w.findChild<QWidget *>(name);
        QVERIFY(c);
        QCOMPARE(c->geometry(), TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        if (auto *b = qobject_cast<QPushButton *>(c)) {
            QCOMPARE(b->text(), text);
            // The button's accessible name repeats its caption, while the description carries the
            // object name. A picture has no caption and uses the object name as its accessible
            // name.
            QCOMPARE(b->accessibleName(), text);
            QCOMPARE(b->accessibleDescription(), name);
            return;
        }
        auto *l = qobject_cast<QLabel *>(c);
        QVERIFY(l);
        if (text.isEmpty()) {
            QVERIFY(!l->pixmap().isNull());
            QCOMPARE(l->accessibleName(), name);
            return;
        }
        QCOMPARE(l->text(), text);
        QCOMPARE(l->palette().color(QPalette::WindowText), ink);
        QVERIFY(l->font().bold());
        // A font set in pixels reports -1 here, so the size has to be set in points.
        QCOMPARE(l->font().pointSizeF(), points);
        QVERIFY(l->alignment() & Qt::AlignHCenter);
        // The whole text fits its place in the chosen font.
        QVERIFY2(TextFits(text, l->font(), l->width(), l->height()), qPrintable(l->font().family()));
    }

    void picturesAreTheirs()
    {
        Places places;
        frmInstallation w;
        // At 15 twips to a pixel, 33 pixels are the 495 twips that the table above gives for this
        // control.
        QCOMPARE(w.Image2->pixmap().size(), QSize(33, 33));
        QCOMPARE(w.Image1->pixmap().size(), QSize(TwipsToPx(480), TwipsToPx(480)));
        // The embedded icon is a real picture, not an empty one.
        const QImage icon = w.Image1->pixmap().toImage();
        QVERIFY(icon.pixelColor(icon.width() / 2, icon.height() / 2).alpha() > 0);
    }

    void pathLabelShowsTheInstallFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("short") << "/home/ann/Tarvento";
        QTest::newRow("long") << "/home/a-user-with-a-rather-long-name/and/some/deeply/nested/folders/for/"
                                 "the/installation/of/Tarvento";
    }
    void pathLabelShowsTheInstallFolder()
    {
        QFETCH(QString, folder);
        const QString previous = SetInstallFolderForTests(folder);
        // The override lasts only while the window is constructed, so the label must take its path
        // then and not look it up later. The folder need not exist.
        frmInstallation w;
        SetInstallFolderForTests(previous);
        const QString full = folder + QLatin1Char('/');
        QCOMPARE(w.Label2->toolTip(), full);
        QCOMPARE(w.Label2->geometry(), TwipsRect(120, 1680, 5295, 375));
        QCOMPARE(w.Label2->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        const QFontMetrics fm(w.Label2->font());
        QVERIFY(fm.horizontalAdvance(w.Label2->text()) <= w.Label2->width());
        // Which branch runs depends on the font of the machine, so both outcomes are accepted. The
        // tooltip has to give the full path in either case.
        if (fm.horizontalAdvance(full) <= w.Label2->width()) {
            QCOMPARE(w.Label2->text(), full);
        } else {
            // Elided in the middle: its start and its end still show.
            QVERIFY(w.Label2->text().contains(QChar(0x2026)));
            QVERIFY(w.Label2->text().startsWith(QStringLiteral("/home/")));
            QVERIFY(w.Label2->text().endsWith(QStringLiteral("Tarvento/")));
        }
    }

    void okInstallsAndSaysSo()
    {
        Places places;
        Recorder recorder;
        frmInstallation w;
        w.show();
        // Nothing is created before the first message is closed.
        bool createdBeforeFirstBox = true;
        recorder.onBox = [&] {
            if (recorder.events.size() == 2)
                createdBeforeFirstBox = QFileInfo::exists(places.folder);
        };
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        // The events are compared directly after the click, with no waiting, so the installation
        // has to finish inside the click handler.
        QCOMPARE(recorder.events,
                 told({frmInstallation::StartMessage, frmInstallation::SuccessMessage}));
        QVERIFY(!createdBeforeFirstBox);
        QVERIFY(!w.Command1->isEnabled());
        QVERIFY(w.Command2->isEnabled());
        QCOMPARE(Folders(places.folder), QStringList({"Data Files", "Results Files"}));
        QCOMPARE(Tree(places.folder), places.medium.expected());
        // A fixed count keeps a shortened expected list from agreeing with an equally short
        // installation.
        QCOMPARE(Tree(places.folder).size(), 93);

        // OK stays disabled; only Cancel closes the window.
        recorder.events.clear();
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QVERIFY(recorder.events.isEmpty());
        QVERIFY(w.isVisible());
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    void failureSaysSoAndChangesNothing_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("earlier installation") << "installed";
        QTest::newRow("missing source file") << "missing";
        QTest::newRow("plain file at the path") << "file";
    }
    void failureSaysSoAndChangesNothing()
    {
        QFETCH(QString, cause);
        Places places;
        if (cause == QLatin1String("installed")) {
            // A real installation is made first and one file is then given other contents, so that
            // copying over it would show up in the comparison with the snapshot.
            QVERIFY(InstallFresh(places.medium.path(), places.folder, true, nullptr));
            WriteFile(QDir(places.folder).filePath(QStringLiteral("PhprChem.dat")), "my own chemicals\r\nEND\r\n");
        } else if (cause == QLatin1String("missing")) {
            QVERIFY(QFile::remove(places.medium.file(QStringLiteral("P07.bmp"))));
        } else {
            WriteFile(places.folder, "plain");
        }
        // Taken after the cause is set up and over the parent, so it also works when the install
        // folder does not exist and reveals anything left beside it. Folders are recorded
        // separately, to catch a new one that holds no file.
        const QMap<QString, QByteArray> before = Tree(places.parent.path());
        const QStringList foldersBefore = Folders(places.parent.path());

        Recorder recorder;
        frmInstallation w;
        w.show();
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        // The start message comes even when the installation is bound to fail; the failure is
        // reported only after it.
        QCOMPARE(recorder.events, told({frmInstallation::StartMessage, frmInstallation::FailureMessage}));
        QVERIFY(!w.Command1->isEnabled());
        QVERIFY(w.Command2->isEnabled());
        QCOMPARE(Tree(places.parent.path()), before);
        QCOMPARE(Folders(places.parent.path()), foldersBefore);

        recorder.events.clear();
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QVERIFY(recorder.events.isEmpty());
        QCOMPARE(Tree(places.parent.path()), before);
    }

    void cancelBeforeOkChangesNothing()
    {
        Places places;
        Recorder recorder;
        frmInstallation w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(recorder.events.isEmpty());
        QVERIFY(!QFileInfo::exists(places.folder));
        QVERIFY(Tree(places.parent.path()).isEmpty());
    }

    void mediumIsTheFolderThatHoldsSetup()
    {
        // With no override set, the medium must be the directory of the running executable, here
        // the test program itself. The earlier value is put back because the setting outlives this
        // test.
        const QString previous = SetMediumFolderForTests(QString());
        QCOMPARE(MediumFolder(), QCoreApplication::applicationDirPath());
        SetMediumFolderForTests(previous);
    }
};

SETUP_GUI_TEST_MAIN(TestSetupWindow)
#include "tst_setupwindow.moc"
