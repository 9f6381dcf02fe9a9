/*
 * Builds a file window from its kind and keeps the folder list, the file list and the drive
 * selection in step. The constructor, a volume pick and a double-clicked folder all go through
 * showFolder, which sets folder_ and refills the lists together, or changes nothing when the
 * folder cannot be listed. OK joins folder_ with the text of the name box and hands the path to
 * fileOK, which the derived window supplies. The controls must be built and the volumes read
 * before the first showFolder, since it looks up the folder's volume in volumes_.
 */
#include "gui/controls/FileDialog.h"

#include "core/files/FileSystemSource.h"
#include "gui/platform/Controls.h"
#include "core/platform/Messages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace tv {

namespace {

constexpr int WindowWidth = 6375;
constexpr int WindowHeight = 2295;
constexpr QRgb DarkBlue = qRgb(0, 0, 192);
constexpr int FolderPathRole = Qt::UserRole;

// The last part of a folder's path.
QString FolderName(const QString &folder)
{
    // "/home/data" gives "data". Without a slash lastIndexOf returns -1, so the whole text comes
    // back; "/" gives an empty text, which is why showFolder writes the first entry of the way in
    // full.
    return folder.mid(folder.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

FileDialog::FileDialog(const FileDialogKind &kind)
    : Form(QString::fromLatin1(kind.name), WindowWidth, WindowHeight), kind_(kind)
{
    setWindowTitle(QString::fromUtf8(kind.caption));
    const Look blueBold = Look(Bold).withFont("MS Sans Serif").withInk(DarkBlue);
    const int labelWidth = kind.resultsFile ? 1695 : 1455;
    const char *labelText = kind.resultsFile ? "Results File Name:" : "Data File Name:";
    BuildControls(this, {
        {&Label1, "Label1", labelText, {120, 120, labelWidth, 255},
         kind.centredLabel ? blueBold | AlignCentre : blueBold},
        {&TxtFileName, "TxtFileName", "", {1800, 120, 4455, 285},
         kind.creation ? blueBold : blueBold | Disabled},
        {&Dir1, "Dir1", {120, 480, 2175, 1665}},
        {&File1, "File1", {2400, 480, 2295, 1650}},
        {&Drive1, "Drive1", "", {4800, 480, 1455, 315}, Look(PickOnly)},
        {&CmdOK, "CmdOK", "OK", {4800, 1080, 1455, 495}, Look(DefaultButton)},
        {&CmdCancel, "CmdCancel", "Cancel", {4800, 1680, 1455, 495}},
    }, this);

    OnEvent(CmdOK, &QPushButton::clicked, this, [this] { okClicked(); });
    OnEvent(CmdCancel, &QPushButton::clicked, this, [this] { closeForm(); });
    OnEvent(Drive1, &QComboBox::activated, this, [this](int index) { driveChosen(index); });
    OnEvent(Dir1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (item)
            folderOpened(item->data(FolderPathRole).toString());
    });
    OnEvent(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (item)
            fileClicked(item->text());
    });

    fillDrives();
    const FileSystemSource &fs = CurrentFileSystem();
    // If no volume can be listed either, folder_ stays empty and both lists stay blank.
    if (!showFolder(fs.currentFolder())) {
        // The current folder cannot be read: the first volume that can.
        for (const Volume &v : volumes_)
            if (showFolder(v.root))
                break;
    }
}

QString FileDialog::pattern() const
{
    return kind_.resultsFile ? QStringLiteral("*.tvr") : QStringLiteral("*.tvd");
}

QString FileDialog::extension() const
{
    // Drops the star, "*.tvr" to ".tvr", so that the filter and the extension put on a new file
    // cannot drift apart.
    return pattern().mid(1);
}

void FileDialog::fillDrives()
{
    volumes_ = CurrentFileSystem().volumes();
    lastFolderOfVolume_.clear();
    QSignalBlocker block(Drive1);
    Drive1->clear();
    for (const Volume &v : volumes_) {
        Drive1->addItem(v.displayName());
        // A volume has the same index here, in volumes_ and in Drive1; driveChosen relies on it.
        // Each volume starts at its root until one of its folders has been shown.
        lastFolderOfVolume_.append(v.root);
    }
}

bool FileDialog::showFolder(const QString &folder)
{
    QStringList folders;
    QStringList files;
    // The listing goes into local lists first, so a failure returns before any member or control
    // has changed and the callers can simply stay on the old folder.
    if (folder.isEmpty() || !CurrentFileSystem().list(folder, folders, files))
        return false;
    const int volume = VolumeOf(volumes_, folder);

    folder_ = folder;
    // Coming back to this volume later reopens the folder last shown on it.
    if (volume >= 0)
        lastFolderOfVolume_[volume] = folder;

    // The folder list: the way down from the volume's root, the folder open,
    // then its folders one step further in.
    QStringList way;
    const QString root = volume >= 0 ? volumes_.at(volume).root : QStringLiteral("/");
    // Climbs from the folder to the root, putting each step in front. The second test ends the
    // loop where a folder is its own parent, in case the root is never met.
    for (QString f = folder;; f = ParentFolder(f)) {
        way.prepend(f);
        if (f == root || ParentFolder(f) == f)
            break;
    }
    Dir1->clear();
    int depth = 0;
    for (const QString &f : way) {
        const QString name = depth == 0 ? f : FolderName(f);   // a volume shows its root
        // Two blanks per level: for "/a/b" the rows are "/", "  a" and "    b", and depth ends at
        // 3, so the subfolders below get six blanks. The full path travels in the item's data
        // because the row text is indented and shortened.
        auto *item = new QListWidgetItem(QString(2 * depth++, QLatin1Char(' ')) + name, Dir1);
        item->setData(FolderPathRole, f);
    }
    // The open folder is the last row only now, before its subfolders are added.
    Dir1->setCurrentRow(Dir1->count() - 1);
    for (const QString &name : folders) {
        auto *item = new QListWidgetItem(QString(2 * depth, QLatin1Char(' ')) + name, Dir1);
        item->setData(FolderPathRole, JoinFolderAndName(folder, name));
    }

    File1->clear();
    const QString filter = pattern();
    for (const QString &name : files)
        if (MatchesPattern(name, filter))
            File1->addItem(name);

    QSignalBlocker block(Drive1);
    // A folder on no known volume gives -1, which leaves the drive list without a selection.
    Drive1->setCurrentIndex(volume);
    return true;
}

void FileDialog::driveChosen(int index)
{
    if (index < 0 || index >= volumes_.size())
        return;
    if (!showFolder(lastFolderOfVolume_.at(index))) {
        // A volume that cannot be read: the lists stay where they were.
        Beep();
        QSignalBlocker block(Drive1);
        // The user's pick has already moved the drive list, so it is set back to the volume of the
        // folder still shown.
        Drive1->setCurrentIndex(VolumeOf(volumes_, folder_));
    }
}

void FileDialog::folderOpened(const QString &path)
{
    // A double click on the folder already open neither reads it again nor beeps.
    if (path != folder_ && !showFolder(path))
        Beep();
}

void FileDialog::fileClicked(const QString &name)
{
    // Outside creation the name box is disabled, so this click is how the user fills it.
    TxtFileName->setText(name);
}

void FileDialog::okClicked()
{
    const QString name = TxtFileName->text();
    if (name.isEmpty()) {
        WarnUser(QStringLiteral("File Name is not a valid name"));
        return;
    }
    const QString path =
        kind_.creation ? CreatedFilePath(folder_, name, extension()) : JoinFolderAndName(folder_, name);
    fileOK(path);
}

} // namespace tv
