#pragma once
// The file selection windows as the menus open them.

#include "gui/controls/FileDialog.h"
#include "gui/files/frmDataFile.h"
#include "core/model/FlowsheetModel.h"
#include "gui/platform/Forms.h"
#include "gui/results/frmResultsFile.h"
#include "gui/roads/Roads.h"

#include <QLineEdit>
#include <QPushButton>

#include <type_traits>

namespace tvtest {

// The selection window F opened through its road in FileMode `mode`, as its
// menu command opens it, `name` typed into its name box, then its "OK".
template <class F>
void TypeNameAndOk(std::int16_t mode, const QString &name)
{
    F *w = nullptr;
    if constexpr (std::is_same_v<F, tv::frmDataFile>) {
        w = tv::roads::OpenDataFileSelection(mode);
    } else {
        static_assert(std::is_same_v<F, tv::frmResultsFile>);
        w = tv::roads::OpenResultsFileSelection();
        tv::Model().FileMode = mode;
    }
    w->TxtFileName->setText(name);
    tv::PressButton(w->CmdOK);
}

} // namespace tvtest
