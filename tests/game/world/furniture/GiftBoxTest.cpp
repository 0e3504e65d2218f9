/*
 * Follows a gift box from CreateBox to the delivery of its pet, on game time advanced by hand.
 * Creating the box closes the open screens and raises a shield whose background button takes the
 * taps, while the camera travels to the box. Arrival starts the opening, and its end runs the
 * delivery callback, lowers the shield and brings the game screen back. The tests cover a long
 * flight with taps, a box already at the camera, and a box that has no opening animation.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/AppServices.h"
#include "engine/canvas/Button.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "game/app/GameManager.h"
#include "game/platform/HandleFireBase.h"
#include "game/platform/PlatformTestSupport.h"
#include "game/ui/PoolController.h"
#include "game/ui/ScreenFixture.h"
#include "game/ui/StaticClass.h"
#include "game/ui/TransitionGUI.h"
#include "game/world/GiftBox.h"
#include "game/world/ParticleEffect.h"

using namespace eng;
using game::GameManager;
using game::GiftBox;
using game::StaticClass;

namespace {

class GiftBoxTest : public screen_test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        AppServices::reachability().SetForced(true);
        // Nothing is drawn here: sprite names pass without reading the atlas.
        Assets::SetResolver(AssetKind::Sprite, [](const std::string&) { return true; });
        game::AnalyticsBackend::SetShared(analytics);
        for (const char* prefab : {"PetBox", "ParticleEffect"}) {
            std::filesystem::create_directories(content / "prefabs/world");
            std::filesystem::copy_file(std::string(PH_SOURCE_DIR) + "/content/prefabs/world/" + prefab + ".json",
                                       content / ("prefabs/world/" + std::string(prefab) + ".json"));
        }
        WriteScreen(StaticClass::GamePlayUI, "Menu");
        WriteScreen(StaticClass::ClubPopup, "Popup");
        WriteScreen(StaticClass::LoadingUI, "Menu");

        GameObject* overlay = GameObject::Create("TransitionGUI", &canvasObject->transform());
        shield = overlay->AddComponent<game::TransitionGUI>();
        shield->Img = GameObject::Create("Img", &overlay->transform());
        shield->BackGroundBtn = GameObject::Create("Background", &overlay->transform())->AddComponent<Button>();

        GameObject* managers = GameObject::Create("Managers");
        // The object stays inactive while its components are added and wired, and is switched on
        // only when the camera, the map and the particle template are all set.
        managers->SetActive(false);
        managers->AddComponent<game::HandleFireBase>();
        pool = managers->AddComponent<game::PoolController>();
        pool->particleEffectTemplate = {AssetKind::Prefab, "world/ParticleEffect"};
        game = managers->AddComponent<GameManager>();
        game->Cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
        game->Cam->transform().SetPosition({0, 0, -10});
        game->Map = GameObject::Create("Map");
        managers->SetActive(true);
        Frames(1);
        Open(StaticClass::GamePlayUI);
        Open(StaticClass::ClubPopup);
    }
    // The forced reachability and the shared analytics backend are reached through static calls
    // and would outlast this fixture, so both are put back here.
    void TearDown() override {
        AppServices::reachability().SetForced(std::nullopt);
        game::AnalyticsBackend::SetShared(nullptr);
        ScreenFixture::TearDown();
    }
    int Clicks() const {
        int n = 0;
        for (auto& e : analytics->events) n += e.name == "click_gift";
        return n;
    }
    // Reads the animation on track 0. The result is empty when the skeleton has no state or
    // nothing plays on that track, so a comparison fails instead of crashing.
    std::string BodyAnimation(GiftBox* box) const {
        TrackEntry* entry = box->anim->state() ? box->anim->state()->Current(0) : nullptr;
        return entry ? entry->GetAnimation().Name() : "";
    }

    std::shared_ptr<platform_test::CaptureBackend> analytics = std::make_shared<platform_test::CaptureBackend>();
    game::TransitionGUI* shield = nullptr;
    game::PoolController* pool = nullptr;
    GameManager* game = nullptr;
};

}  // namespace

TEST_F(GiftBoxTest, TapsWhileTheCameraFliesSquashTheBoxButItOpensOnlyOnArrival) {
    int delivered = 0;
    // The box stands 12 units to the side of the camera, which starts at x = 0. That leaves a
    // flight long enough for several taps.
    game->CreateBox({12, -7.25f, 0}, [&] { ++delivered; }, {AssetKind::Prefab, "world/PetBox"},
                    StaticClass::ClubPopup);
    GiftBox* box = game->curGiftBox;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->transform().parent(), &game->Map->transform());
    EXPECT_FALSE(canvas->IsScreenActive(StaticClass::ClubPopup));
    EXPECT_FALSE(canvas->IsScreenActive(StaticClass::GamePlayUI));
    EXPECT_TRUE(shield->gameObject().activeSelf());
    ASSERT_NE(box->par, nullptr);

    Seconds(0.35);
    EXPECT_FLOAT_EQ(box->transform().localScale().x, 1) << "popped up in 0.3 s";
    EXPECT_EQ(BodyAnimation(box), StaticClass::idle_giftbox);

    // The camera needs 12 / 6 = 2 s; three taps on the way.
    Transform& visual = box->trans->transform();
    // Each round lasts 0.08 + 0.45 = 0.53 s, so the third ends at 0.35 + 1.59 = 1.94 s, just
    // before the camera arrives. Longer waits here would let the box open inside the loop.
    for (int tap = 1; tap <= 3; ++tap) {
        shield->BackGroundBtn->onClick.Invoke();
        // A moment early in the 0.5 s squash, when the box is wider and lower than normal. The
        // next wait passes its end, so each tap starts from the normal shape.
        Seconds(0.08);
        EXPECT_GT(visual.localScale().x, 1.05f) << "squashed wide first, tap " << tap;
        EXPECT_LT(visual.localScale().y, 0.95f);
        EXPECT_EQ(Clicks(), tap);
        Seconds(0.45);
        EXPECT_FLOAT_EQ(visual.localScale().x, 1) << "back to its shape after 0.5 s";
        EXPECT_EQ(BodyAnimation(box), StaticClass::idle_giftbox) << "a tap never opens it";
    }
    EXPECT_LT(Time::timeAsDouble(), 2);
    EXPECT_EQ(delivered, 0);

    // The time left of the 2 s flight plus a margin: 2 - 0.35 - 1.59 + 0.05 = 0.11 s. The box has
    // then just begun to open.
    Seconds(2 - 0.35 - 3 * 0.53 + 0.05);
    EXPECT_FLOAT_EQ(game->Cam->transform().position().x, 12);
    EXPECT_EQ(BodyAnimation(box), StaticClass::opent_giftbox);
    EXPECT_EQ(delivered, 0) << "the pet comes out when the box has opened";
    // The opening takes up to about a second, and the callback is due only at its end. That is why
    // the count was still 0 just after arrival.
    Seconds(1.05);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(game->curGiftBox, nullptr);
    // The box is switched off but its object is still there, which lets the test go on reading its
    // particle effect below.
    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_FALSE(shield->gameObject().activeSelf());
    ASSERT_TRUE(canvas->IsScreenActive(StaticClass::GamePlayUI));
    auto* overlay = dynamic_cast<screen_test::CountingScreen*>(canvas->LoadedScreen(StaticClass::GamePlayUI));
    // The screen must have been reopened with exactly these three arguments. The count is asserted
    // first because the lines below unbox them by index.
    ASSERT_EQ(overlay->lastArgs.size(), 3u);
    EXPECT_EQ(*Unbox<bool>(overlay->lastArgs, 0), false);
    EXPECT_EQ(*Unbox<bool>(overlay->lastArgs, 1), false);
    EXPECT_FLOAT_EQ(*Unbox<float>(overlay->lastArgs, 2), 0.1f);
    EXPECT_TRUE(box->par->particle->isPlaying()) << "the burst plays as it opens";
    EXPECT_FLOAT_EQ(box->par->transform().position().x, 12);

    // Invoke calls the button's listeners directly, even with the shield switched off. The tap
    // must be ignored because curGiftBox is null, so the count stays at 3.
    shield->BackGroundBtn->onClick.Invoke();
    EXPECT_EQ(Clicks(), 3) << "no box waits any more";
}

// Box and camera share x = 0, so there is no flight and two frames are enough for the opening to
// start. The difference in height, -7.25 against 0, adds no travel time.
TEST_F(GiftBoxTest, ABoxAtTheCameraOpensAtOnce) {
    int delivered = 0;
    game->CreateBox({0, -7.25f, 0}, [&] { ++delivered; }, {AssetKind::Prefab, "world/PetBox"},
                    StaticClass::ClubPopup);
    GiftBox* box = game->curGiftBox;
    ASSERT_NE(box, nullptr);
    Frames(2);
    EXPECT_EQ(BodyAnimation(box), StaticClass::opent_giftbox);
    Seconds(1.05);
    EXPECT_EQ(delivered, 1);
}

TEST_F(GiftBoxTest, ABoxWithoutItsOpeningStillDeliversAndLowersTheShield) {
    // This prefab has a GiftBox component and nothing else, so there is no skeleton to play an
    // opening and no particle effect.
    std::ofstream(content / "prefabs/world/PlainBox.json") << R"({"components": [{"type": "GiftBox"}]})";
    Assets::ClearCache();
    int delivered = 0;
    game->CreateBox({3, -7.25f, 0}, [&] { ++delivered; }, {AssetKind::Prefab, "world/PlainBox"},
                    StaticClass::ClubPopup);
    // The flight takes 3 / 6 = 0.5 s. Delivery by 0.6 s shows that the missing opening is not
    // waited for, unlike the second or so that the full box needs.
    Seconds(0.6);
    EXPECT_EQ(delivered, 1);
    EXPECT_FALSE(shield->gameObject().activeSelf());
    EXPECT_TRUE(canvas->IsScreenActive(StaticClass::GamePlayUI));
}
