#pragma once
// The pet catalogue, in pet club order (also the order pets are created at start).
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/data/Payment.h"
#include "game/data/PetSkinSave.h"

namespace game {

class JsonObjectReader;

struct PetClass {
    std::string name;  // analytics names are built from it
    std::string id;    // preference key: how many of this pet are owned
    eng::AssetRef sprAva{eng::AssetKind::Sprite, ""};
    int price = 0;  // hearts
    PetSkinSave skin;
    Payment payment = Payment::currency;
};

struct PetData {
    std::vector<PetClass> listPet;

    static void Read(JsonObjectReader& r, PetData& out);
};

}  // namespace game
