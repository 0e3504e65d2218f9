/*
 * Runs the pet's two basin scenes, each on a tool's transform passed in by reference. Brushing is
 * timed by the pet's animation: when that ends, the pet goes idle and the tool completes. The
 * towel is timed by tweens: a move to the mouth, then a sequence that wipes, goes to rest and
 * completes the tool. The foam ties the two together, since brushing scales it up to 1 and the
 * towel scales it back to 0. Both scenes ask LayoutFault first, because the steps after it use the
 * layout's pointers unchecked.
 */
#include "game/services/brushteeth/CharacterBrushTeeth.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/TransformTweens.h"
#include "game/services/CharacterUI.h"
#include "game/ui/StaticClass.h"

namespace game {
void CharacterBrushTeeth::Reflect(eng::Reflector& r) {
    r.Field("boxCol", boxCol);
    r.Field("brushTeethPos", brushTeethPos);
    r.Field("towelTeethPos", towelTeethPos);
    r.Field("ToothpasteFoam", ToothpasteFoam);
    r.Field("characterUI", characterUI);
    r.Field("glow", glow);
}

// Returns the first fault found, or an empty string when the layout can be played. The size test
// comes before the null test, so a list that passes holds exactly kTowelPoints usable points and
// can be indexed without further checks.
std::string CharacterBrushTeeth::LayoutFault() const {
    if (!characterUI) return "the pet has no pet view";
    if (!brushTeethPos) return "the pet has no mouth point (brushTeethPos)";
    if (!ToothpasteFoam) return "the pet has no foam (ToothpasteFoam)";
    if (towelTeethPos.size() != kTowelPoints) return "the towel needs 4 points (towelTeethPos)";
    for (eng::GameObject* p : towelTeethPos)
        if (!p) return "a towel point is missing (towelTeethPos)";
    return {};
}

void CharacterBrushTeeth::Init() {
    StandardTargetUI::Init();
    // The foam is hidden by scale, not switched off, so the scale tweens alone can bring it back.
    // Init does not consult LayoutFault, hence the null test.
    if (ToothpasteFoam) ToothpasteFoam->transform().SetLocalScale({0, 0, 1});
}

void CharacterBrushTeeth::PlayWithBrushTeeth(eng::Transform& brushteeth) {
    // The collider stays on: the towel is still hidden, nothing else can come.
    BeginPlay();
    if (!LayoutFault().empty()) return;
    LoopToolSound(brushteeth, kSfxBrushTeeth);
    // Shared by the normal end and the fallback below. It holds the toothbrush by reference, so
    // that transform must outlive the animation.
    auto done = [this, &brushteeth] {
        characterUI->PlayAnimation(0, StaticClass::idle, true);
        CompleteTool(brushteeth);
    };
    if (eng::TrackEntry* brushing = characterUI->PlayAnimation(0, StaticClass::brush_teeth, false)) {
        brushing->OnComplete([done](eng::TrackEntry& e) {
            // An entry that another animation has replaced must not force the pet to idle or
            // complete the tool.
            if (e.IsCurrent()) done();
        });
    } else {
        // A skeleton without the animation must not leave the service stuck.
        eng::Log::Error("CharacterBrushTeeth: the pet has no \"brush teeth\" animation; the brushing ends at once");
        done();
    }
    // Hides the loose toothbrush while the animation plays; its object stays active.
    brushteeth.SetLocalScale({0, 0, 1});
    eng::Transform& foam = ToothpasteFoam->transform();
    // The zero-second tween puts the foam at 0.3 at once; the next one waits 0.5 s and grows it
    // for 2 s, so it is full size 2.5 s after the start.
    eng::Tweens::Scale(foam, kFoamStartScale, 0);
    eng::Tweens::Scale(foam, 1.0f, kFoamGrowSeconds).SetDelay(kFoamGrowDelay).SetEase(eng::Ease::Linear);
}

void CharacterBrushTeeth::PlayWithTowelTeeth(eng::Transform& towelTeeth) {
    BeginPlay();
    if (!LayoutFault().empty()) return;
    std::vector<eng::Vec3> wipe;
    // The first three points form the wipe; the fourth, read below, is where the towel rests.
    // Positions are read now, so later movement of the points does not change the route.
    for (int i = 0; i < kTowelPoints - 1; ++i) wipe.push_back(towelTeethPos[static_cast<size_t>(i)]->transform().position());
    const eng::Vec3 rest = towelTeethPos[kTowelPoints - 1]->transform().position();
    LoopToolSound(towelTeeth, kSfxTowel);
    const eng::Handle link = gameObject().handle();
    eng::Tweens::Move(towelTeeth, brushTeethPos->transform().position(), kToMouthSeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete([&towelTeeth, wipe, rest, link] {
            // Times count from the towel's arrival at the mouth: wiping 0 to 3 s (3 passes of 1
            // s), the move to rest until 3.5 s, a pause until 4.5 s. With the 1 s approach, the
            // tool completes 5.5 s after the hit.
            eng::SequenceHandle seq = eng::Tweens::Sequence().SetLink(link);
            seq.Insert(0, eng::Tweens::MovePath(towelTeeth, wipe, kWipePassSeconds, eng::PathType::CatmullRom, 10)
                              .SetEase(eng::Ease::Linear)
                              .SetLoops(kWipePasses, eng::LoopType::Yoyo));
            // The rubbing is over: the towel goes quiet on its way to rest.
            seq.InsertCallback(kWipePasses * kWipePassSeconds, [&towelTeeth] { StopToolSound(towelTeeth); });
            seq.Insert(kWipePasses * kWipePassSeconds,
                       eng::Tweens::Move(towelTeeth, rest, kToRestSeconds).SetEase(eng::Ease::Linear));
            // A move to the place it already occupies serves as a pause, and its end completes the
            // tool.
            seq.Insert(kWipePasses * kWipePassSeconds + kToRestSeconds,
                       eng::Tweens::Move(towelTeeth, rest, kRestSeconds)
                           .SetEase(eng::Ease::Linear)
                           .OnComplete([&towelTeeth] { CompleteTool(towelTeeth); }));
        });
    // Started beside the approach, not inside the sequence: the 1 s delay matches the trip to the
    // mouth and the 3 s shrink matches the three passes, so the foam is gone as the wiping ends.
    eng::Tweens::Scale(ToothpasteFoam->transform(), 0.0f, kFoamShrinkSeconds)
        .SetDelay(kFoamShrinkDelay)
        .SetEase(eng::Ease::Linear);
}

}  // namespace game
