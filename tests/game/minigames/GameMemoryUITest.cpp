// The memory match from its layout: the deal, the turns, the pairs, the
// clock and the bar, and what is left when it closes.
#include <algorithm>
#include <map>
#include <vector>

#include "engine/canvas/GridLayout.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/core/Random.h"
#include "game/minigames/Card.h"
#include "game/minigames/GameMemoryUI.h"
#include "game/minigames/MiniGameBanner.h"
#include "game/minigames/MinigameProcessBar.h"
#include "game/minigames/MinigameFixture.h"
#include "game/services/Clock.h"

using game::Card;
using game::GameMemoryUI;
using game::StateMemoryGame;
using game::StatusCard;

namespace {

// All helpers read `memory`, so OpenMemory comes first; it adds no frame of its own after opening,
// and the tests time their waits from there. kAllAppeared is the latest delay plus the growing
// time, 1.8 + 0.5 = 2.3 s, with 0.05 s to spare. If the timing of the deal changes, these
// constants have to change with it.
class GameMemoryTest : public minigame_test::MinigameTest {
protected:
    // Every card has appeared by then (delay at most 1.8 s, 0.5 s to grow).
    static constexpr double kAllAppeared = 2.35;
    // A turn lasts 0.72 s; a matched pair is gone after 0.8 s.
    static constexpr double kTurn = 0.72;
    static constexpr double kClaim = 0.8;

    GameMemoryUI* OpenMemory() {
        memory = Open<GameMemoryUI>(game::StaticClass::GameMemoryUI, {}, false);
        return memory;
    }
    // The cards of one face, in grid order.
    std::map<int, std::vector<Card*>> Pairs() const {
        // The map is sorted by face, so begin() is the lowest face dealt and the next entry is
        // certain to be a different one. The tests pick their matching and differing cards this
        // way, whatever the shuffle gave.
        std::map<int, std::vector<Card*>> pairs;
        for (Card* c : memory->listCard) pairs[c->idCard].push_back(c);
        return pairs;
    }
    // Two cards of different faces.
    std::pair<Card*, Card*> Mismatch() const {
        auto pairs = Pairs();
        // Needs at least two faces on the board.
        return {pairs.begin()->second[0], std::next(pairs.begin())->second[0]};
    }
    float BarValue() const { return memory->minigameProcessBar->slide->value(); }
    // Turns both cards, the second once the first is face up, until the
    // second is face up too and the pair is judged.
    void TurnPair(Card& a, Card& b) {
        // The game holds the turned cards in slotCard and empties it when it judges them, so an
        // empty slot after the second click means the verdict is in. The first wait matters: the
        // slot must hold a card before emptiness can mean anything. Neither wait reports a
        // timeout; the checks in the calling test do.
        Click(a);
        Until([&] { return memory->stateMemoryGame == StateMemoryGame::Opent1Card; }, 2);
        Click(b);
        Until([&] { return memory->slotCard.empty(); }, 2);
    }

    GameMemoryUI* memory = nullptr;
};

TEST_F(GameMemoryTest, EachDealtFaceLiesOnExactlyTwoCardsSpreadAtRandom) {
    std::vector<std::vector<int>> deals;
    // Seed 1 comes twice, as the first and last deal, so that deals 0 and 3 can be compared. The
    // seed is set before opening because the deal draws from it.
    for (uint32_t seed : {1u, 2u, 3u, 1u}) {
        eng::Random::InitState(seed);
        OpenMemory();
        ASSERT_EQ(memory->listCard.size(), static_cast<size_t>(memory->numberCardTypes * 2));
        EXPECT_EQ(memory->listTMP.size(), memory->listCard.size());
        auto pairs = Pairs();
        EXPECT_EQ(pairs.size(), static_cast<size_t>(memory->numberCardTypes));
        for (auto& [id, cards] : pairs) {
            EXPECT_EQ(cards.size(), 2u) << id;
            EXPECT_GE(id, 0);
            // The face number is an index into listSpriteCard, so it has to stay below its size;
            // the picture on the card must be the sprite at that index.
            EXPECT_LT(id, static_cast<int>(memory->listSpriteCard.size()));
            EXPECT_EQ(cards[0]->imageCard->sprite.name(), memory->listSpriteCard[static_cast<size_t>(id)].name);
        }
        // listTMP holds the faces in grid order, which is why it can stand for the whole deal in
        // the comparison between seeds.
        for (size_t i = 0; i < memory->listCard.size(); ++i) EXPECT_EQ(memory->listCard[i]->idCard, memory->listTMP[i]);
        deals.push_back(memory->listTMP);
        memory->Close();
        Frames(1);
    }
    EXPECT_EQ(deals[0], deals[3]) << "a seed deals the same grid";
    EXPECT_NE(deals[0], deals[1]);
    EXPECT_NE(deals[1], deals[2]);
}

TEST_F(GameMemoryTest, NoCardTurnsBeforeItHasAppeared) {
    OpenMemory();
    Seconds(1.2);
    // At 1.2 s even the earliest card is still marked as appearing, so the direct call below meets
    // the refusal whichever card it is made on.
    for (Card* c : memory->listCard) EXPECT_TRUE(c->isAnim);
    // Scaled to nothing, a card cannot even be touched; a direct click is refused too.
    memory->listCard[0]->CardBtnOnClick();
    Frames(1);
    EXPECT_EQ(memory->listCard[0]->status, StatusCard::FaceDown);

    // Only the rest of the time: 1.2 + 1.15 gives 2.35 s since the opening.
    Seconds(kAllAppeared - 1.2);
    for (Card* c : memory->listCard) EXPECT_FALSE(c->isAnim);
    Click(*memory->listCard[0]);
    EXPECT_EQ(memory->listCard[0]->status, StatusCard::FaceUp);
}

TEST_F(GameMemoryTest, AMismatchBlocksEveryClickUntilBothCardsHaveTurnedBack) {
    OpenMemory();
    Seconds(kAllAppeared);
    auto [a, b] = Mismatch();
    TurnPair(*a, *b);
    EXPECT_EQ(memory->stateMemoryGame, StateMemoryGame::CloseCard);
    EXPECT_EQ(Sounding(GameMemoryUI::kMissSfx), 1) << "a wrong pair is heard as one";

    Card* other = nullptr;
    // Any third card will do; the loop ends up with the last one that is not in the pair.
    for (Card* c : memory->listCard)
        if (c != a && c != b) other = c;
    // Halfway through the turn back, at 0.36 s. The handler is called directly, so the refusal
    // comes from the game's own rules and not from the way touches are routed.
    Seconds(kTurn / 2);
    other->CardBtnOnClick();
    EXPECT_EQ(other->status, StatusCard::FaceDown) << "refused while the pair turns back";

    // The second half and a small margin, 0.77 s in all against a turn of 0.72 s.
    Seconds(kTurn / 2 + 0.05);
    EXPECT_EQ(memory->stateMemoryGame, StateMemoryGame::Opent0Card);
    EXPECT_EQ(a->status, StatusCard::FaceDown);
    EXPECT_EQ(b->status, StatusCard::FaceDown);
    Click(*other);
    EXPECT_EQ(other->status, StatusCard::FaceUp);
}

TEST_F(GameMemoryTest, AMatchedPairFliesOffWhileAnotherCardCanAlreadyBeTurned) {
    OpenMemory();
    Seconds(kAllAppeared);
    auto pairs = Pairs();
    Card& a = *pairs.begin()->second[0];
    Card& b = *pairs.begin()->second[1];
    TurnPair(a, b);
    EXPECT_EQ(memory->stateMemoryGame, StateMemoryGame::RecivedCard);
    EXPECT_EQ(memory->curCardRecived, 2);
    EXPECT_EQ(Sounding(GameMemoryUI::kMatchSfx), 1);
    EXPECT_EQ(Sounding(GameMemoryUI::kMissSfx), 0);
    EXPECT_EQ(a.status, StatusCard::Received);
    EXPECT_EQ(b.status, StatusCard::Received);
    EXPECT_FALSE(memory->gridLayout->enabled()) << "the other cards keep their places";

    Card& next = *std::next(pairs.begin())->second[0];
    Click(next);
    EXPECT_EQ(next.status, StatusCard::FaceUp) << "accepted while the pair flies";
    // The bar needs a moment to reach its new value, two cards of twelve or about 0.167.
    Seconds(0.3);
    EXPECT_NEAR(BarValue(), 2.0f / 12, 1e-4);
    // Drawn above the others, then gone upwards out of the grid.
    EXPECT_GE(a.transform().GetSiblingIndex(), a.transform().parent()->childCount() - 2);
    // With the 0.3 s above this is past the 0.8 s a matched pair takes, so the card has finished
    // its flight.
    Seconds(kClaim);
    EXPECT_GT(a.transform().position().y, memory->PosCard1->transform().position().y + 7);

    // Clicking a matched or face-up card does nothing.
    a.CardBtnOnClick();
    // This card is the one waiting in the slot. Were its second click accepted, it could be judged
    // against itself, so the slot must still hold exactly one card at the end.
    next.CardBtnOnClick();
    Frames(1);
    EXPECT_EQ(a.status, StatusCard::Received);
    EXPECT_EQ(next.status, StatusCard::FaceUp);
    EXPECT_EQ(memory->slotCard.size(), 1u);
}

TEST_F(GameMemoryTest, TheLastPairFillsTheBarAndSaysSoButTheGameGoesOn) {
    OpenMemory();
    Seconds(kAllAppeared);
    for (auto& [id, cards] : Pairs()) {
        TurnPair(*cards[0], *cards[1]);
        // The count grows by two per pair, so the wait follows the first five pairs and is left
        // out after the sixth, where the winning sound has to be checked while it is still
        // playing.
        if (memory->curCardRecived < 12) Seconds(kClaim);
    }
    EXPECT_EQ(Sounding(GameMemoryUI::kWinSfx), 1);
    Seconds(0.3);
    EXPECT_EQ(memory->curCardRecived, 12);
    EXPECT_NEAR(BarValue(), 1, 1e-4);
    EXPECT_TRUE(log.Contains("win"));
    EXPECT_GT(memory->banner->transform().localScale().x, 0.5f) << "a banner says all pairs are found";
    EXPECT_TRUE(memory->clock->tweenClock.IsPlaying()) << "the clock keeps running";
    Seconds(3);
    EXPECT_TRUE(screens->IsScreenActive(game::StaticClass::GameMemoryUI)) << "it does not end by itself";
    EXPECT_GT(memory->banner->transform().localScale().x, 0.5f) << "the cleared board keeps saying so";

    // The clock runs out on a board already won: it is logged, nothing more.
    Seconds(memory->timePlay);
    EXPECT_TRUE(log.Contains("time up"));
    // The text of the win has to survive the end of the clock, as a time-up notice would otherwise
    // cover a finished board.
    EXPECT_EQ(memory->banner->label->text, game::MiniGameBanner::kWin);
    EXPECT_EQ(Sounding(GameMemoryUI::kTimeUpSfx), 0);
}

TEST_F(GameMemoryTest, WhenTheTimeIsUpTheBoardStaysPlayableAndCloses) {
    const int before = eng::Tweens::ActiveCount();
    OpenMemory();
    // Nobody has turned a card, so the clock alone brings this about, just after its full time.
    Seconds(memory->timePlay + 0.1);
    EXPECT_TRUE(log.Contains("time up"));
    EXPECT_FALSE(log.Contains("win"));
    EXPECT_GT(memory->banner->transform().localScale().x, 0.5f);
    EXPECT_EQ(Sounding(GameMemoryUI::kTimeUpSfx), 1);

    auto pairs = Pairs();
    TurnPair(*pairs.begin()->second[0], *pairs.begin()->second[1]);
    EXPECT_EQ(memory->curCardRecived, 2) << "still playable";

    Click(*memory->CloseBtn);
    Frames(1);
    EXPECT_EQ(eng::GameObject::Find("Canvas/UI/Menu/GameMemoryUI"), nullptr);
    EXPECT_EQ(eng::Tweens::ActiveCount(), before) << "the clock, the cards and the banner end with the screen";
}

TEST_F(GameMemoryTest, PausingTheClockHoldsItsFill) {
    OpenMemory();
    Seconds(5);
    memory->testPause();
    // Read after the pause, as the fill drops while the clock runs. The last check, after
    // resuming, shows that the hold was the pause and not a clock that had stopped for good.
    const float fill = memory->clock->InsideImage->fillAmount;
    Seconds(5);
    EXPECT_FLOAT_EQ(memory->clock->InsideImage->fillAmount, fill);
    memory->testResume();
    Seconds(1);
    EXPECT_LT(memory->clock->InsideImage->fillAmount, fill);
}

}  // namespace
