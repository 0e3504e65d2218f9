#include <algorithm>
#include <functional>
#include <optional>

#include "engine/app/AppServices.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/TempDir.h"
#include "game/GameModule.h"
#include "game/app/GameManager.h"
#include "game/app/LoadingUI.h"
#include "game/data/DynamicDataManager.h"
#include "game/platform/AdsManager.h"
#include "game/platform/AnalyticsBackend.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/StaticClass.h"
#include "support/EngineTest.h"

using namespace eng;
using game::CanvasManager;
using game::StaticClass;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The real scenes and screens from the build's content, on a data folder of
// the test's own, online.
class StartupChainTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::RegisterGameModule();
        LaunchOptions options;
        options.headless = true;
        options.dataDir = data.path();
        AppServices::Init(options);
        game::DynamicDataManager::OpenDataFolder(data.path());
    }
    void TearDown() override {
        EngineTest::TearDown();
        game::AnalyticsBackend::SetShared(nullptr);
        game::DynamicDataManager::CloseDataFolder();
        AppServices::Shutdown();
    }

    // A fresh process on the same data folder.
    void Launch() {
        World::Reset();
        Tweens::KillAll();
        Loop::Reset();
        ASSERT_NE(SceneManager::LoadSceneAdditive("Idle"), nullptr);
    }
    // Game seconds since the launch at the first frame the condition holds; nothing after limit seconds.
    static std::optional<double> TimeWhen(const std::function<bool()>& holds, double limit = 20) {
        while (Time::timeAsDouble() < limit) {
            Frames(1);
            if (holds()) return Time::timeAsDouble();
        }
        return std::nullopt;
    }
    static Image* LoadingBar() {
        GameObject* fill = GameObject::Find("LoadingCanvas/Bar/Track/Fill");
        return fill ? fill->GetComponent<Image>() : nullptr;
    }
    static float BarFill() {
        Image* bar = LoadingBar();
        return bar ? bar->fillAmount : -1;
    }

    TempDir data;
};

TEST_F(StartupChainTest, LoadingBarIsSlowerOnTheSecondLaunchOnly) {
    struct Case {
        int earlierLaunches;
        double at07, at1;  // game seconds after the launch
    };
    // Loading comes in at 1.5 s and starts its bar 0.5 s later: 0.2 after 0.5 s,
    // then 0.7 and 1 after the two phases (1 s and 2 s, or 2 s and 3 s).
    const Case launches[] = {{0, 3.5, 5.5}, {1, 4.5, 7.5}, {2, 3.5, 5.5}};
    for (const Case& c : launches) {
        SCOPED_TRACE(c.earlierLaunches);
        Launch();
        auto loading = TimeWhen([] { return SceneManager::GetSceneByName("Loading") != nullptr; });
        ASSERT_TRUE(loading);
        EXPECT_NEAR(*loading, 1.5, 1.5 * kFrame);
        EXPECT_EQ(game::AdsManager::Instance()->OpenGameCount(), c.earlierLaunches);
        auto at07 = TimeWhen([] { return BarFill() >= 0.7f - 1e-6f; });
        ASSERT_TRUE(at07);
        EXPECT_NEAR(*at07, c.at07, 1.5 * kFrame);
        auto at1 = TimeWhen([] { return BarFill() >= 1.0f - 1e-6f; });
        ASSERT_TRUE(at1);
        EXPECT_NEAR(*at1, c.at1, 1.5 * kFrame);
        // "Home" loaded long before; the start-up scenes go 0.2 s after the bar is full.
        EXPECT_NE(SceneManager::GetSceneByName("Home"), nullptr);
        auto gone = TimeWhen([] { return SceneManager::GetSceneByName("Idle") == nullptr; });
        ASSERT_TRUE(gone);
        EXPECT_NEAR(*gone, c.at1 + 0.2, 2.5 * kFrame);
        EXPECT_EQ(SceneManager::GetSceneByName("Loading"), nullptr);
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Home");
    }
}

// The loading scene and the home scene's loading screen read as one screen:
// the same logo and bar in the same place, the scene fading out over the
// screen rather than cutting to it, and one bar that only ever grows.
TEST_F(StartupChainTest, LoadingShowsOneBarThatNeverGoesBack) {
    Launch();
    auto screenObject = [](const char* path) -> GameObject* {
        CanvasManager* canvas = CanvasManager::Ins();
        if (!canvas || !canvas->IsScreenActive(StaticClass::LoadingUI)) return nullptr;
        Transform* t = canvas->LoadedScreen(StaticClass::LoadingUI)->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    };
    auto shown = [](GameObject* fill) { return fill->GetComponent<RectTransform>()->anchorMax().x; };
    auto sameRect = [](GameObject* a, GameObject* b) {
        Vec2 ca[4], cb[4];
        a->GetComponent<RectTransform>()->GetWorldCorners(ca);
        b->GetComponent<RectTransform>()->GetWorldCorners(cb);
        for (int i = 0; i < 4; ++i)
            if ((ca[i] - cb[i]).Length() > 1e-3f) return false;
        return true;
    };
    float last = 0;
    bool sawBoth = false, sawScreenAlone = false;
    float sceneAlphaAtEnd = 1;
    while (Time::timeAsDouble() < 20 && !(CanvasManager::Ins() && CanvasManager::Ins()->IsScreenActive(StaticClass::HomeUI))) {
        Frames(1);
        GameObject* sceneFill = GameObject::Find("LoadingCanvas/Bar/Track/Fill");
        GameObject* screenFill = screenObject("Bar/Track/Fill");
        if (sceneFill && screenFill) {
            if (!sawBoth) {
                EXPECT_TRUE(sameRect(GameObject::Find("LoadingCanvas/Logo"), screenObject("Logo")));
                EXPECT_TRUE(sameRect(GameObject::Find("LoadingCanvas/Bar"), screenObject("Bar")));
                // Nothing of the first scene lies between the two.
                GameObject* idle = GameObject::Find("IdleCanvas");
                EXPECT_TRUE(!idle || !idle->activeInHierarchy());
            }
            sawBoth = true;
            sceneAlphaAtEnd = GameObject::Find("LoadingCanvas/Background")->GetComponent<Image>()->color.a;
        }
        if (!sceneFill && screenFill) sawScreenAlone = true;
        // The bar on top is the one seen.
        GameObject* seen = sceneFill ? sceneFill : screenFill;
        if (!seen) continue;
        const float now = shown(seen);
        EXPECT_GE(now, last - 1e-5f) << "at " << Time::timeAsDouble() << " s";
        last = std::max(last, now);
    }
    EXPECT_TRUE(sawBoth);
    EXPECT_TRUE(sawScreenAlone);
    EXPECT_LT(sceneAlphaAtEnd, 0.2f) << "the scene fades out before it goes";
    EXPECT_GT(last, 0.97f);
}

TEST_F(StartupChainTest, HomeScreenOpensLoadingTimeAfterTheLoadingScreen) {
    Launch();
    auto opened = TimeWhen([] { return CanvasManager::Ins() && CanvasManager::Ins()->IsScreenActive(StaticClass::LoadingUI); });
    ASSERT_TRUE(opened);
    auto* screen = dynamic_cast<game::LoadingUI*>(CanvasManager::Ins()->LoadedScreen(StaticClass::LoadingUI));
    ASSERT_NE(screen, nullptr);
    const double loadingTime = screen->loadingTime;
    ASSERT_GT(loadingTime, 0);

    // Half way the data wait starts; the room is populated well before the end.
    auto populated = TimeWhen([] { return game::GameManager::Ins()->isDataLoaded; });
    ASSERT_TRUE(populated);
    EXPECT_GT(*populated, *opened + loadingTime / 2);
    EXPECT_LT(*populated, *opened + loadingTime / 2 + 0.5);

    // When the bar is full the home screen is asked for (its asset may not exist yet)
    // and the loading screen closes.
    auto asked = TimeWhen([&] {
        return CanvasManager::Ins()->IsScreenActive(StaticClass::HomeUI) || log.Contains("ui/HomeUI.json");
    });
    ASSERT_TRUE(asked);
    EXPECT_NEAR(*asked, *opened + loadingTime, 1.5 * kFrame);
    EXPECT_FALSE(CanvasManager::Ins()->IsScreenActive(StaticClass::LoadingUI));
    // The home screen runs tweens of its own; none may be linked to the loading screen.
    int left = 0;
    std::function<void(eng::Transform&)> count = [&](eng::Transform& t) {
        left += Tweens::KillTweensOf(t.gameObject().handle());
        for (eng::Transform* child : t.children()) count(*child);
    };
    count(screen->transform());
    EXPECT_EQ(left, 0) << "a closed loading screen leaves nothing running";
}

TEST_F(StartupChainTest, GoingOfflineDuringStartUpHoldsTheLoadingScreen) {
    Launch();
    auto opened = TimeWhen([] { return CanvasManager::Ins() && CanvasManager::Ins()->IsScreenActive(StaticClass::LoadingUI); });
    ASSERT_TRUE(opened);
    AppServices::reachability().SetForced(false);
    Frames(1);
    EXPECT_TRUE(CanvasManager::Ins()->IsScreenActive(StaticClass::InternetPopup));
    // The loading scene is still up, frozen too: the popup must draw above it.
    GameObject* splash = GameObject::Find("LoadingCanvas");
    ASSERT_NE(splash, nullptr);
    GameObject& popup = CanvasManager::Ins()->LoadedScreen(StaticClass::InternetPopup)->gameObject();
    ASSERT_NE(Canvas::Of(popup), nullptr);
    EXPECT_GT(Canvas::Of(popup)->screenOrder(), Canvas::Of(*splash)->screenOrder());
    Seconds(30);
    EXPECT_TRUE(CanvasManager::Ins()->IsScreenActive(StaticClass::LoadingUI)) << "game time stood still";
    AppServices::reachability().SetForced(true);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    Seconds(0.45);  // it slides out
    EXPECT_FALSE(CanvasManager::Ins()->IsScreenActive(StaticClass::InternetPopup));
}

}  // namespace
