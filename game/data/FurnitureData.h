#pragma once
// The furniture catalogue, in shop order (also the order pieces are placed at start).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "game/data/Payment.h"

namespace game {

class JsonObjectReader;

struct FurnitureClass {
    std::string name;  // shop label and the placed object's name
    std::string id;    // preference key, 1 when owned
    eng::AssetRef objectTemplate{eng::AssetKind::Prefab, ""};
    eng::Vec3 position;                                  // where it stands in the room
    bool isPub = false;                                  // pets may go and play on it by themselves
    eng::AssetRef objectUI{eng::AssetKind::Prefab, ""};  // its picture in the shop
    int price = 0;                                       // coins
    Payment payment = Payment::currency;
};

struct FurnitureData {
    std::vector<FurnitureClass> listFurniture;

    static void Read(JsonObjectReader& r, FurnitureData& out);
};

}  // namespace game
