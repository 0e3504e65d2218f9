/*
 * Builds the rasteriser's command line, runs it through RunSubprocess and reduces the outcome to
 * nullopt or a reason text.
 */
#include "tools/art_baker/RsvgRasteriser.h"

#include "tools/art_baker/Subprocess.h"

namespace artbaker {
namespace {

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

}  // namespace

std::optional<std::string> RsvgRasteriser::Rasterise(const std::filesystem::path& svg,
                                                     const std::filesystem::path& png, double zoom) const {
    // 96 dpi is rsvg's default, pinned here so px, pt and mm always bake the same.
    const SubprocessResult run =
        RunSubprocess({program_, "--format=png", "--dpi-x=96", "--dpi-y=96", "--zoom=" + std::to_string(zoom),
                       "--output=" + png.string(), svg.string()});
    // When the launch itself fails, errorOutput holds the system's message, not the program's.
    if (!run.started) return run.errorOutput;
    if (run.exitCode != 0) {
        std::string reason = Trimmed(run.errorOutput);
        // Covers a program that fails silently; one killed by a signal shows up here as exit code
        // -1.
        if (reason.empty()) reason = program_ + " failed with exit code " + std::to_string(run.exitCode);
        return reason;
    }
    return std::nullopt;
}

}  // namespace artbaker
