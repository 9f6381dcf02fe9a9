#include "shell/frmAbout.h"

#include "platform/Messages.h"
#include "platform/Twips.h"
#include "shell/ProgramIcon.h"
#include "shell/SysInfo.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tv {

namespace {

QLabel *label(const QString &name, QWidget *parent, const QFont &font, const QColor &color)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    return l;
}

} // namespace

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
    setFont(NamedFont(QStringLiteral("MS Sans Serif"), 8.25));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Image1"));
    PlaceTwips(Image1, 360, 240, 480, 480);
    Image1->setPixmap(ProgramIconPixmap(Image1->width()));

    lblTitle = label(QStringLiteral("lblTitle"), this, NamedFont(QStringLiteral("MS Sans Serif"), 24, true),
                     QColor(0, 0, 255));
    PlaceTwips(lblTitle, 1080, 240, 2445, 600);

    lblDescription = label(QStringLiteral("lblDescription"), this,
                           NamedFont(QStringLiteral("MS Sans Serif"), 9.75, true), QColor(0, 128, 0));
    lblDescription->setText(
        QStringLiteral("Calculations of Mass and Energy Balances for Units Processing Agricultural Products"));
    PlaceTwips(lblDescription, 480, 960, 3615, 795);

    // A one-pixel grey rule along y = 2520 from x = 120 to 4440.
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    Line1->setLineWidth(1);
    QPalette linePal = Line1->palette();
    linePal.setColor(QPalette::WindowText, QColor(128, 128, 128));
    Line1->setPalette(linePal);
    Line1->setGeometry(TwipsToPx(120), TwipsToPx(2520) - 1, TwipsToPx(4440) - TwipsToPx(120), 3);

    lblVersion = label(QStringLiteral("lblVersion"), this, NamedFont(QStringLiteral("MS Sans Serif"), 9.75, true),
                       QColor(255, 0, 0));
    PlaceTwips(lblVersion, 960, 3360, 2685, 345);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    PlaceTwips(cmdOK, 240, 3720, 1860, 465);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    cmdSysInfo = new QPushButton(QStringLiteral("System Information..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    PlaceTwips(cmdSysInfo, 2520, 3720, 1845, 465);
    connect(cmdSysInfo, &QPushButton::clicked, this, [] { StartSysInfo(); });

    cmdOK->setFocus();
    load();
}

void frmAbout::load()
{
    lblVersion->setText(VersionText());
    lblTitle->setText(QString::fromLatin1(AppTitle));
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
