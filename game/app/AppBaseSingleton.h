#pragma once
// Base of the platform-service components (advertising, analytics,
// attribution). They may be asked for before they have woken, so Instance()
// searches the loaded scenes when nothing is registered. A duplicate destroys
// its own object with a warning.
//
// Destroying any instance clears the registration, the duplicate's included;
// the next Instance() finds the survivor again by search.
//
// T declares `static constexpr const char* kTypeName` (the class name in the
// warnings). A derived class that overrides Awake, OnDestroy or Reflect calls
// the base version first.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace game::app_base {

template <class T>
class Singleton : public eng::Behaviour {
public:
    static T* Instance() {
        if (!instance) {
            instance = FindInLoadedScenes();
            if (!instance)
                eng::Log::Warning(std::string("[SINGLETON] The class ") + T::kTypeName +
                                  " could not be found in the scene!");
        }
        return instance;
    }

    // The registered instance or null, without a search or a warning (for
    // per-frame checks that may run where the service is absent).
    static T* Registered() { return instance; }

    // Set in the scene: the object survives scene unloads.
    bool dontDestroyOnLoad = false;

    void Reflect(eng::Reflector& r) override { r.Field("dontDestroyOnLoad", dontDestroyOnLoad); }

protected:
    void Awake() override {
        // A search may have registered this component before it woke.
        if (!instance || instance == this) {
            if (dontDestroyOnLoad) gameObject().DontDestroyOnLoad();
            instance = static_cast<T*>(this);
            return;
        }
        eng::Log::Warning(std::string("[SINGLETON] There is more than one instance of class ") +
                          T::kTypeName + " in the scene!");
        eng::GameObject::Destroy(&gameObject());
    }
    void OnDestroy() override { instance = nullptr; }

private:
    static T* FindInLoadedScenes() {
        for (eng::Scene* scene : eng::SceneManager::LoadedScenes())
            for (eng::GameObject* root : scene->roots()) {
                if (root->isDestroying()) continue;
                for (T* found : root->GetComponentsInChildren<T>())
                    if (!found->gameObject().isDestroying()) return found;
            }
        return nullptr;
    }

    inline static T* instance = nullptr;
};

}  // namespace game::app_base
