/*
 * Turns JSON objects into typed fields and gathers the problems as lines in DataErrors. The static
 * Read builds a reader for one object, hands it to a callback and then reports leftover keys.
 * Field, EnumIndex, Object and ForEachElement fetch their value through Take, which marks the key
 * as known, and a value of the wrong type becomes a problem instead of stopping the read. Nested
 * objects and list rows go back through Read with a longer path. A reader holds references to the
 * JSON and the errors, so both must outlive it.
 */
#include "game/data/JsonObjectReader.h"

#include "engine/assets/AssetRefText.h"

#include <array>
#include <cstdint>
#include <limits>
#include <utility>

namespace game {
namespace {

using nlohmann::json;

// What was found instead, short enough for one message.
std::string Describe(const json& j) {
    if (j.is_number() || j.is_boolean() || j.is_null()) return j.dump();
    if (j.is_string()) return "the string " + j.dump();
    return std::string("an ") + (j.is_array() ? "array" : "object");
}

// Empty on success, else the problem.
std::string ToAssetRef(const json& j, eng::AssetKind kind, eng::AssetRef& out) {
    const char* kindName = eng::AssetKindName(kind);
    std::string expected = std::string("a ") + kindName + " reference (\"" + kindName + ":...\")";
    if (!j.is_string()) return "expected " + expected + ", found " + Describe(j);
    const std::string& text = j.get_ref<const std::string&>();
    if (text.empty()) {
        out = {kind, ""};
        return {};
    }
    std::optional<eng::AssetRef> ref = eng::ParseAssetRef(text);
    // out is written only past this check, so a refused reference leaves it as it was.
    if (!ref || ref->kind != kind || ref->name.empty()) return "expected " + expected + ", found \"" + text + "\"";
    out = *ref;
    return {};
}

}  // namespace

void DataErrors::Add(std::string_view where, std::string_view what) {
    std::string line = file;
    // Empty parts are skipped with their separator: a problem at the top of a file, where the path
    // is empty, reads "data/PetData.json: expected an object, found 3".
    for (std::string_view part : {where, what})
        if (!part.empty()) line += (line.empty() ? "" : ": ") + std::string(part);
    lines.push_back(std::move(line));
}

JsonObjectReader::JsonObjectReader(const json& json, std::string where, DataErrors& errors)
    : json_(json), where_(std::move(where)), errors_(errors) {}

void JsonObjectReader::Read(const json& j, std::string where, DataErrors& errors, const ReadFn& read) {
    if (!j.is_object()) {
        errors.Add(where, "expected an object, found " + Describe(j));
        return;
    }
    JsonObjectReader reader(j, std::move(where), errors);
    read(reader);
    // Must come after the callback: until then no key is marked and all would be reported as
    // unknown.
    reader.ReportUnknownKeys();
}

std::string JsonObjectReader::PathOf(const char* key) const {
    return where_.empty() ? std::string(key) : where_ + "." + key;
}

void JsonObjectReader::Problem(const char* key, std::string_view what) {
    errors_.Add(PathOf(key), what);
}

const json* JsonObjectReader::Take(const char* key, Presence p) {
    // Marked before the lookup and whatever the type, so a key with a wrong value is reported once
    // and not again as unknown. A key holding null counts as present, so even an optional one then
    // fails its type check.
    taken_.insert(key);
    auto it = json_.find(key);
    if (it == json_.end()) {
        if (p == Presence::Required) Problem(key, "required key is missing");
        return nullptr;
    }
    return &*it;
}

void JsonObjectReader::Field(const char* key, std::string& v, Presence p) {
    const json* j = Take(key, p);
    if (!j) return;
    if (j->is_string())
        v = j->get<std::string>();
    else
        Problem(key, "expected a string, found " + Describe(*j));
}

void JsonObjectReader::Field(const char* key, int& v, Presence p) {
    const json* j = Take(key, p);
    if (!j) return;
    bool fits = false;
    // nlohmann counts unsigned numbers as integers too, so this test comes first: a value above
    // the int64 range would wrap in the signed branch. 3000000000 lands here, exceeds 2147483647
    // and gets the range message; 2.0 is a float and gets the other one.
    if (j->is_number_unsigned())
        fits = j->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    else if (j->is_number_integer())
        fits = j->get<int64_t>() >= std::numeric_limits<int>::min() &&
               j->get<int64_t>() <= std::numeric_limits<int>::max();
    if (fits)
        v = j->get<int>();
    else if (j->is_number_integer())
        Problem(key, "integer " + j->dump() + " is out of the 32-bit range");
    else
        Problem(key, "expected an integer, found " + Describe(*j));
}

void JsonObjectReader::Field(const char* key, float& v, Presence p) {
    const json* j = Take(key, p);
    if (!j) return;
    if (!j->is_number() || !eng::FloatInRange(j->get<double>(), v))
        Problem(key, "expected a number, found " + Describe(*j));
}

void JsonObjectReader::Field(const char* key, bool& v, Presence p) {
    const json* j = Take(key, p);
    if (!j) return;
    if (j->is_boolean())
        v = j->get<bool>();
    else
        Problem(key, "expected true or false, found " + Describe(*j));
}

void JsonObjectReader::Field(const char* key, eng::Vec3& v, Presence p) {
    const json* j = Take(key, p);
    if (!j) return;
    bool ok = j->is_array() && (j->size() == 2 || j->size() == 3);
    float f[3] = {0, 0, 0};
    // f starts at zero, so [1.5, 2] gives {1.5, 2, 0}. The first bad number ends the loop, and v
    // is then left alone.
    for (size_t i = 0; ok && i < j->size(); ++i) ok = (*j)[i].is_number() && eng::FloatInRange((*j)[i].get<double>(), f[i]);
    if (!ok) {
        Problem(key, "expected [x, y] or [x, y, z] numbers, found " + j->dump());
        return;
    }
    v = {f[0], f[1], f[2]};
}

void JsonObjectReader::Field(const char* key, eng::AssetRef& v, eng::AssetKind kind, Presence p) {
    const json* j = Take(key, p);
    if (!j) return;
    if (std::string problem = ToAssetRef(*j, kind, v); !problem.empty()) Problem(key, problem);
}

void JsonObjectReader::Field(const char* key, std::vector<eng::AssetRef>& v, eng::AssetKind kind,
                             Presence p) {
    const json* j = Take(key, p);
    if (!j) return;
    if (!j->is_array()) {
        Problem(key,
                std::string("expected a list of ") + eng::AssetKindName(kind) + " references, found " + Describe(*j));
        return;
    }
    std::vector<eng::AssetRef> refs;
    for (size_t i = 0; i < j->size(); ++i) {
        eng::AssetRef ref;
        if (std::string problem = ToAssetRef((*j)[i], kind, ref); !problem.empty())
            errors_.Add(PathOf(key) + "[" + std::to_string(i) + "]", problem);
        // A refused element still takes its place as a default reference, so later ones keep their
        // index.
        refs.push_back(std::move(ref));
    }
    v = std::move(refs);
}

void JsonObjectReader::EnumIndex(const char* key, int& v, std::span<const char* const> names, Presence p) {
    const json* j = Take(key, p);
    if (!j) return;
    // Names must match exactly: with "currency" and "ads" allowed, "ads" gives 1. On a mismatch v
    // is untouched, so Enum casts the old value back.
    if (j->is_string())
        for (size_t i = 0; i < names.size(); ++i)
            if (j->get_ref<const std::string&>() == names[i]) {
                v = static_cast<int>(i);
                return;
            }
    std::string allowed;
    for (const char* name : names) allowed += (allowed.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    Problem(key, "expected one of " + allowed + ", found " + Describe(*j));
}

void JsonObjectReader::Object(const char* key, const ReadFn& read, Presence p) {
    // The nested reader has its own set of taken keys, so the callback must ask for the inner
    // members itself.
    if (const json* j = Take(key, p)) Read(*j, PathOf(key), errors_, read);
}

void JsonObjectReader::ForEachElement(const char* key, Presence p,
                                      const std::function<void(const json&, const std::string&)>& each) {
    const json* j = Take(key, p);
    if (!j) return;
    if (!j->is_array()) {
        Problem(key, "expected a list, found " + Describe(*j));
        return;
    }
    // Elements are not type-checked here. List passes them to Read, which reports a non-object,
    // and still adds a default row so that later rows keep their place.
    for (size_t i = 0; i < j->size(); ++i) each((*j)[i], PathOf(key) + "[" + std::to_string(i) + "]");
}

void JsonObjectReader::ReportUnknownKeys() {
    for (auto it = json_.begin(); it != json_.end(); ++it)
        if (!taken_.contains(it.key())) Problem(it.key().c_str(), "unknown key");
}

}  // namespace game
