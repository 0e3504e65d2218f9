#pragma once
// A piece a pet bounces on: three high jumps on the spot, some with a spin,
// the mat squashing and giving under each landing. A play lasts 5 s.
#include "game/world/Furniture.h"

namespace game {

class Trampoline : public Furniture {
public:
    static constexpr const char* kTypeName = "Trampoline";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    eng::GameObject* TrampolineImage = nullptr;  // the mat

    void Used(eng::GameObject* pet) override;
    bool IsPlayable() const override { return true; }

private:
    // One full turn of the pet's animation object, linear, over 0.9 s.
    static void Spin(eng::GameObject& animObject, float degrees);
};

}  // namespace game
