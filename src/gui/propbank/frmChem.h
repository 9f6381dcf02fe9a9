#pragma once
// The chemical compound bank window.

#include "gui/propbank/BankForm.h"

namespace tv {

class frmChem : public BankForm {
    Q_OBJECT
public:
    frmChem();
};

} // namespace tv
