#pragma once
// The pet at the basin: it brushes its own teeth with the toothbrush (its
// "brush teeth" animation) while the foam around its mouth grows, and the
// towel wipes the foam off along three points.
#include <vector>

#include "game/services/StandardTargetUI.h"

namespace eng {
class Transform;
}

namespace game {

class CharacterBrushTeeth : public StandardTargetUI {
public:
    static constexpr const char* kTypeName = "CharacterBrushTeeth";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr int kTowelPoints = 4;  // three on the wipe, then where it rests
    static constexpr int kSfxBrushTeeth = 25;
    static constexpr int kSfxTowel = 26;
    static constexpr float kFoamStartScale = 0.3f;
    static constexpr float kFoamGrowDelay = 0.5f;
    static constexpr float kFoamGrowSeconds = 2;
    static constexpr float kFoamShrinkDelay = 1;
    static constexpr float kFoamShrinkSeconds = 3;
    static constexpr float kToMouthSeconds = 1;
    static constexpr float kWipePassSeconds = 1;
    static constexpr int kWipePasses = 3;
    static constexpr float kToRestSeconds = 0.5f;
    static constexpr float kRestSeconds = 1;

    eng::GameObject* brushTeethPos = nullptr;
    std::vector<eng::GameObject*> towelTeethPos;
    eng::GameObject* ToothpasteFoam = nullptr;

    void Init() override;

    void PlayWithBrushTeeth(eng::Transform& brushteeth);
    void PlayWithTowelTeeth(eng::Transform& towelTeeth);

    std::string LayoutFault() const override;
};

}  // namespace game
