#pragma once
// The interface in two shapes from the same objects: a portrait screen and a landscape one
// (wider than tall). Builders give an element its landscape place next to its portrait one
// (OrientedPlace), a grid its landscape cells (OrientedGrid); OrientationSwitch, on the
// canvas, puts every one of them in the shape of the screen whenever the screen turns. Only
// rectangles and grids change: the game, the selection, open popups and the remote's focus
// stay as they are, and the board is not rebuilt.

#include <optional>

#include "engine/component.h"
#include "engine/ui/alignment.h"
#include "engine/ui/event.h"
#include "engine/ui/geometry.h"

namespace Fenwold {
class Canvas;
class GridLayout;
class RectTransform;
class SceneObject;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

enum class Orientation { Portrait = 0, Landscape = 1 };

// An element's rectangle in its parent. The scale is left alone unless given, so zooming
// popups and swiping screens keep their animations.
struct RectPlacement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{};
    Vec2 size{100, 100};
    std::optional<float> scale;

    static RectPlacement Of(const RectTransform& rect);
    void ApplyTo(RectTransform& rect) const;
};

class OrientedPlace final : public Component {
public:
    RectPlacement portrait;
    RectPlacement landscape;
    // A text on the element may sit differently in each shape; none leaves it as it is.
    std::optional<Alignment> portraitAlignment;
    std::optional<Alignment> landscapeAlignment;

    void Apply(Orientation orientation);
};

struct GridCells {
    int columns = 0;
    Vec2 cellSize{100, 100};
    Vec2 spacing{};
};

class OrientedGrid final : public Component {
public:
    GridLayout* grid = nullptr;
    GridCells portrait;
    GridCells landscape;

    void Apply(Orientation orientation);
};

// The element keeps its portrait rectangle (as it is now) and takes `landscape` on a wide
// screen: anchored (and pivoted) at `anchor` of its parent, `position` off it, `size` big.
OrientedPlace& PlaceInLandscape(SceneObject& element, Vec2 anchor, Vec2 position, Vec2 size,
                                std::optional<float> scale = std::nullopt);
// The grid keeps its cells (as they are now) in portrait and takes `landscape` on a wide screen.
OrientedGrid& GridInLandscape(GridLayout& grid, const GridCells& landscape);

// The orientation of the canvas's screen: landscape when it is wider than tall.
Orientation OrientationOf(const Canvas& canvas);
// Puts every oriented element under `root` (inactive ones too) in the given shape.
void ApplyOrientation(SceneObject& root, Orientation orientation);

class OrientationSwitch final : public Component {
public:
    Canvas* canvas = nullptr;  // whose screen decides; its object's tree is laid out

    // The shape laid out last; none before the first frame.
    std::optional<Orientation> Current() const { return current; }

protected:
    // At once when the screen changes, so a tap right after a turn finds things where they
    // are drawn; and every frame, for a canvas whose screen changes some other way.
    void OnCreate() override;
    void OnFrame() override { Update(); }

private:
    void Update();
    std::optional<Orientation> current;
    Subscription displayChanged;
};

}  // namespace Fenwold::Sudoku
