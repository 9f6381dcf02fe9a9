#pragma once
// The real message boxes and beep of the windowing system.

namespace tv {

// Makes the modal boxes the program's messages; called once at start-up.
void InstallMessageBoxes();

} // namespace tv
