// The decoration bubble beside an overlay button steps aside for the room:
// it pops out while a pet's face or a speech bubble lies under it, and back in
// once they have gone, without blinking on the edge.
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "game/services/SideBubble.h"
#include "game/world/BubbleLayout.h"
#include "game/world/RoomFixture.h"

using namespace eng;
using game::BubbleLayout;
using game::Character;
using game::SideBubble;

namespace {

WorldRect Grown(const WorldRect& r, float by) { return {r.xMin - by, r.yMin - by, r.xMax + by, r.yMax + by}; }
Vec2 Centre(const WorldRect& r) { return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2}; }

class SideBubbleTest : public room_test::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        data->staticGameData.actionIdleRate = 100;  // pets stay where they are put
        manager->MapExpansion(std::vector<float>{-12, 12});  // a room wider than the screen
        // Beside a button on the right of the screen, over the floor.
        auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        GameObject* place = GameObject::Create("BubbleClub", &canvas->transform());
        rect = place->AddComponent<RectTransform>();
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetSizeDelta({92, 84});
        GameObject* picture = GameObject::Create("Picture", &place->transform());
        auto* pr = picture->AddComponent<RectTransform>();
        pr->SetAnchors({0, 0}, {1, 1});
        pr->SetSizeDelta({0, 0});
        picture->AddComponent<Image>();
        bubble = place->AddComponent<SideBubble>();
        bubble->picture = picture;
        MoveTo({0, 0});
    }
    // The bubble's place, centred on a point in the room.
    void MoveTo(Vec2 world) {
        const Vec2 c = CanvasOf({world.x, world.y, 0});
        rect->SetAnchoredPosition({c.x, -c.y});
        Frames(1);  // the canvas is laid out over the camera
    }
    WorldRect Place() const {
        Vec2 c[4];
        rect->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x, c[2].y};
    }
    float Scale() const { return bubble->picture->transform().localScale().x; }
    // A pet standing on the floor to the right, held in one pose so its face stays where it is.
    Character* StillPet() {
        Character* pet = AddPet({3, -7});
        pet->anim->timeScale = 0;
        return pet;
    }

    RectTransform* rect = nullptr;
    SideBubble* bubble = nullptr;
};

TEST_F(SideBubbleTest, ItPopsOutOnlyForAFaceOrASpeechBubbleUnderIt) {
    enum class Under { Face, Legs, BesideTheFace, SpeechBubble };
    struct Case {
        const char* what;
        Under under;
        bool out;
    };
    const Case cases[] = {
        {"a face under it", Under::Face, true},
        {"only a pet's legs under it", Under::Legs, false},
        {"a face beside it", Under::BesideTheFace, false},
        {"a speech bubble under it", Under::SpeechBubble, true},
    };
    for (const Case& c : cases) {
        MoveTo({-3, 6});  // up on the wall, clear of everything
        for (Character* pet : roster->listCharacter) GameObject::Destroy(&pet->gameObject());
        roster->listCharacter.clear();
        Frames(30);
        ASSERT_FALSE(bubble->IsOut()) << c.what;
        ASSERT_NEAR(Scale(), 1, 1e-3) << c.what;

        Character* pet = StillPet();
        if (c.under == Under::SpeechBubble) pet->CallSpeaking(false, &data->serviceData.EmojiList[0]);
        Seconds(1);  // a speech bubble pops in and settles over its pet
        const WorldRect body = BubbleLayout::Body(*pet), face = BubbleLayout::Face(body);
        const float half = (Place().yMax - Place().yMin) / 2;
        switch (c.under) {
            case Under::Face: MoveTo(Centre(face)); break;
            case Under::Legs: MoveTo({Centre(body).x, body.yMin + half}); break;
            case Under::BesideTheFace: MoveTo({face.xMax + 1, Centre(face).y}); break;
            case Under::SpeechBubble: {
                const WorldRect box = pet->speakingBox->Box();
                ASSERT_GT(box.yMin, face.yMax) << "the bubble over the head";
                MoveTo({Centre(box).x, box.yMax - half});
                ASSERT_FALSE(Place().Overlaps(face));
                break;
            }
        }
        Frames(1);
        EXPECT_EQ(bubble->IsOut(), c.out) << c.what;
        Seconds(SideBubble::kOutSeconds + 0.05f);
        EXPECT_NEAR(Scale(), c.out ? 0 : 1, 1e-3) << c.what;
    }
}

TEST_F(SideBubbleTest, ItPopsBackOnceTheFaceIsWellClearAndNotBeforeWithoutJumping) {
    Character* pet = StillPet();
    Frames(1);
    const WorldRect face = BubbleLayout::Face(BubbleLayout::Body(*pet));
    MoveTo(Centre(face));
    ASSERT_TRUE(bubble->IsOut());
    Frames(3);
    EXPECT_GT(Scale(), 0.05f) << "on its way out, not gone at once";
    Seconds(SideBubble::kOutSeconds);
    EXPECT_NEAR(Scale(), 0, 1e-3);

    // Just above the face, within the margin: still out.
    const float half = (Place().yMax - Place().yMin) / 2;
    MoveTo({Centre(face).x, face.yMax + half + SideBubble::kClearMargin / 3});
    ASSERT_FALSE(Place().Overlaps(face));
    ASSERT_TRUE(Grown(Place(), SideBubble::kClearMargin).Overlaps(face));
    Seconds(1);
    EXPECT_TRUE(bubble->IsOut()) << "a face lingering on the edge does not make it blink";

    MoveTo({Centre(face).x, face.yMax + half + SideBubble::kClearMargin * 2});
    Frames(2);
    EXPECT_FALSE(bubble->IsOut());
    EXPECT_LT(Scale(), 0.95f) << "on its way back, not there at once";
    Seconds(SideBubble::kInSeconds);
    EXPECT_NEAR(Scale(), 1, 1e-3);
}

}  // namespace
