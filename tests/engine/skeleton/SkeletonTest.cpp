/*
 * Poses the fixtures' small pet skeleton, changes its skin, bones or slots, and checks what it
 * would then draw: sprite names, their order and their world matrices. A test that needs a skin
 * combines or sets it first, then reads the result through the draw items or through the pet's own
 * lookups. Each test builds its own Pet, so no pose or combined skin carries over to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkeletonFixtures.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"

namespace {

using skeleton_test::Pet;

// Keeps the draw order, so comparing two of these lists checks both which images show and what
// lies over what.
std::vector<std::string> Sprites(const eng::Skeleton& skeleton) {
    std::vector<eng::DrawItem> items;
    skeleton.CollectDrawItems(items);
    std::vector<std::string> sprites;
    for (const auto& item : items) sprites.emplace_back(item.sprite);
    return sprites;
}

TEST(Skeleton, DrawItemsComeInDrawOrderWithWorldMatrices) {
    Pet pet;
    ASSERT_TRUE(pet.skeleton.SetSkin("skin/cat"));
    std::vector<eng::DrawItem> items;
    pet.skeleton.CollectDrawItems(items);

    // The hat slot shows nothing; the others follow the slot order.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].sprite, "pets/cat/tail");
    EXPECT_EQ(items[0].slot, pet.data->FindSlot("tail"));
    EXPECT_EQ(items[3].sprite, "pets/eyes/open");

    // Tail: body at (0, 0.6), tail bone at (-0.5, 0) in it and turned 90
    // degrees, the image pivot 0.2 back along the tail bone's x axis.
    const eng::Affine2& m = items[0].world;
    // Body and tail bone together give (-0.5, 0.6). The tail's x axis points up after the turn, so
    // 0.2 back along it lowers y to 0.4.
    EXPECT_NEAR(m.tx, -0.5f, 1e-5f);
    EXPECT_NEAR(m.ty, 0.4f, 1e-5f);
    // A turn by 90 degrees: (a, b) is the x axis, now (0, 1), and (c, d) the y axis, now (-1, 0).
    EXPECT_NEAR(m.a, 0, 1e-5f);
    EXPECT_NEAR(m.b, 1, 1e-5f);
    EXPECT_NEAR(m.c, -1, 1e-5f);
    EXPECT_NEAR(m.d, 0, 1e-5f);

    // Eyes: root -> body 0.6 -> head 1.0 -> eyes 0.2, image 0.05 higher.
    EXPECT_NEAR(items[3].world.ty, 1.85f, 1e-5f);
}

TEST(Skeleton, ParentRotationAndScaleCarryToChildren) {
    Pet pet;
    int body = pet.data->FindBone("body");
    pet.skeleton.Bone(body).rotation = 90;
    pet.skeleton.Bone(body).scaleY = 2;
    // The edits above are local to the body; this carries them down to the head before its world
    // matrix is read.
    pet.skeleton.UpdateWorldTransforms();
    // The head sits 1.0 up the body's y axis: scaled by 2 and turned to -x.
    eng::Vec2 head = pet.skeleton.BoneWorld(pet.data->FindBone("head")).Translation();
    // (0, 1) scaled to (0, 2), turned to (-2, 0), then moved by the body's own (0, 0.6).
    EXPECT_NEAR(head.x, -2.0f, 1e-5f);
    EXPECT_NEAR(head.y, 0.6f, 1e-5f);
}

TEST(Skeleton, CombinedSkinShowsPadsOfThePadSkinAndTheBodyOfTheBodySkin) {
    Pet pet;
    ASSERT_TRUE(pet.skeleton.CombineSkins("character-base", {"pad/hearts", "skin/cat"}));
    ASSERT_TRUE(pet.skeleton.SetSkin("character-base"));
    EXPECT_EQ(pet.skeleton.CurrentSkin()->Name(), "character-base");
    EXPECT_EQ(Sprites(pet.skeleton),
              (std::vector<std::string>{"pets/cat/tail", "pets/cat/body", "pads/hearts", "pets/eyes/open"}));

    // Eyes come from "default": neither part has them.
    pet.skeleton.Slot(pet.data->FindSlot("eyes")).attachment = pet.data->FindAttachmentName("eyes_closed");
    EXPECT_EQ(pet.Shown("eyes"), "pets/eyes/closed");
}

TEST(Skeleton, LaterSkinsWinInACombination) {
    Pet pet;
    ASSERT_TRUE(pet.skeleton.CombineSkins("mix", {"skin/cat", "skin/dog"}));
    ASSERT_TRUE(pet.skeleton.SetSkin("mix"));
    // Both skins have a body and the dog is listed last; the tail stays the cat's because the dog
    // skin brings none.
    EXPECT_EQ(pet.Shown("body"), "pets/dog/body");
    EXPECT_EQ(pet.Shown("tail"), "pets/cat/tail");
}

TEST(Skeleton, RemakingTheCurrentSkinShowsTheNewPartsAtOnce) {
    Pet pet;
    ASSERT_TRUE(pet.skeleton.CombineSkins("character-base", {"pad/hearts", "skin/cat"}));
    ASSERT_TRUE(pet.skeleton.SetSkin("character-base"));
    ASSERT_EQ(pet.Shown("pad"), "pads/hearts");
    // A new pad design: the same combined name, made again without the pads.
    ASSERT_TRUE(pet.skeleton.CombineSkins("character-base", {"skin/dog"}));
    // No second SetSkin here: remaking the skin in use must refresh the slots by itself.
    EXPECT_EQ(pet.Shown("pad"), "pads/plain");
    EXPECT_EQ(pet.Shown("body"), "pets/dog/body");
}

TEST(Skeleton, MissingSkinIsLoggedAndTheSkinKept) {
    Pet pet;
    ASSERT_TRUE(pet.skeleton.SetSkin("skin/cat"));
    std::vector<std::string> before = Sprites(pet.skeleton);
    // Starts after the good SetSkin, so only the three failures below are counted.
    eng::LogCapture log;

    EXPECT_FALSE(pet.skeleton.SetSkin("skin/ghost"));
    EXPECT_FALSE(pet.skeleton.CombineSkins("character-base", {"pad/hearts", "skin/ghost"}));
    EXPECT_FALSE(pet.skeleton.SetSkin("character-base"));  // the failed combination made nothing

    EXPECT_EQ(pet.skeleton.CurrentSkin()->Name(), "skin/cat");
    EXPECT_EQ(Sprites(pet.skeleton), before);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 3);
    // The third error names the combination that was never made, not the ghost.
    EXPECT_EQ(log.Count("skin/ghost"), 2);
    EXPECT_TRUE(log.Contains("'pet'"));
}

TEST(Skeleton, SetupPoseRestoresBonesAndSlots) {
    Pet pet;
    int eyes = pet.data->FindSlot("eyes");
    pet.skeleton.Bone(pet.data->FindBone("body")).y = 5;
    pet.skeleton.Slot(eyes).attachment = -1;
    pet.skeleton.Slot(eyes).color = {1, 0, 0, 1};
    pet.skeleton.SetToSetupPose();
    // Local values are compared, so no world update is needed after the reset.
    EXPECT_FLOAT_EQ(pet.Bone("body").y, 0.6f);
    EXPECT_EQ(pet.Shown("eyes"), "pets/eyes/open");
    EXPECT_EQ(pet.Slot("eyes").color, eng::Color::White());
}

}  // namespace
