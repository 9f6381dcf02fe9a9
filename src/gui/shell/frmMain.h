#pragma once
// The main window: the multiple-document frame whose menus are the only
// entries into work. Its load restores its place and starts the model; its
// close closes every child window, saves its place and ends the program.

#include "core/shell/Placement.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStatusBar;

namespace tv {

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    frmMain();
    ~frmMain() override;

    QMdiArea *mdiArea;
    QStatusBar *sbStatusBar;
    QLabel *sbStatusPanel;

    QMenu *mnuFile;
    QAction *mnuDataPreparation;
    QAction *mnuFileBar0;
    QAction *mnuFileExit;
    QMenu *mnuEdit;
    QAction *mnuModFlowSheet;
    QAction *mnuModPhysProp;
    QMenu *mnuView;
    QAction *mnuViewStatusBar;
    QAction *mnuViewBar0;
    QAction *mnuViewFlow;
    QAction *mnuViewProp;
    QMenu *mnuTools;
    QAction *mnuToolsRun;
    QMenu *mnuWindow;
    QAction *mnuWindowCascade;
    QAction *mnuWindowTileHorizontal;
    QAction *mnuWindowTileVertical;
    QAction *mnuWindowArrangeIcons;
    QMenu *mnuHelp;
    QAction *mnuHelpContents;
    QAction *mnuHelpBar0;
    QAction *mnuHelpAbout;

signals:
    // The close has run: child windows closed, placement saved.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void load();
    // Places the whole window, frame included, at `frame` (pixels).
    void setFrameGeometryPx(const QRect &frame);
    void buildMenus();
    void rebuildWindowList();

    void mnuDataPreparation_Click();
    void mnuModFlowSheet_Click();
    void mnuModPhysProp_Click();
    void mnuViewStatusBar_Click();
    void mnuViewFlow_Click();
    void mnuViewProp_Click();
    void mnuToolsRun_Click();
    void mnuWindowCascade_Click();
    void mnuWindowTileHorizontal_Click();
    void mnuWindowTileVertical_Click();
    void mnuWindowArrangeIcons_Click();
    void mnuHelpContents_Click();
    void mnuHelpAbout_Click();

    // The child windows the Window commands arrange: the shown ones that are
    // minimized, or those that are not; the front one first.
    QList<QMdiSubWindow *> childWindows(bool minimized) const;

    QList<QAction *> windowListActions_;
    // The placement the load set, in twips and in the pixels it gave.
    Placement placementSet_;
    QRect placementSetPx_;
    bool framePlaced_ = false;
    bool closeDone_ = false;
};

// The main window, created by the program's entry for the whole run.
extern frmMain *MainFrame;

// Creates the main window, shows it and runs until it has closed.
int RunProgram();

} // namespace tv
