#include "board/game_screen_fit.h"

#include <algorithm>

#include "board/orientation_layout.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold::Sudoku {

namespace {

constexpr float ContentWidth = 1080;
constexpr float Margin = 48;
constexpr float BottomMargin = 24;
constexpr float GroupGap = 16;       // between the action row and the keys
constexpr float ActionHeight = 164;  // icon over caption
constexpr float TallActionHeight = 224;
constexpr float PadKeyHeight = 130;  // the least a pad's row is given
constexpr float TallestKey = 260;
// One row of nine at most this high: on a 9 : 16 screen the keys' middles stay above the
// store notice's strip along the bottom (200 units), so a tap meant for a key is not taken
// for one on the strip.
constexpr float RowKeyHeight = 160;

}  // namespace

PortraitControls FitPortraitControls(float height) {
    PortraitControls out;
    const float below = std::max(0.0f, height - PortraitControlsTop - BottomMargin);
    out.actionTop = PortraitControlsTop;
    out.actionWidth = (ContentWidth - 2 * Margin) / 4;
    const float padLeast = ActionHeight + GroupGap + 3 * PadKeyHeight;
    if (below >= padLeast) {
        // Three rows of three keys, as wide as the content, as high as the rest allows.
        out.actionHeight = std::min(TallActionHeight, ActionHeight + (below - padLeast) / 4);
        out.padColumns = 3;
        const float padHeight = std::min(3 * TallestKey, below - out.actionHeight - GroupGap);
        out.keySize = {(ContentWidth - 2 * Margin) / 3, padHeight / 3};
    } else {
        // One row of nine across the whole width: the widest keys nine can have.
        out.actionHeight = ActionHeight;
        out.padColumns = 9;
        const float rowHeight = std::clamp(below - ActionHeight - GroupGap, 120.0f, RowKeyHeight);
        out.keySize = {ContentWidth / 9, rowHeight};
    }
    out.padTop = out.actionTop + out.actionHeight + GroupGap;
    const float rows = out.padColumns == 3 ? 3.0f : 1.0f;
    out.padSize = {out.keySize.x * static_cast<float>(out.padColumns), out.keySize.y * rows};
    out.bottom = out.padTop + out.padSize.y;
    return out;
}

void GameScreenFit::OnCreate() {
    Update();
    if (Display* display = GetScene().Service<Display>())
        displayChanged = display->OnChanged.Subscribe([this] { Update(); });
}

void GameScreenFit::Update() {
    const Canvas* canvas = Object().GetComponentInParent<Canvas>();
    if (!canvas) return;
    const float scale = canvas->ScaleFactor();
    if (scale <= 0) return;
    const Display* display = GetScene().Service<Display>();
    const float height = (display ? display->SafeArea().height : canvas->ScreenSize().y) / scale;
    if (height == laidOut) return;
    laidOut = height;

    const PortraitControls fit = FitPortraitControls(height);
    const bool portrait = OrientationOf(*canvas) == Orientation::Portrait;
    const auto place = [portrait](SceneObject* element, Vec2 position, Vec2 size) {
        if (!element) return;
        auto* oriented = element->GetComponent<OrientedPlace>();
        if (!oriented) return;
        oriented->portrait.position = position;
        oriented->portrait.size = size;
        if (portrait) oriented->Apply(Orientation::Portrait);
    };
    place(actionRow, {0, fit.actionTop}, {4 * fit.actionWidth, fit.actionHeight});
    for (size_t i = 0; i < actions.size() && i < actionSlots.size(); ++i)
        place(actions[i], {fit.actionWidth * (static_cast<float>(actionSlots[i]) - 1.5f), 0},
              {fit.actionWidth, fit.actionHeight});
    place(numberPad, {0, fit.padTop}, fit.padSize);
    if (numberGrid) {
        numberGrid->portrait = {fit.padColumns, fit.keySize, {0, 0}};
        if (portrait) numberGrid->Apply(Orientation::Portrait);
    }
}

}  // namespace Fenwold::Sudoku
