#pragma once
// The request catalogue: what a pet can ask for in its speech bubble.
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/data/ServiceType.h"

namespace game {

class JsonObjectReader;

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
