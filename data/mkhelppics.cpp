// Build-only: makes the help pictures from the program's own windows. Each
// picture is one row of the table below: the page and picture place it
// fills, what it shows, and how it is made. The windows run as in the program,
// inside a private install folder (the built banks and diagram pictures), a
// private settings store and a fixed volume list and folder tree, so nothing
// of the build machine shows. A message box or beep that comes up while a
// picture is made fails the tool: a picture must show the state its page
// describes, never a window a refusal left behind.
//
//   mkhelppics <dist folder> <scenes folder> <help picture folder> <unit type picture folder>
//
// The scenes folder holds, since the engine is not part of the build, two
// flowsheets and what an engine run left for each: run.tvd, the run road's,
// and streams.tvd, whose results hold every kind of stream for the scheme of
// the stream cases (made by tools/mkexamples --help-scene and
// tools/mkresults, the result part cut off as the engine output).
//
// The help pictures (compiled into the program) go to the help picture
// folder; "H5UnitData01.bmp" to "H5UnitData22.bmp" (laid into the install
// folder) to the unit type picture folder.

#include "HelpPictureFrame.h"

#include "core/editor/Diagram.h"
#include "core/editor/UnitCatalogue.h"
#include "gui/controls/UnitTypeForm.h"
#include "core/editor/UnitVariants.h"
#include "gui/editor/frmFeed.h"
#include "gui/editor/frmUnits.h"
#include "core/files/FileSystemSource.h"
#include "core/files/FlowsheetDataFile.h"
#include "gui/files/frmDataFile.h"
#include "gui/files/frmDataFileCr.h"
#include "core/files/EngineHandOver.h"
#include "gui/controls/FileDialog.h"
#include "gui/files/frmProgRun.h"
#include "gui/files/frmResultsFileCr.h"
#include "gui/results/frmFlow.h"
#include "gui/results/frmResults.h"
#include "gui/results/frmResultsFile.h"
#include "core/help/HelpContent.h"
#include "core/model/Codes.h"
#include "core/model/FlowsheetModel.h"
#include "core/platform/InstallFolder.h"
#include "core/platform/Messages.h"
#include "core/platform/Settings.h"
#include "gui/platform/Twips.h"
#include "gui/propbank/BankForm.h"
#include "gui/propbank/frmAgri.h"
#include "gui/propbank/frmChem.h"
#include "gui/propbank/frmProp.h"
#include "gui/roads/Roads.h"
#include "gui/shell/ProgramIcon.h"
#include "gui/shell/frmAbout.h"
#include "gui/shell/frmMain.h"
#include "gui/unitdata/UnitDataForm.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using namespace tv;

// ---- Failing loudly

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const QString &why)
{
    throw Failure(why.toStdString());
}

// Every box and beep is a fault of the tool: record it, never wait.
class FailingMessages : public MessageSink {
public:
    void beep() override { events << QStringLiteral("beep"); }
    void plainBox(const QString &title, const QString &text) override
    {
        events << QStringLiteral("box \"%1\": %2").arg(title, text);
    }
    void warningBox(const QString &title, const QString &text) override
    {
        events << QStringLiteral("warning \"%1\": %2").arg(title, text);
    }
    QStringList events;
};

FailingMessages *messages = nullptr;

void noMessages(const char *while_)
{
    if (!messages->events.isEmpty())
        fail(QStringLiteral("%1: %2").arg(QLatin1String(while_), messages->events.join(QStringLiteral("; "))));
}

// ---- Drawing

constexpr int TwipsPerPixel = 15;
// The frame drawn around a grabbed client area.
constexpr int FrameSide = HelpFrameSide;
constexpr int FrameTop = HelpFrameTop;
const QColor CaptionBlue(0, 0, 128);
const QColor CaptionLight(16, 132, 208);
const QColor FaceGrey(192, 192, 192);

int px(int twips)
{
    return twips / TwipsPerPixel;
}

QPixmap grabbed(QWidget *w)
{
    w->ensurePolished();
    QApplication::processEvents();
    return w->grab();
}

// A raised edge of `width` pixels, as the classic window frame draws it.
void raisedEdge(QPainter &p, QRect r, int width)
{
    for (int i = 0; i < width; ++i) {
        p.setPen(i == 1 ? Qt::white : i == 0 ? FaceGrey : FaceGrey);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(i == 0 ? Qt::black : i == 1 ? QColor(128, 128, 128) : FaceGrey);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
}

// The small box of the title bar with its cross.
void closeBox(QPainter &p, const QRect &r)
{
    p.fillRect(r, FaceGrey);
    raisedEdge(p, r, 2);
    p.setPen(QPen(Qt::black, 1.6));
    const QRect c = r.adjusted(4, 4, -5, -5);
    p.drawLine(c.topLeft(), c.bottomRight());
    p.drawLine(c.topRight(), c.bottomLeft());
}

// A window of `client` size with its frame: caption bar with the program's
// icon and `caption`, close box at the right.
QImage framedWindow(const QPixmap &client, const QString &caption, const QPixmap &windowIcon = ProgramIconPixmap(16))
{
    const QSize outer(client.width() + 2 * FrameSide, client.height() + FrameTop + FrameSide);
    QImage img(outer, QImage::Format_RGB32);
    img.fill(FaceGrey);
    QPainter p(&img);
    raisedEdge(p, img.rect(), FrameSide);
    const QRect bar(FrameSide, FrameSide, outer.width() - 2 * FrameSide, FrameTop - FrameSide - 1);
    QLinearGradient g(bar.topLeft(), bar.topRight());
    g.setColorAt(0, CaptionBlue);
    g.setColorAt(1, CaptionLight);
    p.fillRect(bar, g);
    const int icon = qMin(16, bar.height() - 4);
    p.drawPixmap(QRect(bar.left() + 3, bar.top() + (bar.height() - icon) / 2, icon, icon), windowIcon);
    QFont f = NamedFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    p.setFont(f);
    p.setPen(Qt::white);
    const int boxSize = bar.height() - 6;
    const QRect text(bar.left() + icon + 8, bar.top(), bar.width() - icon - 14 - boxSize, bar.height());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(caption, Qt::ElideRight, text.width()));
    closeBox(p, QRect(bar.right() - boxSize - 2, bar.top() + 3, boxSize + 2, boxSize));
    p.drawPixmap(FrameSide, FrameTop, client);
    return img;
}

QImage framedForm(QWidget *w)
{
    return framedWindow(grabbed(w), w->windowTitle());
}

// Cut or padded (white, to the right and below) to `size`.
QImage toSize(const QImage &img, QSize size)
{
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, img);
    return out;
}

// ---- The program's state

QString distFolder;

// The flowsheet the preparation pages build, saved under its title.
const QString PreparedTitle = QStringLiteral("Solvent recovery");
// The run road's flowsheet, the title of the scene run.tvd: the run pages
// choose its data file, show it run and name its results file, which the
// results pages open.
QString runTitle;
// The compound whose data the viewing pages look up.
const QString ViewedCompound = QStringLiteral("Water");

// The file windows' folders: the user's earlier flowsheets and their
// results, and the run road's data file; its results file is there once the
// run has made it.
FixedFileSystem *files = nullptr;
const QString DataFolder = QStringLiteral("/home/user/Tarvento/Data Files");
const QString ResultsFolder = QStringLiteral("/home/user/Tarvento/Results Files");

void layFolders(bool runResultsMade)
{
    files->addFolder(DataFolder, {QStringLiteral("Evaporator.tvd"), QStringLiteral("Juice plant.tvd"),
                                  runTitle + QStringLiteral(".tvd")});
    QStringList results = {QStringLiteral("Evaporator.tvr"), QStringLiteral("Juice plant.tvr")};
    if (runResultsMade)
        results << runTitle + QStringLiteral(".tvr");
    files->addFolder(ResultsFolder, results);
}

// Every window closed, the model as at start-up, the folders as before the
// run.
void fresh()
{
    CloseAllForms();
    QApplication::processEvents();
    FlowsheetModel &m = Model();
    m.PropertyMode = 0;
    m.FileMode = 0;
    m.DataPreparationActive = 0;
    m.ModifyDataMode = 0;
    m.UnitEditAction = 0;
    m.AgriFormOpen = 0;
    m.ChemFormOpen = 0;
    ResetModel();
    messages->events.clear();
    if (files)
        layFolders(false);
}

void pickFromCombo(QComboBox *combo, const QString &text)
{
    const int i = combo->findText(text);
    if (i < 0)
        fail(QStringLiteral("no \"%1\" in %2").arg(text, combo->objectName()));
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}

void pickFromList(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly);
    if (items.size() != 1)
        fail(QStringLiteral("no \"%1\" in %2").arg(text, list->objectName()));
    list->setCurrentItem(items.first());
    emit list->itemClicked(items.first());
}

// The entry `name` looked up and selected in a bank window.
void selectFromBank(BankForm *bank, const QString &name)
{
    bank->ComboCompName->setEditText(name);
    PressButton(bank->cmdOK);
    PressButton(bank->cmdSelect);
    noMessages("selecting a component");
}

// File > "Flowsheeting Data File Preparation", three components chosen from
// the chemical compounds bank.
frmProp *componentSelection(bool closeBank)
{
    MainFrame->mnuDataPreparation->trigger();
    frmProp *p = existingForm<frmProp>();
    if (!p)
        fail(QStringLiteral("no component selection"));
    emit p->ImgChem->clicked();
    BankForm *chem = existingForm<frmChem>();
    if (!chem)
        fail(QStringLiteral("no chemical compounds window"));
    for (const char *name : {"Ethanol", "Acetic Acid", "Acetone"})
        selectFromBank(chem, QString::fromLatin1(name));
    if (closeBank)
        PressButton(chem->cmdQuit);
    noMessages("component selection");
    return p;
}

// The editor as "End of Selection" opens it, with three components.
frmUnits *editorWithComponents()
{
    frmProp *p = componentSelection(true);
    PressButton(p->cmdEnd);
    noMessages("end of selection");
    frmUnits *ed = existingForm<frmUnits>();
    if (!ed)
        fail(QStringLiteral("no editor after the selection"));
    return ed;
}

void titleAndFeeds(frmUnits *ed)
{
    ed->TxtTITLE->setText(PreparedTitle);
    PressButton(ed->CmdTitleOK);
    pickFromCombo(ed->ComboNF, QStringLiteral("2"));
    noMessages("title and feeds");
}

void pickUnit(frmUnits *ed, int type, int picture)
{
    ed->ComboUnits->setEditText(UnitTypeCaption(type));
    PressButton(ed->CmdUnits);
    UnitTypeForm *w = ExistingUnitTypeWindow(type);
    if (!w)
        fail(QStringLiteral("no unit type window %1").arg(type));
    w->clickPicture(picture);
    PressButton(w->Command1);
    noMessages("unit pick");
}

// Unit 1 sets the pressure of feed F1 and sends it to unit 2, a heat
// exchanger that feed F2 enters too.
void twoUnits(frmUnits *ed)
{
    pickUnit(ed, 2, 1);
    pickUnit(ed, 7, 1);
}

void enterFeed(frmUnits *ed, int destination, const QStringList &quantities, const QString &temperature)
{
    emit ed->Frame1->ImgFeed->clicked();
    frmFeed *f = existingForm<frmFeed>();
    if (!f)
        fail(QStringLiteral("no feed window"));
    pickFromList(f->List2, QString::number(destination));
    pickFromList(f->List3, QStringLiteral("Liquid"));
    pickFromList(f->List4, QStringLiteral("Enter"));
    f->txtFields[4]->setText(temperature);
    pickFromList(f->List5, QStringLiteral("Undefined"));
    pickFromList(f->List6, QStringLiteral("Undefined"));
    for (int c = 1; c <= Model().ComponentCount; ++c)
        f->txtFields[c + 6]->setText(quantities.value(c - 1, QStringLiteral("0")));
    PressButton(f->cmdOK);
    noMessages("feed data");
}

UnitDataForm *openUnitData(frmUnits *ed, int unit)
{
    emit ed->Frame1->Images[unit]->clicked();
    for (Form *f : Form::openForms())
        if (auto *w = qobject_cast<UnitDataForm *>(f); w && !w->isClosing())
            return w;
    fail(QStringLiteral("no unit data window for unit %1").arg(unit));
}

// The editor with its feeds and both units given.
frmUnits *editorReadyForCompletion()
{
    frmUnits *ed = editorWithComponents();
    titleAndFeeds(ed);
    twoUnits(ed);
    PressButton(ed->CmdUnitsOK);
    enterFeed(ed, 1, {QStringLiteral("20"), QStringLiteral("5"), QStringLiteral("2")}, QStringLiteral("298"));
    enterFeed(ed, 2, {QStringLiteral("0"), QStringLiteral("40"), QStringLiteral("0")}, QStringLiteral("353"));
    UnitDataForm *u1 = openUnitData(ed, 1);
    u1->Picker[4]->pick(QStringLiteral("2"));
    u1->Picker[10]->pick(QStringLiteral("Enter"));
    u1->TxtFields[10]->setText(QStringLiteral("150"));
    PressButton(u1->CmdOK);
    noMessages("data of unit 1");
    UnitDataForm *u2 = openUnitData(ed, 2);
    u2->Picker[10]->pick(QStringLiteral("F2"));
    u2->TxtFields[11]->setText(QStringLiteral("320"));
    u2->Picker[4]->pick(QStringLiteral("P"));
    u2->Picker[5]->pick(QStringLiteral("P"));
    PressButton(u2->CmdOK);
    noMessages("data of unit 2");
    return ed;
}

// ---- Menu pictures

// The main window's top with `menu` open over it and `item` active.
QImage menuPicture(QMenu *menu, QAction *item)
{
    frmMain *w = MainFrame;
    w->showNormal();
    w->resize(px(7065), 400);
    QApplication::processEvents();
    QMenuBar *bar = w->menuBar();
    bar->setActiveAction(menu->menuAction());
    QApplication::processEvents();
    if (!menu->isVisible())
        menu->popup(bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).bottomLeft()));
    menu->setActiveAction(item);
    QApplication::processEvents();
    const QPixmap window = grabbed(w);
    const QPixmap popup = grabbed(menu);
    QImage img = framedWindow(window, w->windowTitle());
    QPainter p(&img);
    const QPoint barAt = bar->mapTo(w, QPoint(0, 0)) + QPoint(FrameSide, FrameTop);
    const QPoint menuAt = barAt + bar->actionGeometry(menu->menuAction()).bottomLeft() + QPoint(0, 1);
    p.setPen(QColor(64, 64, 64));
    p.drawPixmap(menuAt, popup);
    p.end();
    menu->hide();
    bar->setActiveAction(nullptr);
    QApplication::processEvents();
    return img;
}

// ---- Schematic scenes of the engine

void genericIcon(QPainter &p, const QRect &r, const QColor &c)
{
    p.setPen(QColor(64, 64, 64));
    p.setBrush(c);
    p.drawRoundedRect(r, 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(r.adjusted(5, 5, -5, -r.height() / 2));
}

void pointer(QPainter &p, QPoint at)
{
    QPainterPath arrow;
    arrow.moveTo(at);
    arrow.lineTo(at + QPoint(0, 16));
    arrow.lineTo(at + QPoint(4, 12));
    arrow.lineTo(at + QPoint(7, 19));
    arrow.lineTo(at + QPoint(9, 18));
    arrow.lineTo(at + QPoint(6, 11));
    arrow.lineTo(at + QPoint(11, 11));
    arrow.closeSubpath();
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPath(arrow);
}

// The engine is not ours: a generic icon stands for it.
const QColor EngineIconColour(120, 150, 210);

QPixmap engineIcon(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    genericIcon(p, QRect(0, 0, size - 1, size - 1), EngineIconColour);
    return pm;
}

// A strip of the desktop's panel: a few launcher icons, the pointer on the
// engine's.
QImage panelStrip(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(FaceGrey);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    raisedEdge(p, img.rect(), 2);
    const int icon = size.height() - 20;
    int x = 10;
    const QColor colours[] = {QColor(160, 160, 200), QColor(200, 180, 140), QColor(150, 190, 150)};
    for (const QColor &c : colours) {
        genericIcon(p, QRect(x, 10, icon, icon), c);
        x += icon + 12;
    }
    const QRect engine(x, 10, icon, icon);
    p.fillRect(engine.adjusted(-4, -4, 4, 4), QColor(168, 168, 168));
    genericIcon(p, engine, EngineIconColour);
    p.setFont(NamedFont(QStringLiteral("MS Sans Serif"), 8.25));
    const QRect tip(engine.right() + 18, 14, 90, 20);
    p.setPen(Qt::black);
    p.setBrush(QColor(255, 255, 225));
    p.drawRect(tip);
    p.drawText(tip, Qt::AlignCenter, QStringLiteral("Tarvento"));
    pointer(p, engine.center());
    return img;
}

// The engine's window while it works on the flowsheet `m`: a caption and a
// few neutral lines.
QImage engineWindow(QSize size, const FlowsheetModel &m)
{
    QImage client(size - QSize(2 * FrameSide, FrameTop + FrameSide), QImage::Format_RGB32);
    client.fill(Qt::black);
    QPainter p(&client);
    p.setPen(QColor(192, 192, 192));
    p.setFont(NamedFont(QStringLiteral("Terminal"), 9));
    QStringList lines = {QStringLiteral("Reading the data file DatFile.tmp"),
                         QStringLiteral("Flowsheet: ") + m.FlowsheetTitle,
                         QStringLiteral("Components: %1").arg(m.ComponentCount),
                         QStringLiteral("Units: %1").arg(m.UnitCount), QString()};
    for (int u = 1; u <= m.UnitCount; ++u)
        lines << QStringLiteral("Calculating unit %1 ...").arg(u);
    lines << QString() << QStringLiteral("Writing the results file ResFile.tmp");
    const int step = p.fontMetrics().height() + 2;
    int y = 8 + p.fontMetrics().ascent();
    for (const QString &line : lines) {
        p.drawText(8, y, line);
        y += step;
    }
    p.end();
    return framedWindow(QPixmap::fromImage(client), QStringLiteral("Tarvento"), engineIcon(16));
}

// ---- The table

struct PictureRow {
    const char *page;
    int picture;          // 0 for the page's first picture place, 1 for its second
    const char *window;   // the window it shows, "" for a drawing
    const char *state;    // in which state
    // Makes the picture at its natural size (cut or padded afterwards).
    std::function<QImage(QSize)> make;
};

QImage aboutBox(QSize)
{
    frmAbout box(MainFrame);
    box.show();
    const QImage img = framedForm(&box);
    box.hide();
    return img;
}

template <class Bank> Bank *openBank(std::int16_t mode)
{
    Model().PropertyMode = mode;
    ShowComponentSelection();
    frmProp *p = existingForm<frmProp>();
    emit(std::is_same_v<Bank, frmAgri> ? p->ImgAgri : p->ImgChem)->clicked();
    Bank *bank = existingForm<Bank>();
    if (!bank)
        fail(QStringLiteral("no bank window"));
    noMessages("bank window");
    return bank;
}

template <class Bank> QImage bankWindow(std::int16_t mode)
{
    return framedForm(openBank<Bank>(mode));
}

// The chemical compounds window in viewing mode, showing the data of the
// compound looked up.
QImage compoundViewed(QSize)
{
    BankForm *bank = openBank<frmChem>(PropertyViewing);
    bank->ComboCompName->setEditText(ViewedCompound);
    PressButton(bank->cmdOK);
    noMessages("looking a compound up");
    int shown = 0;
    for (const QLineEdit *box : bank->txtFields)
        shown += box && !box->text().isEmpty();
    if (shown == 0)
        fail(QStringLiteral("no data shown for %1").arg(ViewedCompound));
    return framedForm(bank);
}

QImage feedWindowEmpty(QSize)
{
    frmUnits *ed = editorWithComponents();
    titleAndFeeds(ed);
    pickUnit(ed, 2, 1);
    PressButton(ed->CmdUnitsOK);
    emit ed->Frame1->ImgFeed->clicked();
    frmFeed *f = existingForm<frmFeed>();
    if (!f)
        fail(QStringLiteral("no feed window"));
    return framedForm(f);
}

// A name typed into a creation window, which names a new file: none of the
// folder's files is named so.
void newNameTyped(FileDialog *w, const QString &name, const QString &extension)
{
    w->TxtFileName->setText(name);
    if (!w->File1->findItems(name + extension, Qt::MatchFixedString).isEmpty())
        fail(QStringLiteral("%1: \"%2\" names a file of the folder").arg(w->objectName(), name));
}

QImage dataFileCreation(QSize)
{
    frmUnits *ed = editorReadyForCompletion();
    PressButton(ed->CmdDataOK);
    PressButton(ed->CmdFileCr);
    auto *w = existingForm<frmDataFileCr>();
    if (!w)
        fail(QStringLiteral("no data file creation window"));
    w->folderOpened(DataFolder);
    newNameTyped(w, PreparedTitle, QStringLiteral(".tvd"));
    noMessages("data file creation");
    return framedForm(w);
}

// The flowsheet of the editor pictures, saved as a data file the
// modification road can open.
QString savedFlowsheet;

void saveFlowsheet()
{
    frmUnits *ed = editorReadyForCompletion();
    PressButton(ed->CmdDataOK);
    noMessages("data completion");
    QString why;
    if (!SaveFlowsheetFile(savedFlowsheet, Model(), &why))
        fail(QStringLiteral("cannot save the flowsheet: %1").arg(why));
    fresh();
}

// The data file selection with the run road's data file chosen.
frmDataFile *dataFileChosen(std::int16_t mode)
{
    frmDataFile *w = roads::OpenDataFileSelection(mode);
    w->folderOpened(DataFolder);
    w->fileClicked(runTitle + QStringLiteral(".tvd"));
    noMessages("data file selection");
    return w;
}

// Edit > "Flowsheeting Data": the saved flowsheet opened for modification.
frmUnits *editorForModification()
{
    MainFrame->mnuModFlowSheet->trigger();
    frmDataFile *w = existingForm<frmDataFile>();
    if (!w)
        fail(QStringLiteral("no data file selection"));
    roads::ModifyPath(*w, savedFlowsheet);
    noMessages("opening for modification");
    frmUnits *ed = existingForm<frmUnits>();
    if (!ed)
        fail(QStringLiteral("no editor after opening for modification"));
    return ed;
}

// The prompts of the modification commands side by side: the position row
// as "Add Unit", "Remove Unit" and "Change Unit" show it, then the feed
// streams box as "Change Feed Block" gives it back.
QImage modificationPrompts(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    int x = 0;
    const QRect prompt = TwipsRect(4320, 3930, 2280, 330);
    for (QPushButton *frmUnits::*command : {&frmUnits::CmdAddUnit, &frmUnits::CmdRemUnit, &frmUnits::CmdModUnit}) {
        frmUnits *ed = editorForModification();
        PressButton(ed->CmdModSel);
        PressButton(ed->*command);
        noMessages("modification command");
        const QPixmap shot = grabbed(ed).copy(prompt);
        p.drawPixmap(x, (size.height() - shot.height()) / 2, shot);
        x += shot.width() + 16;
        fresh();
    }
    frmUnits *ed = editorForModification();
    PressButton(ed->CmdModSel);
    PressButton(ed->CmdModFeed);
    noMessages("change feed block");
    const QPixmap shot = grabbed(ed).copy(TwipsRect(7680, 90, 1965, 375));
    p.drawPixmap(x, (size.height() - shot.height()) / 2, shot);
    return img;
}

// The run road's flowsheet and what an engine run left for it, from the
// scenes folder; the results file made of them. The same for the streams
// scene, whose results hold every kind of stream.
QString runFlowsheet;
QString runEngineOutput;
QString savedResults;
QString streamsFlowsheet;
QString streamsEngineOutput;
QString streamsResults;

// Tools > "Run...": a flowsheet handed to an engine run; the results
// diagram in run mode and the engine run window are open.
void engineRun(const QString &flowsheet = runFlowsheet)
{
    MainFrame->mnuToolsRun->trigger();
    frmDataFile *w = existingForm<frmDataFile>();
    if (!w)
        fail(QStringLiteral("no data file selection on the run road"));
    roads::RunPath(*w, flowsheet);
    noMessages("engine run");
    if (!existingForm<frmResults>() || !existingForm<frmProgRun>())
        fail(QStringLiteral("no run-mode diagram or engine run window"));
}

// The engine has run: its output lies in the install folder.
void engineRan(const QString &output = runEngineOutput)
{
    QFile::remove(EngineOutputPath());
    if (!QFile::copy(output, EngineOutputPath()))
        fail(QStringLiteral("cannot lay the engine output in"));
}

void saveResults(const QString &flowsheet, const QString &output, const QString &results)
{
    engineRun(flowsheet);
    engineRan(output);
    QString why;
    if (!MakeResultsFile(results, &why))
        fail(QStringLiteral("cannot make the results file: %1").arg(why));
    fresh();
}

// View > "Flow Characteristics" with the run's results file chosen.
frmResultsFile *resultsFileChosen()
{
    MainFrame->mnuViewFlow->trigger();
    frmResultsFile *w = existingForm<frmResultsFile>();
    if (!w)
        fail(QStringLiteral("no results file selection"));
    layFolders(true);
    w->folderOpened(ResultsFolder);
    w->fileClicked(runTitle + QStringLiteral(".tvr"));
    noMessages("results file selection");
    return w;
}

// The OK of the results file selection on the saved results file.
struct ResultsOpener : frmResultsFile {
    using frmResultsFile::fileOK;
};

frmResults *resultsPresented(const QString &results = savedResults)
{
    frmResultsFile *w = resultsFileChosen();
    void (frmResultsFile::*ok)(const QString &) = &ResultsOpener::fileOK;
    (w->*ok)(results);
    noMessages("results presentation");
    frmResults *r = existingForm<frmResults>();
    if (!r)
        fail(QStringLiteral("no results diagram"));
    return r;
}

// The scheme of the stream cases: for each, the part of the results diagram
// around the clicked label (marked) beside the top of the stream
// characteristics window it opened, two cases a row.
QImage streamScheme(QSize size)
{
    frmResults *r = resultsPresented(streamsResults);
    DiagramView *d = r->Frame1;
    struct Case {
        bool feed;
        QString caption;   // the outlet label's caption; for a feed, its number
    };
    const Case cases[] = {
        {true, QStringLiteral("1")},     {false, QStringLiteral("2")},  {false, QStringLiteral("P1")},
        {false, QStringLiteral("PM")},   {false, QStringLiteral("WW")}, {false, QStringLiteral("SW")},
        {false, QStringLiteral("WS")},   {false, QStringLiteral("AA")},
    };
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const int cellW = size.width() / 2;
    const int cellH = size.height() / 4;
    int k = 0;
    for (const Case &c : cases) {
        // The label to click: the feed's row label, or the outlet label
        // with that caption.
        QWidget *label = nullptr;
        int index = 0;
        if (c.feed) {
            int seen = 0;
            for (int row = 1; row <= BlockRows && !label; ++row)
                if (!d->state().LblFP(row).caption.isEmpty() && ++seen == c.caption.toInt())
                    label = d->LblFP[index = row];
        } else {
            for (int i = 1; i <= StreamLabelCount && !label; ++i)
                if (d->state().LblP(i).caption == c.caption && d->state().LblP(i).enabled)
                    label = d->LblP[index = i];
        }
        if (!label)
            fail(QStringLiteral("no stream label %1 on the streams scene").arg(c.caption));
        if (c.feed)
            r->feedLabelClick(index);
        else
            r->outletLabelClick(index);
        noMessages("stream label click");
        frmFlow *f = existingForm<frmFlow>();
        if (!f)
            fail(QStringLiteral("no stream characteristics after a click on %1").arg(c.caption));

        // The window's top: its two heading lines.
        const QRect heading = f->Lbl1->geometry().united(f->Lbl2->geometry())
                                  .united(f->txtFields[1]->geometry()).united(f->txtFields[2]->geometry());
        const QRect top(0, 0, heading.right() + 1 + px(120), heading.bottom() + 1 + px(120));
        const QImage window = framedWindow(grabbed(f).copy(top), f->windowTitle());

        // The diagram around the label, the unit it leaves to its left.
        const QPixmap diagram = grabbed(r);
        const QRect at(label->mapTo(r, QPoint(0, 0)), label->size());
        // Inside the diagram's frame, below its title.
        const QRect frame = QRect(d->mapTo(r, QPoint(0, 0)), d->size())
                                .adjusted(2, QFontMetrics(d->font()).height() + 2, -2, -2);
        const int gap = 6;
        const int cropW = cellW - window.width() - gap - 2;
        if (cropW < at.width() + 8)
            fail(QStringLiteral("no room for the diagram beside the stream window"));
        QRect crop(at.right() + 5 - cropW, at.center().y() - window.height() / 2, cropW, window.height());
        crop.moveLeft(qMax(crop.left(), frame.left()));
        crop.moveTop(qBound(frame.top(), crop.top(), frame.bottom() - crop.height()));

        const QPoint cell((k % 2) * cellW, (k / 2) * cellH + (cellH - window.height()) / 2);
        const QPoint cropAt = cell + QPoint(1, 0);
        p.drawPixmap(cropAt, diagram.copy(crop));
        p.setPen(QColor(160, 160, 160));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(cropAt, crop.size()).adjusted(0, 0, -1, -1));
        p.setPen(QPen(QColor(224, 0, 0), 1));
        p.drawRect(at.translated(cropAt - crop.topLeft()).adjusted(-1, -1, 0, 0));
        p.drawImage(cropAt + QPoint(crop.width() + gap, 0), window);
        ++k;
    }
    return img;
}

const std::vector<PictureRow> &rows()
{
    static const std::vector<PictureRow> table = {
        {"frmHelp01", 0, "frmAbout", "the About box", aboutBox},
        {"frmHelp02a", 0, "frmMain", "File open, \"Flowsheeting Data File Preparation\" active",
         [](QSize) { return menuPicture(MainFrame->mnuFile, MainFrame->mnuDataPreparation); }},
        {"frmHelp02b", 0, "frmProp", "selection mode, three components selected",
         [](QSize) { return framedForm(componentSelection(true)); }},
        {"frmHelp02c", 0, "frmUnits", "title given and two feed streams picked",
         [](QSize) {
             frmUnits *ed = editorWithComponents();
             titleAndFeeds(ed);
             return framedForm(ed);
         }},
        {"frmHelp02d", 0, "frmUnits", "two units placed, \"End of Units Selection\" available",
         [](QSize) {
             frmUnits *ed = editorWithComponents();
             titleAndFeeds(ed);
             twoUnits(ed);
             ed->ComboUnits->setEditText(UnitTypeCaption(7));
             return framedForm(ed);
         }},
        {"frmHelp02e", 0, "frmUnits", "after the units selection, the feed block ready",
         [](QSize) {
             frmUnits *ed = editorWithComponents();
             titleAndFeeds(ed);
             twoUnits(ed);
             PressButton(ed->CmdUnitsOK);
             return framedForm(ed);
         }},
        {"frmHelp02f", 0, "frmUnits", "feeds and units connected, \"Data Completion\" available",
         [](QSize) { return framedForm(editorReadyForCompletion()); }},
        {"frmHelp02g", 0, "frmUnits", "after \"Data Completion\": product column, \"Data File Creation\"",
         [](QSize) {
             frmUnits *ed = editorReadyForCompletion();
             PressButton(ed->CmdDataOK);
             noMessages("data completion");
             return framedForm(ed);
         }},
        {"frmHelp02h", 0, "frmDataFileCr", "the \"Data Files\" folder chosen, a new name typed", dataFileCreation},
        {"frmHelp03a", 0, "frmAgri", "selection mode", [](QSize) { return bankWindow<frmAgri>(PropertySelecting); }},
        {"frmHelp03b", 0, "frmChem", "selection mode", [](QSize) { return bankWindow<frmChem>(PropertySelecting); }},
        {"frmHelp04", 0, "frmFeed", "empty", feedWindowEmpty},
        {"frmHelp06a", 0, "frmMain", "Tools open, \"Run...\" active",
         [](QSize) { return menuPicture(MainFrame->mnuTools, MainFrame->mnuToolsRun); }},
        {"frmHelp06b", 0, "frmDataFile", "a data file chosen",
         [](QSize) { return framedForm(dataFileChosen(FileRun)); }},
        {"frmHelp06c", 0, "frmResults", "run mode, without its \"Cancel\"",
         [](QSize) {
             engineRun();
             return framedForm(existingForm<frmResults>());
         }},
        {"frmHelp06d", 0, "", "the desktop panel, the pointer on the engine's icon", panelStrip},
        {"frmHelp06d", 1, "", "the engine's window while it calculates",
         [](QSize size) {
             engineRun();
             return engineWindow(size, Model());
         }},
        {"frmHelp06e", 0, "frmProgRun", "as it opens",
         [](QSize) {
             engineRun();
             return framedForm(existingForm<frmProgRun>());
         }},
        {"frmHelp06f", 0, "frmResultsFileCr", "the \"Results Files\" folder chosen, a new name typed",
         [](QSize) {
             engineRun();
             engineRan();
             PressButton(existingForm<frmProgRun>()->cmdRunOK);
             noMessages("program run properly");
             auto *w = existingForm<frmResultsFileCr>();
             if (!w)
                 fail(QStringLiteral("no results file creation window"));
             w->folderOpened(ResultsFolder);
             newNameTyped(w, runTitle, QStringLiteral(".tvr"));
             return framedForm(w);
         }},
        {"frmHelp07a", 0, "frmMain", "View open, \"Flow Characteristics\" active",
         [](QSize) { return menuPicture(MainFrame->mnuView, MainFrame->mnuViewFlow); }},
        {"frmHelp07b", 0, "frmResultsFile", "a results file chosen",
         [](QSize) { return framedForm(resultsFileChosen()); }},
        {"frmHelp07c", 0, "frmResults", "results mode, with \"Cancel\" and clickable streams",
         [](QSize) { return framedForm(resultsPresented()); }},
        {"frmHelp07d", 0, "frmFlow", "empty",
         [](QSize) {
             resultsPresented();
             frmFlow *f = form<frmFlow>();
             f->showForm();
             return framedForm(f);
         }},
        {"frmHelp07e", 0, "frmFlow", "eight stream cases beside their diagram labels", streamScheme},
        {"frmHelp08a", 0, "frmMain", "View open, \"Physical Properties\" active",
         [](QSize) { return menuPicture(MainFrame->mnuView, MainFrame->mnuViewProp); }},
        {"frmHelp08b", 0, "frmProp", "viewing mode",
         [](QSize) {
             MainFrame->mnuViewProp->trigger();
             frmProp *p = existingForm<frmProp>();
             if (!p)
                 fail(QStringLiteral("no component selection"));
             return framedForm(p);
         }},
        {"frmHelp08c", 0, "frmAgri", "viewing mode", [](QSize) { return bankWindow<frmAgri>(PropertyViewing); }},
        {"frmHelp08d", 0, "frmChem", "viewing mode, a compound's data shown", compoundViewed},
        {"frmHelp09a", 0, "frmMain", "Edit open, \"Flowsheeting Data\" active",
         [](QSize) { return menuPicture(MainFrame->mnuEdit, MainFrame->mnuModFlowSheet); }},
        {"frmHelp09b", 0, "frmResultsFile", "a results file in its list",
         [](QSize) { return framedForm(resultsFileChosen()); }},
        {"frmHelp09c", 0, "frmUnits", "a data file opened for modification",
         [](QSize) { return framedForm(editorForModification()); }},
        {"frmHelp09d", 0, "frmUnits", "during \"Modify Units Data\", the units waiting for their data",
         [](QSize) {
             frmUnits *ed = editorForModification();
             PressButton(ed->CmdModData);
             // The feeds come first: given again as stored, they leave unit
             // 1 the one to click.
             for (int k = 1; k <= Model().FeedCount; ++k) {
                 emit ed->Frame1->ImgFeed->clicked();
                 frmFeed *f = existingForm<frmFeed>();
                 if (!f)
                     fail(QStringLiteral("no feed window during \"Modify Units Data\""));
                 PressButton(f->cmdOK);
                 noMessages("a feed given again");
             }
             if (!ed->Frame1->Labels[1]->isEnabled())
                 fail(QStringLiteral("unit 1 does not wait for its data"));
             return framedForm(ed);
         }},
        {"frmHelp09e", 0, "frmUnits", "during \"Modify Units Selections\"",
         [](QSize) {
             frmUnits *ed = editorForModification();
             PressButton(ed->CmdModSel);
             return framedForm(ed);
         }},
        {"frmHelp09e", 1, "frmUnits", "the prompts of the modification commands", modificationPrompts},
        {"frmHelp10a", 0, "frmMain", "Edit open, \"Physical Properties\" active",
         [](QSize) { return menuPicture(MainFrame->mnuEdit, MainFrame->mnuModPhysProp); }},
        {"frmHelp10c", 0, "frmAgri", "maintenance mode", [](QSize) { return bankWindow<frmAgri>(PropertyMaintaining); }},
        {"frmHelp10d", 0, "frmChem", "maintenance mode", [](QSize) { return bankWindow<frmChem>(PropertyMaintaining); }},
    };
    return table;
}

// ---- Unit type pictures

// Unit 1 of `type` in a flowsheet of three components, of variant `variant`.
void unitOfType(int type, int variant)
{
    FlowsheetModel &m = Model();
    const char *names[] = {"Ethanol", "Water", "Acetone"};
    m.ComponentCount = 3;
    for (int c = 1; c <= 3; ++c) {
        m.ComponentNames(c) = QString::fromLatin1(names[c - 1]);
        m.ComponentProperty(c, 1) = 18.0f;
    }
    m.MassBasis = 0;
    m.FeedCount = 1;
    m.UnitCount = 2;
    const UnitVariant *v = FindUnitVariant(type, variant);
    if (!v)
        fail(QStringLiteral("unit type %1 has no variant").arg(type));
    WriteVariantPresets(m, 1, *v);
    m.UnitTable(2, ColUnitNo) = 2;
    m.UnitTable(2, ColUnitType) = 2;
    m.UnitTable(2, ColLastColumn) = 10;
    m.UnitTable(2, ColInletCount) = 1;
    m.OutletCount = static_cast<std::int16_t>(UnitOutletCount(m, 1));
    m.CurrentUnit = 1;
}

bool fitsIn(const QImage &img, QSize limit)
{
    return img.width() <= limit.width() && img.height() <= limit.height();
}

// The unit type window's description above the unit data window of the
// type, both framed.
QImage unitTypeAndData(int type, int variant)
{
    UnitTypeForm *description = UnitTypeWindow(type);
    description->showForm();
    const QImage top = framedForm(description);
    unitOfType(type, variant);
    form<frmUnits>();
    if (!roads::OpenUnitDataWindow(type, QStringLiteral("1"), QString::number(type)))
        fail(QStringLiteral("no unit data window for unit type %1").arg(type));
    QImage bottom;
    for (Form *f : Form::openForms())
        if (auto *w = qobject_cast<UnitDataForm *>(f); w && w->type() == type)
            bottom = framedForm(w);
    if (bottom.isNull())
        fail(QStringLiteral("the unit data window of unit type %1 did not open").arg(type));
    noMessages("unit type picture");
    const int gap = 6;
    QImage img(qMax(top.width(), bottom.width()), top.height() + gap + bottom.height(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.drawImage(0, 0, top);
    p.drawImage(0, top.height() + gap, bottom);
    return img;
}

// The picture of a unit type: of its first variant, or, where the variants
// differ in their outlets, of the one with the most outlets whose unit data
// window fits the entry unscaled, so that the data of every outlet shows;
// scaled down only if even the first is taller than the entry allows.
QImage unitTypePicture(int type, QSize limit)
{
    int variant = 1;
    for (int i = 2; i <= UnitVariantCount(type); ++i)
        if (FindUnitVariant(type, i)->outlets > FindUnitVariant(type, variant)->outlets)
            variant = i;
    for (;; --variant) {
        QImage img = unitTypeAndData(type, variant);
        if (fitsIn(img, limit))
            return img;
        if (variant == 1)
            return img.scaled(limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        fresh();
    }
}

// ---- Files

void save(const QImage &img, const QString &path)
{
    // 24 bits a pixel, as every picture of the program.
    if (!img.convertToFormat(QImage::Format_RGB888).save(path, "BMP"))
        fail(QStringLiteral("cannot write %1").arg(path));
}

void copyInputs(const QString &from, const QString &to)
{
    const QDir dir(from);
    for (const QString &name : dir.entryList(QDir::Files)) {
        if (name.startsWith(QLatin1String("H5UnitData"), Qt::CaseInsensitive))
            continue;
        if (!QFile::copy(dir.filePath(name), to + QLatin1Char('/') + name))
            fail(QStringLiteral("cannot copy %1").arg(name));
    }
}

// The title of a scene's flowsheet data file.
QString flowsheetTitle(const QString &path)
{
    auto scratch = std::make_unique<FlowsheetModel>();
    QString why;
    if (!ReadFlowsheetFile(path, *scratch, nullptr, &why))
        fail(QStringLiteral("cannot read %1: %2").arg(path, why));
    return scratch->FlowsheetTitle;
}

FixedFileSystem *neutralFileSystem()
{
    auto *fs = new FixedFileSystem;
    fs->addVolume(QStringLiteral("/"));
    fs->addFolder(QStringLiteral("/"));
    fs->addFolder(QStringLiteral("/home"));
    fs->addFolder(QStringLiteral("/home/user"));
    fs->addFolder(QStringLiteral("/home/user/Tarvento"));
    fs->setCurrentFolder(QStringLiteral("/home/user/Tarvento"));
    return fs;
}

int run(const QStringList &args)
{
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: mkhelppics <dist folder> <scenes folder> <help picture folder> "
                             "<unit type picture folder>\n");
        return 2;
    }
    if (ScreenDpi() != 96.0 || TwipsToPx(1440) != 96)
        fail(QStringLiteral("the pictures need 96 DPI, the screen has %1").arg(ScreenDpi()));
    distFolder = args[1];
    const QDir scenes(args[2]);
    runFlowsheet = scenes.filePath(QStringLiteral("run.tvd"));
    runEngineOutput = scenes.filePath(QStringLiteral("run-engine-output.tmp"));
    streamsFlowsheet = scenes.filePath(QStringLiteral("streams.tvd"));
    streamsEngineOutput = scenes.filePath(QStringLiteral("streams-engine-output.tmp"));
    runTitle = flowsheetTitle(runFlowsheet);
    const QDir helpOut(args[3]);
    const QDir unitOut(args[4]);
    if (!QDir().mkpath(helpOut.path()) || !QDir().mkpath(unitOut.path()))
        fail(QStringLiteral("cannot make the output folders"));

    QTemporaryDir sandbox;
    if (!sandbox.isValid())
        fail(QStringLiteral("no temporary folder"));
    const QString install = sandbox.filePath(QStringLiteral("install"));
    QDir().mkpath(install);
    copyInputs(distFolder, install);
    SetInstallFolderForTests(install);
    SetSettingsFileForTests(sandbox.filePath(QStringLiteral("settings.ini")));
    FailingMessages sink;
    messages = &sink;
    SetMessageSink(&sink);
    std::unique_ptr<FixedFileSystem> fs(neutralFileSystem());
    SetFileSystem(fs.get());
    files = fs.get();
    layFolders(false);

    QApplication::setWindowIcon(ProgramIcon());
    MainFrame = new frmMain;
    MainFrame->resize(1400, 1000);
    MainFrame->show();
    QApplication::processEvents();

    savedFlowsheet = sandbox.filePath(PreparedTitle + QStringLiteral(".tvd"));
    saveFlowsheet();
    savedResults = sandbox.filePath(runTitle + QStringLiteral(".tvr"));
    saveResults(runFlowsheet, runEngineOutput, savedResults);
    streamsResults = sandbox.filePath(QStringLiteral("Grain drier and flue gas utilities.tvr"));
    saveResults(streamsFlowsheet, streamsEngineOutput, streamsResults);

    QStringList made;
    for (const PictureRow &row : rows()) {
        const int page = HelpPageIndex(row.page);
        if (page < 0 || row.picture >= int(HelpPages()[page].pictures.size()))
            fail(QStringLiteral("%1 has no picture place %2").arg(QLatin1String(row.page)).arg(row.picture + 1));
        const HelpPageRow &pageRow = HelpPages()[page];
        const HelpPicturePlace &place = pageRow.pictures[row.picture];
        if (place.width % TwipsPerPixel || place.height % TwipsPerPixel)
            fail(QStringLiteral("%1: size not in whole pixels").arg(QLatin1String(row.page)));
        const QSize size(px(place.width), px(place.height));
        fresh();
        const QImage img = row.make(size);
        noMessages(row.page);
        const QString file = HelpPictureFile(pageRow, row.picture);
        save(toSize(img, size), helpOut.filePath(file));
        made << file;
    }
    // Every picture place is filled, each file made once.
    const QStringList wanted = HelpPictureFiles();
    for (const QString &file : wanted)
        if (made.count(file) != 1)
            fail(QStringLiteral("%1 made %2 times").arg(file).arg(made.count(file)));
    if (made.size() != wanted.size())
        fail(QStringLiteral("a picture without a place"));

    for (int entry = 1; entry <= UnitTypeHelpEntryCount; ++entry) {
        fresh();
        // Beside the list, from its top to the bottom of the window's inside.
        const QSize limit(px(UnitTypeHelpWindowWidth - SideBordersTwips - 5160),
                          px(UnitTypeHelpEntryAt(entry).windowHeight - CaptionAndBorderTwips - 120));
        save(unitTypePicture(entry, limit), unitOut.filePath(UnitTypeHelpPictureFile(entry)));
    }
    fresh();
    MainFrame->close();
    QApplication::processEvents();
    delete MainFrame;
    MainFrame = nullptr;
    files = nullptr;
    SetFileSystem(nullptr);
    SetMessageSink(nullptr);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QApplication app(argc, argv);
    try {
        return run(app.arguments());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "mkhelppics: %s\n", e.what());
        return 1;
    }
}
