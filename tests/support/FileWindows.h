#pragma once
// The file selection windows as the menus open them.

#include "gui/files/FileDialog.h"
#include "core/model/FlowsheetModel.h"
#include "gui/platform/Forms.h"

#include <QLineEdit>
#include <QPushButton>

namespace tvtest {

// The selection window F opened in FileMode `mode` as its menu command opens
// it, `name` typed into its name box, then its "OK".
template <class F>
void TypeNameAndOk(std::int16_t mode, const QString &name)
{
    tv::Model().FileMode = mode;
    F *w = tv::form<F>();
    w->showForm();
    w->TxtFileName->setText(name);
    tv::PressButton(w->CmdOK);
}

} // namespace tvtest
