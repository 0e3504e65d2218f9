#pragma once
// The drive game's road maps and sceneries; one of each is picked at random.
#include <vector>

#include "engine/core/Reflect.h"

namespace game {

class JsonObjectReader;

struct MinigameDriveData {
    std::vector<eng::AssetRef> listMap;    // road prefabs
    std::vector<eng::AssetRef> listDecor;  // scenery prefabs

    static void Read(JsonObjectReader& r, MinigameDriveData& out);
};

}  // namespace game
