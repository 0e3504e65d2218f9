/*
 * Offers coins or hearts for watching an advert. Init reads its boxed arguments by position: the
 * unit, whether the player fell short, and the currency bar that asked. A tap on the reward button
 * shows the advert, whose callback leads to Reward, which pays the store, logs the event, sends
 * icons to a bar and closes the popup. The asking bar is kept with its handle, as it may be gone
 * before the reward comes.
 */
#include "game/economy/MoreCurrencyPopup.h"

#include <memory>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Boxed.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/DynamicDataManager.h"
#include "game/economy/AnimPopup.h"
#include "game/economy/CurrencyBar.h"
#include "game/platform/AdsManager.h"
#include "game/platform/HandleFireBase.h"
#include "game/services/UIManager.h"

namespace game {

void MoreCurrencyPopup::Reflect(eng::Reflector& r) {
    BaseUIMenu::Reflect(r);
    r.Field("Anim", Anim);
    r.Field("CloseBtn", CloseBtn);
    r.Field("RewardBtn", RewardBtn);
    r.Field("Panel", Panel);
    r.Field("icon", icon);
    r.Field("spr", spr, eng::AssetKind::Sprite);
    r.Enum("unitCur", unitCur, kCurrencyUnitNames);
    r.Field("title", title);
    r.Field("body", body);
}

void MoreCurrencyPopup::Start() {
    if (CloseBtn) CloseBtn->onClick.Add([this] { CloseBtnOnClick(); }, handle());
    if (Panel) Panel->onClick.Add([this] { CloseBtnOnClick(); }, handle());
    if (RewardBtn) RewardBtn->onClick.Add([this] { RewardBtnOnClick(); }, handle());
}

void MoreCurrencyPopup::Init(const eng::BoxedArray& initParams) {
    BaseUIMenu::Init(initParams);
    const CurrencyUnit* unit = eng::Unbox<CurrencyUnit>(initParams, 0);
    // Without a unit the popup still works and offers the one held in unitCur, from the scene or
    // from an earlier opening.
    if (!unit) {
        eng::Log::Error("MoreCurrencyPopup opened without a CurrencyUnit; it offers " +
                        std::string(kCurrencyUnitNames[static_cast<int>(unitCur)]));
    } else {
        unitCur = *unit;
    }
    const int index = static_cast<int>(unitCur);
    // The unit's number is the index into spr, so the sprites must follow the order of the enum. A
    // list that is too short leaves the icon as it was.
    if (icon && index >= 0 && index < static_cast<int>(spr.size())) {
        icon->sprite.Set(spr[index].name);
        icon->SetNativeSize();
    }
    const bool* fellShort = eng::Unbox<bool>(initParams, 1);
    // The box holds a pointer, so Unbox yields a pointer to that pointer: null if the argument is
    // absent, while the bar inside may be null too.
    CurrencyBar* const* bar = eng::Unbox<CurrencyBar*>(initParams, 2);
    asker_ = bar ? *bar : nullptr;
    askerHandle_ = asker_ ? asker_->handle() : eng::Handle{};
    const bool hearts = unitCur == CurrencyUnit::heart;
    // An absent second argument counts as not falling short and gives the "More" title.
    if (title)
        title->text = fellShort && *fellShort ? (hearts ? "Not enough hearts" : "Not enough coins")
                                              : (hearts ? "More hearts" : "More coins");
    if (body)
        body->text = "Watch a short video for " + std::to_string(hearts ? kRewardHearts : kRewardCoins) +
                     (hearts ? " hearts!" : " coins!");
    if (Anim) Anim->OpentAnim();
}

std::string MoreCurrencyPopup::ReturnString(CurrencyUnit unit) {
    switch (unit) {
        case CurrencyUnit::coins: return "MoreCoins";
        case CurrencyUnit::heart: return "MoreHeart";
    }
    // Reached only by a value outside the enum's two cases.
    return "MoreCurrency - error";
}

void MoreCurrencyPopup::CloseBtnOnClick() {
    // Taps during the slide are ignored, here and on the reward button, so a close cannot start in
    // the middle of it.
    if (Anim && Anim->isAnimPlaying) return;
    SlideOutAndClose();
}

void MoreCurrencyPopup::RewardBtnOnClick() {
    if (Anim && Anim->isAnimPlaying) return;
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // The unit of the offer on screen now; a second report of the same
    // advert's reward pays nothing.
    auto paid = std::make_shared<bool>(false);
    eng::Handle self = handle();
    CurrencyUnit unit = unitCur;
    ads->ShowRewarded(
        [this, self, paid, unit] {
            // The handle is tested before Reward touches the popup, which may have been destroyed
            // during the advert.
            if (*paid || !eng::IsAlive(self)) return;
            *paid = true;
            Reward(unit);
        },
        ReturnString(unit), nullptr);
}

void MoreCurrencyPopup::Reward(CurrencyUnit unit) {
    DynamicDataManager* data = DynamicDataManager::Ins();
    // Nothing is paid on this path and the popup stays open.
    if (!data) {
        eng::Log::Error("MoreCurrencyPopup: no progress store to pay the reward into");
        return;
    }
    HandleFireBase* analytics = HandleFireBase::Instance();
    if (unit == CurrencyUnit::heart) {
        data->AddNumHeart(kRewardHearts);
        if (analytics) analytics->LogEventWithString("reward_heart");
    } else {
        data->AddNumCoin(kRewardCoins);
        if (analytics) analytics->LogEventWithString("reward_coin");
    }
    // Paid at once, so nothing is lost if the game stops now; the icons only
    // show the reward arriving.
    if (CurrencyBar* bar = TargetBar(); bar && bar->unit == unit && bar->gameObject().activeInHierarchy())
        bar->FlyIn(RewardBtn ? RewardBtn->transform().position() : transform().position(), kFlyingIcons);
    SlideOutAndClose();
}

CurrencyBar* MoreCurrencyPopup::TargetBar() const {
    // The bar that asked comes first; if it is gone, the main bar for the unit now on offer is
    // used. That unit can differ from the one just paid, which is why Reward compares the bar's
    // unit before sending icons.
    if (asker_ && eng::IsAlive(askerHandle_)) return asker_;
    UIManager* ui = UIManager::Ins();
    if (!ui) return nullptr;
    return unitCur == CurrencyUnit::heart ? ui->HeartBar : ui->CoinsBar;
}

void MoreCurrencyPopup::SlideOutAndClose() {
    AnimPopup::SlideOutThen(Anim, [this] { CloseSelf(); });
}

}  // namespace game
