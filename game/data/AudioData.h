#pragma once
// Music and sound clips, addressed by their index in these lists.
#include <vector>

#include "engine/core/Reflect.h"

namespace game {

class JsonObjectReader;

struct AudioData {
    std::vector<eng::AssetRef> listAudioBGM;
    std::vector<eng::AssetRef> listAudioSFX;

    static void Read(JsonObjectReader& r, AudioData& out);
};

}  // namespace game
