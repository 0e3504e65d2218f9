/*
 * Plays one ride as a single timed sequence: the pet jumps to the seat while shrinking to 0.8, the
 * horse rocks, and the pet jumps off. If BeginPlay gives no play, no sequence is built.
 */
#include "game/world/RockingHorse.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/ui/StaticClass.h"
#include "game/world/Character.h"

namespace game {

void RockingHorse::Used(eng::GameObject* petObject) {
    Furniture::Used(petObject);
    auto play = BeginPlay(petObject);
    if (!play) return;
    Character* pet = play->pet;
    eng::Transform& t = pet->transform();
    eng::Transform& horse = transform();

    eng::SequenceHandle seq = eng::Tweens::Sequence();
    seq.Insert(0, eng::Tweens::Jump(t, SeatPosition(), 1, 1, 1).SetEase(eng::Ease::Linear).OnComplete([pet] {
        pet->PlayAnimation(0, StaticClass::ride_horse, true);
        // Flip gets a point one unit to the pet's right, taken after landing.
        pet->Flip(pet->transform().position().x + 1);
    }));
    seq.Insert(0, eng::Tweens::Scale(t, 0.8f, 1).SetEase(eng::Ease::Linear));
    struct Rock {
        float at, degrees, seconds;
    };
    // Each rock starts where the last one ends: 1 + 0.5 = 1.5, 1.5 + 1 = 2.5, and so on. The final
    // one levels the horse at 5 s, just as the jump off begins.
    for (Rock rock : {Rock{1, kRockDegrees, 0.5f}, Rock{1.5f, -kRockDegrees, 1}, Rock{2.5f, kRockDegrees, 1},
                      Rock{3.5f, -kRockDegrees, 1}, Rock{4.5f, 0, 0.5f}}) {
        seq.Insert(rock.at,
                   eng::Tweens::Rotate(horse, {0, 0, rock.degrees}, rock.seconds).SetEase(eng::Ease::Linear));
    }
    InsertJumpOff(seq, 5, *play);
    Run(seq, *play);
}

}  // namespace game
