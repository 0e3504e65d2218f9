#pragma once
// A short banner over a mini game ("All pairs found!", "Time's up!"): it
// pops in, stays a moment and shrinks away. It takes no touches, so the
// game under it stays playable.
#include "engine/core/Behaviour.h"
#include "engine/tween/TweenHandle.h"

namespace eng {
class Text;
}

namespace game {

class MiniGameBanner : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "MiniGameBanner";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr const char* kWin = "All pairs found!";
    static constexpr const char* kTimeUp = "Time's up!";
    static constexpr const char* kFinish = "Finish!";
    static constexpr float kPopSeconds = 0.35f;
    static constexpr float kShrinkSeconds = 0.25f;

    eng::Text* label = nullptr;
    float holdSeconds = 1.6f;

    // Shows the text; a banner already up is replaced. A banner that stays
    // is the game's last word (all pairs found, the finish) and does not shrink.
    void Show(const char* text, bool stay = false);

protected:
    void Awake() override;

private:
    eng::SequenceHandle show_;
};

}  // namespace game
