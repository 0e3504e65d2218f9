#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/ui/StaticClass.h"
#include "game/world/RoomFixture.h"

using namespace eng;
using game::Character;
using game::ServiceType;
using game::SpeakingBox;

namespace {

class SpeakingBoxTest : public room_test::RoomFixture {
protected:
    SpeakingBox* Speak(Character* pet, const game::ServiceClass& row) {
        pet->CallSpeaking(true, &row);
        EXPECT_NE(pet->speakingBox, nullptr);
        return pet->speakingBox;
    }
    static std::string BubbleAnimation(SpeakingBox* box) { return TrackAnimation(box->anim, 0); }
    static float VisualScale(SpeakingBox* box) { return box->objectParent->transform().localScale().x; }
};

TEST_F(SpeakingBoxTest, CareServiceBubbleAlertsAtHalfLifeLeavesAtTheEndAndKeepsThePetStanding) {
    data->staticGameData.actionIdleRate = 0;  // left alone, the pet would walk
    Character* pet = AddPet({0, -7});
    SpeakingBox* box = Speak(pet, data->serviceData.ServiceList[0]);
    Vec3 standing = pet->transform().position();
    EXPECT_EQ(BodyAnimation(pet), game::StaticClass::idle);

    Frames(594);  // 9.9 s
    EXPECT_EQ(BubbleAnimation(box), SpeakingBox::kIdle);
    Frames(9);
    EXPECT_EQ(BubbleAnimation(box), SpeakingBox::kAlert);
    Frames(591);  // 19.9 s
    EXPECT_EQ(pet->speakingBox, box);
    EXPECT_TRUE(box->boxColl2D->enabled());
    EXPECT_EQ(pet->transform().position(), standing);
    EXPECT_EQ(BodyAnimation(pet), game::StaticClass::idle);

    Frames(9);  // 20.05 s: it starts to leave, and the pet is free of it at once
    EXPECT_EQ(pet->speakingBox, nullptr);
    EXPECT_FALSE(box->boxColl2D->enabled());
    EXPECT_TRUE(box->gameObject().activeSelf()) << "still scaling out";
    EXPECT_EQ(BodyAnimation(pet), game::StaticClass::walk) << "the pet goes on";
    Frames(33);
    EXPECT_FALSE(box->gameObject().activeSelf()) << "back in the pool";
    EXPECT_EQ(VisualScale(box), 0);
}

TEST_F(SpeakingBoxTest, MoodBubbleLivesFiveSecondsAndDoesNotStopThePet) {
    data->staticGameData.actionIdleRate = 0;
    Character* pet = AddPet({0, -7});
    Frames(2);
    SpeakingBox* box = Speak(pet, data->serviceData.EmojiList[0]);
    EXPECT_EQ(BodyAnimation(pet), game::StaticClass::walk);
    Vec3 before = pet->transform().position();
    Frames(297);  // 4.95 s
    EXPECT_EQ(pet->speakingBox, box);
    EXPECT_NE(pet->transform().position(), before) << "walking under its bubble";
    Frames(6);
    EXPECT_EQ(pet->speakingBox, nullptr);
    Frames(33);
    EXPECT_FALSE(box->gameObject().activeSelf());
}

TEST_F(SpeakingBoxTest, BubblePopsInOverThePetWithTheRequestsPicture) {
    Character* pet = AddPet({3, -7});
    SpeakingBox* box = Speak(pet, data->serviceData.ServiceList[0]);
    EXPECT_EQ(box->transform().parent(), &pet->transform());
    EXPECT_EQ(box->transform().localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(VisualScale(box), 0);
    float widest = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        widest = std::max(widest, VisualScale(box));
    }
    EXPECT_GT(widest, 1.02f) << "a small overshoot";
    EXPECT_FLOAT_EQ(VisualScale(box), 1);

    EXPECT_EQ(box->IdService, "clear");
    EXPECT_EQ(box->SpriteContent->sprite.name(), "icons/bath");
    EXPECT_TRUE(box->SpriteContent->gameObject().activeInHierarchy());
    // The 120 px picture fills 1.3 units and sits on the bubble's icon bone.
    EXPECT_NEAR(box->SpriteContent->transform().lossyScale().x, 1.3f / 1.2f, 0.05f);
    Vec3 picture = box->SpriteContent->transform().position() - pet->transform().position();
    EXPECT_NEAR(picture.x, 0.64f, 0.1f);
    EXPECT_NEAR(picture.y, 3.77f, 0.15f);
    // The id is kept for the service entry but never shown.
    EXPECT_EQ(box->IdServiceText->text, "clear");
    EXPECT_FALSE(box->IdServiceText->gameObject().activeInHierarchy());
}

TEST_F(SpeakingBoxTest, ForcedBurstFreesThePetAtOnceAndFinishesWhenTheBurstEnds) {
    Character* pet = AddPet({0, -7});
    SpeakingBox* box = Speak(pet, data->serviceData.ServiceList[0]);
    Frames(60);
    int finished = 0;
    box->ForceDestroySpeaking(true, [&] {
        ++finished;
        EXPECT_TRUE(box->gameObject().activeSelf()) << "Finish runs before the bubble goes";
    });
    EXPECT_EQ(pet->speakingBox, nullptr);
    EXPECT_FALSE(box->boxColl2D->enabled());
    EXPECT_FALSE(box->SpriteContent->gameObject().activeSelf());
    EXPECT_EQ(BubbleAnimation(box), SpeakingBox::kBurstService);
    float burst = box->anim->skeleton()->Data().FindAnimation(SpeakingBox::kBurstService)->Duration();
    Seconds(burst - 0.05);
    EXPECT_EQ(finished, 0);
    Seconds(0.1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(box->gameObject().activeSelf());
    Seconds(15);
    EXPECT_FALSE(box->gameObject().activeSelf()) << "the alert never wakes a gone bubble";
}

TEST_F(SpeakingBoxTest, BubblesComeBackFromThePoolAndARowWithoutPictureShowsAnEmptyBubble) {
    Character* pet = AddPet({0, -7});
    game::ServiceClass bare = room_test::Row("blank", ServiceType::emoji, 1, "");
    SpeakingBox* first = Speak(pet, bare);
    EXPECT_EQ(first->SpriteContent->sprite.Resolve(), nullptr);
    Seconds(6);
    SpeakingBox* second = Speak(pet, data->serviceData.EmojiList[0]);
    EXPECT_EQ(second, first) << "the pooled bubble is used again";
    EXPECT_EQ(pool->PoolSize(pool->speakingBoxTemplate), 4);
    EXPECT_EQ(second->SpriteContent->sprite.name(), "icons/happy");
}

}  // namespace
