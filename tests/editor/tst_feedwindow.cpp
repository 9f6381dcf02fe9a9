// The feed window and its picker fields: the opening (height, lists, grid,
// prefill of a re-entry pass), the picks, the checks of "OK" in their order,
// the inlet marking, the stored row, the totals and the close handling.

#include "EditorTestSupport.h"
#include "TestMain.h"

#include "core/editor/EditorRules.h"
#include "core/model/NumberForm.h"

#include <algorithm>
#include <memory>

using namespace tv;
using namespace tveditor;

namespace {

// isHidden reads the hide state of the widget itself. isVisible would also be false for a child
// whose window is not on the screen, so it could not tell a row that is put away from a window
// that is not shown.
bool shown(const QWidget *w) { return !w->isHidden(); }

} // namespace

// QTest runs the private slots that return nothing and take no arguments, so editorAtFeeds and
// openFeed can stand among them as plain helpers. The tests bring an editor to the feed stage,
// click the feed picture and then read the results from the feed window, from Model() or from the
// diagram.
class TestFeedWindow : public QObject {
    Q_OBJECT
private slots:
    // QTest calls init and cleanup around each data row, not just around each test function, so no
    // row builds on the state another one left.
    void init()
    {
        fixture_.begin(tvtest::DiagramPictures);
    }
    void cleanup()
    {
        fixture_.end();
    }

    // An editor with `units` units of type 2 (one inlet, slot 3) and
    // `feeds` feeds, at the feed stage; none when a step of it failed.
    frmUnits *editorAtFeeds(int units, int feeds, int components = 2)
    {
        // With the count alone the basis is molar, which the opening test reads from its captions.
        // The tests that need a mass basis pass a second argument and so build their editor by
        // hand.
        SetComponents(components);
        frmUnits *ed = OpenEditor();
        TitleAndFeeds(ed, feeds);
        // A failed check inside a helper leaves only that helper, not its caller. The loop
        // therefore asks QTest whether the test has failed already and stops picking units on a
        // broken editor.
        for (int u = 1; u <= units && !QTest::currentTestFailed(); ++u)
            PickUnit(ed, 2);
        if (QTest::currentTestFailed())
            return nullptr;
        PressButton(ed->CmdUnitsOK);
        return ed;
    }

    frmFeed *openFeed(frmUnits *ed)
    {
        // A null editor is passed on as a null window, so the two helpers can be nested and the
        // caller checks just the final pointer.
        if (!ed)
            return nullptr;
        Click(ed->Frame1->ImgFeed);
        return existingForm<frmFeed>();
    }

    // The heights fit a step of 360 twips for each started pair of components: 1 component gives
    // 2880, 4 give 2880 + 360 = 3240, and 13 and 14 both give 2880 + 6 * 360 = 5040. The number of
    // units plays no part in them.
    void opening_data()
    {
        QTest::addColumn<int>("components");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("height");
        QTest::newRow("1 component, 1 unit") << 1 << 1 << 2880;
        QTest::newRow("13 components, 3 units") << 13 << 3 << 5040;
        QTest::newRow("14 components, 10 units") << 14 << 10 << 5040;
        QTest::newRow("4 components, 2 units") << 4 << 2 << 3240;
    }
    void opening()
    {
        QFETCH(int, components);
        QFETCH(int, units);
        QFETCH(int, height);
        frmUnits *ed = editorAtFeeds(units, 1, components);
        QVERIFY(ed);
        frmFeed *f = openFeed(ed);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Feed Stream Data"));
        QCOMPARE(f->windowHeightTwips(), height);
        QStringList unitItems;
        for (int u = 1; u <= units; ++u)
            unitItems << QString::number(u);
        QCOMPARE(tvtest::ListTexts(f->List2), unitItems);
        QCOMPARE(tvtest::ListTexts(f->List3), QStringList({"Solid", "Liquid", "Gas", "Sol/Liq", "Liq/Gas", "Sol/Gas",
                                                           "Sol/Liq/Gas", "Undefined"}));
        for (QListWidget *l : {f->List4, f->List5, f->List6})
            QCOMPARE(tvtest::ListTexts(l), QStringList({"Enter", "Undefined"}));
        // Component c has index c + 6 in the labels and boxes, as it has column c + 6 in the
        // stream table; 1 to 6 are the feed number, destination, phase, temperature, pressure and
        // enthalpy. The loop runs on to MaxComponents, so that rows past the count are proved
        // empty and hidden too.
        for (int c = 1; c <= MaxComponents; ++c) {
            QCOMPARE(f->Lbl[c + 6]->text(), c <= components ? QStringLiteral("C%1").arg(c) : QString());
            QCOMPARE(shown(f->txtFields[c + 6]), c <= components);
        }
        // Boxes 2 to 6 stay hidden at first because their lists stand in for them until something
        // is picked.
        for (int i = 2; i <= 6; ++i)
            QVERIFY(!shown(f->txtFields[i]));
        QCOMPARE(f->txtFields[2]->maxLength(), 50);
        QCOMPARE(f->FeedAccepted, std::int16_t(0));
        QCOMPARE(f->LblProd->text(), QStringLiteral("Components Quantities in Kmoles/hr"));
        QVERIFY(shown(f->Lbl22) && shown(f->Text2) && shown(f->LblMole));
    }

    // Tab visits only the rows in sight: the totals row of moles only on
    // a molar basis, a quantity box only for a component of the flowsheet,
    // a field's box once it is picked and its list then no more.
    void tabVisitsOnlyTheRowsInSight_data()
    {
        QTest::addColumn<int>("components");
        QTest::addColumn<bool>("massBasis");
        QTest::addColumn<bool>("picked");   // destination and "Enter" for the temperature
        QTest::addColumn<QStringList>("chain");
        const QStringList top{"txtFields(1)", "List2", "List3", "List4", "List5", "List6"};
        const QStringList buttons{"cmdOK", "cmdCancel"};
        // The expected order puts the quantity boxes after the two buttons, not before them: with
        // one component txtFields(7) comes last, behind cmdCancel.
        QTest::newRow("1 component") << 1 << false << false
                                     << top + QStringList{"Text2", "Text1"} + buttons + QStringList{"txtFields(7)"};
        QTest::newRow("3 components on a mass basis")
            << 3 << true << false
            << top + QStringList{"Text1"} + buttons + QStringList{"txtFields(7)", "txtFields(8)", "txtFields(9)"};
        // Thirteen components take the boxes 7 to 19, built in a loop in the order of the
        // components.
        QStringList thirteen;
        for (int c = 1; c <= 13; ++c)
            thirteen << QStringLiteral("txtFields(%1)").arg(c + 6);
        QTest::newRow("13 components") << 13 << false << false
                                       << top + QStringList{"Text2", "Text1"} + buttons + thirteen;
        // A picked field changes its stop in place: txtFields(2) stands where List2 was and
        // txtFields(4) where List4 was, while List3, List5 and List6 keep theirs.
        QTest::newRow("2 components, fields picked")
            << 2 << false << true
            << QStringList{"txtFields(1)", "txtFields(2)", "List3", "txtFields(4)", "List5", "List6", "Text2",
                           "Text1"} + buttons + QStringList{"txtFields(7)", "txtFields(8)"};
    }
    void tabVisitsOnlyTheRowsInSight()
    {
        QFETCH(int, components);
        QFETCH(bool, massBasis);
        QFETCH(bool, picked);
        QFETCH(QStringList, chain);
        // The second argument decides the basis here: 1 gives kilograms and drops the row of
        // moles, 18 gives moles.
        SetComponents(components, massBasis ? 1.0f : 18.0f);
        frmUnits *ed = OpenEditor();
        // Qt gives the keyboard focus only to a widget of the active window, so the test waits for
        // the activation before it walks the chain.
        QApplication::setActiveWindow(ed->window());
        QVERIFY(QTest::qWaitForWindowActive(ed->window()));
        TV_CHECKED(TitleAndFeeds(ed, 1));
        TV_CHECKED(PickUnit(ed, 2));
        PressButton(ed->CmdUnitsOK);
        frmFeed *f = openFeed(ed);
        QVERIFY(f);
        if (picked) {
            TV_CHECKED(PickFromList(f->List2, QStringLiteral("1")));
            TV_CHECKED(PickFromList(f->List4, QStringLiteral("Enter")));
        }
        QCOMPARE(tvtest::TabChain(f), chain);
        // The way back has to be the exact mirror of the way forward, so the same list is reversed
        // in place and used once more.
        std::reverse(chain.begin(), chain.end());
        QCOMPARE(tvtest::TabChain(f, true), chain);
    }

    void massBasisCaptions()
    {
        SetComponents(2, 1.0f);
        frmUnits *ed = OpenEditor();
        TV_CHECKED(TitleAndFeeds(ed, 3));
        TV_CHECKED(PickUnit(ed, 2));
        PressButton(ed->CmdUnitsOK);
        // Opening the window moves on to the feed after CurrentFeed, so 2 here makes the window
        // show feed 3. The blank in front of the number is part of the text.
        Model().CurrentFeed = 2;
        frmFeed *f = openFeed(ed);
        QCOMPARE(f->txtFields[1]->text(), QStringLiteral(" 3"));
        QCOMPARE(f->LblProd->text(), QStringLiteral("Components Quantities in Kg/hr"));
        QVERIFY(!shown(f->Lbl22) && !shown(f->Text2) && !shown(f->LblMole));
        f->txtFields[7]->setText(QStringLiteral("10"));
        f->txtFields[8]->setText(QStringLiteral("5"));
        // The total appears on a click on its caption: 10 + 5 gives 15 with the factor 1 of this
        // basis.
        Click(f->Lbl21);
        QCOMPARE(f->Text1->text(), QStringLiteral(" 15"));
    }

    void pickerFields()
    {
        frmFeed *f = openFeed(editorAtFeeds(2, 1));
        QVERIFY(f);
        TV_CHECKED(PickFromList(f->List2, QStringLiteral("2")));
        // A pick swaps the two widgets: the list goes and the box with the picked text takes its
        // place. The destination box is read-only, since a unit number comes from the list alone.
        QVERIFY(!shown(f->List2) && shown(f->txtFields[2]));
        QCOMPARE(f->txtFields[2]->text(), QStringLiteral("2"));
        QVERIFY(f->txtFields[2]->isReadOnly());
        // A click on the caption takes the pick back. The box is emptied as well as hidden, so the
        // old number cannot be read as a pick later on.
        Click(f->Lbl2);
        QVERIFY(shown(f->List2) && !shown(f->txtFields[2]));
        QCOMPARE(f->txtFields[2]->text(), QString());

        // "Enter" is not itself a value: it opens an empty box for typing, with the label of the
        // measuring unit beside it. "Undefined" is a value, written into the box without that
        // label.
        TV_CHECKED(PickFromList(f->List4, QStringLiteral("Enter")));
        QVERIFY(shown(f->txtFields[4]) && shown(f->LblTemp));
        QVERIFY(!f->txtFields[4]->isReadOnly());
        QCOMPARE(f->txtFields[4]->text(), QString());
        f->txtFields[4]->setText(QStringLiteral("300"));
        Click(f->Lbl4);
        QVERIFY(!shown(f->LblTemp) && shown(f->List4));
        QCOMPARE(f->txtFields[4]->text(), QString());
        TV_CHECKED(PickFromList(f->List4, QStringLiteral("Undefined")));
        QCOMPARE(f->txtFields[4]->text(), QStringLiteral("Undefined"));
        QVERIFY(!shown(f->LblTemp));
    }

    void totalsOnlyOnClicks()
    {
        SetComponents(1);
        frmUnits *ed = OpenEditor();
        TV_CHECKED(TitleAndFeeds(ed, 1));
        TV_CHECKED(PickUnit(ed, 2));
        PressButton(ed->CmdUnitsOK);
        frmFeed *f = openFeed(ed);
        f->txtFields[7]->setText(QStringLiteral("2"));
        QCOMPARE(f->Text1->text(), QString());
        QCOMPARE(f->Text2->text(), QString());
        Click(f->Lbl21);
        Click(f->Lbl22);
        // With the default factor of 18 a quantity of 2 kmoles gives 2 * 18 = 36 for the mass and
        // 2 for the moles.
        QCOMPARE(f->Text1->text(), QStringLiteral(" 36"));
        QCOMPARE(f->Text2->text(), QStringLiteral(" 2"));
        // Typing does not refresh the totals. For 3 the mass would be 54, yet the box keeps 36
        // until the caption is clicked again.
        f->txtFields[7]->setText(QStringLiteral("3"));
        QCOMPARE(f->Text1->text(), QStringLiteral(" 36"));
    }

    // The checks through the window, each refusal leaving everything as it
    // was: nothing stored, no label, CurrentFeed kept, the window open.
    void checksInOrder_data()
    {
        // The column "change" names what is spoiled in a feed that is otherwise valid; parts
        // joined by "+" are spoiled together, and the message of the first check is then the one
        // expected.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("no destination") << "dest" << FeedDestinationText();
        QTest::newRow("no phase") << "phase" << FeedPhaseText();
        QTest::newRow("temperature entered, not typed") << "temp" << FeedTemperatureText();
        QTest::newRow("pressure 0") << "pres" << FeedPressureText();
        QTest::newRow("enthalpy -1") << "enth" << FeedEnthalpyText();
        // 5 and -5 add up to 0, and it is this sum that is refused. A negative quantity alone is
        // not: acceptedFeed stores -3 and 0.25.
        QTest::newRow("quantities 5 and -5") << "qty" << FeedQuantitiesText();
        QTest::newRow("destination full") << "full" << FeedDestinationText();
        QTest::newRow("no destination before no phase") << "dest+phase" << FeedDestinationText();
    }
    void checksInOrder()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        frmUnits *ed = editorAtFeeds(2, 2);
        QVERIFY(ed);
        FlowsheetModel &m = Model();
        // A type 2 unit has one inlet, in slot 3. A label put there beforehand makes unit 1 full,
        // so the destination is refused although a valid number was picked.
        if (change == QLatin1String("full"))
            ed->Frame1->change([](DiagramState &d) { d.LblF(StreamLabelIndex(1, 3)).caption = QStringLiteral("9"); });
        frmFeed *f = openFeed(ed);
        // The feed is first filled in correctly for unit 1, and the steps below then spoil single
        // parts of it. A refusal can therefore come only from the part named in the row.
        TV_CHECKED(EnterFeed(f, 1));
        const QStringList parts = change.split(QLatin1Char('+'));
        if (parts.contains(QLatin1String("dest")))
            Click(f->Lbl2);
        if (parts.contains(QLatin1String("phase")))
            Click(f->Lbl3);
        if (parts.contains(QLatin1String("temp"))) {
            // The caption click brings the list back, which is hidden after an earlier pick.
            // "Enter" is then picked and its box left blank, the case this row is about.
            Click(f->Lbl4);
            TV_CHECKED(PickFromList(f->List4, QStringLiteral("Enter")));
        }
        if (parts.contains(QLatin1String("pres"))) {
            Click(f->Lbl5);
            TV_CHECKED(PickFromList(f->List5, QStringLiteral("Enter")));
            f->txtFields[5]->setText(QStringLiteral(" 0"));
        }
        if (parts.contains(QLatin1String("enth"))) {
            Click(f->Lbl6);
            TV_CHECKED(PickFromList(f->List6, QStringLiteral("Enter")));
            f->txtFields[6]->setText(QStringLiteral("-1"));
        }
        if (parts.contains(QLatin1String("qty"))) {
            f->txtFields[7]->setText(QStringLiteral("5"));
            f->txtFields[8]->setText(QStringLiteral("-5"));
        }
        // The copy is taken after the entries and just before "OK", so the comparison below shows
        // what "OK" alone did.
        const DiagramState before = ed->diagram();
        tvtest::MessageRecorder &messages = *fixture_.messages;
        PressButton(f->cmdOK);
        QCOMPARE(messages.take(), tvtest::MessageRecorder::warned(message));
        QCOMPARE(existingForm<frmFeed>(), f);
        QVERIFY(ed->diagram() == before);
        // The opening has already moved CurrentFeed from 0 to 1. A refusal keeps it there, since
        // the window stays open for the same feed; only cancelling takes it back.
        QCOMPARE(int(m.CurrentFeed), 1);
        for (int col = 1; col <= MaxStreamColumns; ++col)
            QCOMPARE(m.StreamTable(1, col), 0.0f);
    }

    void acceptedFeed()
    {
        frmUnits *ed = editorAtFeeds(3, 2, 3);
        QVERIFY(ed);
        FlowsheetModel &m = Model();
        // Three components end at column 9. The value 55 in the columns behind it shows at the end
        // that "OK" writes the used columns and leaves the others alone.
        for (int col = 10; col <= MaxStreamColumns; ++col)
            m.StreamTable(2, col) = 55.0f;
        // Unit 3 takes two inlets: slots 2 and 4.
        m.UnitTable(3, ColInletCount) = 2.0f;
        // Slot 2 of unit 3 is taken in advance, so the feed has to find the free slot 4, and its
        // label F2 is expected there.
        ed->Frame1->change([](DiagramState &d) { d.LblF(StreamLabelIndex(3, 2)).caption = QStringLiteral("2"); });
        frmFeed *f = openFeed(ed);
        PressButton(f->cmdCancel);
        QCOMPARE(int(m.CurrentFeed), 0);
        f = openFeed(ed);
        TV_CHECKED(EnterFeed(f, 1));
        PressButton(f->cmdOK);
        QVERIFY(!existingForm<frmFeed>());
        // One of two feeds is stored, so the feed block stays on for the next one and the units
        // remain off. After the second feed this turns round: the feed block goes off and unit 1
        // comes on.
        QVERIFY(ed->Frame1->ImgFeed->isEnabled());
        QVERIFY(!ed->Frame1->Images[1]->isEnabled());

        f = openFeed(ed);
        QCOMPARE(f->txtFields[1]->text(), QStringLiteral(" 2"));
        TV_CHECKED(PickFromList(f->List2, QStringLiteral("3")));
        TV_CHECKED(PickFromList(f->List3, QStringLiteral("Sol/Gas")));
        TV_CHECKED(PickFromList(f->List4, QStringLiteral("Enter")));
        // The number is read from the front of the text and the rest is ignored, so "300 K" is
        // stored as 300. An exponent counts as part of the number, and an empty quantity is stored
        // as 0.
        f->txtFields[4]->setText(QStringLiteral("300 K"));
        TV_CHECKED(PickFromList(f->List5, QStringLiteral("Enter")));
        f->txtFields[5]->setText(QStringLiteral("101.325"));
        TV_CHECKED(PickFromList(f->List6, QStringLiteral("Enter")));
        f->txtFields[6]->setText(QStringLiteral("1.5e3"));
        f->txtFields[7]->setText(QStringLiteral("-3"));
        f->txtFields[8]->setText(QString());
        f->txtFields[9]->setText(QStringLiteral("0.25"));
        PressButton(f->cmdOK);
        QVERIFY(!existingForm<frmFeed>());
        QCOMPARE(m.StreamTable(2, 1), FeedId(2));
        QCOMPARE(m.StreamTable(2, 2), 3.0f);
        // "Sol/Gas" is the sixth entry of the phase list and is stored as 6.
        QCOMPARE(m.StreamTable(2, 3), 6.0f);
        QCOMPARE(m.StreamTable(2, 4), 300.0f);
        QCOMPARE(m.StreamTable(2, 5), 101.325f);
        QCOMPARE(m.StreamTable(2, 6), 1500.0f);
        QCOMPARE(m.StreamTable(2, 7), -3.0f);
        QCOMPARE(m.StreamTable(2, 8), 0.0f);
        QCOMPARE(m.StreamTable(2, 9), 0.25f);
        for (int col = 10; col <= MaxStreamColumns; ++col)
            QCOMPARE(m.StreamTable(2, col), 55.0f);
        const DiagramState &d = ed->diagram();
        QCOMPARE(d.LblF(StreamLabelIndex(1, 3)).caption, QStringLiteral("F1"));
        QCOMPARE(d.LblF(StreamLabelIndex(3, 4)).caption, QStringLiteral("F2"));
        // In these labels feed 1 has row 3 and feed 2 has row 7, four rows further on. They hold
        // the number of the destination unit.
        QCOMPARE(d.LblFP(3).caption, QStringLiteral("1"));
        QCOMPARE(d.LblFP(7).caption, QStringLiteral("3"));
        QCOMPARE(int(m.CurrentFeed), 2);
        QVERIFY(!ed->Frame1->ImgFeed->isEnabled());
        QVERIFY(ed->Frame1->Images[1]->isEnabled() && ed->Frame1->Labels[1]->isEnabled());
    }

    void cancelOffersTheSameFeedAgain()
    {
        frmUnits *ed = editorAtFeeds(1, 3);
        QVERIFY(ed);
        FlowsheetModel &m = Model();
        // CurrentFeed goes from 1 to 2 on opening and back to 1 on closing, which is why the next
        // opening offers feed 2 again and skips none.
        m.CurrentFeed = 1;
        frmFeed *f = openFeed(ed);
        QCOMPARE(int(m.CurrentFeed), 2);
        QVERIFY(!ed->Frame1->ImgFeed->isEnabled());
        f->closeForm();   // the close box
        QCOMPARE(int(m.CurrentFeed), 1);
        QVERIFY(ed->Frame1->ImgFeed->isEnabled());
        f = openFeed(ed);
        QCOMPARE(f->txtFields[1]->text(), QStringLiteral(" 2"));
    }

    // A re-entry pass shows the stored feed; "OK" unchanged stores it again.
    void prefillOfAReentryPass()
    {
        frmUnits *ed = editorAtFeeds(2, 1);
        QVERIFY(ed);
        FlowsheetModel &m = Model();
        // This mode makes the window fill its fields from the stored row. A stored 0 for phase or
        // temperature comes back as "Undefined", and any other temperature or pressure as a number
        // in the open box.
        m.ModifyDataMode = 1;
        m.StreamTable(1, 1) = FeedId(1);
        m.StreamTable(1, 2) = 2.0f;
        m.StreamTable(1, 3) = 0.0f;
        m.StreamTable(1, 4) = 0.0f;
        m.StreamTable(1, 5) = 250.5f;
        m.StreamTable(1, 6) = 0.0f;
        m.StreamTable(1, 7) = 4.0f;
        m.StreamTable(1, 8) = 0.5f;
        frmFeed *f = openFeed(ed);
        QVERIFY(!shown(f->List2) && shown(f->txtFields[2]));
        QCOMPARE(f->txtFields[2]->text(), QStringLiteral("2"));
        QCOMPARE(f->txtFields[3]->text(), QStringLiteral("Undefined"));
        QCOMPARE(f->txtFields[4]->text(), QStringLiteral("Undefined"));
        QVERIFY(!shown(f->LblTemp));
        QCOMPARE(f->txtFields[5]->text(), ShortNumberForm(250.5f));
        QVERIFY(shown(f->LblPres));
        QCOMPARE(f->txtFields[7]->text(), QStringLiteral(" 4"));
        QCOMPARE(f->txtFields[8]->text(), QStringLiteral(" .5"));
        // m refers to the live model, so the values are copied out before "OK" writes the row
        // again.
        const QVector<float> before = {m.StreamTable(1, 1), m.StreamTable(1, 2), m.StreamTable(1, 3),
                                       m.StreamTable(1, 4), m.StreamTable(1, 5), m.StreamTable(1, 6),
                                       m.StreamTable(1, 7), m.StreamTable(1, 8)};
        PressButton(f->cmdOK);
        QVERIFY(!existingForm<frmFeed>());
        for (int col = 1; col <= 8; ++col)
            QCOMPARE(m.StreamTable(1, col), before.at(col - 1));
        QCOMPARE(ed->diagram().LblF(StreamLabelIndex(2, 3)).caption, QStringLiteral("F1"));
    }

    void prefilledPhaseOutsideTheCodes()
    {
        frmUnits *ed = editorAtFeeds(1, 1);
        QVERIFY(ed);
        FlowsheetModel &m = Model();
        m.ModifyDataMode = 1;
        m.StreamTable(1, 2) = 1.0f;
        // A 9 has no entry among the phases, so the box is shown but empty. "OK" treats this as a
        // missing phase, and a new pick from the list mends it.
        m.StreamTable(1, 3) = 9.0f;
        m.StreamTable(1, 7) = 1.0f;
        frmFeed *f = openFeed(ed);
        QVERIFY(shown(f->txtFields[3]));
        QCOMPARE(f->txtFields[3]->text(), QString());
        tvtest::MessageRecorder &messages = *fixture_.messages;
        PressButton(f->cmdOK);
        QCOMPARE(messages.take(), tvtest::MessageRecorder::warned(FeedPhaseText()));
        Click(f->Lbl3);
        TV_CHECKED(PickFromList(f->List3, QStringLiteral("Gas")));
        PressButton(f->cmdOK);
        QCOMPARE(m.StreamTable(1, 3), 3.0f);
    }

    // A stored destination that names no unit of the flowsheet (the units
    // changed since) is refused, never marked beyond the diagram.
    void prefilledDestinationBeyondTheUnits_data()
    {
        // With two units the valid destinations are 1 and 2. The value 1e30 does not even fit an
        // int, and C++ leaves such a conversion undefined, so this row also covers the order of
        // range test and conversion.
        QTest::addColumn<float>("target");
        QTest::newRow("unit 3 of 2") << 3.0f;
        QTest::newRow("unit 0") << 0.0f;
        QTest::newRow("unit 11") << 11.0f;
        QTest::newRow("negative") << -2.0f;
        QTest::newRow("huge") << 1e30f;
    }
    void prefilledDestinationBeyondTheUnits()
    {
        QFETCH(float, target);
        frmUnits *ed = editorAtFeeds(2, 1);
        QVERIFY(ed);
        FlowsheetModel &m = Model();
        m.ModifyDataMode = 1;
        m.StreamTable(1, 2) = target;
        m.StreamTable(1, 3) = 2.0f;
        // Phase and quantity are made valid, so that the destination is the only thing left to
        // refuse.
        m.StreamTable(1, 7) = 1.0f;
        frmFeed *f = openFeed(ed);
        const DiagramState before = ed->diagram();
        tvtest::MessageRecorder &messages = *fixture_.messages;
        PressButton(f->cmdOK);
        QCOMPARE(messages.take(), tvtest::MessageRecorder::warned(FeedDestinationText()));
        QVERIFY(ed->diagram() == before);
        QCOMPARE(m.StreamTable(1, 1), 0.0f);
        QCOMPARE(existingForm<frmFeed>(), f);
    }

private:
    // One fixture serves the whole class; begin and end renew its state around the tests.
    tvtest::WindowFixture fixture_;
};

// The moc file has to be included below because the class with Q_OBJECT stands in a source file
// and not in a header.
TV_GUI_TEST_MAIN(TestFeedWindow)
#include "tst_feedwindow.moc"
