#pragma once
// The home scene's pieces the economy screens lean on, over a headless
// canvas: the baked atlas, the game's components, the screen manager on the
// canvas, the progress store in a fresh folder, the catalogues, the
// cross-screen slots, a fake advertising network and captured analytics.
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/AppServices.h"
#include "engine/app/NodePoint.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/CanvasTestFixture.h"
#include "engine/platform/TempDir.h"
#include "engine/render/Atlas.h"
#include "game/GameModule.h"
#include "game/app/GameManager.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/StaticDataManager.h"
#include "game/economy/BuyUI.h"
#include "game/economy/FakeAds.h"
#include "game/platform/AnalyticsBackend.h"
#include "game/platform/HandleFireBase.h"
#include "game/platform/PlatformTestSupport.h"
#include "game/services/UIManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/StaticClass.h"
#include "game/world/Character.h"
#include "game/world/CharacterManager.h"
#include "game/world/FurnitureManager.h"

namespace econ_test {

class EconomyTest : public testing_support::CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        ASSERT_TRUE(eng::Atlas::LoadDefault());
        game::RegisterGameModule();
        screens = canvas->gameObject().AddComponent<game::CanvasManager>();
        game::DynamicDataManager::OpenDataFolder(dir.path());
        data = eng::GameObject::Create("DynamicDataManager")->AddComponent<game::DynamicDataManager>();
        data->LoadData();
        analytics = std::make_shared<platform_test::CaptureBackend>();
        game::AnalyticsBackend::SetShared(analytics);
        eng::GameObject::Create("HandleFireBase")->AddComponent<game::HandleFireBase>();
        ads = eng::GameObject::Create("Ads")->AddComponent<FakeAds>();
        ui = eng::GameObject::Create("UIManager")->AddComponent<game::UIManager>();
        statics = eng::GameObject::Create("StaticDataManager")->AddComponent<game::StaticDataManager>();
        statics->StartCoroutine(statics->LoadData());
        for (int frame = 0; frame < 60 && !statics->IsDataLoaded; ++frame) Frames(1);
        ASSERT_TRUE(statics->IsDataLoaded);
    }
    void TearDown() override {
        CanvasTest::TearDown();
        game::AnalyticsBackend::SetShared(nullptr);
        game::DynamicDataManager::OnPrefChanged.Clear();
        game::DynamicDataManager::OnBalanceChanged.Clear();
        game::DynamicDataManager::CloseDataFolder();
    }

    // A copy of "prefab:<path>" under parent (the canvas by default).
    eng::GameObject* Make(const std::string& prefab, eng::Transform* parent = nullptr) {
        std::string error;
        eng::GameObject* o = eng::Assets::InstantiateLayout("prefab:" + prefab, parent ? parent : root(), &error);
        EXPECT_NE(o, nullptr) << error;
        return o;
    }
    // A tap where a script's tap-node would land.
    static void TapNode(const eng::GameObject& node) {
        std::optional<eng::NodePoint> at = eng::PointOfNode(node);
        ASSERT_TRUE(at && at->onScreen) << node.Path() << " is not on screen";
        Tap(at->canvas);
    }

    // How many times analytics heard the event.
    int EventCount(const std::string& name) const {
        int n = 0;
        for (const auto& e : analytics->events) n += e.name == name ? 1 : 0;
        return n;
    }

    TempDir dir;
    game::CanvasManager* screens = nullptr;
    game::DynamicDataManager* data = nullptr;
    std::shared_ptr<platform_test::CaptureBackend> analytics;
    FakeAds* ads = nullptr;
    game::UIManager* ui = nullptr;
    game::StaticDataManager* statics = nullptr;
};

// The room behind the screens: the home scene's controller with the camera,
// the room root and the pets' spawn point, and the pet roster.
class RoomTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        eng::AppServices::reachability().SetForced(true);
        eng::GameObject* holder = eng::GameObject::Create("GameManager");
        holder->SetActive(false);
        game = holder->AddComponent<game::GameManager>();
        game->Cam = camera;
        game->Map = eng::GameObject::Create("Map");
        game->CreateCharacterPos = eng::GameObject::Create("CreateCharacterPos", &game->Map->transform());
        game->CreateCharacterPos->transform().SetPosition({4, -5, 0});
        game->PetBoxTemplate = {eng::AssetKind::Prefab, "world/PetBox"};
        holder->SetActive(true);
        eng::GameObject* roster = eng::GameObject::Create("CharacterManager");
        roster->SetActive(false);
        pets = roster->AddComponent<game::CharacterManager>();
        pets->CharacterTemplate = {eng::AssetKind::Prefab, "world/Pet"};
        roster->SetActive(true);
        Frames(1);
        // The start-up screen is not part of these tests.
        if (screens->IsScreenActive(game::StaticClass::LoadingUI)) screens->CloseUI(game::StaticClass::LoadingUI);
    }
    void TearDown() override {
        eng::AppServices::reachability().SetForced(std::nullopt);
        eng::Time::SetTimeScale(1);
        EconomyTest::TearDown();
    }

    game::GameManager* game = nullptr;
    game::CharacterManager* pets = nullptr;
};

// The room with its furniture.
class FurnitureRoomTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        furniture = eng::GameObject::Create("FurnitureManager")->AddComponent<game::FurnitureManager>();
    }
    // Runs the purchase dialog of row to its end: the box, the show, the flight.
    void FinishDialog(const game::FurnitureClass& row) {
        const float flight = std::abs(row.position.x - camera->transform().position().x) / game::GameManager::kCameraSpeed;
        Seconds(1 + game::BuyUI::kShowSeconds + flight + 0.3);
    }

    game::FurnitureManager* furniture = nullptr;
};

}  // namespace econ_test
