#pragma once
// A piece a pet rides: the whole horse rocks twice under it, then the pet
// jumps off. A play lasts 6 s.
#include "game/world/Furniture.h"

namespace game {

class RockingHorse : public Furniture {
public:
    static constexpr const char* kTypeName = "RockingHorse";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override { Furniture::Reflect(r); }

    static constexpr float kRockDegrees = 4;

    void Used(eng::GameObject* pet) override;
    bool IsPlayable() const override { return true; }
};

}  // namespace game
