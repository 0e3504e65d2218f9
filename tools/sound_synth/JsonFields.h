#pragma once
// Strict reading of one JSON object of a recipe: every getter checks the type
// and range and reports the field's full path; keys nobody asked for are
// errors too, so a typo ("atack") never silently falls back to a default.
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

namespace synth {

class JsonFields {
  public:
    // Throws RecipeError unless node is an object.
    JsonFields(const nlohmann::json& node, std::string path, const std::string& file);

    bool Has(const char* key) const;
    const nlohmann::json& Value(const char* key) const;  // required, any type
    double Number(const char* key, double min, double max) const;
    double NumberOr(const char* key, double fallback, double min, double max) const;
    int Integer(const char* key, int min, int max) const;
    int IntegerOr(const char* key, int fallback, int min, int max) const;
    std::string String(const char* key) const;
    const nlohmann::json& Array(const char* key) const;  // required, non-empty
    JsonFields Object(const char* key) const;

    std::string PathOf(const char* key) const;
    const std::string& path() const { return path_; }
    const std::string& file() const { return file_; }
    [[noreturn]] void Fail(const char* key, const std::string& message) const;

    // Call after reading every known key.
    void RejectUnknownKeys() const;

  private:
    const nlohmann::json& Find(const char* key) const;

    const nlohmann::json& node_;
    std::string path_;
    const std::string& file_;
    mutable std::set<std::string> read_;
};

// "a number", "a string", ... for messages about a value of the wrong type.
std::string JsonTypeName(const nlohmann::json& value);

}  // namespace synth
