#pragma once
// A piece a pet sleeps on for `second` seconds, behind the seat's front part,
// with a countdown and a shrinking bar over it. A play lasts second + 3.7 s.
#include "game/world/Furniture.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class Timer;

class Seat : public Furniture {
public:
    static constexpr const char* kTypeName = "Seat";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    // The pet is drawn behind the front part while it sleeps.
    static constexpr int kBehindFrontOrder = -10;

    Timer* timer = nullptr;
    eng::SpriteRenderer* timeBar = nullptr;  // its width is its object's x scale
    int second = 5;
    float sizeX = 1, sizeY = 1;

    void Init() override;
    void Used(eng::GameObject* pet) override;
    bool IsPlayable() const override { return true; }

private:
    void FallAsleep(Character& pet);
    void SetBarWidth(float width);
};

}  // namespace game
