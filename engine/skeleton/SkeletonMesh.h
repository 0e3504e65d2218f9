#pragma once
// Turns a posed skeleton into textured quads: one per visible attachment, in
// draw order, placed by the object's world matrix. Shared by the world and
// UI renderers so both draw a skeleton the same way.
#include <string>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/DrawItem.h"

namespace eng {

class DrawList;
class Skeleton;
struct Sprite;

class SkeletonMesh {
public:
    // tint multiplies every slot colour (a fade of the whole pet).
    void Submit(const Skeleton& skeleton, const Affine2& objectWorld, Color tint, DrawList& list);
    // Bounds of the skeleton's pose placed by objectWorld, in world units.
    // A pose measured before is not measured again: the same placement gives
    // the same bounds, a new one the box of the pose's own bounds moved with
    // the object (a little larger when turned).
    WorldRect Bounds(const Skeleton& skeleton, const Affine2& objectWorld);
    // Draws each image from the sprite named prefix + its name where the atlas
    // has one (the same image baked larger), else from its own.
    void SetSpriteVariant(std::string prefix);

private:
    const Sprite* SpriteFor(const DrawItem& item);
    void Corners(const DrawItem& item, const Sprite& s, const Affine2& objectWorld, Vec2 (&out)[4]) const;
    std::vector<DrawItem> items_;
    struct Measured {
        uint64_t stamp = 0;  // the skeleton's pose stamp, 0 for none yet
        uint64_t atlasVersion = 0;
        Affine2 objectWorld;
        WorldRect world, local;  // local: in the skeleton's own space
    };
    Measured measured_;
    // Sprite lookups by slot, so a frame does not search the atlas per image.
    struct CachedSprite {
        std::string name;
        const Sprite* sprite = nullptr;
        uint64_t atlasVersion = 0;
    };
    std::vector<CachedSprite> cache_;
    std::string variant_;
};

}  // namespace eng
