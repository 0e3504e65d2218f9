/*
 * Lets UI tests open real screens through a CanvasManager without the shipped content. SetUp
 * registers the component types, points Assets at a temporary folder and creates the canvas; a
 * test then writes assets with WriteScreen and opens them with Open. The CountingScreen built from
 * such an asset records its openings and closings for the test to read.
 */
#pragma once
// A UI canvas with its CanvasManager over a throw-away content folder of test
// screens, and a screen that counts its openings and closings.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/platform/TempDir.h"
#include "game/GameModule.h"
#include "game/ui/BaseUIMenu.h"
#include "game/ui/CanvasManager.h"
#include "support/EngineTest.h"

namespace screen_test {

// Counts every Init and Close. By default closing is left to BaseUIMenu, while destroyOnClose
// makes the screen destroy itself instead.
class CountingScreen : public game::BaseUIMenu {
public:
    static constexpr const char* kTypeName = "CountingScreen";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override {
        BaseUIMenu::Reflect(r);
        // Makes the flag loadable from the screen's asset, which is how WriteScreen sets it.
        r.Field("destroyOnClose", destroyOnClose);
    }
    void Init(const eng::BoxedArray& args) override {
        ++inits;
        lastArgs = args;
    }
    void Close() override {
        // Counted before either way of closing, so both are included.
        ++closes;
        if (destroyOnClose)
            eng::GameObject::Destroy(&gameObject());
        else
            BaseUIMenu::Close();
    }

    bool destroyOnClose = false;
    int inits = 0;
    int closes = 0;
    eng::BoxedArray lastArgs;
};

class ScreenFixture : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::RegisterGameModule();
        eng::ComponentRegistry::Register<CountingScreen>();
        eng::Assets::SetContentRoot(content.path());
        canvasObject = eng::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<game::CanvasManager>();
    }
    void TearDown() override {
        // Runs while the content root is still set; only then are the assets reset and the
        // engine's components registered again.
        EngineTest::TearDown();
        eng::Assets::Reset();
        eng::EngineModules::RegisterComponents();
    }

    // ui/<id>.json holding one CountingScreen on the given layer.
    void WriteScreen(const std::string& id, const char* layer, bool destroyOnClose = false) {
        nlohmann::json doc = {{"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
                              {"components",
                               {{{"type", "CountingScreen"}, {"UILayer", layer}, {"destroyOnClose", destroyOnClose}}}}};
        std::filesystem::create_directories(content / "ui");
        std::ofstream(content / ("ui/" + id + ".json")) << doc.dump();
        // Without this, an asset already loaded under the same id could be used in place of the
        // new file.
        eng::Assets::ClearCache();
    }

    // Gives null both when nothing opens and when the screen is not a CountingScreen.
    CountingScreen* Open(const std::string& id, bool saveLoaded = true, int index = game::CanvasManager::kInFront) {
        return dynamic_cast<CountingScreen*>(canvas->OpenUI(id, {}, index, saveLoaded));
    }

    TempDir content;
    eng::GameObject* canvasObject = nullptr;
    game::CanvasManager* canvas = nullptr;
};

}  // namespace screen_test
