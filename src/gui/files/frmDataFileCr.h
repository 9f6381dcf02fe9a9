#pragma once
// The data file creation window: saves the editor's flowsheet as a data file.
// However it closes, saved or not, it says so (closed), and its road presses
// the editor's "Cancel", so the editor closes and the model is emptied; and
// it closes with the editor, so it never saves a model the editor has
// already emptied.

#include "gui/controls/FileDialog.h"

namespace tv {

class frmDataFileCr : public FileDialog {
    Q_OBJECT
public:
    frmDataFileCr();

signals:
    // The window's close handling, saved or not.
    void closed();

protected:
    void load() override;
    void unload() override;
    void fileOK(const QString &path) override;
};

} // namespace tv
