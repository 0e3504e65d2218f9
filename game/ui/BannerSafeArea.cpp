/*
 * Polls the banner's state each frame and resizes the screen layers only when the inset changes.
 * applied_ remembers the last inset, so an unchanged frame costs one comparison.
 */
#include "game/ui/BannerSafeArea.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "game/platform/AdsManager.h"
#include "game/ui/CanvasManager.h"

namespace game {

void BannerSafeArea::Reflect(eng::Reflector& r) {
    r.Field("bannerHeight", bannerHeight);
    if (!r.IsReading()) r.State("bottomInset", applied_);
}

void BannerSafeArea::Update() {
    AdsManager* ads = AdsManager::Registered();
    CanvasManager* canvas = CanvasManager::Ins();
    if (!canvas) return;
    const float inset = ads && ads->IsBannerShown() ? bannerHeight : 0;
    if (inset == applied_) return;
    applied_ = inset;
    for (eng::GameObject* layer : canvas->UILayerParents) {
        auto* rect = layer ? layer->GetComponent<eng::RectTransform>() : nullptr;
        if (!rect) continue;
        // Stretched over the canvas but for a strip at the bottom.
        rect->SetSizeDelta({0, -inset});
        // With a centred pivot, an inset of 176 makes the layer 176 shorter and raises its centre
        // by 88, so the top edge stays put and only the bottom moves.
        rect->SetAnchoredPosition({0, inset / 2});
    }
}

}  // namespace game
