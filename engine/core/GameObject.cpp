/*
 * Links objects into the scene tree and keeps their active state up to date. A root sits in its
 * scene's roots_ and points back through rootScene_; a child sits in its parent's children_ and
 * has no rootScene_. On a parent change, OnParentChanging has to run before the new parent is set
 * and OnParentChanged after it. Changes of activity go through RefreshActiveInHierarchy, which
 * descends only where the result flips.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(std::string name, Handle handle)
    : name_(std::move(name)), handle_(handle), transform_(this) {}

GameObject::~GameObject() = default;

// Without a parent there must be an active scene. A child copies its parent's layer and activity
// directly, as it has no components to notify yet.
GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto* o = new GameObject(std::move(name), ObjectHandles().Allocate());
    if (parent) {
        o->transform_.parent_ = parent;
        parent->children_.push_back(&o->transform_);
        o->layer_ = parent->gameObject().layer_;
        o->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    } else {
        Scene* scene = SceneManager::GetActiveScene();
        o->rootScene_ = scene;
        scene->roots_.push_back(o);
    }
    return o;
}

void GameObject::Destroy(GameObject* object) {
    if (object) World::QueueDestroy(object);
}

// Leading slashes are dropped. If the rest of the path is not below one matching root, the search
// goes on to later roots of that name.
GameObject* GameObject::Find(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    // Without a slash, npos + 1 would wrap to 0 and make rest the whole path.
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* root : s->roots())
            if (!root->destroying_ && root->name_ == rootName) {
                Transform* t = rest.empty() ? &root->transform_ : root->transform_.Find(rest);
                if (t) return &t->gameObject();
            }
    return nullptr;
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->transform_.parent()) o = &o->transform_.parent()->gameObject();
    return o->rootScene_;
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) path = t->gameObject().name_ + "/" + path;
    return path;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner and list entry come before the refresh, so a component waking there can already
    // reach its object.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    // Awake now on an active object; an inactive one wakes on first activation.
    raw->RefreshEnabledState();
    return raw;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    bool parentActive = !transform_.parent() || transform_.parent()->gameObject().activeInHierarchy_;
    bool now = activeSelf_ && parentActive;
    if (now != activeInHierarchy_) SetHierarchyActive(now);
}

void GameObject::SetHierarchyActive(bool active) {
    // Set first, because the children below read this flag from their parent.
    activeInHierarchy_ = active;
    // Components may add components or children while we notify them.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!active) {
            // Reactivation does not restart what is stopped here.
            RoutineScheduler::StopAllOf(c);
            DelayedCalls::CancelAllOf(c);
        }
        c->RefreshEnabledState();
    }
    std::vector<Transform*> children = transform_.children();
    for (Transform* child : children) child->gameObject().RefreshActiveInHierarchy();
}

// rootScene_ stays set, so OnParentChanged can put a root that remains one back into its scene.
void GameObject::OnParentChanging() {
    if (rootScene_) {
        auto& roots = rootScene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    }
}

void GameObject::OnParentChanged() {
    if (!transform_.parent()) {
        // A detached child has no rootScene_ and joins the active scene, whichever scene its old
        // parent was in.
        Scene* scene = rootScene_ ? rootScene_ : SceneManager::GetActiveScene();
        rootScene_ = scene;
        scene->roots_.push_back(this);
    } else {
        rootScene_ = nullptr;
    }
    RefreshActiveInHierarchy();
}

int GameObject::RootIndex() const {
    if (!rootScene_) return 0;
    auto& roots = rootScene_->roots_;
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void GameObject::SetRootIndex(int index) {
    if (!rootScene_) return;
    auto& roots = rootScene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    // The index counts without this object: moving A to 2 in A, B, C gives B, C, A, and so does 9.
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, this);
}

// Called on a child, it moves the whole tree by its root; descendants need no change because
// scene() climbs to the root.
void GameObject::DontDestroyOnLoad() {
    GameObject* root = this;
    while (root->transform_.parent()) root = &root->transform_.parent()->gameObject();
    Scene* target = SceneManager::DontDestroyScene();
    if (root->rootScene_ == target) return;
    if (root->rootScene_) {
        auto& roots = root->rootScene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
    }
    root->rootScene_ = target;
    target->roots_.push_back(root);
}

}  // namespace eng
