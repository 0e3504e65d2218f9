#include "game/world/BubbleLayout.h"

#include <algorithm>
#include <limits>
#include <queue>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "game/app/GameManager.h"
#include "game/world/Character.h"
#include "game/world/CharacterManager.h"
#include "game/world/RectSweep.h"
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
// Rects a bubble looks around before it gives up on a crowd and goes above it.
constexpr size_t kMostAsked = 24;

eng::WorldRect RectAt(eng::Vec2 centre, eng::Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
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

eng::WorldRect BubbleLayout::Face(const eng::WorldRect& b) {
    return b.empty() ? b : eng::WorldRect{b.xMin, b.yMax - (b.yMax - b.yMin) * kFaceShare, b.xMax, b.yMax};
}

void BubbleLayout::AddButtons(RectSweep& placed) {
    for (eng::Canvas* canvas : eng::Canvas::InDrawOrder()) {
        if (!canvas->isRoot()) continue;
        // Over the camera as it stands now, not as it stood when last drawn.
        canvas->PrepareLayer();
        for (eng::Button* button : canvas->gameObject().GetComponentsInChildren<eng::Button>()) {
            auto* rect = button->gameObject().GetComponent<eng::RectTransform>();
            if (!rect || !button->enabled()) continue;
            eng::Vec2 c[4];
            rect->GetWorldCorners(c);
            placed.Add({std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
                        std::max({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].y, c[1].y, c[2].y, c[3].y})});
        }
    }
}

eng::Vec2 BubbleLayout::Place(eng::Vec2 want, eng::Vec2 now, eng::Vec2 size, const eng::WorldRect& view,
                              const RectSweep& placed, const RectSweep& faces, float gap, size_t ownFace) {
    auto inView = [&](eng::Vec2 c) {
        const float xLo = view.xMin + size.x / 2, xHi = view.xMax - size.x / 2;
        if (xLo <= xHi) c.x = std::clamp(c.x, xLo, xHi);
        c.y = std::min(c.y, view.yMax - size.y / 2);
        return c;
    };
    // Places are tried cheapest first; only what is in the way of one offers
    // more (above it, beside it), so a bubble meets its neighbours and never
    // the rest of a big room.
    struct Option {
        float base;  // its cost but for the faces it covers
        size_t made;  // earlier wins a tie
        eng::Vec2 at;
        bool operator>(const Option& o) const { return base != o.base ? base > o.base : made > o.made; }
    };
    std::priority_queue<Option, std::vector<Option>, std::greater<>> options;
    size_t made = 0;
    auto offer = [&](eng::Vec2 c) {
        c = inView(c);
        // Lower than wanted would sit on the head: only sideways or up.
        const float base = (c - want).Length() + kStayWeight * (c - now).Length() + (c.y < want.y - 1e-3f ? 100.0f : 0.0f);
        options.push({base, made++, c});
    };
    std::vector<const eng::WorldRect*> asked;
    auto offerAround = [&](const eng::WorldRect& r) {
        if (asked.size() >= kMostAsked || std::find(asked.begin(), asked.end(), &r) != asked.end()) return;
        asked.push_back(&r);
        offer({want.x, r.yMax + gap + size.y / 2});  // above it
        offer({r.xMax + gap + size.x / 2, want.y});  // beside it
        offer({r.xMin - gap - size.x / 2, want.y});
        // Above and beside both, for a crowd.
        offer({r.xMax + gap + size.x / 2, r.yMax + gap + size.y / 2});
        offer({r.xMin - gap - size.x / 2, r.yMax + gap + size.y / 2});
    };
    offer(want);
    Option best{std::numeric_limits<float>::max(), 0, options.top().at};
    std::vector<size_t> hits;
    while (!options.empty() && options.top().base <= best.base) {
        const Option o = options.top();
        options.pop();
        const eng::WorldRect box = RectAt(o.at, size);
        placed.Overlapping(box, hits);
        for (size_t i : hits) offerAround(placed[i]);
        if (!hits.empty()) continue;
        faces.Overlapping(box, hits);
        std::erase(hits, ownFace);
        for (size_t i : hits) offerAround(faces[i]);
        const float cost = o.base + kFaceCost * static_cast<float>(hits.size());
        if (cost < best.base || (cost == best.base && o.made < best.made)) best = {cost, o.made, o.at};
    }
    if (best.base < std::numeric_limits<float>::max()) return best.at;
    // Crowded all round: straight up over the bubbles there.
    placed.Overlapping({want.x - size.x / 2, want.y - size.y / 2, want.x + size.x / 2, std::numeric_limits<float>::max()},
                       hits);
    float top = want.y;
    for (size_t i : hits) top = std::max(top, placed[i].yMax + gap + size.y / 2);
    return inView({want.x, top});
}

void BubbleLayout::LateUpdate() {
    CharacterManager* roster = CharacterManager::Ins();
    GameManager* gm = GameManager::Ins();
    if (!roster || !gm || !gm->Cam) return;
    const eng::WorldRect shown = gm->Cam->viewBounds();
    const eng::WorldRect view{shown.xMin + sideMargin, shown.yMin, shown.xMax - sideMargin, shown.yMax - topMargin};
    RectSweep faces, placed;
    AddButtons(placed);
    std::vector<eng::WorldRect> bodies;
    for (Character* pet : roster->listCharacter) {
        faces.Add(Face(bodies.emplace_back(Body(*pet))));
    }
    std::vector<size_t> hits;
    for (size_t i = 0; i < roster->listCharacter.size(); ++i) {
        Character* pet = roster->listCharacter[i];
        SpeakingBox* box = pet->speakingBox;
        if (!box || !box->gameObject().activeInHierarchy()) continue;
        const eng::Vec2 size = box->FullSize(), offset = box->BoxOffset();
        const eng::Vec3 feet = pet->transform().position();
        const eng::Vec2 want{feet.x + offset.x, bodies[i].yMax + headGap + size.y / 2};
        // A pet off the screen keeps its bubble over it; one on it, or half on it, has it shown.
        const bool near = feet.x > shown.xMin - size.x && feet.x < shown.xMax + size.x;
        const eng::WorldRect unbounded{want.x - 1e4f, view.yMin, want.x + 1e4f, 1e4f};
        const eng::Vec3 at = box->transform().position();
        const eng::Vec2 now{at.x + offset.x, at.y + offset.y};
        const eng::Vec2 centre = Place(want, now, size, near ? view : unbounded, placed, faces, bubbleGap, i);
        // Glide there, unless the glide would pass over a bubble already in place.
        eng::Vec2 next = now + (centre - now) * follow;
        const eng::WorldRect gliding = RectAt(next, size);
        placed.Overlapping(gliding, hits);
        if (!hits.empty()) next = centre;
        placed.Add(RectAt(next, size));
        box->transform().SetPosition({next.x - offset.x, next.y - offset.y, at.z});
    }
}

}  // namespace game
