#pragma once
// Loading one data asset: a JSON object whose class T has
//   static void Read(JsonObjectReader&, T&);
// Nothing is half-loaded: any problem rejects the whole asset.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/JsonObjectReader.h"

namespace game {

// Empty with the problem in errors when text is not JSON.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, DataErrors& errors);
// The file's text, or nothing with the problem in errors.
std::optional<std::string> ReadDataFile(const std::string& path, DataErrors& errors);
void LogDataErrors(const DataErrors& errors);

template <class T>
std::optional<T> ParseDataAsset(std::string_view text, DataErrors& errors) {
    std::optional<nlohmann::json> json = ParseJsonText(text, errors);
    if (!json) return std::nullopt;
    T value;
    JsonObjectReader::Read(*json, "", errors, [&](JsonObjectReader& r) { T::Read(r, value); });
    if (!errors.empty()) return std::nullopt;
    return value;
}

// Every problem is logged as an error naming displayName.
template <class T>
std::optional<T> LoadDataAsset(const std::string& path, const std::string& displayName) {
    DataErrors errors{displayName, {}};
    std::optional<T> value;
    if (std::optional<std::string> text = ReadDataFile(path, errors))
        value = ParseDataAsset<T>(*text, errors);
    LogDataErrors(errors);
    return value;
}

}  // namespace game
