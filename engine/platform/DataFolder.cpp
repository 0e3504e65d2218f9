/*
 * Chooses the folder for persistent files, creates it and builds paths inside it. Open settles the
 * root from the override or the platform's folder, and PathFor joins plain file names to it. Open
 * logs a failure and still returns a DataFolder.
 */
#include "engine/platform/DataFolder.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/TextFile.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

std::string PlatformFolder() {
    char* pref = SDL_GetPrefPath("PawHaven", "PawHaven");
    if (pref) {
        std::string path(pref);
        // SDL leaves this buffer to the caller, so it is freed once copied.
        SDL_free(pref);
        return path;
    }
    std::error_code ec;
    fs::path fallback = fs::current_path(ec) / "PawHaven-data";
    Log::Error(std::string("No per-user data folder (") + SDL_GetError() + "); using " + fallback.string());
    return fallback.string();
}

}  // namespace

DataFolder DataFolder::Open(std::string_view dirOverride) {
    std::string chosen = dirOverride.empty() ? PlatformFolder() : std::string(dirOverride);
    std::error_code ec;
    fs::path absolute = fs::absolute(fs::path(chosen), ec);
    // Folds "/a/../b/" into "/b/"; the loop below then strips the last slash but leaves a root of
    // "/" alone.
    std::string root = (ec ? fs::path(chosen) : absolute).lexically_normal().string();
    while (root.size() > 1 && root.back() == '/') root.pop_back();

    fs::create_directories(root, ec);
    if (ec || !fs::is_directory(root, ec))
        Log::Error("Cannot create the data folder " + root + ": " + ec.message());
    TextFile::RemoveStaleTemporaries(root);
    return DataFolder(root);
}

std::string DataFolder::PathFor(std::string_view name) const {
    // The length 3 is spelled out because the list of forbidden characters ends in a NUL, which a
    // plain literal would lose.
    bool safe = !name.empty() && name != "." && name != ".." &&
                name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
    if (!safe) {
        Log::Error("Refusing the file name \"" + std::string(name) + "\": it must be a plain name inside " +
                   root_);
        return {};
    }
    return root_ + "/" + std::string(name);
}

}  // namespace eng
