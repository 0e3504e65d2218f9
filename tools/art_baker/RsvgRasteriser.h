#pragma once
// Turns one SVG into a PNG at `zoom` px per SVG px with rsvg-convert.
#include <filesystem>
#include <optional>
#include <string>

namespace artbaker {

class RsvgRasteriser {
  public:
    explicit RsvgRasteriser(std::string program) : program_(std::move(program)) {}

    // nullopt on success, else what went wrong in the rasteriser's own words.
    std::optional<std::string> Rasterise(const std::filesystem::path& svg,
                                         const std::filesystem::path& png, double zoom = 1) const;

  private:
    std::string program_;
};

}  // namespace artbaker
