/*
 * Keeps a SkeletonMesh between calls, so its sprite cache and last measured bounds can be reused,
 * while the SkeletonAnimation is looked up again for each draw or bounds query.
 */
#pragma once
// Draws the SkeletonAnimation on its object in the world.
#include "engine/render/WorldDrawable.h"
#include "engine/skeleton/SkeletonMesh.h"

namespace eng {

class SkeletonAnimation;

class SkeletonRenderer : public WorldDrawable {
public:
    static constexpr const char* kTypeName = "SkeletonRenderer";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;

    Color color = Color::White();

    void Submit(DrawList& list) override;
    bool WorldBounds(WorldRect& out) override;

private:
    SkeletonAnimation* animation();
    SkeletonMesh mesh_;
};

}  // namespace eng
