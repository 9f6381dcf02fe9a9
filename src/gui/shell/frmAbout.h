#pragma once
// The About box: the program's name, a one-line description, its version,
// and a button that starts the system-information program. Modal.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace tv {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *owner);

    QLabel *Image1;
    QLabel *lblTitle;
    QLabel *lblDescription;
    QFrame *Line1;
    QLabel *lblVersion;
    QPushButton *cmdOK;
    QPushButton *cmdSysInfo;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void load();
};

// "Version " and the program's version, as the box shows it.
QString VersionText();

} // namespace tv
