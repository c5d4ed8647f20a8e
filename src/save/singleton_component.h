#pragma once
// A component of which one instance per type is reachable class-wide through Instance().
// The instance is found in the running scene on first use, so managers may reach each other
// in any creation order.

#include <string>
#include <typeinfo>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace Fenwold {

std::string ReadableTypeName(const std::type_info& type);

template <class T>
class SingletonComponent : public Component {
public:
    // The reachable instance, or nullptr with a warning when the scene has none.
    static T* Instance() {
        if (!instance) {
            if (Scene* scene = Scene::Active()) {
                if (T* found = scene->FindComponent<T>()) found->TakeInstance();
            }
        }
        if (!instance) {
            Log::Warning("[SingletonComponent] Returning null instance for component of type " +
                         ReadableTypeName(typeid(T)) + ".");
        }
        return static_cast<T*>(instance);
    }
    static bool Exists() { return instance != nullptr; }

    // An object can leave without its destroy hook (its scene never finished building);
    // it must not stay reachable then.
    ~SingletonComponent() override {
        if (instance == this) instance = nullptr;
    }

    void Initialize() {
        if (initialized) return;
        initialized = true;
        OnInitialize();
    }

protected:
    // Creation handling: becomes the instance unless another object already is.
    void OnCreate() override { SetInstance(); }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    virtual void OnInitialize() {}

    void SetInstance() {
        if (instance && instance != this) {
            Log::Warning("[SingletonComponent] Instance already set for type " +
                         ReadableTypeName(typeid(T)));
            return;
        }
        TakeInstance();
    }

private:
    void TakeInstance() {
        instance = this;
        Initialize();
    }

    // Held as the base, so the destructor can compare it after T's part is gone.
    static inline SingletonComponent* instance = nullptr;
    bool initialized = false;
};

}  // namespace Fenwold
