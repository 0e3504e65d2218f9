/*
 * Lets a pet nap on a piece of furniture for a set number of seconds while a bar runs down. Used
 * builds the whole visit as one sequence, and its settling move starts FallAsleep, which runs the
 * bar and the countdown beside that sequence. Both sides take their length from second, so their
 * timings must be changed together.
 */
#include "game/world/Seat.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/ui/StaticClass.h"
#include "game/world/Character.h"
#include "game/world/Timer.h"

namespace game {

void Seat::Reflect(eng::Reflector& r) {
    Furniture::Reflect(r);
    r.Field("timer", timer);
    r.Field("timeBar", timeBar);
    r.Field("second", second);
    r.Field("sizeX", sizeX);
    r.Field("sizeY", sizeY);
}

void Seat::Init() {
    Furniture::Init();
    if (timeBar) {
        // The bar's authored scale is kept as its full size, so this must run before SetBarWidth
        // or Used relies on sizeX and sizeY.
        eng::Vec3 size = timeBar->transform().localScale();
        sizeX = size.x;
        sizeY = size.y;
    }
    if (timer) timer->gameObject().SetActive(false);
}

void Seat::SetBarWidth(float width) {
    if (timeBar) timeBar->transform().SetLocalScale({width, sizeY, 1});
}

void Seat::FallAsleep(Character& pet) {
    pet.PlayAnimation(0, StaticClass::sleep, true);
    pet.CloseEyes(true);
    if (timer) timer->gameObject().SetActive(true);
    // The bar runs out 2 s after the count: it empties as the pet wakes.
    float s = static_cast<float>(second);
    // The value falls from s to 0 over s + 2 seconds. With second at 10 the bar is half full after
    // 6 s. The s > 0 test avoids dividing by zero.
    eng::Tweens::To([s] { return s; }, [this, s](float v) { SetBarWidth(s > 0 ? sizeX * v / s : 0); }, 0.0f, s + 2)
        .SetEase(eng::Ease::Linear)
        .SetLink(handle());
    if (timer)
        timer->CountDown(second, [this] {
            if (timer) timer->gameObject().SetActive(false);
        });
}

void Seat::Used(eng::GameObject* petObject) {
    Furniture::Used(petObject);
    auto play = BeginPlay(petObject);
    if (!play) return;
    Character* pet = play->pet;
    eng::Transform& t = pet->transform();
    const float s = static_cast<float>(second);
    const eng::Vec3 seat = SeatPosition();
    SetBarWidth(sizeX);

    eng::SequenceHandle seq = eng::Tweens::Sequence();
    seq.Insert(0, eng::Tweens::Scale(t, 0.8f, 1).SetEase(eng::Ease::Linear));
    seq.Insert(0, eng::Tweens::Jump(t, seat, 1, 1, 1).SetEase(eng::Ease::Linear).OnComplete([pet] {
        pet->Flip(pet->transform().position().x + 1);
        // The sorting order changes on landing, so the pet keeps its former order during the jump.
        SetPetSortingOrder(*pet, kBehindFrontOrder);
    }));
    // With second at 10, the pet lands at 1 s, falls asleep at 1.2, wakes at 12.2 and jumps off at
    // 12.7.
    seq.Insert(1, eng::Tweens::Move(t, seat, 0.2f).OnComplete([this, pet] { FallAsleep(*pet); }));
    // The pet is already at the seat, so this move holds it there for half a second and its start
    // serves as the wake-up cue.
    seq.Insert(s + 2.2f, eng::Tweens::Move(t, seat, 0.5f).OnStart([pet] {
        pet->PlayAnimation(0, StaticClass::hold, true);
        pet->OpentEyes(true);
    }));
    InsertJumpOff(seq, s + 2.7f, *play);
    Run(seq, *play);
}

}  // namespace game
