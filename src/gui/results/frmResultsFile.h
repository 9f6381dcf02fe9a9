#pragma once
// The results file selection window: picks a results file and says which
// (fileChosen); its road reads it into a scratch model with every check, and
// only a whole, valid file reaches the model and is presented on the results
// diagram window with its streams clickable. Its close handling, however it
// closes, sets FileMode to 0.

#include "gui/controls/FileDialog.h"

namespace tv {

class frmResultsFile : public FileDialog {
    Q_OBJECT
public:
    frmResultsFile();

signals:
    // OK with a file name: the path of the chosen file.
    void fileChosen(const QString &path);

protected:
    void unload() override;
    void fileOK(const QString &path) override;
};

} // namespace tv
