/*
 * Keeps one JSON tree that files and overrides are layered into and typed getters read from. Load
 * merges the two files and then applies the overrides through Set, so a later layer wins by
 * writing over what is already there. Reads go through Find, which walks the dotted key and
 * returns a pointer into the tree or null. Conversion happens at read time, so the text "1" can
 * serve as a string, a number or a boolean depending on the getter. Log lines that print a value
 * check first whether its key looks secret.
 */
#include "engine/platform/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/NumberText.h"
#include "engine/platform/TextFile.h"

namespace eng {
namespace {

using Json = nlohmann::json;

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Splits "a.b.c"; nothing for an empty key or an empty part ("a..b", "a.").
std::optional<std::vector<std::string>> SplitKey(std::string_view key) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t dot = key.find('.', start);
        // Without a further dot the count is npos, which takes the rest of the key. For "a." the
        // second round starts at the end of the text, where substr gives an empty part, and the
        // key is rejected.
        std::string_view part = key.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (part.empty()) return std::nullopt;
        parts.emplace_back(part);
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

std::string Shown(std::string_view key, const Json& value) {
    return Settings::IsSecretKey(key) ? std::string("(hidden)") : value.dump();
}

void WarnKind(std::string_view key, const Json& value, const char* wanted) {
    Log::Warning("Setting " + std::string(key) + " = " + Shown(key, value) + " is not " + wanted +
                 "; using the default");
}

template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(text.data(), last, value);
    // The whole text has to be consumed: "12" gives 12, while "12px" stops at the p and gives
    // nothing.
    if (ec != std::errc() || end != last || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::string Settings::ContentFile() {
    return std::string(PH_CONTENT_DIR) + "/settings.json";
}

bool Settings::Load(const std::string& contentFile, const std::string& userFile,
                    const std::vector<std::string>& overrides) {
    bool ok = MergeFile(contentFile, Presence::Required);
    // MergeFile stands before "&& ok" so that it still runs when an earlier layer failed; swapped,
    // the short circuit would skip it. The override loop relies on the same order.
    ok = MergeFile(userFile, Presence::Optional) && ok;
    for (const std::string& assignment : overrides) ok = ApplyOverride(assignment) && ok;
    return ok;
}

bool Settings::MergeFile(const std::string& path, Presence presence) {
    std::optional<std::string> text = TextFile::ReadAll(path);
    if (!text) {
        // Only a file that does not exist is forgiven; an optional one that exists but cannot be
        // read is still an error.
        if (presence == Presence::Optional && !TextFile::Exists(path)) return true;
        Log::Error("Settings file " + path + " is missing or unreadable");
        return false;
    }
    // Parsed without exceptions: the parser's message quotes the text around
    // the fault, which may be a secret, so the error names only the file.
    Json layer = Json::parse(*text, nullptr, false);
    if (layer.is_discarded() || !layer.is_object()) {
        Log::Error("Settings file " + path + " is not a JSON object; its values are ignored");
        return false;
    }
    // Merge patch rules apply: a null in the layer deletes the key, and an array replaces the old
    // one whole instead of being joined to it.
    root_.merge_patch(layer);
    return true;
}

bool Settings::ApplyOverride(std::string_view assignment) {
    // Only the first "=" splits, so "a=b=c" sets key "a" to "b=c".
    size_t eq = assignment.find('=');
    if (eq == std::string_view::npos) {
        std::string shown = IsSecretKey(assignment) ? std::string("(hidden)") : std::string(assignment);
        Log::Error("Setting override \"" + shown + "\" is not KEY=VALUE");
        return false;
    }
    std::string_view key = assignment.substr(0, eq);
    Json value = std::string(assignment.substr(eq + 1));
    if (!Set(key, value)) return false;
    Log::Info("Setting " + std::string(key) + " = " + Shown(key, value) + " (override)");
    return true;
}

bool Settings::Set(std::string_view key, Json value) {
    std::optional<std::vector<std::string>> parts = SplitKey(key);
    if (!parts) {
        Log::Error("Setting key \"" + std::string(key) + "\" is malformed");
        return false;
    }
    Json* node = &root_;
    for (size_t i = 0; i + 1 < parts->size(); ++i) {
        // Indexing creates a missing child as null, which then becomes an object, so setting
        // "a.b.c" in an empty tree builds a and b on the way. A refusal can only come at a value
        // that was already there, before anything was created, so a failed call leaves the tree
        // unchanged.
        Json& child = (*node)[(*parts)[i]];
        if (child.is_null()) child = Json::object();
        if (!child.is_object()) {
            Log::Error("Setting " + std::string(key) + " cannot be set: " + (*parts)[i] +
                       " is not an object");
            return false;
        }
        node = &child;
    }
    (*node)[parts->back()] = std::move(value);
    return true;
}

const Json* Settings::Find(std::string_view key) const {
    std::optional<std::vector<std::string>> parts = SplitKey(key);
    if (!parts) return nullptr;
    const Json* node = &root_;
    for (const std::string& part : *parts) {
        // A plain value in the middle of the path counts as absent: with "a" set to 5, "a.b" is
        // not found and the getters return their default without a warning.
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node;
}

bool Settings::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
    const Json* value = Find(key);
    if (!value) return std::string(defaultValue);
    if (value->is_string()) return value->get<std::string>();
    if (value->is_number() || value->is_boolean()) return value->dump();
    WarnKind(key, *value, "text");
    return std::string(defaultValue);
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
    const Json* value = Find(key);
    if (!value) return defaultValue;
    std::optional<double> number;
    if (value->is_number_integer()) number = value->get<double>();
    if (value->is_number_float()) number = value->get<double>();
    if (value->is_string()) {
        if (auto parsed = ParseNumber<long long>(value->get<std::string>()))
            number = static_cast<double>(*parsed);
    }
    // Checked as a double before the cast, because converting an out-of-range double to int is
    // undefined. A JSON 2.0 passes as 2, 2.5 fails the trunc test and 3000000000 fails the upper
    // limit. Text is parsed as an integer, so "2.0" in quotes never gets here with a number.
    if (number && std::trunc(*number) == *number && *number >= std::numeric_limits<int>::min() &&
        *number <= std::numeric_limits<int>::max())
        return static_cast<int>(*number);
    WarnKind(key, *value, "a 32-bit integer");
    return defaultValue;
}

float Settings::GetFloat(std::string_view key, float defaultValue) const {
    const Json* value = Find(key);
    if (!value) return defaultValue;
    float number = 0;
    if (value->is_number() && FloatInRange(value->get<double>(), number)) return number;
    if (value->is_string()) {
        if (auto parsed = NumberText::ToFloat(value->get<std::string>())) return *parsed;
    }
    WarnKind(key, *value, "a number");
    return defaultValue;
}

bool Settings::GetBool(std::string_view key, bool defaultValue) const {
    const Json* value = Find(key);
    if (!value) return defaultValue;
    if (value->is_boolean()) return value->get<bool>();
    // Other integers, such as 2, fall through to the warning and the default.
    if (value->is_number_integer() && (*value == 0 || *value == 1)) return *value == 1;
    if (value->is_string()) {
        std::string text = Lower(value->get<std::string>());
        if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
        if (text == "false" || text == "0" || text == "no" || text == "off") return false;
    }
    WarnKind(key, *value, "a boolean");
    return defaultValue;
}

bool Settings::IsSecretKey(std::string_view key) {
    std::string lower = Lower(key);
    // The match is a plain substring test on the lowercased path, so "keyboard.layout" is treated
    // as secret too. The cost of such a match is a hidden value in the log; reading it is not
    // affected.
    for (const char* word : {"key", "token", "secret"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace eng
