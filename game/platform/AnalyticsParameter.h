#pragma once
// One parameter of an analytics event: a string or a 64-bit float.
#include <string>
#include <utility>
#include <variant>

namespace game {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;

    AnalyticsParameter(std::string name, std::string value)
        : name(std::move(name)), value(std::move(value)) {}
    AnalyticsParameter(std::string name, const char* value)
        : name(std::move(name)), value(std::string(value)) {}
    AnalyticsParameter(std::string name, double value) : name(std::move(name)), value(value) {}

    bool operator==(const AnalyticsParameter&) const = default;
};

}  // namespace game
