/*
 * Sets a component's fields from one JSON object, checking each value and collecting errors
 * instead of stopping at the first. Each field claims its key and is read only in its own pass:
 * plain values, enums and assets in Values, node and component references in References, when the
 * nodes they name must be findable. Except for enums, ReadOne and ReadList run a converter on a
 * temporary, so a bad value leaves the field as it was. ReportUnknownKeys belongs after the last
 * field, as it flags whatever is still unclaimed.
 */
#include "engine/assets/JsonReadReflector.h"

#include <cctype>
#include <climits>
#include <cstdint>
#include <optional>

#include "engine/assets/AssetRefText.h"
#include "engine/assets/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng {
namespace {

using nlohmann::json;

bool ToBool(const json& j, bool& v) {
    if (!j.is_boolean()) return false;
    v = j.get<bool>();
    return true;
}

// Unsigned comes first because the library also counts unsigned values as integers, and reading a
// huge one as int64_t would wrap: 18446744073709551615 would pass as -1. Values outside int, such
// as 3000000000, are refused, and so is 3.0, which JSON parsing stores as a float.
bool ToInt(const json& j, int& v) {
    if (j.is_number_unsigned()) {
        auto x = j.get<uint64_t>();
        if (x > static_cast<uint64_t>(INT_MAX)) return false;
        v = static_cast<int>(x);
        return true;
    }
    if (!j.is_number_integer()) return false;
    auto x = j.get<int64_t>();
    if (x < INT_MIN || x > INT_MAX) return false;
    v = static_cast<int>(x);
    return true;
}

bool ToFloat(const json& j, float& v) {
    return j.is_number() && FloatInRange(j.get<double>(), v);
}

bool ToString(const json& j, std::string& v) {
    if (!j.is_string()) return false;
    v = j.get<std::string>();
    return true;
}

// Fills out[0..n) from an array of exactly n numbers.
bool ToFloats(const json& j, float* out, size_t n) {
    // When an element fails, those before it are already written, so callers pass a scratch array
    // and copy it only on success.
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (!ToFloat(j[i], out[i])) return false;
    return true;
}

bool ToVec2(const json& j, Vec2& v) {
    float f[2];
    if (!ToFloats(j, f, 2)) return false;
    v = {f[0], f[1]};
    return true;
}

bool ToVec3(const json& j, Vec3& v) {
    float f[3];
    if (!ToFloats(j, f, 3)) return false;
    v = {f[0], f[1], f[2]};
    return true;
}

// Takes "#" with 6 or 8 hex digits. The cast matters because isxdigit is undefined for negative
// char values, which non-ASCII text can give.
bool IsHexColor(const std::string& s) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

bool ToColor(const json& j, Color& v) {
    if (j.is_string()) {
        auto s = j.get<std::string>();
        if (!IsHexColor(s)) return false;
        v = Color::FromHex(s.c_str());
        return true;
    }
    // Alpha starts at 1 because a list of three fills only the first three slots: [1, 0, 0] gives
    // {1, 0, 0, 1}. The try for four fails on the length before it writes anything.
    float f[4] = {1, 1, 1, 1};
    if (!ToFloats(j, f, 4) && !ToFloats(j, f, 3)) return false;
    v = {f[0], f[1], f[2], f[3]};
    return true;
}

// Both views point into the string given to SplitRef, which must outlive them. The typed flag
// tells "@Pet:" from "@Pet", as the type is empty in both.
struct RefText {
    std::string_view path;
    std::string_view type;
    bool typed = false;
};

// "@Top/CloseBtn" or "@Pet:CharacterTargetUI"; nullopt when not a reference.
std::optional<RefText> SplitRef(const std::string& s) {
    if (s.empty() || s[0] != '@') return std::nullopt;
    std::string_view body = std::string_view(s).substr(1);
    // The last colon splits, so a node path may contain colons itself: "@A:B:C" gives path "A:B"
    // and type "C".
    size_t colon = body.rfind(':');
    if (colon == std::string_view::npos) return RefText{body, {}, false};
    return RefText{body.substr(0, colon), body.substr(colon + 1), true};
}

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// A plain value's reader: parse, or report what was expected.
template <class T>
auto Plain(JsonReadReflector& r, bool (*parse)(const json&, T&), const char* expected) {
    // Holds the reflector by reference, so the returned reader must not outlive it; the Field
    // methods use it up within one call.
    return [&r, parse, expected](const json& j, const std::string& key, T& out) {
        if (parse(j, out)) return true;
        r.Error(key, expected);
        return false;
    };
}

}  // namespace

JsonReadReflector::JsonReadReflector(const json& object, std::string keyPath, const ReadContext& context,
                                     Pass pass)
    : object_(object), keyPath_(std::move(keyPath)), context_(context), pass_(pass) {}

// Names a list entry in errors: key "points" and index 2 give "points[2]".
std::string JsonReadReflector::Indexed(std::string_view key, size_t i) {
    return std::string(key) + "[" + std::to_string(i) + "]";
}

std::string JsonReadReflector::PathOf(std::string_view key) const {
    return keyPath_.empty() ? std::string(key) : keyPath_ + "." + std::string(key);
}

void JsonReadReflector::Error(std::string_view key, const std::string& message) {
    context_.errors->push_back(context_.file + ": " + PathOf(key) + ": " + message);
}

// Claims the key even when the object lacks it; that does no harm, since only keys present in the
// object are checked later.
const json* JsonReadReflector::Claim(const char* key) {
    claimed_.insert(key);
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

// Claims before looking at the pass. Otherwise a reference field met in the Values pass would be
// reported as an unknown key.
const json* JsonReadReflector::Take(const char* name, Pass pass) {
    const json* j = Claim(name);
    return pass == pass_ ? j : nullptr;
}

void JsonReadReflector::ReportUnknownKeys() {
    if (!object_.is_object()) return;
    for (auto& [key, value] : object_.items())
        if (!claimed_.count(key)) Error(key, "unknown key");
}

// Reports in the Values pass only, so reading the same object in both passes gives one error, not
// two.
void JsonReadReflector::StateKey(const char* name) {
    if (Take(name, Pass::Values)) Error(name, "is run-time state; a layout cannot set it");
}

template <class T, class Element>
void JsonReadReflector::ReadOne(const char* name, Pass pass, T& v, Element element) {
    const json* j = Take(name, pass);
    if (!j) return;
    // Works on a copy, because a converter may fail after it has been given the output. A missing
    // key never gets this far, so the field keeps its default.
    T value = v;
    if (element(*j, name, value)) v = std::move(value);
}

template <class T, class Element>
void JsonReadReflector::ReadList(const char* name, Pass pass, std::vector<T>& v, Element element) {
    const json* j = Take(name, pass);
    if (!j) return;
    if (!j->is_array()) {
        Error(name, "expected a list");
        return;
    }
    // The list is replaced as a whole or not at all, and its old entries are never merged with the
    // new ones.
    std::vector<T> list(j->size());
    bool ok = true;
    // The element is converted before ok is tested, so every bad entry gets its own error. For
    // integers, [1, "a", 2, "b"] reports entries 1 and 3 and leaves v unchanged; with ok first,
    // the loop would skip everything after "a".
    for (size_t i = 0; i < j->size(); ++i) ok = element((*j)[i], Indexed(name, i), list[i]) && ok;
    if (ok) v = std::move(list);
}

// Null clears the reference but keeps the field's kind. A string must have that same kind and a
// name, so "sprite:" is refused and null is the way to write none.
bool JsonReadReflector::ParseAsset(const json& j, AssetKind kind, const std::string& key, AssetRef& out) {
    if (j.is_null()) {
        out = {kind, ""};
        return true;
    }
    std::string kindName = AssetKindName(kind);
    std::optional<AssetRef> ref;
    if (j.is_string()) ref = ParseAssetRef(j.get<std::string>());
    if (!ref || ref->kind != kind || ref->name.empty()) {
        Error(key, "expected a " + kindName + " reference \"" + kindName + ":...\" or null, got " + j.dump());
        return false;
    }
    // Asks the kind's resolver now, so a missing asset is reported with its file and key during
    // loading.
    if (std::string problem = Assets::CheckAsset(*ref); !problem.empty()) {
        Error(key, problem);
        return false;
    }
    out = std::move(*ref);
    return true;
}

// Stores the index of the exactly matching name: with names "Left" and "Right", "Right" gives 1.
// Numbers are refused, including those JsonDumpReflector writes for values outside the names. On
// an error v keeps its value.
void JsonReadReflector::EnumField(const char* name, int& v, std::span<const char* const> names) {
    const json* j = Take(name, Pass::Values);
    if (!j) return;
    if (j->is_string())
        for (size_t i = 0; i < names.size(); ++i)
            if (j->get<std::string>() == names[i]) {
                v = static_cast<int>(i);
                return;
            }
    std::string choices;
    for (const char* n : names) choices += (choices.empty() ? "" : ", ") + std::string(n);
    Error(name, "expected one of " + choices);
}

bool JsonReadReflector::ResolveObject(const json& j, const std::string& key, GameObject*& out) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    // Anything but a string becomes "", which SplitRef refuses, so a number or a list gets the
    // same message as malformed text.
    const std::string text = j.is_string() ? j.get<std::string>() : "";
    std::optional<RefText> ref = SplitRef(text);  // views into text
    if (!ref) {
        Error(key, "expected a node reference \"@path\" or null, got " + j.dump());
        return false;
    }
    // Refused rather than cut down to its path, so a reference meant for a component field does
    // not pass unnoticed.
    if (ref->typed) {
        Error(key, Quoted(text) + " names a component; this field takes a node");
        return false;
    }
    GameObject* o = context_.find(ref->path);
    if (!o) {
        Error(key, "unresolved reference " + Quoted(text));
        return false;
    }
    out = o;
    return true;
}

// Finds the node first, then a component on it. "@Pet" takes the first component that isType
// accepts, while "@Pet:CharacterTargetUI" takes the first whose TypeName is exactly that and then
// checks that the field can hold it.
bool JsonReadReflector::ResolveComponent(const json& j, const std::string& key, const char* typeName,
                                         bool (*isType)(const Component*), Component*& out) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    const std::string text = j.is_string() ? j.get<std::string>() : "";
    std::optional<RefText> ref = SplitRef(text);  // views into text
    if (!ref) {
        Error(key, std::string("expected a component reference \"@path:") + typeName + "\" or null, got " +
                       j.dump());
        return false;
    }
    GameObject* o = context_.find(ref->path);
    if (!o) {
        Error(key, "unresolved reference " + Quoted(text));
        return false;
    }
    // Without a type in the text, the field's own type name stands in, for use in the final error
    // message.
    std::string wanted = ref->typed ? std::string(ref->type) : typeName;
    for (auto& c : o->components()) {
        bool match = ref->typed ? wanted == c->TypeName() : isType(c.get());
        if (!match) continue;
        // Can fail only for a typed reference; it tells a component of the wrong type from one
        // that is not there.
        if (!isType(c.get())) {
            Error(key, Quoted(text) + " is a " + wanted + ", not a " + typeName);
            return false;
        }
        // The node goes on owning the component; the field gets a plain pointer that does not keep
        // it alive.
        out = c.get();
        return true;
    }
    Error(key, "unresolved reference " + Quoted(text) + ": no " + wanted + " on that node");
    return false;
}

void JsonReadReflector::Field(const char* name, bool& v) {
    ReadOne(name, Pass::Values, v, Plain(*this, ToBool, "expected true or false"));
}
void JsonReadReflector::Field(const char* name, int& v) {
    ReadOne(name, Pass::Values, v, Plain(*this, ToInt, "expected an integer"));
}
void JsonReadReflector::Field(const char* name, float& v) {
    ReadOne(name, Pass::Values, v, Plain(*this, ToFloat, "expected a number"));
}
void JsonReadReflector::Field(const char* name, std::string& v) {
    ReadOne(name, Pass::Values, v, Plain(*this, ToString, "expected a string"));
}
void JsonReadReflector::Field(const char* name, Vec2& v) {
    ReadOne(name, Pass::Values, v, Plain(*this, ToVec2, "expected [x, y]"));
}
void JsonReadReflector::Field(const char* name, Vec3& v) {
    ReadOne(name, Pass::Values, v, Plain(*this, ToVec3, "expected [x, y, z]"));
}
void JsonReadReflector::Field(const char* name, Color& v) {
    ReadOne(name, Pass::Values, v,
            Plain(*this, ToColor, "expected \"#RRGGBB\", \"#RRGGBBAA\", [r, g, b] or [r, g, b, a]"));
}
void JsonReadReflector::Field(const char* name, std::vector<int>& v) {
    ReadList(name, Pass::Values, v, Plain(*this, ToInt, "expected an integer"));
}
void JsonReadReflector::Field(const char* name, std::vector<float>& v) {
    ReadList(name, Pass::Values, v, Plain(*this, ToFloat, "expected a number"));
}
void JsonReadReflector::Field(const char* name, std::vector<Color>& v) {
    ReadList(name, Pass::Values, v, Plain(*this, ToColor, "expected a list of colours"));
}
void JsonReadReflector::Field(const char* name, std::vector<std::string>& v) {
    ReadList(name, Pass::Values, v, Plain(*this, ToString, "expected a string"));
}

void JsonReadReflector::Field(const char* name, AssetRef& v, AssetKind kind) {
    ReadOne(name, Pass::Values, v, [this, kind](const json& j, const std::string& key, AssetRef& out) {
        return ParseAsset(j, kind, key, out);
    });
}
void JsonReadReflector::Field(const char* name, std::vector<AssetRef>& v, AssetKind kind) {
    ReadList(name, Pass::Values, v, [this, kind](const json& j, const std::string& key, AssetRef& out) {
        return ParseAsset(j, kind, key, out);
    });
}

void JsonReadReflector::Field(const char* name, GameObject*& v) {
    ReadOne(name, Pass::References, v, [this](const json& j, const std::string& key, GameObject*& out) {
        return ResolveObject(j, key, out);
    });
}
// A null entry stays in the list as a null pointer, but one unresolved entry keeps the whole list
// from being assigned.
void JsonReadReflector::Field(const char* name, std::vector<GameObject*>& v) {
    ReadList(name, Pass::References, v, [this](const json& j, const std::string& key, GameObject*& out) {
        return ResolveObject(j, key, out);
    });
}

void JsonReadReflector::ComponentField(const char* name, Component*& v, const char* typeName,
                                       bool (*isType)(const Component*)) {
    // Copies typeName and isType into the lambda, which ReadOne calls before this method returns.
    ReadOne(name, Pass::References, v, [=, this](const json& j, const std::string& key, Component*& out) {
        return ResolveComponent(j, key, typeName, isType, out);
    });
}
void JsonReadReflector::ComponentListField(const char* name, std::vector<Component*>& v, const char* typeName,
                                           bool (*isType)(const Component*)) {
    ReadList(name, Pass::References, v, [=, this](const json& j, const std::string& key, Component*& out) {
        return ResolveComponent(j, key, typeName, isType, out);
    });
}

}  // namespace eng
