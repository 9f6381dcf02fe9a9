// The editor's modification commands on a loaded four-unit flowsheet:
// "Modify Units Selections", the three actions and the position row, "OK
// Mod" over every action and position, the unit type pick that completes an
// add or a change, "Canc. Mod", "Change Feed Block" and the re-entry pass of
// "Modify Units Data".

#include "../files/ReopenFixture.h"
#include "TestMain.h"

#include "gui/files/frmDataFileCr.h"
#include "gui/unitdata/UnitDataForm.h"

using namespace tv;
using tvreopen::ReopenFixture;

namespace {

// Units 1 to n in a chain of pressure sets, the last to a product.
FlowsheetModel Chain(int n)
{
    // The four-unit flowsheet supplies everything that is not a unit or a feed. Its unit rows are
    // cleared in full first, so that no old unit shows through behind the last one of a shorter
    // chain.
    FlowsheetModel m = tvreopen::FourUnitFlowsheet();
    for (int u = 1; u <= MaxUnits; ++u)
        for (int c = 1; c <= MaxUnitColumns; ++c)
            m.UnitTable(u, c) = 0;
    m.UnitCount = static_cast<std::int16_t>(n);
    // One feed is kept for the chain and the second is cleared. Without units there is nothing to
    // feed, so the count becomes 0 and the first row is cleared too.
    m.FeedCount = n > 0 ? 1 : 0;
    for (int c = 1; c <= MaxStreamColumns; ++c)
        m.StreamTable(2, c) = 0;
    if (n == 0)
        for (int c = 1; c <= MaxStreamColumns; ++c)
            m.StreamTable(1, c) = 0;
    // The fourth value is the outlet: Chain(3) gives unit 1 the outlet 2, unit 2 the outlet 3 and
    // unit 3 the first product. The third value, 10, is the last column the row uses.
    for (int u = 1; u <= n; ++u)
        tvreopen::SetRow(m, u, {float(u), 2, 10, u < n ? float(u + 1) : ProductId(1), 0, 0, 0, 0, 1, 200});
    return m;
}

// Empty parts are skipped, so an empty text gives an empty list and not a list with one empty
// entry.
QStringList Split(const QString &s)
{
    return s.split(' ', Qt::SkipEmptyParts);
}

// The unit data window that is open, if any.
UnitDataForm *OpenDataWindow()
{
    // A window that is closing can still be among the open forms. It is passed over, because
    // addInTheMiddleAndSave opens one data window soon after another and must not get the old one.
    for (Form *f : Form::openForms())
        if (auto *w = qobject_cast<UnitDataForm *>(f); w && !w->isClosing())
            return w;
    return nullptr;
}

// The flowsheets used with this helper have unit types 1 to 3 only, so whatever is neither 01 nor
// 03 is expected to show the picture of type 2.
QString PictureOfType(const QString &type)
{
    if (type == "01")
        return "U01B.bmp";
    if (type == "03")
        return "U03B.bmp";
    return "U02.bmp";
}

} // namespace

// Each test saves a flowsheet to a file, opens the editor on that file and then works the buttons.
// What the editor starts from is thus what the file gives back, not the model built in memory.
class TestModification : public QObject {
    Q_OBJECT

    std::unique_ptr<ReopenFixture> fx_;

    frmUnits *load(const FlowsheetModel &m)
    {
        fx_->save(m, "in.tvd");
        return ReopenFixture::open("in.tvd");
    }
    frmUnits *loadFour() { return load(tvreopen::FourUnitFlowsheet()); }

    // "Data File Creation" is left out on purpose: it comes on only after "Data Completion", so it
    // can be off while these three are on.
    static bool firstRowEnabled(frmUnits *ed)
    {
        return ed->CmdModSel->isEnabled() && ed->CmdModData->isEnabled() && ed->CmdDataOK->isEnabled();
    }
    // The argument add is false for a full flowsheet, where the other three actions are on and
    // only "Add Unit" is off.
    static bool actionsEnabled(frmUnits *ed, bool add = true)
    {
        return ed->CmdAddUnit->isEnabled() == add && ed->CmdRemUnit->isEnabled() && ed->CmdModUnit->isEnabled()
            && ed->CmdModFeed->isEnabled();
    }
    // This is not the opposite of actionsEnabled: when only some of the four buttons are on, both
    // functions return false.
    static bool actionsDisabled(frmUnits *ed)
    {
        return !ed->CmdAddUnit->isEnabled() && !ed->CmdRemUnit->isEnabled() && !ed->CmdModUnit->isEnabled()
            && !ed->CmdModFeed->isEnabled();
    }

private slots:
    // A new fixture is made for each data row and destroyed after it, so no open editor or saved
    // file is carried into the next row by fx_.
    void init() { fx_.reset(new ReopenFixture); }
    void cleanup() { fx_.reset(); }

    void modifyUnitsSelections_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("addEnabled");
        QTest::newRow("four units") << 4 << "1 2 3 4" << true;
        // Ten units fill the flowsheet, so the add is off, while removing and changing remain
        // possible.
        QTest::newRow("ten units: no add") << 10 << "1 2 3 4 5 6 7 8 9 10" << false;
        QTest::newRow("one unit") << 1 << "1" << true;
        QTest::newRow("no unit: still 1") << 0 << "1" << true;
    }
    void modifyUnitsSelections()
    {
        QFETCH(int, units);
        QFETCH(QString, list);
        QFETCH(bool, addEnabled);
        frmUnits *ed = units == 4 ? loadFour() : load(Chain(units));
        QVERIFY(ed);
        // A leftover action is planted first. Pressing the button has to set it back to none;
        // without this line the check below would also hold if the button did nothing about it.
        Model().UnitEditAction = EditRemoveUnit;
        PressButton(ed->CmdModSel);
        // The height tells which rows are open: 3975 with the modification rows closed, 4335 with
        // the row of actions, 4815 with the position row below it.
        QCOMPARE(ed->windowHeightTwips(), 4335);
        QVERIFY(!ed->CmdModSel->isEnabled() && !ed->CmdModData->isEnabled() && !ed->CmdDataOK->isEnabled()
                && !ed->CmdFileCr->isEnabled());
        QVERIFY(actionsEnabled(ed, addEnabled));
        QVERIFY(ed->CmdOK->isEnabled() && ed->CancelMod->isEnabled());
        QCOMPARE(Model().UnitEditAction, std::int16_t(EditNone));
        QCOMPARE(tvtest::ListTexts(ed->ListMod), Split(list));
    }

    void actionButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Add Unit") << "CmdAddUnit" << 1 << "Add unit after No:";
        QTest::newRow("Remove Unit") << "CmdRemUnit" << 2 << "Remove unit No:";
        QTest::newRow("Change Unit") << "CmdModUnit" << 3 << "Change unit No:";
    }
    void actionButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, action);
        QFETCH(QString, caption);
        frmUnits *ed = loadFour();
        PressButton(ed->CmdModSel);
        // The button is looked up by its object name, so the names in the data rows must match
        // those the editor gives its buttons.
        PressButton(ed->findChild<QPushButton *>(button));
        QCOMPARE(int(Model().UnitEditAction), action);
        // Once an action is chosen all four buttons go off, so a second action cannot replace it
        // before "OK Mod" or "Canc. Mod".
        QVERIFY(actionsDisabled(ed));
        QCOMPARE(ed->windowHeightTwips(), 4815);
        QCOMPARE(ed->LabelMod->text(), caption);
    }

    // A pick stays through "Canc. Mod" and "Modify Units Selections"; only
    // a click on the caption asks again.
    void positionRowIsNotReset()
    {
        frmUnits *ed = loadFour();
        PressButton(ed->CmdModSel);
        PressButton(ed->CmdRemUnit);
        tveditor::PickFromList(ed->ListMod, "3");
        QCOMPARE(ed->TxtFieldMod->text(), QString("3"));
        QVERIFY(ed->TxtFieldMod->isVisibleTo(ed) && !ed->ListMod->isVisibleTo(ed));
        PressButton(ed->CancelMod);
        QCOMPARE(ed->windowHeightTwips(), 3975);
        QVERIFY(firstRowEnabled(ed));
        QVERIFY(actionsDisabled(ed));
        // Opening the rows again shows the earlier pick and also the earlier caption, although no
        // action is chosen at this point.
        PressButton(ed->CmdModSel);
        QCOMPARE(ed->TxtFieldMod->text(), QString("3"));
        QCOMPARE(ed->LabelMod->text(), QString("Remove unit No:"));

        // A later "OK Mod" uses the old pick.
        PressButton(ed->CmdModUnit);
        PressButton(ed->CmdOK);
        // The change keeps the real count of 4 aside and sets the count to 2, one below the picked
        // unit 3. The next unit type picked then falls on unit 3.
        QCOMPARE(Model().SavedUnitCount, std::int16_t(4));
        QCOMPARE(Model().UnitCount, std::int16_t(2));

        PressButton(ed->CmdModSel);
        tveditor::PickFromList(ed->ListMod, "2");
        // The click on the caption clears the box and puts the list back in its place, which is
        // the way to choose another number.
        tveditor::Click(ed->LabelMod);
        QVERIFY(ed->TxtFieldMod->text().isEmpty());
        QVERIFY(!ed->TxtFieldMod->isVisibleTo(ed) && ed->ListMod->isVisibleTo(ed));
    }

    // The focus after each step of the modification road: on the control
    // the step leads to, or on the window where the next step is a picture;
    // Enter there never closes the editor. steps: buttons clicked in turn,
    // "pick n" a number picked in the position row.
    void focusGoesWhereTheRoadGoesOn_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("focus");
        QTest::newRow("title OK") << QStringList{"CmdTitleOK"} << "CmdModSel";
        QTest::newRow("Modify Units Selections") << QStringList{"CmdModSel"} << "CmdAddUnit";
        QTest::newRow("Add Unit") << QStringList{"CmdModSel", "CmdAddUnit"} << "ListMod";
        QTest::newRow("a position picked") << QStringList{"CmdModSel", "CmdRemUnit", "pick 2"} << "frmUnits";
        QTest::newRow("OK Mod of a change") << QStringList{"CmdModSel", "CmdModUnit", "pick 2", "CmdOK"}
                                            << "ComboUnits";
        // A change still needs a unit type, so the focus goes to the combo box. A remove needs
        // nothing more from these rows, and the next step is the feed picture, so the focus goes
        // to the window itself.
        QTest::newRow("OK Mod of a remove") << QStringList{"CmdModSel", "CmdRemUnit", "pick 2", "CmdOK"}
                                            << "frmUnits";
        QTest::newRow("Canc. Mod") << QStringList{"CmdModSel", "CancelMod"} << "CmdModSel";
        QTest::newRow("Change Feed Block") << QStringList{"CmdModSel", "CmdModFeed"} << "ComboNF";
        QTest::newRow("Modify Units Data") << QStringList{"CmdModData"} << "frmUnits";
    }
    void focusGoesWhereTheRoadGoesOn()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, focus);
        frmUnits *ed = loadFour();
        // Without an active window Qt reports no focus widget at all, and the check at the end
        // would fail for that reason alone.
        QApplication::setActiveWindow(ed->window());
        QVERIFY(QTest::qWaitForWindowActive(ed->window()));
        for (const QString &step : steps) {
            if (step.startsWith("pick ")) {
                QListWidget *list = ed->ListMod;
                list->setFocus();
                // value(0) gives a null pointer when the number is not in the list, so a wrong
                // step ends in a failed check and not in a crash. mid(5) cuts off "pick " and
                // leaves the number.
                QListWidgetItem *item = list->findItems(step.mid(5), Qt::MatchExactly).value(0);
                QVERIFY(item);
                // Real mouse clicks are sent to the list and the buttons, because a click also
                // moves the focus as it does for a user, and the focus is what this test is about.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
                QCOMPARE(ed->TxtFieldMod->text(), step.mid(5));
                continue;
            }
            auto *b = ed->findChild<QPushButton *>(step);
            QVERIFY2(b && b->isEnabled() && b->isVisible(), qPrintable(step));
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        }
        QWidget *now = QApplication::focusWidget();
        QVERIFY(now);
        QCOMPARE(now->objectName(), focus);
        // Both values are noted before Enter is sent. On a button Enter may rightly run the
        // button, so they are compared afterwards only for the combo boxes and the window.
        const int action = Model().UnitEditAction;
        const int units = Model().UnitCount;
        QTest::keyClick(now, Qt::Key_Return);
        QCOMPARE(existingForm<frmUnits>(), ed);
        QVERIFY(!ed->isClosing());
        if (now->objectName().startsWith("Combo") || now == ed) {
            // Enter there runs nothing.
            QCOMPARE(int(Model().UnitEditAction), action);
            QCOMPARE(int(Model().UnitCount), units);
        }
    }

    // The position row opened by "Add Unit" shows its numbers: the part the
    // window grew by is painted. No focus goes to the list, whose own repaint
    // would hide a fault.
    void thePositionRowShowsItsNumbers()
    {
        frmUnits *ed = loadFour();
        QVERIFY(QTest::qWaitForWindowExposed(ed->window()));
        // A widget that loses the focus may repaint itself, so the focus is cleared before the
        // rows open and not in between.
        if (QWidget *w = QApplication::focusWidget())
            w->clearFocus();
        PressButton(ed->CmdModSel);
        QTest::qWait(50);   // the window paints between the two, as for a user
        PressButton(ed->CmdAddUnit);
        QCOMPARE(ed->windowHeightTwips(), 4815);
        QCOMPARE(tvtest::ListTexts(ed->ListMod), (QStringList{"1", "2", "3", "4"}));
        // The texts alone would also be right in a list that shows nothing. This checks that the
        // first entry lies inside the visible part of the list.
        QVERIFY(ed->ListMod->viewport()->rect().intersects(ed->ListMod->visualItemRect(ed->ListMod->item(0))));
        QVERIFY(tvtest::ShownAsRepainted(ed->frame()));
    }

    // "OK Mod" over every action and position on four units. rows: where
    // each row 1 to 5 comes from (0 cleared, c: only its number kept);
    // types: the type labels of columns 1 to 5 (- empty); badges: which
    // number badges show.
    void okMod_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<bool>("carried");
        QTest::addColumn<int>("unitCount");
        QTest::addColumn<int>("saved");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("actionAfter");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("types");
        QTest::addColumn<QString>("badges");
        QTest::addColumn<int>("hidden");   // the column hidden, 0 none
        QTest::addColumn<int>("height");

        // After position 2 the old units 3 and 4 move to rows 4 and 5 and row 3 is cleared. The
        // count is held at 2 so that the next type pick makes unit 3, and 5 is saved as the count
        // to restore after it.
        QTest::newRow("add after 2") << 1 << "2" << true << 2 << 5 << 3 << 1 << "1 2 0 3 4" << "02 03 - 01 02"
                                     << "1 1 0 1 1" << 3 << 3975;
        QTest::newRow("add after the last") << 1 << "4" << true << 4 << 5 << 5 << 1 << "1 2 3 4 0"
                                            << "02 03 01 02 -" << "1 1 1 1 0" << 5 << 3975;
        // An empty box is read as position 0, which is valid for an add: the new unit goes in
        // front, all four units move up by one and the count is held at 0.
        QTest::newRow("add with no pick: a new unit 1") << 1 << "" << true << 0 << 5 << 1 << 1 << "0 1 2 3 4"
                                                        << "- 02 03 01 02" << "0 1 1 1 1" << 1 << 3975;
        // A remove is complete at once: the count is 3, nothing is saved and the action is back to
        // none. Units 3 and 4 close the gap, so it is the picture of column 4 that goes.
        QTest::newRow("remove 2") << 2 << "2" << true << 3 << 0 << 2 << 0 << "1 3 4 0 0" << "02 01 02 - -"
                                  << "1 1 1 0 0" << 4 << 3975;
        QTest::newRow("remove 1") << 2 << "1" << true << 3 << 0 << 1 << 0 << "2 3 4 0 0" << "03 01 02 - -"
                                  << "1 1 1 0 0" << 4 << 3975;
        QTest::newRow("remove the last") << 2 << "4" << true << 3 << 0 << 4 << 0 << "1 2 3 0 0"
                                         << "02 03 01 - -" << "1 1 1 0 0" << 4 << 3975;
        // A changed unit keeps its place and its number, and the rest of its row is cleared. The
        // saved count stays 4 because no unit is added or lost.
        QTest::newRow("change 3") << 3 << "3" << true << 2 << 4 << 3 << 3 << "1 2 c 4 0" << "02 03 - 02 -"
                                  << "1 1 0 1 0" << 3 << 3975;
        QTest::newRow("change 1") << 3 << "1" << true << 0 << 4 << 1 << 3 << "c 2 3 4 0" << "- 03 01 02 -"
                                  << "0 1 1 1 0" << 1 << 3975;
        QTest::newRow("change 2.6 rounds to 3") << 3 << "2.6" << true << 2 << 4 << 3 << 3 << "1 2 c 4 0"
                                                << "02 03 - 02 -" << "1 1 0 1 0" << 3 << 3975;
        // Positions the flowsheet does not have change nothing; the
        // position row stays for another pick.
        const QString same = "1 2 3 4 0", sameTypes = "02 03 01 02 -", sameBadges = "1 1 1 1 0";
        // The empty box is position 0 here too, but a remove or a change accepts only 1 to 4,
        // while an add accepts 0 to 4.
        QTest::newRow("remove with no pick") << 2 << "" << false << 4 << 0 << 0 << 2 << same << sameTypes
                                             << sameBadges << 0 << 4815;
        QTest::newRow("remove 5") << 2 << "5" << false << 4 << 0 << 0 << 2 << same << sameTypes << sameBadges
                                  << 0 << 4815;
        QTest::newRow("change 0") << 3 << "0" << false << 4 << 0 << 0 << 3 << same << sameTypes << sameBadges
                                  << 0 << 4815;
        QTest::newRow("change -1") << 3 << "-1" << false << 4 << 0 << 0 << 3 << same << sameTypes << sameBadges
                                   << 0 << 4815;
        QTest::newRow("add after 5") << 1 << "5" << false << 4 << 0 << 0 << 1 << same << sameTypes << sameBadges
                                     << 0 << 4815;
        QTest::newRow("add after -1") << 1 << "-1" << false << 4 << 0 << 0 << 1 << same << sameTypes
                                      << sameBadges << 0 << 4815;
        // A number far beyond the range of an int is refused like any other position outside the
        // flowsheet.
        QTest::newRow("add after 1E+30") << 1 << "1E+30" << false << 4 << 0 << 0 << 1 << same << sameTypes
                                         << sameBadges << 0 << 4815;
        // No action: as "Canc. Mod".
        QTest::newRow("no action") << 0 << "2" << false << 4 << 0 << 0 << 0 << same << sameTypes << sameBadges
                                   << 0 << 3975;
    }
    void okMod()
    {
        QFETCH(int, action);
        QFETCH(QString, picked);
        QFETCH(bool, carried);
        QFETCH(int, unitCount);
        QFETCH(int, saved);
        QFETCH(int, current);
        QFETCH(int, actionAfter);
        QFETCH(QString, rows);
        QFETCH(QString, types);
        QFETCH(QString, badges);
        QFETCH(int, hidden);
        QFETCH(int, height);

        frmUnits *ed = loadFour();
        QVERIFY(ed);
        PressButton(ed->CmdModSel);
        if (action == EditAddUnit)
            PressButton(ed->CmdAddUnit);
        else if (action == EditRemoveUnit)
            PressButton(ed->CmdRemUnit);
        else if (action == EditChangeUnit)
            PressButton(ed->CmdModUnit);
        // The text is put straight into the box, because the list offers only 1 to 4 and could not
        // supply 2.6, -1 or 1E+30. An empty text leaves the list in place, as when nothing was
        // picked.
        if (!picked.isEmpty()) {
            ed->ListMod->hide();
            ed->TxtFieldMod->show();
            ed->TxtFieldMod->setText(picked);
        }
        // Both are copies made before "OK Mod"; m further down refers to the live model, so it
        // would already hold the moved rows.
        const FlowsheetModel before = Model();
        const DiagramState diagramBefore = ed->diagram();

        PressButton(ed->CmdOK);
        const FlowsheetModel &m = Model();
        QCOMPARE(int(m.UnitCount), unitCount);
        QCOMPARE(int(m.SavedUnitCount), saved);
        QCOMPARE(int(m.CurrentUnit), current);
        QCOMPARE(int(m.UnitEditAction), actionAfter);
        QCOMPARE(ed->windowHeightTwips(), height);
        const QStringList from = Split(rows);
        // In "1 2 0 3 4" row 4 comes from the old row 3: its unit number must be 4, its new place,
        // and all other columns must equal the old row 3. A "c" expects the number and zeros
        // behind it, a 0 expects zeros throughout.
        for (int r = 1; r <= 5; ++r) {
            const QString f = from.at(r - 1);
            const int source = f == "c" ? 0 : f.toInt();
            const float number = f == "c" || source > 0 ? float(r) : 0.0f;
            QCOMPARE(m.UnitTable(r, ColUnitNo), number);
            for (int c = 2; c <= MaxUnitColumns; ++c)
                QCOMPARE(m.UnitTable(r, c), source > 0 ? before.UnitTable(source, c) : 0.0f);
        }
        // Nothing is renumbered inside the records.
        QCOMPARE(m.StreamTable(2, ColStreamTarget), 3.0f);

        const DiagramState &d = ed->diagram();
        const QStringList typeList = Split(types), badgeList = Split(badges);
        for (int u = 1; u <= 5; ++u) {
            const QString type = typeList.at(u - 1) == "-" ? QString() : typeList.at(u - 1);
            QCOMPARE(d.LblUType(u).caption, type);
            QCOMPARE(d.Labels(u).visible, badgeList.at(u - 1) == "1");
            // For an empty column the type and the badge are enough. Its picture is not compared,
            // since only the column named in hidden is certain to have none in sight.
            if (!type.isEmpty()) {
                QCOMPARE(d.Images(u).picture, PictureOfType(type));
                QCOMPARE(d.Labels(u).caption, QString::number(u));
            }
        }
        if (hidden)
            QVERIFY(!d.Images(hidden).visible);
        // Column 5 was empty on the loaded flowsheet. It must come into sight now, because the old
        // unit 4 has moved there.
        if (action == EditAddUnit && picked == "2")
            QVERIFY(d.Images(5).visible);

        if (carried) {
            // The re-entry pass has started: stream labels empty, the product
            // column at its design place, the first row and the actions off.
            QCOMPARE(m.ModifyDataMode, std::int16_t(1));
            QVERIFY(d.LblF(StreamLabelIndex(1, 3)).caption.isEmpty());
            QCOMPARE(d.ProductColumnUnits, MaxUnits);
            QVERIFY(!d.ImgProd.visible);
            QVERIFY(!ed->CmdModSel->isEnabled() && !ed->CmdModData->isEnabled());
            QVERIFY(actionsDisabled(ed));
            QVERIFY(ed->TxtFieldMod->text().isEmpty() && !ed->TxtFieldMod->isVisibleTo(ed));
            QVERIFY(ed->ListMod->isVisibleTo(ed));
            // An add or a change waits for its pick, a remove goes on at once.
            const bool waits = action != EditRemoveUnit;
            QCOMPARE(ed->unitTypeRowActive(), waits);
            QCOMPARE(d.ImgFeed.enabled, !waits);
        } else {
            QString where;
            // SameModel writes the place of the first difference it meets into where, which
            // becomes the failure message. With no action the two models are allowed to differ.
            QVERIFY2(tvreopen::SameModel(before, m, &where) || action == EditNone, qPrintable(where));
            QVERIFY(ed->diagram() == diagramBefore);
            QVERIFY(!ed->unitTypeRowActive());
            if (action == EditNone) {
                QVERIFY(firstRowEnabled(ed));
                QVERIFY(actionsDisabled(ed));
                QCOMPARE(ed->TxtFieldMod->text(), picked);   // as "Canc. Mod" leaves it
            } else {
                // The refused number stays in the box and the first row stays off: the action is
                // still under way and can go on with another position.
                QCOMPARE(ed->TxtFieldMod->text(), picked);
                QVERIFY(!ed->CmdModSel->isEnabled());
            }
        }
    }

    // The unit type pick completes an add: the new unit's presets in its
    // row, its column drawn, the count restored, the feed block on.
    void pickCompletesAnAdd()
    {
        frmUnits *ed = loadFour();
        PressButton(ed->CmdModSel);
        PressButton(ed->CmdAddUnit);
        tveditor::PickFromList(ed->ListMod, "2");
        PressButton(ed->CmdOK);
        // The pick lands on unit 3 because "OK Mod" has set the count to 2. Only now does the
        // count rise, to the saved 5 and not just to 3.
        tveditor::PickUnit(ed, 3, 2);
        const FlowsheetModel &m = Model();
        QCOMPARE(m.UnitCount, std::int16_t(5));
        QCOMPARE(m.UnitEditAction, std::int16_t(EditNone));
        QCOMPARE(m.UnitTable(3, ColUnitNo), 3.0f);
        QCOMPARE(m.UnitTable(3, ColUnitType), 3.0f);
        QCOMPARE(m.UnitTable(3, ColLastColumn), 11.0f);
        // The outlet of the new unit is 0, not yet chosen. Rows 4 and 5 hold the old units 3 and
        // 4, which shows in the type 1 of row 4 and the second product as outlet of row 5.
        QCOMPARE(m.UnitTable(3, ColFirstOutlet), 0.0f);
        QCOMPARE(m.UnitTable(4, ColUnitType), 1.0f);
        QCOMPARE(m.UnitTable(5, ColFirstOutlet), ProductId(2));
        const DiagramState &d = ed->diagram();
        QCOMPARE(d.Images(3).picture, QString("U03B.bmp"));
        QVERIFY(d.Images(3).visible && d.Labels(3).visible);
        QCOMPARE(d.LblUType(3).caption, QString("03"));
        QVERIFY(d.ImgFeed.enabled);
        QVERIFY(!ed->unitTypeRowActive());

        // The re-entry pass: the feeds show their stored values.
        tveditor::Click(ed->Frame1->ImgFeed);
        frmFeed *f = existingForm<frmFeed>();
        QVERIFY(f);
        QCOMPARE(m.CurrentFeed, std::int16_t(1));
        // Feed 1 shows its stored destination 1 because the add has switched to the re-entry pass;
        // in a first pass the field would be empty.
        QCOMPARE(f->txtFields[2]->text(), QString("1"));
    }

    // The pick completes a change in the unit's own row; the others keep
    // their rows.
    void pickCompletesAChange()
    {
        frmUnits *ed = loadFour();
        const FlowsheetModel before = Model();
        PressButton(ed->CmdModSel);
        PressButton(ed->CmdModUnit);
        tveditor::PickFromList(ed->ListMod, "3");
        PressButton(ed->CmdOK);
        tveditor::PickUnit(ed, 2);
        const FlowsheetModel &m = Model();
        QCOMPARE(m.UnitCount, std::int16_t(4));
        QCOMPARE(m.UnitEditAction, std::int16_t(EditNone));
        // Unit 3 was of type 1 and gets the presets of type 2, among them one inlet and 10 as last
        // column. Its outlet is 0, so nothing of the old row is left there.
        QCOMPARE(m.UnitTable(3, ColUnitType), 2.0f);
        QCOMPARE(m.UnitTable(3, ColLastColumn), 10.0f);
        QCOMPARE(m.UnitTable(3, ColInletCount), 1.0f);
        QCOMPARE(m.UnitTable(3, ColFirstOutlet), 0.0f);
        // A change moves no rows, so units 1, 2 and 4 must be equal to the copy in every column,
        // their outlets included.
        for (int u : {1, 2, 4})
            for (int c = 1; c <= MaxUnitColumns; ++c)
                QCOMPARE(m.UnitTable(u, c), before.UnitTable(u, c));
        QCOMPARE(ed->diagram().LblUType(3).caption, QString("02"));
        QVERIFY(ed->diagram().ImgFeed.enabled);
    }

    // Removing the only unit leaves no unit to reach: the first row stays
    // off and only "Cancel" ends the editor.
    void removeTheOnlyUnit()
    {
        frmUnits *ed = load(Chain(1));
        PressButton(ed->CmdModSel);
        PressButton(ed->CmdRemUnit);
        tveditor::PickFromList(ed->ListMod, "1");
        PressButton(ed->CmdOK);
        const FlowsheetModel &m = Model();
        QCOMPARE(m.UnitCount, std::int16_t(0));
        QCOMPARE(m.UnitTable(1, ColUnitNo), 0.0f);
        QVERIFY(!ed->diagram().Labels(1).visible);
        // The feed block comes on as after any remove, although no unit is left that a feed could
        // go to.
        QVERIFY(ed->diagram().ImgFeed.enabled);
        QVERIFY(!ed->CmdModSel->isEnabled() && !ed->CmdModData->isEnabled() && !ed->CmdDataOK->isEnabled());
        QVERIFY(ed->CmdCancel->isEnabled());
    }

    // Three feeds, "Change Feed Block", then two: the feed rows zero, the
    // new count and picture, the feed block back; "OK Mod" meanwhile only
    // closes the rows.
    void changeFeedBlock()
    {
        FlowsheetModel three = tvreopen::FourUnitFlowsheet();
        three.FeedCount = 3;
        // Unit 3 gets three inlets, so that the added third feed has room there when the file is
        // loaded.
        three.UnitTable(3, ColInletCount) = 3;
        const float f3[8] = {FeedId(3), 3, 1, 0, 0, 0, 1, 1};
        // The array counts from 0 and the table columns from 1, hence the c - 1.
        for (int c = 1; c <= 8; ++c)
            three.StreamTable(3, c) = f3[c - 1];
        frmUnits *ed = load(three);
        QVERIFY(ed);
        QCOMPARE(ed->diagram().ImgFeed.picture, QString("F03.bmp"));
        const FlowsheetModel before = Model();

        PressButton(ed->CmdModSel);
        PressButton(ed->CmdModFeed);
        const FlowsheetModel &m = Model();
        QCOMPARE(m.UnitEditAction, std::int16_t(EditChangeFeeds));
        QCOMPARE(ed->windowHeightTwips(), 3975);
        QVERIFY(actionsDisabled(ed));
        // The stored feeds are cleared as soon as the button is pressed, while the count still
        // says 3. It changes only when a new number is picked.
        for (int k = 1; k <= 3; ++k)
            for (int c = 1; c <= MaxStreamColumns; ++c)
                QCOMPARE(m.StreamTable(k, c), 0.0f);
        QCOMPARE(m.FeedCount, std::int16_t(3));
        const DiagramState &d = ed->diagram();
        QVERIFY(!d.ImgFeed.visible && !d.LblFeed.visible);
        QVERIFY(!d.ImgFeed.enabled);
        QVERIFY(ed->Label2->isEnabled() && ed->ComboNF->isEnabled());
        QCOMPARE(m.ModifyDataMode, std::int16_t(1));
        QVERIFY(d.LblFP(1).caption.isEmpty() && d.LblP(StreamLabelIndex(2, 2)).caption.isEmpty());
        QVERIFY(!ed->CmdModSel->isEnabled() && !ed->CmdModData->isEnabled());

        // "OK Mod" has no position to work on here. It must neither end the feed change nor turn
        // the first row on, or the editor would go on without feeds.
        PressButton(ed->CmdOK);
        QCOMPARE(m.UnitEditAction, std::int16_t(EditChangeFeeds));
        QCOMPARE(ed->windowHeightTwips(), 3975);
        QVERIFY(!ed->CmdModSel->isEnabled());

        // The pick ends the feed change: it sets the count and the picture, and it clears the
        // action, which until now kept the change open.
        tveditor::PickFromCombo(ed->ComboNF, "2");
        QCOMPARE(m.FeedCount, std::int16_t(2));
        QCOMPARE(m.UnitEditAction, std::int16_t(EditNone));
        QCOMPARE(d.ImgFeed.picture, QString("F02.bmp"));
        QVERIFY(d.ImgFeed.visible && d.ImgFeed.enabled && d.LblFeed.enabled);
        QCOMPARE(ed->windowHeightTwips(), 3975);
        for (int u = 1; u <= 4; ++u)
            for (int c = 1; c <= MaxUnitColumns; ++c)
                QCOMPARE(m.UnitTable(u, c), before.UnitTable(u, c));

        // The feeds start empty.
        tveditor::Click(ed->Frame1->ImgFeed);
        frmFeed *f = existingForm<frmFeed>();
        QVERIFY(f);
        // The re-entry pass is on, but the rows were cleared, and a stored destination of 0 is
        // shown as an empty box.
        QVERIFY(f->txtFields[2]->text().isEmpty());
    }

    // "Modify Units Data" straight after the load: every stream label and
    // the product column cleared, the units and the feed picture kept; then
    // every feed and unit confirmed again in order with the stored values.
    void modifyUnitsData()
    {
        tvtest::MessageRecorder &messages = fx_->messages();
        frmUnits *ed = loadFour();
        FlowsheetModel &m = Model();
        // Two counters are set to values a pass leaves behind, so that the checks after the press
        // prove they were reset and were not 0 anyway.
        m.UnitProductCount(4) = 1;
        m.CurrentFeed = 2;
        const DiagramState loaded = ed->diagram();
        PressButton(ed->CmdModData);
        QCOMPARE(m.ModifyDataMode, std::int16_t(1));
        QCOMPARE(m.UnitProductCount(4), std::int16_t(0));
        QCOMPARE(m.CurrentFeed, std::int16_t(0));
        QVERIFY(!ed->CmdModSel->isEnabled() && !ed->CmdModData->isEnabled() && !ed->CmdDataOK->isEnabled()
                && !ed->CmdFileCr->isEnabled());
        const DiagramState &d = ed->diagram();
        for (int i = 1; i <= StreamLabelCount; ++i)
            QVERIFY(d.LblF(i).caption.isEmpty() && d.LblP(i).caption.isEmpty());
        for (int r = 1; r <= BlockRows; ++r)
            QVERIFY(d.LblFP(r).caption.isEmpty() && d.LblPF(r).caption.isEmpty());
        QVERIFY(!d.ImgProd.visible && !d.LblProd.visible && !d.LblPType.visible);
        // MaxUnits is the design place of the product column. It goes back there because its place
        // is found anew when the pass is complete.
        QCOMPARE(d.ProductColumnUnits, MaxUnits);
        QCOMPARE(d.ImgFeed.picture, loaded.ImgFeed.picture);
        QVERIFY(d.ImgFeed.enabled && d.LblFeed.enabled);
        for (int u = 1; u <= 4; ++u) {
            QVERIFY(d.Images(u) == loaded.Images(u));
            QVERIFY(d.Labels(u) == loaded.Labels(u));
            QVERIFY(d.LblUType(u) == loaded.LblUType(u));
        }

        // Feeds with their stored values, then the units in order.
        tveditor::StandInDataWindows(ed);
        for (int k = 1; k <= 2; ++k) {
            tveditor::Click(ed->Frame1->ImgFeed);
            frmFeed *f = existingForm<frmFeed>();
            QVERIFY(f);
            // The loaded flowsheet has feed 1 going to unit 1 and feed 2 to unit 3. Confirming
            // them unchanged must bring no message and close the window.
            QCOMPARE(f->txtFields[2]->text(), QString::number(k == 1 ? 1 : 3));
            PressButton(f->cmdOK);
            QVERIFY2(messages.events.isEmpty(), qPrintable(messages.events.join('|')));
            QVERIFY(!existingForm<frmFeed>());
        }
        QCOMPARE(m.StreamTable(2, ColStreamTarget), 3.0f);
        for (int u = 1; u <= 4; ++u) {
            // A unit can be opened only when the one before it is done, so this check before each
            // click also proves the order.
            QVERIFY(ed->Frame1->Images[u]->isEnabled());
            tveditor::Click(ed->Frame1->Images[u]);
            auto *w = existingForm<tveditor::frmTestData>();
            QVERIFY(w);
            w->ok();
        }
        // The last unit ends the pass and turns the first row on. The file button still waits for
        // "Data Completion".
        QVERIFY(firstRowEnabled(ed));
        QVERIFY(!ed->CmdFileCr->isEnabled());
    }

    // As a user does it: open a saved flowsheet, add a unit in the middle,
    // re-enter every feed and unit in the real windows (the stored values
    // shown, the new unit empty), complete and save; the saved file holds
    // the new flowsheet.
    void addInTheMiddleAndSave()
    {
        tvtest::MessageRecorder &messages = fx_->messages();
        fx_->copyGolden("small.tvd", "in.tvd");
        frmUnits *ed = ReopenFixture::open("in.tvd");
        QVERIFY(ed);
        PressButton(ed->CmdModSel);
        PressButton(ed->CmdAddUnit);
        tveditor::PickFromList(ed->ListMod, "1");
        PressButton(ed->CmdOK);
        tveditor::PickUnit(ed, 2);
        // The file holds two units; the add after unit 1 makes three, and the old unit 2 becomes
        // unit 3.
        QCOMPARE(Model().UnitCount, std::int16_t(3));

        tveditor::Click(ed->Frame1->ImgFeed);
        frmFeed *f = existingForm<frmFeed>();
        QVERIFY(f);
        PressButton(f->cmdOK);
        QVERIFY2(messages.events.isEmpty(), qPrintable(messages.events.join('|')));

        // Unit 1 as stored: its outlet still names unit 2, now the new one.
        tveditor::Click(ed->Frame1->Images[1]);
        UnitDataForm *w = OpenDataWindow();
        QVERIFY(w);
        QCOMPARE(w->TxtFields[4]->text(), QString("2"));
        PressButton(w->CmdOK);
        QVERIFY2(messages.events.isEmpty(), qPrintable(messages.events.join('|')));

        // The new unit opens empty.
        tveditor::Click(ed->Frame1->Images[2]);
        w = OpenDataWindow();
        QVERIFY(w);
        QVERIFY(w->TxtFields[4]->text().isEmpty());
        w->Picker[4]->pick("3");
        w->Picker[10]->pick("Enter");
        w->TxtFields[10]->setText("150");
        PressButton(w->CmdOK);
        QVERIFY2(messages.events.isEmpty(), qPrintable(messages.events.join('|')));

        // The divider moved to unit 3 with its data.
        tveditor::Click(ed->Frame1->Images[3]);
        w = OpenDataWindow();
        QVERIFY(w);
        // The number shown is the new one, 3: the move rewrote it together with the place of the
        // row.
        QCOMPARE(w->TxtFields[1]->text(), QString("3"));
        PressButton(w->CmdOK);
        QVERIFY2(messages.events.isEmpty(), qPrintable(messages.events.join('|')));

        QVERIFY(firstRowEnabled(ed));
        // The order is fixed: "Data Completion" turns the file button on, and only then can the
        // file window be opened.
        PressButton(ed->CmdDataOK);
        QVERIFY2(messages.events.isEmpty(), qPrintable(messages.events.join('|')));
        PressButton(ed->CmdFileCr);
        frmDataFileCr *cr = existingForm<frmDataFileCr>();
        QVERIFY(cr);
        // The name is given without an ending; the file is read back below as out.tvd.
        cr->TxtFileName->setText("out");
        PressButton(cr->CmdOK);
        QVERIFY(Form::openForms().empty());

        FlowsheetModel saved;
        // The flowsheet is read from the file into a model of its own, so the checks cover what
        // was written and not what the editor still holds in memory.
        QVERIFY(ReadFlowsheetFile(fx_->file("out.tvd"), saved));
        QCOMPARE(saved.UnitCount, std::int16_t(3));
        QCOMPARE(saved.StreamTable(1, ColStreamTarget), 1.0f);
        QCOMPARE(saved.UnitTable(1, ColFirstOutlet), 2.0f);
        QCOMPARE(saved.UnitTable(2, ColUnitType), 2.0f);
        // Here the new unit is seen whole: type 2, outlet to unit 3 and the typed 150. The divider
        // behind it kept its type 3, its two products and its 0.6 on the way from row 2 to row 3.
        QCOMPARE(saved.UnitTable(2, ColFirstOutlet), 3.0f);
        QCOMPARE(saved.UnitTable(2, ColFirstData), 150.0f);
        QCOMPARE(saved.UnitTable(3, ColUnitNo), 3.0f);
        QCOMPARE(saved.UnitTable(3, ColUnitType), 3.0f);
        QCOMPARE(saved.UnitTable(3, ColFirstOutlet), ProductId(1));
        QCOMPARE(saved.UnitTable(3, ColFirstOutlet + 1), ProductId(2));
        QCOMPARE(saved.UnitTable(3, 10), 0.6f);
    }

    // After "Canc. Mod" "Data File Creation" waits for "Data Completion"
    // again.
    void cancModNeedsDataCompletionAgain()
    {
        frmUnits *ed = loadFour();
        PressButton(ed->CmdModSel);
        PressButton(ed->CancelMod);
        // "Data Completion" turns the file button on first, so that the next press of "Modify
        // Units Selections" has something to turn off.
        PressButton(ed->CmdDataOK);
        QVERIFY(ed->CmdFileCr->isEnabled());
        PressButton(ed->CmdModSel);
        QVERIFY(!ed->CmdFileCr->isEnabled());
        // Cancelling brings back the first row but not the file button, even though nothing was
        // changed. The user has to complete the data once more before a file can be written.
        PressButton(ed->CancelMod);
        QCOMPARE(Model().UnitEditAction, std::int16_t(EditNone));
        QVERIFY(!ed->CmdFileCr->isEnabled());
        QVERIFY(firstRowEnabled(ed));
        QCOMPARE(ed->windowHeightTwips(), 3975);
    }
};

TV_GUI_TEST_MAIN(TestModification)
#include "tst_modification.moc"
