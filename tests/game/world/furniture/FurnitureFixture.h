#pragma once
// The room as furniture sees it: the real catalogues and prefabs, the
// player's progress in a temporary folder, a GameManager with its camera,
// room root, edge markers and walkable grid, and the FurnitureManager.
#include <string>

#include "engine/app/AppServices.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/pathfinding/GridPathfinder.h"
#include "engine/platform/TempDir.h"
#include "engine/render/Camera.h"
#include "game/GameModule.h"
#include "game/app/GameManager.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/StaticDataManager.h"
#include "game/world/Furniture.h"
#include "game/world/FurnitureManager.h"
#include "support/EngineTest.h"

namespace furniture_test {

class FurnitureFixture : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Offline, the game manager would hold game time still.
        eng::AppServices::reachability().SetForced(true);
        game::RegisterGameModule();
        // Nothing is drawn here: every sprite name passes without reading the
        // atlas (the content test checks the names).
        eng::Assets::SetResolver(eng::AssetKind::Sprite, [](const std::string&) { return true; });
        game::StaticDataManager::SetContentRoot(PH_CONTENT_DIR);
        game::DynamicDataManager::OpenDataFolder(dataDir.path());

        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->SetActive(false);
        statics = managers->AddComponent<game::StaticDataManager>();
        progress = managers->AddComponent<game::DynamicDataManager>();
        furniture = managers->AddComponent<game::FurnitureManager>();
        game = managers->AddComponent<game::GameManager>();
        game->Cam = eng::GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
        game->Cam->transform().SetPosition({0, 0, -10});
        game->Map = eng::GameObject::Create("Map");
        game->LimitLeft = eng::GameObject::Create("LimitLeft", &game->Map->transform());
        game->LimitRight = eng::GameObject::Create("LimitRight", &game->Map->transform());
        // The room's floor: pets walk between y -9 and -5.5.
        eng::GameObject* grid = eng::GameObject::Create("Pathfinder", &game->Map->transform());
        grid->SetActive(false);
        game->pathfinder = grid->AddComponent<eng::GridPathfinder>();
        game->pathfinder->centre = {0, -7.25f};
        game->pathfinder->width = 80;
        game->pathfinder->height = 7;
        grid->SetActive(true);
        managers->SetActive(true);

        statics->StartCoroutine(statics->LoadData());
        Frames(10);
        ASSERT_TRUE(statics->IsDataLoaded);
        progress->LoadData();
    }
    void TearDown() override {
        EngineTest::TearDown();
        eng::AppServices::reachability().SetForced(std::nullopt);
        game::DynamicDataManager::CloseDataFolder();
    }

    game::FurnitureClass& Row(const std::string& id) {
        for (game::FurnitureClass& row : statics->furnitureData.listFurniture)
            if (row.id == id) return row;
        ADD_FAILURE() << "no catalogue row " << id;
        return statics->furnitureData.listFurniture.front();
    }
    // Placed and popped in.
    game::Furniture* Place(const std::string& id) {
        furniture->CreateFurniture(id);
        Seconds(0.25);
        for (game::Furniture* f : furniture->ListFurniture)
            if (f->Id == id) return f;
        ADD_FAILURE() << id << " was not placed";
        return nullptr;
    }

    TempDir dataDir;
    game::StaticDataManager* statics = nullptr;
    game::DynamicDataManager* progress = nullptr;
    game::FurnitureManager* furniture = nullptr;
    game::GameManager* game = nullptr;
};

}  // namespace furniture_test
