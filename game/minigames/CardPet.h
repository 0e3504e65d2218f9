#pragma once
// The pet's car in the drive game. Its trigger area meets what the road
// carries: a heart is collected and hidden, the finish line ends the drive,
// an obstacle only bumps the car.
#include "engine/core/Behaviour.h"
#include "engine/physics/TriggerListener.h"
#include "engine/tween/TweenHandle.h"

namespace eng {
class GameObject;
}

namespace game {

class GameDriveUI;

class CardPet : public eng::Behaviour, public eng::TriggerListener {
public:
    static constexpr const char* kTypeName = "CardPet";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kBumpSeconds = 0.35f;
    static constexpr int kBumpSfx = 21;

    GameDriveUI* gameDriveUI = nullptr;
    eng::GameObject* img = nullptr;  // the picture; it shakes on a bump
    float timeChangeLane = 0.5f;

    void InitSetup(GameDriveUI* gamedriveUI);
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    void Bump();
    eng::TweenHandle bump_;
};

}  // namespace game
