#pragma once
// Which engine keys an SDL key, game-controller button or mouse button produces. Plain
// tables, so the mapping is tested without a device.
//
// The arrow keys act as the first controller's direction pad (buttons 12 to 15) rather
// than as keypad digits, so that on a desktop they move the focus without typing a number.

#include <SDL.h>

#include <vector>

#include "engine/key_code.h"

namespace Fenwold {

using KeyList = std::vector<KeyCode>;

// Keys by position (scancode) where the layout must not matter (digits, keypad, arrows),
// letters by the symbol the layout gives, or by position where it gives no Latin letter.
KeyList KeysForKeyboard(SDL_Keycode symbol, SDL_Scancode scancode);
// controller: 1 for the first one connected; only controllers 1 to 8 have keys of their own.
KeyList KeysForControllerButton(int controller, SDL_GameControllerButton button);
// SDL_BUTTON_LEFT and friends; KeyCode::None for buttons beyond the engine's seven.
KeyCode KeyForMouseButton(int sdlButton);

}  // namespace Fenwold
