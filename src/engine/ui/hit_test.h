#pragma once
// Which element a tap at a screen point lands on: the topmost enabled tap-target drawable
// whose rectangle holds the point, searching from the last drawn down. Subtrees that are
// inactive or let taps through (group opacity) are skipped; opacity alone does not matter,
// so a transparent element still takes taps.

#include <vector>

#include "engine/ui/geometry.h"

namespace Fenwold {

class Scene;
class SceneObject;

struct HitStep {
    SceneObject* object = nullptr;
    bool interactive = true;  // effective group value at this element
};

struct HitResult {
    SceneObject* target = nullptr;  // none when the point hits nothing
    std::vector<HitStep> path;      // from the root canvas down to the target
};

HitResult HitTest(const Scene& scene, Vec2 screenPixels);

}  // namespace Fenwold
