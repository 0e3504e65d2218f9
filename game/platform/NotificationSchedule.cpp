/*
 * Turns the schedule file into a list of entries, all or nothing. Entries gather in a local list
 * that is returned only when the whole file has passed, so one bad entry means the caller gets no
 * list rather than a shortened one.
 */
#include "game/platform/NotificationSchedule.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/TextFile.h"

namespace game {
namespace {

// get<int>() would quietly cut 20.5 down to 20 and wrap large numbers.
int WholeNumber(const nlohmann::json& entry, const char* key) {
    const nlohmann::json& v = entry.at(key);
    // The type test runs first, so the range is compared only for integers. A value such as
    // 2147483648 passes the type test and is refused by the range, being one above the largest
    // int.
    if (!v.is_number_integer() || v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX)
        throw std::runtime_error(std::string("\"") + key + "\" is not a 32-bit whole number");
    return v.get<int>();
}

}  // namespace

std::optional<std::vector<NotificationInfor>> NotificationSchedule::Load(const std::string& path) {
    std::optional<std::string> text = eng::TextFile::ReadAll(path);
    if (!text) {
        eng::Log::Error("Notification schedule " + path + " is missing");
        return std::nullopt;
    }
    try {
        nlohmann::json file = nlohmann::json::parse(*text);
        std::vector<NotificationInfor> entries;
        for (const auto& e : file.at("notifications")) {
            // An entry is appended only after its checks, so entries.size() is the zero-based
            // index of the one being read: after two good entries the message names entry 2.
            for (const auto& [key, value] : e.items())
                if (key != "day" && key != "hour" && key != "minutes" && key != "title" && key != "content")
                    throw std::runtime_error("unknown field \"" + key + "\" in entry " +
                                             std::to_string(entries.size()));
            // All five fields are required: at() throws for a missing one, and the handler below
            // turns that into a logged error and an empty result.
            entries.emplace_back(WholeNumber(e, "day"), WholeNumber(e, "hour"), WholeNumber(e, "minutes"),
                                 e.at("title").get<std::string>(), e.at("content").get<std::string>());
        }
        return entries;
    } catch (const std::exception& e) {
        eng::Log::Error("Notification schedule " + path + " is malformed (" + e.what() + ")");
        return std::nullopt;
    }
}

}  // namespace game
