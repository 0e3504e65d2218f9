#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainQueue.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

struct WorldState {
    std::vector<Behaviour*> behaviours;  // creation order; null = removed
    std::vector<GameObject*> destroyQueue;
    int iterating = 0;
    bool needsCompact = false;
};

WorldState& State() {
    static WorldState s;
    return s;
}

void Compact() {
    WorldState& s = State();
    if (s.iterating > 0 || !s.needsCompact) return;
    std::erase(s.behaviours, nullptr);
    s.needsCompact = false;
}

template <class F>
void ForEachStarted(F&& f) {
    WorldState& s = State();
    ++s.iterating;
    size_t n = s.behaviours.size();  // behaviours made during the pass wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = s.behaviours[i];
        if (b && b->isActiveAndEnabled()) f(b);
    }
    --s.iterating;
    Compact();
}

}  // namespace

void World::Register(Behaviour* b) { State().behaviours.push_back(b); }

void World::Unregister(Behaviour* b) {
    WorldState& s = State();
    auto it = std::find(s.behaviours.begin(), s.behaviours.end(), b);
    if (it != s.behaviours.end()) {
        *it = nullptr;
        s.needsCompact = true;
    }
    Compact();
}

void World::RunFixedUpdate() {
    ForEachStarted([](Behaviour* b) {
        if (b->started_) b->FixedUpdate();
    });
}

void World::RunUpdate() {
    ForEachStarted([](Behaviour* b) {
        if (!b->started_) {
            b->started_ = true;
            b->Start();
            // Start may deactivate or destroy the object.
            if (!b->isActiveAndEnabled()) return;
        }
        b->Update();
    });
}

void World::RunLateUpdate() {
    ForEachStarted([](Behaviour* b) {
        if (b->started_) b->LateUpdate();
    });
}

void World::QueueDestroy(GameObject* o) {
    if (o->destroying_) return;
    // Marked now so lookups and updates skip it; torn down at the end of the frame.
    std::vector<GameObject*> stack{o};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->destroying_ = true;
        for (Transform* c : g->transform_.children()) stack.push_back(&c->gameObject());
    }
    State().destroyQueue.push_back(o);
}

void World::DestroyNow(GameObject* root) {
    // Every OnDisable of the subtree runs before any OnDestroy, and nothing is
    // freed until both are done, so components may still reach each other
    // (a field's label, a parent's manager) while they shut down.
    std::vector<GameObject*> subtree{root};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* c : subtree[i]->transform_.children()) subtree.push_back(&c->gameObject());
    for (GameObject* o : subtree)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            RoutineScheduler::StopAllOf(c);
            DelayedCalls::CancelAllOf(c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
        }
    for (GameObject* o : subtree)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->awoken_ && !c->destroyed_) c->OnDestroy();
            c->destroyed_ = true;
        }
    root->transform_.DetachFromParent();
    root->OnParentChanging();
    root->rootScene_ = nullptr;
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        ObjectHandles().Release(o->handle_);
        // Components go in reverse order of creation; they may still read the object.
        while (!o->components_.empty()) o->components_.pop_back();
        delete o;
    }
}

void World::FlushDestroys() {
    WorldState& s = State();
    // OnDestroy may destroy more objects; keep going until the queue is empty.
    while (!s.destroyQueue.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(s.destroyQueue);
        // A queued ancestor takes its queued descendants down with it; decide
        // before anything is deleted.
        std::vector<GameObject*> tops;
        for (GameObject* o : batch) {
            bool ancestorQueued = false;
            for (Transform* t = o->transform_.parent(); t && !ancestorQueued; t = t->parent())
                ancestorQueued = std::find(batch.begin(), batch.end(), &t->gameObject()) != batch.end();
            if (!ancestorQueued) tops.push_back(o);
        }
        for (GameObject* o : tops) DestroyNow(o);
    }
    SceneManager::ReleaseUnloaded();
}

void World::Reset() {
    for (Scene* scene : SceneManager::LoadedScenes())
        for (GameObject* root : std::vector<GameObject*>(scene->roots())) QueueDestroy(root);
    FlushDestroys();
    SceneManager::Reset();
    RoutineScheduler::Clear();
    DelayedCalls::Clear();
    MainQueue::Clear();
    Time::Reset();
}

}  // namespace eng
