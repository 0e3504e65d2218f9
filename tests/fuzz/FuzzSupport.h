#pragma once
// Shared set-up of the fuzz targets: the engine's components and hooks
// registered once, logging silenced (every rejected input logs why), and a
// private scratch folder for loaders that read files.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/app/EngineModules.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace fuzzing {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline const std::string& Scratch() {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "pawhaven-fuzz-XXXXXX").string();
        const char* made = ::mkdtemp(pattern.data());
        return std::string(made ? made : "/tmp");
    }();
    return dir;
}

inline void WriteFile(const std::string& path, std::string_view text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

inline void InitEngineOnce() {
    static const bool done = [] {
        eng::Log::SetStderrEnabled(false);
        eng::EngineModules::RegisterComponents();
        eng::EngineModules::InstallHooks();
        return true;
    }();
    (void)done;
}

}  // namespace fuzzing
