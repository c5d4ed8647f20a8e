#pragma once
// Key codes with the numeric values the game's logic and saved settings rely on
// (Return 13, keypad 5 261, mouse button 0 323, ...).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwold {

enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Slash = 47,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Semicolon = 59,
    Equals = 61,
    Question = 63,  // the character '?', whichever keys the layout types it with
    LeftBracket = 91,
    Backslash = 92,
    RightBracket = 93,
    BackQuote = 96,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    Keypad0 = 256,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadPeriod = 266,
    KeypadDivide = 267,
    KeypadMultiply = 268,
    KeypadMinus = 269,
    KeypadPlus = 270,
    KeypadEnter = 271,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Insert = 277,
    Home = 278,
    End = 279,
    PageUp = 280,
    PageDown = 281,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Numlock = 300,
    CapsLock = 301,
    ScrollLock = 302,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    Menu = 319,
    Mouse0 = 323,
    Mouse1,
    Mouse2,
    Mouse3,
    Mouse4,
    Mouse5,
    Mouse6,
    // Buttons of any game controller.
    JoystickButton0 = 330,
    JoystickButton1,
    JoystickButton2,
    JoystickButton3,
    JoystickButton4,
    JoystickButton5,
    JoystickButton6,
    JoystickButton7,
    JoystickButton8,
    JoystickButton9,
    JoystickButton10,
    JoystickButton11,
    JoystickButton12,
    JoystickButton13,
    JoystickButton14,
    JoystickButton15,
    JoystickButton16,
    JoystickButton17,
    JoystickButton18,
    JoystickButton19,
    // Buttons of controller 1 (the first game controller); controllers 2..8 follow in
    // blocks of 20.
    Joystick1Button0 = 350,
    Joystick8Button19 = 350 + 8 * 20 - 1,
};

constexpr KeyCode KeyFromInt(int value) { return static_cast<KeyCode>(value); }
constexpr int KeyValue(KeyCode key) { return static_cast<int>(key); }
constexpr KeyCode KeypadDigit(int d) { return KeyFromInt(KeyValue(KeyCode::Keypad0) + d); }
constexpr KeyCode AlphaDigit(int d) { return KeyFromInt(KeyValue(KeyCode::Alpha0) + d); }
// Button b (0..19) of controller c (1..8).
constexpr KeyCode JoystickButton(int controller, int button) {
    return KeyFromInt(KeyValue(KeyCode::Joystick1Button0) + (controller - 1) * 20 + button);
}

// The back key of every device (Escape on desktops, the back button on phones and remotes).
constexpr KeyCode BackKey = KeyCode::Escape;

// "Return", "Keypad5", "Alpha3", "JoystickButton12", "Joystick2Button4", ...
std::string KeyName(KeyCode key);
std::optional<KeyCode> KeyFromName(std::string_view name);
// Every key the engine names, in ascending code order.
const std::vector<KeyCode>& AllKeys();

enum class DeviceType { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };

}  // namespace Fenwold
