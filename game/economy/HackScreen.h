#pragma once
// The debug panel, for testing and for recording clean footage: adds coins
// and hearts, switches the debug flags of HackManager, opens a care service
// or a mini game directly (it stays open then), and starts the guided lessons.
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/TweenHandle.h"
#include "game/economy/HackManager.h"
#include "game/ui/BaseUIMenu.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class HackScreen : public BaseUIMenu {
public:
    static constexpr const char* kTypeName = "HackScreen";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr int kGift = 100;
    static constexpr float kPopSeconds = 0.35f;

    eng::Button* HackCoinBtn = nullptr;
    eng::Button* HackHeartBtn = nullptr;
    eng::Button* OffUIGamePlayBtn = nullptr;
    eng::Button* OnUIGamePlayBtn = nullptr;
    eng::Button* OffPopcornBtn = nullptr;
    eng::Button* OnPopcornBtn = nullptr;
    eng::Button* OffSuggestBtn = nullptr;
    eng::Button* OnSuggestBtn = nullptr;
    eng::Button* OpentUIServiceBtn = nullptr;
    eng::Button* OpentMemoryGame = nullptr;
    eng::Button* OpentDriveGame = nullptr;
    eng::Button* TutorialSleepBtn = nullptr;
    eng::Button* TutorialBrushTeethBtn = nullptr;
    eng::Button* CloseBtn = nullptr;
    // One button per care service, each opening the screen of the request id
    // at the same place in OpenServiceIds for the first catalogue pet; the id
    // "InjectionsUI", which no request has, opens that screen and plays its level.
    std::vector<eng::Button*> OpenServiceBtns;
    std::vector<std::string> OpenServiceIds;
    // What each flag is now, beside its pair of buttons.
    eng::Text* UIGamePlayState = nullptr;
    eng::Text* PopcornState = nullptr;
    eng::Text* SuggestState = nullptr;
    eng::GameObject* Card = nullptr;  // pops in at every opening

    void Init(const eng::BoxedArray& initParams) override;
    // The feeding service with the first pet of the catalogue, in front.
    void OpentUIService();

protected:
    void Start() override;

private:
    void Bind(eng::Button* button, std::function<void()> action);
    void SetFlag(bool HackManager::*flag, bool value);
    void OpenMiniGame(const char* id);
    void OpenInjections();
    // The screen with the first catalogue pet's look; false (logged) without one.
    bool OpenForFirstPet(const char* screen);
    // What the panel opened lies under it: it closes so that shows.
    void StepAside();
    void LeaveHome(bool intoRoom);
    void ShowFlags();

    eng::TweenHandle pop_;
};

}  // namespace game
