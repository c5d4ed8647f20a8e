// The desktop's own inputs: the full-screen keys the window keeps for itself, mouse hover and
// leave, the wheel, and '?' typed on any layout.

#include <gtest/gtest.h>

#include <cstring>

#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_key_map.h"

namespace Fenwold {
namespace {

class DesktopKeysTest : public ::testing::Test {
protected:
    DesktopKeysTest() {
        translator.SetWindowSize(540, 960);
        translator.SetViewport(FitScreen(540, 960, 1));
    }
    WindowSignal Send(const SDL_Event& e) { return translator.Translate(e, input); }
    static SDL_Event Key(SDL_Scancode scancode, SDL_Keycode symbol, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = scancode;
        e.key.keysym.sym = symbol;
        e.key.keysym.mod = mod;
        return e;
    }

    SdlEventTranslator translator;
    Input input;
};

TEST(SdlKeyMap, LettersOfALayoutWithoutLatinOnesAreTakenByPosition) {
    struct Case {
        SDL_Keycode symbol;
        SDL_Scancode scancode;
        KeyList keys;
    };
    const Case cases[] = {
        {0x44F, SDL_SCANCODE_Z, {KeyCode::Z}},  // 'я' on a Russian layout
        {0x442, SDL_SCANCODE_N, {KeyCode::N}},  // 'т'
        {0x440, SDL_SCANCODE_H, {KeyCode::H}},  // 'р'
        {SDLK_y, SDL_SCANCODE_Z, {KeyCode::Y}},  // a German layout's Latin letter is kept
        {0x131, SDL_SCANCODE_I, {KeyCode::I}},   // Turkish dotless 'ı'
        {0xE9, SDL_SCANCODE_2, {KeyCode::Alpha2}},  // a French 'é' on the digit row stays a digit
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeysForKeyboard(c.symbol, c.scancode), c.keys) << SDL_GetScancodeName(c.scancode);
}

TEST_F(DesktopKeysTest, F11AndAltEnterSwitchFullScreenAndReachNoGameKey) {
    struct Case {
        SDL_Event event;
        WindowSignal signal;
        bool returnDown;
    };
    const Case cases[] = {
        {Key(SDL_SCANCODE_F11, SDLK_F11), WindowSignal::ToggleFullScreen, false},
        {Key(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT), WindowSignal::ToggleFullScreen, false},
        {Key(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_RALT), WindowSignal::ToggleFullScreen,
         false},
        // Enter alone stays the remote's OK and a save moment.
        {Key(SDL_SCANCODE_RETURN, SDLK_RETURN), WindowSignal::None, true},
        {Key(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LCTRL), WindowSignal::None, true},
    };
    for (const Case& c : cases) {
        input.EndFrame();
        EXPECT_EQ(Send(c.event), c.signal) << c.event.key.keysym.scancode;
        EXPECT_EQ(input.GetKeyDown(KeyCode::Return), c.returnDown) << c.event.key.keysym.scancode;
        EXPECT_FALSE(input.GetKeyDown(KeyCode::F11));
    }
    SDL_Event repeat = Key(SDL_SCANCODE_F11, SDLK_F11);
    repeat.key.repeat = 1;  // a held F11 switches once
    EXPECT_EQ(Send(repeat), WindowSignal::None);
}

TEST_F(DesktopKeysTest, AMouseWithoutAButtonHoversAndLeavingTheWindowEndsIt) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 100;
    move.motion.y = 200;
    Send(move);
    move.motion.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a finger never hovers
    Send(move);
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    EXPECT_EQ(Send(leave), WindowSignal::None);
    const auto& events = input.PointerEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, PointerEvent::Kind::Hover);
    EXPECT_FLOAT_EQ(events[0].x, 100);
    EXPECT_FLOAT_EQ(events[0].y, 200);
    EXPECT_EQ(events[0].pointerId, 0);
    EXPECT_EQ(events[1].kind, PointerEvent::Kind::Leave);
}

TEST_F(DesktopKeysTest, WheelTurnsAddUpInLinesAwayFromThePlayer) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    Send(wheel);
    wheel.wheel.y = 1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling reports it reversed
    Send(wheel);
    EXPECT_FLOAT_EQ(input.ScrollDelta(), 1);
    input.EndFrame();
    EXPECT_FLOAT_EQ(input.ScrollDelta(), 0);
}

TEST_F(DesktopKeysTest, AQuestionMarkTypedOnAnyLayoutIsTheQuestionKey) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "?");
    Send(text);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Question));
    EXPECT_FALSE(input.GetKey(KeyCode::Question));  // typed text has no key to hold
    input.EndFrame();
    std::strcpy(text.text.text, "h");
    Send(text);
    EXPECT_FALSE(input.AnyKeyDown());
    EXPECT_EQ(KeyValue(KeyCode::Question), 63);
    EXPECT_EQ(KeyFromName("Question"), KeyCode::Question);
    EXPECT_EQ(KeyName(KeyCode::Question), "Question");
}

}  // namespace
}  // namespace Fenwold
