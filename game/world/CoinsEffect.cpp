/*
 * Moves a coin through a chain of tweens in which each completion starts the next step:
 * PlayEffect's burst leads to FlyToBar, and that flight to Arrive. ForcePlayEffect joins the chain
 * at FlyToBar. The credit sits in Arrive alone, so both ways in pay the same single coin.
 */
#include "game/world/CoinsEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/Sfx.h"
#include "game/data/DynamicDataManager.h"
#include "game/services/UIManager.h"

namespace game {

void CoinsEffect::PlayEffect() {
    eng::Vec3 p = transform().position();
    // A coin at (2, 3) bursts to x between 1 and 3 and y between 2 and 4, with z set to 0.
    eng::Vec3 burst{p.x + eng::Random::Range(-1.0f, 1.0f), p.y + eng::Random::Range(-1.0f, 1.0f), 0};
    eng::Tweens::Move(transform(), burst, 1).OnComplete(
        [this] { FlyToBar(eng::Random::Range(0.0f, 1.0f), eng::Ease::InBack); });
}

void CoinsEffect::ForcePlayEffect() { FlyToBar(0, eng::Ease::Linear); }

void CoinsEffect::FlyToBar(float delay, eng::Ease ease) {
    UIManager* ui = UIManager::Ins();
    if (!ui || !ui->CoinsBarGamePlay) {
        // No overlay to fly to: the coin is still the player's.
        Arrive();
        return;
    }
    eng::Tweens::Move(transform(), ui->CoinsBarGamePlay->transform().position(), 0.5f)
        .SetDelay(delay)
        .SetEase(ease)
        .OnComplete([this] { Arrive(); });
}

void CoinsEffect::Arrive() {
    if (DynamicDataManager* data = DynamicDataManager::Ins()) data->AddNumCoin(1);
    Sfx::PlayInRun(kLandingSound);
    gameObject().SetActive(false);
}

}  // namespace game
