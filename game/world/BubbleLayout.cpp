#include "game/world/BubbleLayout.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "game/app/GameManager.h"
#include "game/world/Character.h"
#include "game/world/CharacterManager.h"
#include "game/world/SpeakingBox.h"

namespace game {
namespace {

// A head when the skeleton cannot say (a pet without one).
constexpr float kHeadHeight = 2.4f;
// The top share of a pet's height that is its face and ears.
constexpr float kFaceShare = 0.55f;
// Covering a face costs as much as moving this far (world units).
constexpr float kFaceCost = 3.0f;
// A bubble would rather stay near where it is than hop between equal places.
constexpr float kStayWeight = 0.3f;

eng::WorldRect RectAt(eng::Vec2 centre, eng::Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
}

bool Overlap(const eng::WorldRect& a, const eng::WorldRect& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

}  // namespace

void BubbleLayout::Reflect(eng::Reflector& r) {
    r.Field("headGap", headGap);
    r.Field("bubbleGap", bubbleGap);
    r.Field("sideMargin", sideMargin);
    r.Field("topMargin", topMargin);
    r.Field("follow", follow);
}

eng::WorldRect BubbleLayout::Body(const Character& pet) {
    eng::WorldRect bounds;
    auto* body = pet.anim ? pet.anim->gameObject().GetComponent<eng::SkeletonRenderer>() : nullptr;
    if (body && body->WorldBounds(bounds) && !bounds.empty()) return bounds;
    const eng::Vec3 feet = pet.transform().position();
    return {feet.x - kHeadHeight / 3, feet.y, feet.x + kHeadHeight / 3, feet.y + kHeadHeight};
}

eng::Vec2 BubbleLayout::Place(eng::Vec2 want, eng::Vec2 now, eng::Vec2 size, const eng::WorldRect& view,
                              const std::vector<eng::WorldRect>& placed, const std::vector<eng::WorldRect>& faces,
                              float gap) {
    auto inView = [&](eng::Vec2 c) {
        const float xLo = view.xMin + size.x / 2, xHi = view.xMax - size.x / 2;
        if (xLo <= xHi) c.x = std::clamp(c.x, xLo, xHi);
        c.y = std::min(c.y, view.yMax - size.y / 2);
        return c;
    };
    std::vector<eng::Vec2> candidates{inView(want)};
    std::vector<const eng::WorldRect*> around;
    for (const eng::WorldRect& r : placed) around.push_back(&r);
    for (const eng::WorldRect& r : faces) around.push_back(&r);
    for (const eng::WorldRect* each : around) {
        const eng::WorldRect& r = *each;
        candidates.push_back(inView({want.x, r.yMax + gap + size.y / 2}));  // above it
        candidates.push_back(inView({r.xMax + gap + size.x / 2, want.y}));  // beside it
        candidates.push_back(inView({r.xMin - gap - size.x / 2, want.y}));
        // Above and beside both, for a crowd.
        candidates.push_back(inView({r.xMax + gap + size.x / 2, r.yMax + gap + size.y / 2}));
        candidates.push_back(inView({r.xMin - gap - size.x / 2, r.yMax + gap + size.y / 2}));
    }
    eng::Vec2 best = candidates.front();
    float bestCost = std::numeric_limits<float>::max();
    for (eng::Vec2 c : candidates) {
        const eng::WorldRect box = RectAt(c, size);
        if (std::any_of(placed.begin(), placed.end(), [&](const eng::WorldRect& r) { return Overlap(box, r); }))
            continue;
        // Lower than wanted would sit on the head: only sideways or up.
        float cost = (c - want).Length() + kStayWeight * (c - now).Length() + (c.y < want.y - 1e-3f ? 100.0f : 0.0f);
        for (const eng::WorldRect& face : faces) cost += Overlap(box, face) ? kFaceCost : 0.0f;
        if (cost < bestCost) bestCost = cost, best = c;
    }
    return best;
}

void BubbleLayout::LateUpdate() {
    CharacterManager* roster = CharacterManager::Ins();
    GameManager* gm = GameManager::Ins();
    if (!roster || !gm || !gm->Cam) return;
    const eng::WorldRect shown = gm->Cam->viewBounds();
    const eng::WorldRect view{shown.xMin + sideMargin, shown.yMin, shown.xMax - sideMargin, shown.yMax - topMargin};
    std::vector<eng::WorldRect> bodies;
    for (Character* pet : roster->listCharacter) bodies.push_back(Body(*pet));
    std::vector<eng::WorldRect> placed, faces;
    for (size_t i = 0; i < roster->listCharacter.size(); ++i) {
        Character* pet = roster->listCharacter[i];
        SpeakingBox* box = pet->speakingBox;
        if (!box || !box->gameObject().activeInHierarchy()) continue;
        faces.clear();
        for (size_t j = 0; j < bodies.size(); ++j) {
            const eng::WorldRect& b = bodies[j];
            if (j != i && !b.empty()) faces.push_back({b.xMin, b.yMax - (b.yMax - b.yMin) * kFaceShare, b.xMax, b.yMax});
        }
        const eng::Vec2 size = box->FullSize(), offset = box->BoxOffset();
        const eng::Vec3 feet = pet->transform().position();
        const eng::Vec2 want{feet.x + offset.x, bodies[i].yMax + headGap + size.y / 2};
        // A pet off the screen keeps its bubble over it; one on it, or half on it, has it shown.
        const bool near = feet.x > shown.xMin - size.x && feet.x < shown.xMax + size.x;
        const eng::WorldRect unbounded{want.x - 1e4f, view.yMin, want.x + 1e4f, 1e4f};
        const eng::Vec3 at = box->transform().position();
        const eng::Vec2 now{at.x + offset.x, at.y + offset.y};
        const eng::Vec2 centre = Place(want, now, size, near ? view : unbounded, placed, faces, bubbleGap);
        // Glide there, unless the glide would pass over a bubble already in place.
        eng::Vec2 next = now + (centre - now) * follow;
        const eng::WorldRect gliding = RectAt(next, size);
        if (std::any_of(placed.begin(), placed.end(), [&](const eng::WorldRect& r) { return Overlap(gliding, r); }))
            next = centre;
        placed.push_back(RectAt(next, size));
        box->transform().SetPosition({next.x - offset.x, next.y - offset.y, at.z});
    }
}

}  // namespace game
