#pragma once
// The data file selection window: picks a flowsheet data file for one of two
// roads and says which (fileChosen): with FileMode 3 the editor's
// modification, with any other FileMode an engine run. Its close handling,
// however it closes, sets FileMode to 0; the road of a successful OK closes
// the window first and then sets FileMode again.

#include "gui/controls/FileDialog.h"

namespace tv {

class frmDataFile : public FileDialog {
    Q_OBJECT
public:
    frmDataFile();

signals:
    // OK with a file name: the path of the chosen file.
    void fileChosen(const QString &path);

protected:
    void unload() override;
    void fileOK(const QString &path) override;
};

} // namespace tv
