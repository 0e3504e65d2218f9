#include "game/world/Trampoline.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/ui/StaticClass.h"
#include "game/world/Character.h"
#include "game/world/CharacterControl.h"

namespace game {
namespace {

constexpr float kBounceHeight = 3;
constexpr float kSpinSeconds = 0.9f;
constexpr float kSquashSeconds = 0.1f;

}  // namespace

void Trampoline::Reflect(eng::Reflector& r) {
    Furniture::Reflect(r);
    r.Field("TrampolineImage", TrampolineImage);
}

void Trampoline::Used(eng::GameObject* petObject) {
    Furniture::Used(petObject);
    auto play = BeginPlay(petObject);
    if (!play) return;
    Character* pet = play->pet;
    eng::Transform& t = pet->transform();
    const eng::Vec3 seat = SeatPosition();
    eng::GameObject* animObject = pet->characterControl->animObject;

    eng::SequenceHandle seq = eng::Tweens::Sequence();
    seq.Insert(0, eng::Tweens::Jump(t, seat, 1, 1, 1).SetEase(eng::Ease::Linear));
    seq.Insert(0, eng::Tweens::Scale(t, 0.8f, 1).SetEase(eng::Ease::Linear));
    for (float at : {1.0f, 2.0f, 3.0f}) {
        seq.Insert(at, eng::Tweens::Jump(t, seat, kBounceHeight, 1, 1)
                           .SetEase(eng::Ease::Linear)
                           .OnStart([pet, animObject] {
                               pet->PlayAnimation(0, StaticClass::jump_pad, false);
                               if (eng::Random::Range(0, 100) <= 50 || !animObject) return;
                               float turn = eng::Random::Range(0, 100) <= 50 ? -360.0f : 360.0f;
                               eng::Transform& spin = animObject->transform();
                               eng::Tweens::LocalRotate(spin, {0, 0, turn}, kSpinSeconds, eng::RotateMode::Beyond360)
                                   .SetEase(eng::Ease::Linear)
                                   // A full turn is no turn: back to 0 so the next spin turns fully again.
                                   .OnComplete([&spin] { spin.SetLocalEulerAngles({0, 0, 0}); });
                           }));
    }
    if (TrampolineImage) {
        eng::Transform& mat = TrampolineImage->transform();
        for (float at : {1.0f, 2.0f, 3.0f, 4.0f}) {
            seq.Insert(at, eng::Tweens::Scale(mat, eng::Vec3{1.1f, 1, 1}, kSquashSeconds));
            seq.Insert(at + kSquashSeconds, eng::Tweens::Scale(mat, eng::Vec3{1, 1, 1}, kSquashSeconds));
        }
    }
    InsertJumpOff(seq, 4, *play);
    Run(seq, *play);
}

}  // namespace game
