#pragma once
// A balance bar: icon, number and "+" sign of one currency. Tapping it opens
// the more-currency popup for its unit; AddCurrency flies a small icon into
// the bar and credits one unit when the icon lands. Flying icons are pooled:
// five are made on the bar's first frame, more only while all are in flight.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/core/Reflect.h"
#include "game/economy/CurrencyUnit.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

class EffectCurrencyUI;

class CurrencyBar : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "CurrencyBar";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr int kInitialPool = 5;
    static constexpr int kLandingSound = 6;
    static constexpr float kFlyInSeconds = 0.6f;
    static constexpr float kFlyInStagger = 0.08f;

    eng::Button* curBtn = nullptr;
    CurrencyUnit unit = CurrencyUnit::coins;
    // Index 0 the coin icon, index 1 the heart icon.
    std::vector<eng::AssetRef> iconSprite;
    eng::Text* text = nullptr;
    eng::Image* plus = nullptr;
    // Parent of the flying icons; its origin is where they land.
    eng::GameObject* poolEffectParent = nullptr;
    eng::AssetRef effectCurrencyUITemplate{eng::AssetKind::Prefab, ""};

    // Writes the bar's balance as a plain decimal number.
    void LoadCurrency();
    // Flies one icon from the world position pos into the bar; one unit is
    // credited when it lands. isForce: straight and at once, else eased in
    // after a random pause.
    void AddCurrency(eng::Vec3 pos, bool isForce, float timeEffect);
    // A reward already credited, shown arriving: `count` icons fly from pos
    // into the bar one after another, each landing with the landing sound.
    void FlyIn(eng::Vec3 pos, int count);
    // Background, number and "+" to this opacity, at once.
    void FadeAll(float alpha);

    const std::vector<EffectCurrencyUI*>& effectCurrencyUIPool() const { return pool_; }

protected:
    void Start() override;
    // Whatever screen holds it, a bar shows the stored balance from the
    // moment it appears.
    void OnEnable() override;

private:
    void CurBtnOnClick();
    void ChangeCurrency(int val);
    EffectCurrencyUI* MakeIcon();
    EffectCurrencyUI* FreeIcon();
    // One icon from pos to the landing point; onLand runs as it lands.
    eng::TweenHandle Fly(eng::Vec3 pos, float seconds, std::function<void()> onLand);

    std::vector<EffectCurrencyUI*> pool_;
};

}  // namespace game
