/*
 * Keeps the tree links, sibling order and activation state of scene objects consistent. SetActive
 * and SetParent compare the effective state before and after a change, and call NotifyActivation
 * only when it flips; that passes through the affected subtree and reaches the components' hooks.
 * Attach gives a component its owner and registers it with the scene. Roots live in the scene's
 * list and other objects in their parent's, so sibling operations first pick the right list.
 */
#include "engine/scene_object.h"

#include <algorithm>
#include <cassert>

#include "engine/component.h"
#include "engine/scene.h"

namespace Fenwold {

SceneObject::SceneObject(Scene& owner, std::string objectName)
    : scene(&owner), name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent)
        if (!o->activeSelf) return false;
    return true;
}

// Objects of this subtree whose active-in-hierarchy state flips with this object's own.
void SceneObject::CollectActivationChange(std::vector<SceneObject*>& out) {
    out.push_back(this);
    // A child whose own flag is off is inactive before and after, so its subtree is left out.
    for (auto& child : children)
        if (child->activeSelf) child->CollectActivationChange(out);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) return;
    const bool wasActive = ActiveInHierarchy();
    activeSelf = active;
    // Under an inactive parent only the flag changes and no hook runs; the parent's own activation
    // picks it up later.
    if (wasActive == ActiveInHierarchy()) return;
    NotifyActivation(!wasActive);
}

void SceneObject::NotifyActivation(bool nowActive) {
    // The objects are gathered before any hook runs, so hooks that change the tree do not disturb
    // the walk.
    std::vector<SceneObject*> changed;
    CollectActivationChange(changed);
    for (SceneObject* o : changed) {
        // Index loop: hooks may add components to the object.
        for (size_t i = 0; i < o->components.size(); ++i) {
            Component& c = *o->components[i];
            if (c.pendingDestroy || c.destroyed) continue;
            if (nowActive) {
                scene->Activate(c);
            } else if (c.created) {
                c.OnDeactivated();
            }
        }
    }
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> list;
    list.reserve(children.size());
    for (const auto& c : children) list.push_back(c.get());
    return list;
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    return scene->CreateObject(std::move(childName), this);
}

void SceneObject::SetParent(SceneObject* newParent) {
    if (newParent == parent) {
        SetAsLastSibling();
        return;
    }
    for (const SceneObject* o = newParent; o; o = o->parent)
        assert(o != this && "SetParent would make an object its own ancestor");
    const bool wasActive = ActiveInHierarchy();
    auto& from = parent ? parent->children : scene->roots;
    auto it =
        std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Ownership is taken out before the erase, which would otherwise destroy this object.
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    parent = newParent;
    auto& to = newParent ? newParent->children : scene->roots;
    to.push_back(std::move(self));
    const bool nowActive = ActiveInHierarchy();
    // Moving from an active parent to an inactive one deactivates the subtree, and the reverse
    // activates it.
    if (wasActive != nowActive) NotifyActivation(nowActive);
}

int SceneObject::SiblingIndex() const {
    const auto& list = parent ? parent->children : scene->roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = parent ? parent->children : scene->roots;
    const int current = SiblingIndex();
    const int last = static_cast<int>(list.size()) - 1;
    index = std::clamp(index, 0, last);
    if (current == index) return;
    std::unique_ptr<SceneObject> self = std::move(list[current]);
    list.erase(list.begin() + current);
    // The index counts after the removal: moving A to 2 in A, B, C, D leaves B, C, D and then
    // gives B, C, A, D.
    list.insert(list.begin() + index, std::move(self));
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>((parent ? parent->children : scene->roots).size()) - 1);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : children) {
        if (child->name != head) continue;
        if (slash == std::string_view::npos) return child.get();
        // When siblings share a name, a path that fails under the first is tried under the next.
        if (SceneObject* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    // Set before Register, which may run the creation hook at once, and that hook may need its
    // object.
    ref.object = this;
    components.push_back(std::move(component));
    scene->Register(ref);
    return ref;
}

}  // namespace Fenwold
