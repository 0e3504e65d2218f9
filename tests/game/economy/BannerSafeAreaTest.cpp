// While the banner strip shows, the screens' controls keep above it, so a tap
// meant for the shop button or the food bowl never lands on the advert.
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "game/economy/EconomyFixture.h"
#include "game/ui/BannerSafeArea.h"

using namespace eng;

namespace {

class BannerSafeAreaTest : public econ_test::EconomyTest {};

TEST_F(BannerSafeAreaTest, ScreensEndAboveTheBannerWhileItShowsAndComeBackDownAfter) {
    auto* safe = canvas->gameObject().AddComponent<game::BannerSafeArea>();
    std::string error;
    GameObject* room = Assets::InstantiateLayout("UI/GamePlayUI", &screens->UILayerParents[0]->transform(), &error);
    ASSERT_NE(room, nullptr) << error;
    const char* controls[] = {"ShopBtn", "ClubBtn", "Food", "HomeBtn"};
    // Finds the bottom edge of the lowest control. Canvas y grows downwards here, so the lowest
    // edge is the largest value: a control centred at 1700 and 200 high ends at 1800.
    auto lowestEdge = [&] {
        float lowest = 0;
        for (const char* name : controls) {
            GameObject* node = &room->transform().Find(name)->gameObject();
            const float centre = EventSystem::ScreenPointOf(*node).canvas.y;
            lowest = std::max(lowest, centre + node->GetComponent<RectTransform>()->sizeDelta().y / 2);
        }
        return lowest;
    };
    // A frame passes before each measurement so that the layout can follow the banner's state.
    Frames(1);
    const float without = lowestEdge();
    // Guards the test itself: if no control reached into the strip's area to begin with, the later
    // check would pass without anything having moved.
    EXPECT_GT(without, 1920 - safe->bannerHeight) << "without a banner the bottom controls use the bottom of the screen";

    ads->ShowBanner();
    Frames(1);
    EXPECT_LE(lowestEdge(), 1920 - safe->bannerHeight) << "above the strip";
    // Together with the check above, this rules out controls that clear the strip by being moved
    // too far.
    EXPECT_NEAR(lowestEdge(), without - safe->bannerHeight, 0.5f) << "moved up by the strip, nothing else";

    ads->HideBanner();
    Frames(1);
    EXPECT_NEAR(lowestEdge(), without, 0.5f);
}

}  // namespace
