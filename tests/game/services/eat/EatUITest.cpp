// Feeding in game time: the walk-in, the shelf's items in any order, the
// napkin that comes with the third item, and the hint that follows the shelf.
#include <functional>
#include <vector>

#include "engine/canvas/Button.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "game/audio/LoopingSound.h"
#include "game/data/StaticGameData.h"
#include "game/services/CharacterUI.h"
#include "game/services/Clock.h"
#include "game/services/HeartProcessBar.h"
#include "game/services/eat/FeedingFixture.h"

using namespace eng;
using game::StaticClass;

namespace service_test {
namespace {

const float kHintSeconds = game::StaticGameData{}.timeAutoCallSuggestInUIService;

// Looks at whether the crumbs object is active, not at its alpha. Wiping fades the picture, so the
// test of the wipe reads the colour instead.
bool CrumbsShown(const game::CharacterEatUI& pet) { return pet.foodCrumbs->gameObject().activeSelf(); }

// A tool with no LoopingSound counts as silent, and so does one that is playing a different clip.
bool Looping(const game::DragToolUI& tool, int sfx) {
    auto* sound = tool.gameObject().GetComponent<game::LoopingSound>();
    return sound && sound->isPlaying && sound->clip == sfx;
}

TEST_F(FeedingTest, ThePetWalksInForTwoSecondsAndTheClockStartsAsTheItemsAreReadyAt2_8) {
    OpenFeeding();
    EXPECT_EQ(pet().transform().localPosition().x, game::EatUI::kWalkFromX);
    EXPECT_FALSE(pet().boxCol->enabled());
    EXPECT_EQ(screen->TissueBox->color.a, 0);
    Seconds(1);
    // Half of the 2 s walk should cover half of the distance, so the pet moves at an even speed.
    // The 10 units allow for frame steps.
    EXPECT_NEAR(pet().transform().localPosition().x, game::EatUI::kWalkFromX / 2, 10);
    Seconds(1.05);
    EXPECT_EQ(pet().transform().localPosition().x, 0);
    EXPECT_TRUE(pet().boxCol->enabled());
    // Brings the total to 2.75 s, just before the items are ready, and the next wait goes to 2.85
    // s. Clock, bar and items must all change between the two.
    Seconds(kItemsReady - 2.05 - 0.05);
    EXPECT_FALSE(screen->clock->gameObject().activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ToolAt(i).IsReady) << i;
    Seconds(0.1);
    EXPECT_TRUE(screen->clock->gameObject().activeSelf());
    EXPECT_TRUE(screen->heartProcessBar->gameObject().activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ToolAt(i).IsReady) << i;
    EXPECT_EQ(towel().transform().localScale().x, 0);
}

TEST_F(FeedingTest, AFoodIsHeldToTheMouthShrinksAwayAndLeavesCrumbs) {
    OpenFeeding();
    game::DragToolUI& food = ToolAt(game::EatUI::kItem0);
    ASSERT_NE(dynamic_cast<game::FoodToolUI*>(&food), nullptr);
    UseOnPet(food);
    EXPECT_TRUE(food.isCompleted);  // at once: the hint moves on
    // The pet's collider is off while it eats, which is what keeps a second shelf item from
    // reaching it.
    EXPECT_FALSE(pet().boxCol->enabled());
    // The food takes 0.5 s to reach the mouth. The extra frame lets the move land before the
    // position is compared.
    WaitSinceHit(0.5 + 1.0 / 60);
    ExpectNear(food.transform().position(), pet().PosFood->transform().position(), 0.01f);
    EXPECT_EQ(pet().characterUI->CharAnim->state()->Current(0)->GetAnimation().Name(), StaticClass::idle_eat);
    WaitSinceHit(2 - 0.05);
    EXPECT_GT(food.transform().localScale().x, 0);
    EXPECT_FALSE(CrumbsShown(pet()));
    WaitSinceHit(2 + 0.05);
    EXPECT_EQ(food.transform().localScale().x, 0);
    EXPECT_TRUE(CrumbsShown(pet()));
    EXPECT_TRUE(pet().boxCol->enabled());
    EXPECT_EQ(pet().count, 1);
}

TEST_F(FeedingTest, ADrinkEmptiesFromTheTopThenItsGlassFadesAndNoCrumbsAreLeft) {
    OpenFeeding();
    auto& drink = dynamic_cast<game::DrinkToolUI&>(ToolAt(game::EatUI::kItem1));
    UseOnPet(drink);
    // Each half over a second, in the default ease (a quarter left at half time).
    WaitSinceHit(1);
    // The top part fades from 0.5 s to 1.5 s, so 1 s is its half time, while the part below must
    // still be untouched. That one fades from 1.5 s to 2.5 s and is sampled at 2 s.
    EXPECT_NEAR(drink.Img[2]->color.a, 0.25, 0.05);
    EXPECT_EQ(drink.Img[1]->color.a, 1);
    WaitSinceHit(2);
    EXPECT_EQ(drink.Img[2]->color.a, 0);
    EXPECT_NEAR(drink.Img[1]->color.a, 0.25, 0.05);
    // Just before 3.5 s the pet still holds the full-alpha glass and takes nothing. Just after,
    // the collider is back and the glass has begun to fade, so the next item need not wait for the
    // fade.
    WaitSinceHit(3.5 - 0.05);
    EXPECT_FALSE(pet().boxCol->enabled());
    EXPECT_EQ(drink.Img[0]->color.a, 1);
    ExpectNear(drink.transform().position(), pet().PosDrink->transform().position(), 0.01f);
    WaitSinceHit(3.5 + 0.05);
    EXPECT_TRUE(pet().boxCol->enabled());
    EXPECT_LT(drink.Img[0]->color.a, 1);
    WaitSinceHit(4.6);
    EXPECT_EQ(drink.Img[0]->color.a, 0);
    EXPECT_FALSE(CrumbsShown(pet()));
}

TEST_F(FeedingTest, AnItemOverThePetWhileItEatsDoesNothingAndGoesBackToTheShelf) {
    OpenFeeding();
    UseOnPet(ToolAt(0));
    // The food lasts until 2 s after its hit, so the drag that follows reaches the pet while it is
    // still eating.
    Seconds(0.6);
    game::DragToolUI& next = ToolAt(2);
    const Vec3 home = next.transform().localPosition();
    Press(next.gameObject());
    MoveTo(PointOf(pet().gameObject()), 0.4f);
    EXPECT_TRUE(next.IsPicked);
    Release();
    Seconds(0.3);
    EXPECT_TRUE(next.IsReady);
    EXPECT_FALSE(next.isCompleted);
    ExpectNear(next.transform().localPosition(), home, 0.5f);
    // The count stays at the one item already given. Counting this attempt would bring the napkin
    // out an item too early.
    EXPECT_EQ(pet().count, 1);
}

// Which item the hint drags from once some have been given, whatever their order.
TEST_F(FeedingTest, TheHintDragsFromTheFirstUnusedItemInShelfOrder) {
    struct Case {
        std::vector<int> given;
        int hinted;
    };
    // Each case is the items given, in order, and the item then hinted. After {2, 0} the first
    // unused item from the left is 1, and after {1, 2} the hint goes back to 0.
    const Case cases[] = {{{0}, 1}, {{1}, 0}, {{2, 0}, 1}, {{1, 2}, 0}, {{0, 1}, 2}};
    for (const Case& c : cases) {
        OpenFeeding();
        for (int i : c.given) {
            UseOnPet(ToolAt(i));
            WaitSinceHit(i == game::EatUI::kItem1 ? 3.6 : 2.1);  // until the pet takes items again
        }
        // Waits up to a second more than the hint delay, at 60 frames a second, and stops on the
        // frame the hint appears. A hint that never comes fails the assertion below.
        for (int f = 0; f < 60 * (kHintSeconds + 1) && !suggest->gameObject().activeSelf(); ++f) Frames(1);
        ASSERT_TRUE(suggest->gameObject().activeSelf());
        EXPECT_LT(Vec3::Distance(suggest->hand->transform().position(), ToolAt(c.hinted).transform().position()), 0.02f)
            << "after giving " << testing::PrintToString(c.given);
        // Closes the screen so that the next case opens a full shelf. The extra frame lets the old
        // screen go first.
        Click(*screen->CloseBtn);
        Frames(1);
    }
}

TEST_F(FeedingTest, TheThirdItemBringsTheNapkinWhichWorksWhileThatItemIsStillBeingEaten) {
    OpenFeeding();
    UseOnPet(ToolAt(2));
    WaitSinceHit(2.1);
    UseOnPet(ToolAt(1));
    WaitSinceHit(3.6);
    EXPECT_EQ(towel().transform().localScale().x, 0);
    EXPECT_EQ(screen->Cabinet->color.a, 1);
    UseOnPet(ToolAt(0));  // the third, a food: eaten until 2 s after this
    // The next UseOnPet overwrites hitTime, so the third item's hit is saved here, and the
    // napkin's is saved after its own use.
    const double thirdHit = hitTime;
    Seconds(0.1);
    EXPECT_GT(towel().transform().localScale().x, 0);
    EXPECT_LT(screen->Cabinet->color.a, 1);
    EXPECT_GT(screen->TissueBox->color.a, 0);
    auto& napkin = dynamic_cast<game::TowelFoodToolUI&>(towel());
    UseOnPet(napkin);
    const double towelHit = hitTime;
    // The food takes 2 s to vanish, so a napkin that lands within 1 s of it must have been
    // accepted during the eating. Shelf items are refused at that time.
    EXPECT_LT(towelHit - thirdHit, 1);
    EXPECT_GT(ToolAt(0).transform().localScale().x, 0) << "the third food is still being eaten";

    // The wipe plays to its end, and the service completes 3.5 s after the napkin's drop.
    while (eng::Time::timeAsDouble() - towelHit < 3.5 - 0.05) Frames(1);
    EXPECT_EQ(ToolAt(0).transform().localScale().x, 0);
    EXPECT_EQ(napkin.ImgDir->color.a, 1) << "the napkin took the dirt";
    EXPECT_FALSE(screens->IsScreenActive(StaticClass::VictoryTop));
    EXPECT_TRUE(Sent("eat").empty());
    // Moves from 3.45 s to 3.55 s after the napkin's hit, across the 3.5 s at which the result is
    // due.
    Seconds(0.1);
    EXPECT_TRUE(screens->IsScreenActive(StaticClass::VictoryTop));
    EXPECT_TRUE(OnlyValue("eat", "time_comp"));
}

TEST_F(FeedingTest, ThreeDrinksLeaveNoCrumbsAndTheNapkinStillEndsTheService) {
    OpenFeedingWith({"drink", "drink", "drink"});
    for (int i = 0; i < 3; ++i) ASSERT_NE(dynamic_cast<game::DrinkToolUI*>(&ToolAt(i)), nullptr) << i;
    for (int i = 0; i < 3; ++i) {
        UseOnPet(ToolAt(i));
        // There is no wait after the third drink, because the napkin can be used while that drink
        // is still being emptied.
        if (i < 2) WaitSinceHit(3.6);
    }
    UseOnPet(towel());
    for (int f = 0; f < 60 * 4 && !screens->IsScreenActive(StaticClass::VictoryTop); ++f) {
        // Checked on each frame up to the result, since crumbs that flashed up and went away again
        // would be missed by a check at the end.
        ASSERT_FALSE(CrumbsShown(pet()));
        Frames(1);
    }
    EXPECT_TRUE(screens->IsScreenActive(StaticClass::VictoryTop));
    EXPECT_TRUE(OnlyValue("eat", "time_comp"));
}

TEST_F(FeedingTest, ThreeFoodsAreEachEatenAndTheCrumbsAreWipedOff) {
    OpenFeedingWith({"food", "food", "food"});
    for (int i = 0; i < 3; ++i) {
        UseOnPet(ToolAt(i));
        WaitSinceHit(2.1);
    }
    EXPECT_TRUE(CrumbsShown(pet()));
    EXPECT_EQ(pet().foodCrumbs->color.a, 1);
    UseOnPet(towel());
    // The crumbs begin to fade when the wipe starts, 1 s after the napkin's hit, and must be fully
    // clear by now, before the wipe ends at 2.5 s.
    WaitSinceHit(2.05);
    EXPECT_EQ(pet().foodCrumbs->color.a, 0);
}

TEST_F(FeedingTest, LeavingMidMealSendsTimeSkipAndLeavesNothingRunning) {
    OpenFeeding();
    UseOnPet(ToolAt(1));
    Seconds(1);
    Click(*screen->CloseBtn);
    EXPECT_TRUE(OnlyValue("eat", "time_skip"));
    Frames(1);
    EXPECT_EQ(GameObject::Find("Canvas/UI/Menu/EatUI"), nullptr);
    // The drink would have freed the pet 3.5 s after its hit, and closing came at 1 s. Four more
    // seconds go past that, so a sequence still running would have acted by now.
    Seconds(4);  // the drink's sequence died with the screen
    EXPECT_EQ(Sent("eat").size(), 1u);
    EXPECT_FALSE(screens->IsScreenActive(StaticClass::VictoryTop));
}

TEST_F(FeedingTest, EachItemShowsOneOfItsOwnPicturesAtItsNativeSize) {
    OpenFeeding();
    auto& food = dynamic_cast<game::FoodToolUI&>(ToolAt(0));
    bool known = false;
    for (const auto& s : food.spr) known = known || s.name == food.Img->sprite.name();
    EXPECT_TRUE(known) << food.Img->sprite.name();
    auto& drink = dynamic_cast<game::DrinkToolUI&>(ToolAt(1));
    int kind = -1;
    for (int k = 0; k < 3; ++k) {
        const auto& set = k == 0 ? drink.sprDrinkCoke : k == 1 ? drink.sprDrinkJuice : drink.sprDrinkMilk;
        bool all = true;
        // All three images must match the same set, position by position. A glass of one kind with
        // the contents of another leaves kind at -1.
        for (int i = 0; i < 3; ++i) all = all && drink.Img[static_cast<size_t>(i)]->sprite.name() == set[static_cast<size_t>(i)].name;
        if (all) kind = k;
    }
    EXPECT_NE(kind, -1) << "the three images come from one kind";
}

// Each long action's sound lasts as long as the action and no longer.
TEST_F(FeedingTest, TheDrinkTheFoodAndTheWipeSoundForAsLongAsTheyLast) {
    AddAudio();
    OpenFeeding();
    game::DragToolUI& drink = ToolAt(game::EatUI::kItem1);
    UseOnPet(drink);  // empties from 0.5 s to 2.5 s
    // Samples lie 0.1 s inside and outside the sound's expected span, so it may start or stop
    // slightly off but may not be cut short or run on.
    WaitSinceHit(0.6);
    EXPECT_TRUE(Looping(drink, 28));
    WaitSinceHit(2.4);
    EXPECT_TRUE(Looping(drink, 28)) << "the clip is shorter than the drinking; it repeats";
    WaitSinceHit(2.6);
    EXPECT_FALSE(Looping(drink, 28));

    WaitSinceHit(3.6);
    game::DragToolUI& food = ToolAt(0);
    UseOnPet(food);  // chewed from 0.5 s until it is gone at 2 s
    WaitSinceHit(1.9);
    EXPECT_TRUE(Looping(food, 30));
    WaitSinceHit(2.1);
    EXPECT_FALSE(Looping(food, 30));

    UseOnPet(ToolAt(2));
    // SinceHit now counts from the napkin's hit, not from the third item's, so the times below are
    // measured from the wipe's own start.
    UseOnPet(towel());  // wipes from 1 s to 2.5 s
    WaitSinceHit(0.9);
    EXPECT_FALSE(Looping(towel(), 26));
    WaitSinceHit(1.1);
    EXPECT_TRUE(Looping(towel(), 26));
    WaitSinceHit(2.4);
    EXPECT_TRUE(Looping(towel(), 26));
    WaitSinceHit(2.6);
    EXPECT_FALSE(Looping(towel(), 26));
}

TEST_F(FeedingTest, ALayoutWithoutAPlaceToHoldFoodIsNamedAndTheGameGoesBackToTheRoom) {
    // A copy of the loaded layout, so the cut made below does not reach the one that other tests
    // load.
    nlohmann::json layout = *eng::Assets::LoadJson("UI/EatUI");
    bool cut = false;
    // Held in a std::function because a lambda has no name of its own to call, and this one calls
    // itself to walk down through nested objects and arrays.
    std::function<void(nlohmann::json&)> drop = [&](nlohmann::json& j) {
        if (j.is_object() && j.contains("type") && j["type"] == "CharacterEatUI") {
            j["PosFood"] = nullptr;
            cut = true;
        }
        if (j.is_structured())
            for (auto& v : j) drop(v);
    };
    drop(layout);
    // Without a match nothing would have been removed, and the checks below would be run on an
    // intact layout.
    ASSERT_TRUE(cut);
    eng::GameObject* screen =
        eng::LayoutLoader::Instantiate("ui/EatUI.json", layout, &screens->UILayerParents[0]->transform());
    ASSERT_NE(screen, nullptr);
    // This local screen hides the fixture's member of the same name. Init is called directly
    // because the layout is built here by hand, not opened through the fixture.
    screen->GetComponent<game::EatUI>()->Init({cat});
    Frames(2);
    EXPECT_TRUE(log.Contains("content/ui/EatUI.json: Character needs"));
    EXPECT_EQ(GameObject::Find("Canvas/UI/Menu/EatUI"), nullptr);
    EXPECT_TRUE(screens->IsScreenActive(StaticClass::GamePlayUI));
    EXPECT_TRUE(Sent("eat").empty());
}

}  // namespace
}  // namespace service_test
