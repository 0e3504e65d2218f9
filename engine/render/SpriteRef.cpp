/*
 * Looks a sprite up by name and repeats the lookup, even one that found nothing, only after the
 * name or the atlas version changes.
 */
#include "engine/render/SpriteRef.h"

#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"

namespace eng {

const Sprite* SpriteRef::Resolve() const {
    if (cachedVersion_ != Atlas::version() || cachedName_ != ref.name) {
        cachedName_ = ref.name;
        cachedVersion_ = Atlas::version();
        cached_ = ref.name.empty() ? nullptr : Atlas::GetSprite(ref.name);
    }
    return cached_;
}

// Only the name is kept, so Resolve returns whatever the atlas holds under it; null clears the
// field.
void SpriteRef::Set(const Sprite* sprite) { ref.name = sprite ? sprite->name : std::string(); }

}  // namespace eng
