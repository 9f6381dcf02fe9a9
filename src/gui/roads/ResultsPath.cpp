#include "gui/roads/Roads.h"

#include "core/editor/Diagram.h"
#include "core/model/FlowsheetModel.h"
#include "core/platform/Messages.h"
#include "core/results/ResultsFile.h"
#include "gui/controls/UnitTypeForm.h"
#include "gui/results/frmResults.h"
#include "gui/results/frmResultsFile.h"

#include <QDebug>
#include <memory>

namespace tv::roads {

frmResultsFile *OpenResultsFileSelection()
{
    Model().FileMode = FileResults;
    frmResultsFile *w = OpenConnected<frmResultsFile>([](frmResultsFile *selection) {
        OnEvent(selection, &frmResultsFile::fileChosen, selection,
                [selection](const QString &path) { ResultsPath(*selection, path); });
    });
    w->showForm();
    return w;
}

void ResultsPath(Form &window, const QString &path)
{
    auto scratch = std::make_unique<FlowsheetModel>();
    QString why;
    if (!ReadResultsFile(path, *scratch, &why)) {
        qWarning().noquote() << "Results file not read:" << path << why;
        ReportFileError();
        return;
    }
    TakeResults(*scratch, Model());

    const DiagramResult built = PresentResults(window, FileResults);
    if (!built.ok()) {
        qWarning().noquote() << "Results diagram not drawn whole:" << path << built.detail;
        ReportFileError();
    }
}

DiagramResult PresentResults(Form &opener, std::int16_t fileMode)
{
    OpenConnected<frmResults>([](frmResults *r) {
        OnEvent(r, &frmResults::unitTypeLabelClicked, r, [](const QString &caption) { ShowUnitTypeForm(caption); });
    });
    return PresentResultsDiagram(opener, fileMode);
}

} // namespace tv::roads
