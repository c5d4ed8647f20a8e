#pragma once
// A browser's key events as the engine's keys. Digits by position (the digit row and the
// keypad, whatever Num Lock says), the arrows also as the first controller's direction pad
// (as on the desktop), Enter and a remote's OK as Return, and Escape and the back keys of
// television browsers as the back key. Backspace is the back key too, except on a desktop,
// whose keyboard erases with it as the desktop game does.

#include <string_view>
#include <vector>

#include "engine/key_code.h"

namespace Fenwold {

using BrowserKeyList = std::vector<KeyCode>;

// key, code and keyCode as a KeyboardEvent has them; any may be empty or 0 (remotes often
// send only keyCode). Nothing for a key the game has no use for.
BrowserKeyList KeysForBrowserKey(std::string_view key, std::string_view code, int keyCode,
                                 DeviceType device = DeviceType::Handheld);

}  // namespace Fenwold
