#pragma once
// The pet as drawn inside a screen: a skeleton on the canvas wearing the
// look of one pet (its body skin and its pad skin combined).
#include <string>

#include "engine/core/Behaviour.h"
#include "game/data/PetSkinSave.h"

namespace eng {
class SkeletonAnimation;
class TrackEntry;
}  // namespace eng

namespace game {

class CharacterUI : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "CharacterUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr const char* kCombinedSkin = "character-base";

    eng::SkeletonAnimation* CharAnim = nullptr;
    PetSkinSave petSkinSave;

    // "pad/<skinPad>" then "skin/<skinName>" as one skin, slots back to their
    // setup pose. A look the skeleton cannot show (a skin it lacks) shows
    // the skeleton's default look instead, with a warning.
    void SetUpSkin(const PetSkinSave& skinPet);
    // The track entry, for completion listeners; null when the animation is
    // missing (logged by the skeleton).
    eng::TrackEntry* PlayAnimation(int trackIndex, const std::string& animName, bool IsLoop);
};

}  // namespace game
