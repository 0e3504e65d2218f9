/*
 * Opens the room's overlay in a small hand-built scene and checks its buttons, balance bars,
 * badges, hint hand and the ways to other screens. SetUp builds the objects it works with and
 * saves one free pet and one free piece as owned; the tests then change saved values, balances or
 * the roster. Open hands over three boxed values and gets the same overlay back on a later
 * opening, so tests with several cases close it in between. One test swaps the content root for a
 * folder of links, which TearDown undoes.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/platform/TempDir.h"
#include "engine/render/Camera.h"
#include "game/data/FurnitureData.h"
#include "game/data/PetData.h"
#include "game/data/StaticDataManager.h"
#include "game/economy/CurrencyBar.h"
#include "game/economy/FakeAds.h"
#include "game/economy/HackManager.h"
#include "game/services/GamePlayUI.h"
#include "game/services/GameUIFixture.h"
#include "game/services/ServiceEntry.h"
#include "game/services/SuggestObject.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/StaticClass.h"
#include "game/ui/TransitionGUI.h"
#include "game/world/Character.h"
#include "game/world/CharacterControl.h"
#include "game/world/CharacterManager.h"

using namespace eng;
using game::CanvasManager;
using game::GamePlayUI;
using game::StaticClass;

namespace {

game::FurnitureClass Piece(std::string id, int price) {
    game::FurnitureClass f;
    // The name is copied before id is moved from. The other way round, it would be taken from a
    // string whose contents are no longer certain.
    f.name = id;
    f.id = std::move(id);
    f.price = price;
    return f;
}
game::PetClass Pet(std::string id, int price) {
    game::PetClass p;
    // As in Piece, the copy has to come before the move.
    p.name = id;
    p.id = std::move(id);
    p.price = price;
    return p;
}

// The overlay as the home scene opens it: the screen manager on the canvas,
// the hint hand, the transition overlay, the catalogues and the roster.
class GamePlayUITest : public testing_support::GameUITest {
protected:
    void SetUp() override {
        GameUITest::SetUp();
        canvas->gameObject().AddComponent<CanvasManager>();
        catalogue = GameObject::Create("StaticDataManager")->AddComponent<game::StaticDataManager>();
        // The lists are filled here and not loaded, so the loaded flag is set by hand.
        catalogue->IsDataLoaded = true;
        // The prices carry the tests: with the free cushion owned, 100 coins buy the sofa, and
        // with the sofa owned too, 299 are one short of the lamp.
        catalogue->furnitureData.listFurniture = {Piece("fur_cushion", 0), Piece("fur_sofa", 100),
                                                  Piece("fur_lamp", 300)};
        // Pets are paid in hearts, so the cheapest one not owned needs 10.
        catalogue->petData.listPet = {Pet("pet_cat", 0), Pet("pet_dog", 10), Pet("pet_fox", 40)};
        roster = GameObject::Create("CharacterManager")->AddComponent<game::CharacterManager>();

        GameObject* hint = &Box("SuggestObject", {540, 960}, {1080, 1920})->gameObject();
        // The hint box spans the whole canvas. As a raycast target it would catch the taps meant
        // for the buttons below it.
        hint->GetComponent<Image>()->raycastTarget = false;
        Image* hand = Box("Hand", {540, 960}, {140, 176}, &hint->transform());
        hand->raycastTarget = false;
        suggest = hint->AddComponent<game::SuggestObject>();
        suggest->hand = &hand->gameObject();

        GameObject* cover = &Box("TransitionGUI", {540, 960}, {1080, 1920})->gameObject();
        Image* img = Box("Img", {540, 960}, {128, 128}, &cover->transform());
        transition = cover->AddComponent<game::TransitionGUI>();
        transition->Img = &img->gameObject();
        // 128 times 18 is 2304, more than the canvas's height of 1920, so at this scale the image
        // spans the screen.
        transition->scaleAfter = {18, 18, 1};

        // Owned: the cat and the cushion, as after the first launch.
        data->SaveDataPrefs("pet_cat", 1);
        data->SaveDataPrefs("fur_cushion", 1);
        Frames(1);
    }

    void TearDown() override {
        // realContent is empty unless LinkContent ran. The content root is shared by the whole
        // process, so without this later tests would go on using this test's folder.
        if (!realContent.empty()) eng::Assets::SetContentRoot(realContent);
        GameUITest::TearDown();
    }
    // The real content through links, without the screen layout `leaveOut`.
    std::filesystem::path LinkContent(const std::string& leaveOut = "") {
        namespace fs = std::filesystem;
        // The real root is kept first, for TearDown. Call this once per test: a second call would
        // take the linked folder for the real one, and creating links that already exist throws.
        realContent = eng::Assets::ContentRoot();
        const fs::path real = realContent, copy = linked.path();
        for (const auto& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "ui") fs::create_symlink(entry.path(), copy / entry.path().filename());
        // ui is a real folder with a link for each file. A single link to the whole folder would
        // bring the left-out layout back.
        fs::create_directory(copy / "ui");
        for (const auto& entry : fs::directory_iterator(real / "ui"))
            if (entry.path().filename() != leaveOut + ".json")
                fs::create_symlink(entry.path(), copy / "ui" / entry.path().filename());
        eng::Assets::SetContentRoot(copy.string());
        // A layout loaded earlier from the real content could otherwise still be served from the
        // cache, and the left-out one would not be missing.
        eng::Assets::ClearCache();
        return copy;
    }
    // The screen gets its values by position, so their order and boxed types matter. A null result
    // is only reported here, since an ASSERT can't be used in a function that returns a value; the
    // caller goes on with the null.
    GamePlayUI* Open(bool atOnce, bool introMinigame, float baseTimeDelay) {
        auto* screen = dynamic_cast<GamePlayUI*>(CanvasManager::Ins()->OpenUI(
            StaticClass::GamePlayUI, {Boxed(atOnce), Boxed(introMinigame), Boxed(baseTimeDelay)}));
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    void Own(const std::string& id) { data->SaveDataPrefs(id, 1); }
    // Opened, or asked for while the screen does not exist yet.
    bool Requested(const std::string& id) const {
        return CanvasManager::Ins()->IsScreenActive(id) || log.Contains("content/ui/" + id + ".json: not found");
    }
    static float ScaleOf(const GameObject& o) { return o.transform().localScale().x; }
    // The hand has to be visible and within a thousandth of the button's position. Depth is left
    // out, as the two may lie on different layers.
    bool HintOn(const Button* b) const {
        if (!suggest->gameObject().activeSelf() || !b) return false;
        Vec3 d = suggest->hand->transform().position() - b->transform().position();
        return d.xy().Length() < 1e-3f;
    }

    // Game seconds after the opening at which each piece first shows (scale > 0).
    static std::map<std::string, double> FirstShown(GamePlayUI& ui, double seconds) {
        // The check runs the game forward itself, so the caller's game time has moved on by
        // `seconds` afterwards. A piece that never shows gets no entry in the result.
        std::vector<std::pair<std::string, GameObject*>> pieces = {
            {"club", &ui.ClubBtn->gameObject()},     {"shop", &ui.ShopBtn->gameObject()},
            {"minigame", &ui.MinigameBtn->gameObject()}, {"coins", &ui.coinsBar->gameObject()},
            {"hearts", &ui.heartBar->gameObject()}};
        std::map<std::string, double> shown;
        // A second is 60 frames here, so a piece first seen on frame 102 is noted at 1.7 s.
        for (int frame = 1; frame <= static_cast<int>(seconds * 60); ++frame) {
            Frames(1);
            for (auto& [name, o] : pieces)
                if (!shown.count(name) && o->activeInHierarchy() && o->transform().localScale().x > 0)
                    shown[name] = frame / 60.0;
        }
        return shown;
    }

    game::StaticDataManager* catalogue = nullptr;
    game::CharacterManager* roster = nullptr;
    game::SuggestObject* suggest = nullptr;
    game::TransitionGUI* transition = nullptr;
    TempDir linked;
    std::string realContent;
};

TEST_F(GamePlayUITest, ButtonsAndBarsPopInOneByOneFromTheHomeScreenAndOnOtherReturns) {
    // Two pieces placed and the swipe tutorial seen: the mini game button is in the line-up.
    Own("fur_sofa");
    data->SaveDataPrefs("firstswipescreen", 1);
    struct Case {
        float baseTimeDelay;
        std::map<std::string, double> growsAt;
    };
    // The first piece starts 0.1 s after the base delay and the others follow 0.1 s apart: 1.6 +
    // 0.1 = 1.7 for the club, up to 1.6 + 0.5 = 2.1 for the hearts.
    const Case cases[] = {
        {1.6f, {{"club", 1.7}, {"shop", 1.8}, {"minigame", 1.9}, {"coins", 2.0}, {"hearts", 2.1}}},
        {0.1f, {{"club", 0.2}, {"shop", 0.3}, {"minigame", 0.4}, {"coins", 0.5}, {"hearts", 0.6}}},
    };
    for (const Case& c : cases) {
        GamePlayUI* ui = Open(false, false, c.baseTimeDelay);
        // 3 s take in the latest start, at 2.1 s, with time left for that piece to reach full
        // size.
        std::map<std::string, double> shown = FirstShown(*ui, 3);
        for (auto& [name, at] : c.growsAt) {
            ASSERT_TRUE(shown.count(name)) << name;
            // It starts growing on the frame after its delay ends.
            EXPECT_NEAR(shown[name], at, 1.5 / 60) << name << " after " << c.baseTimeDelay;
        }
        EXPECT_NEAR(ScaleOf(ui->heartBar->gameObject()), 1, 1e-4) << "all grown, without overshoot left";
        // The same overlay is used again, so it has to be closed for the next case to run its
        // line-up from the start.
        CanvasManager::Ins()->CloseUI(StaticClass::GamePlayUI);
    }
}

TEST_F(GamePlayUITest, TheMinigameButtonWaitsForTwoPiecesAndTheSwipeTutorial) {
    struct Case {
        bool secondPiece, swipeSeen, shown;
    };
    // The cushion from SetUp is the first piece and the sofa the second. The two middle cases show
    // that either condition alone isn't enough.
    const Case cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const Case& c : cases) {
        // Saved values last from case to case, so a 0 is written too: the third case has to lose
        // the sofa that the second one owned.
        data->SaveDataPrefs("fur_sofa", c.secondPiece ? 1 : 0);
        data->SaveDataPrefs("firstswipescreen", c.swipeSeen ? 1 : 0);
        GamePlayUI* ui = Open(false, false, 0.1f);
        Seconds(1);
        EXPECT_EQ(ui->MinigameBtn->gameObject().activeSelf(), c.shown) << c.secondPiece << c.swipeSeen;
        CanvasManager::Ins()->CloseUI(StaticClass::GamePlayUI);
    }
}

TEST_F(GamePlayUITest, TheSwipeTutorialsCloseShowsEverythingAndIntroducesTheMinigameButton) {
    Own("fur_sofa");
    data->SaveDataPrefs("firstswipescreen", 1);
    // The first flag shows the other pieces at once, before any frame has run. The second holds
    // the mini game button back for its own entrance.
    GamePlayUI* ui = Open(true, true, 0.1f);
    EXPECT_TRUE(ui->ClubBtn->gameObject().activeSelf());
    EXPECT_TRUE(ui->coinsBar->gameObject().activeSelf());
    std::map<std::string, double> shown = FirstShown(*ui, 2.5);
    // If the button never showed, the lookup would add a 0 for it, which is far from 1.9, so the
    // check still fails.
    EXPECT_NEAR(shown["minigame"], 1.9, 1.5 / 60);

    CanvasManager::Ins()->CloseUI(StaticClass::GamePlayUI);
    ui = Open(true, false, 0.1f);
    EXPECT_TRUE(ui->MinigameBtn->gameObject().activeSelf()) << "without the intro it is simply there";
    EXPECT_EQ(ScaleOf(ui->MinigameBtn->gameObject()), 1);
}

TEST_F(GamePlayUITest, TwoSecondsAfterOpeningTheHandPointsAtWhatThePlayerCanAfford) {
    struct Case {
        const char* name;
        int hearts, coins;
        bool extraPet;
        const char* hint;  // "club", "shop" or none
    };
    // A pet comes before furniture: in the first case both are affordable and the hand goes to the
    // club. In the third, 10 hearts would buy the dog, but two pets in the roster send it to the
    // shop.
    const Case cases[] = {
        {"a pet is affordable", 10, 500, false, "club"},
        {"no pet, but furniture", 5, 100, false, "shop"},
        {"two pets already", 10, 100, true, "shop"},
        {"nothing affordable", 5, 50, false, nullptr},
    };
    for (const Case& c : cases) {
        data->SetNumHeart(c.hearts);
        data->SetNumCoin(c.coins);
        // Two null entries are enough, since it is the number of pets that decides here.
        if (c.extraPet) roster->listCharacter = {nullptr, nullptr};
        GamePlayUI* ui = Open(false, false, 0.1f);
        // The hand is due at 2 s: it must be absent at 1.95 s and there at 2.05 s.
        Seconds(1.95);
        EXPECT_FALSE(suggest->gameObject().activeSelf()) << c.name;
        Seconds(0.1);
        // The null test comes first, because a std::string must not be built from a null pointer.
        EXPECT_EQ(HintOn(ui->ClubBtn), c.hint && std::string(c.hint) == "club") << c.name;
        EXPECT_EQ(HintOn(ui->ShopBtn), c.hint && std::string(c.hint) == "shop") << c.name;
        if (!c.hint) {
            EXPECT_EQ(ScaleOf(*ui->NotiMinigame), 1) << "the mini game badge comes on instead";
            EXPECT_EQ(ScaleOf(*ui->NotiClub), 0);
            EXPECT_EQ(ScaleOf(*ui->NotiShop), 0);
        }
        CanvasManager::Ins()->CloseUI(StaticClass::GamePlayUI);
        EXPECT_FALSE(suggest->gameObject().activeSelf()) << "closing the overlay closes the hand";
        // The null entries have to go before the next case opens the overlay, or it would count
        // two pets as well.
        roster->listCharacter.clear();
    }
}

TEST_F(GamePlayUITest, BadgesFollowTheBalancesWhileTheOverlayIsOpen) {
    data->SetNumCoin(0);
    data->SetNumHeart(0);
    GamePlayUI* ui = Open(false, false, 0.1f);
    Frames(1);
    EXPECT_EQ(ScaleOf(*ui->NotiShop), 0);
    // No frame runs between the new balance and the check, so the badge and the bar's text have to
    // change within the call itself.
    data->SetNumCoin(100);  // the sofa is now affordable
    EXPECT_EQ(ScaleOf(*ui->NotiShop), 1);
    EXPECT_EQ(ui->coinsBar->text->text, "100");
    data->SetNumHeart(10);
    EXPECT_EQ(ScaleOf(*ui->NotiClub), 1);
    EXPECT_EQ(ui->heartBar->text->text, "10");
    // With the sofa owned, only the lamp at 300 is left to buy. The new balance after it makes the
    // badge look again.
    Own("fur_sofa");
    data->SetNumCoin(299);  // the lamp is not
    EXPECT_EQ(ScaleOf(*ui->NotiShop), 0);

    // Reopened several times: refreshed as often, with the same result.
    CanvasManager::Ins()->CloseUI(StaticClass::GamePlayUI);
    Open(false, false, 0.1f);
    data->SetNumCoin(300);
    EXPECT_EQ(ScaleOf(*ui->NotiShop), 1);
}

TEST_F(GamePlayUITest, TheOverlayPublishesItsBarsAndTellsWhetherItIsOpen) {
    // The local ui is the overlay and hides the fixture's member of the same name, which is why
    // the fixture's one is written this->ui below.
    GamePlayUI* ui = Open(false, false, 1.6f);
    EXPECT_TRUE(this->ui->isGamePlayUI);
    Frames(1);
    EXPECT_EQ(this->ui->CoinsBar, ui->coinsBar);
    EXPECT_EQ(this->ui->HeartBar, ui->heartBar);
    EXPECT_EQ(this->ui->CoinsBarGamePlay, &ui->coinsBar->gameObject());
    CanvasManager::Ins()->CloseUI(StaticClass::GamePlayUI);
    EXPECT_FALSE(this->ui->isGamePlayUI);
    // Closing only deactivates the overlay, so the pointer is still good for the comparison below.
    EXPECT_FALSE(ui->gameObject().activeSelf());
    EXPECT_EQ(Open(false, false, 0.1f), ui) << "one overlay, reused";
}

TEST_F(GamePlayUITest, AfterAFurniturePurchaseTheSwipePanelShowsOnlyWithExactlyTwoPieces) {
    GamePlayUI* ui = Open(false, false, 0.1f);
    Frames(1);
    // The cushion is owned already, so the sofa makes two pieces and the lamp three. A check for
    // "at least two" would fail on the lamp.
    const std::pair<const char*, bool> purchases[] = {{"fur_sofa", true}, {"fur_lamp", false}};
    for (auto& [piece, shown] : purchases) {
        // The piece is saved before the check is invoked, because the check goes by the pieces
        // owned at that moment.
        Own(piece);
        this->ui->AcCheckSwipe.InvokeIfAny();
        EXPECT_EQ(ui->SwipeScreen->activeSelf(), shown) << piece;
    }
}

TEST_F(GamePlayUITest, ButtonsLeadToTheirScreens) {
    GamePlayUI* ui = Open(false, false, 0.1f);
    // The buttons grow in one after another, so a tap waits until they have reached their full
    // size.
    Seconds(1);
    Tap(PointOf(ui->ClubBtn->gameObject()));
    EXPECT_TRUE(Requested(StaticClass::ClubPopup));
    EXPECT_TRUE(ui->gameObject().activeSelf()) << "the club opens over the overlay";
    if (CanvasManager::Ins()->IsScreenActive(StaticClass::ClubPopup)) {
        CanvasManager::Ins()->CloseUI(StaticClass::ClubPopup);  // it covers the overlay's buttons
        Seconds(1);
    }

    Tap(PointOf(ui->ShopBtn->gameObject()));
    EXPECT_TRUE(Requested(StaticClass::ShopUI));
    EXPECT_FALSE(ui->gameObject().activeSelf());

    ui = Open(false, false, 0.1f);
    Seconds(1);
    Tap(PointOf(ui->HomeBtn->gameObject()));
    EXPECT_TRUE(ui->gameObject().activeSelf()) << "the overlay stays until the transition covers the screen";
    // The overlay closes once the cover has had its timeShow. The extra 0.05 s leaves room for
    // frame rounding.
    Seconds(transition->timeShow + 0.05);
    EXPECT_FALSE(ui->gameObject().activeSelf());
    EXPECT_TRUE(Requested(StaticClass::HomeUI));

    // Without a second piece and the seen tutorial the mini game button would stay hidden, so both
    // are saved before the overlay opens again.
    Own("fur_sofa");
    data->SaveDataPrefs("firstswipescreen", 1);
    ui = Open(false, false, 0.1f);
    Seconds(1);
    Tap(PointOf(ui->MinigameBtn->gameObject()));
    EXPECT_TRUE(Requested(StaticClass::MiniGameUI));
    EXPECT_FALSE(ui->gameObject().activeSelf()) << "the menu replaces the overlay";
}

TEST_F(GamePlayUITest, TheDebugFlagHidesTheChromeFromTheNextOpeningButItStillWorks) {
    auto* hack = GameObject::Create("HackManager")->AddComponent<game::HackManager>();
    // The flag is set before the opening, since it is an opening that applies it. Hiding works
    // through alpha 0 alone: the objects stay active and go on taking taps.
    hack->isOffUIGamePlay = true;
    GamePlayUI* ui = Open(false, false, 0.1f);
    Seconds(1);
    EXPECT_EQ(ui->coinsBar->text->color.a, 0);
    EXPECT_EQ(ui->ShopBtn->gameObject().GetComponent<Image>()->color.a, 0);
    EXPECT_EQ(ui->FoodButton->GetComponent<Image>()->color.a, 0);
    Tap(PointOf(ui->ShopBtn->gameObject()));
    EXPECT_FALSE(ui->gameObject().activeSelf()) << "a hidden button still works";

    hack->isOffUIGamePlay = false;
    // The tap on the shop has closed the overlay, so this is a new opening, and it has to bring
    // the alpha back to 1.
    ui = Open(false, false, 0.1f);
    Frames(1);
    EXPECT_EQ(ui->coinsBar->text->color.a, 1);
    EXPECT_EQ(ui->ShopBtn->gameObject().GetComponent<Image>()->color.a, 1);
}

TEST_F(GamePlayUITest, AServiceWhoseScreenIsMissingBringsTheOverlayBackAndReleasesThePet) {
    game::Character* pet = MakeWith<game::Character>("world/Pet", nullptr);
    ASSERT_NE(pet, nullptr);
    pet->gameObject().transform().SetParent(nullptr);
    Open(false, false, 0.1f);
    Frames(1);
    pet->IdlePlayingService();
    // The pet has to be registered as the one in service first, or its release at the end would
    // prove nothing.
    ASSERT_EQ(roster->characterPlayingService, pet);
    // The cover goes up before the service is entered, so the last check has something to see
    // taken down.
    transition->HideScreen();

    // The layout is removed only after the overlay has opened, and before the service asks for it,
    // so that the service's screen alone fails to open.
    LinkContent(StaticClass::FeverUI);
    game::ServiceEntry::EnterService("fever", pet->petSkinSave);
    EXPECT_TRUE(log.Contains("FeverUI"));
    EXPECT_TRUE(CanvasManager::Ins()->IsScreenActive(StaticClass::GamePlayUI));
    EXPECT_EQ(pet->characterControl->state, game::CharacterState::Free);
    EXPECT_EQ(roster->characterPlayingService, nullptr);
    EXPECT_FALSE(transition->gameObject().activeSelf()) << "the shield is down";
}

TEST_F(GamePlayUITest, OnlyAfterTheRatingPromptDoesEnteringAServiceAskForAnAdvert) {
    auto* ads = GameObject::Create("Ads")->AddComponent<econ_test::FakeAds>();
    Open(false, false, 0.1f);
    game::ServiceEntry::EnterService("clear", {"cat", "hearts"});
    EXPECT_EQ(ads->interstitials, 0) << "the rating prompt has not been shown yet";
    data->SaveDataPrefs("rate", 1);
    game::ServiceEntry::EnterService("clear", {"cat", "hearts"});
    // The counter is never reset, so a total of 1 also shows that the first entry asked for none.
    EXPECT_EQ(ads->interstitials, 1);
}

}  // namespace

// The heart and coin bubbles beside the club and shop buttons sit clear of
// every button and every button's label, so neither hides the other.
TEST_F(GamePlayUITest, TheButtonsDecorationBubblesTouchNoButtonOrLabel) {
    Own("fur_sofa");
    data->SaveDataPrefs("firstswipescreen", 1);  // the mini game button shows too
    // Everything is opened at full size. During the pop-in the rectangles would be smaller and an
    // overlap could go unseen.
    GamePlayUI* ui = Open(true, false, 0);
    Frames(1);
    auto rectOf = [](const GameObject& o) {
        Vec2 c[4];
        o.GetComponent<RectTransform>()->GetWorldCorners(c);
        // Two opposite corners are enough, and min and max keep the rectangle valid whichever way
        // the axes run.
        return WorldRect{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                         std::max(c[0].y, c[2].y)};
    };
    std::vector<std::pair<std::string, WorldRect>> others;
    for (const Button* b : {ui->HomeBtn, ui->ClubBtn, ui->ShopBtn, ui->MinigameBtn}) {
        // A button that isn't showing would make the overlap check worthless, so the test stops
        // here if one is missing.
        ASSERT_TRUE(b->gameObject().activeInHierarchy()) << b->gameObject().name();
        others.emplace_back(b->gameObject().name(), rectOf(b->gameObject()));
        // The label is looked up by name and may be absent, in which case only the button itself
        // is compared.
        if (eng::Transform* label = b->transform().Find("Label"))
            others.emplace_back(b->gameObject().name() + " label", rectOf(label->gameObject()));
    }
    for (const Image* bubble : {ui->bubbleClub, ui->bubbleShop}) {
        ASSERT_NE(bubble, nullptr);
        const WorldRect r = rectOf(bubble->gameObject());
        for (const auto& [name, other] : others)
            EXPECT_FALSE(r.Overlaps(other)) << bubble->transform().parent()->gameObject().name() << " over " << name;
    }
}
