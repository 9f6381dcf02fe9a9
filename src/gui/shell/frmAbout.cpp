#include "gui/shell/frmAbout.h"

#include "gui/platform/Controls.h"
#include "core/platform/Messages.h"
#include "gui/platform/Twips.h"
#include "gui/shell/ProgramIcon.h"
#include "core/shell/SysInfo.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tv {

QString VersionText()
{
    return QStringLiteral("Version %1.%2.%3")
        .arg(TARVENTO_VERSION_MAJOR)
        .arg(TARVENTO_VERSION_MINOR)
        .arg(TARVENTO_VERSION_PATCH);
}

frmAbout::frmAbout(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Information about Tarvento"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(TwipsToPx(4575), TwipsToPx(4335));
    move(TwipsToPx(45), TwipsToPx(405));
    setFont(WindowFont());

    const Look heading = Look(Bold | AlignCentre | AlignTop | WordWrap);
    BuildControls(this, {
        {&Image1, "Image1", "", {360, 240, 480, 480}},
        {&lblTitle, "lblTitle", "", {1080, 240, 2445, 600}, heading.withFont("MS Sans Serif", 24).withInk(qRgb(0, 0, 255))},
        {&lblDescription, "lblDescription",
         "Calculations of Mass and Energy Balances for Units Processing Agricultural Products", {480, 960, 3615, 795},
         heading.withFont("MS Sans Serif", 9.75).withInk(qRgb(0, 128, 0))},
        {&Line1, "Line1", "", {120, 2520, 4320, 0}, Look(Line).withInk(qRgb(128, 128, 128))},
        {&lblVersion, "lblVersion", "", {960, 3360, 2685, 345},
         heading.withFont("MS Sans Serif", 9.75).withInk(qRgb(255, 0, 0))},
        {&cmdOK, "cmdOK", "OK", {240, 3720, 1860, 465}, Look(DefaultButton)},
        {&cmdSysInfo, "cmdSysInfo", "System Information...", {2520, 3720, 1845, 465}},
    });
    Image1->setPixmap(ProgramIconPixmap(Image1->width()));
    OnEvent(cmdOK, &QPushButton::clicked, this, [this] { accept(); });
    OnEvent(cmdSysInfo, &QPushButton::clicked, this, [] { StartSysInfo(); });

    cmdOK->setFocus();
    RunHandler([this] { load(); });
}

void frmAbout::load()
{
    SetCaption(lblVersion, VersionText());
    SetCaption(lblTitle, QString::fromLatin1(AppTitle));
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    // "OK" is also the cancel button.
    if (event->matches(QKeySequence::Cancel)) {
        cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tv
