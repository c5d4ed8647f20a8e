#pragma once
// A template (prefab) is a builder function: "copying" it builds a fresh object tree
// under the given parent and returns its root.

#include <functional>

namespace Fenwold {

class Scene;
class SceneObject;

using ObjectTemplate = std::function<SceneObject&(Scene& scene, SceneObject* parent)>;

}  // namespace Fenwold
