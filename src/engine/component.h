#pragma once
// A component: behaviour attached to a scene object. The scene calls the hooks below at
// fixed moments; everything runs on the main thread.

#include <string>

namespace Fenwold {

class Scene;
class SceneObject;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *object; }
    Scene& GetScene() const;
    template <class T>
    T* GetComponent() const;

    bool IsCreated() const { return created; }
    bool IsStarted() const { return started; }
    bool IsDestroyed() const { return destroyed; }  // the destroy hook has run
    bool IsActiveInHierarchy() const;

protected:
    friend class Scene;
    friend class SceneObject;

    // Runs once: for the scene the program builds, in one pass after the whole scene
    // exists (creation order); later, at once when added to an active object, else when
    // the object first becomes active.
    virtual void OnCreate() {}
    // Runs once, before the first frame hook; components made during a frame start next frame.
    virtual void OnStart() {}
    // Every frame while the object is active in the hierarchy.
    virtual void OnFrame() {}
    // The object became active / inactive in the hierarchy (after OnCreate on the first time).
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    // Deferred to the end of the frame; quitting destroys everything, so this runs at exit.
    // Only components whose OnCreate ran get it.
    virtual void OnDestroy() {}

private:
    SceneObject* object = nullptr;
    long long createdFrame = 0;
    bool created = false;
    bool started = false;
    bool destroyed = false;
    bool pendingDestroy = false;
};

}  // namespace Fenwold

#include "engine/scene_object.h"

namespace Fenwold {
template <class T>
T* Component::GetComponent() const {
    return object->GetComponent<T>();
}
}  // namespace Fenwold
