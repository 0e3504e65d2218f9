/*
 * Setup gives an item its kind and a matching look, and Pickup pays the item out to the bar of
 * that same kind and takes it off the floor. The isCoin flag links the two calls, so an item that
 * changes kind has to go through Setup again before it can be picked up.
 */
#include "game/world/TrashItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/Sfx.h"
#include "game/economy/CurrencyBar.h"
#include "game/platform/AdsManager.h"
#include "game/services/UIManager.h"
#include "game/ui/PoolController.h"
#include "game/world/CharacterManager.h"
#include "game/world/ParticleEffect.h"

namespace game {

void TrashItem::Reflect(eng::Reflector& r) {
    r.Field("spriteImg", spriteImg);
    r.Field("sprTrash", sprTrash, eng::AssetKind::Sprite);
    r.Field("sprHeart", sprHeart, eng::AssetKind::Sprite);
    r.Field("isCoin", isCoin);
}

void TrashItem::Setup(bool iscoin) {
    isCoin = iscoin;
    const std::vector<eng::AssetRef>& looks = iscoin ? sprTrash : sprHeart;
    // An empty list leaves the previous sprite in place, since there is no index to pick.
    if (spriteImg && !looks.empty())
        spriteImg->sprite.Set(looks[eng::Random::Range(0, static_cast<int>(looks.size()))].name);
}

void TrashItem::Pickup() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial(false);
    eng::Vec3 p = transform().position();
    if (UIManager* ui = UIManager::Ins())
        if (CurrencyBar* bar = isCoin ? ui->CoinsBar : ui->HeartBar) bar->AddCurrency({p.x, p.y, 0}, true, kFlightSeconds);
    gameObject().SetActive(false);
    // Hearts lower countTrash too, so it covers both kinds of item.
    if (CharacterManager* roster = CharacterManager::Ins()) --roster->countTrash;
    if (PoolController* pool = PoolController::Ins())
        if (eng::GameObject* star = pool->GetStarEffect()) {
            star->transform().SetPosition(p);
            if (auto* effect = star->GetComponent<ParticleEffect>()) effect->PlayEffect();
        }
    Sfx::Play(kPickupSound);
}

}  // namespace game
