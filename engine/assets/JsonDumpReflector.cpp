/*
 * Turns each field of a component into the JSON form a dump shows and stores it under the field's
 * name. Floats, vectors and colours pass through Number, so they are rounded alike, and object and
 * component references pass through PathOrNull. The component's values are only read, although the
 * interface takes them by non-const reference.
 */
#include "engine/assets/JsonDumpReflector.h"

#include <cmath>
#include <cstdint>

#include "engine/assets/NodeDump.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng {
namespace {

using nlohmann::json;

json PathOrNull(const GameObject* o) {
    return o ? json(NodeDump::PathOf(*o)) : json(nullptr);
}
// Only the name is written, without its kind, so the text is not a reference that ParseAssetRef
// would accept.
json AssetOrNull(const AssetRef& ref) {
    return ref.empty() ? json(nullptr) : json(ref.name);
}

}  // namespace

// Rounds to four decimals first, then tests for a whole value: 2.99996 becomes 3.0 and prints as
// 3, and -0.00001 becomes 0. The 1e15 limit keeps the cast within int64_t; NaN and infinity fail
// the tests and stay doubles.
json JsonDumpReflector::Number(double v) {
    double r = std::round(v * 10000.0) / 10000.0;
    // Whole values print as integers ("3", not "3.0"; never "-0").
    if (std::abs(r) < 1e15 && r == std::floor(r)) return static_cast<int64_t>(r);
    return r;
}

json JsonDumpReflector::Array(Vec2 v) {
    return json::array({Number(v.x), Number(v.y)});
}
json JsonDumpReflector::Array(Vec3 v) {
    return json::array({Number(v.x), Number(v.y), Number(v.z)});
}

json JsonDumpReflector::Array(Color v) {
    return json::array({Number(v.r), Number(v.g), Number(v.b), Number(v.a)});
}

void JsonDumpReflector::Field(const char* name, Color& v) { out_[name] = Array(v); }

void JsonDumpReflector::Field(const char* name, AssetRef& v, AssetKind) {
    out_[name] = AssetOrNull(v);
}

void JsonDumpReflector::Field(const char* name, std::vector<AssetRef>& v, AssetKind) {
    json list = json::array();
    // An unset entry is written as null rather than skipped, so positions match those in the
    // component's list.
    for (const AssetRef& ref : v) list.push_back(AssetOrNull(ref));
    out_[name] = list;
}

void JsonDumpReflector::Field(const char* name, std::vector<float>& v) {
    json list = json::array();
    for (float f : v) list.push_back(Number(f));
    out_[name] = list;
}

void JsonDumpReflector::Field(const char* name, std::vector<Color>& v) {
    json list = json::array();
    for (const Color& c : v) list.push_back(Array(c));
    out_[name] = list;
}

void JsonDumpReflector::Field(const char* name, GameObject*& v) {
    out_[name] = PathOrNull(v);
}

void JsonDumpReflector::Field(const char* name, std::vector<GameObject*>& v) {
    json list = json::array();
    for (const GameObject* o : v) list.push_back(PathOrNull(o));
    out_[name] = list;
}

void JsonDumpReflector::EnumField(const char* name, int& v, std::span<const char* const> names) {
    // A value outside the names is shown as its number rather than hidden.
    if (v >= 0 && static_cast<size_t>(v) < names.size())
        out_[name] = names[static_cast<size_t>(v)];
    else
        out_[name] = v;
}

// Writes the path of the object that holds the component, so two components on one node look the
// same in the dump.
void JsonDumpReflector::ComponentField(const char* name, Component*& v, const char*,
                                       bool (*)(const Component*)) {
    out_[name] = PathOrNull(v ? &v->gameObject() : nullptr);
}

void JsonDumpReflector::ComponentListField(const char* name, std::vector<Component*>& v, const char*,
                                           bool (*)(const Component*)) {
    json list = json::array();
    for (const Component* c : v) list.push_back(PathOrNull(c ? &c->gameObject() : nullptr));
    out_[name] = list;
}

void JsonDumpReflector::State(const char* name, const GameObject* v) {
    out_[name] = PathOrNull(v);
}

}  // namespace eng
