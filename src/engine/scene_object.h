/*
 * Stores one tree node and gives typed access to the components on it and around it. AddComponent
 * builds the component and passes ownership to Attach, which registers it with the scene, so
 * creation hooks may run before the call returns. The lookups test each component with
 * dynamic_cast, so asking for a base class also finds derived ones, in the order they were added.
 * Searches downward can leave out inactive branches, while the search upward ignores activity.
 */
#pragma once
// A node of the scene tree: a name, a lookup tag, an active flag, children and components.
// Objects and components are owned by their parent; destroy them through the scene.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Fenwold {

class Component;
class Scene;

class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    // Defined in the source file, because Component is incomplete here and the owning vector needs
    // its full type to delete it.
    ~SceneObject();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    std::string Path() const;  // names from the root, joined by "/"

    // This object's own flag; it can be true while an inactive ancestor keeps the object inactive.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // True once this object itself is queued. Descendants of a queued object are marked only when
    // its destruction begins, so before that they still answer false.
    bool IsPendingDestroy() const { return pendingDestroy; }

    // Hierarchy. Children are kept in draw order: later siblings are drawn on top.
    SceneObject* Parent() const { return parent; }
    size_t ChildCount() const { return children.size(); }
    // The index is not checked and must be below ChildCount().
    SceneObject& Child(size_t index) const { return *children[index]; }
    // A snapshot of pointers, so a caller may reorder or move children while going through it.
    std::vector<SceneObject*> Children() const;
    SceneObject& CreateChild(std::string childName);
    // Moves this object under newParent (nullptr: a root of the scene), as the last child.
    void SetParent(SceneObject* newParent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A direct child by name, or a descendant by a path such as "Panel/Label".
    SceneObject* FindChild(std::string_view pathOrName) const;

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    size_t ComponentCount() const { return components.size(); }
    Component& ComponentAt(size_t index) const { return *components[index]; }

    Scene& GetScene() const { return *scene; }

private:
    // Scene constructs objects, links them to parents and sets pendingDestroy, which have no
    // public way in.
    friend class Scene;
    SceneObject(Scene& owner, std::string objectName);
    Component& Attach(std::unique_ptr<Component> component);
    void CollectActivationChange(std::vector<SceneObject*>& out);
    void NotifyActivation(bool nowActive);

    Scene* scene;
    std::string name;
    std::string tag;
    bool activeSelf = true;
    bool pendingDestroy = false;
    // Does not own; nullptr for a root, which the scene's own list holds.
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move; it stays valid because only the pointer changes hands, not the
    // component.
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    // Each recursive call repeats this test, so an inactive child ends the search of its branch
    // only.
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    // Depth first: this object's own component wins, then the first child's whole subtree before
    // the second child.
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    // An inactive starting object gives an empty list, even if its children have their own flags
    // on.
    if (!includeInactive && !ActiveInHierarchy()) return found;
    for (T* own : GetComponents<T>()) found.push_back(own);
    for (const auto& child : children)
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    // Starts at this object, so a component here is found before one on an ancestor.
    for (const SceneObject* o = this; o; o = o->parent)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace Fenwold
