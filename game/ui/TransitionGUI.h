#pragma once
// The overlay above every screen. ShowTransition plays the animated screen
// change on real time (it plays while game time is frozen): Img grows to
// cover the view, stepFinish runs while it is covered, Img shrinks again and
// finish runs. HideScreen raises the overlay alone as an input shield;
// UnHideScreen takes it away. A new transition cuts the running one short,
// and the callbacks it had not reached never run.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "game/app/Singleton.h"

namespace eng {
class Button;
class GameObject;
class Image;
}  // namespace eng

namespace game {

class TransitionGUI : public Singleton<TransitionGUI> {
public:
    static constexpr const char* kTypeName = "TransitionGUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr int kCoverSfx = 0;  // the airy sweep of the cover closing in

    float timeShow = 0.35f;
    float timeWait = 0.2f;
    eng::Vec3 scaleBefore{0, 0, 1};
    eng::Vec3 scaleAfter{1, 1, 1};
    eng::GameObject* Img = nullptr;
    eng::Image* Background = nullptr;
    // Takes the taps on the shield (a waiting gift box opens on a tap).
    eng::Button* BackGroundBtn = nullptr;

    void ShowTransition(std::function<void()> stepFinish, std::function<void()> finish);
    void HideScreen();
    void UnHideScreen();
    bool isTransitioning() const { return seq_.IsActive(); }

protected:
    void Start() override;

private:
    eng::SequenceHandle seq_;
    bool raised_ = false;  // asked to show before its first frame
};

}  // namespace game
