#include "gui/roads/Roads.h"

#include "core/editor/Diagram.h"
#include "core/files/EngineHandOver.h"
#include "core/files/FlowsheetDataFile.h"
#include "gui/files/frmProgRun.h"
#include "gui/files/frmResultsFileCr.h"
#include "core/model/FlowsheetModel.h"
#include "core/platform/Messages.h"
#include "gui/results/frmResults.h"

#include <QDebug>
#include <memory>

namespace tv::roads {

void RunPath(Form &window, const QString &path)
{
    // The file is read and checked whole apart from the model; the engine
    // input is written only from a valid flowsheet, so a bad file leaves
    // the model, the engine input and every window as they were.
    auto scratch = std::make_unique<FlowsheetModel>();
    QString why;
    if (!WriteEngineInput(path, *scratch, &why)) {
        qWarning().noquote() << "Engine input not written:" << path << why;
        ReportFileError();
        return;
    }

    // The component names and properties are not the run's business: they
    // stay in the engine input as the file holds them.
    TakeFlowsheetData(*scratch, Model(), false);

    const DiagramResult built = PresentResults(window, FileRun);
    if (!built.ok()) {
        // The run-mode diagram has no way out of its own: a run that cannot
        // be shown is ended at once rather than left holding the menus.
        qWarning().noquote() << "Run diagram not drawn whole:" << path << built.detail;
        ReportFileError();
        EndEngineRun();
        return;
    }
    OpenEngineRun();
}

frmProgRun *OpenEngineRun()
{
    frmProgRun *w = OpenConnected<frmProgRun>([](frmProgRun *run) {
        OnEvent(run, &frmProgRun::runConfirmed, run, [] { OpenResultsFileCreation(); });
        OnEvent(run, &frmProgRun::runEnded, run, [] { EndEngineRun(); });
    });
    w->showForm();
    return w;
}

frmResultsFileCr *OpenResultsFileCreation()
{
    frmResultsFileCr *w = OpenConnected<frmResultsFileCr>([](frmResultsFileCr *cr) {
        OnEvent(cr, &frmResultsFileCr::runEnded, cr, [] { EndEngineRun(); });
    });
    w->showForm();
    return w;
}

void EndEngineRun()
{
    DeleteEngineFiles();
    PressResultsCancel();
}

} // namespace tv::roads
