#pragma once
// The results file creation window: saves the engine input and the engine
// output together as one results file. However it closes, saved or not, the
// engine run is over (runEnded). A save that fails leaves both temporary
// files and the window as they were, so OK can be tried again.

#include "gui/controls/FileDialog.h"

namespace tv {

class frmResultsFileCr : public FileDialog {
    Q_OBJECT
public:
    frmResultsFileCr();

signals:
    // The window's close handling, saved or not: the run is over.
    void runEnded();

protected:
    void unload() override;
    void fileOK(const QString &path) override;
};

} // namespace tv
