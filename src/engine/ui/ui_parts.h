#pragma once
// The toolkit's components on one object, found in one pass. Every walk over the UI asks
// this for every element, so it avoids dynamic casts: each component class is classified
// once per thread and remembered by its type.

namespace Fenwold {

class Button;
class Canvas;
class GroupOpacity;
class Image;
class Label;
class LayoutGroup;
class RectTransform;
class SceneObject;

struct UIParts {
    RectTransform* rect = nullptr;
    GroupOpacity* group = nullptr;
    Canvas* canvas = nullptr;
    LayoutGroup* layout = nullptr;
    Image* image = nullptr;  // the first enabled one
    Label* label = nullptr;  // the first enabled one
    Button* button = nullptr;
    bool tapTarget = false;  // some enabled drawable takes taps
};

UIParts PartsOf(const SceneObject& object);

}  // namespace Fenwold
