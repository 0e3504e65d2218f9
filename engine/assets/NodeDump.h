#pragma once
// The node encoding of the `dump` event:
//   {"name", "path", "active" (in hierarchy), "layer", "position" [x, y, z]
//    (world), "scale" [x, y, z] (world), "screen" [x, y] or null,
//    "components": {"Type": {field: value}}, "children": [node, ...]}
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

class NodeDump {
  public:
    using ScreenPoint = std::function<std::optional<Vec2>(GameObject&)>;

    static nlohmann::json Node(GameObject& object, const ScreenPoint& screenPoint);
    // "Canvas/Popup/Slot[2]": names from the scene root, with the index of a
    // name among its siblings when it is not the first, as node paths take it.
    static std::string PathOf(const GameObject& object);
};

}  // namespace eng
