#pragma once
// The toggle of one player setting (music, sound effects or vibration). Its
// look follows the setting wherever it is changed; a click flips the setting
// and then plays the button sound, so switching effects off is silent and
// switching them on is heard.
#include <vector>

#include "engine/canvas/Button.h"
#include "engine/core/Reflect.h"
#include "game/audio/PressLook.h"
#include "game/audio/TypeButton.h"

namespace eng {
class Image;
}

namespace game {

class AudioManager;

class ButtonAudio : public eng::Button {
public:
    static constexpr const char* kTypeName = "ButtonAudio";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    TypeButton typeBtn = TypeButton::BGM;
    eng::Image* ImgBtn = nullptr;
    eng::Image* ImgIconBtn = nullptr;
    // Two sprites each: [0] the setting is off (muted), [1] it is on.
    std::vector<eng::AssetRef> sprBtn;
    std::vector<eng::AssetRef> sprBGM;
    std::vector<eng::AssetRef> sprSFX;
    std::vector<eng::AssetRef> sprVIB;

    void LoadStatusBtn();

    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override;
    void OnPointerClick(const eng::PointerEvent& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The setting's flag; null for a type outside the three.
    const bool* Flag() const;
    const std::vector<eng::AssetRef>* Icons() const;
    // The manager's callback of this setting; null when there is none.
    eng::Event<>* Callback() const;

    PressLook look_;
    const AudioManager* listenedTo_ = nullptr;  // whose callback holds our refresh
    int listenerId_ = 0;
};

}  // namespace game
