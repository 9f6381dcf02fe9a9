#pragma once
// The one layout and behaviour of the four file windows: a drive list, a
// folder list, a file list filtered by the window's pattern, the file name
// box, OK and Cancel. Each window adds only its own OK work and its own close
// handling.

#include "core/files/FileSystemSource.h"
#include "gui/platform/Forms.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace tv {

struct FileDialogKind {
    const char *name;      // the window's name, "frmDataFileCr"
    const char *caption;   // "Data File Creation"
    bool resultsFile;      // "*.tvr" and "Results File Name:", else "*.tvd"
    bool creation;         // the name box takes a typed name; OK adds the extension
    bool centredLabel;
};

class FileDialog : public Form {
    Q_OBJECT
public:
    explicit FileDialog(const FileDialogKind &kind);

    QLabel *Label1 = nullptr;
    QLineEdit *TxtFileName = nullptr;
    QListWidget *Dir1 = nullptr;
    QListWidget *File1 = nullptr;
    QComboBox *Drive1 = nullptr;
    QPushButton *CmdOK = nullptr;
    QPushButton *CmdCancel = nullptr;

    QString pattern() const;     // "*.tvd" or "*.tvr"
    QString extension() const;   // ".tvd" or ".tvr"

    // The folder the folder list shows and the file list lists.
    QString folder() const { return folder_; }

    // The user's events, as the lists deliver them.
    void driveChosen(int index);            // a volume picked in the drive list
    void folderOpened(const QString &path); // a folder opened in the folder list
    void fileClicked(const QString &name);  // a file clicked in the file list

protected:
    // The window's own work after the common start of OK, with the path.
    virtual void fileOK(const QString &path) = 0;

private:
    void okClicked();
    bool showFolder(const QString &folder);
    void fillDrives();

    FileDialogKind kind_;
    QList<Volume> volumes_;
    QStringList lastFolderOfVolume_;
    QString folder_;
};

} // namespace tv
