/*
 * Plays the two treatment animations as timed sequences that move the tool, the dab and the wound.
 * Each play method first checks LayoutFault, then lays its tweens out at absolute seconds and ends
 * by calling CompleteTool on the tool. The ointment run takes 8 seconds and the bandage run 3.
 */
#include "game/services/treatment/CharacterTreatmentUI.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/Sfx.h"
#include "game/services/CharacterUI.h"

namespace game {
namespace {

eng::TweenHandle Linear(eng::TweenHandle t) { return t.SetEase(eng::Ease::Linear); }

}  // namespace

void CharacterTreatmentUI::Reflect(eng::Reflector& r) {
    r.Field("boxCol", boxCol);
    r.Field("VetThuong", VetThuong);
    r.Field("ThuocBoi", ThuocBoi);
    r.Field("medicinePos", medicinePos);
    r.Field("characterUI", characterUI);
    r.Field("spriteThuocBoi", spriteThuocBoi, eng::AssetKind::Sprite);
    r.Field("glow", glow);
}

// Returns the first fault found, or an empty string when the layout is complete. The play methods
// rely on this before they dereference the pictures and medicinePos[0] to [2], so a new pointer
// used there needs a check here.
std::string CharacterTreatmentUI::LayoutFault() const {
    if (!characterUI) return "the pet has no pet view";
    if (!VetThuong) return "the pet has no wound (VetThuong)";
    if (!ThuocBoi) return "the pet has no ointment dab (ThuocBoi)";
    if (spriteThuocBoi.empty()) return "the spread ointment has no picture (spriteThuocBoi)";
    if (medicinePos.size() != 3) return "the tube needs 3 points (medicinePos)";
    for (eng::GameObject* p : medicinePos)
        if (!p) return "a tube point is missing (medicinePos)";
    return {};
}

void CharacterTreatmentUI::Init() {
    StandardTargetUI::Init();
    // At zero width and height the dab is invisible until the squeeze scales it up.
    if (ThuocBoi) ThuocBoi->transform().SetLocalScale({0, 0, 1});
}

void CharacterTreatmentUI::PlayWithTypeMedicine(eng::Transform& typeMedicine) {
    BeginPlay();
    if (!LayoutFault().empty()) return;
    // World positions are copied once, so moving a marker during the animation does not change the
    // path.
    const eng::Vec3 m0 = medicinePos[0]->transform().position(), m1 = medicinePos[1]->transform().position(),
                    m2 = medicinePos[2]->transform().position();
    eng::Transform& dab = ThuocBoi->transform();
    eng::Transform& wound = VetThuong->transform();
    eng::SequenceHandle seq = eng::Tweens::Sequence().SetLink(gameObject().handle());
    seq.Insert(0, Linear(eng::Tweens::Move(typeMedicine, m0, 1)));
    // The tube is already at m0, so this tween only holds it there from second 1 to 2, before the
    // squeeze.
    seq.Insert(1, Linear(eng::Tweens::Move(typeMedicine, m0, 1)));
    // The squeeze is heard while the dab comes out.
    seq.InsertCallback(2, [&typeMedicine] { LoopToolSound(typeMedicine, kSfxSpread, kSqueezeRepeatSeconds); });
    seq.Insert(2, Linear(eng::Tweens::Scale(dab, 1.0f, 2)));
    // The loop started at second 2 ends as the dab reaches full size; without this call nothing in
    // the sequence would stop it.
    seq.InsertCallback(4, [&typeMedicine] { StopToolSound(typeMedicine); });
    seq.Insert(4, Linear(eng::Tweens::Scale(dab, 0.5f, 0.3f)));
    // From 4 to 4.3 seconds the dab shrinks to half while it travels to the wound. On arrival it
    // becomes the spread picture, and the scale returns to 1 because the native size would
    // otherwise show at half.
    seq.Insert(4, Linear(eng::Tweens::Move(dab, m1, 0.3f)).OnComplete([this, &dab] {
        Sfx::Play(kSfxSpread);
        dab.SetLocalScale({1, 1, 1});
        ThuocBoi->sprite.Set(spriteThuocBoi.name);
        ThuocBoi->SetNativeSize();
    }));
    seq.Insert(5, Linear(eng::Tweens::Move(typeMedicine, m2, 1)));
    seq.Insert(6, Linear(eng::Tweens::Fade(*ThuocBoi, 0, 1)));
    seq.Insert(6, Linear(eng::Tweens::Scale(wound, kHealedScale, 1)).OnComplete([] { Sfx::Play(kSfxSoothe); }));
    // Another hold: the tube reached m2 at second 6, and this tween delays CompleteTool until
    // second 8, after the fade and the healing end at 7.
    seq.Insert(7, Linear(eng::Tweens::Move(typeMedicine, m2, 1)).OnComplete([&typeMedicine] {
        CompleteTool(typeMedicine);
    }));
}

void CharacterTreatmentUI::PlayWithBandage(eng::Transform& bandage) {
    BeginPlay();
    if (!LayoutFault().empty()) return;
    const eng::Vec3 w = VetThuong->transform().position();
    eng::SequenceHandle seq = eng::Tweens::Sequence().SetLink(gameObject().handle()).SetEase(eng::Ease::Linear);
    seq.Insert(0, Linear(eng::Tweens::Move(bandage, w, 1)));
    seq.Insert(0, Linear(eng::Tweens::Scale(bandage, kBandageScale, 1)));
    // The bandage arrives at second 1; this later tween to the same point stretches the sequence
    // to second 3, so the finished bandage is seen before the tool completes.
    seq.Insert(2, Linear(eng::Tweens::Move(bandage, w, 1)));
    seq.OnComplete([&bandage] { CompleteTool(bandage); });
}

}  // namespace game
