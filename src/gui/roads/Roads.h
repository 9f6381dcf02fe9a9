#pragma once
// The roads that lead from a window of one folder to a window of another:
// this layer sits above every window it joins and opens the next window, so
// no window folder needs to know a folder that knows it back. The windows
// reach it through the hooks of platform/RoadSeam.h, which InstallRoads
// fills at start-up.

#include <QString>

namespace tv {

class Form;

// Fills the road hooks. Called once before the first window opens.
void InstallRoads();

// The modification road's load: reads the data file at `path` into a scratch
// model and checks all of it; only a whole, valid flowsheet reaches the
// model. Then sets the editor up, closes `window` (the data file selection),
// sets FileMode 3, shows the editor and draws the whole diagram on it. A file
// that cannot be read gives "File Error" with the model, FileMode and the
// windows as they were; a picture that cannot be loaded gives "File Error"
// with the editor open as far as it was drawn.
void ModifyPath(Form &window, const QString &path);

// The engine run road from the chosen data file: the engine input written,
// `window` (the data file selection) closed, the run's diagram shown and the
// engine run window opened.
void RunPath(Form &window, const QString &path);

// Ends an engine run: deletes DatFile.tmp and ResFile.tmp, ignoring
// failures, and presses the results diagram's "Cancel".
void EndEngineRun();

} // namespace tv
