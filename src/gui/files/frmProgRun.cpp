#include "gui/files/frmProgRun.h"

#include "core/files/EngineHandOver.h"
#include "core/model/FlowsheetModel.h"
#include "gui/platform/Controls.h"
#include "core/platform/Messages.h"

namespace tv {

namespace {
constexpr QRgb Blue = qRgb(0, 0, 192);
const Look Sans = Look().withFont("MS Sans Serif", 8.25);
} // namespace

QString EngineRunInstruction()
{
    return QStringLiteral(
        "Click on Tarvento icon, existing on screen, to run Tarvento program. All information concerning "
        "calculation details, will appear on screen in the corresponding window. Click on \"Program run "
        "properly\"  button to create the results file, if program run properly. Otherwise click on "
        "\"Program did not run properly\" button and try to correct mistakes existing in data file.");
}

frmProgRun::frmProgRun() : Form(QStringLiteral("frmProgRun"), 6375, 1935)
{
    setWindowTitle(QStringLiteral("Program running information"));
    setFont(ProgramFont("MS Sans Serif", 8.25));
    BuildControls(this, {
        {&Label1, "Label1", "", {120, 120, 3495, 1575}, (Sans | AlignCentre | WordWrap).withInk(Blue)},
        {&cmdRunOK, "cmdRunOK", "Program run properly", {3840, 120, 2415, 495}, Sans},
        {&cmdRunNotOK, "cmdRunNotOK", "Program did not run properly", {3840, 720, 2415, 495}, Sans},
        {&cmdCancel, "cmdCancel", "Cancel", {3840, 1320, 2415, 495}, Sans},
    }, this);
    SetCaption(Label1, EngineRunInstruction());
    for (QPushButton *b : {cmdRunOK, cmdRunNotOK, cmdCancel})
        b->setAutoDefault(false);

    OnEvent(cmdRunOK, &QPushButton::clicked, this, [this] { runOK(); });
    OnEvent(cmdRunNotOK, &QPushButton::clicked, this, [this] { PressButton(cmdCancel); });
    OnEvent(cmdCancel, &QPushButton::clicked, this, [this] { closeForm(); });
}

void frmProgRun::runOK()
{
    // A missing or empty output means the engine has not run (yet): saving
    // it would give a results file that cannot be read.
    if (!EngineOutputPresent()) {
        WarnUser(QStringLiteral("Program Tarvento did not run. Try to run Tarvento or cancel operation"));
        return;
    }
    Model().EngineRunConfirmed = 1;
    closeForm();
    emit runConfirmed();
}

void frmProgRun::unload()
{
    FlowsheetModel &m = Model();
    if (m.EngineRunConfirmed == 0)
        emit runEnded();
    m.EngineRunConfirmed = 0;
}

} // namespace tv
