#pragma once
// The request catalogue: what a pet can ask for in its speech bubble.
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace game {

class JsonObjectReader;

enum class ServiceType { service = 0, furniture = 1, emoji = 2 };

inline constexpr const char* kServiceTypeNames[] = {"service", "furniture", "emoji"};

struct ServiceClass {
    std::string name;  // editor label
    // A care service's key, a furniture id for a wish, free for a mood.
    std::string id;
    eng::AssetRef spr{eng::AssetKind::Sprite, ""};
    int weight = 0;  // relative chance of being chosen; 0 never
    ServiceType serviceType = ServiceType::service;
};

struct ServiceData {
    std::vector<ServiceClass> ServiceList;    // care services
    std::vector<ServiceClass> EmojiList;      // moods
    std::vector<ServiceClass> FurnitureList;  // wishes to play on furniture

    static void Read(JsonObjectReader& r, ServiceData& out);
};

}  // namespace game
