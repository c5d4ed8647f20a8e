#pragma once
// What the window remembers between runs: its normal (restored) place and size, and
// whether it was maximised or full screen. The place is the outer frame, the window
// manager's borders included, with the borders beside it: a window manager places a new
// window's frame where it is asked to, so the frame comes back where it was (the inside,
// taken for the outside, would walk down by the title bar's height at each start). Kept in a small
// text file of its own in the data folder, apart from the game's save records. Plain functions,
// tested without a display.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

namespace Fenwold {

struct WindowState {
    int x = 0;  // points, desktop coordinates of the frame's top-left corner
    int y = 0;
    int width = 540;  // the frame's, borders included
    int height = 960;
    bool maximized = false;
    bool fullScreen = false;
    int frameLeft = 0;  // the borders, points; 0 in a file that does not have them
    int frameTop = 0;
    int frameRight = 0;
    int frameBottom = 0;
    bool operator==(const WindowState&) const = default;

    int InnerWidth() const { return std::max(1, width - frameLeft - frameRight); }
    int InnerHeight() const { return std::max(1, height - frameTop - frameBottom); }
};

struct WindowSize {
    int width = 0;  // points
    int height = 0;
};

// The smallest window in which every text stays readable, at one point per pixel: the
// interface fits a 1080 × 1920 (or, wider than tall, 1920 × 1080) canvas into the window,
// and at 540 × 720 it is drawn at 0.375 or more whatever the shape, so its smallest
// labels (20 units) are 7.5 pixels and the descriptions 11 or more.
constexpr WindowSize MinimumWindow{540, 720};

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
// monitor was unplugged, the window is centred on the first area. Its frame never exceeds
// the area it opens on, and without a remembered state it opens at `fallback`'s size,
// shrunk to 90 % of the first area when that is smaller, keeping the shape. Never smaller
// than `minimum`, unless the area itself is.
WindowState PlaceWindow(const std::optional<WindowState>& remembered,
                        const std::vector<ScreenArea>& usableAreas, int fallbackWidth,
                        int fallbackHeight, WindowSize minimum = MinimumWindow);

}  // namespace Fenwold
