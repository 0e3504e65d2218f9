/*
 * Loads skeleton files on first request and answers later requests from one process-wide map until
 * SetFolder or Clear empties it. Ownership is shared, so data already handed out outlives its
 * entry in the map.
 */
#include "engine/skeleton/SkeletonCache.h"

#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonJson.h"

namespace eng {
namespace {

struct CacheState {
    std::string folder = std::string(PH_CONTENT_DIR) + "/skeletons";
    std::map<std::string, std::shared_ptr<const SkeletonData>> loaded;  // null = failed before
};

CacheState& S() {
    static CacheState s;
    return s;
}

// "pets/cat" passes; an empty name, a leading slash or ".." anywhere, even in "a..b", is refused.
bool SafeName(const std::string& name) {
    return !name.empty() && name.find("..") == std::string::npos && name.front() != '/';
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonCache::Get(const std::string& name) {
    auto& s = S();
    if (auto it = s.loaded.find(name); it != s.loaded.end()) return it->second;
    std::shared_ptr<const SkeletonData> data;
    if (!SafeName(name)) {
        Log::Error("Skeleton '" + name + "': not a valid skeleton name");
    } else {
        SkeletonLoadResult r = SkeletonJson::LoadFile(s.folder + "/" + name + ".json");
        if (r) {
            data = r.data;
        } else {
            Log::Error("Skeleton '" + name + "': " + r.error);
        }
    }
    // Failures are stored as well, so a file added or mended later is noticed only after Clear or
    // SetFolder.
    s.loaded[name] = data;
    return data;
}

// Checks presence only: Get can still return null for a malformed file.
bool SkeletonCache::Exists(const std::string& name) {
    return SafeName(name) && std::filesystem::exists(S().folder + "/" + name + ".json");
}

void SkeletonCache::SetFolder(std::string folder) {
    S().folder = std::move(folder);
    S().loaded.clear();
}

void SkeletonCache::Clear() { S().loaded.clear(); }

}  // namespace eng
