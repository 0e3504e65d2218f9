/*
 * Checks a furniture row against its prefab's raw JSON and returns the problems as text. Problems
 * starts a walk in which ReadPrefab loads a document and Read goes through its nodes, the two
 * calling each other wherever a node names another prefab. Both gather into one Template, whose
 * error field ends the check early. The rules then run on the gathered root components and
 * collider flag alone.
 */
#include "game/data/FurnitureTemplateCheck.h"

#include <algorithm>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/physics/Layers.h"
#include "game/data/FurnitureData.h"

namespace game {
namespace {

using nlohmann::json;

// A prefab holding prefabs this deep is taken for a loop.
constexpr int kMaxNesting = 8;

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool IsCollider(const std::string& type) {
    return type == "BoxCollider2D" || type == "CircleCollider2D" || type == "CapsuleCollider2D";
}

// The parts of a template the rules look at: its root's components (an
// instance's entries laid over its prefab's) and whether any node on the
// touch layer holds a collider.
struct Template {
    std::map<std::string, json> rootComponents;
    bool touchCollider = false;
    std::string error;
};

void Read(const json& node, int parentLayer, bool root, int depth, Template& out);

void ReadPrefab(const std::string& name, int layer, bool root, int depth, Template& out) {
    // Depth starts at 0 and grows by one per prefab loaded, not per child node, so depths 0 to 8
    // load and the tenth prefab in a chain is refused. Without this limit a prefab holding itself
    // would recurse without end.
    if (depth > kMaxNesting) {
        out.error = "prefabs nest deeper than " + std::to_string(kMaxNesting) + " (a prefab holding itself?)";
        return;
    }
    std::string error;
    auto doc = eng::Assets::LoadJson(name, &error);
    if (!doc) {
        out.error = error;
        return;
    }
    Read(*doc, layer, root, depth + 1, out);
}

void Read(const json& node, int parentLayer, bool root, int depth, Template& out) {
    if (!node.is_object()) return;
    // A node without an integer layer of its own takes its parent's.
    int layer = node.contains("layer") && node["layer"].is_number_integer() ? node["layer"].get<int>() : parentLayer;
    if (auto prefab = node.find("prefab"); prefab != node.end() && prefab->is_string()) {
        // The instance's own layer, when given, replaces the prefab root's.
        ReadPrefab(prefab->get<std::string>(), layer, root, depth, out);
        if (!out.error.empty()) return;
    }
    if (auto list = node.find("components"); list != node.end() && list->is_array()) {
        for (const json& entry : *list) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) continue;
            std::string type = entry["type"].get<std::string>();
            if (IsCollider(type) && layer == eng::Layers::kInteractiveObject) out.touchCollider = true;
            // update replaces fields key by key, and the prefab's entries went in first: an
            // instance Seat that lists no PosInOut keeps the prefab's, while one that lists it
            // wins.
            if (root) out.rootComponents[type].update(entry);
        }
    }
    // Children are not root, so their components count only for the touch collider.
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const json& child : *children) Read(child, layer, false, depth, out);
}

}  // namespace

const std::vector<std::string>& FurnitureTemplateCheck::PlayableKinds() {
    static const std::vector<std::string> kinds{"Seat", "RockingHorse", "Trampoline"};
    return kinds;
}

const std::vector<std::string>& FurnitureTemplateCheck::PlainKinds() {
    static const std::vector<std::string> kinds{"Furniture", "Decor"};
    return kinds;
}

std::vector<std::string> FurnitureTemplateCheck::Problems(const FurnitureClass& row, bool wished) {
    const std::string name = "prefab:" + row.objectTemplate.name;
    const std::string where = "objectTemplate \"" + name + "\"";
    Template t;
    ReadPrefab(name, eng::Layers::kDefault, true, 0, t);
    if (!t.error.empty()) return {where + " cannot be read: " + t.error};

    std::string kind;
    // The map runs in alphabetical order and the last match wins. The plain kinds sort before the
    // playable ones (Decor, Furniture, RockingHorse, Seat, Trampoline), so a root with both
    // Furniture and Seat counts as a Seat. A new kind must keep that order.
    for (auto& [type, fields] : t.rootComponents)
        if (Contains(PlayableKinds(), type) || Contains(PlainKinds(), type)) kind = type;
    if (kind.empty()) return {where + " has no Furniture component at its root"};

    std::vector<std::string> problems;
    if (Contains(PlayableKinds(), kind)) {
        const json& fields = t.rootComponents[kind];
        auto points = fields.find("PosInOut");
        if (points == fields.end() || !points->is_array() || points->empty())
            problems.push_back(where + ": a " + kind + " needs entry and exit points, PosInOut is empty");
        return problems;
    }
    // A pet handed to a piece without a play would stay on it for good.
    const std::string noPlay = where + " is a " + kind + ", which pets cannot play on, ";
    // These tests are independent, so one row can yield up to three lines.
    if (row.isPub) problems.push_back(noPlay + "but isPub is true");
    if (wished) problems.push_back(noPlay + "but a furniture request of ServiceData names it");
    if (t.touchCollider) problems.push_back(noPlay + "but it has a collider on the InteractiveObject layer");
    return problems;
}

}  // namespace game
