/*
 * Stores two rectangles or cell sets per element and copies the one for the current screen shape
 * onto the live element. OrientationSwitch compares the canvas's shape with the last one it laid
 * out and, on a difference, walks the canvas's tree. Elements placed after that first layout find
 * the switch among their ancestors and are put in shape at once.
 */
#include "board/orientation_layout.h"

#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/drawable.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold::Sudoku {

// The scale is not recorded, so applying the result later leaves the element's scale alone unless
// the caller sets one.
RectPlacement RectPlacement::Of(const RectTransform& rect) {
    RectPlacement p;
    p.anchorMin = rect.anchorMin;
    p.anchorMax = rect.anchorMax;
    p.pivot = rect.pivot;
    p.position = rect.anchoredPosition;
    p.size = rect.sizeDelta;
    return p;
}

void RectPlacement::ApplyTo(RectTransform& rect) const {
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    if (scale) rect.localScale = {*scale, *scale, 1};
}

void OrientedPlace::Apply(Orientation orientation) {
    const bool wide = orientation == Orientation::Landscape;
    (wide ? landscape : portrait).ApplyTo(RectOf(Object()));
    if (const std::optional<Alignment> align = wide ? landscapeAlignment : portraitAlignment)
        if (Label* label = Object().GetComponent<Label>()) label->alignment = *align;
}

void OrientedGrid::Apply(Orientation orientation) {
    if (!grid) return;
    const GridCells& cells = orientation == Orientation::Landscape ? landscape : portrait;
    grid->columns = cells.columns;
    grid->cellSize = cells.cellSize;
    grid->spacing = cells.spacing;
}

namespace {
// The shape the interface is in, for elements made after the switch laid it out (rows a
// pool makes when it grows); none while the scene is being built.
std::optional<Orientation> LaidOutOrientation(const SceneObject& element) {
    // Still none if the switch is found but has not laid anything out; its first update then
    // places the element.
    for (const SceneObject* o = &element; o; o = o->Parent())
        if (const auto* laidOut = o->GetComponent<OrientationSwitch>()) return laidOut->Current();
    return std::nullopt;
}
}  // namespace

OrientedPlace& PlaceInLandscape(SceneObject& element, Vec2 anchor, Vec2 position, Vec2 size,
                                std::optional<float> scale) {
    OrientedPlace* place = element.GetComponent<OrientedPlace>();
    // Only the first call records the portrait rectangle. A later call may come while the element
    // is in its landscape shape, so it replaces just the landscape place.
    if (!place) {
        place = &element.AddComponent<OrientedPlace>();
        place->portrait = RectPlacement::Of(RectOf(element));
        // Portrait needs an explicit 1 here, or the landscape scale would remain after turning
        // back.
        if (scale) place->portrait.scale = 1;
    }
    place->landscape = {anchor, anchor, anchor, position, size, scale};
    if (const auto now = LaidOutOrientation(element)) place->Apply(*now);
    return *place;
}

OrientedGrid& GridInLandscape(GridLayout& grid, const GridCells& landscape) {
    OrientedGrid& oriented = grid.Object().AddComponent<OrientedGrid>();
    oriented.grid = &grid;
    // The grid's present cells become the portrait ones, so they must be set before this call.
    oriented.portrait = {grid.columns, grid.cellSize, grid.spacing};
    oriented.landscape = landscape;
    if (const auto now = LaidOutOrientation(grid.Object())) oriented.Apply(*now);
    return oriented;
}

Orientation OrientationOf(const Canvas& canvas) {
    return canvas.Landscape() ? Orientation::Landscape : Orientation::Portrait;
}

void ApplyOrientation(SceneObject& root, Orientation orientation) {
    if (auto* place = root.GetComponent<OrientedPlace>()) place->Apply(orientation);
    if (auto* grid = root.GetComponent<OrientedGrid>()) grid->Apply(orientation);
    for (size_t i = 0; i < root.ChildCount(); ++i) ApplyOrientation(root.Child(i), orientation);
}

void OrientationSwitch::OnCreate() {
    Update();
    // Without a display service the switch still works, as OnFrame makes the same check.
    if (Display* display = GetScene().Service<Display>())
        displayChanged = display->OnChanged.Subscribe([this] { Update(); });
}

void OrientationSwitch::Update() {
    if (!canvas) return;
    const Orientation now = OrientationOf(*canvas);
    // Stops the per-frame call from laying out an unchanged shape again, which would overwrite
    // positions that were altered since the last turn.
    if (current == now) return;
    current = now;
    ApplyOrientation(canvas->Object(), now);
}

}  // namespace Fenwold::Sudoku
