/*
 * Runs one drive from loading to closing. Init loads a road and scenery, gives the car its link
 * back to this screen and starts two tweens that move Road and Decor while the car stays in place
 * along the road. The road tween's updates also feed the progress bar. CardPet reports hearts and
 * the finish, and EventPanel asks for lane changes. StopGame and ResumeGame act on the road, the
 * scenery and the background together.
 */
#include "game/minigames/GameDriveUI.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sfx.h"
#include "game/data/StaticDataManager.h"
#include "game/minigames/CardPet.h"
#include "game/minigames/LoopingBG.h"
#include "game/minigames/Map.h"
#include "game/minigames/MiniGameBanner.h"
#include "game/minigames/MinigameProcessBar.h"

namespace game {
namespace {

// Leaves z out, so objects at different depths are compared only by their place on the screen
// plane.
float DistanceXY(const eng::GameObject& a, const eng::GameObject& b) {
    return (a.transform().position().xy() - b.transform().position().xy()).Length();
}

// A copy of a random entry of the list under parent; null (logged) when the list is empty.
eng::GameObject* CopyRandom(const std::vector<eng::AssetRef>& list, eng::GameObject& parent, const char* what) {
    if (list.empty()) {
        eng::Log::Error(std::string("GameDriveUI: the drive catalogue holds no ") + what);
        return nullptr;
    }
    // The result is used directly as an index, so the upper bound must be exclusive: three entries
    // give 0, 1 or 2.
    const int i = eng::Random::Range(0, static_cast<int>(list.size()));
    return eng::Assets::Instantiate(list[static_cast<size_t>(i)], &parent.transform());
}

}  // namespace

void GameDriveUI::Reflect(eng::Reflector& r) {
    BaseUIMenu::Reflect(r);
    r.Field("CloseBtn", CloseBtn);
    r.Field("Road", Road);
    r.Field("Decor", Decor);
    r.Field("BG", BG);
    r.Field("Lane", Lane);
    r.Field("curLane", curLane);
    r.Field("carPet", carPet);
    // Tween activity is only reported when writing; a running tween cannot be restored from a
    // flag, so reading skips it.
    if (!r.IsReading()) {
        r.State("tweenCar", tweenCar.IsActive());
        r.State("tweenRoad", tweenRoad.IsPlaying());
        r.State("tweenDecor", tweenDecor.IsPlaying());
    }
    r.Field("isChanging", isChanging);
    r.Field("curMap", curMap);
    r.Field("minigameProcessBar", minigameProcessBar);
    r.Field("heartBasket", heartBasket);
    r.Field("countHeart", countHeart);
    r.Field("heartCountText", heartCountText);
    r.Field("banner", banner);
}

void GameDriveUI::Start() {
    if (CloseBtn) CloseBtn->onClick.Add([this] { CloseBtnOnClick(); }, handle());
}

void GameDriveUI::Init(const eng::BoxedArray&) {
    // Must come before StartGame, which needs curMap and its finishPos to work out the driving
    // time.
    LoadMapAndDecor();
    if (carPet) carPet->InitSetup(this);
    StartGame();
}

void GameDriveUI::LoadMapAndDecor() {
    StaticDataManager* data = StaticDataManager::Ins();
    if (!data || !Road || !Decor) {
        eng::Log::Error("GameDriveUI: no drive catalogue or no road in the layout");
        return;
    }
    if (eng::GameObject* road = CopyRandom(data->driveData.listMap, *Road, "road")) {
        curMap = road->GetComponent<Map>();
        // Without a Map, curMap is null and StartGame returns early, so the road stays still.
        if (!curMap) eng::Log::Error("GameDriveUI: the road " + road->name() + " carries no Map");
    }
    CopyRandom(data->driveData.listDecor, *Decor, "scenery");
}

void GameDriveUI::StartGame() {
    if (!curMap || !curMap->finishPos || !Road || !Decor) return;
    // The time grows with the distance from Road to the finish: 40 units take 20 s. Both tweens
    // get the same time and end, so road and scenery keep pace if they start at the same local x.
    const float seconds = DistanceXY(*Road, *curMap->finishPos) * kSecondsPerUnit;
    tweenRoad = eng::Tweens::LocalMoveX(Road->transform(), kRoadEndX, seconds).SetEase(eng::Ease::Linear).OnUpdate([this] {
        ControlProcessBar();
    });
    tweenDecor = eng::Tweens::LocalMoveX(Decor->transform(), kRoadEndX, seconds).SetEase(eng::Ease::Linear);
    if (BG) BG->isStart = true;
}

// Called on each update of the road tween. The bar waits until the start mark has passed the car,
// since a plain distance would also be positive before it. After that, 15 units past the start of
// a 60 unit road gives 0.25.
void GameDriveUI::ControlProcessBar() {
    if (!curMap || !curMap->startPos || !carPet || !minigameProcessBar) return;
    const eng::GameObject& car = carPet->gameObject();
    if (car.transform().position().x < curMap->startPos->transform().position().x) return;
    const float length = curMap->GetDistance();
    // GetDistance returns 0 when an end mark is absent, and this check keeps that out of the
    // division.
    if (length > 0) minigameProcessBar->ChangeValue(DistanceXY(*curMap->startPos, car) / length);
}

void GameDriveUI::CarUpLane() {
    // Lanes run from 0 to kLanes - 1, so from the middle lane 1 one step up reaches 2, and further
    // requests are dropped. Requests made during a change are dropped too, not queued.
    if (isChanging || curLane >= kLanes - 1) return;
    MoveToLane(curLane + 1);
}

void GameDriveUI::CarDownLane() {
    if (isChanging || curLane <= 0) return;
    MoveToLane(curLane - 1);
}

void GameDriveUI::MoveToLane(int lane) {
    curLane = lane;
    if (!carPet || static_cast<size_t>(lane) >= Lane.size() || !Lane[static_cast<size_t>(lane)]) return;
    // isChanging rises only in OnStart, so a move that has not started yet can still be replaced;
    // it is stopped first so that two moves do not pull at the car.
    tweenCar.Kill();
    Sfx::Play(kLaneSfx);
    tweenCar = eng::Tweens::Move(carPet->transform(), Lane[static_cast<size_t>(lane)]->transform().position(),
                                 carPet->timeChangeLane)
                   .OnStart([this] { isChanging = true; })
                   .OnComplete([this] { isChanging = false; });
}

// The count goes up before the layout checks, so it stays right even without a text or a basket.
void GameDriveUI::ClaimHeart() {
    ++countHeart;
    if (heartCountText) heartCountText->text = std::to_string(countHeart);
    Sfx::Play(kHeartSfx);
    if (!heartBasket) return;
    // A heart taken during a pulse restarts it. Both steps scale to fixed values, 1.2 and then 1,
    // so an interrupted pulse does not leave the basket enlarged.
    pulse_.Kill();
    eng::Transform& t = heartBasket->transform();
    pulse_ = eng::Tweens::Sequence();
    pulse_.Append(eng::Tweens::Scale(t, kPulseScale, kPulseSeconds));
    pulse_.Append(eng::Tweens::Scale(t, 1.0f, kPulseSeconds));
    pulse_.SetLink(handle());
}

void GameDriveUI::CompleteGame() {
    eng::Log::Info("Complete Game: " + std::to_string(countHeart));
    // Stops the road before the banner shows, so nothing more is carried towards the car.
    StopGame();
    if (banner) banner->Show(MiniGameBanner::kFinish, true);
    Sfx::Play(kFinishSfx);
}

void GameDriveUI::StopGame() {
    // Paused, not killed, so ResumeGame can go on from the same place.
    tweenRoad.Pause();
    tweenDecor.Pause();
    if (BG) BG->isStart = false;
}

void GameDriveUI::ResumeGame() {
    tweenRoad.Play();
    tweenDecor.Play();
    if (BG) BG->isStart = true;
}

void GameDriveUI::CloseBtnOnClick() { Close(); }

void GameDriveUI::Close() {
    // Close can be asked for more than once, for example by a second click, but the menu must be
    // told and the object destroyed a single time.
    if (closed_) return;
    closed_ = true;
    BaseUIMenu::Close();
    eng::GameObject::Destroy(&gameObject());
}

}  // namespace game
