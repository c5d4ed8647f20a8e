/*
 * Turns a digit key into a click on the matching number button's own handler, so typing runs the
 * same callbacks as that button. Each frame TypeDigitKeys checks the device and asks
 * BoardTakesDigits whether the board is open to input, then hands each pressed digit to
 * PressNumberButton.
 */
#include "glue/digit_keys.h"

#include <string>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/group_opacity.h"
#include "game/scene_instance.h"
#include "ui/clickable_list_item.h"
#include "ui/popup_manager.h"
#include "ui/screen_manager.h"

namespace Fenwold::Sudoku {

namespace {

// A manager the scene lacks skips its own test and does not block the digits.
bool BoardTakesDigits(const SceneObject* lostGamePanel) {
    const auto* screens = InstanceIfAny<ScreenManager>();
    if (screens && screens->CurrentScreenId() != "game") return false;
    const auto* popups = InstanceIfAny<PopupManager>();
    if (popups && !popups->ActivePopups().empty()) return false;
    return !(lostGamePanel && lostGamePanel->ActiveSelf());
}

void PressNumberButton(Scene& scene, int digit) {
    // Digit 7 looks for the tag "107".
    SceneObject* numberButton = scene.FindByTag(std::to_string(100 + digit));
    if (!numberButton) return;
    // A hidden number button (its number complete) cannot be typed either.
    const auto* group = numberButton->GetComponent<GroupOpacity>();
    if (group && !group->interactive) return;
    const auto* item = numberButton->GetComponent<ClickableListItem>();
    // A list item's button takes precedence; the object's own Button is used only when there is no
    // list item.
    Button* button = item ? item->UIButton() : numberButton->GetComponent<Button>();
    if (button) button->onClick.Invoke();
}

}  // namespace

void TypeDigitKeys(Scene& scene, const SceneObject* lostGamePanel) {
    const Input& input = scene.GetInput();
    if (input.GetDeviceType() != DeviceType::Desktop) return;
    if (!BoardTakesDigits(lostGamePanel)) return;
    for (int digit = 1; digit <= 9; ++digit) {
        // Both keys of one digit going down in the same frame count as a single press.
        if (!input.GetKeyDown(KeypadDigit(digit)) && !input.GetKeyDown(AlphaDigit(digit))) continue;
        Log::Info("Press " + std::to_string(digit));
        PressNumberButton(scene, digit);
    }
}

}  // namespace Fenwold::Sudoku
