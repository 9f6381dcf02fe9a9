#include "gui/roads/Roads.h"

#include "core/editor/Diagram.h"
#include "gui/editor/frmUnits.h"
#include "core/files/FlowsheetDataFile.h"
#include "core/model/FlowsheetModel.h"
#include "core/platform/Messages.h"
#include "core/propbank/MassBasis.h"

#include <QDebug>
#include <memory>

namespace tv::roads {

void ModifyPath(Form &window, const QString &path)
{
    // Read and check the whole file apart from the model, so a bad file
    // leaves the model and every window as they were.
    auto scratch = std::make_unique<FlowsheetModel>();
    QString why;
    if (!ReadFlowsheetFile(path, *scratch, nullptr, &why)) {
        qWarning().noquote() << "Data file not loaded:" << path << why;
        ReportFileError();
        return;
    }

    FlowsheetModel &m = Model();
    TakeFlowsheetData(*scratch, m);
    ApplyMassBasisRule(MolWeightSource::ComponentProperty, m);

    frmUnits *ed = OpenEditor();
    ed->prepareForModification(m.FlowsheetTitle);
    window.closeForm();
    m.FileMode = FileModify;
    ed->showForm();

    // The checks of the read leave only a picture that cannot be loaded to
    // stop the build; the editor then works on with what was drawn.
    const DiagramResult r = BuildDiagram(ed->diagram(), m, false);
    ed->showDiagram();
    if (!r.ok()) {
        qWarning().noquote() << "Diagram not drawn whole:" << path << r.detail;
        ReportFileError();
    }
}

} // namespace tv::roads
