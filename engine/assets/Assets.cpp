/*
 * Turns asset names into files under one content root, reads them through SDL, parses them as JSON
 * and passes the documents to LayoutLoader, which builds trees and scenes. A name goes through
 * FileOf to become a relative file, and LoadContentJson then answers from the cache or reads and
 * parses that file. Root, cache, existence checks and screen point provider live in one
 * process-wide state that the public calls share. Init hands LoadSceneInto to SceneManager, so
 * scene changes take the same path.
 */
#include "engine/assets/Assets.h"

#include <SDL_rwops.h>

#include <map>

#include "engine/assets/AssetRefText.h"
#include "engine/assets/LayoutLoader.h"
#include "engine/assets/NodeDump.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace eng {
namespace {

struct AssetsState {
    std::string root = PH_CONTENT_DIR;
    std::map<std::string, std::shared_ptr<const nlohmann::json>> cache;
    std::map<AssetKind, Assets::Resolver> resolvers;
    Assets::ScreenPointProvider screenPoint;
};

// The lambda reaches State() only when it is called later. Calling State() while building this
// value would re-enter the initialisation of its static, which is undefined behaviour.
AssetsState Defaults() {
    AssetsState s;
    s.resolvers[AssetKind::Prefab] = [](const std::string& name) {
        return Assets::ContentFileExists("prefabs/" + name + ".json");
    };
    return s;
}

AssetsState& State() {
    static AssetsState s = Defaults();
    return s;
}

// Adds a slash only where the root lacks one: "content" and "content/" both give
// "content/ui/A.json". An empty root leaves the path as it is.
std::string FullPath(const std::string& relativeFile) {
    const std::string& root = State().root;
    if (root.empty()) return relativeFile;
    return root.back() == '/' ? root + relativeFile : root + "/" + relativeFile;
}

// Refusing the empty name keeps "UI/" or "prefab:" from becoming a file called ".json".
std::optional<std::string> Under(const std::string& folder, std::string_view name) {
    if (name.empty()) return std::nullopt;
    return folder + "/" + std::string(name) + ".json";
}

bool IsLayoutFile(const std::string& relativeFile) {
    return relativeFile.starts_with("ui/") || relativeFile.starts_with("prefabs/");
}

// Returns null so that a caller can log, report and leave in one statement.
GameObject* Fail(const std::string& message, std::string* error) {
    Log::Error(message);
    if (error) *error = message;
    return nullptr;
}

}  // namespace

void Assets::Init() {
    SceneManager::SetLoader(&Assets::LoadSceneInto);
}

// Replaces the whole state, but leaves the loader that Init gave to SceneManager in place.
void Assets::Reset() {
    State() = Defaults();
}

void Assets::SetContentRoot(std::string root) {
    State().root = std::move(root);
    // Cache keys are relative to the root, so a document from the old root would otherwise answer
    // for the same name under the new one.
    ClearCache();
}

const std::string& Assets::ContentRoot() {
    return State().root;
}

// A known kind other than prefab is no file, while an unknown prefix does not parse as a reference
// and falls through: "foo:bar" becomes "scenes/foo:bar.json".
std::optional<std::string> Assets::FileOf(const std::string& assetPath) {
    std::string_view path = assetPath;
    if (path.starts_with("Data/")) return Under("data", path.substr(5));
    if (path.starts_with("UI/")) return Under("ui", path.substr(3));
    if (auto ref = ParseAssetRef(path)) {
        if (ref->kind == AssetKind::Prefab) return Under("prefabs", ref->name);
        return std::nullopt;
    }
    return Under("scenes", path);
}

std::string Assets::DisplayName(const std::string& relativeFile) {
    return "content/" + relativeFile;
}

std::optional<std::string> Assets::ReadText(const std::string& assetPath) {
    auto file = FileOf(assetPath);
    if (!file) return std::nullopt;
    return ReadContentFile(*file);
}

std::optional<std::string> Assets::ReadContentFile(const std::string& relativeFile) {
    SDL_RWops* rw = SDL_RWFromFile(FullPath(relativeFile).c_str(), "rb");
    if (!rw) return std::nullopt;
    std::string text;
    // Reads piece by piece until a read gives 0 bytes, so the size need not be known beforehand.
    char buffer[16384];
    size_t n;
    while ((n = SDL_RWread(rw, buffer, 1, sizeof buffer)) > 0) text.append(buffer, n);
    SDL_RWclose(rw);
    return text;
}

bool Assets::ContentFileExists(const std::string& relativeFile) {
    // A cached document counts as existing without a look at the disk, even if its file has gone
    // since; ClearCache ends that.
    if (State().cache.count(relativeFile)) return true;
    SDL_RWops* rw = SDL_RWFromFile(FullPath(relativeFile).c_str(), "rb");
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
}

std::shared_ptr<const nlohmann::json> Assets::LoadJson(const std::string& assetPath, std::string* error) {
    auto file = FileOf(assetPath);
    if (!file) {
        if (error) *error = "\"" + assetPath + "\" names no file";
        return nullptr;
    }
    return LoadContentJson(*file, error);
}

// Only a successful parse is cached, so a missing or broken file is tried again on the next call.
// Callers share ownership of the document and may keep it after ClearCache.
std::shared_ptr<const nlohmann::json> Assets::LoadContentJson(const std::string& relativeFile,
                                                              std::string* error) {
    auto& cache = State().cache;
    if (auto it = cache.find(relativeFile); it != cache.end()) return it->second;
    auto text = ReadContentFile(relativeFile);
    if (!text) {
        if (error) *error = DisplayName(relativeFile) + ": not found";
        return nullptr;
    }
    try {
        auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text));
        cache[relativeFile] = doc;
        return doc;
    } catch (const nlohmann::json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " tag.
        std::string what = e.what();
        // The tag ends in "] ", two characters, hence the + 2; a message without it is passed on
        // whole.
        size_t tagEnd = what.find("] ");
        if (error)
            *error = DisplayName(relativeFile) + ": " +
                     (tagEnd == std::string::npos ? what : what.substr(tagEnd + 2));
        return nullptr;
    }
}

void Assets::ClearCache() {
    State().cache.clear();
}

void Assets::SetResolver(AssetKind kind, Resolver resolver) {
    State().resolvers[kind] = std::move(resolver);
}

std::string Assets::CheckAsset(const AssetRef& ref) {
    auto& resolvers = State().resolvers;
    auto it = resolvers.find(ref.kind);
    // An empty function counts as no resolver, since calling one would throw.
    if (it == resolvers.end() || !it->second)
        return std::string("no resolver for ") + AssetKindName(ref.kind) + " assets is registered";
    if (!it->second(ref.name))
        return std::string("missing ") + AssetKindName(ref.kind) + " \"" + ref.name + "\"";
    return {};
}

// Data and scene files are refused before anything is read. The local doc keeps the document alive
// while the tree is built, even if the cache is cleared meanwhile.
GameObject* Assets::InstantiateLayout(const std::string& assetPath, Transform* parent, std::string* error) {
    auto file = FileOf(assetPath);
    if (!file || !IsLayoutFile(*file))
        return Fail("\"" + assetPath + "\" is not a screen layout (UI/...) or a prefab (prefab:...)", error);
    std::string message;
    auto doc = LoadContentJson(*file, &message);
    if (!doc) return Fail(message, error);
    return LayoutLoader::Instantiate(*file, *doc, parent, error);
}

GameObject* Assets::Instantiate(const AssetRef& prefab, Transform* parent) {
    if (prefab.kind != AssetKind::Prefab)
        return Fail(std::string("Cannot instantiate ") + AssetKindName(prefab.kind) + " \"" + prefab.name +
                        "\": only prefabs can be instantiated",
                    nullptr);
    // Puts the prefix back so that FileOf can map the name: "world/Pet" ends up as
    // "prefabs/world/Pet.json".
    return InstantiateLayout("prefab:" + prefab.name, parent);
}

bool Assets::LoadSceneInto(const std::string& name, Scene& into) {
    auto file = FileOf(name);
    // Names such as "UI/Shop" or "prefab:Pet" map to other folders and are refused here, as is the
    // empty name.
    if (!file || !file->starts_with("scenes/")) {
        Fail("\"" + name + "\" is not a scene name", nullptr);
        return false;
    }
    std::string message;
    auto doc = LoadContentJson(*file, &message);
    if (!doc) {
        Fail(message, nullptr);
        return false;
    }
    return LayoutLoader::LoadScene(*file, *doc, into);
}

nlohmann::json Assets::Dump(GameObject& object) {
    return NodeDump::Node(object, State().screenPoint);
}

void Assets::SetScreenPointProvider(ScreenPointProvider provider) {
    State().screenPoint = std::move(provider);
}

}  // namespace eng
