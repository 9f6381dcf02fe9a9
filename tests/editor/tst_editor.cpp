// The flowsheet editor: its stages and heights, the number of feeds, the unit
// type list, "End of Units Selection", the hand-over to the feed window and
// to the unit data windows, the walk, and its closing with the windows that
// depend on it; the branches the modification commands drive; the guard over
// the flowsheet commands while it is open.

#include "EditorTestSupport.h"
#include "TestMain.h"

#include "core/editor/EditorRules.h"
#include "core/editor/UnitCatalogue.h"
#include "gui/platform/Controls.h"
#include "gui/propbank/frmProp.h"
#include "gui/shell/frmMain.h"

#include <QAction>
#include <QMdiArea>
#include <algorithm>
#include <memory>

using namespace tv;
using namespace tveditor;

namespace {

bool shown(const QWidget *w) { return !w->isHidden(); }

// The colour a label draws its text with in its present state.
QColor drawnText(const QWidget *w)
{
    return w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
}

// The pixels of a control, as drawn, in the diagram's orange.
int orangePixels(QWidget *w)
{
    const QImage img = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            n += qRed(c) > 215 && qAbs(qGreen(c) - 128) < 40 && qBlue(c) < 50;
        }
    return n;
}

// A dependant whose close presses the editor's "Cancel", as the data file
// creation window does.
class frmPressesCancel : public Form {
public:
    frmPressesCancel() : Form(QStringLiteral("frmPressesCancel"), 2000, 1000) { JoinEditorDependants(this); }
    static int &closes()
    {
        static int n = 0;
        return n;
    }

protected:
    void unload() override
    {
        ++closes();
        PressButton(form<frmUnits>()->CmdCancel);
    }
};

int openEditors()
{
    int n = 0;
    for (Form *f : Form::openForms())
        n += f->objectName() == QLatin1String("frmUnits");
    return n;
}

// The stages of a new flowsheet in the editor, in their order.
const QStringList Stages = {"title", "feed count", "unit types", "a unit picked", "units selection done",
                            "completion", "modification", "position"};

// The editor driven to `stage`: one feed into unit 1 of two stream pressure
// sets, the units' data through the stand-in data window.
void DriveTo(frmUnits *ed, const QString &stage)
{
    const int upTo = Stages.indexOf(stage);
    QVERIFY2(upTo >= 0, qPrintable(stage));
    if (upTo >= 1) {
        ed->TxtTITLE->setText(QStringLiteral("Plant"));
        PressButton(ed->CmdTitleOK);
    }
    if (upTo >= 2)
        TV_CHECKED(PickFromCombo(ed->ComboNF, QStringLiteral("1")));
    if (upTo >= 3) {
        TV_CHECKED(PickUnit(ed, 2));
        TV_CHECKED(PickUnit(ed, 2));
    }
    if (upTo >= 4)
        PressButton(ed->CmdUnitsOK);
    if (upTo >= 5) {
        StandInDataWindows(ed);
        Click(ed->Frame1->ImgFeed);
        frmFeed *f = existingForm<frmFeed>();
        QVERIFY(f);
        TV_CHECKED(EnterFeed(f, 1));
        PressButton(f->cmdOK);
        for (int u = 1; u <= 2; ++u) {
            Click(ed->Frame1->Images[u]);
            QVERIFY(existingForm<frmTestData>());
            existingForm<frmTestData>()->ok();
        }
        QVERIFY(ed->CmdDataOK->isEnabled());
    }
    if (upTo >= 6)
        PressButton(ed->CmdModSel);
    if (upTo >= 7)
        PressButton(ed->CmdAddUnit);
}

// What a stray key could change in the editor and its flowsheet.
QString EditorState(frmUnits *ed)
{
    const FlowsheetModel &m = Model();
    QString enabled;
    for (QWidget *w : std::initializer_list<QWidget *>{ed->ComboNF, ed->ComboUnits, ed->CmdUnitsOK, ed->CmdDataOK,
                                                        ed->CmdModData, ed->CmdModSel, ed->CmdFileCr, ed->CmdAddUnit})
        enabled += w->isEnabled() ? QLatin1Char('E') : QLatin1Char('D');
    return QStringLiteral("height %1 %2 components %3 feeds %4 units %5 feed %6 action %7 labels %8")
        .arg(ed->windowHeightTwips())
        .arg(enabled)
        .arg(m.ComponentCount)
        .arg(m.FeedCount)
        .arg(m.UnitCount)
        .arg(m.CurrentFeed)
        .arg(m.UnitEditAction)
        .arg(ed->diagram().LblF(StreamLabelIndex(1, 3)).caption + ed->diagram().LblP(StreamLabelIndex(1, 3)).caption);
}

} // namespace

class TestEditor : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        fixture_.begin(tvtest::DiagramPictures);
        SetComponents(3);
        frmTestData::loads().clear();
    }
    void cleanup()
    {
        fixture_.end();
    }

    void stagesAndHeights()
    {
        frmUnits *ed = OpenEditor();
        QCOMPARE(ed->windowTitle(), QStringLiteral("Preparation of Block Flow Diagram and Units Selection"));
        QCOMPARE(ed->windowHeightTwips(), EditorOpeningInsideHeight + 480);
        QCOMPARE(ed->ComboNF->count(), 9);
        QCOMPARE(ed->ComboNF->itemText(8), QStringLiteral("9"));
        QCOMPARE(ed->ComboUnits->count(), 22);
        QCOMPARE(ed->ComboUnits->itemText(0), QStringLiteral("01: Mixer or stream temperature set"));
        QCOMPARE(ed->ComboUnits->itemText(21), QStringLiteral("22: Simple reactor"));
        QVERIFY(!shown(ed->Label2) && !shown(ed->ComboNF) && !shown(ed->Frame1));

        // Title: an empty title is accepted.
        PressButton(ed->CmdTitleOK);
        QCOMPARE(Model().FlowsheetTitle, QString());
        QVERIFY(!ed->TxtTITLE->isEnabled() && !ed->CmdTitleOK->isEnabled() && !ed->Label1->isEnabled());
        QVERIFY(shown(ed->Label2) && shown(ed->ComboNF) && ed->ComboNF->isEnabled());
        QCOMPARE(ed->windowHeightTwips(), EditorOpeningInsideHeight + 480);

        // Typed text without a pick changes nothing, Enter included.
        ed->ComboNF->setEditText(QStringLiteral("3"));
        QTest::keyClick(ed->ComboNF->lineEdit(), Qt::Key_Return);
        QCOMPARE(int(Model().FeedCount), 0);
        QVERIFY(!shown(ed->Frame1));

        TV_CHECKED(PickFromCombo(ed->ComboNF, QStringLiteral("3")));
        QCOMPARE(int(Model().FeedCount), 3);
        QCOMPARE(ed->windowHeightTwips(), EditorUnitTypesHeight);
        QCOMPARE(ed->Frame1->shownPicture(ed->Frame1->ImgFeed), QStringLiteral("F03.bmp"));
        QVERIFY(!ed->Label2->isEnabled() && !ed->ComboNF->isEnabled());
        for (QWidget *w : std::initializer_list<QWidget *>{ed->Frame1, ed->Label3, ed->ComboUnits, ed->CmdUnits,
                                                            ed->CmdUnitsOK, ed->CmdModSel, ed->CmdModData,
                                                            ed->CmdDataOK, ed->CmdFileCr})
            QVERIFY2(shown(w), qPrintable(w->objectName()));
        QVERIFY(ed->ComboUnits->isEnabled() && ed->CmdUnits->isEnabled());
        for (QPushButton *b : {ed->CmdUnitsOK, ed->CmdModSel, ed->CmdModData, ed->CmdDataOK, ed->CmdFileCr})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(shown(ed->Frame1->ImgFeed) && shown(ed->Frame1->LblFeed) && shown(ed->Frame1->LblFType));
        QVERIFY(!ed->Frame1->ImgFeed->isEnabled() && !ed->Frame1->LblFeed->isEnabled());

        // Unit types: the first pick enables "End of Units Selection".
        TV_CHECKED(PickUnit(ed, 5));
        QVERIFY(ed->CmdUnitsOK->isEnabled());
        QCOMPARE(int(Model().UnitCount), 1);
        PressButton(ed->CmdUnitsOK);
        QVERIFY(!ed->Label3->isEnabled() && !ed->ComboUnits->isEnabled() && !ed->CmdUnits->isEnabled()
                && !ed->CmdUnitsOK->isEnabled());
        QCOMPARE(ed->ComboUnits->currentText(), QString());
        QVERIFY(ed->Frame1->ImgFeed->isEnabled() && ed->Frame1->LblFeed->isEnabled());
        QCOMPARE(ed->windowHeightTwips(), EditorUnitTypesHeight);
    }

    // The title "OK" disables itself: the focus goes on to the number of
    // feeds, never to "Cancel", so Enter right after it keeps the editor;
    // the pick of the number of feeds hands it on to the unit types.
    void focusAfterTheTitleIsTheFeedCount()
    {
        frmUnits *ed = OpenEditor();
        QApplication::setActiveWindow(ed->window());
        QVERIFY(QTest::qWaitForWindowActive(ed->window()));
        ed->TxtTITLE->setFocus();
        QTest::keyClicks(ed->TxtTITLE, QStringLiteral("Plant"));
        QTest::mouseClick(ed->CmdTitleOK, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), ed->ComboNF);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(existingForm<frmUnits>(), ed);
        QVERIFY(!ed->isClosing());
        QCOMPARE(Model().FlowsheetTitle, QStringLiteral("Plant"));
        QCOMPARE(int(Model().ComponentCount), 3);
        QCOMPARE(int(Model().FeedCount), 0);
        PickFromCombo(ed->ComboNF, QStringLiteral("2"));
        QCOMPARE(QApplication::focusWidget(), ed->ComboUnits);
    }

    // At each stage Tab and Shift+Tab visit exactly the controls in sight
    // that can be used, in the tab order; the rows below the lower edge
    // (the modification rows) join it only when the editor grows over them.
    void tabVisitsOnlyWhatIsInSight_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("title") << "title" << QStringList{"TxtTITLE", "CmdTitleOK", "CmdCancel"};
        QTest::newRow("feed count") << "feed count" << QStringList{"ComboNF", "CmdCancel"};
        QTest::newRow("unit types") << "unit types" << QStringList{"CmdCancel", "ComboUnits", "CmdUnits"};
        QTest::newRow("a unit picked") << "a unit picked"
                                       << QStringList{"CmdCancel", "ComboUnits", "CmdUnits", "CmdUnitsOK"};
        QTest::newRow("units selection done") << "units selection done" << QStringList{"CmdCancel"};
        QTest::newRow("completion") << "completion"
                                    << QStringList{"CmdCancel", "CmdDataOK", "CmdModData", "CmdModSel"};
        QTest::newRow("modification") << "modification"
                                      << QStringList{"CmdCancel", "CmdAddUnit", "CmdRemUnit", "CmdModUnit",
                                                     "CmdModFeed", "CmdOK", "CancelMod"};
        QTest::newRow("position") << "position" << QStringList{"CmdCancel", "CmdOK", "CancelMod", "ListMod"};
    }
    void tabVisitsOnlyWhatIsInSight()
    {
        QFETCH(QString, stage);
        QFETCH(QStringList, chain);
        frmUnits *ed = OpenEditor();
        QApplication::setActiveWindow(ed->window());
        QVERIFY(QTest::qWaitForWindowActive(ed->window()));
        TV_CHECKED(DriveTo(ed, stage));
        QCOMPARE(tvtest::TabChain(ed), chain);
        std::reverse(chain.begin(), chain.end());
        QCOMPARE(tvtest::TabChain(ed, true), chain);
    }

    // A control below the lower edge takes no key, however the focus is
    // sent to it: the unseen "Canc. Mod" and "OK Mod" enable nothing.
    void noKeyReachesTheRowsOutOfSight_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("control");
        QTest::newRow("Canc. Mod at the title") << "title" << "CancelMod";
        QTest::newRow("OK Mod after the units selection") << "units selection done" << "CmdOK";
        QTest::newRow("the position list at the completion") << "completion" << "ListMod";
    }
    void noKeyReachesTheRowsOutOfSight()
    {
        QFETCH(QString, stage);
        QFETCH(QString, control);
        frmUnits *ed = OpenEditor();
        QApplication::setActiveWindow(ed->window());
        QVERIFY(QTest::qWaitForWindowActive(ed->window()));
        TV_CHECKED(DriveTo(ed, stage));
        const QString before = EditorState(ed);
        QWidget *unseen = ed->findChild<QWidget *>(control);
        QVERIFY(unseen);
        unseen->setFocus();
        QVERIFY(QApplication::focusWidget() != unseen);
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Down})
            QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(EditorState(ed), before);
        QCOMPARE(existingForm<frmUnits>(), ed);
    }

    // When a window the editor opened closes, the focus comes back to the
    // control that had it, or to the editor itself, never to "Cancel": a
    // Return and a space then change nothing of the flowsheet.
    void focusComesBackWhenAWindowCloses_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::newRow("unit type window, a picture picked") << "type pick" << "CmdUnits";
        QTest::newRow("unit type window, Quit") << "type quit" << "CmdUnits";
        QTest::newRow("feed window, OK") << "feed ok" << "frmUnits";
        QTest::newRow("feed window, Cancel") << "feed cancel" << "frmUnits";
        QTest::newRow("feed window, Cancel of the editor had the focus") << "feed after cancel" << "frmUnits";
        QTest::newRow("data window, OK of the last unit") << "data ok" << "frmUnits";
        QTest::newRow("data window, Cancel") << "data cancel" << "frmUnits";
    }
    void focusComesBackWhenAWindowCloses()
    {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        frmUnits *ed = OpenEditor();
        QApplication::setActiveWindow(ed->window());
        QVERIFY(QTest::qWaitForWindowActive(ed->window()));
        const bool type = window.startsWith("type");
        TV_CHECKED(DriveTo(ed, type ? "a unit picked" : "units selection done"));
        if (type) {
            ed->ComboUnits->setEditText(UnitTypeCaption(2));
            ed->CmdUnits->setFocus();
            QTest::keyClick(ed->CmdUnits, Qt::Key_Space);
            UnitTypeForm *t = ExistingUnitTypeWindow(2);
            QVERIFY(t);
            QVERIFY(t->isAncestorOf(QApplication::focusWidget()));
            if (window == "type pick")
                Click(t->Picture[1]);
            else
                QTest::mouseClick(t->Command1, Qt::LeftButton);
            QVERIFY(!ExistingUnitTypeWindow(2));
        } else {
            if (window == "feed after cancel")
                ed->CmdCancel->setFocus();
            StandInDataWindows(ed);
            Click(ed->Frame1->ImgFeed);
            frmFeed *f = existingForm<frmFeed>();
            QVERIFY(f);
            QVERIFY(f->isAncestorOf(QApplication::focusWidget()));
            if (window.startsWith("data")) {
                TV_CHECKED(EnterFeed(f, 1));
                PressButton(f->cmdOK);
                Click(ed->Frame1->Images[1]);
                existingForm<frmTestData>()->ok();
                Click(ed->Frame1->Images[2]);
                frmTestData *d = existingForm<frmTestData>();
                QVERIFY(d);
                QVERIFY(d->isAncestorOf(QApplication::focusWidget()));
                if (window == "data ok")
                    d->ok();
                else
                    d->closeForm();
            } else if (window == "feed ok") {
                TV_CHECKED(EnterFeed(f, 1));
                QTest::mouseClick(f->cmdOK, Qt::LeftButton);
            } else {
                QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
            }
            QVERIFY(!existingForm<frmFeed>());
        }
        QWidget *now = QApplication::focusWidget();
        QVERIFY(now);
        QCOMPARE(now->objectName(), focus);
        const QString before = EditorState(ed);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space})
            QTest::keyClick(now, key);
        QCOMPARE(existingForm<frmUnits>(), ed);
        QVERIFY(!ed->isClosing());
        QCOMPARE(EditorState(ed), before);
    }

    void unitDescriptionMatchesExactly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("one character off") << "05: Flow products partial separator " << 0;
        QTest::newRow("case differs") << "05: flow products partial separator" << 0;
        QTest::newRow("type 5") << "05: Flow products partial separator" << 5;
        QTest::newRow("type 22") << "22: Simple reactor" << 22;
    }
    void unitDescriptionMatchesExactly()
    {
        QFETCH(QString, text);
        QFETCH(int, type);
        frmUnits *ed = OpenEditor();
        TV_CHECKED(TitleAndFeeds(ed, 1));
        ed->ComboUnits->setEditText(text);
        PressButton(ed->CmdUnits);
        for (int t = 1; t <= UnitTypeCount; ++t)
            QCOMPARE(ExistingUnitTypeWindow(t) != nullptr, t == type);
        if (type != 0) {
            QCOMPARE(ExistingUnitTypeWindow(type)->windowHeightTwips(), SelectionHeight(type));
            QVERIFY(ExistingUnitTypeWindow(type)->frame()->isVisible());
        }
    }

    void severalTypeWindowsAtOnce()
    {
        frmUnits *ed = OpenEditor();
        TV_CHECKED(TitleAndFeeds(ed, 1));
        for (int t : {3, 10, 17}) {
            ed->ComboUnits->setEditText(UnitTypeCaption(t));
            PressButton(ed->CmdUnits);
        }
        for (int t : {3, 10, 17})
            QVERIFY(ExistingUnitTypeWindow(t));
        // A pick in one places a unit; the others stay open and usable.
        ExistingUnitTypeWindow(10)->clickPicture(2);
        QVERIFY(!ExistingUnitTypeWindow(10));
        ExistingUnitTypeWindow(3)->clickPicture(4);
        QCOMPARE(int(Model().UnitCount), 2);
        QCOMPARE(Model().UnitTable(1, 5), 0.04f);
        QCOMPARE(Model().UnitTable(2, 3), 13.0f);
        QVERIFY(ExistingUnitTypeWindow(17));
    }

    // Every variant: presets, picture, badge, type label; the picture stays
    // disabled and the window closes.
    void pickEachVariant_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("picture");
        for (const UnitVariant &v : UnitVariants())
            QTest::addRow("%s", v.file) << v.type << v.picture;
    }
    void pickEachVariant()
    {
        QFETCH(int, type);
        QFETCH(int, picture);
        const UnitVariant *v = FindUnitVariant(type, picture);
        frmUnits *ed = OpenEditor();
        TV_CHECKED(TitleAndFeeds(ed, 1));
        TV_CHECKED(PickUnit(ed, 2));
        TV_CHECKED(PickUnit(ed, type, picture));
        const FlowsheetModel &m = Model();
        QCOMPARE(int(m.UnitCount), 2);
        QCOMPARE(m.UnitTable(2, 1), 2.0f);
        QCOMPARE(m.UnitTable(2, 2), float(type));
        QCOMPARE(m.UnitTable(2, 3), float(VariantLastColumn(*v, 3)));
        QCOMPARE(m.UnitTable(2, 9), float(v->inletCount));
        QCOMPARE(UnitPictureChoice(m, 2), QString::fromLatin1(v->file));
        QCOMPARE(ed->Frame1->shownPicture(ed->Frame1->Images[2]), QString::fromLatin1(v->file));
        QVERIFY(!ed->Frame1->Images[2]->isEnabled());
        QCOMPARE(ed->Frame1->Labels[2]->text(), QStringLiteral("2"));
        QVERIFY(shown(ed->Frame1->Labels[2]));
        QCOMPARE(ed->Frame1->LblUType[2]->text(), UnitTypeLabel(type));
        QVERIFY(shown(ed->Frame1->LblUType[2]));
        QVERIFY(!ExistingUnitTypeWindow(type));
        // The type window shows the same drawing.
        ShowUnitTypeWindow(type, true);
        QVERIFY(!ExistingUnitTypeWindow(type)->Picture[picture]->pixmap().isNull());
    }

    void typeWindowLayout()
    {
        UnitTypeForm *w = UnitTypeWindow(3);
        QCOMPARE(w->objectName(), QStringLiteral("frmUnit03"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Processing Unit Type 03"));
        QCOMPARE(w->Label1->text(), QStringLiteral("DESCRIPTION OF PROCESSING UNIT TYPE  03"));
        QCOMPARE(w->Command1->text(), QStringLiteral("Quit"));
        QCOMPARE(w->Label3->text(), QStringLiteral("Select the proper Unit Type"));
        QCOMPARE(w->windowHeightTwips(), 1575 + 480);
        UnitTypeForm *w4 = UnitTypeWindow(4);
        QVERIFY(w4->Label2->text().endsWith(QLatin1Char(' ')));
        QCOMPARE(w4->Command1->width(), UnitTypeWindow(4)->Command1->width());
        QVERIFY(UnitTypeWindow(4)->Command1->width() > UnitTypeWindow(5)->Command1->width());
        // Enter presses "Quit".
        w->showForm();
        QTest::keyClick(w, Qt::Key_Return);
        QVERIFY(!ExistingUnitTypeWindow(3));
    }

    void picturesAnswerOnlyInView()
    {
        frmUnits *ed = OpenEditor();
        TV_CHECKED(TitleAndFeeds(ed, 1));
        TV_CHECKED(PickUnit(ed, 7));
        // The type label shows the window for reading, at its design height.
        Click(ed->Frame1->LblUType[1]);
        UnitTypeForm *w = ExistingUnitTypeWindow(7);
        QVERIFY(w);
        QCOMPARE(w->windowHeightTwips(), 1575 + 480);
        QVERIFY(!w->pictureInView(1));
        w->clickPicture(1);
        QCOMPARE(int(Model().UnitCount), 1);
        // "Unit Description" grows it in place; a type label click then
        // leaves its height alone, and its picture answers.
        ed->ComboUnits->setEditText(UnitTypeCaption(7));
        PressButton(ed->CmdUnits);
        Click(ed->Frame1->LblUType[1]);
        QCOMPARE(w->windowHeightTwips(), SelectionHeight(7));
        QVERIFY(w->pictureInView(1));
        w->clickPicture(1);
        QCOMPARE(int(Model().UnitCount), 2);
        // Unlabelled type labels do nothing.
        ShowUnitTypeForm(QString());
        ShowUnitTypeForm(QStringLiteral("23"));
        for (int t = 1; t <= UnitTypeCount; ++t)
            QVERIFY(!ExistingUnitTypeWindow(t));
    }

    void tenthPickEndsTheSelection()
    {
        frmUnits *ed = OpenEditor();
        TV_CHECKED(TitleAndFeeds(ed, 2));
        for (int u = 1; u <= 9; ++u)
            TV_CHECKED(PickUnit(ed, 2));
        ShowUnitTypeWindow(6, true);
        ShowUnitTypeWindow(2, true);
        QVERIFY(ed->unitTypeRowActive());
        ExistingUnitTypeWindow(6)->clickPicture(1);
        QCOMPARE(int(Model().UnitCount), 10);
        QCOMPARE(Model().UnitTable(10, 2), 6.0f);
        QCOMPARE(Model().UnitTable(10, 5), 0.01f);
        QVERIFY(!ed->unitTypeRowActive() && !ed->CmdUnitsOK->isEnabled());
        QVERIFY(ed->Frame1->ImgFeed->isEnabled());
        // A window still open after the row ended places nothing.
        ExistingUnitTypeWindow(2)->clickPicture(1);
        QCOMPARE(int(Model().UnitCount), 10);
        QCOMPARE(Model().UnitTable(10, 2), 6.0f);
        QVERIFY(ExistingUnitTypeWindow(2));
    }

    void pickOnlyWhileRowActive()
    {
        frmUnits *ed = OpenEditor();
        TV_CHECKED(TitleAndFeeds(ed, 1));
        TV_CHECKED(PickUnit(ed, 2));
        ShowUnitTypeWindow(2, true);
        PressButton(ed->CmdUnitsOK);
        ExistingUnitTypeWindow(2)->clickPicture(1);
        QCOMPARE(int(Model().UnitCount), 1);
        QCOMPARE(Model().UnitTable(2, 2), 0.0f);
    }

    void missingPicturesLeaveTheBoxEmpty()
    {
        QVERIFY(QFile::remove(install_->file(QStringLiteral("F02.bmp"))));
        QVERIFY(QFile::remove(install_->file(QStringLiteral("U03B.bmp"))));
        frmUnits *ed = OpenEditor();
        TV_CHECKED(TitleAndFeeds(ed, 2));
        QCOMPARE(int(Model().FeedCount), 2);
        QVERIFY(ed->Frame1->ImgFeed->pixmap().isNull());
        QVERIFY(shown(ed->Frame1->ImgFeed));
        TV_CHECKED(PickUnit(ed, 3, 1));
        TV_CHECKED(PickUnit(ed, 3, 2));
        QCOMPARE(int(Model().UnitCount), 2);
        QCOMPARE(Model().UnitTable(2, 3), 11.0f);
        QVERIFY(!ed->Frame1->Images[1]->pixmap().isNull());
        QVERIFY(ed->Frame1->Images[2]->pixmap().isNull());
        QCOMPARE(ed->Frame1->Labels[2]->text(), QStringLiteral("2"));
        QCOMPARE(ed->Frame1->LblUType[2]->text(), QStringLiteral("03"));
        // The type window's own box is empty too.
        QVERIFY(UnitTypeWindow(3)->Picture[2]->pixmap().isNull());
        QVERIFY(!UnitTypeWindow(3)->Picture[3]->pixmap().isNull());
    }

    // The road of a new flowsheet from "End of Selection" through every
    // feed and every unit's hand-over.
    void newFlowsheetWalk()
    {
        FlowsheetModel &m = Model();
        m.PropertyMode = PropertySelecting;
        m.DataPreparationActive = 1;
        roads::OpenComponentSelection();
        PressButton(existingForm<frmProp>()->cmdEnd);
        frmUnits *ed = existingForm<frmUnits>();
        QVERIFY(ed);
        StandInDataWindows(ed);
        QVERIFY(ed->frame()->isVisible());
        QCOMPARE(int(m.DataPreparationActive), 0);
        QCOMPARE(int(m.EditorOpen), 1);

        TV_CHECKED(TitleAndFeeds(ed, 2, QStringLiteral("Sugar plant")));
        TV_CHECKED(PickUnit(ed, 4, 2));   // LastColumn 17 with 3 components: 2 outlets
        TV_CHECKED(PickUnit(ed, 2));
        TV_CHECKED(PickUnit(ed, 9));
        PressButton(ed->CmdUnitsOK);

        // Feeds: F1 to unit 1, F2 to unit 3 (two inlets).
        for (int k = 1; k <= 2; ++k) {
            Click(ed->Frame1->ImgFeed);
            frmFeed *f = existingForm<frmFeed>();
            QVERIFY(f);
            QCOMPARE(f->txtFields[1]->text(), QStringLiteral(" %1").arg(k));
            QVERIFY(!ed->Frame1->ImgFeed->isEnabled());
            TV_CHECKED(EnterFeed(f, k == 1 ? 1 : 3));
            PressButton(f->cmdOK);
            QVERIFY(!existingForm<frmFeed>());
            QCOMPARE(ed->Frame1->ImgFeed->isEnabled(), k == 1);
        }
        QVERIFY(ed->Frame1->Images[1]->isEnabled() && ed->Frame1->Labels[1]->isEnabled());
        QVERIFY(!ed->Frame1->Images[2]->isEnabled());

        // Units, one at a time; a badge click does what the picture does.
        const int outlets[] = {0, 2, 1, 3};
        const QString types[] = {{}, QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("9")};
        for (int u = 1; u <= 3; ++u) {
            for (int v = 1; v <= 3; ++v)
                QCOMPARE(ed->Frame1->Images[v]->isEnabled(), v == u);
            Click(u == 2 ? static_cast<QWidget *>(ed->Frame1->Labels[u]) : ed->Frame1->Images[u]);
            frmTestData *w = existingForm<frmTestData>();
            QVERIFY(w);
            QVERIFY(w->frame()->isVisible());
            QCOMPARE(frmTestData::loads().size(), u);
            const frmTestData::Load &load = frmTestData::loads().last();
            QCOMPARE(load.currentUnit, u);
            QCOMPARE(load.outletCount, outlets[u]);
            QCOMPARE(load.unitText, QString());
            QCOMPARE(w->TxtFields[1]->text(), QString::number(u));
            QCOMPARE(w->TxtFields[2]->text(), types[u]);
            QVERIFY(!ed->CmdModSel->isEnabled());
            w->ok();
        }
        for (int u = 1; u <= 3; ++u)
            QVERIFY(!ed->Frame1->Images[u]->isEnabled() && !ed->Frame1->Labels[u]->isEnabled());
        QVERIFY(ed->CmdModSel->isEnabled() && ed->CmdModData->isEnabled() && ed->CmdDataOK->isEnabled());
        QVERIFY(!ed->CmdFileCr->isEnabled());

        // The labels the steps wrote are those the one-pass build draws.
        const DiagramState &d = ed->diagram();
        QCOMPARE(d.LblF(StreamLabelIndex(1, 3)).caption, QStringLiteral("F1"));
        QCOMPARE(d.LblF(StreamLabelIndex(3, 2)).caption, QStringLiteral("F2"));
        QCOMPARE(d.LblF(StreamLabelIndex(3, 4)).caption, QStringLiteral("2"));
        QCOMPARE(d.LblFP(3).caption, QStringLiteral("1"));
        QCOMPARE(d.LblFP(7).caption, QStringLiteral("3"));
        DiagramState built;
        FlowsheetModel copy = m;
        QVERIFY(BuildDiagram(built, copy, false).ok());
        for (int i = 1; i <= StreamLabelCount; ++i) {
            QCOMPARE(d.LblF(i).caption, built.LblF(i).caption);
            QCOMPARE(d.LblP(i).caption, built.LblP(i).caption);
        }
        for (int r = 1; r <= BlockRows; ++r)
            QCOMPARE(d.LblFP(r).caption, built.LblFP(r).caption);
        for (int u = 1; u <= MaxUnits; ++u) {
            QCOMPARE(d.Images(u).picture, built.Images(u).picture);
            QCOMPARE(d.LblUType(u).caption, built.LblUType(u).caption);
            QCOMPARE(d.Labels(u).caption, built.Labels(u).caption);
        }
        QCOMPARE(m.FlowsheetTitle, QStringLiteral("Sugar plant"));
    }

    // What the walk enables stands out on screen: the feed block's "F" and
    // each unit's badge turn orange when they may be clicked, and are greyed
    // before and after; the title row greys once confirmed.
    void theNextBlockToClickIsOrangeOnScreen()
    {
        frmUnits *ed = OpenEditor();
        StandInDataWindows(ed);
        DiagramView *d = ed->Frame1;
        QVERIFY(orangePixels(ed->Label1) == 0 && drawnText(ed->Label1) != QColor(GreyedText));
        TitleAndFeeds(ed, 1);
        QCOMPARE(drawnText(ed->Label1), QColor(GreyedText));
        PickUnit(ed, 2);
        PickUnit(ed, 2);
        QCOMPARE(orangePixels(d->LblFeed), 0);
        PressButton(ed->CmdUnitsOK);
        QVERIFY(orangePixels(d->LblFeed) > 0);
        QCOMPARE(orangePixels(d->Labels[1]), 0);

        Click(d->ImgFeed);
        frmFeed *f = existingForm<frmFeed>();
        QVERIFY(f);
        QCOMPARE(orangePixels(d->LblFeed), 0);
        EnterFeed(f, 1);
        PressButton(f->cmdOK);
        QCOMPARE(orangePixels(d->LblFeed), 0);
        QVERIFY(orangePixels(d->Labels[1]) > 0);
        QCOMPARE(orangePixels(d->Labels[2]), 0);
        QCOMPARE(drawnText(d->Labels[2]), QColor(GreyedText));

        Click(d->Images[1]);
        QVERIFY(existingForm<frmTestData>());
        existingForm<frmTestData>()->ok();
        QCOMPARE(orangePixels(d->Labels[1]), 0);
        QVERIFY(orangePixels(d->Labels[2]) > 0);
    }

    // An open data window only gets the texts again: no second load.
    void openDataWindowIsNotLoadedAgain()
    {
        OpenTestDataWindow(QStringLiteral("3"), QStringLiteral("12"));
        OpenTestDataWindow(QStringLiteral("4"), QStringLiteral("12"));
        QCOMPARE(frmTestData::loads().size(), 1);
        QCOMPARE(existingForm<frmTestData>()->TxtFields[1]->text(), QStringLiteral("4"));
    }

    void handOverOutletCounts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("lastColumn");
        QTest::addColumn<int>("outlets");
        QTest::newRow("type 3, LastColumn 12") << 3 << 12.0f << 3;
        QTest::newRow("type 4, LastColumn 17") << 4 << 17.0f << 2;
        QTest::newRow("type 9") << 9 << 0.0f << 3;
        QTest::newRow("type 22") << 22 << 17.0f << 1;
        QTest::newRow("type 16") << 16 << 17.0f << 2;
    }
    void handOverOutletCounts()
    {
        QFETCH(int, type);
        QFETCH(float, lastColumn);
        QFETCH(int, outlets);
        frmUnits *ed = OpenEditor();
        StandInDataWindows(ed);
        FlowsheetModel &m = Model();
        m.UnitCount = 7;
        m.UnitTable(7, 1) = 7.0f;
        m.UnitTable(7, 2) = float(type);
        m.UnitTable(7, 3) = lastColumn;
        ed->Frame1->change([](DiagramState &d) { d.Images(7).enabled = true; });
        Click(ed->Frame1->Images[7]);
        QCOMPARE(int(m.OutletCount), outlets);
        QCOMPARE(int(m.CurrentUnit), 7);
        QCOMPARE(existingForm<frmTestData>()->TxtFields[1]->text(), QStringLiteral("7"));
        QCOMPARE(existingForm<frmTestData>()->TxtFields[2]->text(), QString::number(type));
    }

    // A type without a data window, or a code that is no type: the click
    // changes nothing.
    void clickWithoutDataWindow()
    {
        frmUnits *ed = OpenEditor();
        FlowsheetModel &m = Model();
        m.UnitCount = 2;
        for (int u = 1; u <= 2; ++u)
            m.UnitTable(u, 1) = float(u);
        m.UnitTable(1, 2) = 5.0f;
        m.UnitTable(2, 2) = 2.5f;
        StandInDataWindows(ed, {5});
        ed->Frame1->change([](DiagramState &d) { d.Images(1).enabled = d.Images(2).enabled = true; });
        Click(ed->Frame1->Images[1]);
        Click(ed->Frame1->Images[2]);
        QVERIFY(!existingForm<frmTestData>());
        QCOMPARE(int(m.CurrentUnit), 0);
        QCOMPARE(int(m.OutletCount), 0);
    }

    void closeWithDependantsOpen()
    {
        frmUnits *ed = OpenEditor();
        TV_CHECKED(TitleAndFeeds(ed, 2));
        TV_CHECKED(PickUnit(ed, 1, 3));
        ShowUnitTypeWindow(8, true);
        PressButton(ed->CmdUnitsOK);
        Click(ed->Frame1->ImgFeed);
        QVERIFY(existingForm<frmFeed>() && ExistingUnitTypeWindow(8));
        Model().FileMode = FileModify;
        Model().ModifyDataMode = 1;

        PressButton(ed->CmdCancel);
        QVERIFY(!existingForm<frmFeed>());
        QVERIFY(!ExistingUnitTypeWindow(8));
        QVERIFY(!existingForm<frmUnits>());
        QCOMPARE(openEditors(), 0);
        const FlowsheetModel &m = Model();
        QCOMPARE(int(m.ComponentCount), 0);
        QCOMPARE(int(m.FeedCount), 0);
        QCOMPARE(int(m.UnitCount), 0);
        QCOMPARE(int(m.CurrentFeed), 0);
        QCOMPARE(m.UnitTable(1, 2), 0.0f);
        QCOMPARE(int(m.FileMode), 0);
        QCOMPARE(int(m.ModifyDataMode), 0);
        QCOMPARE(int(m.EditorOpen), 0);
    }

    void dependantPressingCancelDoesNotReenter()
    {
        frmUnits *ed = OpenEditor();
        frmPressesCancel::closes() = 0;
        form<frmPressesCancel>()->showForm();
        OpenTestDataWindow(QStringLiteral("1"), QStringLiteral("3"));
        PressButton(ed->CmdCancel);
        QCOMPARE(frmPressesCancel::closes(), 1);
        QVERIFY(!existingForm<frmPressesCancel>());
        QVERIFY(!existingForm<frmTestData>());
        QCOMPARE(openEditors(), 0);
        QCOMPARE(int(Model().ComponentCount), 0);
    }

    void cancelInCodeWhileClosed()
    {
        FlowsheetModel &m = Model();
        m.FeedCount = 2;
        m.UnitCount = 1;
        m.FileMode = FileModify;
        m.UnitEditAction = EditAddUnit;
        m.DataPreparationActive = 1;
        m.MassBasis = 1;
        PressButton(form<frmUnits>()->CmdCancel);
        QCOMPARE(openEditors(), 0);
        QVERIFY(!existingForm<frmUnits>());
        QCOMPARE(int(m.ComponentCount), 0);
        QCOMPARE(int(m.FeedCount), 0);
        QCOMPARE(int(m.FileMode), 0);
        QCOMPARE(int(m.UnitEditAction), 0);
        QCOMPARE(int(m.DataPreparationActive), 0);
        QCOMPARE(int(m.EditorOpen), 0);
        QCOMPARE(int(m.MassBasis), 1);
    }

    void titleOkOnTheModificationRoad()
    {
        frmUnits *ed = OpenEditor();
        Model().FileMode = FileModify;
        ed->Label2->show();
        ed->ComboNF->show();
        ed->Label2->setEnabled(false);
        ed->ComboNF->setEnabled(false);
        ed->TxtTITLE->setText(QStringLiteral("Changed"));
        PressButton(ed->CmdTitleOK);
        QCOMPARE(Model().FlowsheetTitle, QStringLiteral("Changed"));
        QVERIFY(!ed->ComboNF->isEnabled() && !ed->Label2->isEnabled());
        QVERIFY(!shown(ed->Frame1));
    }

    void feedPickDuringChangeFeedBlock()
    {
        frmUnits *ed = OpenEditor();
        TV_CHECKED(TitleAndFeeds(ed, 2));
        ed->setWindowHeightTwips(EditorModifyHeight);
        ed->ComboNF->setEnabled(true);
        Model().UnitEditAction = EditChangeFeeds;
        TV_CHECKED(PickFromCombo(ed->ComboNF, QStringLiteral("4")));
        QCOMPARE(int(Model().FeedCount), 4);
        QCOMPARE(ed->windowHeightTwips(), EditorModifyHeight);
        QCOMPARE(ed->Frame1->shownPicture(ed->Frame1->ImgFeed), QStringLiteral("F04.bmp"));
        QVERIFY(ed->Frame1->ImgFeed->isEnabled() && ed->Frame1->LblFeed->isEnabled());
        QCOMPARE(int(Model().UnitEditAction), 0);
    }

    // After "OK Mod" for an add: UnitCount one below the new unit, the
    // flowsheet's count saved, the row cleared and the column hidden.
    void pickCompletesAnAdd()
    {
        frmUnits *ed = OpenEditor();
        TV_CHECKED(TitleAndFeeds(ed, 1));
        for (int u = 1; u <= 4; ++u)
            TV_CHECKED(PickUnit(ed, 2));
        PressButton(ed->CmdUnitsOK);
        FlowsheetModel &m = Model();
        m.UnitEditAction = EditAddUnit;
        m.SavedUnitCount = 5;
        m.UnitCount = 2;
        for (int col = 1; col <= MaxUnitColumns; ++col)
            m.UnitTable(3, col) = 0.0f;
        ed->Frame1->change([](DiagramState &d) {
            d.Images(3).visible = false;
            d.Labels(3).visible = false;
            d.ImgFeed.enabled = false;
            d.LblFeed.enabled = false;
        });
        for (QWidget *w : std::initializer_list<QWidget *>{ed->Label3, ed->ComboUnits, ed->CmdUnits})
            w->setEnabled(true);
        TV_CHECKED(PickUnit(ed, 7));
        QCOMPARE(m.UnitTable(3, 1), 3.0f);
        QCOMPARE(m.UnitTable(3, 2), 7.0f);
        QCOMPARE(m.UnitTable(3, 3), 11.0f);
        QCOMPARE(m.UnitTable(3, 9), 2.0f);
        for (int col : {4, 5, 6, 7, 8, 10})
            QCOMPARE(m.UnitTable(3, col), 0.0f);
        QVERIFY(shown(ed->Frame1->Images[3]) && shown(ed->Frame1->Labels[3]));
        QCOMPARE(ed->Frame1->Labels[3]->text(), QStringLiteral("3"));
        QCOMPARE(int(m.UnitCount), 5);
        QVERIFY(!ed->unitTypeRowActive() && !ed->CmdUnits->isEnabled() && !ed->Label3->isEnabled());
        QVERIFY(ed->Frame1->ImgFeed->isEnabled() && ed->Frame1->LblFeed->isEnabled());
        QCOMPARE(int(m.UnitEditAction), 0);
    }

    void changeUnitTenOfTen()
    {
        frmUnits *ed = OpenEditor();
        TV_CHECKED(TitleAndFeeds(ed, 1));
        for (int u = 1; u <= 10; ++u)
            TV_CHECKED(PickUnit(ed, 2));
        FlowsheetModel &m = Model();
        QCOMPARE(int(m.UnitCount), 10);
        m.UnitEditAction = EditChangeUnit;
        m.SavedUnitCount = 10;
        m.UnitCount = 9;
        for (int col = 2; col <= MaxUnitColumns; ++col)
            m.UnitTable(10, col) = 0.0f;
        for (QWidget *w : std::initializer_list<QWidget *>{ed->Label3, ed->ComboUnits, ed->CmdUnits})
            w->setEnabled(true);
        TV_CHECKED(PickUnit(ed, 10, 2));
        QCOMPARE(int(m.UnitCount), 10);
        QCOMPARE(m.UnitTable(10, 2), 10.0f);
        QCOMPARE(m.UnitTable(10, 5), 0.04f);
        QCOMPARE(ed->Frame1->shownPicture(ed->Frame1->Images[10]), QStringLiteral("U10B.bmp"));
        QVERIFY(!ed->unitTypeRowActive());
        QVERIFY(ed->Frame1->ImgFeed->isEnabled());
        QCOMPARE(int(m.UnitEditAction), 0);
    }

    // The four flowsheet commands while the editor holds a new flowsheet.
    void guardWhileEditorOpen()
    {
        area_.reset();
        auto main = std::make_unique<frmMain>();
        main->show();
        tvtest::FreshModel();
        SetComponents(2);
        frmUnits *ed = OpenEditor();
        TV_CHECKED(TitleAndFeeds(ed, 1));
        QCOMPARE(int(Model().FileMode), 0);
        QCOMPARE(int(Model().DataPreparationActive), 0);
        tvtest::MessageRecorder &messages = *fixture_.messages;
        for (const char *name : {"mnuDataPreparation", "mnuModFlowSheet", "mnuViewFlow", "mnuToolsRun"}) {
            QAction *a = main->findChild<QAction *>(QString::fromLatin1(name));
            QVERIFY2(a, name);
            a->trigger();
            QCOMPARE(messages.take(),
                     tvtest::MessageRecorder::warned(QStringLiteral("Flowsheet data file is already in use")));
        }
        QCOMPARE(int(Model().PropertyMode), 0);
        QCOMPARE(int(Model().ComponentCount), 2);
        QVERIFY(!existingForm<frmProp>());
        PressButton(ed->CmdCancel);
        main->findChild<QAction *>(QStringLiteral("mnuToolsRun"))->trigger();
        CloseAllForms();
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    tvtest::WindowFixture fixture_;
    // The fixture's parts by the names the tests know them by.
    std::optional<tvtest::TempInstallFolder> &install_ = fixture_.install;
    std::optional<tvtest::FormAreaFixture> &area_ = fixture_.area;
};

TV_GUI_TEST_MAIN(TestEditor)
#include "tst_editor.moc"
