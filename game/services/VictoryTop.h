#pragma once
// The result screen of a care service: the pet jumps, the service's heart
// bar comes back with the hearts that were kept and rolls them, then each
// kept heart and every coin token of the layout flies into its balance bar.
// The first result screen ever reached offers the rating popup; the close
// button answers 1.5 s after the roll and leads back to the room.
//
// Kept loaded: created once and reopened for every finished service.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/RoutineScheduler.h"
#include "game/data/PetSkinSave.h"
#include "game/ui/BaseUIMenu.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace game {

class CharacterUI;
class CurrencyBar;
class CurrencyEffect;
class HeartProcessBar;

class VictoryTop : public BaseUIMenu {
public:
    static constexpr const char* kTypeName = "VictoryTop";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kCloseDelaySeconds = 1.5f;
    using HeartResult = std::array<bool, 3>;

    eng::Image* Panel = nullptr;
    CharacterUI* CharAnim = nullptr;
    eng::Button* CloseBtn = nullptr;
    eng::Text* CloseText = nullptr;
    HeartProcessBar* heartProcessBar = nullptr;
    CurrencyBar* coinsBar = nullptr;
    CurrencyBar* heartBar = nullptr;
    std::vector<CurrencyEffect*> coins;
    std::vector<CurrencyEffect*> heart;
    bool isEnableCloseBtn = false;
    eng::RoutineHandle suggestRoutine;
    PetSkinSave petSkinSave;
    // The tray under the tokens, hearts' places first, then the coins': each
    // place lights up when its token has paid.
    std::vector<eng::Image*> traySlots;

    static constexpr float kSlotPopScale = 1.25f;
    static constexpr float kSlotPopSeconds = 0.12f;
    // The bar fills up while the reward pays: the care is done.
    static constexpr float kBarFillSeconds = 1.2f;

    // [0] HeartResult, [1] PetSkinSave, [2] the panel's sprite (AssetRef), [3] the bar's fill (float).
    void Init(const eng::BoxedArray& initParams) override;
    void SetupHeartAndCoins(const HeartResult& result);
    void PlayEffectClaim();
    void CloseBtnOnClick();
    eng::Routine WaitEnableCloseBtn();
    eng::Routine WaitSuggestClick();
    void CheckRate();
    void CheckShowAds();
    void CheckHack();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Reward();
    // Pays at once what a roll cut short by a close would have paid.
    void SettleUnpaidReward();
    void LightSlot(size_t index);
    HeartResult result_{};
    bool rewardPending_ = false;
    int tokensInFlight_ = 0;
    // The tray's unlit look, as the layout gives it.
    std::vector<eng::Color> slotColours_;
};

}  // namespace game
