#include "platform/Controls.h"
#include "platform/Twips.h"
#include "GuiTestSupport.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

using namespace tv;

namespace {

const QRgb Green = qRgb(0, 128, 0);
const QRgb Purple = qRgb(128, 0, 128);

// One of every kind, as a window declares them.
class frmKinds : public Form {
    Q_OBJECT
public:
    frmKinds() : Form(QStringLiteral("frmKinds"), 6000, 4000)
    {
        setFont(WindowFont());
        const Look caption = Look(Bold).withInk(Green);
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
    QLabel *Image1, *Label1, *LblUnit, *LblHead, *LblBoth;
    ClickLabel *LblDest, *ImgUnit;
    QLineEdit *TxtFields[4] = {};
    QListWidget *List1;
    QComboBox *Combo1;
    QRadioButton *Option1, *Option2;
    QCheckBox *Check1;
    QFrame *Line1;
    QPushButton *CmdOK, *CmdCancel, *CmdInked;
};

} // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void init() { area_ = std::make_unique<tvtest::FormAreaFixture>(); }
    void cleanup() { area_.reset(); }

    void rowsMakeNamedControlsAtTheirTwips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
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
        const QList<QWidget *> found = w->findChildren<QWidget *>(name, Qt::FindDirectChildrenOnly);
        QCOMPARE(found.size(), 1);
        QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
        QCOMPARE(found.first()->geometry(), TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    }

    void membersGetTheirControls()
    {
        frmKinds *w = form<frmKinds>();
        QCOMPARE(w->TxtFields[1]->objectName(), QStringLiteral("TxtFields(1)"));
        QCOMPARE(w->TxtFields[3]->objectName(), QStringLiteral("TxtFields(3)"));
        QCOMPARE(w->TxtFields[2], nullptr);
        QCOMPARE(w->Option2->objectName(), QStringLiteral("Option1(1)"));
        QCOMPARE(w->TxtFields[3]->text(), QStringLiteral(" 12"));
        QCOMPARE(w->Combo1->currentText(), QStringLiteral("typed"));
        QCOMPARE(IndexedName("LblF", 0), QStringLiteral("LblF(0)"));
        QCOMPARE(IndexedName("LblF", -1), QStringLiteral("LblF"));
    }

    // Text and background colours of one control keep each other, also when
    // code changes one of them later.
    void inkAndPaperTogether()
    {
        frmKinds *w = form<frmKinds>();
        QCOMPARE(w->LblBoth->palette().color(QPalette::WindowText).rgb(), Purple);
        QCOMPARE(w->LblBoth->palette().color(QPalette::Window).rgb(), Green);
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
        w->showForm();
        QVERIFY(!w->TxtFields[1]->isEnabled());
        QVERIFY(w->TxtFields[1]->alignment() & Qt::AlignRight);
        QVERIFY(w->TxtFields[3]->isReadOnly());
        QVERIFY(!w->TxtFields[1]->isReadOnly());
        QVERIFY(w->Option1->isChecked());
        QVERIFY(!w->Option2->isChecked());
        QVERIFY(!w->Check1->isVisible());
        QCOMPARE(w->LblDest->cursor().shape(), Qt::WhatsThisCursor);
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
        QTest::keyClick(w->TxtFields[3], Qt::Key_Escape);
        QCOMPARE(cancels, 1);
    }

    void tabOrderIsRowOrder()
    {
        frmKinds *w = form<frmKinds>();
        QStringList order;
        QWidget *start = w->TxtFields[1];
        QWidget *x = start;
        do {
            if (x->parentWidget() == w)
                order << x->objectName();
            x = x->nextInFocusChain();
        } while (x != start && order.size() < 20);
        QCOMPARE(order.mid(0, 5), (QStringList{"TxtFields(1)", "TxtFields(3)", "List1", "Combo1", "Option1(0)"}));
    }

    void fontsAndColours()
    {
        frmKinds *w = form<frmKinds>();
        const QString sans = NearestFamily(QStringLiteral("MS Sans Serif"));
        const QString narrow = NearestFamily(QStringLiteral("Arial Narrow"));
        QCOMPARE(w->font().family(), sans);
        // Bold without a family: the window's font, bold.
        QCOMPARE(w->Label1->font().family(), sans);
        QVERIFY(w->Label1->font().bold());
        QCOMPARE(w->Label1->font().pointSizeF(), 8.25);
        QCOMPARE(w->LblUnit->font().family(), narrow);
        QVERIFY(!w->LblUnit->font().bold());
        QCOMPARE(w->LblHead->font().pointSizeF(), 9.75);
        QVERIFY(!w->TxtFields[1]->font().bold());
        QCOMPARE(w->Label1->palette().color(QPalette::WindowText), QColor(Green));
        QCOMPARE(w->LblDest->palette().color(QPalette::WindowText), QColor(Green));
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

    void aDisabledButtonLooksDisabledWhateverItsInk()
    {
        frmKinds *w = form<frmKinds>();
        w->Option1->setEnabled(false);
        const QColor greyed = w->CmdOK->palette().color(QPalette::Disabled, QPalette::ButtonText);
        QVERIFY(greyed != QColor(Purple));
        QCOMPARE(w->CmdInked->palette().color(QPalette::Disabled, QPalette::ButtonText), greyed);
        QCOMPARE(w->Option1->palette().color(QPalette::Disabled, QPalette::ButtonText), greyed);
        QCOMPARE(w->Option1->palette().color(QPalette::Disabled, QPalette::WindowText),
                 w->Option2->palette().color(QPalette::Disabled, QPalette::WindowText));
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
            QCOMPARE(w->CmdInked->palette().color(g, QPalette::ButtonText), QColor(Purple));
            QCOMPARE(w->Option1->palette().color(g, QPalette::WindowText), QColor(Purple));
        }
        // Inked again in code, it keeps the rule.
        w->CmdInked->setEnabled(true);
        SetInk(w->CmdInked, Green);
        QCOMPARE(w->CmdInked->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Green));
        QCOMPARE(w->CmdInked->palette().color(QPalette::Disabled, QPalette::ButtonText), greyed);
        // Labels keep their ink when disabled: the diagram's stream labels are.
        w->Label1->setEnabled(false);
        QCOMPARE(w->Label1->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Green));
    }

    void aLineRunsAlongItsTwips()
    {
        frmKinds *w = form<frmKinds>();
        const QRect g = w->Line1->geometry();
        QCOMPARE(g.left(), TwipsToPx(120));
        QCOMPARE(g.right() + 1, TwipsToPx(4440));
        QVERIFY(g.contains(g.center().x(), TwipsToPx(2520)));
        QCOMPARE(w->Line1->frameShape(), QFrame::HLine);
    }

    void whatAssistiveToolsRead_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("picture: its name") << "Image1" << "Image1" << "";
        QTest::newRow("clickable picture: its name") << "ImgUnit(3)" << "ImgUnit(3)" << "";
        QTest::newRow("label: caption, described by its name") << "Label1" << "Feed Number" << "Label1";
        QTest::newRow("clickable label: caption, described by its name")
            << "LblDest(2)" << "Destination" << "LblDest(2)";
        QTest::newRow("button") << "CmdOK" << "OK" << "CmdOK";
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
        QCOMPARE(tvtest::AccessibleName(w->LblDest), QStringLiteral("LblDest(2)"));
        SetCaption(w->LblDest, QStringLiteral("03"));
        QCOMPARE(tvtest::AccessibleName(w->LblDest), QStringLiteral("03"));
        QCOMPARE(tvtest::AccessibleDescription(w->LblDest), QStringLiteral("LblDest(2)"));
        // A picture that gets a caption, and a button.
        SetCaption(w->Image1, QStringLiteral("Version 1.0.0"));
        QCOMPARE(tvtest::AccessibleName(w->Image1), QStringLiteral("Version 1.0.0"));
        QCOMPARE(tvtest::AccessibleDescription(w->Image1), QStringLiteral("Image1"));
        SetCaption(w->CmdOK, QStringLiteral("OK Mod"));
        QCOMPARE(tvtest::AccessibleName(w->CmdOK), QStringLiteral("OK Mod"));
        QCOMPARE(w->CmdOK->text(), QStringLiteral("OK Mod"));
    }

    void aClickLabelMadeAsPictureIsReadByItsName()
    {
        QWidget parent;
        ClickLabel picture(QStringLiteral("ImgAgri"), &parent);
        QCOMPARE(tvtest::AccessibleName(&picture), QStringLiteral("ImgAgri"));
    }

private:
    std::unique_ptr<tvtest::FormAreaFixture> area_;
};

TV_GUI_TEST_MAIN(TestControls)
#include "tst_controls.moc"
