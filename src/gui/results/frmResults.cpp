#include "gui/results/frmResults.h"

#include "core/model/Codes.h"
#include "core/model/FlowsheetModel.h"
#include "core/model/NumberForm.h"
#include "gui/platform/Controls.h"
#include "core/results/StreamFigures.h"
#include "gui/results/frmFlow.h"

#include <QLineEdit>

namespace tv {

namespace {

constexpr QRgb DarkBlue = qRgb(0, 0, 192);
const Look Caption = (Look().withFont("MS Sans Serif", 8.25) | Bold).withInk(DarkBlue);

void CancelSteps()
{
    Model().FileMode = FileNone;
    ResetModel();
    HideStreamCharacteristics();
}

} // namespace

frmResults::frmResults() : Form(QStringLiteral("frmResults"), 10695, 2760)
{
    setWindowTitle(QStringLiteral("Block Flow Diagram Presentation"));
    setFont(ProgramFont("MS Sans Serif", 8.25));
    setCloseBox(false);
    Frame1 = new DiagramView(this);
    BuildControls(this, {
        {&Label1, "Label1", "TITLE:", {120, 180, 495, 255}, Caption},
        {&TxtTITLE, "TxtTITLE", "", {720, 120, 6495, 315}, Caption},
        {&CmdCancel, "CmdCancel", "Cancel", {9720, 120, 855, 315}, Caption | Hidden},
    }, this);

    // Back from the stream window the focus stays with the window, never on
    // the "Cancel" that ends the presentation.
    setFocusReturn({}, {CmdCancel});

    OnEvent(CmdCancel, &QPushButton::clicked, this, [this] { cancel(); });
    for (int i = 1; i <= BlockRows; ++i)
        OnEvent(Frame1->LblFP[i], &ClickLabel::clicked, this, [this, i] { feedLabelClick(i); });
    for (int i = 1; i <= StreamLabelCount; ++i)
        OnEvent(Frame1->LblP[i], &ClickLabel::clicked, this, [this, i] { outletLabelClick(i); });
    for (int u = 1; u <= MaxUnits; ++u)
        OnEvent(Frame1->LblUType[u], &ClickLabel::clicked, this,
                [this, u] { emit unitTypeLabelClicked(Frame1->LblUType[u]->text()); });
}

void frmResults::feedLabelClick(int index)
{
    FlowsheetModel &m = Model();
    int k = 0;
    for (int i = 1; i <= index; ++i)
        if (!Frame1->LblFP[i]->text().isEmpty())
            ++k;
    m.CurrentFeed = static_cast<std::int16_t>(k);

    StreamHeading h;
    h.line1 = QStringLiteral("Feed No:");
    h.value1 = ShortNumberForm(static_cast<float>(k));
    h.line2 = QStringLiteral("To Unit:");
    h.value2Kind = StreamHeading::Value2::RowTarget;
    ShowStreamCharacteristics(h, MatchingStreamRows(m, m.FeedCount, FeedId(k), 0.0f, true));
}

void frmResults::outletLabelClick(int index)
{
    const int unit = UnitOfOutletLabel(index);
    SelectedSource = static_cast<float>(unit);
    const OutletTargetChoice choice = OutletTargetOfCaption(Frame1->LblP[index]->text());
    SelectedTarget = choice.target;

    StreamHeading h;
    h.line1 = QStringLiteral("From Unit:");
    h.value1 = QString::number(unit);
    h.line2 = choice.heading;
    h.value2Kind = choice.valueShown ? StreamHeading::Value2::Text : StreamHeading::Value2::Hidden;
    h.value2 = choice.value;
    // Only the rows the results file filled: nothing left from an earlier
    // file can answer.
    const FlowsheetModel &m = Model();
    ShowStreamCharacteristics(h, MatchingStreamRows(m, m.ResultRowCount, SelectedSource, SelectedTarget));
}

void frmResults::cancel()
{
    CancelSteps();
    closeForm();
}

DiagramResult PresentResultsDiagram(Form &opener, std::int16_t fileMode)
{
    const bool results = fileMode == FileResults;
    FlowsheetModel &m = Model();
    frmResults *r = form<frmResults>();
    r->setWindowHeightTwips(ResultsWindowHeight);
    r->TxtTITLE->setEnabled(false);
    if (results)
        r->CmdCancel->show();
    r->Frame1->show();
    opener.closeForm();
    m.FileMode = fileMode;
    r->showForm();
    r->TxtTITLE->setText(m.FlowsheetTitle);
    const DiagramResult built = BuildDiagram(r->diagram(), m, results);
    r->showDiagram();
    return built;
}

void PressResultsCancel()
{
    if (frmResults *r = existingForm<frmResults>()) {
        if (!r->isClosing()) {
            PressButton(r->CmdCancel);
            return;
        }
    }
    CancelSteps();
}

} // namespace tv
