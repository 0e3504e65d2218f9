/*
 * Reads typed, range-checked fields from one JSON object and reports trouble with the file and the
 * dotted path of the field. Every lookup also records its key, and RejectUnknownKeys compares that
 * record with the keys really present. It must therefore be called last, once all fields have been
 * asked for; a key not yet read would look unknown.
 */
#include "tools/sound_synth/JsonFields.h"

#include <sstream>

#include "tools/sound_synth/RecipeError.h"

namespace synth {

namespace {
std::string Range(double min, double max) {
    std::ostringstream text;
    text << "between " << min << " and " << max;
    return text.str();
}
}  // namespace

std::string JsonTypeName(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        default:
            return "a number";
    }
}

JsonFields::JsonFields(const nlohmann::json& node, std::string path, const std::string& file)
    : node_(node), path_(std::move(path)), file_(file) {
    if (!node_.is_object()) throw RecipeError(file_, path_, "expected an object, got " + JsonTypeName(node_));
}

// Inside the object "a", key "b" becomes "a.b"; at the top level, where the path is empty, it
// stays "b".
std::string JsonFields::PathOf(const char* key) const {
    return path_.empty() ? key : path_ + "." + key;
}

void JsonFields::Fail(const char* key, const std::string& message) const {
    throw RecipeError(file_, PathOf(key), message);
}

bool JsonFields::Has(const char* key) const {
    // The key is recorded even when it is absent, because asking for it is what makes it a known
    // field.
    read_.insert(key);
    return node_.contains(key);
}

const nlohmann::json& JsonFields::Find(const char* key) const {
    read_.insert(key);
    auto it = node_.find(key);
    // Fail throws, so the end iterator is never dereferenced.
    if (it == node_.end()) Fail(key, "missing");
    return *it;
}

const nlohmann::json& JsonFields::Value(const char* key) const {
    return Find(key);
}

double JsonFields::Number(const char* key, double min, double max) const {
    const nlohmann::json& value = Find(key);
    if (!value.is_number()) Fail(key, "expected a number, got " + JsonTypeName(value));
    double number = value.get<double>();
    if (number < min || number > max) {
        std::ostringstream text;
        text << number << " is out of range (" << Range(min, max) << ")";
        Fail(key, text.str());
    }
    return number;
}

double JsonFields::NumberOr(const char* key, double fallback, double min, double max) const {
    return Has(key) ? Number(key, min, max) : fallback;
}

int JsonFields::Integer(const char* key, int min, int max) const {
    const nlohmann::json& value = Find(key);
    // A value written as 3.0 is stored as a float and refused here, though it is whole.
    if (!value.is_number_integer()) Fail(key, "expected a whole number, got " + JsonTypeName(value));
    auto number = value.get<long long>();
    // The range is checked before narrowing to int, so 3000000000 is reported instead of wrapping.
    if (number < min || number > max) {
        Fail(key, std::to_string(number) + " is out of range (" + Range(min, max) + ")");
    }
    return static_cast<int>(number);
}

int JsonFields::IntegerOr(const char* key, int fallback, int min, int max) const {
    return Has(key) ? Integer(key, min, max) : fallback;
}

std::string JsonFields::String(const char* key) const {
    const nlohmann::json& value = Find(key);
    if (!value.is_string()) Fail(key, "expected a string, got " + JsonTypeName(value));
    return value.get<std::string>();
}

const nlohmann::json& JsonFields::Array(const char* key) const {
    const nlohmann::json& value = Find(key);
    if (!value.is_array()) Fail(key, "expected an array, got " + JsonTypeName(value));
    // Callers can rely on at least one element.
    if (value.empty()) Fail(key, "must not be empty");
    return value;
}

JsonFields JsonFields::Object(const char* key) const {
    // The nested reader keeps its own record of keys, so it needs its own RejectUnknownKeys call;
    // the parent only checks that the object's name is known.
    return JsonFields(Find(key), PathOf(key), file_);
}

void JsonFields::RejectUnknownKeys() const {
    for (const auto& [key, value] : node_.items()) {
        if (!read_.contains(key)) Fail(key.c_str(), "unknown field");
    }
}

}  // namespace synth
