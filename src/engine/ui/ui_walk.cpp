/*
 * Visits the UI in draw order and hands each element to a callback with its frame, parts, font
 * size and button state worked out. RootCanvases finds and sorts the outermost canvases; a Walker
 * then descends through each, passing every frame down to the children. Selection, hover and text
 * settings are read once before the walk and stay fixed during it.
 */
#include "engine/ui/ui_walk.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_parts.h"

namespace Fenwold {

namespace {
// Pixels per element unit: the transform's area scale, so a turned element counts the same.
float PixelsPerUnit(const UIFrame& frame) {
    const Affine2& m = frame.toCanvas;
    // A canvas scale of 2 and an element scaled by 1.5 both ways give 3 pixels per unit.
    return std::sqrt(std::abs(m.a * m.d - m.b * m.c)) * frame.canvasScale;
}

float DrawnFontSize(const Label& label, const UIFrame& frame, float minTextPixels, float scale) {
    const float pixels = PixelsPerUnit(frame);
    const float size = label.fontSize * scale;
    if (minTextPixels <= 0 || pixels <= 0) return size;
    // At 3 pixels per unit, a minimum of 12 pixels means at least 4 units.
    return std::max(size, minTextPixels / pixels);
}

void CollectCanvases(const SceneObject& object, std::vector<const Canvas*>& out) {
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        // An inactive canvas is left out, yet still ends the search, so canvases inside it are not
        // listed either.
        if (object.ActiveInHierarchy()) out.push_back(canvas);
        return;  // canvases inside belong to this one
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) CollectCanvases(object.Child(i), out);
}

struct Walker {
    const std::function<void(const UIElement&)>& visit;
    UIVisit which;
    const Button* selected;
    float minTextPixels;  // 0: none
    float textScale;
    const Button* hovered;

    void Walk(const SceneObject& object, const UIFrame& parent, int depth) const {
        // Checking the object's own flag is enough: the canvas was active in its hierarchy, and an
        // inactive object ends its branch here.
        if (!object.ActiveSelf()) return;
        UIElement e;
        e.object = &object;
        e.depth = depth;
        const UIParts parts = PartsOf(object);
        e.frame = ChildFrame(parent, parts);
        // Drops the whole branch, since opacity is multiplied downwards and a product of zero
        // stays zero.
        if (which == UIVisit::Drawn && e.frame.opacity <= 0) return;
        e.corners = TransformRect(e.frame.toCanvas, e.frame.rect);
        e.image = parts.image;
        e.label = parts.label;
        if (e.label) e.fontSize = DrawnFontSize(*e.label, e.frame, minTextPixels, textScale);
        e.button = parts.button;
        // Inside this test a missing selection or hover, held as null, cannot match an element
        // without a button.
        if (e.button) {
            e.selected = e.button == selected;
            e.hovered = e.button == hovered;
            e.tint = e.button->TintFor(e.selected, e.frame.interactive);
        }
        // The parent is reported before its children, so they are drawn over it.
        visit(e);
        for (size_t i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i), e.frame, depth + 1);
    }
};
}  // namespace

Quad UIElement::ScreenCorners() const {
    Quad q = corners;
    for (Vec2& p : q) p = p * frame.canvasScale;
    return q;
}

Color UIElement::ImageColor() const {
    if (!image) return tint;
    // Tint comes first, so the hover shade works on the colour of the current button state.
    const Color tinted = image->color * tint;
    return hovered ? HoverShade(tinted) : tinted;
}

std::vector<const Canvas*> RootCanvases(const Scene& scene) {
    std::vector<const Canvas*> list;
    for (const SceneObject* root : scene.Roots()) CollectCanvases(*root, list);
    // The stable sort keeps canvases of equal sortOrder in the order the scene's tree gave them.
    std::stable_sort(list.begin(), list.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return list;
}

void ForEachUIElement(const Scene& scene, const std::function<void(const UIElement&)>& visit,
                      UIVisit which) {
    const EventSystem* events = EventSystem::Of(scene);
    const Display* display = scene.Service<Display>();
    const Walker walker{visit,
                        which,
                        events ? events->Selected() : nullptr,
                        display ? display->MinTextPixels() : 0,
                        display ? display->TextScale() : 1,
                        events ? events->Hovered() : nullptr};
    for (const Canvas* canvas : RootCanvases(scene)) {
        const SceneObject& object = canvas->Object();
        // Starting from the parent's frame lets group opacity above the canvas still apply to it.
        walker.Walk(object, object.Parent() ? FrameOf(*object.Parent()) : OutsideFrame(), 0);
    }
}

}  // namespace Fenwold
