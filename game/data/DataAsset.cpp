/*
 * Parses JSON text and reads files for the asset loaders, turning failures into DataErrors lines
 * and an empty result instead of an exception.
 */
#include "game/data/DataAsset.h"

#include "engine/core/Log.h"
#include "engine/platform/TextFile.h"

namespace game {

std::optional<nlohmann::json> ParseJsonText(std::string_view text, DataErrors& errors) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        errors.Add("", std::string("not valid JSON: ") + e.what());
        return std::nullopt;
    }
}

std::optional<std::string> ReadDataFile(const std::string& path, DataErrors& errors) {
    if (!eng::TextFile::Exists(path)) {
        errors.Add("", "file not found at " + path);
        return std::nullopt;
    }
    std::optional<std::string> text = eng::TextFile::ReadAll(path);
    // The file can exist and still fail to read; the empty result is then passed on along with the
    // message.
    if (!text) errors.Add("", "could not be read from " + path);
    return text;
}

void LogDataErrors(const DataErrors& errors) {
    for (const std::string& line : errors.lines) eng::Log::Error(line);
}

}  // namespace game
