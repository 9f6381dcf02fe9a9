// A benchmark of the windows and of the bank rewrite, run offscreen in a
// private temporary folder:
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_windows [openings]
//
// Each window is opened the way the program opens it (first touch, show,
// close through the runtime, destroyed) many times; beside its median time
// stands the median time of its floor: a bare window of plain Qt code with the
// same number and kinds of controls, with the same texts (a label's aligned and
// in lines as the window's), pictures, list items and places, each in its
// frame, and with the fonts and colours the window shows: a window's or
// frame's font is the one most of its controls show, its palette the one all
// of them show where they share one, and a control sets a font or colours of
// its own only where it shows others than it would inherit; none of our
// fitting or other work. The floor is made by looking at the window once it
// is open, and what it sets is worked out then, before any floor is timed,
// so a new window needs only a row in windowTable().
//
// The bank rewrite is timed at 1,000 and 100,000 entries beside its floor:
// reading the bank, writing its bytes plainly to the scratch file (in place)
// and whole to the bank (a new file, synced and renamed), as a rewrite must.

#include "core/editor/Diagram.h"
#include "gui/controls/UnitTypeForm.h"
#include "gui/editor/frmFeed.h"
#include "gui/editor/frmUnits.h"
#include "gui/files/frmDataFile.h"
#include "gui/files/frmDataFileCr.h"
#include "gui/files/frmProgRun.h"
#include "gui/files/frmResultsFileCr.h"
#include "gui/results/frmFlow.h"
#include "gui/results/frmResults.h"
#include "gui/results/frmResultsFile.h"
#include "gui/help/HelpForms.h"
#include "core/model/Codes.h"
#include "core/model/FlowsheetModel.h"
#include "gui/unitdata/UnitDataForm.h"
#include "gui/platform/Forms.h"
#include "core/platform/InstallFolder.h"
#include "core/platform/Messages.h"
#include "core/platform/Settings.h"
#include "core/propbank/PropertyBank.h"
#include "gui/propbank/frmAgri.h"
#include "gui/propbank/frmChem.h"
#include "gui/propbank/frmProp.h"
#include "gui/roads/Roads.h"
#include "gui/shell/frmAbout.h"
#include "gui/shell/frmMain.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

// ---- What a window holds, and its floor

enum class Kind { Label, Box, Button, Combo, List, Option, Check, Frame, Other };

const char *kindWord(Kind k)
{
    switch (k) {
    case Kind::Label: return "labels";
    case Kind::Box: return "boxes";
    case Kind::Button: return "buttons";
    case Kind::Combo: return "combos";
    case Kind::List: return "lists";
    case Kind::Option: return "options";
    case Kind::Check: return "checks";
    case Kind::Frame: return "frames";
    case Kind::Other: return "others";
    }
    return "";
}

// The colours a window or a control sets on itself where they are not those
// it would inherit from its frame, and whether it fills its ground.
struct OwnLook {
    bool ownPalette = false;
    QPalette palette;
    bool filled = false;

    static OwnLook of(const QWidget *w, const QWidget *container)
    {
        OwnLook l;
        l.ownPalette = w->testAttribute(Qt::WA_SetPalette) && (!container || w->palette() != container->palette());
        l.palette = w->palette();
        l.filled = w->autoFillBackground();
        return l;
    }
};

struct Control {
    Kind kind;
    int container = -1;   // the frame it stands in, or -1 for the window
    QRect place;          // in its container
    QString text;
    QPixmap picture;
    QStringList items;
    bool editable = false;
    bool wordWrap = false;   // a label's text in lines
    Qt::Alignment alignment;
    int frameStyle = QFrame::NoFrame;   // a label's border, a frame's box or line
    int lineWidth = 1;
    QString name;
    QFont font;   // the font it shows
    OwnLook look;
    bool hidden = false;
    bool disabled = false;
    QString accessibleName;
    QString accessibleDescription;
};

enum class Host { Area, Dialog, TopLevel };

// What the floor sets on its window or on one control, worked out once from
// the shape before any floor is timed (planFloor), so that a timed floor only
// makes and sets.
struct LookPlan {
    bool setsFont = false;
    QFont font;
    bool setsPalette = false;
    QPalette palette;
    bool filled = false;
    bool setsFrameStyle = false;
    int frameStyle = QFrame::NoFrame;
    bool setsLineWidth = false;
    int lineWidth = 1;
};

struct Shape {
    Host host = Host::TopLevel;
    QSize size;
    QString title;
    Qt::WindowModality modality = Qt::NonModal;
    Qt::WindowFlags frameFlags;   // in the area: its frame's decorations
    QFont font;
    OwnLook look;
    std::vector<Control> controls;
    // The window's, then each control's.
    LookPlan windowPlan;
    std::vector<LookPlan> controlPlans;

    QString summary() const
    {
        std::map<Kind, int> n;
        for (const Control &c : controls)
            ++n[c.kind];
        QStringList parts;
        for (const auto &[k, count] : n)
            parts << QStringLiteral("%1 %2").arg(count).arg(QString::fromLatin1(kindWord(k)));
        return QStringLiteral("%1x%2: ").arg(size.width()).arg(size.height()) + parts.join(QStringLiteral(", "));
    }
};

Kind kindOf(QWidget *w)
{
    if (qobject_cast<QLabel *>(w))
        return Kind::Label;
    if (qobject_cast<QLineEdit *>(w))
        return Kind::Box;
    if (qobject_cast<QPushButton *>(w))
        return Kind::Button;
    if (qobject_cast<QComboBox *>(w))
        return Kind::Combo;
    if (qobject_cast<QAbstractItemView *>(w))
        return Kind::List;
    if (qobject_cast<QRadioButton *>(w))
        return Kind::Option;
    if (qobject_cast<QCheckBox *>(w))
        return Kind::Check;
    if (qobject_cast<QGroupBox *>(w) || qobject_cast<QFrame *>(w))
        return Kind::Frame;
    return Kind::Other;
}

// The controls of `w` and of the frames in it, each placed in its frame.
void collect(QWidget *w, int container, std::vector<Control> &out)
{
    for (QObject *o : w->children()) {
        auto *c = qobject_cast<QWidget *>(o);
        if (!c || c->isWindow())
            continue;
        Control ctl;
        ctl.kind = kindOf(c);
        ctl.container = container;
        ctl.place = c->geometry();
        ctl.name = c->objectName();
        ctl.font = c->font();
        if (auto *f = qobject_cast<QFrame *>(c); f && !qobject_cast<QAbstractScrollArea *>(c)) {
            ctl.frameStyle = f->frameStyle();
            ctl.lineWidth = f->lineWidth();
        }
        ctl.hidden = c->isHidden();
        ctl.disabled = !c->isEnabled();
        ctl.accessibleName = c->accessibleName();
        ctl.accessibleDescription = c->accessibleDescription();
        if (auto *l = qobject_cast<QLabel *>(c)) {
            ctl.text = l->text();
            ctl.picture = l->pixmap();
            ctl.wordWrap = l->wordWrap();
            ctl.alignment = l->alignment();
        } else if (auto *e = qobject_cast<QLineEdit *>(c)) {
            ctl.text = e->text();
        } else if (auto *b = qobject_cast<QAbstractButton *>(c)) {
            ctl.text = b->text();
        } else if (auto *cb = qobject_cast<QComboBox *>(c)) {
            ctl.editable = cb->isEditable();
            for (int i = 0; i < cb->count(); ++i)
                ctl.items << cb->itemText(i);
        } else if (auto *lw = qobject_cast<QListWidget *>(c)) {
            for (int i = 0; i < lw->count(); ++i)
                ctl.items << lw->item(i)->text();
        }
        const bool frame = ctl.kind == Kind::Frame || ctl.kind == Kind::Other;
        ctl.look = OwnLook::of(c, w);
        out.push_back(ctl);
        if (frame)
            collect(c, int(out.size()) - 1, out);
    }
}

Shape shapeOf(QWidget *window)
{
    Shape s;
    if (qobject_cast<QDialog *>(window))
        s.host = Host::Dialog;
    else if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        s.host = Host::Area;
        s.frameFlags = sub->windowFlags();
    }
    s.size = window->size();
    s.title = window->windowTitle();
    s.modality = window->windowModality();
    s.font = window->font();
    s.look = OwnLook::of(window, nullptr);
    collect(window, -1, s.controls);
    return s;
}

// Lets shown windows lay out and paint, and deletes what a close left for
// deletion, so that both belong to the time of an opening.
void settle()
{
    QCoreApplication::processEvents();
}

void destroyClosed()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QMdiArea *benchArea = nullptr;

// The fonts of the floor's window (first) and of each control after it, set
// the cheapest way, whichever way the window sets them: a window or frame
// carries the font most of its controls show, so that they inherit it, and
// only a control in another font sets its own.
std::vector<QFont> floorFonts(const Shape &s)
{
    const auto mostShown = [&](int container, const QFont &own) {
        std::vector<std::pair<QFont, int>> counts;
        for (const Control &c : s.controls) {
            if (c.container != container)
                continue;
            auto it = std::find_if(counts.begin(), counts.end(), [&](const auto &e) { return e.first == c.font; });
            if (it == counts.end())
                counts.emplace_back(c.font, 1);
            else
                ++it->second;
        }
        QFont f = counts.empty() ? own
                                 : std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
                                       return a.second < b.second;
                                   })->first;
        // Whole, as the control shows it: nothing of it comes from where the
        // floor puts it.
        f.setResolveMask(QFont::AllPropertiesResolved);
        return f;
    };
    std::vector<QFont> fonts{mostShown(-1, s.font)};
    for (size_t i = 0; i < s.controls.size(); ++i)
        fonts.push_back(mostShown(int(i), s.controls[i].font));
    return fonts;
}

// The palette every control of a frame (or of the window, -1) shows, where
// they all show one that is not the frame's own, and the frame itself paints
// nothing in which the two differ: no border, and the same ground. Set once
// on the frame before its controls are made, it is theirs by inheritance.
bool sharedPalette(const Shape &s, int container, QPalette &shared)
{
    const OwnLook &frame = container < 0 ? s.look : s.controls[size_t(container)].look;
    const QPalette *first = nullptr;
    for (const Control &c : s.controls) {
        if (c.container != container)
            continue;
        if (!c.look.ownPalette || (first && !(c.look.palette == *first)))
            return false;
        first = &c.look.palette;
    }
    if (!first)
        return false;
    if (container >= 0 && s.controls[size_t(container)].frameStyle != QFrame::NoFrame)
        return false;
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto group = QPalette::ColorGroup(g);
        if (first->brush(group, QPalette::Window) != frame.palette.brush(group, QPalette::Window))
            return false;
    }
    shared = *first;
    return true;
}

// A control of each kind as it is made, before the floor sets anything.
QWidget *bareControl(Kind kind, QWidget *in)
{
    switch (kind) {
    case Kind::Label: return new QLabel(in);
    case Kind::Box: return new QLineEdit(in);
    case Kind::Button: return new QPushButton(in);
    case Kind::Combo: return new QComboBox(in);
    case Kind::List: return new QListWidget(in);
    case Kind::Option: return new QRadioButton(in);
    case Kind::Check: return new QCheckBox(in);
    case Kind::Frame: return new QFrame(in);
    case Kind::Other: return new QWidget(in);
    }
    return nullptr;
}

QWidget *bareWindow(const Shape &s)
{
    return s.host == Host::Dialog ? new QDialog(benchArea->window()) : new QWidget;
}

// What the floor of `s` sets, worked out once: the fonts of floorFonts, each
// set where it differs from the one it would inherit; the palettes a window
// or a control shows where they differ from their frame's, set once on the
// frame where all its controls share one (sharedPalette); a border or line
// where it differs from a bare control's.
void planFloor(Shape &s)
{
    const std::vector<QFont> fonts = floorFonts(s);
    QWidget *window = bareWindow(s);
    const QFont freshFont = window->font();
    std::map<Kind, std::pair<int, int>> bareFrames;   // a bare control's border and line width
    for (const Control &c : s.controls) {
        if (bareFrames.count(c.kind))
            continue;
        QWidget *made = bareControl(c.kind, window);
        if (auto *f = qobject_cast<QFrame *>(made); f && !qobject_cast<QAbstractScrollArea *>(made))
            bareFrames[c.kind] = {f->frameStyle(), f->lineWidth()};
        else
            bareFrames[c.kind] = {-1, -1};
    }
    delete window;

    const size_t n = s.controls.size();
    std::vector<bool> sharedBy(n + 1, false);   // the window (0), then each control as a frame
    std::vector<QPalette> shared(n + 1);
    for (size_t k = 0; k <= n; ++k)
        sharedBy[k] = sharedPalette(s, int(k) - 1, shared[k]);

    LookPlan &w = s.windowPlan;
    w = LookPlan{};
    w.font = fonts[0];
    w.setsFont = fonts[0] != freshFont;
    w.setsPalette = sharedBy[0] || s.look.ownPalette;
    w.palette = sharedBy[0] ? shared[0] : s.look.palette;
    w.filled = s.look.filled;
    s.controlPlans.assign(n, LookPlan{});
    for (size_t i = 0; i < n; ++i) {
        const Control &c = s.controls[i];
        LookPlan &p = s.controlPlans[i];
        p.font = fonts[i + 1];
        p.setsFont = fonts[i + 1] != fonts[size_t(c.container + 1)];
        const bool inherits = sharedBy[size_t(c.container + 1)];
        const bool asFrame = sharedBy[i + 1];
        p.setsPalette = asFrame || (c.look.ownPalette && !inherits);
        p.palette = asFrame ? shared[i + 1] : c.look.palette;
        p.filled = c.look.filled;
        const auto [bareStyle, bareWidth] = bareFrames[c.kind];
        p.frameStyle = c.frameStyle;
        p.setsFrameStyle = bareStyle >= 0 && bareStyle != c.frameStyle;
        p.lineWidth = c.lineWidth;
        p.setsLineWidth = bareWidth >= 0 && bareWidth != c.lineWidth;
    }
}

// The look of the plan, before any text: a window or frame takes it before
// its controls are made, so that they inherit it.
void applyPlan(const LookPlan &p, QWidget *w)
{
    if (p.setsFont)
        w->setFont(p.font);
    if (p.setsPalette)
        w->setPalette(p.palette);
    if (p.filled)
        w->setAutoFillBackground(true);
    if (p.setsFrameStyle || p.setsLineWidth) {
        auto *f = static_cast<QFrame *>(w);
        if (p.setsFrameStyle)
            f->setFrameStyle(p.frameStyle);
        if (p.setsLineWidth)
            f->setLineWidth(p.lineWidth);
    }
}

// One bare control of the floor, made in `in`: its look first, then its
// texts, so that they are laid out once.
QWidget *makeControl(const Control &c, const LookPlan &plan, QWidget *in)
{
    QWidget *made = bareControl(c.kind, in);
    made->setObjectName(c.name);
    applyPlan(plan, made);
    made->setGeometry(c.place);
    if (auto *l = qobject_cast<QLabel *>(made)) {
        l->setAlignment(c.alignment);
        l->setWordWrap(c.wordWrap);
        l->setText(c.text);
        if (!c.picture.isNull())
            l->setPixmap(c.picture);
    } else if (auto *e = qobject_cast<QLineEdit *>(made)) {
        e->setText(c.text);
    } else if (auto *b = qobject_cast<QAbstractButton *>(made)) {
        b->setText(c.text);
    } else if (auto *cb = qobject_cast<QComboBox *>(made)) {
        cb->setEditable(c.editable);
        cb->addItems(c.items);
    } else if (auto *lw = qobject_cast<QListWidget *>(made)) {
        lw->addItems(c.items);
    }
    if (!c.accessibleName.isEmpty())
        made->setAccessibleName(c.accessibleName);
    if (!c.accessibleDescription.isEmpty())
        made->setAccessibleDescription(c.accessibleDescription);
    if (c.disabled)
        made->setEnabled(false);
    if (c.hidden)
        made->hide();
    return made;
}

// The floor's window: a plain QWidget (a QDialog for a dialog) with bare
// controls, shown where the window shows and let paint; the frame it shows
// in is returned. The controls are named, enabled, shown and read by
// assistive tools as the window's are, each in its frame, in the fonts and
// colours the window shows, set as planFloor planned. The program's colours
// are the application's, so both draw with them.
QWidget *showFloor(const Shape &s)
{
    QWidget *w = bareWindow(s);
    // Built before it shows, a window would look its screen up for every
    // control that takes a font; the cheapest bare window knows it.
    w->setScreen(benchArea->screen());
    w->setWindowTitle(s.title);
    w->setWindowModality(s.modality);
    w->setFixedSize(s.size);
    applyPlan(s.windowPlan, w);
    std::vector<QWidget *> made(s.controls.size());
    for (size_t i = 0; i < s.controls.size(); ++i) {
        const Control &c = s.controls[i];
        QWidget *in = c.container < 0 ? w : made[size_t(c.container)];
        made[i] = makeControl(c, s.controlPlans[i], in);
    }
    QWidget *frame = w;
    if (s.host == Host::Area)
        frame = benchArea->addSubWindow(w, s.frameFlags);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
    settle();
    return frame;
}

// The floor: the floor's window shown, then closed and destroyed. Kept a
// function of its own, so that a profile can tell it apart.
[[gnu::noinline]] void openCloseFloor(const Shape &s)
{
    showFloor(s)->close();
    destroyClosed();
}

// A menu of the main window: its title and its commands' texts, a null text
// for a separator.
struct MenuShape {
    QString title;
    QStringList commands;
};

// The main window's floor: a main window with a multiple-document area, a
// status bar with one label and the same menus and commands, named as the
// window's, of the same size.
[[gnu::noinline]] void openCloseMainFloor(const Shape &s, const std::vector<MenuShape> &menus)
{
    auto *w = new QMainWindow;
    w->resize(s.size);
    w->setCentralWidget(new QMdiArea(w));
    auto *bar = new QStatusBar(w);
    bar->addWidget(new QLabel(QStringLiteral("Status"), bar));
    w->setStatusBar(bar);
    for (const MenuShape &menu : menus) {
        QMenu *m = w->menuBar()->addMenu(menu.title);
        m->setObjectName(menu.title);
        for (const QString &text : menu.commands)
            (text.isNull() ? m->addSeparator() : m->addAction(text))->setObjectName(text);
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    settle();
    w->close();
    destroyClosed();
}

// ---- The windows

using Inspect = std::function<void(QWidget *)>;

template <class F> void openCloseForm(const Inspect &inspect)
{
    tv::SetFormArea(benchArea);
    F *f = tv::form<F>();
    f->showForm();
    settle();
    if (inspect)
        inspect(f);
    f->closeForm();
    destroyClosed();
}

// A window whose close leads on, opened and shown by its road, so that its
// close does what it does in the program.
template <class F, F *(*Open)()> void openCloseByRoad(const Inspect &inspect)
{
    tv::SetFormArea(benchArea);
    F *f = Open();
    settle();
    if (inspect)
        inspect(f);
    f->closeForm();
    destroyClosed();
}

std::vector<MenuShape> mainMenus;

void openCloseMain(const Inspect &inspect)
{
    auto *w = new tv::frmMain;
    w->show();
    settle();
    if (inspect) {
        inspect(w);
        mainMenus.clear();
        for (QAction *a : w->menuBar()->actions()) {
            if (!a->menu())
                continue;
            MenuShape menu{a->menu()->title(), {}};
            for (QAction *c : a->menu()->actions())
                menu.commands << (c->isSeparator() ? QString() : c->text());
            mainMenus.push_back(menu);
        }
    }
    w->close();
    delete w;
    destroyClosed();
    tv::SetFormArea(benchArea);
}

void openCloseAbout(const Inspect &inspect)
{
    // Modal: shown without a local event loop of its own.
    auto *box = new tv::frmAbout(benchArea->window());
    box->show();
    settle();
    if (inspect)
        inspect(box);
    box->done(QDialog::Accepted);
    delete box;
    destroyClosed();
}

// The largest flowsheet the editor shows: 14 components, nine feeds, ten
// units. Units 1 to 9 are mixers, each taking feed k and the unit before it;
// unit 10 sends its outlet to product P1.
void largestFlowsheet()
{
    tv::ResetModel();
    tv::FlowsheetModel &m = tv::Model();
    m.ComponentCount = tv::MaxComponents;
    for (int c = 1; c <= tv::MaxComponents; ++c)
        m.ComponentNames(c) = QStringLiteral("Component %1").arg(c);
    m.FeedCount = tv::MaxFeeds;
    m.UnitCount = tv::MaxUnits;
    for (int u = 1; u <= tv::MaxUnits; ++u) {
        const bool mixer = u < tv::MaxUnits;
        m.UnitTable(u, 1) = float(u);
        m.UnitTable(u, 2) = mixer ? 1.0f : 2.0f;
        m.UnitTable(u, 3) = mixer ? 12.0f : 10.0f;
        m.UnitTable(u, 4) = mixer ? float(u + 1) : tv::ProductId(1);
        m.UnitTable(u, 9) = u == 1 || !mixer ? 1.0f : 2.0f;
    }
    for (int k = 1; k <= tv::MaxFeeds; ++k) {
        m.StreamTable(k, 1) = tv::FeedId(k);
        m.StreamTable(k, 2) = float(k);
    }
}

void openCloseEditor(const Inspect &inspect)
{
    tv::SetFormArea(benchArea);
    largestFlowsheet();
    tv::frmUnits *f = tv::form<tv::frmUnits>();
    tv::BuildDiagram(f->diagram(), tv::Model(), false);
    f->showDiagram();
    f->Frame1->show();
    f->showForm();
    settle();
    if (inspect)
        inspect(f);
    f->closeForm();
    destroyClosed();
}

Shape editorShape;

// Before each opening of the data file window as the program opens it: the
// editor showing the largest flowsheet behind it. Closing the window cancels
// the editor, so the editor's close is in the window's time.
void openEditorBehind()
{
    tv::SetFormArea(benchArea);
    if (tv::frmUnits *left = tv::existingForm<tv::frmUnits>())
        left->closeForm();
    destroyClosed();
    largestFlowsheet();
    tv::frmUnits *editor = tv::form<tv::frmUnits>();
    tv::BuildDiagram(editor->diagram(), tv::Model(), false);
    editor->showDiagram();
    editor->Frame1->show();
    editor->showForm();
    settle();
    if (editorShape.controls.empty()) {
        editorShape = shapeOf(editor);
        planFloor(editorShape);
    }
}

// The floor of the data file window over the editor: a bare window of the
// editor's shape is open behind it (set up before each opening, outside the
// time), and the window's close closes and destroys that one too.
QPointer<QWidget> bareEditor;
void openBareEditorBehind()
{
    if (bareEditor)
        bareEditor->close();
    destroyClosed();
    bareEditor = showFloor(editorShape);
}

void openCloseFloorOverEditor(const Shape &s)
{
    showFloor(s)->close();
    if (bareEditor)
        bareEditor->close();
    destroyClosed();
}

// A window the editor opens, with the largest flowsheet in the model.
template <class F> void openCloseWithFlowsheet(const Inspect &inspect)
{
    largestFlowsheet();
    tv::Model().CurrentFeed = 1;
    tv::Model().CurrentUnit = 1;
    tv::Model().OutletCount = 1;
    openCloseForm<F>(inspect);
}

// A unit data window of type t, handed over by the editor as the program does.
void openCloseUnitData(int type, const Inspect &inspect)
{
    tv::SetFormArea(benchArea);
    largestFlowsheet();
    tv::Model().CurrentUnit = 1;
    tv::Model().OutletCount = 5;
    tv::roads::OpenUnitDataWindow(type, QStringLiteral("1"), QString::number(type));
    const QString name = QStringLiteral("frmData%1").arg(type, 2, 10, QLatin1Char('0'));
    tv::Form *f = nullptr;
    for (tv::Form *w : tv::Form::openForms())
        if (w->objectName() == name)
            f = w;
    settle();
    if (inspect)
        inspect(f);
    f->closeForm();
    destroyClosed();
}

struct WindowEntry;
template <int T> void addUnitTypeWindows(std::vector<WindowEntry> &table);
template <int P> void addHelpPages(std::vector<WindowEntry> &table);

struct WindowEntry {
    const char *name;
    std::function<void(const Inspect &)> openClose;
    // A floor of its own, for a window that is no plain set of controls.
    std::function<void(const Shape &)> floor = nullptr;
    // The work on disk the window cannot do without, done by its floor too.
    std::function<void()> unavoidable = nullptr;
    // Set up before each opening, outside the time.
    std::function<void()> before = nullptr;
    // Set up before each opening of the floor, outside the time.
    std::function<void()> floorBefore = nullptr;
};

// What the windows must read or change on disk, and nothing more: the file
// windows read the folder they open in once and list the volumes, read from
// the mount table once; the main window reads the settings store once; the
// engine files are deleted by name.
// A file window shows the folders and files of the folder it opens in: one
// reading of that folder, and of the mount table for its volumes.
void readFolderAndVolumes()
{
    QDir(QDir::currentPath()).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    QFile table(QStringLiteral("/proc/self/mounts"));
    if (table.open(QIODevice::ReadOnly))
        table.readAll();
}

QString settingsPath;
void readSettings()
{
    QFile store(settingsPath);
    if (store.open(QIODevice::ReadOnly))
        store.readAll();
}

void deleteEngineFiles()
{
    const QDir install(tv::InstallFolder());
    QFile::remove(install.filePath(QStringLiteral("DatFile.tmp")));
    QFile::remove(install.filePath(QStringLiteral("ResFile.tmp")));
}

// The families: one row per window, from the family's own numbering.
template <int T> void addUnitTypeWindows(std::vector<WindowEntry> &table)
{
    if constexpr (T <= tv::UnitTypeCount) {
        static const QByteArray name = QStringLiteral("frmUnit%1").arg(T, 2, 10, QLatin1Char('0')).toLatin1();
        table.push_back({name.constData(), openCloseForm<tv::frmUnitType<T>>});
        addUnitTypeWindows<T + 1>(table);
    }
}

template <int P> void addHelpPages(std::vector<WindowEntry> &table)
{
    if constexpr (P < tv::HelpChainPageCount) {
        table.push_back({tv::HelpPages()[P].name, openCloseForm<tv::frmHelpPage<P>>});
        addHelpPages<P + 1>(table);
    }
}

std::vector<WindowEntry> windowTable()
{
    std::vector<WindowEntry> table = {
        {"frmMain", openCloseMain, [](const Shape &s) { openCloseMainFloor(s, mainMenus); }, readSettings},
        {"frmAbout", openCloseAbout},
        {"frmProp", openCloseForm<tv::frmProp>},
        {"frmAgri", openCloseForm<tv::frmAgri>},
        {"frmChem", openCloseForm<tv::frmChem>},
        {"frmUnits", openCloseEditor},
        {"frmFeed", openCloseWithFlowsheet<tv::frmFeed>},
        // Alone, and over the editor as the program opens it.
        {"frmDataFileCr", openCloseByRoad<tv::frmDataFileCr, tv::roads::OpenDataFileCreation>, nullptr,
         readFolderAndVolumes},
        {"frmDataFileCr+editor", openCloseByRoad<tv::frmDataFileCr, tv::roads::OpenDataFileCreation>,
         openCloseFloorOverEditor, readFolderAndVolumes, openEditorBehind, openBareEditorBehind},
        {"frmDataFile", openCloseForm<tv::frmDataFile>, nullptr, readFolderAndVolumes},
        {"frmProgRun", openCloseByRoad<tv::frmProgRun, tv::roads::OpenEngineRun>, nullptr, deleteEngineFiles},
        {"frmResultsFileCr", openCloseByRoad<tv::frmResultsFileCr, tv::roads::OpenResultsFileCreation>, nullptr,
         [] {
             readFolderAndVolumes();
             deleteEngineFiles();
         }},
        {"frmResultsFile", openCloseForm<tv::frmResultsFile>, nullptr, readFolderAndVolumes},
        {"frmResults", openCloseWithFlowsheet<tv::frmResults>},
        {"frmFlow", openCloseWithFlowsheet<tv::frmFlow>},
        {"frmHelpContents", openCloseForm<tv::frmHelpContents>},
        {"frmHelp05", openCloseForm<tv::frmHelp05>},
    };
    addUnitTypeWindows<1>(table);
    for (int t = 1; t <= tv::UnitTypeCount; ++t) {
        static QByteArray names[tv::UnitTypeCount + 1];
        names[t] = QStringLiteral("frmData%1").arg(t, 2, 10, QLatin1Char('0')).toLatin1();
        table.push_back({names[t].constData(), [t](const Inspect &i) { openCloseUnitData(t, i); }});
    }
    addHelpPages<0>(table);
    return table;
}

// ---- Timing

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

template <class Fn> double timeMs(Fn fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    return t.nsecsElapsed() / 1e6;
}

class QuietSink : public tv::MessageSink {
public:
    int count = 0;
    QString last;
    void beep() override { ++count; last = QStringLiteral("beep"); }
    void plainBox(const QString &, const QString &text) override { ++count; last = text; }
    void warningBox(const QString &, const QString &text) override { ++count; last = text; }
};

// Every opening after the first. A function of its own, so that a profile can
// leave out the first opening, which also loads what the program keeps.
[[gnu::noinline]] void openAgain(const WindowEntry &e)
{
    e.openClose(nullptr);
}

void benchWindows(int openings, const QString &only)
{
    std::printf("%-20s %8s %8s %8s %6s   %s\n", "window", "first", "median", "floor", "ratio", "controls");
    for (const WindowEntry &e : windowTable()) {
        if (!only.isEmpty() && only != QLatin1String(e.name))
            continue;
        tv::ResetModel();
        Shape shape;
        auto before = [&] {
            if (e.before)
                e.before();
        };
        before();
        const double first = timeMs([&] { e.openClose([&](QWidget *w) { shape = shapeOf(w); }); });
        planFloor(shape);
        auto floor = [&] {
            if (e.floor)
                e.floor(shape);
            else
                openCloseFloor(shape);
            if (e.unavoidable)
                e.unavoidable();
        };
        auto floorBefore = [&] {
            if (e.floorBefore)
                e.floorBefore();
        };
        const int warmUp = qMax(3, openings / 10);
        for (int i = 0; i < warmUp; ++i) {
            before();
            openAgain(e);
            floorBefore();
            floor();
        }
        std::vector<double> own, bare;
        for (int i = 0; i < openings; ++i) {
            before();
            own.push_back(timeMs([&] { openAgain(e); }));
            floorBefore();
            bare.push_back(timeMs(floor));
        }
        const double m = median(own);
        const double f = median(bare);
        std::printf("%-20s %8.3f %8.3f %8.3f %6.2f   %s\n", e.name, first, m, f, f > 0 ? m / f : 0.0,
                    qPrintable(shape.summary()));
        std::fflush(stdout);
    }
}

// ---- The bank rewrite

QByteArray chemBank(int entries)
{
    QByteArray bytes;
    tv::BankValues v{};
    for (int j = 1; j <= 20; ++j)
        v[j] = 1.5f * j + 0.125f;
    for (int i = 1; i <= entries; ++i) {
        const QString name = QStringLiteral("Compound %1").arg(i, 6, 10, QLatin1Char('0'));
        for (const QByteArray &line : tv::BankRecordLines(name, v))
            bytes += line + "\r\n";
    }
    bytes += "END\r\n";
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool ok = f.write(bytes) == bytes.size();
    f.close();
    return ok && f.error() == QFileDevice::NoError;
}

// Writes `bytes` plainly over the file at `path`, in place, as a file that
// nothing reads after a crash may be written.
bool writeInPlace(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    const bool ok = f.write(bytes) == bytes.size() && f.resize(bytes.size());
    f.close();
    return ok && f.error() == QFileDevice::NoError;
}

// Writes `bytes` to `path` as a file that must last is written: to a new file
// beside it, synced, then renamed over it.
bool saveWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

// The rewrite's median beside its floor: reading the bank, then writing the
// bytes the rewrite leaves in it to the scratch file plainly, in place, as
// nothing reads it after a crash, and to the bank whole, synced and renamed
// into place. The two are timed in turn, on the same files.
void benchBank(int entries, int reps)
{
    const QString bankPath = tv::InstallPath(tv::BankFileName(tv::Bank::Chem));
    const QString scratchPath = tv::InstallPath(tv::ScratchFileName(tv::Bank::Chem));
    if (!writeFile(bankPath, chemBank(entries))) {
        std::printf("bank %d: cannot write the bank\n", entries);
        return;
    }
    const QString middle = QStringLiteral("Compound %1").arg(entries / 2 + 1, 6, 10, QLatin1Char('0'));
    tv::BankValues values{};
    for (int j = 1; j <= 20; ++j)
        values[j] = float(j);
    qint64 size = 0;
    std::vector<double> rewrite, floor;
    for (int i = 0; i < reps; ++i) {
        tv::BankStatus status = tv::BankStatus::Ok;
        rewrite.push_back(timeMs(
            [&] { status = tv::BankRewrite(tv::Bank::Chem, tv::RewriteKind::Replace, middle, values); }));
        if (status != tv::BankStatus::Ok) {
            std::printf("bank %d: the rewrite failed\n", entries);
            return;
        }
        bool saved = false;
        floor.push_back(timeMs([&] {
            QFile bank(bankPath);
            if (!bank.open(QIODevice::ReadOnly))
                return;
            const QByteArray bytes = bank.readAll();
            bank.close();
            size = bytes.size();
            saved = writeInPlace(scratchPath, bytes) && saveWhole(bankPath, bytes);
        }));
        if (!saved) {
            std::printf("bank %d: the floor could not save the bank\n", entries);
            return;
        }
    }
    const double r = median(rewrite);
    const double f = median(floor);
    std::printf("%-10d %10lld %10.3f %10.3f %6.2f\n", entries, static_cast<long long>(size), r, f, f > 0 ? r / f : 0.0);
    std::fflush(stdout);
}

// The offscreen platform says at every shown window that it cannot pass size
// hints on; nothing else is held back.
QtMessageHandler previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.contains(QLatin1String("propagateSizeHints")))
        return;
    previousHandler(type, context, text);
}

bool copyBanks(const QString &to)
{
    const QDir dist(QStringLiteral(TARVENTO_BANK_DIST_DIR));
    for (const QString &name : dist.entryList(QDir::Files)) {
        QFile::remove(QDir(to).filePath(name));
        if (!QFile::copy(dist.filePath(name), QDir(to).filePath(name)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Everything happens in a private folder: the install folder, the
    // settings store and HOME.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QString home = scratch.filePath(QStringLiteral("home"));
    const QString install = scratch.filePath(QStringLiteral("install"));
    QDir().mkpath(home);
    QDir().mkpath(install);
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/.cache")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch.path()));
    tv::SetInstallFolderForTests(install);
    // The program runs in its install folder, where the file windows open.
    QDir::setCurrent(install);
    settingsPath = scratch.filePath(QStringLiteral("settings.ini"));
    tv::SetSettingsFileForTests(settingsPath);

    previousHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    QuietSink sink;
    tv::SetMessageSink(&sink);

    int openings = 200;
    QString only;
    bool windows = true;
    bool banks = true;
    const QStringList args = app.arguments().mid(1);
    for (const QString &a : args) {
        bool isNumber = false;
        const int n = a.toInt(&isNumber);
        if (isNumber && n > 0)
            openings = n;
        else if (a == QLatin1String("--windows"))
            banks = false;
        else if (a == QLatin1String("--banks"))
            windows = false;
        else
            only = a;
    }

    if (!copyBanks(install)) {
        std::fprintf(stderr, "cannot lay the banks into %s\n", qPrintable(install));
        return 1;
    }
    tv::StartModel();

    QMdiArea area;
    area.resize(1200, 900);
    area.show();
    benchArea = &area;
    settle();

    std::printf("platform %s, %d openings, times in ms\n\n", qPrintable(QGuiApplication::platformName()),
                openings);
    if (windows)
        benchWindows(openings, only);
    if (windows && banks)
        std::printf("\n");
    if (banks) {
        std::printf("%-10s %10s %10s %10s %6s\n", "entries", "bytes", "rewrite", "floor", "ratio");
        benchBank(1000, 51);
        benchBank(100000, 7);
    }

    tv::CloseAllForms();
    destroyClosed();
    tv::SetMessageSink(nullptr);
    if (sink.count > 0)
        std::printf("\n%d messages came up (the last: %s); the times may not be those of a plain opening\n",
                    sink.count, qPrintable(sink.last));
    return 0;
}
