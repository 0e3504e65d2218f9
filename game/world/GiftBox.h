#pragma once
// The gift box that brings a new pet: it pops up in the room, waits (idle
// animation) while the camera flies to it and squashes under taps, then opens
// with a burst when the camera has arrived, hands over to its finish call and
// goes away. Taps never open it sooner.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/tween/TweenHandle.h"

namespace eng {
class BoxCollider2D;
class GameObject;
class SkeletonAnimation;
class TrackEntry;
}  // namespace eng

namespace game {

class ParticleEffect;

class GiftBox : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "GiftBox";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kSquashStepSeconds = 0.1f;
    // The overlay comes back as after any room interruption: no intro, a short stagger.
    static constexpr float kOverlayDelay = 0.1f;

    eng::BoxCollider2D* boxCol2D = nullptr;
    eng::GameObject* trans = nullptr;  // the visual that squashes
    eng::SkeletonAnimation* anim = nullptr;
    std::function<void()> actionFinish;
    ParticleEffect* par = nullptr;

    void Setup(std::function<void()> finish);
    void AutoOpent();
    void OpentBox();
    eng::TrackEntry* PlayAnimation(int trackIndex, const std::string& animName, bool IsLoop);

private:
    void Opened();
};

}  // namespace game
