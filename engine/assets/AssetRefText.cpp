/*
 * Maps asset kinds to the words used before the colon in a reference, and back. Parsing compares
 * with the names that printing gives, so the two directions agree.
 */
#include "engine/assets/AssetRefText.h"

#include <string>

namespace eng {
namespace {
constexpr AssetKind kKinds[] = {AssetKind::Sprite, AssetKind::Prefab, AssetKind::Clip, AssetKind::Skeleton,
                                AssetKind::Texture};
}  // namespace

const char* AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Sprite:
            return "sprite";
        case AssetKind::Prefab:
            return "prefab";
        case AssetKind::Clip:
            return "clip";
        case AssetKind::Skeleton:
            return "skeleton";
        case AssetKind::Texture:
            return "texture";
    }
    return "asset";
}

std::optional<AssetRef> ParseAssetRef(std::string_view text) {
    // The first colon splits, so "clip:a:b" names "a:b". "sprite:" parses too, with an empty name
    // that callers must test for.
    size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view prefix = text.substr(0, colon);
    for (AssetKind k : kKinds)
        if (prefix == AssetKindName(k)) return AssetRef{k, std::string(text.substr(colon + 1))};
    return std::nullopt;
}

}  // namespace eng
