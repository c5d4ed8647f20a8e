#pragma once
// A key diagnostic for trying out remotes and keyboards: shows the names of pressed keys in
// the labels of the scene objects "TextTemp2", "TextTemp" and "TextTemp3" and logs them.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/key_code.h"

namespace Fenwold {
class Button;
}  // namespace Fenwold

class ScriptTemp final : public Fenwold::Component {
public:
    // A named input that counts as a button: down when any of its keys went down.
    struct NamedButton {
        std::string name;
        std::vector<Fenwold::KeyCode> keys;
    };

    std::vector<Fenwold::KeyCode> keyCodes;  // every key the engine names; filled on creation
    Fenwold::Button* button = nullptr;       // focused by Backspace; set with the scene
    // The named inputs looked at every frame. The pointer axes have no keys, so they never
    // go down as buttons.
    std::vector<NamedButton> namedButtons = DefaultNamedButtons();

    static std::vector<NamedButton> DefaultNamedButtons();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void SetLabel(const char* objectName, const std::string& text) const;
};
