#pragma once
// The pet with a wound: the tube squeezes out a dab of ointment, which is
// spread on the wound and fades while the wound shrinks to half its size;
// then the bandage settles on the wound.
#include <vector>

#include "engine/core/Reflect.h"
#include "game/services/StandardTargetUI.h"

namespace eng {
class Image;
class Transform;
}  // namespace eng

namespace game {

class CharacterTreatmentUI : public StandardTargetUI {
public:
    static constexpr const char* kTypeName = "CharacterTreatmentUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr int kSfxSpread = 37;
    static constexpr int kSfxSoothe = 38;
    static constexpr float kHealedScale = 0.5f;
    static constexpr float kBandageScale = 0.5f;
    static constexpr float kSqueezeRepeatSeconds = 0.4f;

    eng::Image* VetThuong = nullptr;  // the wound
    eng::Image* ThuocBoi = nullptr;   // the dab of ointment
    // [0] where the tube squeezes, [1] where the dab is spread, [2] where the tube goes then.
    std::vector<eng::GameObject*> medicinePos;
    eng::AssetRef spriteThuocBoi{eng::AssetKind::Sprite, ""};  // the spread ointment

    void Init() override;

    void PlayWithTypeMedicine(eng::Transform& typeMedicine);
    void PlayWithBandage(eng::Transform& bandage);

    std::string LayoutFault() const override;
};

}  // namespace game
