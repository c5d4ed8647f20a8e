/*
 * Tracks the copies of a template in two collections: a list of the live ones in creation order,
 * and a set of the free ones sorted by that same order. A new copy goes through the return path
 * first, so it starts hidden and pooled, and a hand-out then takes it from the set. The marker on
 * a copy refers weakly to its pool, which lets the copy outlive the pool and lets a dying copy
 * take itself off both collections.
 */
#include "ui/object_pool.h"

#include <algorithm>
#include <cassert>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/group_opacity.h"

namespace Fenwold {

// A copy destroyed with some other parent leaves the pool's list, so the pool never holds
// a dead copy. Done in the destructor: copies in inactive containers get no destroy hook.
PoolObject::~PoolObject() {
    if (ObjectPool* owner = Pool()) {
        std::erase(owner->poolObjects, this);
        // The set finds the marker by its order, which is still readable here because members are
        // destroyed after the destructor body.
        owner->pooled.erase(this);
    }
}

// The pool alone holds the shared pointer for its lifetime, so once it is gone lock() gives null
// and the marker reports no pool.
ObjectPool* PoolObject::Pool() const {
    const auto owner = pool.lock();
    return owner ? *owner : nullptr;
}

namespace {
Scene& SceneFor(SceneObject* parent) {
    if (parent) return parent->GetScene();
    Scene* active = Scene::Active();
    assert(active && "an ObjectPool without a parent needs a running scene");
    return *active;
}
}  // namespace

ObjectPool::ObjectPool(ObjectTemplate copyTemplate, int initialSize, SceneObject* poolParent,
                       PoolBehaviour behaviour)
    : scene(SceneFor(poolParent)),
      objectTemplate(std::move(copyTemplate)),
      parent(poolParent),
      poolBehaviour(behaviour) {
    for (int i = 0; i < initialSize; ++i) CreateObject();
}

PoolObject& ObjectPool::CreateObject() {
    SceneObject& copy = objectTemplate(scene, parent);
    PoolObject& marker = copy.AddComponent<PoolObject>();
    marker.pool = self;
    // Must be set before the marker enters the set at the end of this method: the set compares by
    // order alone, so two copies with the same number would count as one and the second would not
    // be stored.
    marker.order = nextOrder++;
    if (poolBehaviour == PoolBehaviour::GroupOpacity) marker.canvasGroup = &GroupOpacityOf(copy);
    poolObjects.push_back(&marker);
    ReturnObjectToPool(marker);
    return marker;
}

void ObjectPool::Show(PoolObject& copy) const {
    if (poolBehaviour == PoolBehaviour::WholeObject) {
        copy.Object().SetActive(true);
    } else {
        copy.canvasGroup->SetVisible(true);
    }
}

void ObjectPool::Hide(PoolObject& copy) const {
    if (poolBehaviour == PoolBehaviour::WholeObject) {
        copy.Object().SetActive(false);
    } else {
        copy.canvasGroup->SetVisible(false);
    }
}

SceneObject& ObjectPool::GetObject(SceneObject* newParent, bool* instantiated) {
    const bool made = pooled.empty();
    PoolObject& copy = made ? CreateObject() : **pooled.begin();
    // Needed for a new copy too, since CreateObject() has just put it in the set. With copies 3
    // and 5 free, copy 3 is taken and 5 stays.
    pooled.erase(&copy);
    if (instantiated) *instantiated = made;
    Show(copy);
    copy.isInPool = false;
    if (newParent) copy.Object().SetParent(newParent);
    return copy.Object();
}

void ObjectPool::ReturnObjectToPool(PoolObject& copy) {
    // Left where it is when already there, so the pool's order under its parent stays put.
    if (copy.Object().Parent() != parent) copy.Object().SetParent(parent);
    Hide(copy);
    copy.isInPool = true;
    pooled.insert(&copy);
}

void ObjectPool::ReturnObjectToPool(SceneObject& object) {
    PoolObject* marker = object.GetComponent<PoolObject>();
    ObjectPool* owner = marker ? marker->Pool() : nullptr;
    if (!owner) {
        Log::Warning("[ObjectPool] Object " + object.Name() + " does not belong to any pool");
        return;
    }
    owner->ReturnObjectToPool(*marker);
}

void ObjectPool::ReturnAllObjectsToPool() {
    // Walks a snapshot of the list, so a copy leaving it during the returns cannot invalidate the
    // loop.
    for (PoolObject* copy : std::vector<PoolObject*>(poolObjects)) ReturnObjectToPool(*copy);
}

void ObjectPool::DestroyAllObjects() {
    const std::vector<PoolObject*> copies = std::move(poolObjects);
    poolObjects.clear();
    pooled.clear();
    for (PoolObject* copy : copies) {
        // Cutting the link first makes the marker's destructor find no pool and skip the
        // collections, which are already emptied.
        copy->pool.reset();
        scene.Destroy(copy->Object());
    }
}

SceneObject& ObjectPool::CreatePoolContainer(SceneObject* containerParent,
                                             const std::string& name) {
    SceneObject& container =
        containerParent ? containerParent->CreateChild(name) : SceneFor(nullptr).CreateObject(name);
    container.SetActive(false);
    return container;
}

}  // namespace Fenwold
