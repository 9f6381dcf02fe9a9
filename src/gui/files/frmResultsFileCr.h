#pragma once
// The results file creation window: saves the engine input and the engine
// output together as one results file. However it closes, saved or not, it
// ends the engine run. A save that fails leaves both temporary files and the
// window as they were, so OK can be tried again.

#include "gui/files/FileDialog.h"

namespace tv {

class frmResultsFileCr : public FileDialog {
    Q_OBJECT
public:
    frmResultsFileCr();

protected:
    void unload() override;
    void fileOK(const QString &path) override;
};

} // namespace tv
