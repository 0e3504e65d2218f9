#pragma once
// One key/value pair of an attribution event.
#include <string>
#include <utility>

namespace game {

class AppsflyerParams {
public:
    AppsflyerParams() = default;
    AppsflyerParams(std::string key, std::string value) : key_(std::move(key)), value_(std::move(value)) {}

    const std::string& Key() const { return key_; }
    const std::string& Value() const { return value_; }

private:
    std::string key_;
    std::string value_;
};

}  // namespace game
