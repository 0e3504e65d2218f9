#pragma once
// Nail designs. A design's id is a pet's skinPad.
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace game {

class JsonObjectReader;

struct PadClass {
    std::string name;  // editor label
    std::string id;
    std::vector<eng::AssetRef> sprPad;  // one picture per paw pad, in pad order
    // [0] the design's button, [1] the paint jar's body, [2] the jar's core.
    std::vector<eng::AssetRef> sprPaintJars;
};

struct PadData {
    std::vector<PadClass> PadList;

    static void Read(JsonObjectReader& r, PadData& out);
};

}  // namespace game
