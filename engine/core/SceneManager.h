#pragma once
// Scenes are loaded by name (additively, at once or over several frames)
// through a loader the asset layer installs, and unloaded by name, which
// destroys their objects.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace eng {

struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
    bool failed = false;
};

class SceneManager {
public:
    using Loader = std::function<bool(const std::string& name, Scene& into)>;
    static void SetLoader(Loader loader);

    static Scene* CreateScene(const std::string& name);
    static Scene* GetActiveScene();
    static void SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static std::vector<Scene*> LoadedScenes();
    // The scene of objects that survive unloads.
    static Scene* DontDestroyScene();

    // Builds the scene now, added to what is loaded. Null (logged) on failure.
    static Scene* LoadSceneAdditive(const std::string& name);
    // Builds it over the next frames; isDone turns true once it is in.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static bool UnloadScene(const std::string& name);

    static void Update();  // advances background loads; frame step 4
    static void ReleaseUnloaded();  // after the end-of-frame destroys
    static void Reset();

private:
    static Scene* Build(const std::string& name);
};

}  // namespace eng
