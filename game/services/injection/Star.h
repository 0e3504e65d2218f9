#pragma once
// A star a hand is held on: the time hands spend over it adds up (leaving
// does not reset it), and the first time it reaches timeWait the star makes
// a full turn and then tells its module it is done. A star that pops away
// (a germ) swells and shrinks to nothing at the end of its turn, with a pop,
// so it is gone when its module hears of it.
#include "game/services/injection/TargetItem.h"

namespace game {

class Star : public TargetItem {
public:
    static constexpr const char* kTypeName = "Star";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kTurnSeconds = 2;
    static constexpr float kSwellSeconds = 0.1f;
    static constexpr float kShrinkSeconds = 0.2f;
    static constexpr float kSwell = 1.25f;
    static constexpr int kPopSound = 5;

    float timeWait = 1;
    float timeCount = 0;
    bool callOneTime = false;
    bool popAway = false;

    void Init() override;
    void SelectedUpdate() override;

private:
    void PopAway();
};

}  // namespace game
