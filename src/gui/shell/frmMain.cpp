#include "gui/shell/frmMain.h"

#include "gui/help/HelpForms.h"
#include "core/model/FlowsheetModel.h"
#include "gui/platform/Forms.h"
#include "core/platform/Messages.h"
#include "gui/platform/Twips.h"
#include "gui/roads/Roads.h"
#include "core/shell/MenuGuards.h"
#include "gui/shell/ProgramIcon.h"
#include "core/shell/WindowArrange.h"
#include "gui/shell/frmAbout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>

#include <algorithm>

namespace tv {

frmMain *MainFrame = nullptr;

namespace {

QAction *command(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

QAction *separator(QMenu *menu, const QString &name)
{
    QAction *a = menu->addSeparator();
    a->setObjectName(name);
    return a;
}

QMenu *topMenu(QMenuBar *bar, const QString &name, const QString &caption)
{
    QMenu *m = bar->addMenu(caption);
    m->setObjectName(name);
    return m;
}

} // namespace

frmMain::frmMain()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromLatin1(AppTitle));
    setWindowIcon(ProgramIcon());

    // The area keeps the style's own background, the application-workspace
    // colour.
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(mdiArea);
    SetFormArea(mdiArea);

    sbStatusBar = new QStatusBar(this);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    sbStatusPanel = new QLabel(QStringLiteral("Status"), sbStatusBar);
    sbStatusBar->addWidget(sbStatusPanel);
    setStatusBar(sbStatusBar);

    buildMenus();
    load();
}

frmMain::~frmMain()
{
    if (FormArea() == mdiArea)
        SetFormArea(nullptr);
}

void frmMain::buildMenus()
{
    QMenuBar *bar = menuBar();

    mnuFile = topMenu(bar, QStringLiteral("mnuFile"), QStringLiteral("File"));
    mnuDataPreparation =
        command(mnuFile, QStringLiteral("mnuDataPreparation"), QStringLiteral("Flowsheeting Data File Preparation"));
    mnuFileBar0 = separator(mnuFile, QStringLiteral("mnuFileBar0"));
    mnuFileExit = command(mnuFile, QStringLiteral("mnuFileExit"), QStringLiteral("Exit"));

    mnuEdit = topMenu(bar, QStringLiteral("mnuEdit"), QStringLiteral("Edit"));
    mnuModFlowSheet = command(mnuEdit, QStringLiteral("mnuModFlowSheet"), QStringLiteral("Flowsheeting Data"));
    mnuModPhysProp = command(mnuEdit, QStringLiteral("mnuModPhysProp"), QStringLiteral("Physical Properties"));

    mnuView = topMenu(bar, QStringLiteral("mnuView"), QStringLiteral("View"));
    mnuViewStatusBar = command(mnuView, QStringLiteral("mnuViewStatusBar"), QStringLiteral("Status Bar"));
    mnuViewStatusBar->setCheckable(true);
    mnuViewStatusBar->setChecked(true);
    mnuViewBar0 = separator(mnuView, QStringLiteral("mnuViewBar0"));
    mnuViewFlow = command(mnuView, QStringLiteral("mnuViewFlow"), QStringLiteral("Flow Characteristics"));
    mnuViewProp = command(mnuView, QStringLiteral("mnuViewProp"), QStringLiteral("Physical Properties"));

    mnuTools = topMenu(bar, QStringLiteral("mnuTools"), QStringLiteral("Tools"));
    mnuToolsRun = command(mnuTools, QStringLiteral("mnuToolsRun"), QStringLiteral("Run..."));

    mnuWindow = topMenu(bar, QStringLiteral("mnuWindow"), QStringLiteral("Window"));
    mnuWindowCascade = command(mnuWindow, QStringLiteral("mnuWindowCascade"), QStringLiteral("Cascade"));
    mnuWindowTileHorizontal =
        command(mnuWindow, QStringLiteral("mnuWindowTileHorizontal"), QStringLiteral("Tile Horizontal"));
    mnuWindowTileVertical =
        command(mnuWindow, QStringLiteral("mnuWindowTileVertical"), QStringLiteral("Tile Vertical"));
    mnuWindowArrangeIcons =
        command(mnuWindow, QStringLiteral("mnuWindowArrangeIcons"), QStringLiteral("Arrange Icons"));
    OnEvent(mnuWindow, &QMenu::aboutToShow, this, &frmMain::rebuildWindowList);

    mnuHelp = topMenu(bar, QStringLiteral("mnuHelp"), QStringLiteral("Help"));
    mnuHelpContents = command(mnuHelp, QStringLiteral("mnuHelpContents"), QStringLiteral("Contents"));
    mnuHelpBar0 = separator(mnuHelp, QStringLiteral("mnuHelpBar0"));
    mnuHelpAbout = command(mnuHelp, QStringLiteral("mnuHelpAbout"), QStringLiteral("About "));

    OnEvent(mnuDataPreparation, &QAction::triggered, this, &frmMain::mnuDataPreparation_Click);
    OnEvent(mnuFileExit, &QAction::triggered, this, [this] { close(); });
    OnEvent(mnuModFlowSheet, &QAction::triggered, this, &frmMain::mnuModFlowSheet_Click);
    OnEvent(mnuModPhysProp, &QAction::triggered, this, &frmMain::mnuModPhysProp_Click);
    OnEvent(mnuViewStatusBar, &QAction::triggered, this, &frmMain::mnuViewStatusBar_Click);
    OnEvent(mnuViewFlow, &QAction::triggered, this, &frmMain::mnuViewFlow_Click);
    OnEvent(mnuViewProp, &QAction::triggered, this, &frmMain::mnuViewProp_Click);
    OnEvent(mnuToolsRun, &QAction::triggered, this, &frmMain::mnuToolsRun_Click);
    OnEvent(mnuWindowCascade, &QAction::triggered, this, &frmMain::mnuWindowCascade_Click);
    OnEvent(mnuWindowTileHorizontal, &QAction::triggered, this, &frmMain::mnuWindowTileHorizontal_Click);
    OnEvent(mnuWindowTileVertical, &QAction::triggered, this, &frmMain::mnuWindowTileVertical_Click);
    OnEvent(mnuWindowArrangeIcons, &QAction::triggered, this, &frmMain::mnuWindowArrangeIcons_Click);
    OnEvent(mnuHelpContents, &QAction::triggered, this, &frmMain::mnuHelpContents_Click);
    OnEvent(mnuHelpAbout, &QAction::triggered, this, &frmMain::mnuHelpAbout_Click);
}

void frmMain::load()
{
    // The stored placement is the whole window's, frame included, brought
    // within the screen that shows it.
    const Placement stored = LoadPlacement();
    const double dpi = ScreenDpi();
    QScreen *screen = QGuiApplication::screenAt(
        QPoint(TwipsToPxAt(stored.left, dpi), TwipsToPxAt(stored.top, dpi)));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    placementSetPx_ = FitPlacementPx(stored, available, dpi);
    placementSet_ = FittedPlacement(stored, placementSetPx_, dpi);
    // Made now, the platform's window can tell its frame before it shows,
    // where the platform knows it then: the window is laid out once.
    create();
    setFrameGeometryPx(placementSetPx_);

    StartModel();
}

void frmMain::setFrameGeometryPx(const QRect &frame)
{
    // A top-level window moves by its frame but sizes by its client area.
    const QSize decoration = frameGeometry().size() - size();
    move(frame.topLeft());
    resize(frame.size() - decoration);
}

void frmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The frame is known once the window shows: keep the frame's size.
    if (!framePlaced_ && !event->spontaneous()) {
        framePlaced_ = true;
        if (windowState() == Qt::WindowNoState && frameGeometry().size() != placementSetPx_.size())
            setFrameGeometryPx(placementSetPx_);
    }
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (!closeDone_) {
        closeDone_ = true;
        // Every child window's own close handling runs first.
        CloseAllForms();
        // The program is ending: a placement that cannot be saved is not
        // worth a box, and the old one stays in the store.
        QString why;
        if (SavesPlacementOnClose(windowState()) &&
            !SavePlacement(ReportedPlacement(placementSet_, placementSetPx_, frameGeometry(), ScreenDpi()), &why))
            qWarning("the window placement could not be saved: %s", qPrintable(why));
    }
    event->accept();
    emit closed();
}

// ---- File

void frmMain::mnuDataPreparation_Click()
{
    if (!FlowsheetMenuGuard())
        return;
    if (!PropertyMenuGuard(PropertyFileAlreadyInUseText()))
        return;
    FlowsheetModel &m = Model();
    m.PropertyMode = PropertySelecting;
    m.DataPreparationActive = 1;
    roads::OpenComponentSelection();
}

// ---- Edit

void frmMain::mnuModFlowSheet_Click()
{
    if (!FlowsheetMenuGuard())
        return;
    roads::OpenDataFileSelection(FileModify);
}

void frmMain::mnuModPhysProp_Click()
{
    if (!PropertyMenuGuard(PropertyFileAlreadyInUseText()))
        return;
    Model().PropertyMode = PropertyMaintaining;
    roads::OpenComponentSelection();
}

// ---- View

void frmMain::mnuViewStatusBar_Click()
{
    // The action has inverted its own tick already.
    sbStatusBar->setVisible(mnuViewStatusBar->isChecked());
}

void frmMain::mnuViewFlow_Click()
{
    if (!FlowsheetMenuGuard())
        return;
    roads::OpenResultsFileSelection();
}

void frmMain::mnuViewProp_Click()
{
    if (!PropertyMenuGuard(PropertyFileInUseText()))
        return;
    Model().PropertyMode = PropertyViewing;
    roads::OpenComponentSelection();
}

// ---- Tools

void frmMain::mnuToolsRun_Click()
{
    if (!FlowsheetMenuGuard())
        return;
    roads::OpenDataFileSelection(FileRun);
}

// ---- Window

QList<QMdiSubWindow *> frmMain::childWindows(bool minimized) const
{
    QList<QMdiSubWindow *> out;
    const QList<QMdiSubWindow *> stack = mdiArea->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if ((*it)->isVisible() && (*it)->isMinimized() == minimized)
            out.append(*it);
    return out;
}

void frmMain::mnuWindowCascade_Click()
{
    mdiArea->cascadeSubWindows();
}

namespace {
void place(const QList<QMdiSubWindow *> &windows, const QVector<QRect> &rects)
{
    for (int i = 0; i < windows.size() && i < rects.size(); ++i) {
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        windows[i]->setGeometry(rects[i]);
    }
}
} // namespace

void frmMain::mnuWindowTileHorizontal_Click()
{
    const QList<QMdiSubWindow *> windows = childWindows(false);
    place(windows, TileHorizontalRects(mdiArea->viewport()->size(), int(windows.size())));
}

void frmMain::mnuWindowTileVertical_Click()
{
    const QList<QMdiSubWindow *> windows = childWindows(false);
    place(windows, TileVerticalRects(mdiArea->viewport()->size(), int(windows.size())));
}

void frmMain::mnuWindowArrangeIcons_Click()
{
    QList<QMdiSubWindow *> icons = childWindows(true);
    // Left to right in the order they were opened.
    const QList<QMdiSubWindow *> created = mdiArea->subWindowList(QMdiArea::CreationOrder);
    std::sort(icons.begin(), icons.end(),
              [&](QMdiSubWindow *a, QMdiSubWindow *b) { return created.indexOf(a) < created.indexOf(b); });
    QVector<QSize> sizes;
    for (QMdiSubWindow *w : icons)
        sizes.append(w->size());
    place(icons, ArrangeIconRects(mdiArea->viewport()->size(), sizes));
}

void frmMain::rebuildWindowList()
{
    for (QAction *a : windowListActions_) {
        mnuWindow->removeAction(a);
        a->deleteLater();
    }
    windowListActions_.clear();

    const QList<QMdiSubWindow *> windows = mdiArea->subWindowList(QMdiArea::CreationOrder);
    QList<QMdiSubWindow *> shown;
    for (QMdiSubWindow *w : windows)
        if (w->isVisible())
            shown.append(w);
    if (shown.isEmpty())
        return;

    QAction *bar = mnuWindow->addSeparator();
    windowListActions_.append(bar);
    QMdiSubWindow *active = mdiArea->currentSubWindow();
    for (int i = 0; i < shown.size(); ++i) {
        QMdiSubWindow *w = shown[i];
        const QString caption = w->windowTitle();
        const QString text = i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(caption)
                                   : QStringLiteral("%1 %2").arg(i + 1).arg(caption);
        QAction *a = mnuWindow->addAction(text);
        a->setCheckable(true);
        a->setChecked(w == active);
        QPointer<QMdiSubWindow> target(w);
        OnEvent(a, &QAction::triggered, this, [this, target] {
            if (!target)
                return;
            if (target->isMinimized())
                target->showNormal();
            mdiArea->setActiveSubWindow(target);
        });
        windowListActions_.append(a);
    }
}

// ---- Help

void frmMain::mnuHelpContents_Click()
{
    ShowHelpContents();
}

void frmMain::mnuHelpAbout_Click()
{
    frmAbout box(this);
    box.exec();
}

int RunProgram()
{
    QApplication::setWindowIcon(ProgramIcon());
    MainFrame = new frmMain;
    QObject::connect(MainFrame, &frmMain::closed, qApp, &QApplication::quit, Qt::QueuedConnection);
    MainFrame->show();
    const int result = QApplication::exec();
    delete MainFrame;
    MainFrame = nullptr;
    return result;
}

} // namespace tv
