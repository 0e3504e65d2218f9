#pragma once
// A sprite in the world at 100 pixels per unit, placed by its pivot, tinted by
// a colour. Negative scale flips it; rotation and scale come from the transform.
#include "engine/render/SpriteRef.h"
#include "engine/render/WorldDrawable.h"

namespace eng {

struct Sprite;

class SpriteRenderer : public WorldDrawable {
public:
    static constexpr const char* kTypeName = "SpriteRenderer";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;

    SpriteRef sprite;
    Color color = Color::White();

    void Submit(DrawList& list) override;
    bool WorldBounds(WorldRect& out) override;

private:
    // World corners, kept while neither the transform nor the sprite changes.
    bool UpdateCorners();
    Vec2 corners_[4];
    const Sprite* cornersSprite_ = nullptr;
    uint64_t cornersVersion_ = 0;
};

}  // namespace eng
