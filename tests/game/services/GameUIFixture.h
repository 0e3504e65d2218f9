#pragma once
// The home scene's pieces that screens lean on, over a headless canvas: the
// baked atlas, the game's components, the progress store in a fresh folder
// and the cross-screen slots. Content is built from the real prefabs.
//
// The atlas is read once per test program (its pixels outlive the renderer);
// clearing and reloading it for every test would dominate the suite's time.
#include <string>

#include "engine/app/EngineModules.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/platform/TempDir.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/GameModule.h"
#include "game/audio/AudioManager.h"
#include "game/data/DynamicDataManager.h"
#include "game/services/UIManager.h"
#include "support/EngineTest.h"

namespace testing_support {

class GameUITest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(eng::Renderer::Init({.headless = true, .width = 540, .height = 960}));
        if (!eng::Atlas::FindSprite("ui/hand")) {
            ASSERT_TRUE(eng::Atlas::LoadDefault());
        }
        eng::EventSystem::Init();
        game::RegisterGameModule();
        camera = eng::GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
        camera->transform().SetPosition({0, 0, -10});
        canvas = eng::GameObject::Create("Canvas")->AddComponent<eng::Canvas>();
        game::DynamicDataManager::OpenDataFolder(dir.path());
        data = eng::GameObject::Create("DynamicDataManager")->AddComponent<game::DynamicDataManager>();
        data->LoadData();
        ui = eng::GameObject::Create("UIManager")->AddComponent<game::UIManager>();
    }
    void TearDown() override {
        eng::EventSystem::Shutdown();
        EngineTest::TearDown();
        if (audio) eng::AudioDevice::Shutdown();
        eng::Renderer::Shutdown();
        game::DynamicDataManager::OnPrefChanged.Clear();
        game::DynamicDataManager::OnBalanceChanged.Clear();
        game::DynamicDataManager::CloseDataFolder();
    }

    eng::Transform* root() const { return &canvas->transform(); }

    // The sound manager on the null device, with the shipped clip list.
    void AddAudio() {
        eng::AudioDevice::Init(true);
        audio = eng::GameObject::Create("AudioManager")->AddComponent<game::AudioManager>();
        audio->SFXSource = eng::GameObject::Create("SFXSource", &audio->transform())->AddComponent<eng::AudioSource>();
        for (int i = 0; i < game::AudioManager::kMinSoundEffects; ++i)
            audio->SFXClip.push_back({eng::AssetKind::Clip, "sfx_" + std::to_string(i)});
    }
    // Effects of that index sounding now.
    int Sounding(int sfx) const {
        int n = 0;
        for (eng::AudioSource* s : audio->listAudioSourceSFX)
            n += s->isPlaying() && s->clip.name == "sfx_" + std::to_string(sfx) ? 1 : 0;
        return n;
    }

    // A copy of "prefab:<path>" under parent (the canvas by default).
    eng::GameObject* Make(const std::string& prefab, eng::Transform* parent = nullptr) {
        std::string error;
        eng::GameObject* o = eng::Assets::InstantiateLayout("prefab:" + prefab, parent ? parent : root(), &error);
        EXPECT_NE(o, nullptr) << error;
        return o;
    }
    template <class T>
    T* MakeWith(const std::string& prefab, eng::Transform* parent = nullptr) {
        eng::GameObject* o = Make(prefab, parent);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // A box centred at a canvas point (y down, as taps), under parent or the canvas.
    eng::Image* Box(const char* name, eng::Vec2 centre, eng::Vec2 size, eng::Transform* parent = nullptr) {
        eng::GameObject* o = eng::GameObject::Create(name, parent ? parent : root());
        auto* rt = o->AddComponent<eng::RectTransform>();
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition({centre.x, -centre.y});
        return o->AddComponent<eng::Image>();
    }
    // Down, then up two frames later, as the script's tap.
    static void Tap(eng::Vec2 canvasPoint, int finger = 0) {
        eng::Input::InjectTouch(finger, eng::TouchPhase::Began, canvasPoint);
        Frames(2);
        eng::Input::InjectTouch(finger, eng::TouchPhase::Ended, canvasPoint);
        Frames(1);
    }
    // Where a finger would tap the node.
    static eng::Vec2 PointOf(const eng::GameObject& node) { return eng::EventSystem::ScreenPointOf(node).canvas; }

    static void ExpectNear(eng::Vec3 a, eng::Vec3 b, float tolerance = 1e-3f) {
        EXPECT_NEAR(a.x, b.x, tolerance);
        EXPECT_NEAR(a.y, b.y, tolerance);
        EXPECT_NEAR(a.z, b.z, tolerance);
    }

    TempDir dir;
    eng::Camera* camera = nullptr;
    eng::Canvas* canvas = nullptr;
    game::DynamicDataManager* data = nullptr;
    game::UIManager* ui = nullptr;
    game::AudioManager* audio = nullptr;
};

}  // namespace testing_support
