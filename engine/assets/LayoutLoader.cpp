/*
 * Builds GameObject trees from parsed layout, prefab and scene JSON. An entry point opens a
 * FileScope for its file, builds nodes recursively and ends in Finish. BuildNode makes the object,
 * or has BuildPrefab build it from another file, and ApplyNode then lays the node's keys over it.
 * ReadComponent reads a component's plain values at once and queues it in reads_, and Finish reads
 * it again for references when the whole tree is there to search. Errors gather in errors_ while
 * building goes on, so one load can report several, and a single one makes Finish discard the
 * tree.
 */
#include "engine/assets/LayoutLoader.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace eng {
namespace {

using nlohmann::json;
using Pass = JsonReadReflector::Pass;

// The canvas registers it; the loader knows it only by name.
constexpr const char* kRectTypeName = "RectTransform";

// "prefabs/world/Pet.json" -> "Pet"
std::string Stem(const std::string& file) {
    size_t slash = file.rfind('/');
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    // Only a ".json" at the very end goes, so "ui/a.b.json" gives "a.b".
    if (name.ends_with(".json")) name.resize(name.size() - 5);
    return name;
}

// The nth component of that registered type on the object, or null.
Component* FindComponent(GameObject& object, const std::string& typeName, int nth) {
    // nth counts down only on a type match, because && stops early. With Image, Text, Image and
    // nth 1, the first Image takes nth to 0, Text leaves it alone and the second Image is
    // returned.
    for (auto& c : object.components())
        if (typeName == c->TypeName() && nth-- == 0) return c.get();
    return nullptr;
}

}  // namespace

GameObject* LayoutLoader::Instantiate(const std::string& file, const json& layout, Transform* parent,
                                      std::string* error) {
    LayoutLoader loader;
    FileScope& scope = loader.AddScope(file, false);
    loader.prefabStack_.push_back(file);
    // The empty key path marks this node as the root of its file, which lets BuildNode fall back
    // to the file's name.
    GameObject* root = loader.BuildNode(layout, "", parent, scope, true);
    // Lookup starts from scope.roots, so they must be set before Finish resolves references.
    if (root) scope.roots = {root};
    // After a failed Finish the root has been handed to Destroy, so its pointer must not reach the
    // caller.
    return loader.Finish(error) ? root : nullptr;
}

bool LayoutLoader::LoadScene(const std::string& file, const json& scene, Scene& into, std::string* error) {
    LayoutLoader loader;
    FileScope& scope = loader.AddScope(file, true);
    // Roots made now (and in their Awake) belong to the scene being loaded.
    Scene* previous = SceneManager::GetActiveScene();
    SceneManager::SetActiveScene(&into);
    if (!scene.is_object()) {
        loader.AddError(scope, "", "expected {\"roots\": [node, ...]}");
    } else {
        JsonReadReflector reader(scene, "", scope.context, Pass::Values);
        // A scene object without "roots" is no error here: it loads as an empty scene.
        const json* roots = reader.Claim("roots");
        if (roots && !roots->is_array()) {
            reader.Error("roots", "expected a list of nodes");
        } else if (roots) {
            for (size_t i = 0; i < roots->size(); ++i) {
                std::string key = JsonReadReflector::Indexed("roots", i);
                // A root that fails to build is left out and the loop goes on, so errors in later
                // roots are reported as well.
                if (GameObject* o = loader.BuildNode((*roots)[i], key, nullptr, scope, true))
                    scope.roots.push_back(o);
            }
        }
        reader.ReportUnknownKeys();
    }
    // Finish activates the roots, so the previous scene may be put back only after it.
    bool ok = loader.Finish(error);
    SceneManager::SetActiveScene(previous);
    return ok;
}

LayoutLoader::FileScope& LayoutLoader::AddScope(const std::string& file, bool scene) {
    FileScope& scope = scopes_.emplace_back();
    scope.file = file;
    scope.scene = scene;
    scope.context.file = Assets::DisplayName(file);
    scope.context.errors = &errors_;
    // The lambda keeps a reference to this scope and to the loader, so neither may move while
    // reads are pending. It looks at scope.roots when called, so it can be set up before there are
    // roots.
    scope.context.find = [this, &scope](std::string_view path) { return Lookup(scope, path); };
    return scope;
}

void LayoutLoader::AddError(const FileScope& scope, const std::string& keyPath, const std::string& message) {
    errors_.push_back(scope.context.file + ": " + (keyPath.empty() ? "" : keyPath + ": ") + message);
}

// Finds the node for a reference path, or null. Roots are stored after their build, so a file
// whose root failed has none and its references do not resolve.
GameObject* LayoutLoader::Lookup(const FileScope& scope, std::string_view path) const {
    if (scope.roots.empty()) return nullptr;
    GameObject* root = scope.roots.front();
    if (scope.scene) {
        // A scene has several roots: the first name picks one.
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        // "Canvas/Popup" picks the root Canvas and leaves "Popup" to search for below it; "Canvas"
        // alone leaves an empty path. An empty first name matches no root, so a bare "@" finds
        // nothing in a scene. Of two roots with the same name, the earlier one wins.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        auto it = std::find_if(scope.roots.begin(), scope.roots.end(),
                               [&](GameObject* r) { return !first.empty() && r->name() == first; });
        if (it == scope.roots.end()) return nullptr;
        root = *it;
    }
    Transform* t = root->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

// The pointer leads into roots_, so it holds only until another root is added. Null means the
// object is an inner node.
LayoutLoader::Root* LayoutLoader::FindRoot(const GameObject& object) {
    for (Root& r : roots_)
        if (r.object == &object) return &r;
    return nullptr;
}

// Builds one node and, through ApplyNode, its subtree. Returns null after recording an error.
// outermost is true for a node that Finish has to activate or destroy itself, and is passed on
// through a prefab to the object really created.
GameObject* LayoutLoader::BuildNode(const json& node, const std::string& keyPath, Transform* parent,
                                    FileScope& scope, bool outermost) {
    if (!node.is_object()) {
        AddError(scope, keyPath, "expected a node object");
        return nullptr;
    }
    // BuildPrefab and ApplyNode share this reader, so the keys they claim add up. Unknown keys can
    // therefore be reported only after both are done.
    JsonReadReflector reader(node, keyPath, scope.context, Pass::Values);
    bool instance = reader.Claim("prefab") != nullptr;
    GameObject* object = nullptr;
    if (instance) {
        // The prefab's own JSON is fully applied when this returns, so this node's keys come
        // second and override it.
        object = BuildPrefab(reader, parent, outermost);
    } else {
        // Nodes listed in a scene have key paths such as "roots[0]" and children have
        // "children[0]", so neither gets a default name.
        bool layoutRoot = keyPath.empty() && !scope.scene;
        std::string name = layoutRoot ? Stem(scope.file) : "";
        reader.Field("name", name);
        if (name.empty()) {
            // A name of the wrong type was reported already.
            if (!node.contains("name") || node["name"].is_string())
                reader.Error("name", "a node needs a name");
            return nullptr;
        }
        object = GameObject::Create(name, parent);
        if (outermost) {
            // Inactive while it is built: no Awake before every field is set.
            object->SetActive(false);
            roots_.push_back({object, true});
        }
    }
    if (!object) return nullptr;
    ApplyNode(*object, reader, scope, instance);
    reader.ReportUnknownKeys();
    return object;
}

GameObject* LayoutLoader::BuildPrefab(JsonReadReflector& node, Transform* parent, bool outermost) {
    // The error count shows whether Field has already complained about the value. Only a reference
    // left empty without an error is reported here.
    size_t errorsBefore = errors_.size();
    AssetRef ref{AssetKind::Prefab, ""};
    node.Field("prefab", ref, AssetKind::Prefab);
    if (ref.empty()) {
        if (errors_.size() == errorsBefore) node.Error("prefab", "expected \"prefab:...\"");
        return nullptr;
    }
    std::string file = *Assets::FileOf("prefab:" + ref.name);
    // The stack holds just the files now being built, one inside the other. If A holds B and B
    // holds A, the stack is A, B when A turns up again and is refused; two instances of B side by
    // side are fine, as the first has been popped.
    if (std::find(prefabStack_.begin(), prefabStack_.end(), file) != prefabStack_.end()) {
        node.Error("prefab", "prefab \"" + ref.name + "\" includes itself");
        return nullptr;
    }
    std::string message;
    auto document = Assets::LoadContentJson(file, &message);
    if (!document) {
        errors_.push_back(message);
        return nullptr;
    }
    // The queued reads hold raw pointers into this document and Finish follows them long after
    // this call has returned.
    documents_.push_back(document);
    // A scope of its own makes "@" inside the prefab mean the prefab's root, not the root of the
    // file that uses it.
    FileScope& scope = AddScope(file, false);
    prefabStack_.push_back(file);
    GameObject* object = BuildNode(*document, "", parent, scope, outermost);
    // Popped before the null check, so a failed build does not leave the file on the stack.
    prefabStack_.pop_back();
    if (!object) return nullptr;
    scope.roots = {object};
    // Starting from the prefab's name keeps it when the instance gives none. Renaming does not
    // disturb the prefab's own references, since outside a scene Lookup never compares the root's
    // name.
    std::string name = object->name();
    node.Field("name", name);
    object->SetName(name);
    return object;
}

// Runs more than once on a prefab instance's object: for the prefab's root node, then for the node
// that places it. Fields start from the object's present values, so an absent key keeps what the
// earlier run set.
void LayoutLoader::ApplyNode(GameObject& object, JsonReadReflector& node, FileScope& scope, bool instance) {
    Root* root = FindRoot(object);
    // An outermost root is held inactive during the build, so activeSelf would give false; the
    // state it should end with is kept in its Root entry.
    bool active = root ? root->active : object.activeSelf();
    node.Field("active", active);
    // Outermost roots stay inactive until Finish; inner nodes take theirs now.
    if (root)
        root->active = active;
    else
        object.SetActive(active);
    int layer = object.layer();
    node.Field("layer", layer);
    object.SetLayer(layer);
    // Both keys are claimed before either is applied, so neither is also reported as unknown when
    // the pair is refused.
    bool hasTransform = node.Claim("transform") != nullptr;
    bool hasRect = node.Claim("rect") != nullptr;
    if (hasTransform && hasRect) node.Error("rect", "a node has a transform or a rect, not both");
    if (hasTransform) ApplyTransform(object, node, scope);
    if (hasRect) ApplyRect(object, node, scope, instance);
    ApplyComponents(object, node, scope, instance);
    ApplyChildren(object, node, scope);
}

void LayoutLoader::ApplyTransform(GameObject& object, JsonReadReflector& node, const FileScope& scope) {
    // The caller has checked that the key is present, so Claim is not null here.
    const json& value = *node.Claim("transform");
    if (!value.is_object()) {
        node.Error("transform", "expected {\"position\", \"rotation\", \"scale\"}");
        return;
    }
    JsonReadReflector reader(value, node.PathOf("transform"), scope.context, Pass::Values);
    Transform& t = object.transform();
    // Reading over the current values lets {"position": [1, 2, 3]} leave rotation and scale as
    // they were.
    Vec3 position = t.localPosition(), rotation = t.localEulerAngles(), scale = t.localScale();
    reader.Field("position", position);
    reader.Field("rotation", rotation);
    reader.Field("scale", scale);
    reader.ReportUnknownKeys();
    t.SetLocalPosition(position);
    t.SetLocalEulerAngles(rotation);
    t.SetLocalScale(scale);
}

void LayoutLoader::ApplyRect(GameObject& object, JsonReadReflector& node, const FileScope& scope,
                             bool instance) {
    const json& value = *node.Claim("rect");
    if (!value.is_object()) {
        node.Error("rect", "expected an object of rect transform fields");
        return;
    }
    // An instance changes the rect its prefab already has, and gets a new one only if there is
    // none.
    Component* rect = instance ? FindComponent(object, kRectTypeName, 0) : nullptr;
    if (!rect) rect = ComponentRegistry::Create(kRectTypeName, object);
    if (!rect) {
        node.Error("rect", std::string("no component type ") + kRectTypeName + " is registered");
        return;
    }
    ReadComponent(*rect, value, node.PathOf("rect"), scope, false);
}

void LayoutLoader::ApplyComponents(GameObject& object, JsonReadReflector& node, const FileScope& scope,
                                   bool instance) {
    const json* list = node.Claim("components");
    if (!list) return;
    if (!list->is_array()) {
        node.Error("components", "expected a list of components");
        return;
    }
    std::vector<std::string> typesSeen;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        std::string key = JsonReadReflector::Indexed("components", i);
        // find is used only on an object, and the test below checks is_object first, so type is
        // not dereferenced for any other value.
        auto type = entry.is_object() ? entry.find("type") : entry.end();
        if (!entry.is_object() || type == entry.end() || !type->is_string()) {
            node.Error(key, "expected {\"type\": \"<component type>\", <field>: <value>, ...}");
            continue;
        }
        std::string typeName = type->get<std::string>();
        // On a prefab instance the nth entry of a type sets the nth such component.
        int nth = static_cast<int>(std::count(typesSeen.begin(), typesSeen.end(), typeName));
        typesSeen.push_back(typeName);
        Component* component = instance ? FindComponent(object, typeName, nth) : nullptr;
        if (!component) component = ComponentRegistry::Create(typeName, object);
        if (!component) {
            node.Error(key + ".type", "unknown component type \"" + typeName + "\"");
            continue;
        }
        ReadComponent(*component, entry, node.PathOf(key), scope, true);
    }
}

void LayoutLoader::ApplyChildren(GameObject& object, JsonReadReflector& node, FileScope& scope) {
    const json* list = node.Claim("children");
    if (!list) return;
    if (!list->is_array()) {
        node.Error("children", "expected a list of nodes");
        return;
    }
    // Failed children are already in errors_, so the result is not needed. The scope is that of
    // the file listing them, so children added to an instance resolve "@" from that file's root,
    // not the prefab's.
    for (size_t i = 0; i < list->size(); ++i)
        BuildNode((*list)[i], node.PathOf(JsonReadReflector::Indexed("children", i)), &object.transform(),
                  scope, false);
}

void LayoutLoader::ReadComponent(Component& component, const json& object, const std::string& keyPath,
                                 const FileScope& scope, bool entry) {
    JsonReadReflector reader(object, keyPath, scope.context, Pass::Values);
    if (entry) {
        // Claimed so that it is not reported as unknown; the caller has already used its value.
        reader.Claim("type");
        bool enabled = component.enabled();
        reader.Field("enabled", enabled);
        component.SetEnabled(enabled);
    }
    component.Reflect(reader);
    reader.ReportUnknownKeys();
    // An overridden prefab component is queued twice, first with the prefab's JSON and then with
    // the instance's. Finish keeps this order, so the instance's references win, and each entry
    // resolves in the scope of its own file.
    reads_.push_back({&component, &object, keyPath, &scope});
}

bool LayoutLoader::Finish(std::string* error) {
    // Runs even after errors, so unresolved references are reported along with them. Unknown keys
    // were dealt with in the Values pass.
    for (const PendingRead& read : reads_) {
        JsonReadReflector reader(*read.object, read.keyPath, read.scope->context, Pass::References);
        read.component->Reflect(reader);
    }
    if (errors_.empty()) {
        // Waits until the references of the whole build are set, because activating one root can
        // run code that looks at another.
        for (Root& root : roots_) root.object->SetActive(root.active);
        return true;
    }
    std::string all;
    for (const std::string& e : errors_) {
        Log::Error(e);
        all += (all.empty() ? "" : "\n") + e;
    }
    if (error) *error = all;
    for (Root& root : roots_) {
        // Off its parent now, so nobody finds the half-built tree before it goes.
        root.object->transform().SetParent(nullptr);
        GameObject::Destroy(root.object);
    }
    return false;
}

}  // namespace eng
