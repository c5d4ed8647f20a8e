#pragma once
// The not-enough-currency popup's object tree, in the look of the other popups: a dimmed
// screen with a rounded card that zooms in, holding a hint badge, the title and the
// message, with a round close button in its corner; the row with the reward button sits
// just under the card. Colours are the interface's theme items, starting in their light
// colours. The popup's texts come with each showing; the builder leaves them empty.

namespace Fenwold {
class Button;
class SceneObject;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

class NotEnoughCurrencyPopup;

// The id the scene registers the popup under and gives the currency manager.
inline constexpr const char* NotEnoughCurrencyPopupId = "not_enough_currency";

struct NotEnoughCurrencyLayout {
    NotEnoughCurrencyPopup* popup = nullptr;  // with its labels, button and row set
    Button* rewardAdButton = nullptr;         // runs the popup's OnRewardAdButtonClick
    Button* closeButton = nullptr;            // closes the popup, cancelled
};

// Adds the popup's tree as the last child of `parent`, a layer filling a 1080 × 1920 canvas.
NotEnoughCurrencyLayout BuildNotEnoughCurrencyPopup(SceneObject& parent);

}  // namespace Fenwold::Sudoku
