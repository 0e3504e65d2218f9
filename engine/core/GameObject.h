/*
 * Keeps the transform inside the object and owns the components, so both go when the object goes.
 * Component lookups use dynamic_cast, so asking for a base class also finds derived ones, and they
 * skip components marked destroyed. Transform, World and Scene are friends because the tree links
 * and flags are private.
 */
#pragma once
// A named object in a scene: a transform, a layer, an activation flag and
// components. Objects are made with Create and removed with Destroy, which
// takes effect at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

class GameObject {
public:
    // A root of the active scene when parent is null.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    static void Destroy(GameObject* object);
    // Search the loaded scenes' roots: "Canvas/Popup/ShopUI".
    static GameObject* Find(std::string_view path);

    ~GameObject();
    // Not copyable: transform_ points to its own object, and children point to that transform.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    // Find and Path read the name on each call, so a rename takes effect at once.
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    // Children are left alone; they copy the layer only when created.
    void SetLayer(int layer) { layer_ = layer; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Handle handle() const { return handle_; }
    Scene* scene() const;
    bool isDestroying() const { return destroying_; }
    // "Canvas/Popup/ShopUI" from its scene root.
    std::string Path() const;

    void SetActive(bool active);
    // The object's own switch, which can be on while an inactive ancestor keeps
    // activeInHierarchy() false.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    // Moves the object (a root) into the scene that survives unloads.
    void DontDestroyOnLoad();

    // T's constructor runs before the owner is set, so it cannot use the object yet. On an active
    // object the component may already have woken on return.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        AttachComponent(std::move(owned));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> component);

    // The first match in the order of adding, or null.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    // Depth first, starting with this object. Unless includeInactive is set, an inactive object
    // hides its whole subtree.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Starts at this object and ignores active flags.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Transform;
    friend class World;
    friend class Scene;
    // Private, so new objects go through Create, which links them into the tree.
    GameObject(std::string name, Handle handle);

    // Appends to one shared list, parents before their children.
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (Transform* c : transform_.children()) c->gameObject().CollectInChildren<T>(out, includeInactive);
    }

    void RefreshActiveInHierarchy();
    void SetHierarchyActive(bool active);
    void OnParentChanging();
    void OnParentChanged();
    void OnSiblingOrderChanged() {}
    int RootIndex() const;
    void SetRootIndex(int index);

    std::string name_;
    int layer_ = 0;
    Handle handle_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* rootScene_ = nullptr;  // set while the object is a root
    bool activeSelf_ = true;
    // Cached: activeSelf_ and the parent's value together, refreshed when either changes.
    bool activeInHierarchy_ = true;
    // While set on a root, Find passes over it.
    bool destroying_ = false;
};

}  // namespace eng
