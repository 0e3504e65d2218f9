#pragma once
// The overlay that lies over the room while the player looks after the pets:
// both balances, the home, club, shop and mini game buttons with their
// badges, the food item and the swipe hint panel. Every other screen returns
// here when it closes. Created once and then only shown and hidden.
//
// Opening arguments: {bool showAtOnce, bool isIntroMinigameBtn, float
// baseTimeDelay}: at once (the swipe tutorial's close) or popping in one by
// one after baseTimeDelay seconds.
#include "engine/core/Routine.h"
#include "game/ui/BaseUIMenu.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace eng

namespace game {

class CurrencyBar;

class GamePlayUI : public BaseUIMenu {
public:
    static constexpr const char* kTypeName = "GamePlayUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kTutorialDelay = 2;
    static constexpr float kIntroMinigameDelay = 1.9f;
    static constexpr int kRoomMusic = 1;

    CurrencyBar* coinsBar = nullptr;
    CurrencyBar* heartBar = nullptr;
    eng::Button* HomeBtn = nullptr;
    eng::Button* ClubBtn = nullptr;
    eng::Button* ShopBtn = nullptr;
    eng::Button* MinigameBtn = nullptr;
    // Badges: shown by scale 1, hidden by scale 0.
    eng::GameObject* NotiClub = nullptr;
    eng::GameObject* NotiShop = nullptr;
    eng::GameObject* NotiMinigame = nullptr;
    eng::GameObject* FoodButton = nullptr;
    eng::GameObject* SwipeScreen = nullptr;
    eng::GameObject* handSwipe = nullptr;
    eng::Image* bubbleClub = nullptr;
    eng::Image* bubbleShop = nullptr;

    void Init(const eng::BoxedArray& initParams) override;
    void Close() override;

    void HomeBtnOnClick();
    void ClubBtnOnClick();
    void ShopBtnOnClick();
    void MinigameBtnOnClick();

    void ControlNotiClub(bool turnOn);
    void ControlNotiShop(bool turnOn);
    void ControlNotiMinigame(bool turnOn);
    // True (badge on) when some pet not yet owned costs at most the hearts.
    bool CheckNotiClub();
    // True (badge on) when some furniture not yet owned costs at most the coins.
    bool CheckNotiShop();

    void ForceActiveButton(bool isIntroMinigameBtn);
    void ActiveButton(float baseTimeDelay);
    eng::Routine WaitCheckTutorial();
    void AcCheckTutorial();
    void CheckSuggestSwipe();
    void CheckHack();

protected:
    void Start() override;

private:
    // Scale 0, shown, then grows with an overshoot after delay seconds.
    static void PopIn(eng::Transform& t, float delay);
    bool MinigameUnlocked() const;
};

}  // namespace game
