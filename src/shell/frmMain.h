#pragma once

namespace tv {
// Creates the main window, shows it and runs until it has closed.
int RunProgram();
}
