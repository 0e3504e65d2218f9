#pragma once
// The drive game: a pet's car on a three-lane road that scrolls from right
// to left, picked at random from the drive catalogue with a scenery, over
// a scrolling background. Swipes change lanes; hearts are counted, the
// finish line stops the road, obstacles bump the car. Nothing is paid.
// Created for one opening.
#include <vector>

#include "engine/tween/TweenHandle.h"
#include "game/ui/BaseUIMenu.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class CardPet;
class LoopingBG;
class Map;
class MiniGameBanner;
class MinigameProcessBar;

class GameDriveUI : public BaseUIMenu {
public:
    static constexpr const char* kTypeName = "GameDriveUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kRoadEndX = -20000;
    static constexpr float kSecondsPerUnit = 0.5f;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.1f;
    static constexpr int kLanes = 3;
    static constexpr int kHeartSfx = 6;
    static constexpr int kFinishSfx = 8;
    static constexpr int kLaneSfx = 0;  // the swish of the car changing lanes

    eng::Button* CloseBtn = nullptr;
    eng::GameObject* Road = nullptr;
    eng::GameObject* Decor = nullptr;
    LoopingBG* BG = nullptr;
    std::vector<eng::GameObject*> Lane;
    int curLane = 1;
    CardPet* carPet = nullptr;
    eng::TweenHandle tweenCar;
    eng::TweenHandle tweenRoad;
    eng::TweenHandle tweenDecor;
    bool isChanging = false;
    Map* curMap = nullptr;
    MinigameProcessBar* minigameProcessBar = nullptr;
    eng::GameObject* heartBasket = nullptr;
    int countHeart = 0;
    eng::Text* heartCountText = nullptr;  // the count beside the basket
    // Says "Finish!" when the road stops.
    MiniGameBanner* banner = nullptr;

    void Init(const eng::BoxedArray& initParams) override;
    // Destroys the screen, uncovering the menu.
    void Close() override;
    void CloseBtnOnClick();
    void CarUpLane();
    void CarDownLane();
    void StartGame();
    void ControlProcessBar();
    void ClaimHeart();
    void CompleteGame();
    void StopGame();
    void ResumeGame();
    void LoadMapAndDecor();

protected:
    void Start() override;

private:
    void MoveToLane(int lane);
    bool closed_ = false;
    eng::SequenceHandle pulse_;
};

}  // namespace game
