#pragma once
// The engine run window: tells the user to start the calculation engine and
// waits for the verdict. "Program run properly" passes to the results file
// creation once the engine has left its output (runConfirmed); every other
// close ends the run (runEnded: both temporary files deleted, the run's
// diagram closed).

#include "gui/platform/Forms.h"

namespace tv {

class frmProgRun : public Form {
    Q_OBJECT
public:
    frmProgRun();

    QLabel *Label1 = nullptr;
    QPushButton *cmdRunOK = nullptr;
    QPushButton *cmdRunNotOK = nullptr;
    QPushButton *cmdCancel = nullptr;

signals:
    // "Program run properly" with the engine's output there: the window has
    // closed and the results file creation is to open.
    void runConfirmed();
    // A close without that verdict: the run is over.
    void runEnded();

protected:
    void unload() override;

private:
    void runOK();
};

// The instruction text of the window.
QString EngineRunInstruction();

} // namespace tv
