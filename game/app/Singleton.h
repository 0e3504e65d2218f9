#pragma once
// Base of the home scene's managers, which exist once and are reached through
// Ins(). Registration happens when the component wakes; a second component of
// the same class simply takes the registration over. Ins() never searches, so
// it is null until the manager has woken.
//
// A derived class that overrides Awake, OnDestroy or Reflect calls the base
// version first.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace game {

template <class T>
class Singleton : public eng::Behaviour {
public:
    static T* Ins() { return instance; }

    // Set in the scene: the object survives scene unloads.
    bool needDontDestroy = false;

    void Reflect(eng::Reflector& r) override { r.Field("needDontDestroy", needDontDestroy); }

protected:
    void Awake() override {
        instance = static_cast<T*>(this);
        if (needDontDestroy) gameObject().DontDestroyOnLoad();
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    inline static T* instance = nullptr;
};

}  // namespace game
