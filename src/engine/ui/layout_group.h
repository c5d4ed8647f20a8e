#pragma once
// Containers that place their children. A layout pass runs parents before children, so a
// container placed by its own parent's layout arranges its children at its new size.
// Children that are inactive or have no rectangle take no place.

#include <vector>

#include "engine/component.h"
#include "engine/ui/geometry.h"

namespace Fenwold {

class RectTransform;
class Scene;
class SceneObject;

struct Padding {
    int left = 0;  // canvas units
    int right = 0;
    int top = 0;
    int bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;

    // Places the children inside a container of the given size (canvas units).
    virtual void Arrange(Vec2 containerSize) = 0;

protected:
    std::vector<RectTransform*> LaidOutChildren() const;
};

// Lays out the tree under root (usually a canvas), parents first.
void ApplyLayout(SceneObject& root);
// Lays out every canvas of the scene.
void ApplyLayout(Scene& scene);

}  // namespace Fenwold
