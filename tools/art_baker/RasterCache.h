#pragma once
// Rasterised sources kept between builds, keyed by sprite name and SVG content, so a
// build re-rasterises only what changed.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace artbaker {

class RasterCache {
  public:
    explicit RasterCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    static std::string Key(std::string_view spriteName, std::string_view svgText);

    std::filesystem::path PathFor(const std::string& key) const { return folder_ / (key + ".png"); }
    // Where the rasteriser writes before the result is moved into place, so an
    // interrupted bake never leaves a half-written entry behind.
    std::filesystem::path PendingPathFor(const std::string& key) const {
        return folder_ / (key + ".pending.png");
    }

    void EnsureFolder() const;
    // Deletes every entry whose key is not in `keep`.
    void Prune(const std::set<std::string>& keep) const;

  private:
    std::filesystem::path folder_;
};

}  // namespace artbaker
