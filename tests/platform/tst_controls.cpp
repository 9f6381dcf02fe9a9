/*
 * Builds one window from a table of rows and checks the controls that come out of it: their names,
 * places, styles, fonts, colours, key handling and the texts assistive tools read. BuildControls
 * turns each row into a widget, stores it in the member the row points to and names it, so tests
 * reach a control by member or by object name. Colours are checked twice, in the palette and in
 * the pixels of a grabbed image. The fixture's begin and end enclose each test, and tests that
 * change a control do not change it back themselves.
 */
#include "gui/platform/Controls.h"
#include "gui/platform/Twips.h"
#include "GuiTestSupport.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <memory>

using namespace tv;

namespace {

// The two inks lie far apart, 128 in each channel or 384 in sum, so the pixel count below, with
// its tolerance of 40, cannot take one for the other.
const QRgb Green = qRgb(0, 128, 0);
const QRgb Purple = qRgb(128, 0, 128);

// One of every kind, as a window declares them.
class frmKinds : public Form {
    Q_OBJECT
public:
    frmKinds() : Form(QStringLiteral("frmKinds"), 6000, 4000)
    {
        // The window's font is set before the rows are built. Label1, which asks for bold but
        // names no family, is later expected to have this font in bold.
        setFont(WindowFont());
        // Shared by Label1 and LblDest; the latter adds the question pointer to it and still gets
        // the green ink.
        const Look caption = Look(Bold).withInk(Green);
        // A row holds the address of the member to fill, the name, an index if the control belongs
        // to an array, a caption where the row gives one, the place in twips as x, y, width and
        // height, and the look. Name and index make the object name: "LblDest" with 2 becomes
        // "LblDest(2)". The member's type decides the class, so similar rows can give a QLabel or
        // a ClickLabel. The order of rows matters as well, because the Tab order must follow it.
        BuildControls(this,
                      {
                          {&Image1, "Image1", "", {120, 120, 480, 480}},
                          {&Label1, "Label1", "Feed Number", {720, 120, 1500, 255}, caption},
                          {&LblUnit, "LblUnit", "\u00B0K", {2280, 120, 600, 255}, Look().withFont("Arial Narrow")},
                          {&LblDest, "LblDest", 2, "Destination", {120, 720, 1500, 255}, caption | QuestionPointer},
                          {&ImgUnit, "ImgUnit", 3, "", {120, 1080, 480, 480}},
                          {&TxtFields[1], "TxtFields", 1, "", {720, 720, 1095, 285}, Look(Disabled | AlignRight)},
                          {&TxtFields[3], "TxtFields", 3, " 12", {720, 1080, 1095, 285}, Look(ReadOnly)},
                          {&List1, "List1", {2280, 720, 1500, 900}},
                          {&Combo1, "Combo1", "typed", {2280, 1680, 1500, 315}, Look(Bold).withInk(Green)},
                          {&Option1, "Option1", 0, "Solid", {120, 2160, 1200, 255}, Look(Checked).withInk(Purple)},
                          {&Option2, "Option1", 1, "Liquid", {1440, 2160, 1200, 255}},
                          {&Check1, "Check1", "Non-Cond. Gas", {2760, 2160, 1500, 255}, Look(Hidden)},
                          {&Line1, "Line1", "", {120, 2520, 4320, 0}, Look(Line).withInk(qRgb(128, 128, 128))},
                          {&CmdOK, "CmdOK", "OK", {120, 3000, 1095, 375}, Look(DefaultButton)},
                          {&CmdCancel, "CmdCancel", "Cancel", {1320, 3000, 1095, 375}, Look(CancelButton)},
                          {&LblHead, "LblHead", "A heading of two lines", {4200, 120, 1500, 615},
                           Look(AlignCentre | WordWrap | AlignTop | Bordered).withFont("MS Sans Serif", 9.75)},
                          {&LblBoth, "LblBoth", "F1", {4200, 840, 600, 255}, Look().withInk(Purple).withPaper(Green)},
                          {&CmdInked, "CmdInked", "Data Completion", {2520, 3000, 1815, 375},
                           Look(Disabled).withInk(Purple)},
                      },
                      this);
    }
    // These pointers have no value until BuildControls has filled them in the constructor. A new
    // member needs a row of its own before a test may use it.
    QLabel *Image1, *Label1, *LblUnit, *LblHead, *LblBoth;
    ClickLabel *LblDest, *ImgUnit;
    // Starts as nulls because the rows fill only elements 1 and 3; membersGetTheirControls checks
    // that element 2 is still null.
    QLineEdit *TxtFields[4] = {};
    QListWidget *List1;
    QComboBox *Combo1;
    // Option2 is the second element of the array Option1, so its object name is "Option1(1)" and
    // not the member's name.
    QRadioButton *Option1, *Option2;
    QCheckBox *Check1;
    QFrame *Line1;
    QPushButton *CmdOK, *CmdCancel, *CmdInked;
};

// The colour a control draws `role` with in its present state.
QColor drawn(const QWidget *w, QPalette::ColorRole role)
{
    // A palette keeps separate colours for each state, so the group has to be chosen from the
    // state at the time of the call. An enabled control is read from the Active group, whether or
    // not its window has the focus.
    return w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, role);
}

// The pixels of a control, as drawn, that are near `colour`.
int inkPixels(QWidget *w, QRgb colour)
{
    const QImage img = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            // Adds 1 for a pixel whose three channel differences sum to less than 40, which lets
            // in slightly blended edges of letters. Against Green (0, 128, 0), a pixel (10, 138,
            // 10) differs by 30 and counts, while (20, 148, 20) differs by 60 and does not.
            n += qAbs(qRed(c) - qRed(colour)) + qAbs(qGreen(c) - qGreen(colour)) + qAbs(qBlue(c) - qBlue(colour)) < 40;
        }
    return n;
}

// The contrast ratio of two colours by their relative luminance (WCAG 2).
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // Taking the larger luminance over the smaller makes the order of the arguments irrelevant.
    // Equal colours give 1, black and white give 1.05 / 0.05 = 21.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

} // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after each test function, and for a data-driven one
    // around each row, also when the test has failed.
    void init() { fixture_.begin(); }
    void cleanup() { fixture_.end(); }

    void rowsMakeNamedControlsAtTheirTwips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        // The rectangle only carries four numbers in twips here; the test converts them to pixels
        // before comparing.
        QTest::addColumn<QRect>("twips");
        QTest::newRow("picture") << "Image1" << "QLabel" << QRect(120, 120, 480, 480);
        QTest::newRow("label") << "Label1" << "QLabel" << QRect(720, 120, 1500, 255);
        QTest::newRow("clickable label of an array") << "LblDest(2)" << "tv::ClickLabel" << QRect(120, 720, 1500, 255);
        QTest::newRow("clickable picture of an array") << "ImgUnit(3)" << "tv::ClickLabel" << QRect(120, 1080, 480, 480);
        QTest::newRow("box of an array") << "TxtFields(1)" << "QLineEdit" << QRect(720, 720, 1095, 285);
        QTest::newRow("other box of the array") << "TxtFields(3)" << "QLineEdit" << QRect(720, 1080, 1095, 285);
        QTest::newRow("list") << "List1" << "QListWidget" << QRect(2280, 720, 1500, 900);
        QTest::newRow("combo box") << "Combo1" << "QComboBox" << QRect(2280, 1680, 1500, 315);
        QTest::newRow("option of an array") << "Option1(0)" << "QRadioButton" << QRect(120, 2160, 1200, 255);
        QTest::newRow("check box") << "Check1" << "QCheckBox" << QRect(2760, 2160, 1500, 255);
        QTest::newRow("button") << "CmdOK" << "QPushButton" << QRect(120, 3000, 1095, 375);
    }
    void rowsMakeNamedControlsAtTheirTwips()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QRect, twips);
        frmKinds *w = form<frmKinds>();
        // Only direct children are searched and exactly one must match, which proves that the name
        // is unique and that the window itself is the parent. The size check also protects the
        // first() calls below.
        const QList<QWidget *> found = w->findChildren<QWidget *>(name, Qt::FindDirectChildrenOnly);
        QCOMPARE(found.size(), 1);
        // className() names the exact class, with its namespace, so a derived class does not pass
        // for its base.
        QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
        // Goes through the same twips conversion as other code in pixels, so the check holds at
        // whatever scale TwipsRect applies.
        QCOMPARE(found.first()->geometry(), TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    }

    void membersGetTheirControls()
    {
        frmKinds *w = form<frmKinds>();
        QCOMPARE(w->TxtFields[1]->objectName(), QStringLiteral("TxtFields(1)"));
        QCOMPARE(w->TxtFields[3]->objectName(), QStringLiteral("TxtFields(3)"));
        QCOMPARE(w->TxtFields[2], nullptr);
        QCOMPARE(w->Option2->objectName(), QStringLiteral("Option1(1)"));
        // The leading blank of the row's text must be kept, not trimmed.
        QCOMPARE(w->TxtFields[3]->text(), QStringLiteral(" 12"));
        // For a combo box the row's caption becomes the typed text, although its list is empty.
        QCOMPARE(w->Combo1->currentText(), QStringLiteral("typed"));
        QCOMPARE(IndexedName("LblF", 0), QStringLiteral("LblF(0)"));
        // A negative index means that the control is in no array; 0 is a real index and is written
        // out.
        QCOMPARE(IndexedName("LblF", -1), QStringLiteral("LblF"));
    }

    // Text and background colours of one control keep each other, also when
    // code changes one of them later.
    void inkAndPaperTogether()
    {
        frmKinds *w = form<frmKinds>();
        QCOMPARE(w->LblBoth->palette().color(QPalette::WindowText).rgb(), Purple);
        QCOMPARE(w->LblBoth->palette().color(QPalette::Window).rgb(), Green);
        // Each setter is followed by a check of the colour it was not asked to change. Both
        // colours live in one palette, so a setter that started from a fresh palette would lose
        // the other one.
        SetPaper(w->LblBoth, qRgb(255, 255, 0));
        QCOMPARE(w->LblBoth->palette().color(QPalette::WindowText).rgb(), Purple);
        SetInk(w->LblBoth, Green);
        QCOMPARE(w->LblBoth->palette().color(QPalette::Window).rgb(), qRgb(255, 255, 0));
        QCOMPARE(w->LblBoth->palette().color(QPalette::WindowText).rgb(), Green);
        // Another control of the first colours is not touched by those changes.
        QCOMPARE(w->Option1->palette().color(QPalette::WindowText).rgb(), Purple);
    }

    void stylesOfARow()
    {
        frmKinds *w = form<frmKinds>();
        // Nothing is visible before its window is shown, so without this call the check on Check1
        // would pass even if the Hidden style did nothing.
        w->showForm();
        QVERIFY(!w->TxtFields[1]->isEnabled());
        QVERIFY(w->TxtFields[1]->alignment() & Qt::AlignRight);
        QVERIFY(w->TxtFields[3]->isReadOnly());
        QVERIFY(!w->TxtFields[1]->isReadOnly());
        QVERIFY(w->Option1->isChecked());
        QVERIFY(!w->Option2->isChecked());
        QVERIFY(!w->Check1->isVisible());
        QCOMPARE(w->LblDest->cursor().shape(), Qt::WhatsThisCursor);
        // AlignCentre is horizontal only and AlignTop replaces the vertical centring; Label1 below
        // shows the default, left and vertically centred.
        QCOMPARE(w->LblHead->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        QVERIFY(w->LblHead->wordWrap());
        QCOMPARE(w->LblHead->frameShape(), QFrame::Box);
        QCOMPARE(w->Label1->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        // The combo box keeps its list as it is and completes nothing.
        QVERIFY(w->Combo1->isEditable());
        QCOMPARE(w->Combo1->insertPolicy(), QComboBox::NoInsert);
        QCOMPARE(w->Combo1->completer(), nullptr);
        // Buttons: only the window gives Enter to its default button.
        QVERIFY(!w->CmdOK->autoDefault());
        // Return is sent to a text box, not to the button, so the click can only come from the
        // window's handling of its default button. TxtFields(3) is used because TxtFields(1) is
        // disabled and takes no keys.
        int ok = 0;
        OnEvent(w->CmdOK, &QPushButton::clicked, w, [&] { ++ok; });
        QTest::keyClick(w->TxtFields[3], Qt::Key_Return);
        QCOMPARE(ok, 1);
    }

    void escapePressesTheCancelButton()
    {
        frmKinds *w = form<frmKinds>();
        w->showForm();
        int cancels = 0;
        OnEvent(w->CmdCancel, &QPushButton::clicked, w, [&] { ++cancels; });
        // As with Return, the key goes to a text box, and the cancel button must be clicked
        // exactly once.
        QTest::keyClick(w->TxtFields[3], Qt::Key_Escape);
        QCOMPARE(cancels, 1);
    }

    void tabOrderIsRowOrder()
    {
        frmKinds *w = form<frmKinds>();
        QStringList order;
        QWidget *start = w->TxtFields[1];
        QWidget *x = start;
        // The focus chain is a ring, so the walk ends on coming back to the start. The limit of 20
        // names, above the 18 rows of the window, is a second way out.
        do {
            // The chain also holds inner widgets, such as the list's viewport and the combo box's
            // line edit; these have other parents and are left out.
            if (x->parentWidget() == w)
                order << x->objectName();
            x = x->nextInFocusChain();
        } while (x != start && order.size() < 20);
        // The chain includes controls whatever their state, so the disabled TxtFields(1) is in it
        // too. Only the first five names are compared.
        QCOMPARE(order.mid(0, 5), (QStringList{"TxtFields(1)", "TxtFields(3)", "List1", "Combo1", "Option1(0)"}));
    }

    void fontsAndColours()
    {
        frmKinds *w = form<frmKinds>();
        // Expected families go through NearestFamily like the controls' own, so the test does not
        // depend on these fonts being installed.
        const QString sans = NearestFamily(QStringLiteral("MS Sans Serif"));
        const QString narrow = NearestFamily(QStringLiteral("Arial Narrow"));
        QCOMPARE(w->font().family(), sans);
        // Bold without a family: the window's font, bold.
        QCOMPARE(w->Label1->font().family(), sans);
        QVERIFY(w->Label1->font().bold());
        // The size comes from the window's font; asking for bold must not change it.
        QCOMPARE(w->Label1->font().pointSizeF(), 8.25);
        // A look that names a family but no size gets 8.25 points, as the comparison with
        // ProgramFont further down confirms. LblHead gives its own 9.75.
        QCOMPARE(w->LblUnit->font().family(), narrow);
        QVERIFY(!w->LblUnit->font().bold());
        QCOMPARE(w->LblHead->font().pointSizeF(), 9.75);
        QVERIFY(!w->TxtFields[1]->font().bold());
        QCOMPARE(w->Label1->palette().color(QPalette::WindowText), QColor(Green));
        QCOMPARE(w->LblDest->palette().color(QPalette::WindowText), QColor(Green));
        // An option's ink has to be in both text roles, ButtonText here and WindowText in the next
        // check.
        QCOMPARE(w->Option1->palette().color(QPalette::ButtonText), QColor(Purple));
        QCOMPARE(w->Option1->palette().color(QPalette::WindowText), QColor(Purple));
        QCOMPARE(w->Combo1->palette().color(QPalette::Text), QColor(Green));
        QCOMPARE(w->Line1->palette().color(QPalette::WindowText), QColor(128, 128, 128));
        // A combo box's typed text is in its colour too.
        QCOMPARE(w->Combo1->lineEdit()->palette().color(QPalette::Text), QColor(Green));
        // Uninked controls keep the window's colours, and an inked one keeps
        // the roles it does not ink.
        QCOMPARE(w->LblUnit->palette().color(QPalette::WindowText), w->palette().color(QPalette::WindowText));
        QCOMPARE(w->Label1->palette().color(QPalette::Window), w->palette().color(QPalette::Window));
        // The same named font is the same font each time.
        QCOMPARE(ProgramFont("Arial Narrow", 8.25), w->LblUnit->font());
        QCOMPARE(ProgramFont("Terminal", 9).family(), NearestFamily(QStringLiteral("Terminal")));
        QCOMPARE(NearestFamily(QStringLiteral("Courier New")), QStringLiteral("Courier New"));
    }

    // Enabled, a control draws its text in its colour (its window's when it
    // has none); disabled, greyed, whatever its colour, on the same paper.
    void aDisabledControlDrawsItsTextGreyed_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("textRole");
        QTest::addColumn<int>("paperRole");
        // Zero can serve as the mark for "no ink" because qRgb sets full alpha: even black is
        // 0xff000000.
        QTest::addColumn<uint>("ink");   // 0: the window's text colour
        // Roles are passed as ints to fit the columns and cast back in the test. The pairs follow
        // what a control draws with: labels and options WindowText on Window, buttons ButtonText
        // on Button, boxes and lists Text on Base.
        const int windowText = QPalette::WindowText, buttonText = QPalette::ButtonText, text = QPalette::Text;
        const int window = QPalette::Window, button = QPalette::Button, base = QPalette::Base;
        QTest::newRow("inked label") << "Label1" << windowText << window << uint(Green);
        QTest::newRow("inked label on its own paper") << "LblBoth" << windowText << window << uint(Purple);
        QTest::newRow("plain label") << "LblUnit" << windowText << window << 0u;
        QTest::newRow("clickable label") << "LblDest(2)" << windowText << window << uint(Green);
        QTest::newRow("plain button") << "CmdOK" << buttonText << button << 0u;
        QTest::newRow("inked button") << "CmdInked" << buttonText << button << uint(Purple);
        QTest::newRow("inked option") << "Option1(0)" << windowText << window << uint(Purple);
        QTest::newRow("plain option") << "Option1(1)" << windowText << window << 0u;
        QTest::newRow("inked combo box") << "Combo1" << text << base << uint(Green);
        QTest::newRow("box") << "TxtFields(1)" << text << base << 0u;
        QTest::newRow("list") << "List1" << text << base << 0u;
    }
    void aDisabledControlDrawsItsTextGreyed()
    {
        QFETCH(QString, control);
        QFETCH(int, textRole);
        QFETCH(int, paperRole);
        QFETCH(uint, ink);
        frmKinds *w = form<frmKinds>();
        QWidget *c = w->findChild<QWidget *>(control);
        QVERIFY(c);
        // Its typed text, for a combo box.
        QWidget *t = c;
        // The typed text of an editable combo box is drawn by its line edit, a widget with a
        // palette of its own, so both are checked. For other controls t and c are the same widget.
        if (auto *combo = qobject_cast<QComboBox *>(c))
            t = combo->lineEdit();
        const auto role = QPalette::ColorRole(textRole);
        // A lambda, because the palette group depends on the state at the moment of the call: it
        // is read once enabled and once disabled.
        const auto paperOf = [&] { return drawn(c, QPalette::ColorRole(paperRole)); };

        // CmdInked and TxtFields(1) are built disabled, so the enabled state has to be set and not
        // assumed.
        c->setEnabled(true);
        const QColor own = ink ? QColor(QRgb(ink)) : w->palette().color(QPalette::Active, role);
        QCOMPARE(drawn(c, role), own);
        QCOMPARE(drawn(t, role), own);
        // If the control's own colour were the greyed one, the checks after disabling would prove
        // nothing.
        QVERIFY(own != QColor(GreyedText));
        const QColor paper = paperOf();

        c->setEnabled(false);
        QCOMPARE(drawn(c, role), QColor(GreyedText));
        QCOMPARE(drawn(t, role), QColor(GreyedText));
        QCOMPARE(paperOf(), paper);

        // Inked again while disabled, it stays greyed until enabled.
        if (ink) {
            // The new ink must be stored without showing yet. On the rows that start purple, Green
            // after enabling proves that it was this call's ink that was kept.
            SetInk(c, Green);
            QCOMPARE(drawn(t, role), QColor(GreyedText));
            c->setEnabled(true);
            QCOMPARE(drawn(t, role), QColor(Green));
        }
    }

    // On screen: an inked label shows its colour only while enabled.
    void aDisabledLabelIsGreyedOnScreen()
    {
        frmKinds *w = form<frmKinds>();
        w->showForm();
        QVERIFY(inkPixels(w->Label1, Green) > 0);
        // No greyed pixels beforehand means that those counted after disabling come from the text.
        QCOMPARE(inkPixels(w->Label1, GreyedText), 0);
        w->Label1->setEnabled(false);
        QCOMPARE(inkPixels(w->Label1, Green), 0);
        QVERIFY(inkPixels(w->Label1, GreyedText) > 0);
        // On paper of its own the paper stays.
        w->LblBoth->setEnabled(false);
        const QImage both = w->LblBoth->grab().toImage();
        // A pixel in the corner lies clear of the letters and shows the paper. The paper is green
        // itself, so the next check looks for the purple ink.
        QCOMPARE(both.pixelColor(1, 1), QColor(Green));
        QCOMPARE(inkPixels(w->LblBoth, Purple), 0);
    }

    // A disabled box stays a white box, its text greyed and readable on it
    // (at least 4.5:1), as is a disabled label's on the window's face.
    void aDisabledBoxKeepsItsPaperAndReadableText()
    {
        frmKinds *w = form<frmKinds>();
        w->showForm();
        QLineEdit *box = w->TxtFields[1];
        QVERIFY(!box->isEnabled());
        const QPalette &p = box->palette();
        QCOMPARE(p.color(QPalette::Disabled, QPalette::Base), p.color(QPalette::Active, QPalette::Base));
        QCOMPARE(p.color(QPalette::Disabled, QPalette::Base), QColor(Qt::white));
        QVERIFY(contrast(p.color(QPalette::Disabled, QPalette::Text), QColor(Qt::white)) >= 4.5);
        // The label's greyed text is measured against the window's face, which is a different
        // paper from the white of a box and so needs its own check.
        QVERIFY(contrast(w->palette().color(QPalette::Disabled, QPalette::WindowText),
                         w->palette().color(QPalette::Disabled, QPalette::Window)) >= 4.5);

        // Drawn: white inside its frame, the text's darkest pixels greyed,
        // not black, and readable.
        box->setText(QStringLiteral("273.15"));
        const QImage img = box->grab().toImage();
        // Four pixels on each side are cut off, so that the frame is not taken for paper or text.
        const QRect inside = img.rect().adjusted(4, 4, -4, -4);
        QCOMPARE(img.pixelColor(inside.topLeft()), QColor(Qt::white));
        // Starting from white, the search keeps the darkest pixel found. Smoothed edges of letters
        // are mixed with the paper and thus lighter, so the darkest pixel comes closest to the
        // true text colour.
        QColor darkest(Qt::white);
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (qGray(img.pixel(x, y)) < qGray(darkest.rgb()))
                    darkest = img.pixelColor(x, y);
        // The two checks hold the darkest pixel between limits: dark enough to read on white, yet
        // at most 8 grey levels darker than GreyedText. If no text were drawn, the pixel would
        // still be white, the contrast 1, and the first check would fail.
        QVERIFY2(contrast(darkest, QColor(Qt::white)) >= 4.5, qPrintable(darkest.name()));
        QVERIFY2(qGray(darkest.rgb()) >= qGray(GreyedText) - 8, qPrintable(darkest.name()));
    }

    void aLineRunsAlongItsTwips()
    {
        frmKinds *w = form<frmKinds>();
        const QRect g = w->Line1->geometry();
        QCOMPARE(g.left(), TwipsToPx(120));
        // QRect::right() is the last pixel inside, hence the + 1. The line starts at 120 twips and
        // is 4320 long, so it ends at 4440.
        QCOMPARE(g.right() + 1, TwipsToPx(4440));
        // The row gives a height of 0, which would leave nothing to draw. The test therefore asks
        // only that the widget's rectangle covers the line's height of 2520 twips, not how thick
        // it is.
        QVERIFY(g.contains(g.center().x(), TwipsToPx(2520)));
        QCOMPARE(w->Line1->frameShape(), QFrame::HLine);
    }

    void whatAssistiveToolsRead_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // Without a caption the object name is read as the name and the description stays empty,
        // so the same word is not given twice. With a caption, the caption is read and the object
        // name moves to the description.
        QTest::newRow("picture: its name") << "Image1" << "Image1" << "";
        QTest::newRow("clickable picture: its name") << "ImgUnit(3)" << "ImgUnit(3)" << "";
        QTest::newRow("label: caption, described by its name") << "Label1" << "Feed Number" << "Label1";
        QTest::newRow("clickable label: caption, described by its name")
            << "LblDest(2)" << "Destination" << "LblDest(2)";
        QTest::newRow("button") << "CmdOK" << "OK" << "CmdOK";
        // The member is Option2, but what counts is the object name, made from the array name and
        // index.
        QTest::newRow("option") << "Option1(1)" << "Liquid" << "Option1(1)";
        QTest::newRow("check box") << "Check1" << "Non-Cond. Gas" << "Check1";
        QTest::newRow("box: its name") << "TxtFields(1)" << "TxtFields(1)" << "";
        QTest::newRow("list: its name") << "List1" << "List1" << "";
    }
    void whatAssistiveToolsRead()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        frmKinds *w = form<frmKinds>();
        QWidget *c = w->findChild<QWidget *>(control);
        QVERIFY(c);
        QCOMPARE(tvtest::AccessibleName(c), name);
        QCOMPARE(tvtest::AccessibleDescription(c), description);
    }

    void captionsSetInCodeKeepTheRule()
    {
        frmKinds *w = form<frmKinds>();
        // A clickable label whose caption changes is read by the new caption.
        SetCaption(w->LblDest, QStringLiteral("P1"));
        QCOMPARE(tvtest::AccessibleName(w->LblDest), QStringLiteral("P1"));
        QCOMPARE(tvtest::AccessibleDescription(w->LblDest), QStringLiteral("LblDest(2)"));
        // Emptied, it is read by its name; given a caption again, by that.
        SetCaption(w->LblDest, QString());
        // The fallback works in both directions: an empty caption brings the object name back, and
        // the next caption replaces it again.
        QCOMPARE(tvtest::AccessibleName(w->LblDest), QStringLiteral("LblDest(2)"));
        SetCaption(w->LblDest, QStringLiteral("03"));
        QCOMPARE(tvtest::AccessibleName(w->LblDest), QStringLiteral("03"));
        QCOMPARE(tvtest::AccessibleDescription(w->LblDest), QStringLiteral("LblDest(2)"));
        // A picture that gets a caption, and a button.
        SetCaption(w->Image1, QStringLiteral("Version 1.0.0"));
        // Image1 started with no caption and an empty description, so getting a caption must also
        // add its object name as the description.
        QCOMPARE(tvtest::AccessibleName(w->Image1), QStringLiteral("Version 1.0.0"));
        QCOMPARE(tvtest::AccessibleDescription(w->Image1), QStringLiteral("Image1"));
        SetCaption(w->CmdOK, QStringLiteral("OK Mod"));
        QCOMPARE(tvtest::AccessibleName(w->CmdOK), QStringLiteral("OK Mod"));
        QCOMPARE(w->CmdOK->text(), QStringLiteral("OK Mod"));
    }

    void aClickLabelMadeAsPictureIsReadByItsName()
    {
        QWidget parent;
        // Declared after its parent so that it is destroyed first and leaves the parent's list of
        // children; in the other order the parent would try to delete an object on the stack.
        ClickLabel picture(QStringLiteral("ImgAgri"), &parent);
        QCOMPARE(tvtest::AccessibleName(&picture), QStringLiteral("ImgAgri"));
    }

private:
    // One fixture serves the whole run; begin and end prepare and close it around each test.
    tvtest::WindowFixture fixture_;
};

// The moc include below covers both classes with Q_OBJECT here, the test class and frmKinds.
TV_GUI_TEST_MAIN(TestControls)
#include "tst_controls.moc"
