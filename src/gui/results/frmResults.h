#pragma once
// The results diagram window: the title and the block flow diagram of the
// flowsheet in the model. In run mode (an engine run) it offers no way out
// and no clickable streams; in results mode a click on a feed or outlet
// label shows that stream, and "Cancel" ends the presentation. In both modes
// a click on a unit type label says so (its road shows the type's window).
// Its openers set it up; it has no load or close handling of its own.

#include "gui/controls/DiagramView.h"
#include "gui/platform/Forms.h"

class QLineEdit;

namespace tv {

constexpr int ResultsWindowHeight = 3240;

class frmResults : public Form {
    Q_OBJECT
public:
    frmResults();

    QLabel *Label1 = nullptr;
    QLineEdit *TxtTITLE = nullptr;
    QPushButton *CmdCancel = nullptr;
    DiagramView *Frame1 = nullptr;

    // The source unit and target code of the last clicked outlet label.
    float SelectedSource = 0.0f;
    float SelectedTarget = 0.0f;

    DiagramState &diagram() { return Frame1->state(); }
    void showDiagram() { Frame1->showState(); }

    // The label clicks, as the labels deliver them.
    void feedLabelClick(int index);
    void outletLabelClick(int index);

signals:
    // A click on a unit type label, with its caption ("01" to "22", or
    // another text that names no type).
    void unitTypeLabelClicked(const QString &caption);

private:
    void cancel();
};

// Presents the flowsheet in the model on this window, opened from `opener`:
// the window set up, `opener` closed, FileMode set to `fileMode` (FileRun or
// FileResults), the window shown with the title and the whole diagram drawn.
// With FileResults it has its "Cancel" and clickable streams.
DiagramResult PresentResultsDiagram(Form &opener, std::int16_t fileMode);

// The diagram's "Cancel" pressed in code: through its button while the
// window is open; otherwise its steps before the close (FileMode 0, the
// model emptied, the stream window hidden), creating no window.
void PressResultsCancel();

} // namespace tv
