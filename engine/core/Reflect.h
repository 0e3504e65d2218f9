#pragma once
// One field list per component feeds layout loading, `dump`, and tests:
//
//   void Reflect(Reflector& r) override {
//       r.Field("perfectTimePlay", perfectTimePlay);
//       r.Field("CloseBtn", closeBtn);            // GameObject*: "@Top/CloseBtn"
//       r.Field("Character", character);          // T* component: "@Pet:CharacterTargetUI"
//       r.Field("spritePanel", spritePanel);      // AssetRef: "sprite:panels/bath"
//       r.State("isPlaying", isPlaying);          // run-time state: dump only
//   }
//
// The asset layer implements a reading Reflector (strict JSON) and a writing
// one (dump). Fields are listed in their data-model order.
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Component;
class GameObject;

enum class AssetKind { Sprite, Prefab, Clip, Skeleton, Texture };

// A named asset ("sprite:ui/panel" is {Sprite, "ui/panel"}); modules resolve
// the name through their own caches.
struct AssetRef {
    AssetKind kind = AssetKind::Sprite;
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const AssetRef&) const = default;
};

class Reflector {
public:
    virtual ~Reflector() = default;
    // True while a layout is being read into the object; false when dumping.
    virtual bool IsReading() const = 0;

    virtual void Field(const char* name, bool& v) = 0;
    virtual void Field(const char* name, int& v) = 0;
    virtual void Field(const char* name, float& v) = 0;
    virtual void Field(const char* name, std::string& v) = 0;
    virtual void Field(const char* name, Vec2& v) = 0;
    virtual void Field(const char* name, Vec3& v) = 0;
    virtual void Field(const char* name, Color& v) = 0;
    virtual void Field(const char* name, AssetRef& v, AssetKind kind) = 0;
    virtual void Field(const char* name, std::vector<AssetRef>& v, AssetKind kind) = 0;
    virtual void Field(const char* name, std::vector<int>& v) = 0;
    virtual void Field(const char* name, std::vector<float>& v) = 0;
    virtual void Field(const char* name, std::vector<Color>& v) = 0;
    virtual void Field(const char* name, std::vector<std::string>& v) = 0;
    virtual void Field(const char* name, GameObject*& v) = 0;
    virtual void Field(const char* name, std::vector<GameObject*>& v) = 0;
    // An enum stored as int, read and written by name.
    virtual void EnumField(const char* name, int& v, std::span<const char* const> names) = 0;
    // A component reference "@path:Type". typeName is the registered name.
    virtual void ComponentField(const char* name, Component*& v, const char* typeName,
                                bool (*isType)(const Component*)) = 0;
    virtual void ComponentListField(const char* name, std::vector<Component*>& v, const char* typeName,
                                    bool (*isType)(const Component*)) = 0;

    // Run-time state: written by dump, ignored when reading (layouts may not set it).
    virtual void State(const char* name, bool v) = 0;
    virtual void State(const char* name, double v) = 0;
    virtual void State(const char* name, const std::string& v) = 0;
    virtual void State(const char* name, const GameObject* v) = 0;

    void State(const char* name, int v) { State(name, static_cast<double>(v)); }
    void State(const char* name, float v) { State(name, static_cast<double>(v)); }
    void State(const char* name, const char* v) { State(name, std::string(v ? v : "")); }

    void Field(const char* name, AssetRef& v) { Field(name, v, v.kind); }

    template <class E>
        requires std::is_enum_v<E>
    void Enum(const char* name, E& v, std::span<const char* const> names) {
        int i = static_cast<int>(v);
        EnumField(name, i, names);
        v = static_cast<E>(i);
    }

    template <class T>
        requires std::is_base_of_v<Component, T>
    void Field(const char* name, T*& v) {
        Component* c = v;
        ComponentField(name, c, T::kTypeName, [](const Component* x) { return dynamic_cast<const T*>(x) != nullptr; });
        v = static_cast<T*>(c);
    }

    template <class T>
        requires std::is_base_of_v<Component, T>
    void Field(const char* name, std::vector<T*>& v) {
        std::vector<Component*> list(v.begin(), v.end());
        ComponentListField(name, list, T::kTypeName,
                           [](const Component* x) { return dynamic_cast<const T*>(x) != nullptr; });
        v.clear();
        for (Component* c : list) v.push_back(static_cast<T*>(c));
    }
};

}  // namespace eng
