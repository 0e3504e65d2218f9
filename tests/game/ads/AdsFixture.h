#pragma once
// Advertising over the simulated network, the way the game runs it: the
// shipped settings, a headless screen with the event system, a data folder
// of the test's own, the virtual wall clock, and one recorder that keeps
// analytics and attribution events in the order they were sent. Time only
// passes in frames of 1/60 s.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/AppServices.h"
#include "engine/canvas/EventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/TempDir.h"
#include "engine/render/Renderer.h"
#include "game/GameModule.h"
#include "game/data/DynamicDataManager.h"
#include "game/platform/AnalyticsBackend.h"
#include "game/platform/FirebaseRemoteData.h"
#include "game/platform/HandleAppsflyer.h"
#include "game/platform/HandleFireBase.h"
#include "game/platform/MAX_Manager.h"
#include "game/platform/SimulatedAdNetwork.h"
#include "support/EngineTest.h"

namespace ads_test {

using game::AdFormat;

// Analytics events by name, attribution events by name (they all start with
// "af_"), in one sequence.
class RecordingBackend : public game::AnalyticsBackend {
public:
    struct Sent {
        std::string name;
        std::vector<game::AnalyticsParameter> params;
    };
    std::vector<Sent> sent;

    void CheckDependencies(StatusCallback done) override {
        eng::MainQueue::Post([done] { done(game::DependencyStatus::Available); });
    }
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void LogEvent(const std::string& name, const std::vector<game::AnalyticsParameter>& params) override {
        sent.push_back({name, params});
    }
    void SendAttributionEvent(const std::string& name, const std::map<std::string, std::string>&) override {
        sent.push_back({name, {}});
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Sent& s : sent) names.push_back(s.name);
        return names;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const Sent& s : sent) n += s.name == name;
        return n;
    }
};

// One step of the network as the event stream shows it.
struct Activity {
    AdFormat format;
    std::string action;
    double gameTime;
    double wallTime;
};

class AdsTest : public testing_support::EngineTest {
protected:
    static constexpr double kClockStart = 1767268800;  // 2026-01-01T12:00:00Z
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        EngineTest::SetUp();
        game::RegisterGameModule();
        eng::LaunchOptions options;
        options.headless = true;
        options.dataDir = data.path();
        eng::AppServices::Init(options);
        game::DynamicDataManager::OpenDataFolder(data.path());
        eng::WallClock::SetVirtual(kClockStart);
        game::FirebaseRemoteData::ResetToBuiltIn();
        game::AnalyticsBackend::SetShared(backend);
        ASSERT_TRUE(eng::Renderer::Init({.headless = true, .width = 540, .height = 960}));
        eng::EventSystem::Init();
        game::SimulatedAdNetwork::ResetShared();
        network().onActivity().Add([this](AdFormat f, const std::string& action) {
            activity.push_back({f, action, eng::Time::timeAsDouble(), eng::WallClock::Now()});
        });
        auto* services = eng::GameObject::Create("Services");
        services->AddComponent<game::HandleFireBase>();
        services->AddComponent<game::HandleAppsflyer>();
    }
    void TearDown() override {
        eng::World::Reset();
        game::SimulatedAdNetwork::ResetShared();
        eng::EventSystem::Shutdown();
        eng::Renderer::Shutdown();
        game::AnalyticsBackend::SetShared(nullptr);
        game::FirebaseRemoteData::ResetToBuiltIn();
        eng::WallClock::SetReal();
        game::DynamicDataManager::CloseDataFolder();
        eng::AppServices::Shutdown();
        EngineTest::TearDown();
    }

    static game::SimulatedAdNetwork& network() { return game::SimulatedAdNetwork::Shared(); }

    // Every format fills at once unless a test says otherwise.
    static void AnswerEveryLoadAtOnce(float fill = 1) {
        for (AdFormat f : game::kAdFormats) {
            network().settings(f).fillRate = fill;
            network().settings(f).latencySeconds = 0;
        }
    }

    // The advertising component, counted in on its first frame.
    game::MAX_Manager* MakeManager() {
        auto* object = eng::GameObject::Create("Ads");
        auto* manager = object->AddComponent<game::MAX_Manager>();
        Frames(1);
        return manager;
    }
    // Init as the start-up chain runs it (twice), then time for every first load.
    game::MAX_Manager* StartAdverts() {
        game::MAX_Manager* manager = MakeManager();
        manager->Init();
        manager->Init();
        Seconds(2);
        return manager;
    }

    // Frames until holds() (checked after each); false after limit seconds.
    static bool StepUntil(const std::function<bool()>& holds, double limitSeconds = 300) {
        for (int i = 0; i < static_cast<int>(limitSeconds * 60); ++i) {
            Frames(1);
            if (holds()) return true;
        }
        return false;
    }
    int ActivityCount(AdFormat format, const std::string& action) const {
        int n = 0;
        for (const Activity& a : activity) n += a.format == format && a.action == action;
        return n;
    }
    const Activity* LastActivity(AdFormat format, const std::string& action) const {
        for (auto it = activity.rbegin(); it != activity.rend(); ++it)
            if (it->format == format && it->action == action) return &*it;
        return nullptr;
    }

    // A tap where a finger on the node would land (down, then up two frames later).
    static void Tap(const eng::GameObject& node) {
        eng::Vec2 at = eng::EventSystem::ScreenPointOf(node).canvas;
        eng::Input::InjectTouch(0, eng::TouchPhase::Began, at);
        Frames(2);
        eng::Input::InjectTouch(0, eng::TouchPhase::Ended, at);
        Frames(1);
    }

    TempDir data;
    std::shared_ptr<RecordingBackend> backend = std::make_shared<RecordingBackend>();
    std::vector<Activity> activity;
};

}  // namespace ads_test
