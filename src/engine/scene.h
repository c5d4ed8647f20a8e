#pragma once
// The scene: every object and component of the running game, the frame loop's hooks,
// time, input, timers and the platform services. All of it runs on the main thread.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/input.h"
#include "engine/scene_object.h"
#include "engine/timers.h"

namespace Fenwold {

// Systems that run at fixed points of each frame, outside the component order.
enum class FramePhase {
    BeforeComponents,  // after start hooks, before frame hooks: pointer events, clicks
    AfterComponents,   // after frame hooks and timers: layout
};

class Scene {
public:
    Scene();
    ~Scene();  // destroys everything that is left, running destroy hooks
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene being played: the newest one still alive. Singletons look here.
    static Scene* Active();

    // Building. Until FinishBuild, components are added without their creation hook;
    // FinishBuild runs it for all of them in creation order.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    void FinishBuild();
    bool IsBuilt() const { return built; }

    // Frames.
    void RunFrame(float deltaSeconds);
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);
    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);
    // Runs `call` once the frame's components and timers are done, before the
    // AfterComponents hooks: the end of this frame, or of the next one when asked between
    // frames. Calls asked for by such a call run in the same pass. Dropped when the owner
    // is destroyed first, like its timers.
    void CallAtEndOfFrame(const Component& owner, std::function<void()> call);

    // Destruction is deferred to the end of the frame; children go with their parent.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Quitting: the front end stops its loop and calls Shutdown, which destroys everything.
    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    void Shutdown();

    // Lookups. By default only objects active in the hierarchy are found.
    SceneObject* FindByName(std::string_view name, bool includeInactive = false) const;
    SceneObject* FindByTag(std::string_view tag, bool includeInactive = false) const;
    std::vector<SceneObject*> FindAllByTag(std::string_view tag,
                                           bool includeInactive = false) const;
    template <class T>
    T* FindComponent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;
    std::vector<SceneObject*> Roots() const;
    // Every object in tree order (parents before children, siblings in draw order).
    void ForEachObject(const std::function<void(SceneObject&)>& visit) const;

    // Time, input, timers.
    const FrameTime& Time() const { return time; }
    Input& GetInput() { return input; }
    const Input& GetInput() const { return input; }
    TimerQueue& Timers() { return timers; }
    const WallClock& Clock() const { return *wallClock; }
    void SetWallClock(std::shared_ptr<WallClock> clock) { wallClock = std::move(clock); }

    // Platform services (preference store, platform facilities, ...), one per type.
    template <class T>
    void SetService(std::shared_ptr<T> service) {
        services[std::type_index(typeid(T))] = std::move(service);
    }
    template <class T>
    T* Service() const {
        auto it = services.find(std::type_index(typeid(T)));
        return it == services.end() ? nullptr : static_cast<T*>(it->second.get());
    }

private:
    friend class SceneObject;
    void Register(Component& component);
    void Activate(Component& component);
    void RunCreate(Component& component);
    void DestroyNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void FlushDestroyed();
    void RunEndOfFrameCalls();
    void Compact();
    void VisitObjects(const std::function<bool(SceneObject&)>& visit, bool includeInactive) const;

    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<Component*> ordered;  // creation order; nullptr once destroyed
    std::vector<SceneObject*> pendingObjects;
    std::vector<Component*> pendingComponents;
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> run;
    };
    std::vector<Hook> hooks;
    int nextHookId = 1;
    struct EndOfFrameCall {
        const Component* owner;  // nullptr once destroyed
        std::function<void()> run;
    };
    std::vector<EndOfFrameCall> endOfFrameCalls;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services;
    FrameTime time;
    Input input;
    TimerQueue timers;
    std::shared_ptr<WallClock> wallClock = std::make_shared<SystemWallClock>();
    bool built = false;
    bool quitRequested = false;
    bool shutDown = false;
    Scene* previousActive = nullptr;
};

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
    for (Component* c : ordered) {
        if (!c || c->IsDestroyed()) continue;
        if (!includeInactive && !c->IsActiveInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindComponents(bool includeInactive) const {
    std::vector<T*> found;
    for (Component* c : ordered) {
        if (!c || c->IsDestroyed()) continue;
        if (!includeInactive && !c->IsActiveInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
    }
    return found;
}

}  // namespace Fenwold
