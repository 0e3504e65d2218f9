#pragma once
// Endoscopy: each pill cures the bacterium of the same id.
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace game {

class JsonObjectReader;

struct PillAndBacteriaClass {
    std::string nameSick;  // editor label
    int id = 0;
    eng::AssetRef sprBacteria{eng::AssetKind::Sprite, ""};
    eng::AssetRef sprPill{eng::AssetKind::Sprite, ""};
};

struct PillAndBacteriaData {
    std::vector<PillAndBacteriaClass> PillAndBacteriaList;

    static void Read(JsonObjectReader& r, PillAndBacteriaData& out);
};

}  // namespace game
