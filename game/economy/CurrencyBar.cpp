/*
 * Shows one balance and runs the icons that fly into it. A flight takes an inactive icon from
 * pool_, or makes a new one, and moves it to its parent's origin; switching it off on landing is
 * what returns it to the pool. AddCurrency credits one unit per landing, while FlyIn only plays
 * the sound. Crediting does not write the number here: it changes when LoadCurrency runs, on
 * enabling or through a store listener such as the one BalanceBars adds.
 */
#include "game/economy/CurrencyBar.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/Sfx.h"
#include "game/data/DynamicDataManager.h"
#include "game/economy/EffectCurrencyUI.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/StaticClass.h"

namespace game {

void CurrencyBar::Reflect(eng::Reflector& r) {
    r.Field("curBtn", curBtn);
    r.Enum("unit", unit, kCurrencyUnitNames);
    r.Field("iconSprite", iconSprite, eng::AssetKind::Sprite);
    r.Field("text", text);
    r.Field("plus", plus);
    r.Field("poolEffectParent", poolEffectParent);
    r.Field("effectCurrencyUITemplate", effectCurrencyUITemplate);
    if (!r.IsReading()) r.State("effectCurrencyUIPool", static_cast<int>(pool_.size()));
}

void CurrencyBar::Start() {
    for (int i = 0; i < kInitialPool; ++i) {
        EffectCurrencyUI* fly = MakeIcon();
        // A template that fails once would fail for the remaining copies too, so the loop ends
        // after one logged error.
        if (!fly) break;
        // Inactive means free: FreeIcon picks pooled icons by this flag alone.
        fly->gameObject().SetActive(false);
        fly->transform().SetLocalPosition({});
    }
    if (curBtn) curBtn->onClick.Add([this] { CurBtnOnClick(); }, handle());
}

void CurrencyBar::OnEnable() { LoadCurrency(); }

EffectCurrencyUI* CurrencyBar::MakeIcon() {
    eng::Transform* parent = poolEffectParent ? &poolEffectParent->transform() : &transform();
    eng::GameObject* copy = eng::Assets::Instantiate(effectCurrencyUITemplate, parent);
    EffectCurrencyUI* fly = copy ? copy->GetComponent<EffectCurrencyUI>() : nullptr;
    if (!fly) {
        eng::Log::Error(std::string("CurrencyBar: flying icon template \"") + effectCurrencyUITemplate.name +
                        "\" has no EffectCurrencyUI");
        if (copy) eng::GameObject::Destroy(copy);
        return nullptr;
    }
    // Icons made while all are in flight get the unit's look too: a heart
    // bar must never fly coins into itself.
    size_t icon = unit == CurrencyUnit::heart ? 1 : 0;
    // When the list has no entry for the unit, the icon keeps the template's own look.
    if (icon < iconSprite.size()) {
        fly->sprite.Set(iconSprite[icon].name);
        fly->SetNativeSize();
    }
    pool_.push_back(fly);
    return fly;
}

EffectCurrencyUI* CurrencyBar::FreeIcon() {
    for (EffectCurrencyUI* fly : pool_)
        if (!fly->gameObject().activeSelf()) {
            // Switched on before it is handed out, so the next call in the same loop cannot pick
            // the same icon.
            fly->gameObject().SetActive(true);
            return fly;
        }
    return MakeIcon();
}

void CurrencyBar::LoadCurrency() {
    DynamicDataManager* data = DynamicDataManager::Ins();
    if (!text || !data) return;
    switch (unit) {
        case CurrencyUnit::coins:
            text->text = std::to_string(data->NumCoin());
            break;
        case CurrencyUnit::heart:
            text->text = std::to_string(data->NumHeart());
            break;
    }
}

eng::TweenHandle CurrencyBar::Fly(eng::Vec3 pos, float seconds, std::function<void()> onLand) {
    EffectCurrencyUI* fly = FreeIcon();
    if (!fly) return {};
    eng::Transform& t = fly->transform();
    // The start is a world position but the target below is the parent's local origin, so the
    // caller needs to know nothing about where the bar sits.
    t.SetPosition(pos);
    eng::GameObject* object = &fly->gameObject();
    return eng::Tweens::LocalMove(t, {}, seconds).OnComplete([object, onLand = std::move(onLand)] {
        // The icon is freed before onLand runs, so a flight started from there could already reuse
        // it.
        object->SetActive(false);
        onLand();
    });
}

void CurrencyBar::AddCurrency(eng::Vec3 pos, bool isForce, float timeEffect) {
    eng::TweenHandle move = Fly(pos, timeEffect, [this] { ChangeCurrency(1); });
    // Without an icon there is no flight, and the unit is not credited either, since
    // ChangeCurrency runs only on landing.
    if (!move.IsActive()) return;
    if (isForce)
        move.SetEase(eng::Ease::Linear);
    else
        move.SetEase(eng::Ease::InBack).SetDelay(eng::Random::Range(0.9f, 2.1f));
}

void CurrencyBar::FlyIn(eng::Vec3 pos, int count) {
    // Icon i starts after i * 0.08 s: with a count of 5 the last one leaves at 0.32 s and lands at
    // 0.92 s.
    for (int i = 0; i < count; ++i)
        Fly(pos, kFlyInSeconds, [] {
            Sfx::PlayInRun(kLandingSound);
        })
            .SetEase(eng::Ease::InBack)
            .SetDelay(kFlyInStagger * static_cast<float>(i));
}

void CurrencyBar::FadeAll(float alpha) {
    if (auto* background = gameObject().GetComponent<eng::Image>()) eng::Tweens::Fade(*background, alpha, 0);
    if (text) eng::Tweens::Fade(*text, alpha, 0);
    if (plus) eng::Tweens::Fade(*plus, alpha, 0);
}

void CurrencyBar::ChangeCurrency(int val) {
    if (DynamicDataManager* data = DynamicDataManager::Ins()) {
        switch (unit) {
            case CurrencyUnit::coins:
                data->AddNumCoin(val);
                break;
            case CurrencyUnit::heart:
                data->AddNumHeart(val);
                break;
        }
    }
    Sfx::PlayInRun(kLandingSound);
}

void CurrencyBar::CurBtnOnClick() {
    if (CanvasManager* canvas = CanvasManager::Ins())
        canvas->OpenUI(StaticClass::MoreCurrencyPopup, {eng::Boxed(unit), false, this}, CanvasManager::kInFront, true);
}

}  // namespace game
