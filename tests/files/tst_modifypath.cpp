// Opening a data file for modification: the selection window, the load
// through a scratch model (a bad file changes nothing), the editor as a
// loaded flowsheet opens it with its whole diagram, and the round trip of an
// unchanged flowsheet to identical bytes.

#include "ReopenFixture.h"
#include "TestMain.h"

#include "gui/files/frmDataFileCr.h"
#include "core/shell/MenuGuards.h"

using namespace tv;
using tvfiles::JoinLines;
using tvfiles::Lines;
using tvreopen::ReopenFixture;

namespace {

// A model with something in every part a load could write, so an unchanged
// model shows that nothing was read into it.
void SeedModel()
{
    // The values differ from what small.tvd would bring, such as a mass basis of 1 against its 0,
    // so a load that wrote even one of these parts before failing would leave a difference that
    // SameModel can find.
    FlowsheetModel &m = Model();
    m.FlowsheetTitle = "Before";
    m.MassBasis = 1;
    // Row 3 lies past the two components of small.tvd, as row 7 below lies past its two units. A
    // load that cleared whole tables before reading would show there, even though the file holds
    // no values for those rows.
    m.ComponentProperty(3, 21) = 5;
    m.ComponentNames(2) = "Left";
    m.UnitTable(1, 1) = 9;
    m.UnitTable(7, 50) = 3;
    m.StreamTable(1, 2) = 4;
    m.StreamTable(40, 3) = 1;
}

} // namespace

// Qt Test runs each private slot as a test, and one with a matching _data slot once per row. Tests
// write the files they open through the fixture, so none leans on a file that another test left
// behind.
class TestModifyPath : public QObject {
    Q_OBJECT

    std::unique_ptr<ReopenFixture> fx_;

private slots:
    // Runs before every test and every data row. The new fixture is built before reset() would
    // drop an old one, so cleanup() has to empty the pointer first, or two fixtures would be alive
    // at once.
    void init() { fx_.reset(new ReopenFixture); }
    void cleanup() { fx_.reset(); }

    void selectionWindow()
    {
        tvtest::MessageRecorder &messages = fx_->messages();
        frmDataFile *w = ReopenFixture::openSelection();
        QCOMPARE(w->windowTitle(), QString("Data File Selection"));
        QVERIFY(!w->TxtFileName->isEnabled());
        QCOMPARE(w->pattern(), QString("*.tvd"));

        // No name: refused, the window as it was.
        PressButton(w->CmdOK);
        QCOMPARE(messages.take(), tvtest::MessageRecorder::warned("File Name is not a valid name"));
        QCOMPARE(existingForm<frmDataFile>(), w);
        // The mode is taken as soon as the selection opens, before any file is named. Closing the
        // window without a load therefore has to give it back, which closingFreesTheMenus checks.
        QCOMPARE(Model().FileMode, std::int16_t(FileModify));

        // While it is open no other flowsheet road starts.
        QVERIFY(!FlowsheetMenuGuard());
        QCOMPARE(messages.take(), tvtest::MessageRecorder::warned("Flowsheet data file is already in use"));
    }

    void closingFreesTheMenus_data()
    {
        QTest::addColumn<bool>("byCancel");
        QTest::newRow("Cancel") << true;
        QTest::newRow("close box") << false;
    }
    void closingFreesTheMenus()
    {
        // Cancel and the close box are separate ways out, and both must return FileMode to
        // FileNone. If either kept FileModify, the menus would go on refusing with no window left
        // to close.
        QFETCH(bool, byCancel);
        frmDataFile *w = ReopenFixture::openSelection();
        if (byCancel)
            PressButton(w->CmdCancel);
        else
            w->closeForm();
        QVERIFY(!existingForm<frmDataFile>());
        QCOMPARE(Model().FileMode, std::int16_t(FileNone));
        QVERIFY(!existingForm<frmUnits>());
    }

    // The road connects a window once, however often it opens it: a
    // selection opened again while it is open answers its OK once, and one
    // opened anew after a close answers too.
    void selectionOpenedTwiceAnswersOnce()
    {
        // The file cannot be read as a flowsheet, so every OK that is answered reports one file
        // error. Counting errors thus counts connections: a second connection would add a second
        // error and the comparison with a single one would fail.
        QVERIFY(tvreopen::WriteAll(fx_->file("bad.tvd"), "no data file\r\n"));
        frmDataFile *w = ReopenFixture::openSelection();
        QCOMPARE(ReopenFixture::openSelection(), w);
        tvtest::MessageRecorder &messages = fx_->messages();
        ReopenFixture::choose(w, "bad.tvd");
        QCOMPARE(messages.take(), tvtest::MessageRecorder::fileError());

        // The failed load leaves the selection open, so it has to be closed here for the next call
        // to build a new window instead of returning this one.
        w->closeForm();
        frmDataFile *again = ReopenFixture::openSelection();
        ReopenFixture::choose(again, "bad.tvd");
        QCOMPARE(messages.take(), tvtest::MessageRecorder::fileError());
        QVERIFY(!existingForm<frmUnits>());
    }

    // The editor on a file opened for modification: the title, its OK,
    // Cancel and the two modify commands in use, the other commands shown
    // but disabled; the model as the file holds it, the whole diagram drawn
    // and nothing in it clickable.
    void loadsIntoTheEditor()
    {
        tvtest::MessageRecorder &messages = fx_->messages();
        const FlowsheetModel source = tvreopen::FourUnitFlowsheet();
        fx_->save(source, "four.tvd");
        Model().MassBasis = 1;   // left from a flowsheet before
        frmUnits *ed = ReopenFixture::open("four.tvd");
        QVERIFY(messages.events.isEmpty());
        QVERIFY(ed);
        QVERIFY(!existingForm<frmDataFile>());

        // A reference, not a copy: the checks further down, after the title's OK and after Cancel,
        // read the live model through the same name.
        const FlowsheetModel &m = Model();
        QCOMPARE(m.FileMode, std::int16_t(FileModify));
        QCOMPARE(m.ModifyDataMode, std::int16_t(0));
        // The model held 1 before the load, so a 0 here was written by the load and is not merely
        // a default that nobody touched.
        QCOMPARE(m.MassBasis, std::int16_t(0));
        QCOMPARE(m.FlowsheetTitle, QString("Four units"));
        QCOMPARE(m.ComponentCount, std::int16_t(2));
        QCOMPARE(m.PropertyCount, std::int16_t(21));
        QCOMPARE(m.ComponentProperty(2, 21), 46.069f);
        QCOMPARE(m.PropertiesAsFiled(1), std::int16_t(1));
        // The comparison runs over every column the table has, not just those a unit uses, so a
        // stray value written past the end of a unit's data shows up as well.
        for (int u = 1; u <= 4; ++u)
            for (int c = 1; c <= MaxUnitColumns; ++c)
                QCOMPARE(m.UnitTable(u, c), source.UnitTable(u, c));
        for (int k = 1; k <= 2; ++k)
            for (int c = 1; c <= MaxStreamColumns; ++c)
                QCOMPARE(m.StreamTable(k, c), source.StreamTable(k, c));
        QCOMPARE(m.ProductCount, std::int16_t(2));

        QVERIFY(ed->isVisible());
        QCOMPARE(ed->windowHeightTwips(), 3975);
        QVERIFY(ed->TxtTITLE->isEnabled());
        QCOMPARE(ed->TxtTITLE->text(), QString("Four units"));
        QVERIFY(ed->CmdTitleOK->isEnabled());
        QVERIFY(ed->CmdCancel->isEnabled());
        QVERIFY(ed->Frame1->isVisibleTo(ed));
        // -1 is Qt's index for "nothing chosen": the feed count is not offered as a selection for
        // a loaded flowsheet.
        QCOMPARE(ed->ComboNF->currentIndex(), -1);
        for (QWidget *w : std::initializer_list<QWidget *>{ed->Label2, ed->ComboNF, ed->Label3, ed->ComboUnits,
                                                            ed->CmdUnits, ed->CmdUnitsOK, ed->CmdDataOK,
                                                            ed->CmdFileCr}) {
            // isVisibleTo() asks whether the control would show whenever the editor does, so the
            // answer depends on the control and the frames between it and the editor, not on the
            // state of the main window.
            QVERIFY2(w->isVisibleTo(ed), qPrintable(w->objectName()));
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        }
        for (QWidget *w : std::initializer_list<QWidget *>{ed->CmdModSel, ed->CmdModData}) {
            QVERIFY2(w->isVisibleTo(ed), qPrintable(w->objectName()));
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        }

        const DiagramState &d = ed->diagram();
        QCOMPARE(d.ImgFeed.picture, QString("F02.bmp"));
        QVERIFY(!d.ImgFeed.enabled && !d.LblFeed.enabled);
        // Both arrays count from 0 while units count from 1, hence the u - 1 below. Units 1 and 4
        // are both of type 02 and share the picture U02.bmp.
        const char *pictures[] = {"U02.bmp", "U03B.bmp", "U01B.bmp", "U02.bmp"};
        const char *types[] = {"02", "03", "01", "02"};
        for (int u = 1; u <= 4; ++u) {
            QCOMPARE(d.Images(u).picture, QString(pictures[u - 1]));
            QCOMPARE(d.LblUType(u).caption, QString(types[u - 1]));
            QCOMPARE(d.Labels(u).caption, QString::number(u));
            QVERIFY(d.Labels(u).visible && d.LblUType(u).visible);
            QVERIFY(!d.Images(u).enabled && !d.Labels(u).enabled);
        }
        // The flowsheet has four units, so label 5 is the first one that must stay hidden.
        QVERIFY(!d.Labels(5).visible);
        QCOMPARE(d.LblF(StreamLabelIndex(1, 3)).caption, QString("F1"));
        QCOMPARE(d.LblP(StreamLabelIndex(2, 2)).caption, QString("3"));
        QCOMPARE(d.LblP(StreamLabelIndex(2, 4)).caption, QString("4"));
        QVERIFY(d.ImgProd.visible);
        QCOMPARE(d.ImgProd.picture, QString("P02.bmp"));
        QCOMPARE(d.ProductColumnUnits, 4);
        for (int r = 1; r <= BlockRows; ++r)
            QVERIFY(!d.LblFP(r).enabled);
        for (int i = 1; i <= StreamLabelCount; ++i)
            QVERIFY(!d.LblP(i).enabled);

        // A click on a unit picture opens nothing; its type label answers.
        tveditor::StandInDataWindows(ed);
        tveditor::Click(ed->Frame1->Images[1]);
        QVERIFY(!existingForm<tveditor::frmTestData>());

        // The loaded flowsheet holds FileMode 3: the flowsheet roads wait.
        QVERIFY(!FlowsheetMenuGuard());
        QCOMPARE(messages.take(), tvtest::MessageRecorder::warned("Flowsheet data file is already in use"));

        // The title's OK stores the title and leaves the feed row greyed.
        ed->TxtTITLE->setText("Renamed");
        PressButton(ed->CmdTitleOK);
        QCOMPARE(m.FlowsheetTitle, QString("Renamed"));
        QVERIFY(!ed->ComboNF->isEnabled());
        QVERIFY(!ed->Label2->isEnabled());

        // Cancel ends it all.
        PressButton(ed->CmdCancel);
        QVERIFY(!existingForm<frmUnits>());
        // Cancel must clear the model as well as close the editor: the mode goes back to FileNone,
        // and the unit count, which was 4, to 0.
        QCOMPARE(m.FileMode, std::int16_t(FileNone));
        QCOMPARE(m.UnitCount, std::int16_t(0));
    }

    // 21 property values whatever PropertyCount says, the count kept; the
    // mass basis found from property 1; an empty title.
    void valuesAsTheFileHoldsThem_data()
    {
        QTest::addColumn<QString>("golden");
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<int>("propertyCount");
        QTest::addColumn<int>("massBasis");
        QTest::addColumn<QString>("title");
        QTest::newRow("molar") << "small.tvd" << -1 << QByteArray() << 21 << 0 << "Pressure set and divider";
        QTest::newRow("PropertyCount 20") << "small.tvd" << 1 << QByteArray(" 2  20  1  2 ") << 20 << 0
                                          << "Pressure set and divider";
        QTest::newRow("PropertyCount 0") << "small.tvd" << 1 << QByteArray(" 2  0  1  2 ") << 0 << 0
                                         << "Pressure set and divider";
        QTest::newRow("empty title") << "small.tvd" << 0 << QByteArray() << 21 << 0 << "";
        QTest::newRow("mass basis, a title with a comma") << "milk.tvd" << -1 << QByteArray() << 21 << 1
                                                          << "   Milk heating, with water";
    }
    void valuesAsTheFileHoldsThem()
    {
        QFETCH(QString, golden);
        QFETCH(int, line);
        QFETCH(QByteArray, replacement);
        QFETCH(int, propertyCount);
        QFETCH(int, massBasis);
        QFETCH(QString, title);
        QList<QByteArray> lines = Lines(tvreopen::ReadAll(QFINDTESTDATA("data/" + golden)));
        if (line >= 0)
            lines[line] = replacement;
        QVERIFY(tvreopen::WriteAll(fx_->file("in.tvd"), JoinLines(lines)));
        // Starts from the opposite of the expected basis: 1 where 0 is wanted, 0 where 1 is
        // wanted. The check passes only if the load sets the value itself, in both directions.
        Model().MassBasis = static_cast<std::int16_t>(1 - massBasis);
        frmUnits *ed = ReopenFixture::open("in.tvd");
        QVERIFY(ed);
        const FlowsheetModel &m = Model();
        QCOMPARE(int(m.PropertyCount), propertyCount);
        QCOMPARE(int(m.MassBasis), massBasis);
        QCOMPARE(m.FlowsheetTitle, title);
        QCOMPARE(ed->TxtTITLE->text(), title);
        // Property 21 is read for every component.
        if (golden == "milk.tvd") {
            QCOMPARE(m.ComponentProperty(1, 21), 1.0f);
            QCOMPARE(m.ComponentProperty(2, 1), 1.0f);
            QCOMPARE(m.ComponentProperty(2, 21), 18.015f);
            QCOMPARE(m.ComponentProperty(2, 8), 4180.405f);
        } else {
            // The rows with PropertyCount 20 and 0 come through here too. If the reader trusted
            // that count, property 21 would be missing and every line after it would be read out
            // of step.
            QCOMPARE(m.ComponentProperty(1, 21), 18.015f);
            QCOMPARE(m.ComponentProperty(2, 21), 46.069f);
            QCOMPARE(m.ComponentProperty(2, 20), -41.68f);
        }
    }

    // One defect each: "File Error", the model, FileMode and the windows as
    // they were. Rows: lines of small.tvd replaced ("n=text"), cut from the
    // end ("cut=k"), or appended ("+=text").
    void malformedFiles_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::newRow("no such file") << QStringList{"missing"};
        QTest::newRow("ends in the title") << QStringList{"cut=22"};
        QTest::newRow("ends in the names") << QStringList{"cut=20"};
        QTest::newRow("ends in the properties") << QStringList{"cut=12"};
        QTest::newRow("ends in a feed") << QStringList{"cut=7"};
        QTest::newRow("ends in the unit records") << QStringList{"cut=1"};
        QTest::newRow("15 components") << QStringList{"1= 15  21  1  2 "};
        QTest::newRow("10 feeds") << QStringList{"1= 2  21  10  2 "};
        QTest::newRow("11 units") << QStringList{"1= 2  21  1  11 "};
        QTest::newRow("negative unit count") << QStringList{"1= 2  21  1 -1 "};
        QTest::newRow("count not a number") << QStringList{"1= 2  21  one  2 "};
        QTest::newRow("property not a number") << QStringList{"5=  .01055 -3.596E-06  75310x  .6342  7249"};
        QTest::newRow("property not finite") << QStringList{"5=  .01055 Inf  75310  .6342  7249"};
        // The largest single-precision value is about 3.4E+38, so 1E+39 parses as a double but
        // overflows when stored as a float.
        QTest::newRow("property beyond single precision") << QStringList{"5=  .01055 1E+39  75310  .6342  7249"};
        QTest::newRow("NaN in a feed") << QStringList{"15= NaN  10  2  0  0 "};
        // A feed's code is its number in tenths, .1 for F1 and .2 for F2, and it must agree with
        // the row it stands in.
        QTest::newRow("feed coded F2 in row 1") << QStringList{"14= .2  1  2  298.15  101.325 "};
        // The file has two units, so 3 is the first destination outside it, and 0 in the next row
        // tests the lower end.
        QTest::newRow("feed into no unit") << QStringList{"14= .1  3  2  298.15  101.325 "};
        QTest::newRow("feed into unit 0") << QStringList{"14= .1  0  2  298.15  101.325 "};
        QTest::newRow("unit number not its row") << QStringList{"19= 3  3  11 "};
        QTest::newRow("unit type 0") << QStringList{"16= 1  0  10 "};
        QTest::newRow("unit type 23") << QStringList{"16= 1  23  10 "};
        QTest::newRow("inlet count 0") << QStringList{"18= 0  200  0  0  0 "};
        QTest::newRow("inlet count 6") << QStringList{"18= 6  200  0  0  0 "};
        QTest::newRow("LastColumn 101") << QStringList{"16= 1  2  101 "};
        QTest::newRow("outlet to a unit outside") << QStringList{"17= 7  0  0  0  0 "};
        QTest::newRow("outlet to itself") << QStringList{"20= 2  .2  0  0  0 "};
        QTest::newRow("outlet with no valid code") << QStringList{"20= .15  .2  0  0  0 "};
        // A divider has LastColumn - 9 outlets: 14 gives five, 15 gives six and 9 gives none.
        // Fifteen columns, three on the header line and five on each line after it, need a third
        // line of values. Without the appended one the file would fail for ending early, not for
        // its outlets.
        QTest::newRow("divider with six outlets") << QStringList{"19= 2  3  15 ", "+= 0  0  0  0  0 "};
        QTest::newRow("divider with no outlet") << QStringList{"19= 2  3  9 "};
        QTest::newRow("separator without a whole outlet count") << QStringList{"19= 2  4  13 "};
        // Three units, ten products: unit 2 sends five, unit 3 five more.
        QTest::newRow("ten products") << QStringList{"1= 2  21  1  3 ", "19= 2  3  14 ",
                                                     "20= .1  .2  .3  .4  .5 ", "21= 1  .2  .2  .2  .2 ",
                                                     "+= .2  0  0  0  0 ", "+= 3  3  14 ",
                                                     "+= .6  .7  .8  .9  .1 ", "+= 1  .2  .2  .2  .2 ",
                                                     "+= .2  0  0  0  0 "};
    }
    void malformedFiles()
    {
        QFETCH(QStringList, edits);
        QList<QByteArray> lines = Lines(tvreopen::ReadAll(QFINDTESTDATA("data/small.tvd")));
        // The rows address lines by index and cut by count, so they mean what their names say only
        // while small.tvd has exactly 22 lines.
        QCOMPARE(lines.size(), 22);
        QString name = "bad.tvd";
        for (const QString &e : edits) {
            // This word has no "=", so it must be caught before the split below. bad.tvd is still
            // written, but the name chosen is one that was never created.
            if (e == "missing") {
                name = "missing.tvd";
                continue;
            }
            const int eq = e.indexOf('=');
            const QString key = e.left(eq);
            const QByteArray text = e.mid(eq + 1).toLatin1();
            if (key == "cut")
                lines = lines.mid(0, lines.size() - text.toInt());
            else if (key == "+")
                lines.append(text);
            else
                lines[key.toInt()] = text;
        }
        QVERIFY(tvreopen::WriteAll(fx_->file("bad.tvd"), JoinLines(lines)));

        SeedModel();
        frmDataFile *w = ReopenFixture::openSelection();
        // The copy is taken after the selection opens, because opening already sets FileMode;
        // taken earlier, it would differ from the model without any load.
        const FlowsheetModel before = Model();
        tvtest::MessageRecorder &messages = fx_->messages();
        ReopenFixture::choose(w, name);
        QCOMPARE(messages.take(), tvtest::MessageRecorder::fileError());
        QString where;
        QVERIFY2(tvreopen::SameModel(before, Model(), &where), qPrintable(where));
        QCOMPARE(existingForm<frmDataFile>(), w);
        QVERIFY(!existingForm<frmUnits>());

        // A good file after the bad one loads whole.
        QVERIFY(tvreopen::WriteAll(fx_->file("good.tvd"), tvreopen::ReadAll(QFINDTESTDATA("data/small.tvd"))));
        // The same window is used again, so this also shows that a failed load leaves the
        // selection able to answer its next OK.
        ReopenFixture::choose(w, "good.tvd");
        QVERIFY(existingForm<frmUnits>());
        QCOMPARE(Model().UnitCount, std::int16_t(2));
    }

    // A picture missing from the install folder: "File Error" after the
    // editor has opened; the editor keeps what was drawn and works on.
    void missingPicture()
    {
        fx_->save(tvreopen::FourUnitFlowsheet(), "four.tvd");
        // The units are of types 02, 03, 01 and 02, so U03B.bmp is first needed for unit 2, after
        // unit 1 has been drawn.
        QVERIFY(QFile::remove(fx_->install().file("U03B.bmp")));
        tvtest::MessageRecorder &messages = fx_->messages();
        frmUnits *ed = ReopenFixture::open("four.tvd");
        QCOMPARE(messages.take(), tvtest::MessageRecorder::fileError());
        QVERIFY(ed && ed->isVisible());
        QVERIFY(!existingForm<frmDataFile>());
        const FlowsheetModel &m = Model();
        QCOMPARE(m.FileMode, std::int16_t(FileModify));
        QCOMPARE(m.UnitCount, std::int16_t(4));
        // The last unit's outlet is in the model although the drawing stopped at unit 2: the data
        // is complete before the first picture is loaded.
        QCOMPARE(m.UnitTable(4, 4), ProductId(2));
        const DiagramState &d = ed->diagram();
        QCOMPARE(d.Images(1).picture, QString("U02.bmp"));
        QVERIFY(d.Labels(1).visible);
        // Unit 2 has no picture and unit 3 no label, so the drawing ends at the failure and does
        // not skip ahead to the units whose pictures exist.
        QVERIFY(d.Images(2).picture.isEmpty());
        QVERIFY(!d.Labels(3).visible);
        QVERIFY(ed->CmdModSel->isEnabled());
    }

    // Open, "Modify Units Selections", "Canc. Mod", "Data Completion", save
    // under a new name: the same bytes. A title changed without its OK is
    // not saved.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("golden");
        QTest::newRow("molar") << "small.tvd";
        QTest::newRow("mass basis") << "milk.tvd";
        QTest::newRow("four units") << "";
    }
    void roundTrip()
    {
        QFETCH(QString, golden);
        // An empty name stands for the flowsheet built in memory, which is saved first. Either way
        // "in" is the path of the file opened, kept for the byte comparison at the end.
        const QString in = golden.isEmpty() ? fx_->save(tvreopen::FourUnitFlowsheet(), "in.tvd")
                                            : fx_->copyGolden(golden, "in.tvd");
        tvtest::MessageRecorder &messages = fx_->messages();
        frmUnits *ed = ReopenFixture::open("in.tvd");
        QVERIFY(ed);
        ed->TxtTITLE->setText("Not confirmed");
        PressButton(ed->CmdModSel);
        PressButton(ed->CancelMod);
        // The command is disabled right after a load, so the pass through "Modify Units
        // Selections" and "Canc. Mod" is what makes it available. CmdFileCr in turn becomes
        // available after "Data Completion".
        QVERIFY(ed->CmdDataOK->isEnabled());
        PressButton(ed->CmdDataOK);
        QVERIFY(messages.events.isEmpty());
        QVERIFY(ed->CmdFileCr->isEnabled());
        PressButton(ed->CmdFileCr);
        frmDataFileCr *w = existingForm<frmDataFileCr>();
        QVERIFY(w);
        w->TxtFileName->setText("out");
        PressButton(w->CmdOK);
        // The name was typed as "out", so the save adds the extension. Equal bytes also prove that
        // "Not confirmed" never reached the model, since the title is part of the file.
        QCOMPARE(tvreopen::ReadAll(fx_->file("out.tvd")), tvreopen::ReadAll(in));
        QVERIFY(Form::openForms().empty());
        QCOMPARE(Model().FileMode, std::int16_t(FileNone));
        QCOMPARE(Model().UnitCount, std::int16_t(0));
        QVERIFY(FlowsheetMenuGuard());
    }
};

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// below; without it the program would not link.
TV_GUI_TEST_MAIN(TestModifyPath)
#include "tst_modifypath.moc"
