#pragma once
// The agricultural product bank window.

#include "gui/propbank/BankForm.h"

namespace tv {

class frmAgri : public BankForm {
    Q_OBJECT
public:
    frmAgri();
};

} // namespace tv
