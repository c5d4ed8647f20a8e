#pragma once
// Read-only walks over the UI for renderers and dumps: every element of every canvas in
// draw order (canvases by sort order, then parents before children, later siblings on
// top), with its frame and what it shows.

#include <functional>
#include <vector>

#include "engine/ui/color.h"
#include "engine/ui/geometry.h"
#include "engine/ui/ui_frame.h"

namespace Fenwold {

class Button;
class Canvas;
class Image;
class Label;
class Scene;
class SceneObject;

struct UIElement {
    const SceneObject* object = nullptr;
    int depth = 0;                 // 0 for a canvas, 1 for its children, ...
    UIFrame frame;                 // transform, rectangle and effective group values
    Quad corners;                  // canvas units: top-left, top-right, bottom-right, bottom-left
    const Image* image = nullptr;  // enabled drawables on the element, if any
    const Label* label = nullptr;
    float fontSize = 0;  // the label's, in element units, raised to the display's smallest text
    const Button* button = nullptr;
    bool selected = false;  // the element is the selected (focused) button
    bool hovered = false;   // a mouse rests over the element's button
    Color tint;             // the button's state tint for `image`; white otherwise

    // Screen pixels of the corners, for renderers.
    Quad ScreenCorners() const;
    // What `image` shows: its colour with the button's tint, shaded while hovered.
    Color ImageColor() const;
};

enum class UIVisit {
    Drawn,   // what a renderer draws: active, and with a non-zero effective opacity
    Active,  // every active element, hidden ones included (for dumps and checks)
};

// Root canvases in draw order, bottom first.
std::vector<const Canvas*> RootCanvases(const Scene& scene);
void ForEachUIElement(const Scene& scene, const std::function<void(const UIElement&)>& visit,
                      UIVisit which = UIVisit::Drawn);

}  // namespace Fenwold
