/*
 * Runs the scanner as a drop target and a screen effect. Preparing and Ready close and open it to
 * pills by switching the collider. StartScan plays a looping hum and a flicker, then stops the hum
 * and calls back to its caller; PlayWithPill is a separate animation that drifts a pill picture
 * along a path.
 */
#include "game/services/endoscopic/Scanner.h"

#include <utility>

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/LoopingSound.h"

namespace game {

void Scanner::Reflect(eng::Reflector& r) {
    r.Field("boxCol", boxCol);
    r.Field("screenScanner", screenScanner);
    r.Field("PillImage", PillImage);
    r.Field("PillPos", PillPos);
    r.Field("posPath", posPath);
    r.Field("glow", glow);
}

void Scanner::Init() {
    StandardTargetUI::Init();
    ObjectExit();
}

void Scanner::Preparing() { SetColliderEnabled(false); }

void Scanner::Ready() { SetColliderEnabled(true); }

void Scanner::StartScan(std::function<void()> finish) {
    // The hum repeats for the whole scan, which outlasts the clip.
    LoopingSound::On(gameObject()).Play(kScanSound);
    eng::SequenceHandle seq = eng::Tweens::Sequence().SetLink(gameObject().handle());
    if (screenScanner) {
        // Instant steps; two share 1 s and the later one listed wins.
        const std::pair<float, float> steps[] = {{1.0f, 0.3f}, {1.5f, 0}, {1.7f, 0.7f}, {1.0f, 0}, {kScanSeconds, 1}};
        for (auto [at, alpha] : steps) seq.Insert(at, eng::Tweens::Fade(*screenScanner, alpha, 0));
    } else {
        // With no screen to flicker, the empty callback alone stretches the sequence to 2.8 s, so
        // finish still runs at the usual time.
        seq.InsertCallback(kScanSeconds, [] {});
    }
    // finish is moved into the callback because the sequence outlives this call; an empty function
    // is allowed and skipped.
    seq.OnComplete([this, finish = std::move(finish)] {
        LoopingSound::On(gameObject()).Stop();
        if (finish) finish();
    });
}

void Scanner::PlayWithPill(const eng::AssetRef& sprPill) {
    if (!PillImage) return;
    PillImage->sprite.Set(sprPill.name);
    PillImage->SetNativeSize();
    // Positions are read once, at the start, and null points are skipped; with no points left the
    // picture only fades in place.
    std::vector<eng::Vec3> path;
    for (const eng::GameObject* p : posPath)
        if (p) path.push_back(p->transform().position());
    eng::SequenceHandle seq = eng::Tweens::Sequence().SetLink(gameObject().handle());
    if (!path.empty())
        seq.Insert(0, eng::Tweens::MovePath(PillImage->transform(), path, kPillPathSeconds, eng::PathType::CatmullRom, 10)
                          .SetEase(eng::Ease::Linear));
    // The path takes 5 s and the fade runs from 4 to 6 s, so it overlaps the last second of the
    // drift.
    seq.Insert(kPillFadeAt, eng::Tweens::Fade(*PillImage, 0, kPillFadeSeconds).SetEase(eng::Ease::Linear));
}

}  // namespace game
