#include "gui/shell/frmMain.h"

#include "gui/platform/MessageBoxes.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // The program reads no command line: only the program's own name is
    // handed to the windowing system.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    tv::InstallMessageBoxes();
    return tv::RunProgram();
}
