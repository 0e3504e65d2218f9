/*
 * Animates the fever pet's two treatments. PlayWithThermometer moves the thermometer to the pet,
 * starts its column climbing and takes it away; PlayWithAntipyreticStickers does the same with the
 * sticker and lowers that column halfway through. The two are joined by therToolUI, which the
 * first sets and the second uses, so the thermometer comes first. Each treatment ends by
 * completing the tool that was dropped.
 */
#include "game/services/fever/CharacterFeverUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/Sfx.h"
#include "game/services/CharacterUI.h"
#include "game/services/fever/ThermometerToolUI.h"

namespace game {
namespace {

// Needs an index within the list and a non-null point, which LayoutFault establishes before either
// treatment calls this.
eng::Vec3 At(const std::vector<eng::GameObject*>& points, size_t i) { return points[i]->transform().position(); }

}  // namespace

void CharacterFeverUI::Reflect(eng::Reflector& r) {
    r.Field("boxCol", boxCol);
    r.Field("pathPos", pathPos);
    r.Field("pathPos1", pathPos1);
    r.Field("therToolUI", therToolUI);
    r.Field("characterUI", characterUI);
    r.Field("glow", glow);
}

std::string CharacterFeverUI::LayoutFault() const {
    if (!characterUI) return "the pet has no pet view";
    auto two = [](const std::vector<eng::GameObject*>& points) {
        return points.size() == 2 && points[0] && points[1];
    };
    if (!two(pathPos)) return "the thermometer needs 2 points (pathPos)";
    if (!two(pathPos1)) return "the sticker needs 2 points (pathPos1)";
    return {};
}

void CharacterFeverUI::PlayWithThermometer(eng::Transform& thermometer, ThermometerToolUI& therTool) {
    BeginPlay();
    // Kept for the sticker, which later asks this same thermometer to bring its column down.
    therToolUI = &therTool;
    if (!LayoutFault().empty()) return;
    const eng::Vec3 p0 = At(pathPos, 0), p1 = At(pathPos, 1);
    auto linear = [](eng::TweenHandle t) { return t.SetEase(eng::Ease::Linear); };
    eng::SequenceHandle seq = eng::Tweens::Sequence().SetLink(gameObject().handle()).SetEase(eng::Ease::Linear);
    seq.Insert(0, linear(eng::Tweens::Move(thermometer, p0, 0.5f)));
    seq.Insert(0, linear(eng::Tweens::Scale(thermometer, kThermometerScale, 0.5f)));
    // The thermometer is already at p0, so this move is a 1 s hold; its end, at 1.5 s, starts the
    // beeping and the climb.
    seq.Insert(0.5f, linear(eng::Tweens::Move(thermometer, p0, 1)).OnComplete([&therTool] {
        // Beeping on while the column climbs (its first beep is the one heard at 1.5 s).
        therTool.LoopSound(kSfxThermometer, kBeepSeconds);
        therTool.IncreasedTemperature();
    }));
    // The climb starts at 0.5 + 1 = 1.5 s, so adding the column's own duration stops the beeping
    // just as the column arrives. A change to the two moves above must be carried over to this
    // sum.
    seq.InsertCallback(0.5f + 1 + ThermometerToolUI::kColumnSeconds, [&therTool] { StopToolSound(therTool.transform()); });
    // The return starts at 5 s and ends at 6 s with the move to p1; only then is the tool
    // completed.
    seq.Insert(5, linear(eng::Tweens::Scale(thermometer, 1.0f, 0.5f)).OnStart([] { Sfx::Play(kSfxThermometer); }));
    seq.Insert(5, linear(eng::Tweens::Move(thermometer, p1, 1)));
    seq.OnComplete([&thermometer] { CompleteTool(thermometer); });
}

void CharacterFeverUI::PlayWithAntipyreticStickers(eng::Transform& antipyreticStickers) {
    BeginPlay();
    if (!LayoutFault().empty()) return;
    const eng::Vec3 s0 = At(pathPos1, 0), s1 = At(pathPos1, 1);
    eng::SequenceHandle seq = eng::Tweens::Sequence().SetLink(gameObject().handle());
    seq.Insert(0, eng::Tweens::Move(antipyreticStickers, s0, 0.5f).SetEase(eng::Ease::Linear).OnStart([] {
        Sfx::Play(kSfxSticker);
    }));
    // Another hold in place: the sticker lands at 0.5 s, and this move to the same point only sets
    // the moment, 1.5 s, when the column starts to fall. Without a thermometer that step is
    // skipped.
    seq.Insert(1, eng::Tweens::Move(antipyreticStickers, s0, 0.5f).OnComplete([this] {
        if (therToolUI) therToolUI->ReduceTemperature();
    }));
    seq.Insert(5, eng::Tweens::Move(antipyreticStickers, s1, 1).SetEase(eng::Ease::Linear));
    // The sticker reaches s1 at 6 s and waits there until 6.5 s, when the happy sound plays and
    // the tool completes.
    seq.Insert(6, eng::Tweens::Move(antipyreticStickers, s1, 0.5f).OnComplete([&antipyreticStickers] {
        Sfx::Play(kSfxHappy);
        CompleteTool(antipyreticStickers);
    }));
}

}  // namespace game
