/*
 * Translates SDL's keyboard, controller and mouse codes into the engine's key codes, as pure
 * functions that keep no state between calls. One press may yield several keys, so keyboard and
 * controller lookups return a list, which is empty when nothing matches, while a mouse button
 * gives a single key. A keyboard press is tried in turn as a special key, as a letter, and then by
 * its position through the table and the digit and function-key ranges. Arrow keys and controller
 * buttons meet in the same joystick key codes, so the pad numbers written out for the arrows must
 * agree with those given to the direction pad.
 */
#include "platform/sdl/sdl_key_map.h"

#include <optional>
#include <utility>

namespace Fenwold {
namespace {

// Button numbers of a controller as the engine names them; the direction pad is 12 to 15.
int EngineButton(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return 0;
        case SDL_CONTROLLER_BUTTON_B:
            return 1;
        case SDL_CONTROLLER_BUTTON_X:
            return 2;
        case SDL_CONTROLLER_BUTTON_Y:
            return 3;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return 4;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return 5;
        case SDL_CONTROLLER_BUTTON_BACK:
            return 6;
        case SDL_CONTROLLER_BUTTON_START:
            return 7;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return 8;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return 9;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return 10;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return 12;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return 13;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return 14;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return 15;
        case SDL_CONTROLLER_BUTTON_MISC1:
            return 16;
        case SDL_CONTROLLER_BUTTON_PADDLE1:
            return 17;
        case SDL_CONTROLLER_BUTTON_PADDLE2:
            return 18;
        case SDL_CONTROLLER_BUTTON_PADDLE3:
            return 19;
        // Covers every button without a number here, SDL's invalid button included. No button gets
        // 11.
        default:
            return -1;
    }
}

// Tries single keys in the table first, then the runs of digits and function keys, which are
// worked out by offset.
std::optional<KeyCode> KeyByScancode(SDL_Scancode scancode) {
    static const std::pair<SDL_Scancode, KeyCode> table[] = {
        {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
        {SDL_SCANCODE_TAB, KeyCode::Tab},
        {SDL_SCANCODE_PAUSE, KeyCode::Pause},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDL_SCANCODE_COMMA, KeyCode::Comma},
        {SDL_SCANCODE_MINUS, KeyCode::Minus},
        {SDL_SCANCODE_PERIOD, KeyCode::Period},
        {SDL_SCANCODE_SLASH, KeyCode::Slash},
        {SDL_SCANCODE_SEMICOLON, KeyCode::Semicolon},
        {SDL_SCANCODE_EQUALS, KeyCode::Equals},
        {SDL_SCANCODE_LEFTBRACKET, KeyCode::LeftBracket},
        {SDL_SCANCODE_BACKSLASH, KeyCode::Backslash},
        {SDL_SCANCODE_RIGHTBRACKET, KeyCode::RightBracket},
        {SDL_SCANCODE_GRAVE, KeyCode::BackQuote},
        {SDL_SCANCODE_DELETE, KeyCode::Delete},
        {SDL_SCANCODE_KP_PERIOD, KeyCode::KeypadPeriod},
        {SDL_SCANCODE_KP_DIVIDE, KeyCode::KeypadDivide},
        {SDL_SCANCODE_KP_MULTIPLY, KeyCode::KeypadMultiply},
        {SDL_SCANCODE_KP_MINUS, KeyCode::KeypadMinus},
        {SDL_SCANCODE_KP_PLUS, KeyCode::KeypadPlus},
        {SDL_SCANCODE_INSERT, KeyCode::Insert},
        {SDL_SCANCODE_HOME, KeyCode::Home},
        {SDL_SCANCODE_END, KeyCode::End},
        {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
        {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
        {SDL_SCANCODE_NUMLOCKCLEAR, KeyCode::Numlock},
        {SDL_SCANCODE_CAPSLOCK, KeyCode::CapsLock},
        {SDL_SCANCODE_SCROLLLOCK, KeyCode::ScrollLock},
        {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
        {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
        {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
        {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
        {SDL_SCANCODE_RALT, KeyCode::RightAlt},
        {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
        {SDL_SCANCODE_APPLICATION, KeyCode::Menu},
        {SDL_SCANCODE_MENU, KeyCode::Menu},
    };
    for (const auto& [code, key] : table)
        if (code == scancode) return key;
    // SDL orders its digit scancodes 1 to 9 and then 0, so 0 cannot share this sum and is tested
    // by itself. The 3 key is two past SDL_SCANCODE_1 and gives 1 + 2 = 3.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return AlphaDigit(1 + (scancode - SDL_SCANCODE_1));
    if (scancode == SDL_SCANCODE_0) return KeyCode::Alpha0;
    // Going by position, the keypad gives digits whatever the state of Num Lock.
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return KeypadDigit(1 + (scancode - SDL_SCANCODE_KP_1));
    if (scancode == SDL_SCANCODE_KP_0) return KeyCode::Keypad0;
    // Stops at F12 because SDL's scancodes for F13 onwards do not follow on from it.
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return KeyFromInt(KeyValue(KeyCode::F1) + (scancode - SDL_SCANCODE_F1));
    return std::nullopt;
}

}  // namespace

// The order matters: the fixed keys are settled before the symbol is looked at, and position is
// the last resort.
KeyList KeysForKeyboard(SDL_Keycode symbol, SDL_Scancode scancode) {
    switch (scancode) {
        // OK of a remote: Return, the keypad's Enter or a Select key.
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_RETURN2:
        case SDL_SCANCODE_SELECT:
            return {KeyCode::Return};
        case SDL_SCANCODE_KP_ENTER:
            // Both keys go down, so whatever waits for Return also answers to the keypad.
            return {KeyCode::KeypadEnter, KeyCode::Return};
        // The phone's and remote's back button is the back key.
        case SDL_SCANCODE_AC_BACK:
            return {KeyCode::Escape};
        case SDL_SCANCODE_UP:
            // The last two are what controller 1's pad gives for up: the button on no particular
            // controller, then the same button on the first.
            return {KeyCode::UpArrow, KeyCode::JoystickButton12, JoystickButton(1, 12)};
        case SDL_SCANCODE_DOWN:
            return {KeyCode::DownArrow, KeyCode::JoystickButton13, JoystickButton(1, 13)};
        case SDL_SCANCODE_LEFT:
            return {KeyCode::LeftArrow, KeyCode::JoystickButton14, JoystickButton(1, 14)};
        case SDL_SCANCODE_RIGHT:
            return {KeyCode::RightArrow, KeyCode::JoystickButton15, JoystickButton(1, 15)};
        default:
            break;
    }
    // On a French layout the key at the Q position types a, so it gives KeyCode::A.
    if (symbol >= SDLK_a && symbol <= SDLK_z)
        return {KeyFromInt(KeyValue(KeyCode::A) + (symbol - SDLK_a))};
    // A layout without Latin letters (Russian, say) types a letter of its own there: the key
    // is taken by its position, so Ctrl+Z and the letter shortcuts still work.
    const bool nonLatin = symbol >= 0x80 && (symbol & SDLK_SCANCODE_MASK) == 0;
    // The mask test above leaves out keys that type no character, whose symbols are scancodes with
    // that bit set. On a Russian layout the Z position types U+044F: the scancode lies 25 past A,
    // which gives Z.
    if (nonLatin && scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return {KeyFromInt(KeyValue(KeyCode::A) + (scancode - SDL_SCANCODE_A))};
    if (auto key = KeyByScancode(scancode)) return {*key};
    return {};
}

// For example, A on controller 2 gives JoystickButton0, button 0 of controller 2, and Return.
KeyList KeysForControllerButton(int controller, SDL_GameControllerButton button) {
    const int number = EngineButton(button);
    // Without this, -1 would land on the key code just before JoystickButton0.
    if (number < 0) return {};
    KeyList keys{KeyFromInt(KeyValue(KeyCode::JoystickButton0) + number)};
    // An unknown controller (0) or a ninth one still gives the shared button key.
    if (controller >= 1 && controller <= 8) keys.push_back(JoystickButton(controller, number));
    // A gamepad has no Return or Escape: A is OK, B goes back.
    if (button == SDL_CONTROLLER_BUTTON_A) keys.push_back(KeyCode::Return);
    if (button == SDL_CONTROLLER_BUTTON_B) keys.push_back(KeyCode::Escape);
    return keys;
}

// SDL numbers the middle button before the right one and the engine has them the other way round,
// so the key cannot be found by subtraction.
KeyCode KeyForMouseButton(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return KeyCode::Mouse0;
        case SDL_BUTTON_RIGHT:
            return KeyCode::Mouse1;
        case SDL_BUTTON_MIDDLE:
            return KeyCode::Mouse2;
        case SDL_BUTTON_X1:
            return KeyCode::Mouse3;
        case SDL_BUTTON_X2:
            return KeyCode::Mouse4;
        default:
            return KeyCode::None;
    }
}

}  // namespace Fenwold
