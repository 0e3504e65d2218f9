#pragma once
// The home scene's pieces the economy screens lean on, over a headless
// canvas: the baked atlas, the game's components, the screen manager on the
// canvas, and the progress store in a fresh folder.
#include <optional>
#include <string>

#include "engine/app/NodePoint.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/CanvasTestFixture.h"
#include "engine/platform/TempDir.h"
#include "engine/render/Atlas.h"
#include "game/GameModule.h"
#include "game/data/DynamicDataManager.h"
#include "game/ui/CanvasManager.h"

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
    }
    void TearDown() override {
        CanvasTest::TearDown();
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

    TempDir dir;
    game::CanvasManager* screens = nullptr;
    game::DynamicDataManager* data = nullptr;
};

}  // namespace econ_test
