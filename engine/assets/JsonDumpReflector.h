/*
 * Declares the reflector that copies a component's fields and run-time state into one JSON object.
 * A component reports each value by calling Field, State or a sibling, and result() then gives the
 * collected object. All of them write to the same set of keys, so a name used twice keeps its last
 * value. Nothing empties the object, so separate components need separate instances.
 */
#pragma once
// Writes a component's fields for `dump`: floats rounded to 4 decimals, enums
// by name, references as the path of their object (null when none), assets
// by name, run-time state as given.
#include <nlohmann/json.hpp>

#include "engine/core/Reflect.h"

namespace eng {

// The using lines keep the base class's other Field and State overloads callable; the overrides
// declared here would otherwise hide them.
class JsonDumpReflector : public Reflector {
  public:
    using Reflector::Field;
    using Reflector::State;

    // Refers to the reflector's own object: copy it if it has to outlive the reflector, and expect
    // later Field calls to show in it.
    const nlohmann::json& result() const { return out_; }

    static nlohmann::json Number(double v);
    static nlohmann::json Array(Vec2 v);
    static nlohmann::json Array(Vec3 v);
    static nlohmann::json Array(Color v);

    bool IsReading() const override { return false; }
    void Field(const char* name, bool& v) override { out_[name] = v; }
    void Field(const char* name, int& v) override { out_[name] = v; }
    void Field(const char* name, float& v) override { out_[name] = Number(v); }
    void Field(const char* name, std::string& v) override { out_[name] = v; }
    void Field(const char* name, Vec2& v) override { out_[name] = Array(v); }
    void Field(const char* name, Vec3& v) override { out_[name] = Array(v); }
    void Field(const char* name, Color& v) override;
    void Field(const char* name, AssetRef& v, AssetKind kind) override;
    void Field(const char* name, std::vector<AssetRef>& v, AssetKind kind) override;
    void Field(const char* name, std::vector<int>& v) override { out_[name] = v; }
    void Field(const char* name, std::vector<float>& v) override;
    void Field(const char* name, std::vector<Color>& v) override;
    void Field(const char* name, std::vector<std::string>& v) override { out_[name] = v; }
    void Field(const char* name, GameObject*& v) override;
    void Field(const char* name, std::vector<GameObject*>& v) override;
    void EnumField(const char* name, int& v, std::span<const char* const> names) override;
    void ComponentField(const char* name, Component*& v, const char* typeName,
                        bool (*isType)(const Component*)) override;
    void ComponentListField(const char* name, std::vector<Component*>& v, const char* typeName,
                            bool (*isType)(const Component*)) override;
    void State(const char* name, bool v) override { out_[name] = v; }
    // Goes through Number, so run-time values are rounded just as float fields are.
    void State(const char* name, double v) override { out_[name] = Number(v); }
    void State(const char* name, const std::string& v) override { out_[name] = v; }
    void State(const char* name, const GameObject* v) override;

  private:
    // Starts as an empty object, not null, so a component that reports nothing still dumps as {}.
    nlohmann::json out_ = nlohmann::json::object();
};

}  // namespace eng
