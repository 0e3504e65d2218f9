/*
 * Runs the result of a finished service. Init resets what the last opening left on the tokens and
 * the tray, then gives the kept hearts to the heart bar, which calls Reward back. Reward sends the
 * tokens off and starts the wait that leads to the rating popup, the hint and a working close
 * button. Two members tie this together: rewardPending_ marks a reward not yet handed to the
 * tokens, which OnDisable then pays directly, and tokensInFlight_ counts the tokens still to land.
 */
#include "game/services/VictoryTop.h"

#include <functional>
#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sfx.h"
#include "game/data/DynamicDataManager.h"
#include "game/economy/CurrencyBar.h"
#include "game/economy/CurrencyEffect.h"
#include "game/economy/HackManager.h"
#include "game/platform/AdsManager.h"
#include "game/platform/RatePopup.h"
#include "game/services/CharacterUI.h"
#include "game/services/HeartProcessBar.h"
#include "game/services/HintDelay.h"
#include "game/services/SuggestObject.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/StaticClass.h"

namespace game {
namespace {

constexpr int kSfxVictory = 8;

void ShowInterstitial() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial(false);
}

int RatePref() {
    const DynamicDataManager* data = DynamicDataManager::Ins();
    // Without a data manager the answer is 0, which CheckRate treats as a popup still to be
    // offered.
    return data ? data->LoadDataPrefs(RatePopup::kRatePref) : 0;
}

}  // namespace

void VictoryTop::Reflect(eng::Reflector& r) {
    BaseUIMenu::Reflect(r);
    r.Field("Panel", Panel);
    r.Field("CharAnim", CharAnim);
    r.Field("CloseBtn", CloseBtn);
    r.Field("CloseText", CloseText);
    r.Field("heartProcessBar", heartProcessBar);
    r.Field("coinsBar", coinsBar);
    r.Field("heartBar", heartBar);
    r.Field("coins", coins);
    r.Field("heart", heart);
    r.State("isEnableCloseBtn", isEnableCloseBtn);
    r.State("suggestRoutine", eng::RoutineScheduler::IsRunning(suggestRoutine));
    if (!r.IsReading()) r.State("petSkinSave", petSkinSave.ToJson());
    r.Field("traySlots", traySlots);
    r.State("tokensInFlight", tokensInFlight_);
}

void VictoryTop::Start() {
    // Bound here and not in Init, which runs again at each reopening.
    if (CloseBtn) CloseBtn->onClick.Add([this] { CloseBtnOnClick(); }, gameObject().handle());
}

void VictoryTop::Init(const eng::BoxedArray& initParams) {
    BaseUIMenu::Init(initParams);
    isEnableCloseBtn = false;

    if (coinsBar) coinsBar->LoadCurrency();
    if (heartBar) heartBar->LoadCurrency();
    if (DynamicDataManager* data = DynamicDataManager::Ins()) {
        if (coinsBar) data->OnNumCoinChange.Add([bar = coinsBar] { bar->LoadCurrency(); }, coinsBar->handle());
        if (heartBar) data->OnNumHeartChange.Add([bar = heartBar] { bar->LoadCurrency(); }, heartBar->handle());
    }

    // Each argument is unboxed on its own, so one that is missing falls back to its default while
    // the others still count.
    const auto* result = eng::Unbox<HeartResult>(initParams, 0);
    const auto* look = eng::Unbox<PetSkinSave>(initParams, 1);
    const auto* panel = eng::Unbox<eng::AssetRef>(initParams, 2);
    const auto* fill = eng::Unbox<float>(initParams, 3);
    if (!result || !look || !panel || !fill)
        eng::Log::Error("VictoryTop expects [hearts kept, pet look, panel sprite, bar fill]; paying no heart");
    result_ = result ? *result : HeartResult{false, false, false};
    petSkinSave = look ? *look : PetSkinSave{};
    if (Panel && panel) Panel->sprite.Set(panel->name);

    if (CharAnim) {
        CharAnim->SetUpSkin(petSkinSave);
        CharAnim->PlayAnimation(0, StaticClass::idle2, true);
    }
    for (CurrencyEffect* token : heart)
        if (token) token->Setup(false);
    for (CurrencyEffect* token : coins)
        if (token) token->Setup(false);
    // Taken only while the list is empty, at the first Init, before LightSlot has turned any place
    // white; a later copy would keep the lit colour as the unlit one. A null slot still gets an
    // entry, so both lists share their indexes.
    if (slotColours_.empty())
        for (eng::Image* slot : traySlots) slotColours_.push_back(slot ? slot->color : eng::Color{});
    for (size_t i = 0; i < traySlots.size(); ++i)
        if (eng::Image* slot = traySlots[i]) {
            // A pop left from the last opening would otherwise go on changing the scale reset
            // below.
            eng::Tweens::KillTweensOf(slot->gameObject().handle());
            slot->color = slotColours_[i];
            slot->transform().SetLocalScale({1, 1, 1});
        }

    // Must be set before the roll or the direct Reward call: Reward clears it, and setting it
    // afterwards would make OnDisable pay the same reward again.
    rewardPending_ = true;
    tokensInFlight_ = 0;
    if (heartProcessBar) {
        heartProcessBar->Setting(result_, fill ? *fill : 0.0f);
        heartProcessBar->CalculateResult([this] { Reward(); });
    } else {
        Reward();
    }
    CheckShowAds();
    Sfx::Play(kSfxVictory);
    CheckHack();
}

void VictoryTop::Reward() {
    // From here the tokens do the paying, so a close no longer settles the reward itself.
    rewardPending_ = false;
    SetupHeartAndCoins(result_);
    PlayEffectClaim();
    StartCoroutine(WaitEnableCloseBtn());
}

void VictoryTop::SetupHeartAndCoins(const HeartResult& result) {
    for (size_t i = 0; i < result.size() && i < heart.size(); ++i)
        if (heart[i]) heart[i]->Setup(result[i]);
    for (CurrencyEffect* token : coins)
        if (token) token->Setup(true);
}

void VictoryTop::PlayEffectClaim() {
    // Hearts take the tray's first places, coins the ones after them.
    auto claim = [this](const std::vector<CurrencyEffect*>& tokens, CurrencyBar* bar, size_t firstSlot) {
        if (!bar) return;
        for (size_t i = 0; i < tokens.size(); ++i) {
            if (!tokens[i] || !tokens[i]->haveClaim) continue;
            // Counted before Claim is called, so a token that reports back at once cannot take the
            // count below zero.
            ++tokensInFlight_;
            tokens[i]->Claim(bar->transform(), [this, slot = firstSlot + i] {
                LightSlot(slot);
                --tokensInFlight_;
            });
        }
    };
    claim(heart, heartBar, 0);
    // The offset is the number of heart places, not of hearts kept. With three heart tokens, the
    // coin at index 2 lights slot 5, and a lost heart leaves its own place unlit.
    claim(coins, coinsBar, heart.size());
    if (heartProcessBar && heartProcessBar->FillImg)
        eng::Tweens::FillAmount(*heartProcessBar->FillImg, 1, kBarFillSeconds);
}

void VictoryTop::LightSlot(size_t index) {
    if (index >= traySlots.size() || !traySlots[index]) return;
    eng::Image& slot = *traySlots[index];
    slot.color = {1, 1, 1, 1};
    eng::Transform& t = slot.transform();
    eng::Tweens::Scale(t, kSlotPopScale, kSlotPopSeconds).OnComplete([&t] {
        eng::Tweens::Scale(t, 1.0f, kSlotPopSeconds).SetEase(eng::Ease::OutBack);
    });
}

eng::Routine VictoryTop::WaitEnableCloseBtn() {
    // The rating popup waits for the last token to land, so it never covers
    // the reward; the close button keeps its time from the roll.
    const double rolled = eng::Time::timeAsDouble();
    // With no token claimed the count is already 0 and nothing holds the popup back.
    co_await eng::WaitUntil([this] { return tokensInFlight_ <= 0; });
    CheckRate();
    // Time spent waiting for the tokens is taken off the delay: if they land after 0.9 s, 0.6 s
    // remain; if they need 2 s, the button opens at once.
    auto left = static_cast<float>(kCloseDelaySeconds - (eng::Time::timeAsDouble() - rolled));
    if (left > 0) co_await eng::WaitForSeconds(left);
    isEnableCloseBtn = true;
}

void VictoryTop::CheckRate() {
    // With a nonzero preference there is no popup to wait for, so the hint timer starts right
    // away.
    if (RatePref() != 0) {
        suggestRoutine = StartCoroutine(WaitSuggestClick());
        return;
    }
    std::function<void()> finish = [this, alive = gameObject().handle()] {
        // The popup may call back after this screen is gone or closed. The handle is tested first,
        // because gameObject() may be used only while the object lives.
        if (!eng::IsAlive(alive) || !gameObject().activeInHierarchy()) return;
        ShowInterstitial();
        suggestRoutine = StartCoroutine(WaitSuggestClick());
    };
    if (CanvasManager* canvas = CanvasManager::Ins())
        canvas->OpenUI(StaticClass::RatePopup, {finish}, CanvasManager::kInFront, true);
}

eng::Routine VictoryTop::WaitSuggestClick() {
    co_await eng::WaitForSeconds(HintDelaySeconds());
    if (SuggestObject* hand = SuggestObject::Ins(); hand && CloseBtn) hand->SuggestClick(CloseBtn->gameObject());
}

void VictoryTop::CheckShowAds() {
    // An ad at opening needs a preference of exactly 1. At 0 the ad comes from the popup's
    // callback instead, and other values show none here.
    if (RatePref() == 1) ShowInterstitial();
}

void VictoryTop::CloseBtnOnClick() {
    if (!isEnableCloseBtn) return;
    isEnableCloseBtn = false;  // a second tap in the same frame must not close twice
    // The timer is stopped before the hand is closed, or a hint still waiting could bring the hand
    // up again after the tap.
    StopCoroutine(suggestRoutine);
    if (SuggestObject* hand = SuggestObject::Ins()) hand->CloseSuggest();
    ShowInterstitial();
    BackToRoom();
    Close();
}

void VictoryTop::OnDisable() {
    // Settling hangs on the disabling and not on the close button, which cannot answer before
    // Reward has run.
    SettleUnpaidReward();
    BaseUIMenu::OnDisable();
}

void VictoryTop::SettleUnpaidReward() {
    if (!rewardPending_) return;
    // Cleared before paying, so a second call adds nothing.
    rewardPending_ = false;
    // Tweens tied to the bar must not carry the roll on behind a closed screen.
    if (heartProcessBar) eng::Tweens::KillTweensOf(heartProcessBar->gameObject().handle());
    DynamicDataManager* data = DynamicDataManager::Ins();
    if (!data) return;
    int hearts = 0;
    // Counts one per kept heart that has a token, as SetupHeartAndCoins pairs them. Hearts kept as
    // true, false, true with three tokens add 2; each coin token present adds 1.
    for (size_t i = 0; i < result_.size() && i < heart.size(); ++i) hearts += result_[i] && heart[i] ? 1 : 0;
    int coinCount = 0;
    for (CurrencyEffect* token : coins) coinCount += token ? 1 : 0;
    if (hearts > 0) data->AddNumHeart(hearts);
    if (coinCount > 0) data->AddNumCoin(coinCount);
}

void VictoryTop::CheckHack() {
    const HackManager* hack = HackManager::Ins();
    // Alpha 0 hides the controls when the switch is on; without a HackManager they stay visible.
    // The alpha is written both ways, so a reopened screen follows the current switch.
    const float alpha = hack && hack->isOffUIGamePlay ? 0.0f : 1.0f;
    if (CloseBtn)
        if (auto* image = CloseBtn->gameObject().GetComponent<eng::Image>()) image->SetAlpha(alpha);
    if (coinsBar) coinsBar->FadeAll(alpha);
    if (heartBar) heartBar->FadeAll(alpha);
    if (CloseText) CloseText->SetAlpha(alpha);
}

}  // namespace game
