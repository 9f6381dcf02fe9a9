// The help contents and the ten chains of help pages: every chain walked
// forward and back, the buttons and default button by place in the chain,
// sizes, captions and texts, the fit of every text in its label, the close
// box and Escape, and the contents links with a page already open.

#include "GuiTestSupport.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include "gui/help/HelpForms.h"
#include "gui/platform/Forms.h"
#include "gui/platform/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace tv;

namespace {

// The text colour of the contents heading and of every page text except that of frmHelp06c, which
// uses the palette's own colour.
const QColor Green(0, 128, 0);

// The help windows open now, by name.
QStringList openHelpWindows()
{
    // The names are sorted so that tests can compare whole lists whatever order the windows were
    // opened in. Digits sort before capitals, so an expected list reads frmHelp02a, frmHelp04,
    // frmHelpContents.
    QStringList names;
    for (Form *f : Form::openForms())
        if (f->objectName().startsWith(QLatin1String("frmHelp")))
            names << f->objectName();
    names.sort();
    return names;
}

Form *openHelpWindow(const QString &name)
{
    // Looks a window up by its run-time name, for tests that get the name from a data row and so
    // cannot use existingForm with a class. Returns null when no such window is open, which
    // callers check.
    for (Form *f : Form::openForms())
        if (f->objectName() == name)
            return f;
    return nullptr;
}

// Enter while no button has the focus presses the default button.
void pressEnter(Form *f)
{
    // A focused button could take Enter for itself, so focus is dropped first and the key goes to
    // the form, which then has to find its default button.
    if (QWidget *w = f->focusWidget())
        w->clearFocus();
    QTest::keyClick(f, Qt::Key_Return);
}

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// What a page button must look like. "left" is in twips; the top is not stored because it depends
// on the height of the page, and the size is the same for all of them.
struct ButtonWant {
    QString name, caption;
    int left;
    bool isDefault;
};

// The buttons a page has by its place in a chain of n pages.
QList<ButtonWant> buttonsWanted(int k, int n)
{
    // A chain of one page has to be tested first: its page also has k == 0 and would otherwise be
    // expected to show ">>" with nowhere to go.
    if (n == 1)
        return {{"cmdQuit", "Quit", 9960, true}};
    if (k == 0)
        return {{"cmdNext", ">>", 8880, true}, {"cmdQuit", "Quit", 9960, false}};
    // On the last page "<<" moves into the place that ">>" has elsewhere, 8880. On a middle page
    // it stands at 7800, so the places are 1080 twips apart and "Quit" keeps 9960 in every case.
    if (k == n - 1)
        return {{"cmdPrev", "<<", 8880, true}, {"cmdQuit", "Quit", 9960, false}};
    return {{"cmdPrev", "<<", 7800, false}, {"cmdNext", ">>", 8880, true}, {"cmdQuit", "Quit", 9960, false}};
}

// Pages whose text label is named Label2; the others use Label1. The name matters because the walk
// looks the label up by it.
const QStringList TextInLabel2 = {"frmHelp06b", "frmHelp07b", "frmHelp08b", "frmHelp10b"};

} // namespace

// The tests drive the windows through clicks and keys and then compare the list of all open help
// windows, so a window left open or opened by mistake fails a test as surely as a missing one.
class TestHelpPages : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Runs before every test and every data row. The comparisons of open windows hold only if
        // each run starts with none, so begin() and end() must stay paired.
        fixture_.begin(tvtest::NoPictures, QSize(1400, 1000));
    }
    void cleanup()
    {
        fixture_.end();
    }

    void contentsWindow()
    {
        ShowHelpContents();
        frmHelpContents *c = existingForm<frmHelpContents>();
        QVERIFY(c);
        QCOMPARE(c->windowTitle(), QStringLiteral("Help Contents"));
        QCOMPARE(c->size(), QSize(TwipsToPx(5895), TwipsToPx(4935)));
        QVERIFY(c->frame() != c);   // a child of the main window's area
        // The background is compared by palette role and not by a fixed colour, so the check holds
        // under any desktop theme.
        QCOMPARE(c->palette().color(QPalette::Window), QApplication::palette().color(QPalette::HighlightedText));
        // The one-digit numbers carry two leading spaces to line up with "10."; the comparison
        // below is exact, so the spaces count.
        const QStringList links = {"  1. Information about the program",
                                   "  2. Flowsheeting data file preparation",
                                   "  3. Physical properties data selection",
                                   "  4. Feed streams data requirements",
                                   "  5. Processing units selection and data requirements",
                                   "  6. Running \"Tarvento\"",
                                   "  7. Results presentation",
                                   "  8. Physical properties presentation",
                                   "  9. Flowsheeting data modification",
                                   "10. Physical properties data modification"};
        QCOMPARE(c->Label1[0]->text(), QStringLiteral("Help Topics"));
        QCOMPARE(c->Label1[0]->objectName(), QStringLiteral("Label1(0)"));
        QCOMPARE(c->Label1[0]->palette().color(QPalette::WindowText), Green);
        QVERIFY(c->Label1[0]->font().bold());
        QCOMPARE(c->Label1[0]->cursor().shape(), Qt::ArrowCursor);
        for (int i = 1; i <= 10; ++i) {
            QLabel *l = c->Label1[i];
            QCOMPARE(l->text(), links[i - 1]);
            QCOMPARE(l->objectName(), QStringLiteral("Label1(%1)").arg(i));
            // Links are 360 twips apart: link 1 starts at 600 and link 10 at 600 + 360 * 9 = 3840.
            // Its lower edge at 4215 stays above the "Quit" button, which starts at 4320.
            QCOMPARE(l->geometry(), TwipsRect(120, 600 + 360 * (i - 1), 5655, 375));
            QVERIFY(l->font().underline());
            QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0, 0, 192));
            QCOMPARE(l->cursor().shape(), Qt::WhatsThisCursor);
            // The link reads whole in the font the window chose.
            QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->contentsRect().width(),
                     qPrintable(l->text()));
        }
        QCOMPARE(c->cmdQuit->text(), QStringLiteral("Quit"));
        QCOMPARE(c->cmdQuit->geometry(), TwipsRect(2280, 4320, 1335, 495));
        pressEnter(c);   // "Quit" is the default button
        QVERIFY(openHelpWindows().isEmpty());
    }

    void everyPageIsItsOwnWindowClass()
    {
// The macro opens the window of a class and compares its object name with the class name as text.
// openHelpWindows() and openHelpWindow() search by these names, so a page with another name would
// be invisible to the other tests.
#define TV_PAGE(F) QCOMPARE(form<F>()->objectName(), QStringLiteral(#F))
        TV_PAGE(frmHelp01);
        TV_PAGE(frmHelp02a); TV_PAGE(frmHelp02b); TV_PAGE(frmHelp02c); TV_PAGE(frmHelp02d);
        TV_PAGE(frmHelp02e); TV_PAGE(frmHelp02f); TV_PAGE(frmHelp02g); TV_PAGE(frmHelp02h);
        TV_PAGE(frmHelp03a); TV_PAGE(frmHelp03b);
        TV_PAGE(frmHelp04);
        TV_PAGE(frmHelp06a); TV_PAGE(frmHelp06b); TV_PAGE(frmHelp06c);
        TV_PAGE(frmHelp06d); TV_PAGE(frmHelp06e); TV_PAGE(frmHelp06f);
        TV_PAGE(frmHelp07a); TV_PAGE(frmHelp07b); TV_PAGE(frmHelp07c); TV_PAGE(frmHelp07d); TV_PAGE(frmHelp07e);
        TV_PAGE(frmHelp08a); TV_PAGE(frmHelp08b); TV_PAGE(frmHelp08c); TV_PAGE(frmHelp08d);
        TV_PAGE(frmHelp09a); TV_PAGE(frmHelp09b); TV_PAGE(frmHelp09c); TV_PAGE(frmHelp09d); TV_PAGE(frmHelp09e);
        TV_PAGE(frmHelp10a); TV_PAGE(frmHelp10b); TV_PAGE(frmHelp10c); TV_PAGE(frmHelp10d);
#undef TV_PAGE
        QCOMPARE(HelpPageCount(), HelpChainPageCount);
        QCOMPARE(form<frmHelp05>()->objectName(), QStringLiteral("frmHelp05"));
        // The 36 chain pages and frmHelp05, which belongs to no chain, make 37. Opening a page
        // through form() leaves the others open, and the contents window was never opened here.
        QCOMPARE(openHelpWindows().size(), 37);
        // A second touch finds the same window.
        QCOMPARE(form<frmHelp07c>(), existingForm<frmHelp07c>());
    }

    void walkEveryChain_data()
    {
        // One row per chain. Topic 5 has none, because its link opens the single window frmHelp05,
        // which contentsButtonsAndHeading covers.
        QTest::addColumn<int>("topic");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("captions");   // one for all, or one per page
        QTest::addColumn<QList<int>>("heights");     // client heights; one for all, or one per page
        QTest::addColumn<int>("lastStep");           // the steps number 1 to lastStep across the chain

        QTest::newRow("1") << 1 << QStringList{"frmHelp01"} << QStringList{"Information about the program"}
                           << QList<int>{7215} << 5;
        QTest::newRow("2") << 2
                           << QStringList{"frmHelp02a", "frmHelp02b", "frmHelp02c", "frmHelp02d", "frmHelp02e",
                                          "frmHelp02f", "frmHelp02g", "frmHelp02h"}
                           << QStringList{"Flowsheeting data file preparation"}
                           << QList<int>{7575, 7215, 7215, 7215, 7215, 7215, 7215, 7215} << 12;
        QTest::newRow("3") << 3 << QStringList{"frmHelp03a", "frmHelp03b"}
                           << QStringList{"Physical properties data selection"} << QList<int>{7215} << 6;
        QTest::newRow("4") << 4 << QStringList{"frmHelp04"} << QStringList{"Feed streams data requirements"}
                           << QList<int>{7215} << 7;
        QTest::newRow("6") << 6
                           << QStringList{"frmHelp06a", "frmHelp06b", "frmHelp06c", "frmHelp06d", "frmHelp06e",
                                          "frmHelp06f"}
                           << QStringList{"Running Tarvento"} << QList<int>{7215} << 8;
        QTest::newRow("7") << 7
                           << QStringList{"frmHelp07a", "frmHelp07b", "frmHelp07c", "frmHelp07d", "frmHelp07e"}
                           << QStringList{"Results presentation"} << QList<int>{7095, 7215, 7215, 7215, 7215} << 7;
        QTest::newRow("8") << 8 << QStringList{"frmHelp08a", "frmHelp08b", "frmHelp08c", "frmHelp08d"}
                           << QStringList{"Results presentation"} << QList<int>{7095, 7215, 7215, 7215} << 4;
        QTest::newRow("9") << 9
                           << QStringList{"frmHelp09a", "frmHelp09b", "frmHelp09c", "frmHelp09d", "frmHelp09e"}
                           << QStringList{"Flowsheeting data modification"} << QList<int>{7215} << 6;
        // Four captions are given instead of one because the second page's caption is not the same
        // string as the others, and the comparison is exact.
        QTest::newRow("10") << 10 << QStringList{"frmHelp10a", "frmHelp10b", "frmHelp10c", "frmHelp10d"}
                            << QStringList{"Physical properties data modification",
                                           "Physical propertries data modification",
                                           "Physical properties data modification",
                                           "Physical properties data modification"}
                            << QList<int>{7095, 7215, 7215, 7215} << 5;
    }

    void walkEveryChain()
    {
        QFETCH(int, topic);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, heights);
        QFETCH(int, lastStep);
        const int n = pages.size();
        // A list with one entry applies to every page; otherwise the entry at the page's own index
        // counts, so a longer list needs one entry for each page.
        auto captionOf = [&](int k) { return captions.size() == 1 ? captions[0] : captions[k]; };
        auto heightOf = [&](int k) { return heights.size() == 1 ? heights[0] : heights[k]; };

        // The one page open, checked against its place in the chain.
        QList<int> steps;
        // Returns the page, or null after a warning that names it. QVERIFY cannot be used in here,
        // as it leaves by a plain return while this lambda returns a pointer. Each call also adds
        // the page's step numbers to "steps", so the number and order of calls matter.
        auto check = [&](int k) -> Form * {
            const QStringList open = openHelpWindows();
            // Exactly one help window may be open. This catches a move that fails to close the
            // page it came from, and a contents window that stayed open after its link was
            // clicked.
            if (open != QStringList{pages[k]}) {
                qWarning("open: %s, wanted %s", qPrintable(open.join(',')), qPrintable(pages[k]));
                return nullptr;
            }
            auto *p = qobject_cast<HelpPageForm *>(openHelpWindow(pages[k]));
            if (!p)
                return nullptr;
            const int h = heightOf(k);
            // The window is 90 twips wider and 480 higher than its client area: a client height of
            // 7215 makes a window height of 7695. The page must also be the active window, or
            // Enter would be tried on a page the user does not have in front.
            bool ok = p->windowTitle() == captionOf(k) && p->size() == QSize(TwipsToPx(11025), TwipsToPx(h))
                      && p->windowWidthTwips() == 11115 && p->windowHeightTwips() == h + 480
                      && FormArea()->activeSubWindow() == p->frame()
                      && p->palette().color(QPalette::Window)
                             == QApplication::palette().color(QPalette::HighlightedText);
            // The text and its look.
            const QString label = TextInLabel2.contains(pages[k]) ? "Label2" : "Label1";
            ok = ok && p->Text && p->Text->objectName() == label && p->findChild<QLabel *>(label) == p->Text
                 && p->Text->wordWrap() && p->Text->x() == TwipsToPx(120) && p->Text->y() == TwipsToPx(120)
                 && p->Text->font().family() == NearestFamily("MS Sans Serif");
            const QColor ink = p->Text->palette().color(QPalette::WindowText);
            ok = ok && (pages[k] == "frmHelp06c" ? ink == QApplication::palette().color(QPalette::WindowText)
                                                 : ink == Green);
            // The buttons by place.
            const QList<ButtonWant> want = buttonsWanted(k, n);
            const QList<QPushButton *> have = p->findChildren<QPushButton *>();
            // Equal counts together with a match for every wanted name rule out extra buttons,
            // such as a ">>" left on the last page.
            ok = ok && have.size() == want.size();
            for (const ButtonWant &b : want) {
                auto *button = p->findChild<QPushButton *>(b.name);
                // The buttons hang from the lower edge, so their top follows the page height: 7215
                // - 495 = 6720, and with a height of 375 they end 120 twips above the bottom.
                ok = ok && button && button->text() == b.caption
                     && button->geometry() == TwipsRect(b.left, h - 495, 975, 375);
            }
            // Only a number at the very start of a line, followed by a point and a space, counts
            // as a step. "Steps for flowsheeting data file preparation:" adds nothing, while "1.
            // Click on sub menu" adds 1.
            const QRegularExpression step(QStringLiteral("^(\\d+)\\. "));
            for (const QString &line : p->Text->text().split('\n')) {
                const QRegularExpressionMatch m = step.match(line);
                if (m.hasMatch())
                    steps << m.captured(1).toInt();
            }
            if (!ok)
                qWarning("page %s differs", qPrintable(pages[k]));
            return ok ? p : nullptr;
        };
        auto button = [](Form *p, const char *name) { return p->findChild<QPushButton *>(name); };

        ShowHelpContents();
        // Label1[0] is the heading, so the index of a link is its topic number and needs no shift.
        click(existingForm<frmHelpContents>()->Label1[topic]);
        QVERIFY(!existingForm<frmHelpContents>());

        // Forward with Enter: ">>" is the default while a next page exists.
        for (int k = 0; k + 1 < n; ++k) {
            Form *p = check(k);
            QVERIFY(p);
            pressEnter(p);
        }
        Form *last = check(n - 1);
        QVERIFY(last);
        // Steps must run on across pages with no gap, repeat or change of order. In topic 2,
        // frmHelp02a gives 1, frmHelp02b gives 2 to 4 and frmHelp02c gives 5. This has to be
        // compared now, before the walk back adds the same numbers again.
        QList<int> wantSteps;
        for (int s = 1; s <= lastStep; ++s)
            wantSteps << s;
        QCOMPARE(steps, wantSteps);

        // A one-page topic has no page n - 2 to go back to, so it takes its own branch.
        if (n == 1) {
            pressEnter(last);   // "Quit" is the default of a one-page topic
        } else {
            // On the last page the default goes back one page.
            pressEnter(last);
            steps.clear();
            Form *p = check(n - 2);
            QVERIFY(p);
            // Returns to the last page, so the loop below walks the whole chain backwards and
            // tests "<<" on every page but the first.
            click(button(p, "cmdNext"));
            // Back to the first page with "<<", then "Quit".
            for (int k = n - 1; k > 0; --k) {
                p = check(k);
                QVERIFY(p);
                click(button(p, "cmdPrev"));
            }
            p = check(0);
            QVERIFY(p);
            click(button(p, "cmdQuit"));
        }
        // Both branches left by "Quit", which closes the page and brings the contents back; the
        // close box, tested further down, does not.
        QCOMPARE(openHelpWindows(), QStringList{"frmHelpContents"});
    }

    void pageTexts_data()
    {
        // Texts are compared character by character, including line breaks and the space some
        // lines have at the end, so an edit to a page listed here must be made in both places.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        QTest::newRow("frmHelp01")
            << "frmHelp01"
            << "\"Tarvento\" is a flow-sheeting computer program, which provides the user with:\n"
               "1. The ability to perform mass and energy balances calculations, mainly for units processing "
               "agricultural products, with the least input data requirements.\n"
               "2. A user-friendly environment for data introduction and results presentation.\n"
               "3. An internal data bank for the most widely used chemical compounds and many agricultural "
               "products existing in industries, where there are processes causing changes in concentrations of "
               "soluble or suspended solids. \n"
               "4. The ability for the user to feed the program with his own physical properties data or to "
               "modify the existing ones.\n"
               "5. A desktop environment, which enables the user to use all its conveniences.";
        QTest::newRow("frmHelp02a") << "frmHelp02a"
                                    << "Steps for flowsheeting data file preparation: \n"
                                       "1. Click on sub menu \"Flowsheeting Data File Preparation\" of menu \"File\".";
        QTest::newRow("frmHelp02b")
            << "frmHelp02b"
            << "2. From \"Components Selection\" form, select the type of components existing in flow diagram "
               "(chemical compounds or agricultural products).\n"
               "3. From the specific physical properties form, select the required components, existing in the "
               "flow diagram. Up to 14 components is allowed to be selected. (see \"Physical properties data "
               "selection\" in Help Topics).\n"
               "4. Click on \"End of Selection\" button in \"Components Selection\" form, when components "
               "selection is finished.";
        QTest::newRow("frmHelp02c")
            << "frmHelp02c"
            << "5. Write a title and select a number of feed streams to the flow diagram in the \"Block Flow "
               "Diagram Preparation and Units Selection\" form, which appears. Up to 9 feed streams are allowed.";
        QTest::newRow("frmHelp02d")
            << "frmHelp02d"
            << "6. Select the required unit types, from the unit types list. Up to 10 units is allowed to be "
               "selected. When the units selection is finished, click \"End of Units Selection\" button. (see "
               "\"Processing units selection and data requirements\" in Help Topics).";
        QTest::newRow("frmHelp04") << "frmHelp04"
                                   << "The required feed streams data are:\n1. Feed stream number.\n"
                                      "2. Destination unit number.\n3. Feed stream phase. \n"
                                      "4. Feed stream temperature.\n5. Feed stream pressure.\n"
                                      "6. Feed stream enthalpy.\n7. Flow rate of each component in the feed stream.";
        QTest::newRow("frmHelp06d")
            << "frmHelp06d"
            << "5. Follow the instructions of \"Program running information\" form, which appears, by clicking on "
               "\"Tarvento\" icon, existing on the wallpaper or the programs bar. ";
        QTest::newRow("frmHelp08d")
            << "frmHelp08d" << "4. The required component's physical properties data will appear in the "
                               "corresponding form.";
        QTest::newRow("frmHelp09a") << "frmHelp09a"
                                    << "To start modification of flowsheeting data:\n"
                                       "1. Click on sub menu \"Flowsheeting Data\" of menu \"Edit\". ";
        QTest::newRow("frmHelp10d")
            << "frmHelp10d"
            << "4. If the required component name does not exist in list, then \"Add\" button will allow the user "
               "to add it in the list and to introduce the required physical properties data. \n"
               "5. Otherwise, if the required component name exists in list, the \"Delete\" or \"Update\" button "
               "will allow the user to delete it from the list or to modify its physical properties data, "
               "existing in the data bank.";
    }

    void pageTexts()
    {
        QFETCH(QString, page);
        QFETCH(QString, text);
        // The temporary byte array lives until the end of this statement, so the pointer passed to
        // HelpPageIndex() stays valid during the call.
        HelpPageForm *p = ShowHelpPage(HelpPageIndex(page.toLatin1().constData()));
        QVERIFY(p);
        QCOMPARE(p->objectName(), page);
        QCOMPARE(p->Text->text(), text);
        // Without a fixed plain format a QLabel guesses from the content whether it is rich text,
        // and rich text would fold the line breaks between the steps.
        QCOMPARE(p->Text->textFormat(), Qt::PlainText);
    }

    void noTextNamesAnotherPlatform()
    {
        // Goes through the page table itself, so a page added there is checked without a change to
        // this test.
        for (int i = 0; i < HelpPageCount(); ++i) {
            HelpPageForm *p = ShowHelpPage(i);
            QVERIFY(!p->Text->text().contains(QLatin1String("Microsoft")));
            QVERIFY(!p->Text->text().contains(QLatin1String("Widows")));
        }
    }

    void textFitsItsLabel_data()
    {
        QTest::addColumn<int>("page");
        for (int i = 0; i < HelpPageCount(); ++i)
            QTest::newRow(HelpPages()[i].name) << i;
    }

    void textFitsItsLabel()
    {
        QFETCH(int, page);
        HelpPageForm *p = ShowHelpPage(page);
        QLabel *l = p->Text;
        const HelpPageRow &s = HelpPages()[page];
        QCOMPARE(l->geometry(), TwipsRect(120, 120, s.textWidth, s.textHeight));
        const QRect room = l->contentsRect();
        // The width is that of the label and the height is made far larger than needed, so the
        // text wraps as it does on screen but can grow downwards freely. The height it then takes
        // is compared with the room there is.
        const QRect used = QFontMetrics(l->font()).boundingRect(QRect(0, 0, room.width(), 100000),
                                                                Qt::TextWordWrap | Qt::AlignLeft, l->text());
        QVERIFY2(used.height() <= room.height(),
                 qPrintable(QStringLiteral("%1 of %2 px").arg(used.height()).arg(room.height())));
        // Asks the label itself as a second measure, since its own layout may need more than the
        // bare font metrics say.
        QVERIFY(l->heightForWidth(l->width()) <= l->height());
        // The page buttons read whole too.
        for (QPushButton *b : p->findChildren<QPushButton *>())
            QVERIFY(QFontMetrics(b->font()).horizontalAdvance(b->text()) < b->width());
        // The picture places stand empty at their places and sizes.
        for (const HelpPicturePlace &pic : s.pictures) {
            // The places are found by name and must exist even with no picture to show. Their
            // accessible name is the same as their object name.
            auto *img = p->findChild<QLabel *>(pic.name);
            QVERIFY(img);
            QCOMPARE(img->geometry(), TwipsRect(pic.left, pic.top, pic.width, pic.height));
            QVERIFY(img->pixmap().isNull());
            QCOMPARE(img->accessibleName(), QString::fromLatin1(pic.name));
        }
    }

    void closeBoxAndEscape_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("contents") << "frmHelpContents";
        QTest::newRow("one-page topic") << "frmHelp01";
        QTest::newRow("first of a chain") << "frmHelp02a";
        QTest::newRow("middle of a chain") << "frmHelp06c";
        QTest::newRow("last of a chain") << "frmHelp10d";
        QTest::newRow("unit type help") << "frmHelp05";
    }

    void closeBoxAndEscape()
    {
        QFETCH(QString, window);
        // The contents and frmHelp05 are not among the chain pages, so each has its own way of
        // being opened; the other rows go through the page table by name.
        if (window == "frmHelpContents")
            ShowHelpContents();
        else if (window == "frmHelp05")
            ShowHelpTopic(5);
        else
            ShowHelpPage(HelpPageIndex(window.toLatin1().constData()));
        Form *f = openHelpWindow(window);
        QVERIFY(f);
        // No button answers Escape.
        QTest::keyClick(f, Qt::Key_Escape);
        QCOMPARE(openHelpWindows(), QStringList{window});
        QVERIFY(f->frame()->isVisible());
        // The close box closes this window alone and shows no other.
        f->frame()->close();
        // A deletion put off with deleteLater() waits for the event loop, which does not run
        // between these lines. It is carried out here so that the check sees the state after the
        // window is really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(openHelpWindows().isEmpty());
    }

    void closeBoxLeavesTheOtherHelpWindows()
    {
        // The page is opened first and the contents beside it, which leaves the page open. Closing
        // the page must then take away that one window and nothing else.
        ShowHelpPage(HelpPageIndex("frmHelp03b"));
        ShowHelpContents();
        existingForm<frmHelp03b>()->frame()->close();
        QCOMPARE(openHelpWindows(), QStringList{"frmHelpContents"});
    }

    void contentsButtonsAndHeading()
    {
        ShowHelpContents();
        click(existingForm<frmHelpContents>()->Label1[0]);   // the heading
        // A click on the heading closes the contents without opening a topic, so the window has to
        // be shown again before each of the next steps.
        QVERIFY(openHelpWindows().isEmpty());
        ShowHelpContents();
        click(existingForm<frmHelpContents>()->cmdQuit);
        QVERIFY(openHelpWindows().isEmpty());
        ShowHelpContents();
        click(existingForm<frmHelpContents>()->Label1[5]);
        QCOMPARE(openHelpWindows(), QStringList{"frmHelp05"});
        click(existingForm<frmHelp05>()->cmdQuit);
        // The link had closed the contents, so the window found here was opened again by the
        // "Quit" of frmHelp05.
        QCOMPARE(openHelpWindows(), QStringList{"frmHelpContents"});
    }

    void linkToTheOpenPageBringsItToTheFront()
    {
        ShowHelpContents();
        click(existingForm<frmHelpContents>()->Label1[2]);
        // A QPointer turns null when its window is destroyed. A plain pointer could not tell the
        // old window from a new one that happened to get the same address.
        QPointer<frmHelp02a> page = existingForm<frmHelp02a>();
        QVERIFY(page);
        // Moves the window to a place of the test's own choosing; finding it there again after the
        // second click shows that the page was raised and not laid out afresh.
        page->frame()->move(40, 30);
        // The contents beside the open page.
        ShowHelpContents();
        QCOMPARE(openHelpWindows(), (QStringList{"frmHelp02a", "frmHelpContents"}));
        QCOMPARE(FormArea()->activeSubWindow(), existingForm<frmHelpContents>()->frame());
        click(existingForm<frmHelpContents>()->Label1[2]);
        // Any deletion still waiting is carried out before the pointer is tested; otherwise a page
        // already given up would still look alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(page);   // the same window, not made again
        QCOMPARE(existingForm<frmHelp02a>(), page.data());
        QCOMPARE(page->frame()->pos(), QPoint(40, 30));
        QCOMPARE(FormArea()->activeSubWindow(), page->frame());
        QCOMPARE(openHelpWindows(), QStringList{"frmHelp02a"});

        // Another topic's link opens its page beside it.
        ShowHelpContents();
        click(existingForm<frmHelpContents>()->Label1[4]);
        QCOMPARE(openHelpWindows(), (QStringList{"frmHelp02a", "frmHelp04"}));
        QCOMPARE(FormArea()->activeSubWindow(), existingForm<frmHelp04>()->frame());
    }

    void aPageShownAgainStartsAsDesigned()
    {
        ShowHelpPage(HelpPageIndex("frmHelp07a"));
        // ">>" closes frmHelp07a, so "<<" has to open it again. The two pages differ in height,
        // 7095 against 7215 twips, so a page that took over the size of the one before it would be
        // noticed.
        click(existingForm<frmHelp07a>()->cmdNext);
        QCOMPARE(openHelpWindows(), QStringList{"frmHelp07b"});
        QCOMPARE(existingForm<frmHelp07b>()->size(), QSize(TwipsToPx(11025), TwipsToPx(7215)));
        QVERIFY(!existingForm<frmHelp07a>());
        click(existingForm<frmHelp07b>()->cmdPrev);
        QCOMPARE(existingForm<frmHelp07a>()->size(), QSize(TwipsToPx(11025), TwipsToPx(7095)));
    }

private:
    // One fixture serves the whole class and is started and ended around each test, instead of
    // being built anew.
    tvtest::WindowFixture fixture_;
};

TV_GUI_TEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
