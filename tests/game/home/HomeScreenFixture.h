#pragma once
// The home screen's world: the UI canvas with its CanvasManager and the
// transition overlay, the sound and data managers, the debug flags, and the
// shipped HomeUI and HackScreen layouts with the prefabs they use. Screens the home screen leads to are
// stand-ins written by a test (or absent, as they are until they are built).
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/AppServices.h"
#include "engine/app/NodePoint.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/CanvasTestFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Atlas.h"
#include "game/GameModule.h"
#include "game/audio/AudioTestSupport.h"
#include "game/economy/HackManager.h"
#include "game/ui/BaseUIMenu.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/TransitionGUI.h"

namespace home_test {

// Remembers how it was opened.
class StandInScreen : public game::BaseUIMenu {
public:
    static constexpr const char* kTypeName = "StandInScreen";
    const char* TypeName() const override { return kTypeName; }
    void Init(const eng::BoxedArray& args) override {
        ++inits;
        lastArgs = args;
    }
    int inits = 0;
    eng::BoxedArray lastArgs;
};

class HomeScreenFixture : public testing_support::CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        eng::Atlas::LoadDefault();  // the layouts name the game's sprites
        game::RegisterGameModule();
        eng::ComponentRegistry::Register<StandInScreen>();
        std::filesystem::create_directories(content / "ui");
        std::filesystem::copy(std::string(PH_CONTENT_DIR) + "/prefabs", content / "prefabs",
                              std::filesystem::copy_options::recursive);
        for (const char* id : {"HomeUI", "HackScreen"})
            std::filesystem::copy_file(std::string(PH_CONTENT_DIR) + "/ui/" + id + ".json",
                                       content / ("ui/" + std::string(id) + ".json"));
        eng::Assets::SetContentRoot(content.path());

        screens = canvas->gameObject().AddComponent<game::CanvasManager>();
        eng::GameObject* overlay = eng::GameObject::Create("TransitionGUI", root());
        overlay->SetActive(false);
        transition = overlay->AddComponent<game::TransitionGUI>();
        transition->Img = eng::GameObject::Create("Img", &overlay->transform());
        overlay->SetActive(true);
        // The debug panel, in a release build too.
        eng::AppServices::settings().Set("debug.panel", true);
        eng::GameObject::Create("HackManager")->AddComponent<game::HackManager>();
        audio = scene.Start();
        Frames(1);
    }
    void TearDown() override {
        CanvasTest::TearDown();
        eng::AppServices::settings().Set("debug.panel", false);
        eng::Assets::Reset();
        eng::EngineModules::RegisterComponents();
    }

    // ui/<id>.json: a stand-in screen on the menu layer.
    void WriteStandIn(const std::string& id) {
        nlohmann::json doc = {{"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
                              {"components", {{{"type", "StandInScreen"}, {"UILayer", "Menu"}}}}};
        std::ofstream(content / ("ui/" + id + ".json")) << doc.dump();
        eng::Assets::ClearCache();
    }
    StandInScreen* StandIn(const std::string& id) const {
        return dynamic_cast<StandInScreen*>(screens->LoadedScreen(id));
    }

    // Where a finger on a node lands, as the script's tap-node puts it.
    static eng::Vec2 At(const std::string& path) {
        eng::GameObject* node = eng::GameObject::Find(path);
        EXPECT_NE(node, nullptr) << path;
        if (!node) return {};
        auto point = eng::PointOfNode(*node);
        EXPECT_TRUE(point && point->onScreen) << path;
        return point ? point->canvas : eng::Vec2{};
    }
    static void TapNode(const std::string& path) { Tap(At(path)); }

    bool Showing(const std::string& id) const { return screens->IsScreenActive(id); }

    TempDir content;
    testing_support::AudioScene scene;
    game::CanvasManager* screens = nullptr;
    game::TransitionGUI* transition = nullptr;
    game::AudioManager* audio = nullptr;
};

constexpr const char* kHome = "Canvas/UI/Menu/HomeUI";
constexpr const char* kHack = "Canvas/UI/Popup/HackScreen";

}  // namespace home_test
