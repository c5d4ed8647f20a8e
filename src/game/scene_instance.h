#pragma once
// A singleton manager reached only when the scene has one: a missing manager makes the
// operation that needs it do nothing, without the warning Instance() gives for none.

#include "engine/scene.h"

namespace Fenwold::Sudoku {

template <class T>
T* InstanceIfAny() {
    if (T::Exists()) return T::Instance();
    const Scene* scene = Scene::Active();
    return scene && scene->FindComponent<T>() ? T::Instance() : nullptr;
}

}  // namespace Fenwold::Sudoku
