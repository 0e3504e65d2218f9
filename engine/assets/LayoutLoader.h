#pragma once
// Builds screens (content/ui), prefabs (content/prefabs) and scenes
// (content/scenes) from JSON.
//
// A layout file is one node; a scene file is {"roots": [node, ...]}. A node:
//
//   { "name": "CleanUI",              required, except on a layout's root
//                                     (which defaults to the file's name)
//     "active": true,                 default true
//     "layer": 5,                     default: the parent's layer
//     "transform": {"position": [x,y,z], "rotation": [x,y,z], "scale": [x,y,z]},
//     "rect": {"anchorMin": [0,0], "anchorMax": [1,1], "pivot": [0.5,0.5],
//              "anchoredPosition": [0,0], "sizeDelta": [0,0]},
//                                     a RectTransform component; a node has
//                                     a transform or a rect, not both
//     "components": [ {"type": "Image", "enabled": true, <field>: <value>, ...} ],
//     "children": [ node, ... ] }
//
// Or a prefab instance: {"prefab": "prefab:world/Pet", ...} with any of the
// keys above as overrides: name/active/layer/transform replace the prefab
// root's; "rect" and each "components" entry set fields on the root's
// component of that type (added when the root has none); "children" are
// added after the prefab's own.
//
// Field values: numbers, strings, booleans, [x, y] / [x, y, z], colours as
// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)], enums by name, lists, and
// references, null meaning none:
//   "@"                 the root of the file's tree (in a scene, a path
//                       starts with a root's name: "@Canvas/Popup")
//   "@Top/CloseBtn"     a node by child names from that root; "Slot[2]" is
//                       the third child named Slot
//   "@Pet:CharacterTargetUI"  the component of that type on the node
//   "sprite:panels/bath", "prefab:world/Pet", "clip:tap", "skeleton:cat"
// References resolve after the whole tree exists, within the file that
// holds them. Run-time state a component lists is not settable.
//
// Loading is strict: an unknown key, a wrong type, a missing asset or an
// unresolved reference is an error naming the file and the key path
// ("content/ui/CleanUI.json: children[2].components[0].CloseBtn: unresolved
// reference \"@Top/CloseBtn\""). Every error is logged and nothing built is
// kept. The tree is built inactive and activated last, so every Awake sees
// its fields and references already set.
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/JsonReadReflector.h"

namespace eng {

class Component;
class GameObject;
class Scene;
class Transform;

class LayoutLoader {
  public:
    // file is relative to the content root ("ui/CleanUI.json"). Null on error;
    // every error is logged and, when asked for, returned one a line.
    static GameObject* Instantiate(const std::string& file, const nlohmann::json& layout, Transform* parent,
                                   std::string* error = nullptr);
    // Builds the scene's roots into `into`. False on error (logged).
    static bool LoadScene(const std::string& file, const nlohmann::json& scene, Scene& into,
                          std::string* error = nullptr);

  private:
    // One file's part of the build: errors name it, references start from it.
    struct FileScope {
        std::string file;                // relative to the content root
        std::vector<GameObject*> roots;  // one for a layout, the scene's roots for a scene
        bool scene = false;
        ReadContext context;
    };
    // A component's JSON object, read again for references once the tree exists.
    struct PendingRead {
        Component* component;
        const nlohmann::json* object;
        std::string keyPath;
        const FileScope* scope;
    };
    struct Root {
        GameObject* object;
        bool active;
    };

    FileScope& AddScope(const std::string& file, bool scene);
    GameObject* Lookup(const FileScope& scope, std::string_view path) const;
    GameObject* BuildNode(const nlohmann::json& node, const std::string& keyPath, Transform* parent,
                          FileScope& scope, bool outermost);
    GameObject* BuildPrefab(JsonReadReflector& node, Transform* parent, bool outermost);
    void ApplyNode(GameObject& object, JsonReadReflector& node, FileScope& scope, bool instance);
    void ApplyTransform(GameObject& object, JsonReadReflector& node, const FileScope& scope);
    void ApplyRect(GameObject& object, JsonReadReflector& node, const FileScope& scope, bool instance);
    void ApplyComponents(GameObject& object, JsonReadReflector& node, const FileScope& scope, bool instance);
    void ApplyChildren(GameObject& object, JsonReadReflector& node, FileScope& scope);
    // entry: an item of "components" (with "type" and "enabled"), not a "rect".
    void ReadComponent(Component& component, const nlohmann::json& object, const std::string& keyPath,
                       const FileScope& scope, bool entry);
    Root* FindRoot(const GameObject& object);
    void AddError(const FileScope& scope, const std::string& keyPath, const std::string& message);
    // Resolves references, then activates the roots or, on any error, destroys them.
    bool Finish(std::string* error);

    std::vector<std::string> errors_;
    std::deque<FileScope> scopes_;          // stable addresses: reads point at them
    std::vector<std::string> prefabStack_;  // files being built, to catch a prefab holding itself
    std::vector<std::shared_ptr<const nlohmann::json>> documents_;  // keeps nested prefabs' JSON alive
    std::vector<PendingRead> reads_;
    std::vector<Root> roots_;  // built inactive; activated (or destroyed) by Finish
};

}  // namespace eng
