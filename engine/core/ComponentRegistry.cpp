/*
 * Keeps a single map from type name to factory, which the static methods share; adding a name
 * again replaces its factory.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>

namespace eng {
namespace {
std::map<std::string, ComponentRegistry::Factory>& Factories() {
    // Built on first use, so registering from another file's static initialiser works whatever the
    // initialisation order.
    static std::map<std::string, ComponentRegistry::Factory> factories;
    return factories;
}
}  // namespace

void ComponentRegistry::Add(const std::string& typeName, Factory factory) { Factories()[typeName] = std::move(factory); }

Component* ComponentRegistry::Create(const std::string& typeName, GameObject& on) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second(on);
}

bool ComponentRegistry::Has(const std::string& typeName) { return Factories().count(typeName) > 0; }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    // The map is ordered, so names come out sorted.
    for (auto& [name, f] : Factories()) names.push_back(name);
    return names;
}

}  // namespace eng
