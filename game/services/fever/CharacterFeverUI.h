#pragma once
// The pet with a fever: the thermometer goes into its mouth while the column
// climbs, then rests beside it; the sticker goes onto its forehead and the
// same column comes back down.
#include <vector>

#include "game/services/StandardTargetUI.h"

namespace eng {
class Transform;
}

namespace game {

class ThermometerToolUI;

class CharacterFeverUI : public StandardTargetUI {
public:
    static constexpr const char* kTypeName = "CharacterFeverUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr int kSfxThermometer = 9;
    static constexpr int kSfxSticker = 34;
    static constexpr int kSfxHappy = 23;
    static constexpr float kThermometerScale = 0.5f;
    static constexpr float kBeepSeconds = 1;

    std::vector<eng::GameObject*> pathPos;   // [0] temperature taken, [1] put down
    std::vector<eng::GameObject*> pathPos1;  // the sticker's two places
    ThermometerToolUI* therToolUI = nullptr;

    void PlayWithThermometer(eng::Transform& thermometer, ThermometerToolUI& therTool);
    void PlayWithAntipyreticStickers(eng::Transform& antipyreticStickers);

    std::string LayoutFault() const override;
};

}  // namespace game
