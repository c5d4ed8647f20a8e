/*
 * Feeds hand-built SDL events through the key tables and the event translator and checks the
 * engine input that comes out. The first two tests call the lookup functions directly, for
 * keyboard keys and controller buttons. The others send events through a fixture: the translator
 * writes keys and pointer events into a shared Input and returns a window signal. Both objects
 * keep state between sends, so the order of events within a test matters, and a key's down mark
 * lasts until EndFrame.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_key_map.h"

namespace Fenwold {
namespace {

TEST(SdlKeyMap, KeyboardKeysBecomeEngineKeys) {
    // Symbol and scancode are set separately because either one can decide the result: the
    // layout's symbol for letters, the physical position for the keypad.
    struct Case {
        SDL_Keycode symbol;
        SDL_Scancode scancode;
        KeyList keys;
    };
    // One press may yield several keys. An arrow also counts as the direction pad button of any
    // controller and of controller 1, and keypad Enter also gives Return, so code that listens for
    // one of these hears the others. A key the engine has no use for, such as volume up, gives an
    // empty list.
    const Case cases[] = {
        {SDLK_1, SDL_SCANCODE_1, {KeyCode::Alpha1}},
        {SDLK_0, SDL_SCANCODE_0, {KeyCode::Alpha0}},
        // Keypad digits by position, whatever Num Lock makes of their symbol.
        {SDLK_KP_5, SDL_SCANCODE_KP_5, {KeyCode::Keypad5}},
        {SDLK_UP, SDL_SCANCODE_KP_8, {KeyCode::Keypad8}},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, {KeyCode::Keypad0}},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, {KeyCode::Return}},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, {KeyCode::KeypadEnter, KeyCode::Return}},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, {KeyCode::Backspace}},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, {KeyCode::Escape}},
        {SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, {KeyCode::Escape}},
        {SDLK_UP,
         SDL_SCANCODE_UP,
         {KeyCode::UpArrow, KeyCode::JoystickButton12, JoystickButton(1, 12)}},
        {SDLK_DOWN,
         SDL_SCANCODE_DOWN,
         {KeyCode::DownArrow, KeyCode::JoystickButton13, JoystickButton(1, 13)}},
        {SDLK_LEFT,
         SDL_SCANCODE_LEFT,
         {KeyCode::LeftArrow, KeyCode::JoystickButton14, JoystickButton(1, 14)}},
        {SDLK_RIGHT,
         SDL_SCANCODE_RIGHT,
         {KeyCode::RightArrow, KeyCode::JoystickButton15, JoystickButton(1, 15)}},
        // Letters follow the layout: the key at the Q position types 'a' on a French one.
        {SDLK_a, SDL_SCANCODE_Q, {KeyCode::A}},
        {SDLK_F5, SDL_SCANCODE_F5, {KeyCode::F5}},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, {KeyCode::LeftShift}},
        {SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeysForKeyboard(c.symbol, c.scancode), c.keys) << SDL_GetScancodeName(c.scancode);
}

TEST(SdlKeyMap, ControllerButtonsAreNumberedAndGiveOkAndBack) {
    struct Case {
        int controller;
        SDL_GameControllerButton button;
        KeyList keys;
    };
    // A button gives an any-controller key, then one for its own controller, numbered 350 + 20 *
    // (controller - 1) + button. Up on controller 1 is 350 + 12 = 362, and B on controller 2 is
    // 350 + 20 + 1 = 371. A and B add Return and Escape, so they work as OK and back.
    const Case cases[] = {
        {1, SDL_CONTROLLER_BUTTON_DPAD_UP, {KeyCode::JoystickButton12, KeyFromInt(362)}},
        {1, SDL_CONTROLLER_BUTTON_DPAD_DOWN, {KeyCode::JoystickButton13, KeyFromInt(363)}},
        {1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, {KeyCode::JoystickButton14, KeyFromInt(364)}},
        {1, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {KeyCode::JoystickButton15, KeyFromInt(365)}},
        {1, SDL_CONTROLLER_BUTTON_A, {KeyCode::JoystickButton0, KeyFromInt(350), KeyCode::Return}},
        {2, SDL_CONTROLLER_BUTTON_B, {KeyCode::JoystickButton1, KeyFromInt(371), KeyCode::Escape}},
        {8, SDL_CONTROLLER_BUTTON_START, {KeyCode::JoystickButton7, JoystickButton(8, 7)}},
        // A ninth controller only has the any-controller keys.
        {9, SDL_CONTROLLER_BUTTON_X, {KeyCode::JoystickButton2}},
        {1, SDL_CONTROLLER_BUTTON_TOUCHPAD, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeysForControllerButton(c.controller, c.button), c.keys)
            << c.controller << " " << SDL_GameControllerGetStringForButton(c.button);
}

// GoogleTest builds a new fixture for each test, so held keys and controller numbers do not carry
// over from one test to the next.
class TranslatorTest : public ::testing::Test {
protected:
    TranslatorTest() {
        // A 1280 × 720 window on a doubled display, with the engine's screen a column 810
        // wide from x = 875 of the drawable, so the offset shows in every position.
        translator.SetWindowSize(1280, 720);
        // The drawable is 2560 pixels wide, and (2560 - 810) / 2 = 875 centres the column. A
        // window position x becomes x * 2 - 875, so 640 gives 405, while a point left of the
        // column comes out negative.
        translator.SetViewport(Viewport{875, 0, 810, 1440, 2});
    }

    WindowSignal Send(SDL_Event e) { return translator.Translate(e, input); }

    static SDL_Event Key(Uint32 type, SDL_Scancode scancode, SDL_Keycode symbol, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = scancode;
        e.key.keysym.sym = symbol;
        e.key.repeat = repeat;
        return e;
    }
    // Motion and button events are different members of the SDL_Event union, so the type decides
    // which one is filled; button is ignored for motion. The motion's own button mask stays zero,
    // so a drag can be told from a hover only by the presses sent earlier.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                           Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        return e;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    SdlEventTranslator translator;
    Input input;
};

TEST_F(TranslatorTest, TheViewportOfAnyWindowIsTheWholeDrawable) {
    // The viewport set by the fixture is kept as given, not worked out again from the window size.
    const Viewport& v = translator.CurrentViewport();
    EXPECT_EQ(v.x, 875);
    EXPECT_EQ(v.width, 810);
    for (const auto& [w, h] : {std::pair{2560, 1440}, {540, 1200}, {2560, 1080}, {16, 16}}) {
        const Viewport fit = FitScreen(w, h, 2);
        EXPECT_EQ(fit.x, 0);
        EXPECT_EQ(fit.y, 0);
        EXPECT_EQ(fit.width, w);
        EXPECT_EQ(fit.height, h);
        // With no offset only the scale is left: 100 points * 2 = 200 pixels.
        EXPECT_FLOAT_EQ(fit.ScreenX(100), 200);
    }
    // Zero and negative sizes are raised to 1, and a scale of 0 becomes 1.
    EXPECT_EQ(FitScreen(0, -3, 0).width, 1);  // never empty
    EXPECT_FLOAT_EQ(FitScreen(0, -3, 0).pixelsPerPoint, 1);
}

TEST_F(TranslatorTest, MouseBecomesPointerDownDragUpInScreenPixelsAndMouseKeys) {
    Send(Mouse(SDL_MOUSEMOTION, 10, 10));  // no button held: a hover, not a drag
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 640, 360));
    Send(Mouse(SDL_MOUSEMOTION, 650, 380));
    Send(Mouse(SDL_MOUSEBUTTONUP, 650, 380));
    // The right button sets its key but adds no pointer event, which is why four events are
    // expected after this and the skipped touch copies.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT));
    // SDL's mouse copy of a touch is skipped; the finger event carries it.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Send(Mouse(SDL_MOUSEMOTION, 5, 5, 0, SDL_TOUCH_MOUSEID));
    const auto& events = input.PointerEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, PointerEvent::Kind::Hover);
    // 10 * 2 - 875 = -855: a hover left of the column is still reported, not clamped or dropped.
    EXPECT_FLOAT_EQ(events[0].x, 10 * 2 - 875);
    EXPECT_EQ(events[1].kind, PointerEvent::Kind::Down);
    EXPECT_FLOAT_EQ(events[1].x, 640 * 2 - 875);
    EXPECT_FLOAT_EQ(events[1].y, 720);
    EXPECT_EQ(events[2].kind, PointerEvent::Kind::Move);
    EXPECT_FLOAT_EQ(events[2].y, 760);
    EXPECT_EQ(events[3].kind, PointerEvent::Kind::Up);
    // Press and release fell in the same frame: the down mark stays, so a quick click is not lost,
    // though the key is no longer held.
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Mouse0));
    EXPECT_FALSE(input.GetKey(KeyCode::Mouse0));
    EXPECT_TRUE(input.GetKey(KeyCode::Mouse1));
}

TEST_F(TranslatorTest, FingersArePointersToo) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    // SDL gives finger positions as fractions of the window, so they are scaled by its size first:
    // 0.5 * 1280 * 2 - 875 = 405 across and 0.25 * 720 * 2 = 360 down.
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    e.tfinger.fingerId = 3;
    Send(e);
    e.type = SDL_FINGERUP;
    Send(e);
    const auto& events = input.PointerEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FLOAT_EQ(events[0].x, 1280 - 875);
    EXPECT_FLOAT_EQ(events[0].y, 360);
    // Finger ids are moved up by one, 3 to 4, which keeps finger 0 apart from the mouse, pointer
    // 0.
    EXPECT_EQ(events[0].pointerId, 4);
    EXPECT_EQ(events[1].kind, PointerEvent::Kind::Up);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Mouse0));
}

TEST_F(TranslatorTest, KeysGoDownOnceAndAreReleased) {
    Send(Key(SDL_KEYDOWN, SDL_SCANCODE_UP, SDLK_UP));
    Send(Key(SDL_KEYDOWN, SDL_SCANCODE_5, SDLK_5));
    EXPECT_TRUE(input.GetKeyDown(JoystickButton(1, 12)));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Alpha5));
    // Ends the frame, clearing the down marks but not the held keys; without it the repeat below
    // could not be told from the first press.
    input.EndFrame();
    Send(Key(SDL_KEYDOWN, SDL_SCANCODE_5, SDLK_5, 1));  // auto-repeat
    EXPECT_FALSE(input.AnyKeyDown());
    EXPECT_TRUE(input.GetKey(KeyCode::Alpha5));
    Send(Key(SDL_KEYUP, SDL_SCANCODE_5, SDLK_5));
    EXPECT_FALSE(input.GetKey(KeyCode::Alpha5));
}

TEST_F(TranslatorTest, ControllersAreNumberedInOrderAndNumbersAreReused) {
    EXPECT_EQ(translator.AddController(40), 1);
    EXPECT_EQ(translator.AddController(41), 2);
    // Adding a known controller again returns the number it has and uses up no new one.
    EXPECT_EQ(translator.AddController(40), 1);
    translator.RemoveController(40);
    // Number 1 was freed by the removal, so the newcomer takes it instead of 3, and controller 41
    // keeps number 2.
    EXPECT_EQ(translator.AddController(42), 1);
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    // Events name a controller by SDL's instance id, here 41, which the translator turns into
    // number 2 before looking up the keys.
    e.cbutton.which = 41;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    Send(e);
    EXPECT_TRUE(input.GetKeyDown(JoystickButton(2, 14)));
    EXPECT_FALSE(input.GetKeyDown(JoystickButton(1, 14)));
}

TEST_F(TranslatorTest, WindowEventsBecomeSignals) {
    struct Case {
        SDL_Event event;
        WindowSignal signal;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    // Several events share a signal: minimizing and going to the background both pause, and a
    // display change counts as a resize. A plain move of the window gives None.
    const Case cases[] = {
        {quit, WindowSignal::Quit},
        {background, WindowSignal::Paused},
        {Window(SDL_WINDOWEVENT_FOCUS_LOST), WindowSignal::FocusLost},
        {Window(SDL_WINDOWEVENT_FOCUS_GAINED), WindowSignal::FocusGained},
        {Window(SDL_WINDOWEVENT_MINIMIZED), WindowSignal::Paused},
        {Window(SDL_WINDOWEVENT_RESTORED), WindowSignal::Resumed},
        {Window(SDL_WINDOWEVENT_SIZE_CHANGED), WindowSignal::Resized},
        {Window(SDL_WINDOWEVENT_DISPLAY_CHANGED), WindowSignal::Resized},
        {Window(SDL_WINDOWEVENT_EXPOSED), WindowSignal::Redraw},
        {Window(SDL_WINDOWEVENT_CLOSE), WindowSignal::Quit},
        {Window(SDL_WINDOWEVENT_MOVED), WindowSignal::None},
    };
    for (const Case& c : cases) EXPECT_EQ(Send(c.event), c.signal) << c.event.window.event;
}

}  // namespace
}  // namespace Fenwold
