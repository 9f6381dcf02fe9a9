#include "shell/frmMain.h"

#include <QApplication>

namespace tv {
int RunProgram()
{
    return QApplication::exec();
}
}
