#pragma once
// A component's sprite field: the name as layouts give it, resolved through
// the atlas and cached until the name or the atlas changes.
#include <cstdint>
#include <string>

#include "engine/core/Reflect.h"

namespace eng {

struct Sprite;

class SpriteRef {
public:
    AssetRef ref{AssetKind::Sprite, ""};

    // Null for an empty name or a missing sprite (logged once, naming it).
    const Sprite* Resolve() const;
    void Set(const std::string& name) { ref.name = name; }
    void Set(const Sprite* sprite);
    const std::string& name() const { return ref.name; }

private:
    mutable const Sprite* cached_ = nullptr;
    mutable std::string cachedName_;
    mutable uint64_t cachedVersion_ = 0;
};

}  // namespace eng
