#pragma once
// What a screen reader needs of the scene: the shown screen or the dialog in front, with its
// buttons, switches and texts, the board as a grid of named cells, where the focus is, and
// what just happened. The browser page mirrors it in a hidden tree of real elements and a
// polite live region (docs/web.md); the page's focus and presses come back here and move the
// remote's focus, so there is one focus.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/game_scene.h"
#include "texts/accessible_texts.h"

namespace Fenwold {
class Button;
class Scene;
class SceneObject;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

class PuzzleData;

class AccessibleScene {
public:
    explicit AccessibleScene(const GameScene& scene) : parts(scene) {}

    // {"lang", "title", "focus" (an element's id, or ""), "say" (what happened since the last
    // call), "nodes"}: nodes are {"t": "button", "id", "name", "pressed" (switches only)},
    // {"t": "text", "name"}, {"t": "grid", "name", "rows": [[{"id", "name", "selected"}]]}
    // and {"t": "dialog", "id", "name", "nodes"}. While a dialog is open it is the only node.
    // Call once a frame: the announcements come from the changes between calls.
    nlohmann::json Describe(const Scene& scene);
    // The page moved its focus to an element, or pressed one (a click, a screen reader's
    // activation): the game's focus goes there too. False for an id not shown now.
    bool Focus(std::string_view id);
    bool Press(std::string_view id);

private:
    struct Walk;
    struct Cell {
        int number = -1;
        int type = 0;
        std::vector<int> notes;
        bool operator==(const Cell&) const = default;
    };

    std::string IdOf(const Button* button);
    Button* Shown(std::string_view id) const;
    const AccessibleTexts& Texts(const Scene& scene) const;
    void Announce(const Scene& scene, std::vector<std::string>& say);
    bool IsShown(const SceneObject* panel) const;

    GameScene parts;
    std::unordered_map<const Button*, int> ids;      // handed out once, never reused
    std::unordered_map<std::string, Button*> shown;  // by id, as last described
    // What the last call saw, to tell what happened since.
    const PuzzleData* puzzle = nullptr;
    std::vector<Cell> cells;
    size_t undoDepth = 0;
    std::string mistakes;
    bool completeShown = false;
    bool lostShown = false;
};

}  // namespace Fenwold::Sudoku
