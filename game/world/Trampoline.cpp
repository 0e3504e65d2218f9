#include "game/world/Trampoline.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/ui/StaticClass.h"
#include "game/world/Character.h"
#include "game/world/CharacterControl.h"
#include "game/world/PetTurn.h"

namespace game {
namespace {

constexpr float kBounceHeight = 3;
constexpr float kSpinSeconds = 0.9f;
constexpr float kSquashSeconds = 0.1f;
// The mat gives under a landing pet: down just before the feet touch, then
// springing back as the pet leaves it again.
constexpr float kDipDepth = 0.18f;
constexpr float kDipSeconds = 0.06f;
constexpr float kSpringSeconds = 0.3f;
// Half of a pet's height (about 2.4 units), in the pet's own units.
constexpr float kBodyMiddle = 1.2f;

}  // namespace

void Trampoline::Spin(eng::GameObject& animObject, float degrees) {
    eng::Transform& spin = animObject.transform();
    const eng::Vec3 rest = spin.localPosition();
    // The animation stands on the pet's feet; the turn goes round the middle
    // of its body instead, as a somersault does.
    auto turnTo = [&spin, rest](float deg) { TurnPetRound(spin, rest, deg, kBodyMiddle); };
    eng::Tweens::To([] { return 0.0f; }, turnTo, degrees, kSpinSeconds)
        .SetEase(eng::Ease::Linear)
        .SetTarget(&spin, animObject.handle())
        // A full turn ends where it began: upright on the feet again.
        .OnComplete([turnTo] { turnTo(0); });
}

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
                               Spin(*animObject, turn);
                           }));
    }
    if (TrampolineImage) {
        eng::Transform& mat = TrampolineImage->transform();
        const float restY = mat.localPosition().y;
        for (float at : {1.0f, 2.0f, 3.0f, 4.0f}) {
            seq.Insert(at, eng::Tweens::Scale(mat, eng::Vec3{1.1f, 1, 1}, kSquashSeconds));
            seq.Insert(at + kSquashSeconds, eng::Tweens::Scale(mat, eng::Vec3{1, 1, 1}, kSquashSeconds));
            seq.Insert(at - kDipSeconds, eng::Tweens::LocalMoveY(mat, restY - kDipDepth, kDipSeconds));
            seq.Insert(at, eng::Tweens::LocalMoveY(mat, restY, kSpringSeconds).SetEase(eng::Ease::OutBack));
        }
    }
    InsertJumpOff(seq, 4, *play);
    Run(seq, *play);
}

}  // namespace game
