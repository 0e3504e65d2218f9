#pragma once
// Components live on a GameObject. Component has the activation hooks;
// Behaviour adds the per-frame hooks, enabling, timed routines and delayed
// calls. Lifecycle: Awake once (when created on an active object, else on its
// first activation), OnEnable/OnDisable on every activation change, Start
// before the first Update, OnDestroy at the deferred destroy.
#include <string>

#include "engine/core/Handle.h"

namespace eng {

class GameObject;
class Reflector;
class Transform;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    // The owning object's handle: the link for tweens and event handlers.
    Handle handle() const;
    // Registered type name (layouts, dump). Every registered component
    // declares `static constexpr const char* kTypeName` and overrides this.
    virtual const char* TypeName() const { return ""; }
    // Lists the component's fields once, in order (see Reflect.h).
    virtual void Reflect(Reflector&) {}

    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool destroyed_ = false;
    void RefreshEnabledState();
};

}  // namespace eng
