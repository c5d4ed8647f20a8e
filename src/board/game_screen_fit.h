#pragma once
// The portrait game screen fitted to the height the screen really has. Its top (the bar,
// the mistakes and the board as wide as the screen allows) stays; the height under the
// board goes to the controls: the action row and the number keys grow with it, and once
// there is room for three rows the keys become a three-by-three pad. Neighbouring keys and
// actions touch, so no tap between them lands on nothing. Landscape is left as it is.

#include <vector>

#include "engine/component.h"
#include "engine/ui/event.h"
#include "engine/ui/geometry.h"

namespace Fenwold {
class SceneObject;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

class OrientedGrid;

// Portrait, from the screen's top: the bar (150–282), the mistakes and the teaching hint's
// button (290–414), the 1000-unit board area, a line of spare text, then the controls.
inline constexpr float PortraitBoardTop = 420;
inline constexpr float PortraitSpareTextTop = PortraitBoardTop + 1000;
inline constexpr float PortraitControlsTop = PortraitSpareTextTop + 30;

// Where the controls under the board go on a portrait screen `height` units high (the
// safe part, in canvas units), its content 1080 units wide.
struct PortraitControls {
    float actionTop = 0;
    float actionHeight = 0;
    float actionWidth = 0;  // one action's slot
    float padTop = 0;
    int padColumns = 9;
    Vec2 padSize{};
    Vec2 keySize{};
    float bottom = 0;  // of the last control
};
PortraitControls FitPortraitControls(float height);

class GameScreenFit final : public Component {
public:
    SceneObject* actionRow = nullptr;
    std::vector<SceneObject*> actions;  // each with its slot in the row, 0 … 3
    std::vector<int> actionSlots;
    SceneObject* numberPad = nullptr;
    OrientedGrid* numberGrid = nullptr;

    // The height laid out last; 0 before the first.
    float LaidOutHeight() const { return laidOut; }

protected:
    void OnCreate() override;
    void OnFrame() override { Update(); }

private:
    void Update();
    float laidOut = 0;
    Subscription displayChanged;
};

}  // namespace Fenwold::Sudoku
