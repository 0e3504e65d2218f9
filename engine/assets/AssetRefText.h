#pragma once
// Asset references as layouts write them: "sprite:ui/panel", "prefab:world/Pet".
#include <optional>
#include <string_view>

#include "engine/core/Reflect.h"

namespace eng {

// "sprite", "prefab", "clip", "skeleton", "texture".
const char* AssetKindName(AssetKind kind);
// Nullopt unless the text starts with a known kind and a colon.
std::optional<AssetRef> ParseAssetRef(std::string_view text);

}  // namespace eng
