#pragma once
// Content by name. Asset paths map onto files under the content root:
//   "Data/<name>"   -> data/<name>.json
//   "UI/<id>"       -> ui/<id>.json
//   "prefab:<path>" -> prefabs/<path>.json
//   any other name  -> scenes/<name>.json
// Everything is read through SDL_RWops, so an Android package can hold it.
// Layouts, prefabs and scenes are built by LayoutLoader (see its header for
// the node format).
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace eng {

class GameObject;
class Scene;
class Transform;

class Assets {
  public:
    using Resolver = std::function<bool(const std::string& name)>;
    using ScreenPointProvider = std::function<std::optional<Vec2>(GameObject&)>;

    // Installs the scene loader. Call once at start-up.
    static void Init();
    // Back to the defaults: the build's content folder, no cache, no
    // resolvers but the prefab one, no screen points.
    static void Reset();

    static void SetContentRoot(std::string root);
    static const std::string& ContentRoot();

    // "UI/CleanUI" -> "ui/CleanUI.json" (relative to the content root);
    // nullopt for names that are no file ("sprite:...", "").
    static std::optional<std::string> FileOf(const std::string& assetPath);
    // How errors name a file: "content/ui/CleanUI.json".
    static std::string DisplayName(const std::string& relativeFile);

    static std::optional<std::string> ReadText(const std::string& assetPath);
    static std::optional<std::string> ReadContentFile(const std::string& relativeFile);
    static bool ContentFileExists(const std::string& relativeFile);
    // Parsed once and cached. Null with a message naming the file on failure
    // (not logged: the caller knows what the file was for).
    static std::shared_ptr<const nlohmann::json> LoadJson(const std::string& assetPath,
                                                          std::string* error = nullptr);
    static std::shared_ptr<const nlohmann::json> LoadContentJson(const std::string& relativeFile,
                                                                 std::string* error = nullptr);
    static void ClearCache();

    // Modules tell the loader which names of their kind exist. Prefabs are
    // checked by file existence unless replaced.
    static void SetResolver(AssetKind kind, Resolver resolver);
    // Empty when the asset exists, else why not ("missing sprite \"x\"").
    static std::string CheckAsset(const AssetRef& ref);

    // A fresh tree under parent from "UI/<id>" or "prefab:<path>". Null on
    // error; the error is logged and, when asked for, returned.
    static GameObject* InstantiateLayout(const std::string& assetPath, Transform* parent,
                                         std::string* error = nullptr);
    static GameObject* Instantiate(const AssetRef& prefab, Transform* parent);
    static bool LoadSceneInto(const std::string& name, Scene& into);

    // The node encoding of the `dump` event, children included.
    static nlohmann::json Dump(GameObject& object);
    // Where a node's point is on screen (the canvas provides it).
    static void SetScreenPointProvider(ScreenPointProvider provider);
};

}  // namespace eng
