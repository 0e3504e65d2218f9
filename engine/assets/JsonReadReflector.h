#pragma once
// Reads fields from one JSON object of a layout, strictly: a wrong type or a
// missing asset is an error naming the file and the key path, and every key
// no field claimed is reported as unknown. Reading takes two passes: Values
// while the tree is being built, References once every node exists.
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"

namespace eng {

// Where a read's errors go and how its "@path" references find nodes.
struct ReadContext {
    std::string file;  // as errors show it: "content/ui/CleanUI.json"
    // The path after '@' ("" is the layout's root); null when there is no such node.
    std::function<GameObject*(std::string_view path)> find;
    std::vector<std::string>* errors = nullptr;
};

class JsonReadReflector : public Reflector {
  public:
    enum class Pass { Values, References };

    JsonReadReflector(const nlohmann::json& object, std::string keyPath, const ReadContext& context,
                      Pass pass);

    using Reflector::Field;
    using Reflector::State;

    bool IsReading() const override { return true; }
    void Field(const char* name, bool& v) override;
    void Field(const char* name, int& v) override;
    void Field(const char* name, float& v) override;
    void Field(const char* name, std::string& v) override;
    void Field(const char* name, Vec2& v) override;
    void Field(const char* name, Vec3& v) override;
    void Field(const char* name, Color& v) override;
    void Field(const char* name, AssetRef& v, AssetKind kind) override;
    void Field(const char* name, std::vector<AssetRef>& v, AssetKind kind) override;
    void Field(const char* name, std::vector<int>& v) override;
    void Field(const char* name, std::vector<float>& v) override;
    void Field(const char* name, std::vector<Color>& v) override;
    void Field(const char* name, std::vector<std::string>& v) override;
    void Field(const char* name, GameObject*& v) override;
    void Field(const char* name, std::vector<GameObject*>& v) override;
    void EnumField(const char* name, int& v, std::span<const char* const> names) override;
    void ComponentField(const char* name, Component*& v, const char* typeName,
                        bool (*isType)(const Component*)) override;
    void ComponentListField(const char* name, std::vector<Component*>& v, const char* typeName,
                            bool (*isType)(const Component*)) override;
    void State(const char* name, bool) override { StateKey(name); }
    void State(const char* name, double) override { StateKey(name); }
    void State(const char* name, const std::string&) override { StateKey(name); }
    void State(const char* name, const GameObject*) override { StateKey(name); }

    // The caller reads this key itself (null when absent); it is not unknown.
    const nlohmann::json* Claim(const char* key);
    // Reports every key nothing claimed (Values pass only).
    void ReportUnknownKeys();
    void Error(std::string_view key, const std::string& message);
    // "components[0].CloseBtn": the key under this object's key path.
    std::string PathOf(std::string_view key) const;
    static std::string Indexed(std::string_view key, size_t i);  // "children[2]"

  private:
    // The value to read in this pass, or null (absent, or the other pass's).
    const nlohmann::json* Take(const char* name, Pass pass);
    // element(json, key, out) reads one value, reporting its own errors.
    template <class T, class Element>
    void ReadOne(const char* name, Pass pass, T& v, Element element);
    // The list is set only when every element reads.
    template <class T, class Element>
    void ReadList(const char* name, Pass pass, std::vector<T>& v, Element element);
    void StateKey(const char* name);

    bool ParseAsset(const nlohmann::json& j, AssetKind kind, const std::string& key, AssetRef& out);
    bool ResolveObject(const nlohmann::json& j, const std::string& key, GameObject*& out);
    bool ResolveComponent(const nlohmann::json& j, const std::string& key, const char* typeName,
                          bool (*isType)(const Component*), Component*& out);

    const nlohmann::json& object_;
    std::string keyPath_;
    const ReadContext& context_;
    Pass pass_;
    std::set<std::string> claimed_;
};

}  // namespace eng
