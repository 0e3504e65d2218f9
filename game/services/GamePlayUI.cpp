/*
 * Drives the room screen: its buttons, currency bars, notification badges and hints. Start wires
 * the clicks and balance listeners and hands the bars to UIManager. Init brings the buttons in
 * according to its arguments, releases a pet left in a care service and starts a delayed tutorial
 * check. That check and the badge events share CheckNotiClub and CheckNotiShop, which compare the
 * catalogue with the player's progress. Close takes back the isGamePlayUI flag that Init set.
 */
#include "game/services/GamePlayUI.h"

#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/AudioManager.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/StaticDataManager.h"
#include "game/economy/CurrencyBar.h"
#include "game/services/ChromeAlpha.h"
#include "game/services/SuggestObject.h"
#include "game/services/UIManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/StaticClass.h"
#include "game/ui/TransitionGUI.h"
#include "game/world/Character.h"
#include "game/world/CharacterManager.h"

namespace game {
namespace {

constexpr const char* kFirstSwipeScreen = "firstswipescreen";

void CloseHint() {
    if (SuggestObject* hint = SuggestObject::Ins()) hint->CloseSuggest();
}

void Open(const char* id, const eng::BoxedArray& args = {}) {
    if (CanvasManager* canvas = CanvasManager::Ins()) canvas->OpenUI(id, args, CanvasManager::kInFront, true);
}

void SetBadge(eng::GameObject* badge, bool turnOn) {
    // A badge is hidden by scale, not by SetActive, so its object stays active while it cannot be
    // seen.
    if (badge) badge->transform().SetLocalScale(turnOn ? eng::Vec3{1, 1, 1} : eng::Vec3{0, 0, 0});
}

// Pets in the room.
int RoomPets() {
    CharacterManager* pets = CharacterManager::Ins();
    return pets ? static_cast<int>(pets->listCharacter.size()) : 0;
}

// The placed furniture: every owned piece stands in the room.
int PlacedFurniture() {
    StaticDataManager* catalogue = StaticDataManager::Ins();
    DynamicDataManager* progress = DynamicDataManager::Ins();
    if (!catalogue || !progress) return 0;
    int n = 0;
    for (const FurnitureClass& piece : catalogue->furnitureData.listFurniture) n += progress->IsOwned(piece.id) ? 1 : 0;
    return n;
}

// The first row of the catalogue not yet owned that the balance affords.
template <class Rows>
bool AnyAffordable(const Rows& rows, int balance) {
    DynamicDataManager* progress = DynamicDataManager::Ins();
    if (!progress) return false;
    // A stored value of 0 counts as not owned, and a price equal to the balance is affordable:
    // with 100 to spend, an unowned row at 100 gives true, one at 101 does not.
    for (const auto& row : rows)
        if (progress->LoadDataPrefs(row.id) == 0 && row.price <= balance) return true;
    return false;
}

}  // namespace

void GamePlayUI::Reflect(eng::Reflector& r) {
    BaseUIMenu::Reflect(r);
    r.Field("coinsBar", coinsBar);
    r.Field("heartBar", heartBar);
    r.Field("HomeBtn", HomeBtn);
    r.Field("ClubBtn", ClubBtn);
    r.Field("ShopBtn", ShopBtn);
    r.Field("MinigameBtn", MinigameBtn);
    r.Field("NotiClub", NotiClub);
    r.Field("NotiShop", NotiShop);
    r.Field("NotiMinigame", NotiMinigame);
    r.Field("FoodButton", FoodButton);
    r.Field("SwipeScreen", SwipeScreen);
    r.Field("handSwipe", handSwipe);
    r.Field("bubbleClub", bubbleClub);
    r.Field("bubbleShop", bubbleShop);
}

void GamePlayUI::Start() {
    // Badges show only once a check has found something to buy.
    ControlNotiClub(false);
    ControlNotiShop(false);
    ControlNotiMinigame(false);
    if (HomeBtn) HomeBtn->onClick.Add([this] { HomeBtnOnClick(); }, handle());
    if (ClubBtn) ClubBtn->onClick.Add([this] { ClubBtnOnClick(); }, handle());
    if (ShopBtn) ShopBtn->onClick.Add([this] { ShopBtnOnClick(); }, handle());
    if (MinigameBtn) MinigameBtn->onClick.Add([this] { MinigameBtnOnClick(); }, handle());
    if (coinsBar) coinsBar->LoadCurrency();
    if (heartBar) heartBar->LoadCurrency();
    if (DynamicDataManager* progress = DynamicDataManager::Ins()) {
        progress->OnNumCoinChange.Add([this] { if (coinsBar) coinsBar->LoadCurrency(); }, handle());
        progress->OnNumHeartChange.Add([this] { if (heartBar) heartBar->LoadCurrency(); }, handle());
    }
    if (UIManager* ui = UIManager::Ins()) {
        ui->CoinsBarGamePlay = coinsBar ? &coinsBar->gameObject() : nullptr;
        ui->HeartBarGamePlay = heartBar ? &heartBar->gameObject() : nullptr;
        ui->CoinsBar = coinsBar;
        ui->HeartBar = heartBar;
        ui->AcCheckSwipe.Add([this] { CheckSuggestSwipe(); }, handle());
    }
}

void GamePlayUI::Init(const eng::BoxedArray& initParams) {
    UIManager* ui = UIManager::Ins();
    if (ui) ui->isGamePlayUI = true;

    // In order: show at once, pop in the minigame button, base delay in seconds. Without a
    // readable first argument the screen takes the ActiveButton path, with 0.1 s when the delay is
    // unreadable too.
    const bool* atOnce = eng::Unbox<bool>(initParams, 0);
    const bool* introMinigame = eng::Unbox<bool>(initParams, 1);
    const float* baseTimeDelay = eng::Unbox<float>(initParams, 2);
    if (initParams.size() != 3 || !atOnce || !introMinigame || !baseTimeDelay)
        eng::Log::Error("GamePlayUI opened without its three arguments (bool, bool, float); popping in as on a return");
    if (atOnce && *atOnce)
        ForceActiveButton(introMinigame && *introMinigame);
    else
        ActiveButton(baseTimeDelay ? *baseTimeDelay : 0.1f);

    if (ui) {
        ui->NotiClub.Add([this] { CheckNotiClub(); }, handle());
        ui->NotiShop.Add([this] { CheckNotiShop(); }, handle());
        ui->NotiMinigame.Add([this] { ControlNotiMinigame(true); }, handle());
    }

    // The pet that went into a care service is free again, once.
    if (CharacterManager* pets = CharacterManager::Ins(); pets && pets->characterPlayingService) {
        Character* pet = pets->characterPlayingService;
        // Cleared so that the next opening does not end the same service again.
        pets->characterPlayingService = nullptr;
        pet->EndIdlePlayingService();
    }

    StartCoroutine(WaitCheckTutorial());
    if (AudioManager* audio = AudioManager::Ins()) audio->PlayBGMusic(kRoomMusic);
    CheckHack();
}

void GamePlayUI::Close() {
    BaseUIMenu::Close();
    CloseHint();
    if (UIManager* ui = UIManager::Ins()) ui->isGamePlayUI = false;
}

void GamePlayUI::HomeBtnOnClick() {
    TransitionGUI* transition = TransitionGUI::Ins();
    // The screens are swapped inside the callback, so with a transition the moment is up to
    // TransitionGUI; without one the swap happens right away.
    auto toHome = [this] {
        CloseSelf();
        Open(StaticClass::HomeUI);
    };
    if (transition)
        transition->ShowTransition(toHome, nullptr);
    else
        toHome();
}

void GamePlayUI::ClubBtnOnClick() {
    CloseHint();
    Open(StaticClass::ClubPopup);
}

void GamePlayUI::ShopBtnOnClick() {
    CloseSelf();
    CloseHint();
    Open(StaticClass::ShopUI, {eng::Boxed(0)});
}

void GamePlayUI::MinigameBtnOnClick() {
    CloseSelf();
    CloseHint();
    Open(StaticClass::MiniGameUI);
}

void GamePlayUI::ControlNotiClub(bool turnOn) { SetBadge(NotiClub, turnOn); }
void GamePlayUI::ControlNotiShop(bool turnOn) { SetBadge(NotiShop, turnOn); }
void GamePlayUI::ControlNotiMinigame(bool turnOn) { SetBadge(NotiMinigame, turnOn); }

// Pets are weighed against hearts, furniture in CheckNotiShop against coins. The result is also
// returned, because AcCheckTutorial uses it to decide whether a purchase can be suggested.
bool GamePlayUI::CheckNotiClub() {
    StaticDataManager* catalogue = StaticDataManager::Ins();
    DynamicDataManager* progress = DynamicDataManager::Ins();
    bool on = catalogue && progress && AnyAffordable(catalogue->petData.listPet, progress->NumHeart());
    ControlNotiClub(on);
    return on;
}

bool GamePlayUI::CheckNotiShop() {
    StaticDataManager* catalogue = StaticDataManager::Ins();
    DynamicDataManager* progress = DynamicDataManager::Ins();
    bool on = catalogue && progress && AnyAffordable(catalogue->furnitureData.listFurniture, progress->NumCoin());
    ControlNotiShop(on);
    return on;
}

bool GamePlayUI::MinigameUnlocked() const {
    DynamicDataManager* progress = DynamicDataManager::Ins();
    // At least two pieces must be owned: a single piece, or a swipe lesson not yet recorded as 1,
    // keeps the minigame locked.
    return PlacedFurniture() > 1 && progress && progress->LoadDataPrefs(kFirstSwipeScreen) == 1;
}

// Earlier tweens are killed first so that an older pop-in cannot pull against this one. Zero scale
// keeps the object unseen through its delay, after which OutBack carries it slightly past full
// size before it settles.
void GamePlayUI::PopIn(eng::Transform& t, float delay) {
    eng::Tweens::KillTweensOf(t.gameObject().handle());
    t.SetLocalScale({0, 0, 0});
    t.gameObject().SetActive(true);
    eng::Tweens::Scale(t, 1.0f, kPopSeconds).SetEase(eng::Ease::OutBack).SetDelay(delay);
}

// The parts start 0.1 s apart. With a base of 0.1 the club button starts at 0.2 s, the shop at
// 0.3, the minigame button at 0.4, the coins at 0.5 and the hearts at 0.6.
void GamePlayUI::ActiveButton(float baseTimeDelay) {
    if (MinigameBtn) MinigameBtn->gameObject().SetActive(false);
    if (ClubBtn) PopIn(ClubBtn->transform(), baseTimeDelay + 0.1f);
    if (ShopBtn) PopIn(ShopBtn->transform(), baseTimeDelay + 0.2f);
    if (coinsBar) PopIn(coinsBar->transform(), baseTimeDelay + 0.4f);
    if (heartBar) PopIn(heartBar->transform(), baseTimeDelay + 0.5f);
    if (MinigameBtn && MinigameUnlocked()) PopIn(MinigameBtn->transform(), baseTimeDelay + 0.3f);
}

void GamePlayUI::ForceActiveButton(bool isIntroMinigameBtn) {
    // Hidden first because an earlier opening may have shown it; the unlock test below decides
    // whether it returns.
    if (MinigameBtn) MinigameBtn->gameObject().SetActive(false);
    if (ClubBtn) ClubBtn->gameObject().SetActive(true);
    if (ShopBtn) ShopBtn->gameObject().SetActive(true);
    if (coinsBar) coinsBar->gameObject().SetActive(true);
    if (heartBar) heartBar->gameObject().SetActive(true);
    if (!MinigameBtn || !MinigameUnlocked()) return;
    if (isIntroMinigameBtn)
        PopIn(MinigameBtn->transform(), kIntroMinigameDelay);
    else
        MinigameBtn->gameObject().SetActive(true);
}

eng::Routine GamePlayUI::WaitCheckTutorial() {
    co_await eng::WaitForSeconds(kTutorialDelay);
    AcCheckTutorial();
}

// Two lessons in order: a pet while the room has at most one, then furniture while at most one
// piece is owned. Each applies only if something is affordable, and it ends the method even when
// there is no hint to show. One pet and enough hearts for another points at the club; three pets,
// no furniture and enough coins points at the shop.
void GamePlayUI::AcCheckTutorial() {
    // One hint hand at a time: the swipe lesson shows its own.
    SuggestObject* hint = SwipeScreen && SwipeScreen->activeInHierarchy() ? nullptr : SuggestObject::Ins();
    if (RoomPets() <= 1 && CheckNotiClub()) {
        if (hint && ClubBtn) hint->SuggestClick(ClubBtn->gameObject());
        return;
    }
    if (PlacedFurniture() <= 1 && CheckNotiShop()) {
        if (hint && ShopBtn) hint->SuggestClick(ShopBtn->gameObject());
        return;
    }
    // No lesson applies. The club and shop badges are checked here because a high enough count
    // skips the check in the conditions above.
    ControlNotiMinigame(true);
    CheckNotiClub();
    CheckNotiShop();
}

void GamePlayUI::CheckSuggestSwipe() {
    if (!SwipeScreen) return;
    // Switched off first, so a count other than exactly two leaves the lesson hidden: with three
    // pieces it is not shown again.
    SwipeScreen->SetActive(false);
    if (PlacedFurniture() == 2) SwipeScreen->SetActive(true);
}

void GamePlayUI::CheckHack() {
    // The fades below with a duration of 0 serve as plain setters. The objects stay active, so an
    // alpha of 0 hides them without switching them off.
    float alpha = ChromeAlpha();
    if (coinsBar) coinsBar->FadeAll(alpha);
    if (heartBar) heartBar->FadeAll(alpha);
    // A button's picture is its image with its icon and label.
    auto fade = [alpha](eng::GameObject* o) {
        if (!o) return;
        for (eng::UIDrawable* d : o->GetComponentsInChildren<eng::UIDrawable>(true)) eng::Tweens::Fade(*d, alpha, 0);
    };
    fade(HomeBtn ? &HomeBtn->gameObject() : nullptr);
    fade(ClubBtn ? &ClubBtn->gameObject() : nullptr);
    fade(ShopBtn ? &ShopBtn->gameObject() : nullptr);
    fade(FoodButton);
    if (bubbleClub) eng::Tweens::Fade(*bubbleClub, alpha, 0);
    if (bubbleShop) eng::Tweens::Fade(*bubbleShop, alpha, 0);
}

}  // namespace game
