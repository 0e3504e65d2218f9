/*
 * Deals the cards, compares opened pairs and keeps the score. Init brings in the controls, deals
 * through SetUpCard and starts the clock. Each card reports through AddSlotCard once it has
 * turned, and the second of a pair leads to Matched or Mismatched. stateMemoryGame is shared with
 * the cards, which read it to refuse clicks, and the cards' finish callbacks set it back to
 * Opent0Card.
 */
#include "game/minigames/GameMemoryUI.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/GridLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/Sfx.h"
#include "game/minigames/Card.h"
#include "game/minigames/MiniGameBanner.h"
#include "game/minigames/MinigameProcessBar.h"
#include "game/services/Clock.h"

namespace game {
namespace {

// Draws a uniform element of the list, removes it and returns it.
int TakeRandom(std::vector<int>& list) {
    const int i = eng::Random::Range(0, static_cast<int>(list.size()));
    const int value = list[static_cast<size_t>(i)];
    list.erase(list.begin() + i);
    return value;
}

void PopIn(eng::GameObject& o, float delay) {
    // Scaled to zero at once, not when the delay ends, so the object stays hidden while it waits.
    // The clock, for example, waits 1.5 s and is full size at 2 s.
    o.transform().SetLocalScale({0, 0, 0});
    eng::Tweens::Scale(o.transform(), 1.0f, GameMemoryUI::kPopSeconds).SetEase(eng::Ease::OutBack).SetDelay(delay);
}

}  // namespace

void GameMemoryUI::Reflect(eng::Reflector& r) {
    BaseUIMenu::Reflect(r);
    r.Field("CloseBtn", CloseBtn);
    r.Field("timePlay", timePlay);
    r.Field("clock", clock);
    r.Field("minigameProcessBar", minigameProcessBar);
    r.Field("CardTemplate", CardTemplate, eng::AssetKind::Prefab);
    r.Field("CardParent", CardParent);
    r.Field("gridLayout", gridLayout);
    r.Field("listSpriteCard", listSpriteCard, eng::AssetKind::Sprite);
    r.Field("listCard", listCard);
    r.Field("numberCardTypes", numberCardTypes);
    r.Field("slotCard", slotCard);
    r.Field("PosCard1", PosCard1);
    r.Field("PosCard2", PosCard2);
    r.Field("curCardRecived", curCardRecived);
    r.Enum("stateMemoryGame", stateMemoryGame, kStateMemoryGameNames);
    r.Field("listTMP", listTMP);
    r.Field("banner", banner);
}

void GameMemoryUI::Start() {
    if (CloseBtn) CloseBtn->onClick.Add([this] { CloseBtnOnClick(); }, handle());
}

void GameMemoryUI::Init(const eng::BoxedArray&) {
    if (clock) PopIn(clock->gameObject(), kClockPopDelay);
    if (minigameProcessBar) PopIn(minigameProcessBar->gameObject(), kBarPopDelay);
    if (CloseBtn) PopIn(CloseBtn->gameObject(), kClosePopDelay);
    SetUpCard();
    if (clock) {
        clock->Setup(timePlay);
        clock->PlayClockMinigame([this] { TimeUp(); });
    }
    if (minigameProcessBar) minigameProcessBar->Setup(timePlay);
}

void GameMemoryUI::TimeUp() {
    eng::Log::Info("time up");
    // A board already cleared has nothing left to hurry for.
    if (curCardRecived == numberCardTypes * 2) return;
    if (banner) banner->Show(MiniGameBanner::kTimeUp);
    Sfx::Play(kTimeUpSfx);
}

// Returns each chosen face id twice, in random order. With 5 faces and 3 pairs the pool 0 to 4 may
// give 4, 0, 2; a shuffled copy is added, as in 4, 0, 2, 2, 4, 0, and the whole is then drawn out
// in random order into the result.
std::vector<int> GameMemoryUI::GetListID() {
    // A layout with fewer faces than pairs deals only the faces it has.
    const int faces = static_cast<int>(listSpriteCard.size());
    const int pairs = std::clamp(numberCardTypes, 0, faces);
    if (pairs < numberCardTypes) {
        eng::Log::Error("GameMemoryUI: " + std::to_string(numberCardTypes) + " pairs asked for, only " +
                        std::to_string(faces) + " face pictures");
        numberCardTypes = pairs;  // so the last pair still completes the game
    }
    std::vector<int> pool;
    for (int id = 0; id < faces; ++id) pool.push_back(id);
    std::vector<int> chosen;
    // Drawing removes the id from the pool, so no face is chosen for two pairs. The clamp above
    // keeps pairs within the pool's size.
    for (int i = 0; i < pairs; ++i) chosen.push_back(TakeRandom(pool));
    std::vector<int> second = chosen;
    for (int i = 0; i < pairs; ++i) chosen.push_back(TakeRandom(second));
    std::vector<int> result;
    while (!chosen.empty()) result.push_back(TakeRandom(chosen));
    // Kept so that the deal shows up among the reflected fields.
    listTMP = result;
    return result;
}

void GameMemoryUI::SetUpCard() {
    if (CardParent)
        for (int id : GetListID()) {
            eng::GameObject* copy = eng::Assets::Instantiate(CardTemplate, &CardParent->transform());
            Card* card = copy ? copy->GetComponent<Card>() : nullptr;
            if (!card) {
                eng::Log::Error("GameMemoryUI: the card template carries no Card");
                // A copy without a Card could never be turned, so it is removed from the grid.
                if (copy) eng::GameObject::Destroy(copy);
                continue;
            }
            card->InitSetup(id, listSpriteCard[static_cast<size_t>(id)], this);
            listCard.push_back(card);
        }
    curCardRecived = 0;
    stateMemoryGame = StateMemoryGame::Opent0Card;
}

// Runs as the finish callback of a card's turn to its face. Pairing goes by the size of slotCard,
// not by the state, so a state reset by a flight that ends late does not lose an open card.
void GameMemoryUI::AddSlotCard(Card* card) {
    if (!card) return;
    slotCard.push_back(card);
    if (slotCard.size() == 1) {
        stateMemoryGame = StateMemoryGame::Opent1Card;
        return;
    }
    stateMemoryGame = StateMemoryGame::Opent2Card;
    Card& first = *slotCard[0];
    Card& second = *slotCard[1];
    // Emptied before the pair is handled, so the next card opened starts a new pair. Only the
    // pointers go; the two cards stay valid.
    slotCard.clear();
    if (first.idCard == second.idCard)
        Matched(first, second);
    else
        Mismatched(first, second);
}

void GameMemoryUI::Matched(Card& first, Card& second) {
    // Cards refuse clicks in Opent2Card and CloseCard but not in this state, so play goes on while
    // the pair flies off.
    stateMemoryGame = StateMemoryGame::RecivedCard;
    // The cards left keep their places while the pair flies off.
    if (gridLayout) gridLayout->SetEnabled(false);
    auto ready = [this] { stateMemoryGame = StateMemoryGame::Opent0Card; };
    if (PosCard1) first.ClaimCard(*PosCard1, ready);
    if (PosCard2) second.ClaimCard(*PosCard2, ready);
    curCardRecived += 2;
    const float total = static_cast<float>(numberCardTypes * 2);
    // With 6 pairs, the third match makes 6 of 12 cards and sets the bar to 0.5.
    if (minigameProcessBar && total > 0) minigameProcessBar->ChangeValue(static_cast<float>(curCardRecived) / total);
    Sfx::Play(kMatchSfx);
    if (curCardRecived == numberCardTypes * 2) {
        eng::Log::Info("win");
        if (banner) banner->Show(MiniGameBanner::kWin, true);
        Sfx::Play(kWinSfx);
    }
}

void GameMemoryUI::Mismatched(Card& first, Card& second) {
    // Cards refuse clicks in this state, so no new card can be opened until a turn back has ended
    // and called ready.
    stateMemoryGame = StateMemoryGame::CloseCard;
    Sfx::Play(kMissSfx);
    auto ready = [this] { stateMemoryGame = StateMemoryGame::Opent0Card; };
    // Both cards get the same callback; calling it twice does no harm, as it only sets the state.
    first.ChangeState(StatusCard::FaceDown, ready);
    second.ChangeState(StatusCard::FaceDown, ready);
}

void GameMemoryUI::ChangeState(int s) {
    // Numbers outside the enum's range up to RecivedCard are ignored, so the cast yields a named
    // state.
    if (s >= 0 && s <= static_cast<int>(StateMemoryGame::RecivedCard)) stateMemoryGame = static_cast<StateMemoryGame>(s);
}

void GameMemoryUI::testPause() {
    if (clock) clock->PauseClock();
}

void GameMemoryUI::testResume() {
    if (clock) clock->ResumeClock();
}

void GameMemoryUI::CloseBtnOnClick() { Close(); }

// As in the drive screen, closed_ lets the base close and the destruction happen once.
void GameMemoryUI::Close() {
    if (closed_) return;
    closed_ = true;
    BaseUIMenu::Close();
    eng::GameObject::Destroy(&gameObject());
}

}  // namespace game
