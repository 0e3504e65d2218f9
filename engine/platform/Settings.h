#pragma once
// Configuration that is not content: service addresses, the advert SDK key and
// unit ids, the package id, switches for headless runs. Layers, later ones
// winning: content/settings.json, the user's <data>/settings.json, then
// --set KEY=VALUE flags. Keys are dotted paths into nested objects
// ("remote_config.url"). Values of secret-looking keys are never logged.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Settings {
  public:
    static constexpr const char* kUserFileName = "settings.json";
    // The shipped file, as the build lays it out.
    static std::string ContentFile();

    enum class Presence { Required, Optional };

    // The three layers in order. False when any of them was rejected (each
    // logged); whatever was valid still applies.
    bool Load(const std::string& contentFile, const std::string& userFile,
              const std::vector<std::string>& overrides);

    // Merges a JSON object file over the current values (nested objects merge
    // key by key). A missing optional file is not an error.
    bool MergeFile(const std::string& path, Presence presence);
    // "KEY=VALUE"; the value is kept as text and converted by the getters.
    bool ApplyOverride(std::string_view assignment);
    // False (logged) for a malformed key or when a part of the path is not an object.
    bool Set(std::string_view key, nlohmann::json value);

    bool Has(std::string_view key) const;
    // A value of the wrong kind logs a warning and yields the default; an
    // absent key yields it silently.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;

    // Keys naming a key, token or secret anywhere in their path.
    static bool IsSecretKey(std::string_view key);

  private:
    const nlohmann::json* Find(std::string_view key) const;

    nlohmann::json root_ = nlohmann::json::object();
};

}  // namespace eng
