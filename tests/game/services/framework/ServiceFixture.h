#pragma once
// The home scene's pieces a care screen talks to, over the headless canvas of
// GameUITest: the screen manager, the step slots (a GameManager that does not
// run its start-up), the hint hand, analytics into a recorder, an advert
// manager that counts interstitials, and addresses that only get recorded.
// Screens come from their real layouts; fingers are injected as a player's.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/AppServices.h"
#include "engine/canvas/Button.h"
#include "engine/core/Time.h"
#include "game/app/GameManager.h"
#include "game/data/StaticDataManager.h"
#include "game/data/PetSkinSave.h"
#include "game/platform/AdsManager.h"
#include "game/platform/HandleFireBase.h"
#include "game/platform/PlatformTestSupport.h"
#include "game/audio/LoopingSound.h"
#include "game/services/DragToolUI.h"
#include "game/services/GameUIFixture.h"
#include "game/services/SuggestObject.h"
#include "game/ui/BaseUIMenu.h"
#include "game/ui/CanvasManager.h"

namespace service_test {

// Counts the interstitials asked for; every other advert call does nothing.
class CountingAds : public game::AdsManager {
public:
    int interstitials = 0;
    void ShowInterstitial(bool) override { ++interstitials; }
    void InitInterstitialCallback() override {}
    void LoadInterstitial() override {}
    void InitRewardedCallback() override {}
    void LoadRewarded() override {}
    void ShowRewarded(Callback, const std::string&, Callback) override {}
    void InitBannerCallback() override {}
    void LoadBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void InitAOACallback() override {}
    void LoadAOA() override {}
    void ShowAOA(Callback, bool) override {}
    void InitMRECCallback() override {}
    void LoadMREC() override {}
    void ShowMREC() override {}
    void HideMREC() override {}
};

class ServiceTest : public testing_support::GameUITest {
protected:
    void SetUp() override {
        GameUITest::SetUp();
        game::AnalyticsBackend::SetShared(analytics);
        eng::AppServices::urlOpener().SetHeadlessSink([this](const std::string& url) { opened.push_back(url); });
        eng::AppServices::settings().MergeFile(eng::Settings::ContentFile(), eng::Settings::Presence::Required);

        screens = canvas->gameObject().AddComponent<game::CanvasManager>();
        eng::GameObject* services = eng::GameObject::Create("Services");
        services->AddComponent<game::HandleFireBase>();
        ads = services->AddComponent<CountingAds>();
        // Only its step slots and camera: its start-up would open the loading screen.
        game = services->AddComponent<game::GameManager>();
        game->SetEnabled(false);
        game->Cam = camera;

        eng::GameObject* hint = &Box("SuggestObject", {540, 960}, {1080, 1920})->gameObject();
        eng::Image* layer = hint->GetComponent<eng::Image>();
        layer->raycastTarget = false;
        layer->color = {1, 1, 1, 0};  // only the hand shows
        eng::Image* hand = Box("Hand", {0, 0}, {140, 176}, &hint->transform());
        hand->sprite.Set("ui/hand");
        hand->raycastTarget = false;
        suggest = hint->AddComponent<game::SuggestObject>();
        suggest->hand = &hand->gameObject();
        Frames(1);
    }
    void TearDown() override {
        GameUITest::TearDown();
        game::AnalyticsBackend::SetShared(nullptr);
        eng::AppServices::Shutdown();
        eng::Time::SetTimeScale(1);
    }

    template <class T>
    T* Open(const char* id, const eng::BoxedArray& args, bool keep) {
        auto* screen = dynamic_cast<T*>(screens->OpenUI(id, args, game::CanvasManager::kInFront, keep));
        EXPECT_NE(screen, nullptr) << id;
        return screen;
    }

    // The shipped catalogues, loaded as the game loads them.
    game::StaticDataManager* LoadCatalogues() {
        auto* statics = eng::GameObject::Create("StaticDataManager")->AddComponent<game::StaticDataManager>();
        statics->StartCoroutine(statics->LoadData());
        for (int frame = 0; frame < 600 && !statics->IsDataLoaded; ++frame) Frames(1);
        return statics;
    }

    // The events sent under a name, each as its parameters' (name, text) pairs.
    std::vector<std::vector<std::pair<std::string, std::string>>> Sent(const std::string& name) const {
        std::vector<std::vector<std::pair<std::string, std::string>>> out;
        for (const auto& e : analytics->events) {
            if (e.name != name) continue;
            auto& params = out.emplace_back();
            for (const auto& p : e.params)
                if (const auto* text = std::get_if<std::string>(&p.value)) params.emplace_back(p.name, *text);
        }
        return out;
    }
    // The one parameter of the only event of that name, as a number.
    std::optional<double> OnlyValue(const std::string& name, const std::string& param) const {
        auto sent = Sent(name);
        if (sent.size() != 1 || sent[0].size() != 1 || sent[0][0].first != param) return std::nullopt;
        return std::stod(sent[0][0].second);
    }

    // A finger on a node, where a player would touch it, moved in a straight
    // line one step a frame; Release lifts it where it is.
    void Press(const eng::GameObject& node) { PressAt(PointOf(node)); }
    void PressAt(eng::Vec2 canvasPoint) {
        finger_ = canvasPoint;
        eng::Input::InjectTouch(0, eng::TouchPhase::Began, finger_);
        Frames(1);
    }
    void MoveTo(eng::Vec2 canvasPoint, float seconds) {
        const int steps = std::max(1, static_cast<int>(seconds * 60 + 0.5f));
        const eng::Vec2 from = finger_;
        for (int i = 1; i <= steps; ++i) {
            finger_ = from + (canvasPoint - from) * (static_cast<float>(i) / steps);
            eng::Input::InjectTouch(0, eng::TouchPhase::Moved, finger_);
            Frames(1);
        }
    }
    // One frame's move of at most `step` canvas units towards the point.
    void MoveStep(eng::Vec2 canvasPoint, float step) {
        eng::Vec2 d = canvasPoint - finger_;
        float length = d.Length();
        finger_ = length <= step ? canvasPoint : finger_ + d * (step / length);
        eng::Input::InjectTouch(0, eng::TouchPhase::Moved, finger_);
        Frames(1);
    }
    void Release() {
        eng::Input::InjectTouch(0, eng::TouchPhase::Ended, finger_);
        Frames(1);
    }
    // Down on the tool, across to the target's centre in 0.5 s, up.
    void DragOnto(const eng::GameObject& tool, const eng::GameObject& target) {
        Press(tool);
        MoveTo(PointOf(target), 0.5f);
        Release();
    }
    // Seconds until the tool is ready (or the bound runs out).
    static double WaitReady(const game::DragToolUI& tool, double bound) {
        double waited = 0;
        while (!tool.IsReady && waited < bound) {
            Frames(1);
            waited += 1.0 / 60;
        }
        return waited;
    }
    // Drags the tool towards the target's centre, a step a frame, until the
    // target takes it; hitTime is the game time of the drop. Then lifts the finger.
    void UseOn(game::DragToolUI& tool, const eng::GameObject& target) {
        WaitReady(tool, 30);
        ASSERT_TRUE(tool.IsReady);
        Press(tool.gameObject());
        const eng::Vec2 to = PointOf(target);
        for (int i = 0; i < 120 && tool.IsPicked; ++i) MoveStep(to, 24);
        ASSERT_FALSE(tool.IsPicked) << "the target never took the tool";
        // The finger is read at the start of a frame whose clock has already
        // moved on, and what the hit starts plays that whole frame: the drop
        // belongs to the frame's start.
        hitTime = eng::Time::timeAsDouble() - eng::Time::deltaTime();
        Release();
    }
    double SinceHit() const { return eng::Time::timeAsDouble() - hitTime; }
    void WaitSinceHit(double seconds) const {
        while (SinceHit() < seconds - 1e-6) Frames(1);
    }
    // The tool's looping action sound is on.
    static bool Heard(const game::DragToolUI& tool) {
        const auto* sound = tool.gameObject().GetComponent<game::LoopingSound>();
        return sound && sound->isPlaying;
    }

    // Down, then up two frames later, as a script's tap.
    void Click(const eng::GameObject& node) { TapAt(PointOf(node)); }
    void TapAt(eng::Vec2 canvasPoint) {
        PressAt(canvasPoint);
        Frames(1);
        Release();
    }
    void Click(const eng::Component& c) { Click(c.gameObject()); }

    std::shared_ptr<platform_test::CaptureBackend> analytics = std::make_shared<platform_test::CaptureBackend>();
    std::vector<std::string> opened;
    game::CanvasManager* screens = nullptr;
    CountingAds* ads = nullptr;
    game::GameManager* game = nullptr;
    game::SuggestObject* suggest = nullptr;
    const game::PetSkinSave cat{"cat", "hearts"};
    double hitTime = 0;

private:
    eng::Vec2 finger_{};
};

}  // namespace service_test
