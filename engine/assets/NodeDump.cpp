/*
 * Describes a GameObject and its descendants as JSON for the dump event. Node recurses through the
 * children and asks the caller's ScreenPoint for a screen position, while Components has each
 * component write its fields through Reflect. PathOf climbs from the object to its root and joins
 * what Segment returns at each level.
 */
#include "engine/assets/NodeDump.h"

#include "engine/assets/JsonDumpReflector.h"
#include "engine/core/GameObject.h"

namespace eng {
namespace {

using nlohmann::json;

std::string Segment(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    if (!parent) return object.name();
    // Counts the earlier siblings of the same name. Among Slot, Icon, Slot, Slot the last has two
    // before it and becomes "Slot[2]", while the first stays "Slot".
    int index = 0;
    for (const Transform* sibling : parent->children()) {
        if (sibling == &object.transform()) break;
        if (sibling->gameObject().name() == object.name()) ++index;
    }
    return index == 0 ? object.name() : object.name() + "[" + std::to_string(index) + "]";
}

json Components(GameObject& object) {
    json out = json::object();
    for (auto& c : object.components()) {
        std::string type = c->TypeName();
        if (type.empty()) continue;  // not a registered type: nothing to show
        // A second component of a type is shown as "Type[1]".
        std::string key = type;
        // n rises until the key is free: a third Image finds "Image" and "Image[1]" taken and
        // becomes "Image[2]".
        for (int n = 1; out.contains(key); ++n) key = type + "[" + std::to_string(n) + "]";
        JsonDumpReflector writer;
        c->Reflect(writer);
        out[key] = writer.result();
    }
    return out;
}

}  // namespace

std::string NodeDump::PathOf(const GameObject& object) {
    std::string path = Segment(object);
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        path = Segment(t->gameObject()) + "/" + path;
    return path;
}

json NodeDump::Node(GameObject& object, const ScreenPoint& screenPoint) {
    json node = json::object();
    node["name"] = object.name();
    node["path"] = PathOf(object);
    node["active"] = object.activeInHierarchy();
    node["layer"] = object.layer();
    node["position"] = JsonDumpReflector::Array(object.transform().position());
    node["scale"] = JsonDumpReflector::Array(object.transform().lossyScale());
    // Calling an empty std::function throws, so a caller without a screen mapping gets null here.
    std::optional<Vec2> screen = screenPoint ? screenPoint(object) : std::nullopt;
    node["screen"] = screen ? JsonDumpReflector::Array(*screen) : json(nullptr);
    node["components"] = Components(object);
    // Made an array up front, so a node without children shows [] and not null.
    json children = json::array();
    for (Transform* child : object.transform().children())
        children.push_back(Node(child->gameObject(), screenPoint));
    node["children"] = children;
    return node;
}

}  // namespace eng
