/*
 * Shows a pad as two pictures, the worn design in img and the next one in img2, whose alpha
 * PaintPad raises from 0 to 1.
 */
#include "game/services/nail/Pad.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"

namespace game {

void Pad::Reflect(eng::Reflector& r) {
    r.Field("img", img);
    r.Field("img2", img2);
    r.Field("PosPaintJar", PosPaintJar);
}

void Pad::Start() { ClearLayer(); }

void Pad::ClearLayer() {
    if (img2) img2->color = {1, 1, 1, 0};
}

void Pad::InitSetupPad(const eng::AssetRef& spr) {
    if (!img) return;
    img->sprite.Set(spr.name);
    img->SetNativeSize();
}

void Pad::SetupPad(const eng::AssetRef& spr) {
    if (img2) img2->sprite.Set(spr.name);
}

std::vector<eng::Vec3> Pad::GetPathPain() const {
    std::vector<eng::Vec3> points;
    for (const eng::GameObject* p : PosPaintJar)
        if (p) points.push_back(p->transform().position());
    return points;
}

void Pad::PaintPad(float time) {
    if (!img || !img2) return;
    // An earlier fade is stopped first, so that two never drive the same alpha.
    eng::Tweens::KillTweensOf(img2->gameObject().handle());
    eng::Tweens::Fade(*img2, 1, time).OnComplete([this] {
        // The lower picture must take the design before the layer is cleared, or the old one would
        // show again.
        img->sprite = img2->sprite;
        ClearLayer();
    });
}

}  // namespace game
