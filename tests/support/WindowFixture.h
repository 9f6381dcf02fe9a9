#pragma once
// What a test function of a window suite runs in: a fresh private install
// folder (holding the block flow diagram's pictures when asked), a
// multiple-document area, the model as at program start and a recorder of
// the messages. Begun in init(), ended in cleanup(); by its end the test
// function has looked at every message recorded.

#include "GuiTestSupport.h"

#include <QSize>

#include <optional>

namespace tvtest {

// Every picture the block flow diagram loads, written into `folder`: the
// tests look at which picture a box shows, not at its drawing.
void WriteDiagramPictures(const TempInstallFolder &folder);

enum InstallPictures { NoPictures, DiagramPictures };

// The area size for a suite whose main window brings its own area.
inline constexpr QSize NoFormArea{};

class WindowFixture {
public:
    WindowFixture() = default;
    WindowFixture(const WindowFixture &) = delete;
    WindowFixture &operator=(const WindowFixture &) = delete;

    // The folder, the area, the fresh model and the recorder, in that order.
    void begin(InstallPictures pictures = NoPictures, QSize areaSize = DefaultFormAreaSize);
    // Every window closed with the area, then the recorder and the folder
    // gone. A message still in the recorder, which no check took, fails the
    // test with the messages, unless the test failed already; a test that
    // leaves one unread on purpose clears it and says why.
    void end();

    std::optional<TempInstallFolder> install;
    std::optional<FormAreaFixture> area;
    std::optional<MessageRecorder> messages;
};

} // namespace tvtest
