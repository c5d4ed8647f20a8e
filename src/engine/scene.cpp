/*
 * Drives the object tree and the lifecycle of its components. CreateObject links objects into the
 * tree, and Register lists components in creation order, which the frame, focus and pause loops
 * follow. Activate runs a component's creation hook once, then its activation hook. RunFrame runs
 * start hooks, frame hooks, timers and end-of-frame calls in that order, with the registered phase
 * hooks placed between and after them. Destroy only marks and queues; FlushDestroyed, late in the
 * frame, runs the destroy hooks and frees the memory.
 */
#include "engine/scene.h"

#include <algorithm>

namespace Fenwold {
namespace {
Scene* activeScene = nullptr;  // the engine's loaded scene; set while a scene lives
}

// Each scene remembers the one active before it, so nested scenes hand the role back when the
// newest ends.
Scene::Scene() : previousActive(activeScene) { activeScene = this; }

Scene::~Scene() {
    // Comes before the active pointer changes, so destroy hooks of the active scene still find it
    // through Active().
    Shutdown();
    if (activeScene == this) activeScene = previousActive;
}

Scene* Scene::Active() { return activeScene; }

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    // Uses new because the constructor is private to SceneObject and its friend Scene, where
    // make_unique cannot reach it.
    std::unique_ptr<SceneObject> object(new SceneObject(*this, std::move(name)));
    SceneObject& ref = *object;
    ref.parent = parent;
    (parent ? parent->children : roots).push_back(std::move(object));
    return ref;
}

void Scene::Register(Component& c) {
    ordered.push_back(&c);
    // Before the build ends the component only waits in the list; afterwards its creation hook
    // runs inside the AddComponent call.
    if (built && c.IsActiveInHierarchy()) Activate(c);
}

void Scene::RunCreate(Component& c) {
    // Set before the hook, so that a hook which switches its own object off and on does not run
    // creation a second time.
    c.created = true;
    c.createdFrame = time.FrameCount();
    c.OnCreate();
}

void Scene::Activate(Component& c) {
    if (!built || shutDown) return;
    if (!c.created) RunCreate(c);
    // Tested again because OnCreate may have destroyed the component or deactivated its object.
    if (!c.pendingDestroy && c.IsActiveInHierarchy()) c.OnActivated();
}

void Scene::FinishBuild() {
    if (built) return;
    // Set before the loop, since Activate does nothing until the scene is built.
    built = true;
    // Index loop: creation hooks may build more objects, which are created at once.
    for (size_t i = 0; i < ordered.size(); ++i) {
        Component* c = ordered[i];
        // Components added by a creation hook were already activated by Register, so the created
        // test passes over them here.
        if (c && !c->created && c->IsActiveInHierarchy()) Activate(*c);
    }
}

void Scene::RunFrame(float deltaSeconds) {
    if (shutDown) return;
    if (!built) FinishBuild();
    time.Advance(deltaSeconds);
    timers.SetNow(time.TimeSinceStart());
    const long long frame = time.FrameCount();

    // Components added during this frame lie beyond count and wait for a later one. The indexes
    // stay valid because new components are appended and destroyed ones leave a nullptr until
    // Compact.
    const size_t count = ordered.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = ordered[i];
        if (!c || !c->created || c->started || c->pendingDestroy) continue;
        // A component created while the frame count is 5 is passed over as long as frame is 5, and
        // can start once it is 6. An inactive one keeps waiting and starts in the first frame that
        // finds it active.
        if (c->createdFrame >= frame || !c->IsActiveInHierarchy()) continue;
        c->started = true;
        c->OnStart();
    }
    // Iterates over a copy, so a hook may add or remove hooks. An added hook first runs in a later
    // pass, and a removed one may still run in this pass.
    for (const Hook& h : std::vector<Hook>(hooks))
        if (h.phase == FramePhase::BeforeComponents) h.run();
    for (size_t i = 0; i < count; ++i) {
        Component* c = ordered[i];
        if (!c || !c->started || c->pendingDestroy || c->destroyed) continue;
        if (c->IsActiveInHierarchy()) c->OnFrame();
    }
    timers.Run(time.TimeSinceStart());
    RunEndOfFrameCalls();
    for (const Hook& h : std::vector<Hook>(hooks))
        if (h.phase == FramePhase::AfterComponents) h.run();
    // Last among the steps that touch components, so those destroyed during the frame keep their
    // memory until all hooks have run.
    FlushDestroyed();
    input.EndFrame();
}

void Scene::CallAtEndOfFrame(const Component& owner, std::function<void()> call) {
    if (shutDown) return;
    endOfFrameCalls.push_back({&owner, std::move(call)});
}

void Scene::RunEndOfFrameCalls() {
    // Index loop: a call may ask for more, which join this pass.
    for (size_t i = 0; i < endOfFrameCalls.size(); ++i) {
        if (!endOfFrameCalls[i].owner) continue;
        // Moved out before it runs, because the call may append to endOfFrameCalls and reallocate
        // the vector that holds it.
        auto call = std::move(endOfFrameCalls[i].run);
        call();
    }
    endOfFrameCalls.clear();
}

void Scene::SetFocus(bool hasFocus) {
    for (size_t i = 0; i < ordered.size(); ++i) {
        Component* c = ordered[i];
        if (c && c->created && !c->destroyed && c->IsActiveInHierarchy())
            c->OnFocusChanged(hasFocus);
    }
}

void Scene::SetPaused(bool paused) {
    for (size_t i = 0; i < ordered.size(); ++i) {
        Component* c = ordered[i];
        if (c && c->created && !c->destroyed && c->IsActiveInHierarchy()) c->OnPauseChanged(paused);
    }
}

int Scene::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    hooks.push_back({nextHookId, phase, std::move(hook)});
    return nextHookId++;
}

void Scene::RemoveFrameHook(int id) {
    std::erase_if(hooks, [id](const Hook& h) { return h.id == id; });
}

namespace {
bool PendingSelfOrAncestor(const SceneObject* o) {
    for (; o; o = o->Parent())
        if (o->IsPendingDestroy()) return true;
    return false;
}
}  // namespace

void Scene::Destroy(SceneObject& object) {
    // An object below a queued one needs no entry of its own, since it goes with its ancestor.
    if (shutDown || PendingSelfOrAncestor(&object)) return;
    object.pendingDestroy = true;
    pendingObjects.push_back(&object);
}

void Scene::Destroy(Component& component) {
    if (shutDown || component.pendingDestroy || PendingSelfOrAncestor(&component.Object())) return;
    component.pendingDestroy = true;
    pendingComponents.push_back(&component);
}

void Scene::DestroyComponentNow(Component& c) {
    c.pendingDestroy = true;
    // The destroy hook pairs with the creation hook: a component that was never created goes
    // without OnDestroy.
    if (c.created && !c.destroyed) {
        c.destroyed = true;
        c.OnDestroy();
    }
    c.destroyed = true;
    // Timers and end-of-frame calls are dropped after OnDestroy, so those the hook itself asked
    // for go too.
    timers.CancelOwnedBy(&c);
    for (EndOfFrameCall& call : endOfFrameCalls)
        if (call.owner == &c) call.owner = nullptr;
    auto it = std::find(ordered.begin(), ordered.end(), &c);
    // The slot is emptied, not erased, so that index loops over ordered do not skip a component.
    if (it != ordered.end()) *it = nullptr;
}

void Scene::DestroyNow(SceneObject& object) {
    // Mark the subtree first so that destroy hooks cannot queue parts of it again.
    std::vector<SceneObject*> subtree;
    std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
        o.pendingDestroy = true;
        subtree.push_back(&o);
        for (auto& child : o.children) collect(*child);
    };
    collect(object);
    for (SceneObject* o : subtree)
        for (size_t i = 0; i < o->components.size(); ++i) DestroyComponentNow(*o->components[i]);
    // Queued destructions of components inside the subtree go with it.
    std::erase_if(pendingComponents,
                  [](Component* c) { return PendingSelfOrAncestor(&c->Object()); });
    // Erasing the owning pointer frees the whole subtree, so queued components inside it had to be
    // dropped first.
    auto& list = object.parent ? object.parent->children : roots;
    std::erase_if(list, [&](const auto& p) { return p.get() == &object; });
}

void Scene::FlushDestroyed() {
    // Destroy hooks may queue more, so passes repeat until both queues are empty. Swapping each
    // queue out first lets new entries collect without disturbing the loop.
    while (!pendingObjects.empty() || !pendingComponents.empty()) {
        std::vector<Component*> components;
        components.swap(pendingComponents);
        for (Component* c : components) {
            DestroyComponentNow(*c);
            auto& owned = c->object->components;
            std::erase_if(owned, [c](const auto& p) { return p.get() == c; });
        }
        std::vector<SceneObject*> objects;
        objects.swap(pendingObjects);
        // An object whose ancestor is queued too goes with the ancestor.
        std::vector<SceneObject*> tops;
        for (SceneObject* o : objects) {
            bool ancestorQueued = false;
            for (SceneObject* p = o->parent; p && !ancestorQueued; p = p->parent)
                ancestorQueued = p->pendingDestroy;
            // If a child is queued and then its parent, both are in the list, but only the parent
            // is kept; destroying it frees the child, whose pointer must not be used afterwards.
            if (!ancestorQueued) tops.push_back(o);
        }
        for (SceneObject* o : tops) DestroyNow(*o);
    }
    Compact();
}

void Scene::Compact() { std::erase(ordered, nullptr); }

void Scene::Shutdown() {
    if (shutDown) return;
    // Index loop: destroy hooks may create objects; those are destroyed too.
    for (size_t i = 0; i < ordered.size(); ++i) {
        Component* c = ordered[i];
        if (!c || c->destroyed) continue;
        c->pendingDestroy = true;
        if (c->created) {
            c->destroyed = true;
            c->OnDestroy();
        }
        c->destroyed = true;
    }
    // Set only after the loop, because Register and Activate must still work for objects that
    // destroy hooks create.
    shutDown = true;
    timers = TimerQueue{};
    endOfFrameCalls.clear();
    pendingObjects.clear();
    pendingComponents.clear();
    ordered.clear();
    roots.clear();
}

void Scene::VisitObjects(const std::function<bool(SceneObject&)>& visit,
                         bool includeInactive) const {
    std::function<bool(SceneObject&)> walk = [&](SceneObject& o) {
        // An inactive object hides its whole subtree, so active children below it are not visited
        // either.
        if (!includeInactive && !o.activeSelf) return false;
        if (visit(o)) return true;
        for (auto& child : o.children)
            if (walk(*child)) return true;
        return false;
    };
    for (auto& root : roots)
        if (walk(*root)) return;
}

SceneObject* Scene::FindByName(std::string_view name, bool includeInactive) const {
    SceneObject* found = nullptr;
    // The comma expression stores the object and yields true, which ends the walk at the first
    // match in tree order.
    VisitObjects([&](SceneObject& o) { return o.name == name ? (found = &o, true) : false; },
                 includeInactive);
    return found;
}

SceneObject* Scene::FindByTag(std::string_view tag, bool includeInactive) const {
    SceneObject* found = nullptr;
    VisitObjects([&](SceneObject& o) { return o.tag == tag ? (found = &o, true) : false; },
                 includeInactive);
    return found;
}

std::vector<SceneObject*> Scene::FindAllByTag(std::string_view tag, bool includeInactive) const {
    std::vector<SceneObject*> found;
    VisitObjects(
        [&](SceneObject& o) {
            if (o.tag == tag) found.push_back(&o);
            return false;
        },
        includeInactive);
    return found;
}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> list;
    for (auto& r : roots) list.push_back(r.get());
    return list;
}

void Scene::ForEachObject(const std::function<void(SceneObject&)>& visit) const {
    VisitObjects(
        [&](SceneObject& o) {
            visit(o);
            return false;
        },
        true);
}

}  // namespace Fenwold
