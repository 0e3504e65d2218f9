/*
 * Drives skeletons placed on objects: loads their data on demand, advances their time and poses
 * those that may be seen. AdvanceAll walks the list that Awake fills and OnDestroy empties, giving
 * each enabled component its delta and the answer of InSight. Advance then runs Update, Apply and
 * UpdateWorldTransforms in that order, as each step uses what the one before it wrote. Playing an
 * animation or changing skin goes through EnsureLoaded first, so it also works before Awake and
 * after skeletonData has changed.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonCache.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace eng {
namespace {
std::vector<SkeletonAnimation*>& Live() {
    static std::vector<SkeletonAnimation*> live;
    return live;
}
// World units past a view's edge within which a skeleton is still posed:
// more than a pet's reach from its feet, with a bubble beside it.
constexpr float kPosedBeyondView = 6.0f;
// Counts removals from Live(), so a walk searches only once one happened.
uint64_t& Removals() {
    static uint64_t removals = 0;
    return removals;
}
}  // namespace

void SkeletonAnimation::Reflect(Reflector& r) {
    r.Field("skeletonData", skeletonData, AssetKind::Skeleton);
    r.Field("initialSkin", initialSkin);
    r.Field("startingAnimation", startingAnimation);
    r.Field("startingLoop", startingLoop);
    r.Field("timeScale", timeScale);
    r.Field("unscaledTime", unscaledTime);
    // Written only, never read back: it reports what track 0 plays at the moment.
    if (!r.IsReading() && state_) {
        TrackEntry* body = state_->Current(0);
        r.State("animation", body ? body->GetAnimation().Name() : std::string());
    }
}

void SkeletonAnimation::Awake() {
    Live().push_back(this);
    EnsureLoaded();
}

void SkeletonAnimation::OnDestroy() {
    std::erase(Live(), this);
    // Tells an AdvanceAll in progress that its copy of the list may hold a dead pointer.
    ++Removals();
}

void SkeletonAnimation::EnsureLoaded() {
    // After a failed load skeleton_ is null, so each later call asks SkeletonCache again, which
    // answers from its stored failure without parsing.
    if (skeletonData.name == loadedName_ && skeleton_) return;
    loadedName_ = skeletonData.name;
    // Changing the data ends the old skeleton and state, and with them the pointers callers got
    // from skeleton(), state() or SetAnimation.
    skeleton_.reset();
    state_.reset();
    if (skeletonData.name.empty()) return;
    auto data = SkeletonCache::Get(skeletonData.name);
    if (!data) return;
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<AnimationState>(data);
    if (!initialSkin.empty()) skeleton_->SetSkin(initialSkin);
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
    // Without this pose, a skeleton drawn before its first Advance would show the setup pose
    // instead of its starting animation.
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransforms();
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    EnsureLoaded();
    if (!state_) {
        Log::Error("Cannot play '" + name + "' on " + gameObject().name() + ": it has no skeleton");
        return nullptr;
    }
    return state_->SetAnimation(track, name, loop);
}

bool SkeletonAnimation::SetSkin(const std::string& name) {
    EnsureLoaded();
    return skeleton_ && skeleton_->SetSkin(name);
}

bool SkeletonAnimation::CombineSkins(const std::string& name, const std::vector<std::string>& parts) {
    EnsureLoaded();
    if (!skeleton_ || !skeleton_->CombineSkins(name, parts)) return false;
    // Combining only stores the skin; this makes it show. If it was already current, the remake
    // has taken effect and this changes nothing.
    return skeleton_->SetSkin(name);
}

void SkeletonAnimation::Advance(float dt, bool pose) {
    EnsureLoaded();
    if (!state_) return;
    state_->SetTimeScale(timeScale);
    state_->Update(dt);
    // Skipped poses need no catching up: Apply starts from the setup pose and uses the entries'
    // present times, not the previous pose.
    if (!pose) return;
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransforms();
}

bool SkeletonAnimation::InSight() const {
    const GameObject& object = gameObject();
    // Camera views can rule out only what the world renderer alone draws; anything else is always
    // posed.
    if (!object.GetComponent<SkeletonRenderer>() || object.GetComponent<SkeletonGraphic>()) return true;
    const Vec3 at = transform().position();
    bool watched = false;
    for (const Camera* camera : Camera::all()) {
        if (!camera->isActiveAndEnabled() || !camera->Sees(object.layer())) continue;
        watched = true;
        const WorldRect view = camera->viewBounds();
        // Example: for a view from x = -10 to 10, an object at x = 15 is still posed and one at x
        // = 16 is not.
        if (at.x > view.xMin - kPosedBeyondView && at.x < view.xMax + kPosedBeyondView &&
            at.y > view.yMin - kPosedBeyondView && at.y < view.yMax + kPosedBeyondView)
            return true;
    }
    // If no enabled camera shows the layer, there is no view to measure against, so the skeleton
    // is posed.
    return !watched;
}

void SkeletonAnimation::AdvanceAll() {
    // Completion callbacks may create or destroy skeletons: walk a copy and
    // skip the ones that went away (searched for only after a removal, so a
    // room of hundreds of skeletons stays linear).
    std::vector<SkeletonAnimation*> live = Live();
    const uint64_t removalsBefore = Removals();
    for (SkeletonAnimation* s : live) {
        // Must come before any use of s, which may already be freed; the search only compares
        // addresses.
        if (Removals() != removalsBefore && std::find(Live().begin(), Live().end(), s) == Live().end()) continue;
        if (!s->isActiveAndEnabled()) continue;
        s->Advance(s->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime(), s->InSight());
    }
}

}  // namespace eng
