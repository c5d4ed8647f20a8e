// The window's loop on SDL's display-less video driver: it opens where it may, switches full
// screen on F11 and Alt+Enter without the game seeing those keys, and remembers its place.

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "engine/scene.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_state.h"

namespace Fenwold {
namespace {

namespace fs = std::filesystem;

// Runs steps at given frames, as a player would act, and notes the keys the game saw.
class Player final : public Component {
public:
    std::map<int, std::function<void()>> steps;  // by frame number, from 1
    int* returnFrames = nullptr;                 // outlives the scene, which the loop ends

protected:
    void OnFrame() override {
        ++frame;
        if (returnFrames && GetScene().GetInput().GetKeyDown(KeyCode::Return)) ++*returnFrames;
        if (auto it = steps.find(frame); it != steps.end()) it->second();
    }

private:
    int frame = 0;
};

void PushKey(SDL_Scancode scancode, SDL_Keycode symbol, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym = {scancode, symbol, mod, 0};
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
}

class WindowLoop : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder = fs::temp_directory_path() / ("sudoku_window_loop_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        options.stateFile = folder / "window_state.txt";
    }
    void TearDown() override { fs::remove_all(folder); }

    // One run of the window; the player quits at frame `quitAt`.
    int Play(std::map<int, std::function<void()>> steps, int quitAt, int* returnFrames = nullptr) {
        Scene scene;
        Player& player = scene.CreateObject("player").AddComponent<Player>();
        player.steps = std::move(steps);
        player.steps[quitAt] = [&scene] { scene.Quit(); };
        player.returnFrames = returnFrames;
        scene.FinishBuild();
        return RunInWindow(scene, options);
    }

    fs::path folder;
    WindowOptions options;
};

TEST_F(WindowLoop, FullScreenKeysSwitchItAndTheGameNeverSeesThem) {
    int returns = 0;
    ASSERT_EQ(Play({{2, [] { PushKey(SDL_SCANCODE_F11, SDLK_F11); }}}, 6), 0);
    const auto first = ReadWindowState(options.stateFile);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->fullScreen);

    // Opened full screen again; Alt+Enter leaves it, and the normal place is the one before.
    ASSERT_EQ(Play({{2, [] { PushKey(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT); }},
                    {4, [] { PushKey(SDL_SCANCODE_RETURN, SDLK_RETURN); }}},
                   8, &returns),
              0);
    const auto second = ReadWindowState(options.stateFile);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->fullScreen);
    EXPECT_EQ(second->x, first->x);
    EXPECT_EQ(second->y, first->y);
    EXPECT_EQ(second->width, first->width);
    EXPECT_EQ(second->height, first->height);
    EXPECT_EQ(returns, 1);  // Enter alone, not the one with Alt
}

TEST_F(WindowLoop, ARememberedPlaceOffEveryScreenOpensCentredAndAGivenSizeWins) {
    fs::create_directories(folder);
    ASSERT_TRUE(WriteWindowState(options.stateFile, {5000, 4000, 600, 740, false, false}));
    ASSERT_EQ(Play({}, 3), 0);
    SDL_Rect usable{};
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    SDL_Quit();
    const auto moved = ReadWindowState(options.stateFile);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->width, 600);
    EXPECT_EQ(moved->height, 740);
    EXPECT_EQ(moved->x, usable.x + (usable.w - 600) / 2);
    EXPECT_EQ(moved->y, usable.y + (usable.h - 740) / 2);

    options.width = 300;
    options.height = 400;
    options.sizeGiven = true;
    ASSERT_EQ(Play({}, 3), 0);
    const auto given = ReadWindowState(options.stateFile);
    ASSERT_TRUE(given);
    EXPECT_EQ(given->width, 300);
    EXPECT_EQ(given->height, 400);
}

}  // namespace
}  // namespace Fenwold
