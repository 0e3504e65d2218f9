#pragma once
// The new pet's welcome: when its gift box has opened in the room, the pet
// shows large in front of a turning glow, with its name, amid confetti, and
// laughs. The moment is short and ends by itself (a tap ends it sooner), so
// the overlay beneath is free again before its hints come. Opened with the
// pet's PetClass as its one argument.
#include "engine/tween/TweenHandle.h"
#include "game/ui/BaseUIMenu.h"

namespace eng {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace eng

namespace game {

class CharacterUI;

class NewPetUI : public BaseUIMenu {
public:
    static constexpr const char* kTypeName = "NewPetUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kBackdropAlpha = 0.7f;
    static constexpr float kPopSeconds = 0.45f;
    static constexpr float kShowSeconds = 1.5f;  // from the opening to the start of the way out
    static constexpr float kOutSeconds = 0.3f;
    static constexpr int kCheerSound = 23;

    eng::Image* Panel = nullptr;
    eng::Button* PanelBtn = nullptr;
    eng::GameObject* Stage = nullptr;
    eng::GameObject* Glow = nullptr;
    CharacterUI* Pet = nullptr;
    eng::Text* NameText = nullptr;
    eng::ParticleSystem* Confetti = nullptr;

    // [PetClass]
    void Init(const eng::BoxedArray& initParams) override;
    void Close() override;

protected:
    void Start() override;

private:
    void Cheer();
    void Leave();
    bool cheered_ = false;  // a tap ends the moment only once the pet is out
    bool leaving_ = false;
    eng::SequenceHandle show_;
    eng::SequenceHandle out_;
};

}  // namespace game
