/*
 * Runs GameManager in a small hand-built scene and checks what it does to the clock, the camera,
 * the map limits and the screens. The fixture fills in the manager's fields before it becomes
 * active and then runs one frame, so each test starts with the manager already at work. Tests then
 * force the network state or call a method directly, advance frames, and read back Time,
 * transforms and the canvas. Reachability and the time scale are shared by the whole process,
 * which is why TearDown puts both back.
 */
#include <cmath>
#include <fstream>
#include <vector>

#include "engine/app/AppServices.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/pathfinding/GridPathfinder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "game/app/GameManager.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/FurnitureData.h"
#include "game/data/StaticDataManager.h"
#include "game/ui/ScreenFixture.h"
#include "game/ui/StaticClass.h"
#include "game/ui/TransitionGUI.h"

using namespace eng;
using game::GameManager;
using game::StaticClass;
using game::UILayer;
using screen_test::CountingScreen;

namespace {

// Counts the seconds of game time a routine has waited through.
class Waiter : public Behaviour {
public:
    int ticks = 0;
    // Counts after the wait, so a tick stands for a completed half second of scaled time: 1.01 s
    // gives 2 ticks, and a time scale of 0 gives none.
    Routine Tick() {
        for (;;) {
            co_await WaitForSeconds(0.5f);
            ++ticks;
        }
    }
};

class GameManagerTest : public screen_test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Forced online before the manager exists, so that its first frame does not depend on the
        // network of the machine running the tests.
        AppServices::reachability().SetForced(true);
        WriteScreen(StaticClass::LoadingUI, "Menu");
        WriteScreen(StaticClass::InternetPopup, "Top");
        // Starts away from 60, so the first test can only read 60 if the manager has set it.
        Time::SetTargetFrameRate(30);

        GameObject* cam = GameObject::Create("Main Camera");
        camera = cam->AddComponent<Camera>();
        GameObject* overlay = GameObject::Create("TransitionGUI");
        shield = overlay->AddComponent<game::TransitionGUI>();
        shield->Img = GameObject::Create("Img", &overlay->transform());

        GameObject* holder = GameObject::Create("GameManager");
        // The holder stays inactive while the component is added and wired. Activated earlier, the
        // manager could start with a null camera, map or limit.
        holder->SetActive(false);
        game = holder->AddComponent<GameManager>();
        game->Cam = camera;
        game->Map = GameObject::Create("Map");
        game->LimitLeft = GameObject::Create("LimitLeft", &game->Map->transform());
        game->LimitRight = GameObject::Create("LimitRight", &game->Map->transform());
        holder->SetActive(true);
        // Gives the manager its first frame, in which it sets the frame rate and opens the loading
        // screen.
        Frames(1);
    }
    void TearDown() override {
        AppServices::reachability().SetForced(std::nullopt);
        // A test that ends during an outage would otherwise leave the clock stopped for the next
        // one.
        Time::SetTimeScale(1);
        ScreenFixture::TearDown();
    }
    // Null both when the screen is not loaded and when it is not a CountingScreen, so tests assert
    // on it before using the counters.
    CountingScreen* Screen(const char* id) const { return dynamic_cast<CountingScreen*>(canvas->LoadedScreen(id)); }
    bool PopupShown() const { return canvas->IsScreenActive(StaticClass::InternetPopup); }

    Camera* camera = nullptr;
    game::TransitionGUI* shield = nullptr;
    GameManager* game = nullptr;
};

TEST_F(GameManagerTest, FirstFrameSetsSixtyFramesAndOpensTheLoadingScreen) {
    EXPECT_EQ(Time::targetFrameRate(), 60);
    ASSERT_NE(Screen(StaticClass::LoadingUI), nullptr);
    EXPECT_TRUE(canvas->IsScreenActive(StaticClass::LoadingUI));
    EXPECT_EQ(Screen(StaticClass::LoadingUI)->inits, 1);
}

TEST_F(GameManagerTest, OfflineFreezesGameTimeAndOnlineResumesOnTheSameFrame) {
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Tick());
    // A little over one second, so the second half-second wait has surely ended.
    Seconds(1.01);
    EXPECT_EQ(waiter->ticks, 2);

    AppServices::reachability().SetForced(false);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(game->isOpenedInternetPopup);
    EXPECT_TRUE(PopupShown());
    // Exact comparison works here: at scale 0 nothing is added to game time, so there is no
    // rounding to allow for.
    const double frozenAt = Time::timeAsDouble();
    // Frames still run while game time stands still. Ten seconds at 60 frames a second is 600
    // frames, which gives the lower bound on the popup's init count below.
    Seconds(10);
    EXPECT_EQ(Time::timeAsDouble(), frozenAt);
    EXPECT_EQ(waiter->ticks, 2);
    // Reopened every frame of the outage, listed once.
    EXPECT_GE(Screen(StaticClass::InternetPopup)->inits, 600);
    EXPECT_EQ(canvas->OpenedOn(UILayer::Top).size(), 1u);

    AppServices::reachability().SetForced(true);
    Frames(1);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(game->isOpenedInternetPopup);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Screen(StaticClass::InternetPopup)->closes, 1);
    // The same routine carries on after the outage: 2 ticks before it, none during it and 2 more
    // in this stretch.
    Seconds(1.01);
    EXPECT_EQ(waiter->ticks, 4);
    EXPECT_FALSE(log.Contains("No Opened UI Name"));
}

TEST_F(GameManagerTest, WatchdogLeavesOtherTimeScalesAloneWhileOnline) {
    // Any value other than 0 and 1 would do. A manager that wrote 1 on every online frame would
    // wipe it out within the second.
    Time::SetTimeScale(2);
    Seconds(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 2);
    // An outage still freezes the game, and its end gives the normal speed back.
    AppServices::reachability().SetForced(false);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    AppServices::reachability().SetForced(true);
    Frames(1);
    // The scale comes back as 1, not as the 2 set before the outage: the earlier value is not
    // remembered.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    Time::SetTimeScale(0.5f);
    Frames(30);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(GameManagerTest, MapExpansionEnclosesTheCameraAndEveryPiece) {
    GameObject* grid = GameObject::Create("Pathfinder");
    // Activated only once the manager holds the pathfinder. The sofa is created afterwards, so the
    // first scan cannot have seen it.
    grid->SetActive(false);
    game->pathfinder = grid->AddComponent<GridPathfinder>();
    grid->SetActive(true);
    // A piece that arrived after the last scan blocks its cells once the room is rescanned.
    GameObject* piece = GameObject::Create("Sofa");
    piece->SetLayer(Layers::kObstacle);
    piece->transform().SetPosition({20, -4, 0});
    piece->AddComponent<BoxCollider2D>()->size = {2, 2};
    // A reference, not a copy, so the last check of this test sees the result of the rescans made
    // in between.
    const GridGraph& graph = game->pathfinder->graph();
    EXPECT_TRUE(graph.IsWalkable(graph.CellAt({20, -4})));

    struct Case {
        float cameraX;
        std::vector<float> pieces;
        float left, right;
    };
    // Each limit lies 7 units beyond the outermost x among the camera and the pieces. In the third
    // case the smallest is -30 and the largest 10, giving -37 and 17. In the last the camera at -3
    // is leftmost and the piece at -1 rightmost, giving -10 and 6. With no pieces the camera alone
    // counts: 5 gives -2 and 12.
    const Case cases[] = {
        {0, {20}, -7, 27},
        {5, {}, -2, 12},
        {0, {-30, 10, 4}, -37, 17},
        {-3, {-1, -2}, -10, 6},
    };
    for (const Case& c : cases) {
        camera->transform().SetPosition({c.cameraX, 0, -10});
        game->MapExpansion(c.pieces);
        EXPECT_FLOAT_EQ(game->LimitLeft->transform().position().x, c.left) << c.cameraX;
        EXPECT_FLOAT_EQ(game->LimitRight->transform().position().x, c.right) << c.cameraX;
        EXPECT_FLOAT_EQ(game->LimitLeft->transform().position().z, -10);
        EXPECT_FLOAT_EQ(game->LimitRight->transform().position().y, 0);
    }
    // This cell was walkable before the loop, and MapExpansion is the only call since that could
    // have rescanned it.
    EXPECT_FALSE(graph.IsWalkable(graph.CellAt({20, -4})));
}

TEST_F(GameManagerTest, MapExpansionKeepsThePetsArrivalPointInTheRoom) {
    // The first piece is set up with the camera flown to it, far from where the pets are.
    game->CreateCharacterPos = GameObject::Create("CreateCharacterPos", &game->Map->transform());
    // The arrival point counts as one more x to enclose. The right limit is 0 + 7 = 7; from the
    // camera and the piece alone it would be -12 + 7 = -5.
    game->CreateCharacterPos->transform().SetPosition({0, -7, 0});
    camera->transform().SetPosition({-12, 0, -10});
    game->MapExpansion(std::vector<float>{-12});
    EXPECT_FLOAT_EQ(game->LimitLeft->transform().position().x, -19);
    EXPECT_FLOAT_EQ(game->LimitRight->transform().position().x, 7);
}

TEST_F(GameManagerTest, IntroFurnitureFliesAtSixUnitsASecondBehindTheShield) {
    game::FurnitureClass piece;
    piece.id = "fur_sofa";
    // The camera starts at x 0, so 12 units at 6 a second take 2 s. The test looks at 1.9 s and
    // again at 2.05 s, just before and just after arrival.
    piece.position = {12, -5, 0};
    bool finished = false;
    game->IntroFurniture(piece, [&] { finished = true; });
    // Checked before any frame runs: the shield has to be up from the call itself, not from the
    // first step of the flight.
    EXPECT_TRUE(shield->gameObject().activeSelf());
    Seconds(1.9);
    EXPECT_FALSE(finished);
    EXPECT_LT(camera->transform().position().x, 12);
    Seconds(0.15);
    EXPECT_TRUE(finished);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 12);
    EXPECT_FLOAT_EQ(camera->transform().position().y, 0) << "the camera moves along x only";
    EXPECT_FALSE(shield->gameObject().activeSelf());
}

TEST_F(GameManagerTest, CreateBoxPlacesTheBoxAndClosesTheAskingScreens) {
    std::filesystem::create_directories(content / "prefabs/test");
    std::ofstream(content / "prefabs/test/Box.json") << R"({"name": "PetBox", "components": [{"type": "GiftBox"}]})";
    WriteScreen(StaticClass::ClubPopup, "Popup");
    WriteScreen(StaticClass::GamePlayUI, "Menu");
    Open(StaticClass::GamePlayUI);
    Open(StaticClass::ClubPopup);
    // The camera already stands at the box's x, so the flight has no distance to cover and must
    // leave it at 3.
    camera->transform().SetPosition({3, 0, -10});

    game->CreateBox({3, -6, 0}, {}, {AssetKind::Prefab, "test/Box"}, StaticClass::ClubPopup);
    // Looked up by the name inside the JSON, not by the file name Box.
    Transform* box = game->Map->transform().Find("PetBox");
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->position().y, -6);
    EXPECT_FALSE(canvas->IsScreenActive(StaticClass::ClubPopup));
    EXPECT_FALSE(canvas->IsScreenActive(StaticClass::GamePlayUI));
    EXPECT_TRUE(shield->gameObject().activeSelf());
    Frames(1);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 3);
    EXPECT_EQ(game::TransitionGUI::Ins(), shield);
}

TEST_F(GameManagerTest, BuyFurnitureOpensThePurchaseDialogWithTheRow) {
    WriteScreen(StaticClass::BuyUI, "Popup");
    WriteScreen(StaticClass::ShopUI, "Menu");
    Open(StaticClass::ShopUI);
    game::FurnitureClass piece;
    piece.id = "fur_lamp";
    game->BuyFurniture(piece, StaticClass::ShopUI);
    CountingScreen* dialog = Screen(StaticClass::BuyUI);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->lastArgs.size(), 1u);
    // The row travels boxed in the argument list. The null check guards against an argument of
    // another type.
    const auto* row = Unbox<game::FurnitureClass>(dialog->lastArgs, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, "fur_lamp");
    EXPECT_FALSE(canvas->IsScreenActive(StaticClass::ShopUI));
}

TEST_F(GameManagerTest, DataWaitTakesOneFramePerAssetAndTheTwoWaits) {
    TempDir data;
    game::DynamicDataManager::OpenDataFolder(data.path());
    GameObject::Create("StaticDataManager")->AddComponent<game::StaticDataManager>();
    GameObject::Create("DynamicDataManager")->AddComponent<game::DynamicDataManager>();
    // Waiter serves only as a host for the coroutine here; its own Tick is not started.
    auto* runner = GameObject::Create("Runner")->AddComponent<Waiter>();
    runner->StartCoroutine(game->WaitLoadData());
    int frames = 0;
    // The cap keeps a load that never finishes from hanging the run; the count would then be 100
    // and fail the check.
    while (!game->isDataLoaded && frames < 100) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 10);  // eight assets, then the catalogue wait and the progress wait
    EXPECT_TRUE(game::StaticDataManager::Ins()->IsDataLoaded);
    EXPECT_TRUE(game::DynamicDataManager::Ins()->IsDataLoaded);
    // Closed while the temporary folder still exists, since data goes out of scope right after.
    game::DynamicDataManager::CloseDataFolder();
}

}  // namespace
