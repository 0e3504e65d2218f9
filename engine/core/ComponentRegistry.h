#pragma once
// Component types by name, for layouts, prefabs and scenes. Loaders build a
// tree inactive, add components and set their fields, then activate it, so
// every Awake sees its fields and references already in place.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

class ComponentRegistry {
public:
    using Factory = std::function<Component*(GameObject&)>;

    template <class T>
    static void Register() {
        Add(T::kTypeName, [](GameObject& o) -> Component* { return o.AddComponent<T>(); });
    }
    static void Add(const std::string& typeName, Factory factory);
    // Null when the type is unknown.
    static Component* Create(const std::string& typeName, GameObject& on);
    static bool Has(const std::string& typeName);
    static std::vector<std::string> Names();
};

}  // namespace eng
