#pragma once
// A skeleton playing on an object: the instance, its animation state and its
// skin. Every live one is advanced at the loop's animation stage (scaled
// time, or real time for UI that must run while the game is frozen); the
// world and UI renderers draw it.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace eng {

class SkeletonAnimation : public Behaviour {
public:
    static constexpr const char* kTypeName = "SkeletonAnimation";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;

    AssetRef skeletonData{AssetKind::Skeleton, ""};
    std::string initialSkin;
    std::string startingAnimation;
    bool startingLoop = true;
    float timeScale = 1;
    bool unscaledTime = false;

    // Null until the data has loaded (or when it failed, logged).
    Skeleton* skeleton() { return skeleton_.get(); }
    AnimationState* state() { return state_.get(); }

    // Null (logged) when the animation is missing; the pose is kept.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    bool SetSkin(const std::string& name);
    // "character-base" from "skin/<body>" and "pad/<pad>".
    bool CombineSkins(const std::string& name, const std::vector<std::string>& parts);

    // Called by the loop's animation stage for every live instance. A skeleton
    // drawn in the world far outside every camera's view keeps its last pose
    // (nothing can see it) while its time, and its callbacks, run on.
    static void AdvanceAll();
    void Advance(float dt, bool pose = true);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void EnsureLoaded();
    // Whether some camera could see this skeleton soon: true unless it is
    // drawn by a world renderer far outside every view that shows its layer.
    bool InSight() const;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::string loadedName_;
};

}  // namespace eng
