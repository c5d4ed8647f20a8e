/*
 * Maps one browser key event to the engine keys it stands for, through a chain of tests where the
 * first match wins. Physical position (code) is tried first for digits, then the key's name, with
 * keyCode mostly a fallback for events whose name is empty. The order matters, because some keys
 * would also match a later test.
 */
#include "platform/web/browser_keys.h"

#include <utility>

namespace Fenwold {
namespace {

// One press yields three keys: the arrow, the button counted from JoystickButton0, and the same
// button of joystick 1. For up, padButton is 12, so the second key is JoystickButton0 + 12.
BrowserKeyList Arrow(KeyCode arrow, int padButton) {
    return {arrow, KeyFromInt(KeyValue(KeyCode::JoystickButton0) + padButton),
            JoystickButton(1, padButton)};
}

bool IsOneOf(std::string_view value, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (value == n) return true;
    return false;
}

// Key codes television browsers send for their remote's back button (Samsung, LG and
// others), beside Backspace (8) and Escape (27).
constexpr int SamsungBack = 10009;
constexpr int LgBack = 461;

}  // namespace

BrowserKeyList KeysForBrowserKey(std::string_view key, std::string_view code, int keyCode,
                                 DeviceType device) {
    // The keypad by position first, so Num Lock off still types digits.
    if (code.size() == 7 && code.starts_with("Numpad") && code[6] >= '0' && code[6] <= '9')
        return {KeypadDigit(code[6] - '0')};
    // Both keys are reported, so a listener for plain Return also hears the keypad's Enter.
    if (code == "NumpadEnter") return {KeyCode::KeypadEnter, KeyCode::Return};
    if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
        return {AlphaDigit(code[5] - '0')};

    // The older names such as "Up" are accepted too; keyCode counts only when key is empty, here
    // and for the other arrows.
    if (IsOneOf(key, {"ArrowUp", "Up"}) || (key.empty() && keyCode == 38))
        return Arrow(KeyCode::UpArrow, 12);
    if (IsOneOf(key, {"ArrowDown", "Down"}) || (key.empty() && keyCode == 40))
        return Arrow(KeyCode::DownArrow, 13);
    if (IsOneOf(key, {"ArrowLeft", "Left"}) || (key.empty() && keyCode == 37))
        return Arrow(KeyCode::LeftArrow, 14);
    if (IsOneOf(key, {"ArrowRight", "Right"}) || (key.empty() && keyCode == 39))
        return Arrow(KeyCode::RightArrow, 15);

    if (IsOneOf(key, {"Enter", "Select", "Accept", "OK"}) || (key.empty() && keyCode == 13))
        return {KeyCode::Return};
    // This must come before the next test, which would turn a desktop's Backspace into Escape.
    if (device == DeviceType::Desktop && (key == "Backspace" || (key.empty() && keyCode == 8)))
        return {KeyCode::Backspace};
    if (IsOneOf(key, {"Escape", "Esc", "Backspace", "GoBack", "BrowserBack", "XF86Back", "Back"}) ||
        keyCode == SamsungBack || keyCode == LgBack ||
        (key.empty() && (keyCode == 8 || keyCode == 27)))
        return {KeyCode::Escape};

    // Remotes without a code: the digit keys by their key or key code.
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return {AlphaDigit(key[0] - '0')};
    // 48 to 57 are the codes of '0' to '9', so 53 gives digit 5.
    if (key.empty() && keyCode >= 48 && keyCode <= 57) return {AlphaDigit(keyCode - 48)};

    // Letters are an offset from A, so "c" gives A + 2; capitals below land on the same keys, and
    // Shift or Caps Lock makes no difference.
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z')
        return {KeyFromInt(KeyValue(KeyCode::A) + (key[0] - 'a'))};
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z')
        return {KeyFromInt(KeyValue(KeyCode::A) + (key[0] - 'A'))};
    if (key == " ") return {KeyCode::Space};
    if (key == "?") return {KeyCode::Question};
    if (key == "Tab") return {KeyCode::Tab};
    if (key == "Delete") return {KeyCode::Delete};
    if (key == "Home") return {KeyCode::Home};
    if (key == "End") return {KeyCode::End};
    if (key == "PageUp") return {KeyCode::PageUp};
    if (key == "PageDown") return {KeyCode::PageDown};
    // A lone "F" has size 1 and was already taken as a letter, so only names like "F5" or "F12"
    // get here.
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
        int n = 0;
        // "F12" builds 1, then 12, and gives F1 + 11. A character that is no digit sets n to
        // -1000, and digits after it only push it lower ("Fx1" ends at -9999), so the range test
        // rejects the name.
        for (char c : key.substr(1)) n = c >= '0' && c <= '9' ? n * 10 + (c - '0') : -1000;
        if (n >= 1 && n <= 12) return {KeyFromInt(KeyValue(KeyCode::F1) + n - 1)};
    }
    return {};
}

}  // namespace Fenwold
