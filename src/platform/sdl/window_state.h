#pragma once
// What the window remembers between runs: its normal (restored) place and size, and
// whether it was maximised or full screen. Kept in a small text file of its own in the
// data folder, apart from the game's save records. Plain functions, tested without a display.

#include <filesystem>
#include <optional>
#include <vector>

namespace Fenwold {

struct WindowState {
    int x = 0;  // points, desktop coordinates of the top-left corner
    int y = 0;
    int width = 540;
    int height = 960;
    bool maximized = false;
    bool fullScreen = false;
    bool operator==(const WindowState&) const = default;
};

struct ScreenArea {
    int x = 0;  // points, desktop coordinates
    int y = 0;
    int width = 0;
    int height = 0;
};

// None when the file is missing; a file that cannot be read is logged and also gives none.
std::optional<WindowState> ReadWindowState(const std::filesystem::path& file);
// Written to a neighbour first and moved over, so a crash never leaves half a file.
bool WriteWindowState(const std::filesystem::path& file, const WindowState& state);

// Where the window opens. A remembered place is kept only while its top strip (where the
// title bar is grabbed) lies well inside one of the usable areas; otherwise, as after a
// monitor was unplugged, the window is centred on the first area. Its size never exceeds
// the area it opens on, and without a remembered state it opens at `fallback`'s size,
// shrunk to 90 % of the first area when that is smaller, keeping the shape.
WindowState PlaceWindow(const std::optional<WindowState>& remembered,
                        const std::vector<ScreenArea>& usableAreas, int fallbackWidth,
                        int fallbackHeight);

}  // namespace Fenwold
