#pragma once
// Copies of a template that are handed out and taken back instead of being made and
// destroyed during play. A copy is hidden while pooled: deactivated, or kept active with
// its group opacity at 0 and letting taps through. Hand-out takes the first pooled copy
// in creation order and makes a new one only when none is left.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object_template.h"
#include "engine/scene_object.h"

namespace Fenwold {

class GroupOpacity;
class ObjectPool;
class Scene;

enum class PoolBehaviour {
    WholeObject = 0,   // pooled copies are deactivated
    GroupOpacity = 1,  // pooled copies stay active: opacity 0, not interactive, taps pass
};

// The marker every copy carries.
class PoolObject final : public Component {
public:
    ~PoolObject() override;
    bool isInPool = false;
    GroupOpacity* canvasGroup = nullptr;  // used by PoolBehaviour::GroupOpacity
    ObjectPool* Pool() const;             // none once the pool is gone

private:
    friend class ObjectPool;
    std::weak_ptr<ObjectPool*> pool;
    std::uint64_t order = 0;  // creation order within its pool
};

class ObjectPool {
public:
    // Makes initialSize copies at once, all pooled under `parent` (a root of the running
    // scene when none).
    ObjectPool(ObjectTemplate objectTemplate, int initialSize, SceneObject* parent,
               PoolBehaviour poolBehaviour = PoolBehaviour::WholeObject);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Hands out a copy, shown and left under the pool's parent, or moved under `parent`
    // (keeping its local layout values). `instantiated` tells whether it had to be made.
    SceneObject& GetObject(SceneObject* newParent = nullptr, bool* instantiated = nullptr);
    SceneObject& GetObject(bool& instantiated) { return GetObject(nullptr, &instantiated); }
    // The same, answering a component of the copy (a cell view, a label, a rectangle...).
    template <class T>
    T* GetObject(SceneObject* newParent = nullptr, bool* instantiated = nullptr) {
        return GetObject(newParent, instantiated).GetComponent<T>();
    }

    // Back under the pool's parent, hidden. Again for a pooled copy is harmless.
    void ReturnObjectToPool(PoolObject& copy);
    // Any copy, through its marker; an object without one gets a warning and is left alone.
    static void ReturnObjectToPool(SceneObject& object);
    void ReturnAllObjectsToPool();
    void DestroyAllObjects();

    // An inactive, empty object to park pooled copies in.
    static SceneObject& CreatePoolContainer(SceneObject* containerParent, const std::string& name);

    const std::vector<PoolObject*>& PoolObjects() const { return poolObjects; }
    SceneObject* Parent() const { return parent; }

private:
    friend class PoolObject;
    PoolObject& CreateObject();
    void Show(PoolObject& copy) const;
    void Hide(PoolObject& copy) const;

    Scene& scene;
    ObjectTemplate objectTemplate;
    SceneObject* parent = nullptr;
    PoolBehaviour poolBehaviour = PoolBehaviour::WholeObject;
    struct ByCreation {
        bool operator()(const PoolObject* a, const PoolObject* b) const {
            return a->order < b->order;
        }
    };
    std::vector<PoolObject*> poolObjects;  // every live copy, in creation order
    // The pooled ones, so that a hand-out finds the first without walking every copy: a board
    // takes hundreds of note labels in a row.
    std::set<PoolObject*, ByCreation> pooled;
    std::uint64_t nextOrder = 0;
    std::shared_ptr<ObjectPool*> self = std::make_shared<ObjectPool*>(this);
};

}  // namespace Fenwold
