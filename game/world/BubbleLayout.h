#pragma once
// Places the pets' speech bubbles every frame: each above its own pet's head
// (ears included, whatever the pose), inside the screen while its pet is near
// it, and clear of the bubbles placed before it (in roster order): a bubble
// that would cover another moves above it or beside it, whichever is nearer.
// It also keeps off other pets' faces where it can, and never sits under a
// button on the screen, where it could be neither seen nor tapped. Bubbles
// glide to their places rather than jump.
#include <cstddef>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"

namespace game {

class Character;
class RectSweep;

class BubbleLayout : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "BubbleLayout";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    // World units between a head and its bubble, and between two bubbles
    // (room for a bubble's pop, which overshoots from its pet's feet up).
    float headGap = 0.1f;
    float bubbleGap = 0.4f;
    // Kept clear at the screen's sides, and under its top (the balance bars).
    float sideMargin = 0.1f;
    float topMargin = 1.9f;
    // Share of the way to its place a bubble moves each frame.
    float follow = 0.35f;

    // Where a box of this size, wanted centred at want and now centred at
    // now, goes: inside view, clear of placed, off the faces (but the one
    // numbered ownFace) if it can, as near to want (and to now) as it can.
    static eng::Vec2 Place(eng::Vec2 want, eng::Vec2 now, eng::Vec2 size, const eng::WorldRect& view,
                           const RectSweep& placed, const RectSweep& faces, float gap,
                           size_t ownFace = SIZE_MAX);

    // The pet as drawn now, ears and all, and the top of it that is its face.
    static eng::WorldRect Body(const Character& pet);
    static eng::WorldRect Face(const eng::WorldRect& body);

protected:
    void LateUpdate() override;

private:
    // The rects in the room of the buttons shown over it.
    static void AddButtons(RectSweep& placed);
};

}  // namespace game
