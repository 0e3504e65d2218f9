/*
 * Owns the scenes, tracks which one is active and queues background loads. Direct and background
 * loads both go through Build, which makes an empty scene and has the installed loader fill it.
 * Unloading takes a scene off the list at once, but the scene itself stays until ReleaseUnloaded
 * finds it without roots.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> op;
    int framesWaited = 0;
};

struct SceneState {
    // Held by pointer, so a Scene* given out stays good when the list grows.
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    Scene* dontDestroy = nullptr;
    SceneManager::Loader loader;
    std::vector<PendingLoad> pending;
    std::vector<std::unique_ptr<Scene>> unloaded;
};

SceneState& State() {
    static SceneState s;
    return s;
}

}  // namespace

void SceneManager::SetLoader(Loader loader) { State().loader = std::move(loader); }

Scene* SceneManager::CreateScene(const std::string& name) {
    auto& s = State();
    s.scenes.push_back(std::make_unique<Scene>(name));
    Scene* scene = s.scenes.back().get();
    if (!s.active) s.active = scene;
    return scene;
}

// With no active scene, one named Untitled is created, so the result is not null.
Scene* SceneManager::GetActiveScene() {
    auto& s = State();
    if (!s.active) s.active = CreateScene("Untitled");
    return s.active;
}

void SceneManager::SetActiveScene(Scene* scene) { State().active = scene; }

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& sc : State().scenes)
        if (sc->name() == name) return sc.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& sc : State().scenes) out.push_back(sc.get());
    return out;
}

Scene* SceneManager::DontDestroyScene() {
    auto& s = State();
    if (!s.dontDestroy) {
        // The new scene becomes the active one only when there was none before.
        Scene* previousActive = s.active;
        s.dontDestroy = CreateScene("DontDestroyOnLoad");
        s.active = previousActive ? previousActive : s.dontDestroy;
    }
    return s.dontDestroy;
}

Scene* SceneManager::Build(const std::string& name) {
    auto& s = State();
    if (!s.loader) {
        Log::Error("No scene loader is installed; cannot load scene " + name);
        return nullptr;
    }
    // This may itself create the Untitled scene, which is then the one made active again after the
    // load.
    Scene* previous = GetActiveScene();
    Scene* scene = CreateScene(name);
    // Roots made while the scene builds belong to it.
    s.active = scene;
    bool ok = s.loader(name, *scene);
    // A different choice the loader made with SetActiveScene is overridden here.
    s.active = previous == scene ? scene : previous;
    if (!ok) {
        Log::Error("Scene " + name + " failed to load");
        UnloadScene(name);
        return nullptr;
    }
    return scene;
}

Scene* SceneManager::LoadSceneAdditive(const std::string& name) { return Build(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    State().pending.push_back({name, op});
    return op;
}

void SceneManager::Update() {
    auto& pending = State().pending;
    // A background load reads on one frame and builds on the next, so callers
    // polling isDone always see it take several frames.
    std::vector<PendingLoad> ready;
    for (auto& p : pending) {
        ++p.framesWaited;
        // Reads 0.45 after the first Update; the second sets 0.9, builds the scene in the same
        // call and ends at 1.
        p.op->progress = 0.45f * p.framesWaited;
        if (p.framesWaited >= 2) ready.push_back(p);
    }
    // Taken out before any Build, since a loader may queue further loads and so change the list;
    // those start their count in a later Update.
    std::erase_if(pending, [](const PendingLoad& p) { return p.framesWaited >= 2; });
    for (auto& p : ready) {
        Scene* scene = Build(p.name);
        // A failed load is done too, so callers look at failed once isDone is true.
        p.op->failed = scene == nullptr;
        p.op->progress = 1;
        p.op->isDone = true;
    }
}

bool SceneManager::UnloadScene(const std::string& name) {
    auto& s = State();
    auto it = std::find_if(s.scenes.begin(), s.scenes.end(),
                           [&](const std::unique_ptr<Scene>& sc) { return sc->name() == name; });
    if (it == s.scenes.end()) {
        Log::Warning("Cannot unload scene " + name + ": it is not loaded");
        return false;
    }
    Scene* scene = it->get();
    // Its objects go at the end of the frame, as every destroy does, so a
    // routine of the scene that unloads it finishes its step safely. The
    // scene itself is kept (unlisted) until then because they point to it.
    for (GameObject* root : std::vector<GameObject*>(scene->roots())) GameObject::Destroy(root);
    if (s.active == scene) s.active = nullptr;
    // Ownership moves before the erase, which would otherwise delete the scene while its objects
    // still point to it.
    s.unloaded.push_back(std::move(*it));
    s.scenes.erase(it);
    // The oldest listed scene takes over; with none left, GetActiveScene makes one when asked.
    if (!s.active && !s.scenes.empty()) s.active = s.scenes.front().get();
    return true;
}

// The loader stays installed. Queued loads are dropped, so an operation still held by a caller
// does not become done.
void SceneManager::Reset() {
    auto& s = State();
    s.scenes.clear();
    s.active = nullptr;
    s.dontDestroy = nullptr;
    s.pending.clear();
    s.unloaded.clear();
}

void SceneManager::ReleaseUnloaded() {
    auto& s = State();
    std::erase_if(s.unloaded, [](const std::unique_ptr<Scene>& sc) { return sc->roots().empty(); });
}

}  // namespace eng
