// The window under a real X server (Xvfb) and window manager (openbox), as a desktop player
// meets it: it opens where it was however often it restarts, its smallest size reaches the
// window manager, a remembered size too large for the display is fitted, a window destroyed
// from outside closes the game as a close does, and a held arrow repeats. Skipped, with the
// reason, where Xvfb or openbox are missing (scripts/setup installs them).

#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_state.h"

// Last: Xlib's macros (None, True, Status) would clash with the headers above.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Fenwold {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

pid_t Start(const std::vector<std::string>& arguments, const std::string& display) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
        std::vector<char*> argv;
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::freopen("/dev/null", "w", stdout);
        ::freopen("/dev/null", "w", stderr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

void Stop(pid_t& pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    pid = 0;
}

// A window manager has said so on the root window.
bool ManagerRuns(::Display* x) {
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found =
        XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        count > 0;
    if (data) XFree(data);
    return found;
}

// Runs steps at given milliseconds of the window's life; the first frame is 0.
class Timeline final : public Component {
public:
    std::map<int, std::function<void(SDL_Window&)>> steps;
    std::function<void()> onDestroy;
    int* downFrames = nullptr;  // frames in which RightArrow went down; outlives the scene

protected:
    void OnFrame() override {
        if (start == 0) start = SDL_GetTicks();
        if (downFrames && GetScene().GetInput().GetKeyDown(KeyCode::RightArrow)) ++*downFrames;
        const int now = static_cast<int>(SDL_GetTicks() - start);
        SDL_Window* window = nullptr;
        for (Uint32 id = 1; id < 16 && !window; ++id) window = SDL_GetWindowFromID(id);
        while (!steps.empty() && steps.begin()->first <= now) {
            auto step = std::move(steps.begin()->second);
            steps.erase(steps.begin());
            if (window) step(*window);
        }
        if (steps.empty()) GetScene().Quit();
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }

private:
    Uint32 start = 0;
};

struct Seen {
    int x = 0, y = 0, width = 0, height = 0;  // the inside, as the X server has it
    int top = -1, left = -1, bottom = -1, right = -1;
};

Seen Look(SDL_Window& window) {
    Seen s;
    SDL_GetWindowPosition(&window, &s.x, &s.y);
    SDL_GetWindowSize(&window, &s.width, &s.height);
    SDL_GetWindowBordersSize(&window, &s.top, &s.left, &s.bottom, &s.right);
    return s;
}

::Window XWindowOf(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(&window, &info) && info.subsystem == SDL_SYSWM_X11
               ? info.info.x11.window
               : 0;
}

class X11Window : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("Xvfb") || !OnPath("openbox"))
            GTEST_SKIP()
                << "Xvfb and openbox are needed for these tests (scripts/setup installs them)";
        for (int n = 300 + ::getpid() % 400; n < 1000 && display.empty(); n += 7)
            if (!fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                display = ":" + std::to_string(n);
        server = Start({"Xvfb", display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"}, "");
        ::Display* x = nullptr;
        for (int i = 0; i < 100 && !x; ++i) {
            std::this_thread::sleep_for(50ms);
            x = XOpenDisplay(display.c_str());
        }
        if (!x) GTEST_SKIP() << "Xvfb did not start on " << display;
        manager = Start({"openbox"}, display);
        for (int i = 0; i < 100 && !ManagerRuns(x); ++i) std::this_thread::sleep_for(50ms);
        const bool managed = ManagerRuns(x);
        XCloseDisplay(x);
        if (!managed) GTEST_SKIP() << "openbox did not start on " << display;
        ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder = fs::temp_directory_path() / ("sudoku_x11_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        options.stateFile = folder / "window_state.txt";
    }
    void TearDown() override {
        Stop(manager);
        Stop(server);
        if (!folder.empty()) fs::remove_all(folder);
    }

    // One run of the window with the steps; it quits after the last one.
    int Play(std::map<int, std::function<void(SDL_Window&)>> steps, int* downFrames = nullptr,
             std::function<void()> onDestroy = {}) {
        Scene scene;
        Timeline& timeline = scene.CreateObject("timeline").AddComponent<Timeline>();
        timeline.steps = std::move(steps);
        timeline.downFrames = downFrames;
        timeline.onDestroy = std::move(onDestroy);
        scene.FinishBuild();
        return RunInWindow(scene, options);
    }

    std::string display;
    pid_t server = 0;
    pid_t manager = 0;
    fs::path folder;
    WindowOptions options;
};

TEST_F(X11Window, TenRestartsOpenTheWindowWhereItWas) {
    std::vector<Seen> seen;
    for (int run = 0; run < 10; ++run) {
        ASSERT_EQ(Play({{700, [&](SDL_Window& w) { seen.push_back(Look(w)); }}}), 0) << run;
        ASSERT_EQ(seen.size(), static_cast<size_t>(run + 1));
        const auto state = ReadWindowState(options.stateFile);
        ASSERT_TRUE(state) << run;
        const Seen& now = seen.back();
        // The file holds the outer frame: the inside and the borders the manager drew.
        EXPECT_EQ(state->x, now.x - now.left) << run;
        EXPECT_EQ(state->y, now.y - now.top) << run;
        EXPECT_EQ(state->InnerWidth(), now.width) << run;
        EXPECT_EQ(state->InnerHeight(), now.height) << run;
        EXPECT_EQ(now.x, seen.front().x) << run;
        EXPECT_EQ(now.y, seen.front().y) << run;
        EXPECT_EQ(now.width, seen.front().width) << run;
        EXPECT_EQ(now.height, seen.front().height) << run;
    }
    EXPECT_GT(seen.front().top, 0);  // openbox's title bar was there to be counted
}

TEST_F(X11Window, TheSmallestReadableSizeReachesTheWindowManager) {
    long minWidth = 0, minHeight = 0;
    bool hinted = false;
    ASSERT_EQ(Play({{700,
                     [&](SDL_Window& w) {
                         ::Display* x = XOpenDisplay(display.c_str());
                         ASSERT_NE(x, nullptr);
                         XSizeHints hints{};
                         long supplied = 0;
                         if (XGetWMNormalHints(x, XWindowOf(w), &hints, &supplied)) {
                             hinted = (hints.flags & PMinSize) != 0;
                             minWidth = hints.min_width;
                             minHeight = hints.min_height;
                         }
                         XCloseDisplay(x);
                     }}}),
              0);
    EXPECT_TRUE(hinted);
    EXPECT_EQ(minWidth, MinimumWindow.width);
    EXPECT_EQ(minHeight, MinimumWindow.height);
}

TEST_F(X11Window, ARememberedSizeLargerThanTheDisplayIsFittedFrameAndAll) {
    fs::create_directories(folder);
    ASSERT_TRUE(WriteWindowState(options.stateFile, {0, 0, 20000, 20000, false, false}));
    Seen seen;
    ASSERT_EQ(Play({{1200, [&](SDL_Window& w) { seen = Look(w); }}}), 0);
    EXPECT_GE(seen.x - seen.left, 0);
    EXPECT_GE(seen.y - seen.top, 0);
    EXPECT_LE(seen.x + seen.width + seen.right, 1920);
    EXPECT_LE(seen.y + seen.height + seen.bottom, 1080);
    EXPECT_GE(seen.width, MinimumWindow.width);
}

TEST_F(X11Window, AHeldArrowRepeatsAtTheServersRate) {
    if (!OnPath("xdotool"))
        GTEST_SKIP() << "xdotool is needed to hold a key (scripts/setup installs it)";
    int downs = 0;
    const std::string hold = "(DISPLAY=" + display +
                             " xdotool keydown Right && sleep 1.6 && DISPLAY=" + display +
                             " xdotool keyup Right) >/dev/null 2>&1 &";
    ASSERT_EQ(Play({{500,
                     [&](SDL_Window& w) {
                         SDL_RaiseWindow(&w);
                         ASSERT_EQ(std::system(hold.c_str()), 0);
                     }},
                    {2600, [](SDL_Window&) {}}},
                   &downs),
              0);
    // X repeats after 660 ms at 25 a second by default: about 24 in the 1.6 s, plus the press.
    EXPECT_GE(downs, 8);
}

// Last in this binary: a window destroyed from outside leaves SDL as it was, so a run of
// every test in one process has no X for the tests after it.
TEST_F(X11Window, AWindowDestroyedFromOutsideClosesTheGameAsACloseDoes) {
    bool destroyHooksRan = false;
    const int status = Play({{700,
                              [&](SDL_Window& w) {
                                  // As a tool would (xdotool windowclose), on its own connection.
                                  ::Display* x = XOpenDisplay(display.c_str());
                                  ASSERT_NE(x, nullptr);
                                  XDestroyWindow(x, XWindowOf(w));
                                  XCloseDisplay(x);
                              }},
                             {5000, [](SDL_Window&) { ADD_FAILURE() << "the loop went on"; }}},
                            nullptr, [&] { destroyHooksRan = true; });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(destroyHooksRan);  // the scene was shut down: the game's save ran
    EXPECT_TRUE(ReadWindowState(options.stateFile));
}

}  // namespace
}  // namespace Fenwold
