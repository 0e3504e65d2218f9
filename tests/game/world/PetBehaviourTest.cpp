/*
 * Checks how a pet behaves: how it chooses between idling and walking, walks to a target, is held
 * for care, eats, and shows its skins and eyes. CallActionAI makes a decision, and the body
 * animation tells which one it was. Care and meals move the pet from Free to Playing and back,
 * after which it goes on by itself. Setting actionIdleRate to 0 or 100 takes chance out of the
 * decision, so later steps can be timed by frames of 1/60 s.
 */
#include <set>

#include "engine/skeleton/Skeleton.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/StaticClass.h"
#include "game/world/RoomFixture.h"

using namespace eng;
using game::Character;
using game::CharacterState;

namespace {

class PetBehaviourTest : public room_test::RoomFixture {
protected:
    // An empty string means the slot has nothing attached, which is how the meal test sees that no
    // bowl is held.
    std::string SlotSprite(Character* pet, const char* slot) const {
        Skeleton* s = pet->anim->skeleton();
        const Attachment* a = s->SlotAttachment(s->Data().FindSlot(slot));
        return a ? a->sprite : std::string();
    }
    float AnimationSeconds(Character* pet, const char* name) const {
        return pet->anim->skeleton()->Data().FindAnimation(name)->Duration();
    }
};

// Plain idle is left out: it is the animation of a pet held for care, not one of the choices made
// by CallActionAI.
const std::set<std::string> kIdleVariants = {game::StaticClass::idle1, game::StaticClass::idle2,
                                             game::StaticClass::idle3};

TEST_F(PetBehaviourTest, ShareOfIdleDecisionsFollowsActionIdleRate) {
    struct Case {
        int rate;
        double low, high;
    };
    // With 3000 decisions at 30% the share has a standard deviation of about 0.008, so 0.03 either
    // way is over three of them. Rates 0 and 100 must be exact.
    for (Case c : {Case{30, 0.27, 0.33}, Case{0, 0, 0}, Case{100, 1, 1}}) {
        data->staticGameData.actionIdleRate = c.rate;
        // A fixed seed makes the sequence of decisions the same on each run.
        Random::InitState(7);
        Character* pet = AddPet({0, -7});
        const int decisions = 3000;
        int idles = 0;
        for (int i = 0; i < decisions; ++i) {
            pet->CallActionAI();
            std::string body = BodyAnimation(pet);
            if (kIdleVariants.count(body))
                ++idles;
            else
                EXPECT_EQ(body, game::StaticClass::walk);
        }
        double share = static_cast<double>(idles) / decisions;
        EXPECT_GE(share, c.low) << "actionIdleRate " << c.rate;
        EXPECT_LE(share, c.high) << "actionIdleRate " << c.rate;
    }
}

TEST_F(PetBehaviourTest, ThreeUnitWalkLastsTwoSecondsAtEitherAnimationSpeed) {
    // A rate of -1 rules the doubled speed out and 100 makes it certain.
    for (float doubleRate : {-1.0f, 100.0f}) {
        data->staticGameData.rateX2TimeScaleAnim = doubleRate;
        Character* pet = AddPet({-4, -7});
        GameObject* target = GameObject::Create("Target");
        target->transform().SetPosition({-1, -7, 0});
        bool arrived = false;
        pet->MoveToPos(target, [&arrived] { arrived = true; });
        EXPECT_FLOAT_EQ(pet->anim->timeScale, doubleRate > 0 ? 2.0f : 1.0f);
        EXPECT_EQ(BodyAnimation(pet), game::StaticClass::walk);
        // 3 units in 2 s is 1.5 units a second, so a steady walk is at -4 + 1.9 x 1.5 = -1.15
        // here; 7 more frames reach 2.02 s.
        Frames(114);  // 1.9 s
        EXPECT_FALSE(arrived);
        EXPECT_LT(pet->transform().position().x, -1.05f);
        Frames(7);
        EXPECT_TRUE(arrived);
        EXPECT_NEAR(pet->transform().position().x, -1, 1e-4);
    }
}

TEST_F(PetBehaviourTest, FlipTurnsTowardsTheTargetAndLeftWhenLevel) {
    Character* pet = AddPet({2, -7});
    struct Case {
        float targetX, scaleX;
    };
    // The pet stands at x = 2: a target strictly to the right gives scale 1, while an equal x
    // counts as left and gives -1.
    for (Case c : {Case{3, 1}, Case{2, -1}, Case{1, -1}, Case{2.001f, 1}}) {
        pet->Flip(c.targetX);
        EXPECT_EQ(pet->characterControl->animObject->transform().localScale().x, c.scaleX) << c.targetX;
    }
}

TEST_F(PetBehaviourTest, WalkingPetsStayOnTheFloorOfTheRoom) {
    data->staticGameData.actionIdleRate = 0;
    std::vector<Character*> pets;
    for (float x : {-25.0f, -2.0f, 0.0f, 24.0f}) pets.push_back(AddPet({x, -7}));
    Vec3 start = pets[1]->transform().position();
    for (int second = 0; second < 40; ++second) {
        Seconds(1);
        for (Character* pet : pets) {
            Vec3 p = pet->transform().position();
            ASSERT_GE(p.y, -9.0f) << "second " << second;
            ASSERT_LE(p.y, -5.5f) << "second " << second;
            ASSERT_GE(p.x, -25.5f);
            ASSERT_LE(p.x, 25.5f);
        }
    }
    EXPECT_NE(pets[1]->transform().position(), start) << "pets walk";
}

TEST_F(PetBehaviourTest, PathFoundAfterThePetWasPickedUpDoesNotMoveIt) {
    data->staticGameData.actionIdleRate = 0;
    Character* pet = AddPet({0, -7});
    pet->CallActionAI();  // asks for a path, answered next frame
    // The pickup comes between the request and its answer, so the answer must find the state
    // changed and start no walk.
    pet->characterControl->ChangeState(CharacterState::Selected);
    Vec3 held = pet->transform().position();
    Frames(30);
    EXPECT_EQ(pet->transform().position(), held);
    EXPECT_FALSE(pet->CharacterTween.IsActive());
}

TEST_F(PetBehaviourTest, CareServiceHoldsThePetUntilReleasedThenItWavesAndGoesOn) {
    data->staticGameData.actionIdleRate = 0;
    Character* pet = AddPet({1, -7});
    pet->IdlePlayingService();
    EXPECT_EQ(roster->characterPlayingService, pet);
    EXPECT_EQ(pet->characterControl->state, CharacterState::Playing);
    Vec3 held = pet->transform().position();
    Seconds(30);
    EXPECT_EQ(pet->transform().position(), held);
    EXPECT_EQ(BodyAnimation(pet), game::StaticClass::idle);
    EXPECT_TRUE(pet->CharacterTween.IsActive()) << "the endless timer holds the step";

    pet->EndIdlePlayingService();
    EXPECT_EQ(pet->characterControl->state, CharacterState::Free);
    EXPECT_EQ(BodyAnimation(pet), game::StaticClass::idle1);
    // The wave ends between 2.55 s (153 frames) and 2.63 s (158); with the idle rate at 0 the next
    // decision has to be a walk.
    Frames(153);  // 2.55 s
    EXPECT_EQ(BodyAnimation(pet), game::StaticClass::idle1);
    Frames(5);
    EXPECT_EQ(BodyAnimation(pet), game::StaticClass::walk);
}

TEST_F(PetBehaviourTest, FedPetEatsFromItsBowlForItsMealThenIsFree) {
    Character* pet = AddPet({0, -7});
    EXPECT_EQ(SlotSprite(pet, "food"), "");
    pet->PlayAnimWithFood();
    EXPECT_TRUE(log.Contains("Yum ...m..."));
    EXPECT_EQ(pet->characterControl->state, CharacterState::Playing);
    EXPECT_EQ(BodyAnimation(pet), game::StaticClass::eat);
    // The bowl it holds empties as it eats.
    struct Case {
        int frames;
        const char* bowl;
    };
    // The checks fall 30, 150 and 210 frames in, that is at 0.5, 2.5 and 3.5 s.
    int frames = 0;
    for (Case k : {Case{30, "pets/meal/full"}, Case{120, "pets/meal/half"}, Case{60, "pets/meal/empty"}}) {
        Frames(k.frames);
        frames += k.frames;
        EXPECT_EQ(SlotSprite(pet, "food"), k.bowl) << frames << " frames in";
    }
    // 247 - 210 = 37 frames more stop just before the meal ends; at 249 frames, 4.15 s, the pet is
    // free.
    Frames(247 - frames);  // 4.117 s
    EXPECT_EQ(pet->characterControl->state, CharacterState::Playing);
    Frames(2);
    EXPECT_EQ(pet->characterControl->state, CharacterState::Free);
    EXPECT_NE(BodyAnimation(pet), game::StaticClass::eat);
    // The bowl gets 12 more frames, 0.2 s, to go.
    Frames(12);
    EXPECT_EQ(SlotSprite(pet, "food"), "") << "the bowl is put away with the meal";
}

TEST_F(PetBehaviourTest, LookCombinesTheBodyAndPadSkins) {
    Character* pet = AddPet({0, -7}, "dog", "stars");
    EXPECT_EQ(pet->anim->skeleton()->CurrentSkin()->Name(), "character-base");
    EXPECT_EQ(SlotSprite(pet, "body"), "pets/dog/body");
    EXPECT_EQ(SlotSprite(pet, "pad_fl"), "pads/stars/pad");
    pet->SetupSkin({"fox", "rainbow"});
    EXPECT_EQ(SlotSprite(pet, "head"), "pets/fox/head");
    EXPECT_EQ(SlotSprite(pet, "pad_br"), "pads/rainbow/pad");
    EXPECT_EQ(pet->petSkinSave, (game::PetSkinSave{"fox", "rainbow"}));
}

TEST_F(PetBehaviourTest, EyesOpenOrCloseSmoothlyThenHold) {
    Character* pet = AddPet({0, -7});
    struct Case {
        void (Character::*call)(bool);
        const char* smooth;
        const char* held;
    };
    // Track 1 carries the eyes apart from the body. A true argument plays the smooth movement and
    // then the held pose; false goes straight to the held pose.
    for (Case c :
         {Case{&Character::CloseEyes, game::StaticClass::closeeyes, game::StaticClass::eyeclosing},
          Case{&Character::OpentEyes, game::StaticClass::openteyes, game::StaticClass::eyeopening}}) {
        (pet->*c.call)(true);
        EXPECT_EQ(TrackAnimation(pet->anim, 1), c.smooth);
        // 0.05 s past the movement's own length leaves room for the change to the held pose.
        Seconds(AnimationSeconds(pet, c.smooth) + 0.05);
        EXPECT_EQ(TrackAnimation(pet->anim, 1), c.held);
        (pet->*c.call)(false);
        EXPECT_EQ(TrackAnimation(pet->anim, 1), c.held);
    }
    pet->BlinkEye();
    EXPECT_EQ(TrackAnimation(pet->anim, 1), game::StaticClass::openteyes);
}

}  // namespace
