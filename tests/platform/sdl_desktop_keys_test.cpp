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
        {0x44F, SDL_SCANCODE_Z, {KeyCode::Z}},      // 'я' on a Russian layout
        {0x442, SDL_SCANCODE_N, {KeyCode::N}},      // 'т'
        {0x440, SDL_SCANCODE_H, {KeyCode::H}},      // 'р'
        {SDLK_y, SDL_SCANCODE_Z, {KeyCode::Y}},     // a German layout's Latin letter is kept
        {0x131, SDL_SCANCODE_I, {KeyCode::I}},      // Turkish dotless 'ı'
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

// The modifiers come with each key's own event, not from what is held when the frame runs.
TEST_F(DesktopKeysTest, AKeyKeepsTheModifiersOfItsOwnEvent) {
    Send(Key(SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LCTRL));
    Send(Key(SDL_SCANCODE_N, SDLK_n, KMOD_LCTRL));
    SDL_Event up = Key(SDL_SCANCODE_N, SDLK_n);
    up.type = SDL_KEYUP;
    Send(up);
    up.key.keysym = {SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_NONE, 0};
    Send(up);
    Send(Key(SDL_SCANCODE_H, SDLK_h, KMOD_RSHIFT));
    EXPECT_FALSE(input.GetKey(KeyCode::LeftControl));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::N));
    EXPECT_EQ(input.KeyDownModifiers(KeyCode::N), (KeyModifiers{true, false, false}));
    EXPECT_EQ(input.KeyDownModifiers(KeyCode::H), (KeyModifiers{false, false, true}));
    input.EndFrame();
    EXPECT_EQ(input.KeyDownModifiers(KeyCode::N), KeyModifiers{});
}

// Held arrows come again at the system's repeat rate; other held keys act once.
TEST_F(DesktopKeysTest, HeldArrowsRepeatAndOtherHeldKeysDoNot) {
    struct Case {
        SDL_Scancode scancode;
        SDL_Keycode symbol;
        KeyCode key;
        bool repeats;
    };
    const Case cases[] = {
        {SDL_SCANCODE_RIGHT, SDLK_RIGHT, KeyCode::RightArrow, true},
        {SDL_SCANCODE_UP, SDLK_UP, KeyCode::JoystickButton12, true},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, KeyCode::Return, false},
        {SDL_SCANCODE_5, SDLK_5, KeyCode::Alpha5, false},
        {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KeyCode::Backspace, false},
    };
    for (const Case& c : cases) {
        Send(Key(c.scancode, c.symbol));
        input.EndFrame();
        SDL_Event again = Key(c.scancode, c.symbol);
        again.key.repeat = 1;
        Send(again);
        EXPECT_EQ(input.GetKeyDown(c.key), c.repeats) << SDL_GetScancodeName(c.scancode);
        input.EndFrame();
    }
}

// A controller's pad does not repeat by itself: the translator does it for a held direction.
TEST_F(DesktopKeysTest, AHeldControllerDirectionRepeatsAfterTheDelay) {
    translator.AddController(7);
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.which = 7;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    e.cbutton.timestamp = 1000;
    Send(e);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::JoystickButton15));
    input.EndFrame();
    const Uint32 delay = SdlEventTranslator::RepeatDelayMs,
                 interval = SdlEventTranslator::RepeatIntervalMs;
    EXPECT_EQ(translator.MsUntilNextRepeat(1000), static_cast<int>(delay));
    int repeats = 0;
    // Two seconds held, a frame every 16 ms.
    for (Uint32 now = 1000; now <= 3000; now += 16) {
        translator.RepeatHeldDirections(input, now);
        repeats += input.GetKeyDown(KeyCode::JoystickButton15) ? 1 : 0;
        input.EndFrame();
        if (now < 1000 + delay) {
            EXPECT_EQ(repeats, 0) << now;
        }
    }
    // 1.5 s of repeats at one per interval, at most one a frame.
    EXPECT_GE(repeats, static_cast<int>(1500 / (interval + 16)));
    EXPECT_LE(repeats, static_cast<int>(1500 / interval) + 1);
    // The OK button held does not repeat; the direction let go stops.
    e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    Send(e);
    e.type = SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    Send(e);
    input.EndFrame();
    EXPECT_EQ(translator.MsUntilNextRepeat(3000), -1);
    translator.RepeatHeldDirections(input, 9000);
    EXPECT_FALSE(input.AnyKeyDown());
}

}  // namespace
}  // namespace Fenwold
