#include "gui/roads/Roads.h"

#include "core/editor/Diagram.h"
#include "core/editor/EditorRules.h"
#include "gui/editor/frmUnits.h"
#include "core/files/FlowsheetDataFile.h"
#include "core/model/FlowsheetModel.h"
#include "core/platform/Messages.h"
#include "core/propbank/MassBasis.h"

#include <QComboBox>
#include <QDebug>
#include <QLineEdit>
#include <memory>

namespace tv {

namespace {

// The editor as a loaded flowsheet opens it: the height first (the first
// touch loads the window), then the rows greyed but for the title and the
// two modification commands.
frmUnits *PrepareEditor(const FlowsheetModel &m)
{
    frmUnits *ed = form<frmUnits>();
    ed->setWindowHeightTwips(EditorUnitTypesHeight);
    ed->TxtTITLE->setEnabled(true);
    ed->TxtTITLE->setText(m.FlowsheetTitle);
    ed->Label2->show();
    ed->Label2->setEnabled(false);
    ed->ComboNF->setCurrentIndex(-1);
    ed->ComboNF->setEnabled(false);
    ed->ComboNF->show();
    ed->Frame1->show();
    for (QWidget *w : std::initializer_list<QWidget *>{ed->Label3, ed->ComboUnits, ed->CmdUnits, ed->CmdUnitsOK,
                                                        ed->CmdDataOK}) {
        w->show();
        w->setEnabled(false);
    }
    ed->CmdModSel->show();
    ed->CmdModSel->setEnabled(true);
    ed->CmdModData->show();
    ed->CmdModData->setEnabled(true);
    ed->CmdFileCr->show();
    return ed;
}

} // namespace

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

    frmUnits *ed = PrepareEditor(m);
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

} // namespace tv
