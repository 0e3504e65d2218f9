#pragma once
// A star a hand is held on: the time hands spend over it adds up (leaving
// does not reset it), and the first time it reaches timeWait the star makes
// a full turn and then tells its module it is done.
#include "game/services/injection/TargetItem.h"

namespace game {

class Star : public TargetItem {
public:
    static constexpr const char* kTypeName = "Star";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kTurnSeconds = 2;

    float timeWait = 1;
    float timeCount = 0;
    bool callOneTime = false;

    void Init() override;
    void SelectedUpdate() override;
};

}  // namespace game
