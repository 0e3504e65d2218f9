/*
 * Animates the three bath tools over the pet, each as one sequence with fixed start times built
 * from points in the layout. Every play method calls BeginPlay, gives up if the layout is
 * incomplete, then moves the tool's transform and calls CompleteTool when the sequence ends. The
 * wet overlay carries state between them: Init makes it transparent, the shower fades it in and
 * the towel fades it out. Because times are absolute, changing one duration means checking its
 * neighbours and the sequence's total length.
 */
#include "game/services/clean/CharacterTargetUI.h"

#include <string>

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/Sfx.h"
#include "game/services/CharacterUI.h"
#include "game/services/InteractiveObjectUI.h"
#include "game/ui/StaticClass.h"

namespace game {
namespace {

constexpr int kSfxBrush = 2;
constexpr int kSfxClean = 14;
constexpr int kSfxShower = 17;
constexpr int kSfxTowel = 26;
// The shower's hiss fades in and out over 0.2 and 0.3 s: started again before
// it ends, the fades overlap into one steady stream.
constexpr float kShowerRepeatSeconds = 1.2f;

// Reads up to count positions starting at from, stopping early at the end of the list. The nodes
// themselves must not be null, which LayoutComplete guarantees for the callers here.
std::vector<eng::Vec3> WorldPoints(const std::vector<eng::GameObject*>& nodes, size_t from, size_t count) {
    std::vector<eng::Vec3> points;
    for (size_t i = from; i < from + count && i < nodes.size(); ++i) points.push_back(nodes[i]->transform().position());
    return points;
}

eng::Vec3 WorldPoint(const std::vector<eng::GameObject*>& nodes, size_t i) {
    return nodes[i]->transform().position();
}

}  // namespace

void CharacterTargetUI::Reflect(eng::Reflector& r) {
    r.Field("boxCol", boxCol);
    r.Field("characterUI", characterUI);
    r.Field("trash", trash);
    r.Field("pathPos1", pathPos1);
    r.Field("pathPos2", pathPos2);
    r.Field("pathPos3", pathPos3);
    r.Field("ImgWet", ImgWet);
    r.Field("showerPath", showerPath);
    r.Field("towelPath", towelPath);
    r.Field("towelPath1", towelPath1);
    r.Field("particleSteam", particleSteam);
    r.Field("glow", glow);
}

// Covers each pointer and list entry the sequences dereference. Lists must have the exact length,
// not just enough entries. The play methods call this again and return quietly, as the error is
// logged in Awake.
bool CharacterTargetUI::LayoutComplete() const {
    auto full = [](const auto& list, size_t n) {
        if (list.size() != n) return false;
        for (auto* p : list)
            if (!p) return false;
        return true;
    };
    return full(trash, kTrashCount) && full(pathPos1, kBrushPathPoints) && full(pathPos2, kBrushPathPoints) &&
           full(pathPos3, kBrushPathPoints) && full(showerPath, kShowerPathPoints) &&
           full(towelPath, kTowelPathPoints) && full(towelPath1, kTowelPathPoints) && ImgWet && characterUI;
}

void CharacterTargetUI::Awake() {
    // The sequences index these lists: a short one is a broken layout, said once here.
    if (!LayoutComplete())
        eng::Log::Error("CharacterTargetUI on " + gameObject().name() +
                        " needs 7 dirt spots, 5 points per brush pass, 7 shower points, 3 points per towel "
                        "place, the wet overlay and the pet view");
}

void CharacterTargetUI::Init() {
    StandardTargetUI::Init();
    if (ImgWet) ImgWet->SetAlpha(0);
}

// Moves the brush through three passes starting at 0, 3 and 6 s while the dirt spots slide and
// fade. All start positions and path points are read when the sequence is built.
void CharacterTargetUI::PlayWithBrush(eng::Transform& brush) {
    BeginPlay();
    if (!LayoutComplete()) return;
    LoopToolSound(brush, kSfxBrush);
    struct Move {
        float at;
        const std::vector<eng::GameObject*>* pass;
        int point;
        float seconds;
        bool linear;
    };
    // Three passes over the pet; each spot goes as the brush crosses it.
    const Move moves[] = {
        {0, &pathPos1, 0, 1, true},      {1, &pathPos1, 1, 0.5f, true},   {1.6f, &pathPos1, 2, 0.2f, false},
        {1.8f, &pathPos1, 3, 0.4f, false}, {2.3f, &pathPos1, 4, 0.2f, false}, {2.5f, &pathPos1, 4, 0.4f, false},
        {3, &pathPos2, 0, 1, true},      {4, &pathPos2, 1, 0.5f, false},  {4.6f, &pathPos2, 2, 0.2f, false},
        {4.8f, &pathPos2, 3, 0.4f, false}, {5.3f, &pathPos2, 4, 0.2f, false}, {5.5f, &pathPos2, 4, 0.4f, false},
        {6, &pathPos3, 0, 1, true},      {7, &pathPos3, 1, 0.5f, false},  {7.6f, &pathPos3, 2, 0.2f, false},
        {7.8f, &pathPos3, 3, 0.4f, false}, {8.3f, &pathPos3, 4, 0.2f, false}, {8.5f, &pathPos3, 4, 0.4f, false},
        {8.9f, &pathPos3, 4, 0.1f, false}};
    struct Spot {
        float at;
        int index;
    };
    // Times fall inside the moves above: spot 0 goes at 1.9 s, during the move to point 3 that
    // runs from 1.8 to 2.2 s. Each of the seven indices appears exactly once; a missing one would
    // leave its spot on the pet.
    const Spot spots[] = {{1.9f, 0}, {2.4f, 3}, {4.7f, 1}, {5.4f, 4}, {7.7f, 5}, {8.4f, 2}, {8.4f, 6}};

    eng::SequenceHandle seq = eng::Tweens::Sequence().SetLink(gameObject().handle());
    // m must stay a reference: the last move is recognised by its address below, and a copy would
    // never match.
    for (const Move& m : moves) {
        eng::TweenHandle move = eng::Tweens::Move(brush, WorldPoint(*m.pass, static_cast<size_t>(m.point)), m.seconds);
        // The other moves keep the engine's default easing.
        if (m.linear) move.SetEase(eng::Ease::Linear);
        if (&m == &moves[std::size(moves) - 1])
            move.OnComplete([this] {
                // The last move ends at 9.0 s (8.9 + 0.1), so the clean sound and the pet's
                // reaction come before the sequence itself is over.
                Sfx::Play(kSfxClean);
                if (!characterUI) return;
                if (eng::TrackEntry* shake = characterUI->PlayAnimation(0, StaticClass::intro_path, false))
                    shake->OnComplete([this](eng::TrackEntry& e) {
                        // Go on to the looping pose only if no other animation has taken the track
                        // meanwhile.
                        if (e.IsCurrent()) characterUI->PlayAnimation(0, StaticClass::intro_path2, true);
                    });
            });
        seq.Insert(m.at, move);
    }
    for (const Spot& s : spots) {
        eng::Image& spot = *trash[static_cast<size_t>(s.index)];
        // The slide is relative to where the layout put the spot: a local y of 40 ends at -60.
        eng::Vec3 p = spot.transform().localPosition();
        seq.Insert(s.at, eng::Tweens::LocalMove(spot.transform(), {p.x, p.y - kTrashSlide, p.z}, kTrashFadeSeconds)
                             .SetEase(eng::Ease::Linear));
        seq.Insert(s.at, eng::Tweens::Fade(spot, 0, kTrashFadeSeconds).SetEase(eng::Ease::Linear));
    }
    // The sequence lasts until its longest part ends: the last spots start at 8.4 s and fade for
    // 1.5 s, so the brush completes at 9.9 s, not when it stops moving.
    seq.OnComplete([&brush] { CompleteTool(brush); });
}

// The shower reaches the first point at 0.5 s, follows six points until 8.5 s, stays there for 1
// s, moves to its rest by 10.5 s and waits there, completing at 11.5 s.
void CharacterTargetUI::PlayWithShower(eng::Transform& shower) {
    BeginPlay();
    if (!LayoutComplete()) return;
    const eng::Vec3 rest = WorldPoint(showerPath, kShowerPathPoints - 1);
    eng::SequenceHandle seq = eng::Tweens::Sequence().SetLink(gameObject().handle());
    // Sound and animation wait for the sequence to start, so they run on the same clock as the
    // movement.
    seq.OnStart([this, &shower] {
        LoopToolSound(shower, kSfxShower, kShowerRepeatSeconds);
        if (eng::TrackEntry* enjoy = characterUI->PlayAnimation(0, StaticClass::playing_path, false))
            enjoy->OnComplete([this](eng::TrackEntry& e) {
                if (e.IsCurrent()) characterUI->PlayAnimation(0, StaticClass::idle, true);
            });
    });
    seq.Insert(0, eng::Tweens::Move(shower, WorldPoint(showerPath, 0), 0.5f));
    // The path takes every point but the last, which is the resting place used below.
    seq.Insert(0.5f, eng::Tweens::MovePath(shower, WorldPoints(showerPath, 0, kShowerPathPoints - 1), 8,
                                           eng::PathType::CatmullRom, 10)
                         .SetEase(eng::Ease::Linear));
    seq.Insert(9.5f, eng::Tweens::Move(shower, rest, 1));
    // Already at rest by now: this move only lengthens the sequence by a second.
    seq.Insert(10.5f, eng::Tweens::Move(shower, rest, 1));
    seq.OnComplete([this, &shower] {
        CompleteTool(shower);
        // The overlay's fade starts after the tool has completed and is not part of the sequence,
        // so it does not hold up completion.
        eng::Tweens::Fade(*ImgWet, 1, kWetFadeSeconds).SetEase(eng::Ease::Linear);
    });
}

void CharacterTargetUI::PlayWithTowel(eng::Transform& towel) {
    BeginPlay();
    if (!LayoutComplete()) return;
    LoopToolSound(towel, kSfxTowel);
    // One rub is three passes of 0.5 s back and forth, 1.5 s in all; the start times below rely on
    // that length.
    auto rub = [&towel](const std::vector<eng::GameObject*>& place) {
        return eng::Tweens::MovePath(towel, WorldPoints(place, 0, kTowelPathPoints), 0.5f, eng::PathType::Linear)
            .SetEase(eng::Ease::Linear)
            .SetLoops(3, eng::LoopType::Yoyo);
    };
    eng::SequenceHandle seq = eng::Tweens::Sequence().SetLink(gameObject().handle());
    seq.Insert(0, eng::Tweens::Move(towel, WorldPoint(towelPath, 0), 0.7f).SetEase(eng::Ease::Linear));
    seq.Insert(1, rub(towelPath));
    // Drying starts just before the first rub ends at 2.5 s and finishes at 4.4 s, during the
    // second rub, which ends the sequence at 5.2 s.
    seq.Insert(2.4f, eng::Tweens::Fade(*ImgWet, 0, kWetFadeSeconds).SetEase(eng::Ease::Linear));
    seq.Insert(2.7f, eng::Tweens::Move(towel, WorldPoint(towelPath1, 0), 0.7f).SetEase(eng::Ease::Linear));
    seq.Insert(3.7f, rub(towelPath1));
    seq.OnComplete([&towel] { CompleteTool(towel); });
}

}  // namespace game
