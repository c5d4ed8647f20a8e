/*
 * Keeps the window's place in a text file of "name value" lines and works out where the window
 * opens. Reading is all or nothing: one malformed line or missing required name gives no state,
 * and PlaceWindow then falls back to a default size. PlaceWindow itself touches no file or window;
 * it fits the remembered frame to each screen area in turn and tests whether its top strip can be
 * reached there.
 */
#include "platform/sdl/window_state.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/log.h"

namespace Fenwold {

namespace {

constexpr int GrabStrip = 40;  // points of the top edge that must be on a screen
constexpr int GrabWidth = 120;

// The whole text must be a number that fits an int: "12px", "+5" and an overflowing value all
// fail.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Length shared by the ranges a0..a1 and b0..b1; 0 when they are apart or only touch.
int Overlap(int a0, int a1, int b0, int b1) {
    return std::max(0, std::min(a1, b1) - std::max(a0, b0));
}

// The title strip of the window is on the area far enough to be grabbed.
bool Reachable(const WindowState& s, const ScreenArea& a) {
    if (s.y < a.y || s.y + GrabStrip > a.y + a.height) return false;
    // A window narrower than GrabWidth must show its full width. On an area 1920 wide from x 0, a
    // 540-wide window at x 1850 shows 70 points, fewer than 120, and is refused.
    return Overlap(s.x, s.x + s.width, a.x, a.x + a.width) >= std::min(GrabWidth, s.width);
}

WindowState Centred(WindowState s, const ScreenArea& a) {
    s.x = a.x + (a.width - s.width) / 2;
    s.y = a.y + (a.height - s.height) / 2;
    return s;
}

// No larger than the area, no smaller than the window allows (unless the area is).
WindowState Fitted(WindowState s, const ScreenArea& a, WindowSize minimum) {
    // Taking the smaller of minimum and area keeps clamp's lower bound from passing its upper one,
    // which would be undefined: a minimum of 540 on an area 500 wide gives 500.
    s.width = std::clamp(s.width, std::min(minimum.width, a.width), a.width);
    s.height = std::clamp(s.height, std::min(minimum.height, a.height), a.height);
    return s;
}

constexpr int LargestFrame = 500;  // points; a border beyond this is not believed

}  // namespace

std::optional<WindowState> ReadWindowState(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::ifstream in(file);
    std::map<std::string, int> values;
    std::string line;
    bool readable = static_cast<bool>(in);
    while (readable && std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string name, number, extra;
        int value = 0;
        // Exactly two words are accepted. A failure also ends the loop through readable.
        readable = (words >> name >> number) && !(words >> extra) && ParseInt(number, value);
        if (readable) values[name] = value;
    }
    // The frame borders are not required here, so a file without them still loads.
    for (const char* name : {"x", "y", "width", "height", "maximized", "fullscreen"})
        readable = readable && values.contains(name);
    if (!readable || values["width"] <= 0 || values["height"] <= 0) {
        Log::Warning("[Window] The window state in " + file.string() +
                     " cannot be read; the window opens at its default place");
        return std::nullopt;
    }
    WindowState s;
    s.x = values["x"];
    s.y = values["y"];
    s.width = values["width"];
    s.height = values["height"];
    s.maximized = values["maximized"] != 0;
    s.fullScreen = values["fullscreen"] != 0;
    // The map's operator[] yields 0 for an absent name; -5 becomes 0 and 900 becomes 500.
    auto border = [&values](const char* name) { return std::clamp(values[name], 0, LargestFrame); };
    s.frameLeft = border("frame_left");
    s.frameTop = border("frame_top");
    s.frameRight = border("frame_right");
    s.frameBottom = border("frame_bottom");
    return s;
}

bool WriteWindowState(const std::filesystem::path& file, const WindowState& s) {
    std::error_code ec;
    // An error here is not checked: without the folder the stream below fails to open, and the
    // flush reports it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temporary = file;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << "# The Fenwold Sudoku window's place: its outer frame and the frame's borders.\n"
            << "x " << s.x << "\ny " << s.y << "\nwidth " << s.width << "\nheight " << s.height
            << "\nmaximized " << (s.maximized ? 1 : 0) << "\nfullscreen " << (s.fullScreen ? 1 : 0)
            << "\nframe_left " << s.frameLeft << "\nframe_top " << s.frameTop << "\nframe_right "
            << s.frameRight << "\nframe_bottom " << s.frameBottom << "\n";
        // Buffered text may fail only when it is pushed out, so this check comes before the
        // rename; on failure the previous file stays as it was.
        if (!out.flush()) {
            Log::Warning("[Window] Cannot write the window state to " + temporary.string());
            return false;
        }
    }
    // The inner scope has closed the stream by now; Windows can refuse to rename a file that is
    // still open.
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        Log::Warning("[Window] Cannot write the window state to " + file.string() + ": " +
                     ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

WindowState PlaceWindow(const std::optional<WindowState>& remembered,
                        const std::vector<ScreenArea>& usableAreas, int fallbackWidth,
                        int fallbackHeight, WindowSize minimum) {
    std::vector<ScreenArea> areas;
    for (const ScreenArea& area : usableAreas)
        if (area.width > 0 && area.height > 0) areas.push_back(area);
    // Both are divisors in the fit below, so they must not be 0.
    fallbackWidth = std::max(fallbackWidth, 1);
    fallbackHeight = std::max(fallbackHeight, 1);
    const ScreenArea first =
        areas.empty() ? ScreenArea{0, 0, fallbackWidth, fallbackHeight} : areas.front();
    if (remembered) {
        for (const ScreenArea& area : areas) {
            // Fitted changes only the size, so the remembered corner decides which area accepts
            // the window; the first that does wins.
            const WindowState fitted = Fitted(*remembered, area, minimum);
            if (Reachable(fitted, area)) return fitted;
        }
        return Centred(Fitted(*remembered, first, minimum), first);
    }
    WindowState s;
    // For a 540 × 960 fallback on a 1366 × 768 area, the height gives 0.9 * 768 / 960 = 0.72, so
    // the size becomes 388 × 691. Fitted then raises it to the default minimum, 540 × 720, and
    // Centred puts it at 413, 24.
    const float fit =
        areas.empty()
            ? 1.0f
            : std::min(
                  {1.0f,
                   0.9f * static_cast<float>(first.height) / static_cast<float>(fallbackHeight),
                   0.9f * static_cast<float>(first.width) / static_cast<float>(fallbackWidth)});
    s.width = std::max(1, static_cast<int>(static_cast<float>(fallbackWidth) * fit));
    s.height = std::max(1, static_cast<int>(static_cast<float>(fallbackHeight) * fit));
    // With no usable area the fallback size stands, even below the minimum, and the window lands
    // at 0, 0.
    if (!areas.empty()) s = Fitted(s, first, minimum);
    return Centred(s, first);
}

}  // namespace Fenwold
