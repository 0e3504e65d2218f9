#pragma once
// The memory match: pairs of face-down cards in a grid; two cards turned
// face up either fly out as a pair or turn back. A clock counts the allowed
// time down and a bar shows the share of cards matched. Neither the last
// pair nor the end of the time ends the game: a banner says so and the
// player leaves with the close button. Created for one opening.
#include <vector>

#include "engine/core/Reflect.h"
#include "game/minigames/StateMemoryGame.h"
#include "game/ui/BaseUIMenu.h"

namespace eng {
class Button;
class GameObject;
class GridLayout;
}  // namespace eng

namespace game {

class Card;
class Clock;
class MiniGameBanner;
class MinigameProcessBar;

class GameMemoryUI : public BaseUIMenu {
public:
    static constexpr const char* kTypeName = "GameMemoryUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kPopSeconds = 0.5f;
    static constexpr float kClockPopDelay = 1.5f;
    static constexpr float kBarPopDelay = 1.7f;
    static constexpr float kClosePopDelay = 1.9f;
    static constexpr int kMatchSfx = 1;
    static constexpr int kWinSfx = 8;
    static constexpr int kTimeUpSfx = 13;
    static constexpr int kMissSfx = 21;  // a little "aww" as a wrong pair turns back

    eng::Button* CloseBtn = nullptr;
    float timePlay = 60;
    Clock* clock = nullptr;
    MinigameProcessBar* minigameProcessBar = nullptr;
    eng::AssetRef CardTemplate{eng::AssetKind::Prefab, ""};
    eng::GameObject* CardParent = nullptr;
    eng::GridLayout* gridLayout = nullptr;
    std::vector<eng::AssetRef> listSpriteCard;
    std::vector<Card*> listCard;
    int numberCardTypes = 6;
    std::vector<Card*> slotCard;
    eng::GameObject* PosCard1 = nullptr;
    eng::GameObject* PosCard2 = nullptr;
    int curCardRecived = 0;
    StateMemoryGame stateMemoryGame = StateMemoryGame::Opent0Card;
    std::vector<int> listTMP;
    // Says "all pairs" and "time up"; the game goes on under it.
    MiniGameBanner* banner = nullptr;

    void Init(const eng::BoxedArray& initParams) override;
    // Destroys the screen, uncovering the menu.
    void Close() override;
    void CloseBtnOnClick();
    void SetUpCard();
    std::vector<int> GetListID();
    void AddSlotCard(Card* card);
    void ChangeState(int s);
    void testPause();
    void testResume();

protected:
    void Start() override;

private:
    void Matched(Card& first, Card& second);
    void Mismatched(Card& first, Card& second);
    void TimeUp();
    bool closed_ = false;
};

}  // namespace game
