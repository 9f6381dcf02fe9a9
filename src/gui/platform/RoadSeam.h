#pragma once
// Where a window's work leads on to a window of another folder, the window
// does not open it: it tells the road layer (src/gui/roads), which sits above
// every window and opens the next one. The road layer fills these hooks once
// at start-up; a hook it has not filled does nothing.

#include <QString>
#include <functional>
#include <utility>

namespace tv {

class Form;

struct RoadHooks {
    // The data file selection's OK with the chosen file.
    std::function<void(Form &selection, const QString &path)> dataFileChosen;
    // The editor's "Data File Creation".
    std::function<void()> dataFileCreation;
    // The data file creation window's close handling, saved or not.
    std::function<void()> dataFileCreationClosed;
    // An engine run window's close handling that ends the run.
    std::function<void()> engineRunEnded;
    // A click on a unit of the editor's diagram: its type's data window with
    // the unit's and the type's numbers.
    std::function<void(int type, const QString &unitText, const QString &typeText)> unitDataWindow;
};

RoadHooks &Roads();

// Runs `hook` with `args` when the road layer has filled it.
template <class Hook, class... Args> void TakeRoad(const Hook &hook, Args &&...args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace tv
