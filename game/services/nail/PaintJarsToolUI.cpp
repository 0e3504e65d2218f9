/*
 * Dresses the jar in a design's two pictures and passes a drop on the hand view to
 * PlayWithPaintJars. Setup runs first from Init with the catalogue's first design, then again for
 * each design picked with enough pictures.
 */
#include "game/services/nail/PaintJarsToolUI.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/StaticDataManager.h"
#include "game/services/nail/CharacterHandUI.h"

namespace game {

void PaintJarsToolUI::Reflect(eng::Reflector& r) {
    InteractiveObjectUI::Reflect(r);
    ReflectFlags(r);
    r.Field("ImgTrans", ImgTrans);
    r.Field("ImgCore", ImgCore);
    r.Field("ImgBody", ImgBody);
    r.Field("pos", pos);
    r.Field("target", target);
}

void PaintJarsToolUI::Init() {
    DragToolUI::Init();
    const StaticDataManager* data = StaticDataManager::Ins();
    if (!data || data->padData.PadList.empty()) return;
    const PadClass& first = data->padData.PadList.front();
    // Indices 1 and 2 are read, so the design needs at least three pictures; otherwise the jar
    // keeps the pictures it has.
    if (first.sprPaintJars.size() > 2) Setup(first.sprPaintJars[1], first.sprPaintJars[2]);
}

void PaintJarsToolUI::Setup(const eng::AssetRef& sprBody, const eng::AssetRef& sprCore) {
    if (ImgBody) ImgBody->sprite.Set(sprBody.name);
    if (ImgCore) ImgCore->sprite.Set(sprCore.name);
}

bool PaintJarsToolUI::PlayOn(eng::GameObject& hit) {
    return PlayOnTarget<CharacterHandUI>(
        hit, [this](CharacterHandUI& paw) { paw.PlayWithPaintJars(transform()); });
}

void PaintJarsToolUI::OpentJars() {
    // The goal is pos's local position, read once here, so the lid lands on pos only if both have
    // the same parent space.
    if (ImgTrans.size() > kLid && ImgTrans[kLid] && pos)
        eng::Tweens::LocalMove(ImgTrans[kLid]->transform(), pos->transform().localPosition(), kOpenSeconds)
            .SetEase(eng::Ease::Linear);
    if (ImgBody) eng::Tweens::Fade(*ImgBody, 0, kOpenSeconds);
}

}  // namespace game
