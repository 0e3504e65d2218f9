/*
 * Shows or hides a reward icon and later flies it to a bar. Setup records the layout position and
 * Claim's landing step returns the icon to it, so Setup has to come first. The balance changes
 * only on landing.
 */
#include "game/economy/CurrencyEffect.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/Sfx.h"
#include "game/data/DynamicDataManager.h"
#include "game/services/ChromeAlpha.h"

namespace game {

void CurrencyEffect::Reflect(eng::Reflector& r) {
    r.Enum("unit", unit, kCurrencyUnitNames);
    r.Field("haveClaim", haveClaim);
    r.Field("localPos", localPos);
}

void CurrencyEffect::Setup(bool haveC) {
    haveClaim = haveC;
    eng::Transform& t = transform();
    if (haveC) {
        t.SetLocalScale({0, 0, 0});
        gameObject().SetActive(true);
        eng::Tweens::Scale(t, 1.0f, 0.5f).SetEase(eng::Ease::OutBack);
    } else {
        gameObject().SetActive(false);
    }
    // Recorded on both paths. Calling Setup in mid-flight would store a point in the air as the
    // layout position.
    localPos = t.localPosition();
    CheckHack();
}

void CurrencyEffect::Claim(eng::Transform& targetPos, std::function<void()> landed) {
    gameObject().SetActive(true);
    // The delay of 0.2 to 0.7 s plus 0.7 s of flight makes icons claimed together land at
    // different moments, 0.9 to 1.4 s later.
    eng::Tweens::Move(transform(), targetPos.position(), 0.7f)
        .SetDelay(eng::Random::Range(0.2f, 0.7f))
        .SetEase(eng::Ease::InBack)
        .OnComplete([this, landed = std::move(landed)] {
            if (DynamicDataManager* data = DynamicDataManager::Ins()) {
                if (unit == CurrencyUnit::heart)
                    data->AddNumHeart(1);
                else
                    data->AddNumCoin(1);
            }
            Sfx::PlayInRun(kLandingSound);
            // Put back before hiding, so the icon is in its place when it is next shown.
            transform().SetLocalPosition(localPos);
            gameObject().SetActive(false);
            if (landed) landed();
        });
}

void CurrencyEffect::CheckHack() {
    if (auto* image = gameObject().GetComponent<eng::Image>()) eng::Tweens::Fade(*image, ChromeAlpha(), 0);
}

}  // namespace game
