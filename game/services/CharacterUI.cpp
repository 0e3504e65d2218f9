/*
 * Dresses a pet's skeleton from a saved look and plays animations on it. SetUpSkin needs both
 * named skins in the skeleton's data before it combines them, and PlayAnimation works on the same
 * CharAnim; without one, both log an error and leave the picture alone.
 */
#include "game/services/CharacterUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game {

void CharacterUI::Reflect(eng::Reflector& r) {
    r.Field("CharAnim", CharAnim);
    if (!r.IsReading()) r.State("petSkinSave", petSkinSave.ToJson());
}

void CharacterUI::SetUpSkin(const PetSkinSave& skinPet) {
    // Stored before any check, so the field and the written state hold the requested look even
    // when the default one is shown.
    petSkinSave = skinPet;
    eng::Log::Info("skinPad " + skinPet.skinPad);
    eng::Log::Info("skinName " + skinPet.skinName);
    eng::Skeleton* skeleton = CharAnim ? CharAnim->skeleton() : nullptr;
    if (!skeleton) {
        eng::Log::Error("CharacterUI on " + gameObject().name() + " has no skeleton to dress");
        return;
    }
    const std::string pad = "pad/" + skinPet.skinPad;
    const std::string body = "skin/" + skinPet.skinName;
    for (const std::string* part : {&pad, &body})
        if (!skeleton->Data().FindSkin(*part)) {
            eng::Log::Warning("Pet look " + skinPet.ToJson() + ": the skeleton has no skin \"" + *part +
                              "\"; showing the default look");
            CharAnim->SetSkin("default");
            skeleton->SetSlotsToSetupPose();
            return;
        }
    CharAnim->CombineSkins(kCombinedSkin, {pad, body});
    // Changing the skin alone can leave attachments of the old one in the slots.
    skeleton->SetSlotsToSetupPose();
}

eng::TrackEntry* CharacterUI::PlayAnimation(int trackIndex, const std::string& animName, bool IsLoop) {
    if (!CharAnim) {
        eng::Log::Error("CharacterUI on " + gameObject().name() + " has no skeleton to animate");
        return nullptr;
    }
    return CharAnim->SetAnimation(trackIndex, animName, IsLoop);
}

}  // namespace game
