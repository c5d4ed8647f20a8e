/*
 * Checks how the key, code and keyCode of a browser key event become the list of engine keys it
 * stands for. The first test leaves the device type out and walks through keyboards and remotes;
 * the second passes it and shows that Backspace depends on it while Escape and a remote's back key
 * do not.
 */
#include "platform/web/browser_keys.h"

#include <gtest/gtest.h>

namespace Fenwold {
namespace {

// One key event and the whole list expected from it. An empty string or a 0 means the event
// carries nothing in that field, and an empty list means the key maps to nothing.
struct KeyCase {
    const char* key;
    const char* code;
    int keyCode;
    BrowserKeyList expected;
};

TEST(BrowserKeys, KeyboardAndRemoteKeysBecomeTheEngineKeys) {
    // The three fields back each other up: "5" is enough without a code, and key code 53 alone
    // gives Alpha5. For digits and the numeric pad the position wins over the character, so "Home"
    // on Numpad7 is still Keypad7. An arrow also yields a joystick button, once for any joystick
    // and once for joystick 1.
    const KeyCase cases[] = {
        {"3", "Digit3", 51, {KeyCode::Alpha3}},
        {"#", "Digit3", 51, {KeyCode::Alpha3}},  // shifted: by position
        {"7", "Numpad7", 103, {KeyCode::Keypad7}},
        {"Home", "Numpad7", 36, {KeyCode::Keypad7}},  // Num Lock off
        {"Enter", "Enter", 13, {KeyCode::Return}},
        {"Enter", "NumpadEnter", 13, {KeyCode::KeypadEnter, KeyCode::Return}},
        {"", "", 13, {KeyCode::Return}},  // a remote's OK with only a key code
        {"Escape", "Escape", 27, {KeyCode::Escape}},
        {"Backspace", "Backspace", 8, {KeyCode::Escape}},
        {"GoBack", "", 0, {KeyCode::Escape}},
        {"BrowserBack", "BrowserBack", 166, {KeyCode::Escape}},
        {"XF86Back", "", 10009, {KeyCode::Escape}},
        {"", "", 10009, {KeyCode::Escape}},  // Samsung's back
        {"", "", 461, {KeyCode::Escape}},    // LG's back
        {"ArrowUp",
         "ArrowUp",
         38,
         {KeyCode::UpArrow, KeyCode::JoystickButton12, JoystickButton(1, 12)}},
        {"ArrowDown",
         "ArrowDown",
         40,
         {KeyCode::DownArrow, KeyCode::JoystickButton13, JoystickButton(1, 13)}},
        {"Left", "", 37, {KeyCode::LeftArrow, KeyCode::JoystickButton14, JoystickButton(1, 14)}},
        {"", "", 39, {KeyCode::RightArrow, KeyCode::JoystickButton15, JoystickButton(1, 15)}},
        {"", "", 53, {KeyCode::Alpha5}},  // a remote's digit
        {"5", "", 0, {KeyCode::Alpha5}},
        {"n", "KeyN", 78, {KeyCode::N}},
        {"N", "KeyN", 78, {KeyCode::N}},
        {"F5", "F5", 116, {KeyCode::F5}},
        {"F13", "F13", 124, {}},
        {"Shift", "ShiftLeft", 16, {}},
        {"Unidentified", "", 0, {}},
        {"?", "Slash", 191, {KeyCode::Question}},  // shifted: the character, not the key
    };
    // The rows have no names, so a failure prints the three inputs to tell which one broke.
    for (const KeyCase& c : cases)
        EXPECT_EQ(KeysForBrowserKey(c.key, c.code, c.keyCode), c.expected)
            << "key \"" << c.key << "\" code \"" << c.code << "\" keyCode " << c.keyCode;
}

// A desktop's keyboard erases with Backspace, as the desktop game does; a remote's or a
// phone keyboard's Backspace stays the back key.
TEST(BrowserKeys, BackspaceErasesOnlyOnADesktop) {
    // Unknown is in this list: a device that could not be told apart keeps Backspace as the back
    // key.
    for (const DeviceType device : {DeviceType::Handheld, DeviceType::Console, DeviceType::Unknown})
        EXPECT_EQ(KeysForBrowserKey("Backspace", "Backspace", 8, device),
                  BrowserKeyList{KeyCode::Escape});
    EXPECT_EQ(KeysForBrowserKey("Backspace", "Backspace", 8, DeviceType::Desktop),
              BrowserKeyList{KeyCode::Backspace});
    // The key code alone is enough for the desktop rule.
    EXPECT_EQ(KeysForBrowserKey("", "", 8, DeviceType::Desktop),
              BrowserKeyList{KeyCode::Backspace});
    EXPECT_EQ(KeysForBrowserKey("Escape", "Escape", 27, DeviceType::Desktop),
              BrowserKeyList{KeyCode::Escape});
    // A remote's own back code still means back on a desktop.
    EXPECT_EQ(KeysForBrowserKey("", "", 10009, DeviceType::Desktop),
              BrowserKeyList{KeyCode::Escape});
}

}  // namespace
}  // namespace Fenwold
