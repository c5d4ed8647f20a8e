/*
 * Reads one frame's key input in several ways and writes the results to labels. OnCreate fills the
 * key list that OnFrame's first scan goes through; the later scans use AllKeys, the named inputs
 * and the input's own list of pressed keys.
 */
#include "input/script_temp.h"

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/drawable.h"

using namespace Fenwold;

// A key may stand under several names: button 0 of joystick 1 is in both Fire1 and Submit, and
// OnFrame leaves the later one, Submit, in the label.
std::vector<ScriptTemp::NamedButton> ScriptTemp::DefaultNamedButtons() {
    using K = KeyCode;
    return {
        {"Fire1", {K::LeftControl, K::Mouse0, JoystickButton(1, 0)}},
        {"Fire3", {K::LeftShift, K::Mouse2, JoystickButton(1, 2)}},
        {"Jump", {K::Space, JoystickButton(1, 3)}},
        {"Submit", {K::Return, K::KeypadEnter, JoystickButton(1, 0)}},
        {"Cancel", {K::Escape, JoystickButton(1, 1)}},
        {"Horizontal", {K::LeftArrow, K::RightArrow, K::A, K::D}},
        {"Vertical", {K::UpArrow, K::DownArrow, K::W, K::S}},
        {"Mouse X", {}},
        {"Mouse Y", {}},
        {"Mouse ScrollWheel", {}},
    };
}

void ScriptTemp::OnCreate() { keyCodes = AllKeys(); }

void ScriptTemp::OnFrame() {
    const Input& input = GetScene().GetInput();
    if (input.AnyKeyDown()) {
        // The first key in list order that GetKey reports is shown, which need not be the one that
        // just went down.
        for (KeyCode key : keyCodes) {
            if (!input.GetKey(key)) continue;
            Log::Info("KeyCode down: " + KeyName(key));
            SetLabel("TextTemp2", KeyName(key));
            break;
        }
    }
    if (input.GetKeyDown(KeyCode::Backspace) && button) button->Select();
    for (KeyCode key : AllKeys())
        if (input.GetKeyDown(key)) SetLabel("TextTemp", KeyName(key));
    for (const NamedButton& named : namedButtons)
        for (KeyCode key : named.keys)
            if (input.GetKeyDown(key)) {
                // Replaces the key name written by the loop above, so Space ends up as Jump.
                SetLabel("TextTemp", named.name);
                break;
            }
    // The UI's own view of the frame's events: key names, or the mouse button's number.
    for (KeyCode key : input.KeysDown()) {
        const int value = KeyValue(key);
        if (value >= KeyValue(KeyCode::Mouse0) && value <= KeyValue(KeyCode::Mouse6)) {
            SetLabel("TextTemp3", std::to_string(value - KeyValue(KeyCode::Mouse0)));
        } else {
            SetLabel("TextTemp3", KeyName(key));
            Log::Info(KeyName(key));
        }
    }
}

// A missing object or label is passed over, so a scene may have only some of them.
void ScriptTemp::SetLabel(const char* objectName, const std::string& text) const {
    SceneObject* target = GetScene().FindByName(objectName);
    if (!target) return;
    if (Label* label = target->GetComponent<Label>()) label->text = text;
}
