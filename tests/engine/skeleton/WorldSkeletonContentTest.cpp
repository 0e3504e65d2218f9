// The room's own skeletons (speech bubble, gift box) as built into
// <build>/content: they load with the strict loader, carry the animations the
// game plays by name, loop without a jump, end their one-shots hidden, and
// only name sprites the baked atlas has.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"

namespace {

// The flag picks the test an animation goes through: loops must end in the pose they start in, the
// others must be short and end with nothing showing.
struct AnimationCase {
    const char* name;
    bool loops;
};

struct BoneCase {
    const char* bone;
    const char* parent;
};

struct SkeletonCase {
    const char* file;
    std::vector<AnimationCase> animations;
    // Bones the game finds by name, with the parent whose motion they must follow.
    std::vector<BoneCase> bones;
};

// Built once and shared by all the tests. The bubble has to stay first, because the icon bone test
// takes it by position.
const std::vector<SkeletonCase>& Cases() {
    static const std::vector<SkeletonCase> cases = {
        {"bubble.json",
         {{"idle", true}, {"alert", true}, {"burst_1", false}, {"burst_2", false}},
         {{"icon", "bubble"}}},
        {"giftbox.json", {{"idle", true}, {"openbox2", false}}, {{"lid", "box"}, {"ribbon", "box"}}},
    };
    return cases;
}

std::string SkeletonPath(const char* file) { return std::string(PH_CONTENT_DIR) + "/skeletons/" + file; }

// A file that does not open records a failure and gives an empty object, so the caller's own check
// for a key fails next. Text that is not JSON throws from parse instead.
nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot open " << path;
    return in ? nlohmann::json::parse(in) : nlohmann::json::object();
}

// The pose `animation` gives at `time`, from the setup pose.
eng::Skeleton PoseAt(const std::shared_ptr<const eng::SkeletonData>& data, const eng::Animation& animation, float time) {
    // A new skeleton for every pose, so two poses being compared share no state and the second
    // cannot inherit anything from the first. World matrices are not updated, since the tests read
    // only local bone and slot values.
    eng::Skeleton skeleton(data);
    skeleton.SetToSetupPose();
    animation.Apply(skeleton, time, 1);
    return skeleton;
}

class WorldSkeletonContent : public testing::Test {
protected:
    std::shared_ptr<const eng::SkeletonData> Load(const SkeletonCase& c) {
        eng::SkeletonLoadResult result = eng::SkeletonJson::LoadFile(SkeletonPath(c.file));
        // EXPECT, because googletest's ASSERT macros return without a value and cannot be used in
        // a function that returns one. Callers therefore assert on the pointer before they use it.
        EXPECT_TRUE(result) << result.error;
        return result.data;
    }
};

TEST_F(WorldSkeletonContent, LoadsStrictlyWithTheNamedAnimationsAndBones) {
    for (const SkeletonCase& c : Cases()) {
        SCOPED_TRACE(c.file);
        auto data = Load(c);
        ASSERT_TRUE(data);
        for (const AnimationCase& a : c.animations) EXPECT_TRUE(data->FindAnimation(a.name)) << a.name;
        for (const BoneCase& b : c.bones) {
            int bone = data->FindBone(b.bone);
            // Must stop the test here: a missing bone's -1 would become a huge index in the cast
            // below.
            ASSERT_GE(bone, 0) << b.bone;
            EXPECT_EQ(data->Bones()[size_t(bone)].parent, data->FindBone(b.parent)) << b.bone;
        }
    }
}

TEST_F(WorldSkeletonContent, BubbleIconBoneIsLeftFreeForTheRequestPicture) {
    auto data = Load(Cases()[0]);
    ASSERT_TRUE(data);
    int icon = data->FindBone("icon");
    // Both are bone indices. A slot on this bone would draw an image of the skeleton's own where
    // the picture goes.
    for (const eng::SlotData& slot : data->Slots()) EXPECT_NE(slot.bone, icon) << slot.name << " draws on the icon bone";
}

TEST_F(WorldSkeletonContent, LoopsEndInThePoseTheyStartIn) {
    for (const SkeletonCase& c : Cases()) {
        auto data = Load(c);
        ASSERT_TRUE(data);
        for (const AnimationCase& a : c.animations) {
            if (!a.loops) continue;
            SCOPED_TRACE(std::string(c.file) + " " + a.name);
            const eng::Animation* animation = data->FindAnimation(a.name);
            ASSERT_TRUE(animation);
            EXPECT_GT(animation->Duration(), 0);
            eng::Skeleton start = PoseAt(data, *animation, 0);
            // A loop goes from its duration straight back to 0, so any difference between these
            // two poses would be seen as a jump on each round.
            eng::Skeleton end = PoseAt(data, *animation, animation->Duration());
            for (size_t i = 0; i < data->Bones().size(); ++i) {
                const eng::BonePose &s = start.Bone(int(i)), &e = end.Bone(int(i));
                SCOPED_TRACE(data->Bones()[i].name);
                EXPECT_NEAR(s.x, e.x, 1e-4);
                EXPECT_NEAR(s.y, e.y, 1e-4);
                // Compared as plain numbers: an end at 360 degrees does not match a start at 0,
                // though both look alike.
                EXPECT_NEAR(s.rotation, e.rotation, 1e-3);
                EXPECT_NEAR(s.scaleX, e.scaleX, 1e-4);
                EXPECT_NEAR(s.scaleY, e.scaleY, 1e-4);
            }
            for (size_t i = 0; i < data->Slots().size(); ++i) {
                SCOPED_TRACE(data->Slots()[i].name);
                // Attachments are indices and must match exactly; of the colour only the alpha is
                // compared, so a change of tint alone passes.
                EXPECT_EQ(start.Slot(int(i)).attachment, end.Slot(int(i)).attachment);
                EXPECT_NEAR(start.Slot(int(i)).color.a, end.Slot(int(i)).color.a, 1e-4);
            }
        }
    }
}

// The game hides or frees the object when a one-shot completes: whatever the
// animation still shows then would vanish in a single frame.
TEST_F(WorldSkeletonContent, OneShotsAreShortAndEndWithNothingShowing) {
    for (const SkeletonCase& c : Cases()) {
        auto data = Load(c);
        ASSERT_TRUE(data);
        for (const AnimationCase& a : c.animations) {
            if (a.loops) continue;
            SCOPED_TRACE(std::string(c.file) + " " + a.name);
            const eng::Animation* animation = data->FindAnimation(a.name);
            ASSERT_TRUE(animation);
            // From 0.2 s, included, up to but not including 1.5 s.
            EXPECT_GE(animation->Duration(), 0.2f);
            EXPECT_LT(animation->Duration(), 1.5f);
            eng::Skeleton end = PoseAt(data, *animation, animation->Duration());
            for (size_t i = 0; i < data->Slots().size(); ++i) {
                const eng::SlotPose& slot = end.Slot(int(i));
                // A slot may end hidden in either of two ways: with no attachment (-1), or with
                // one still set but faded to alpha 0. EXPECT lets one run list every slot that
                // fails.
                if (slot.attachment >= 0) {
                    EXPECT_FLOAT_EQ(slot.color.a, 0) << data->Slots()[i].name << " still shows";
                }
            }
        }
    }
}

TEST_F(WorldSkeletonContent, EveryAttachmentNamesABakedSprite) {
    const nlohmann::json atlas = ReadJson(std::string(PH_CONTENT_DIR) + "/atlas/atlas.json");
    ASSERT_TRUE(atlas.contains("sprites"));
    // The check above has to come first: operator[] on a const json must not be given a key that
    // is not there.
    const nlohmann::json& sprites = atlas["sprites"];
    for (const SkeletonCase& c : Cases()) {
        SCOPED_TRACE(c.file);
        auto data = Load(c);
        ASSERT_TRUE(data);
        // The loaded skins cannot be listed, so the names come from the file;
        // the sprites checked are the ones the loader resolved.
        const nlohmann::json source = ReadJson(SkeletonPath(c.file));
        // Counts across all skins of one skeleton. Without it a file whose skins are empty would
        // run through the loops and pass with nothing looked at.
        int checked = 0;
        for (const auto& [skinName, slots] : source.at("skins").items()) {
            const eng::Skin* skin = data->FindSkin(skinName);
            // Stops before the null skin would be used; the attachment below is guarded in the
            // same way.
            ASSERT_TRUE(skin) << skinName;
            for (const auto& [slotName, attachments] : slots.items()) {
                for (const auto& [name, unused] : attachments.items()) {
                    // Skins are keyed by slot index and attachment name index, so both names from
                    // the file are turned into indices first.
                    const eng::Attachment* attachment =
                        skin->Find(data->FindSlot(slotName), data->FindAttachmentName(name));
                    ASSERT_TRUE(attachment) << slotName << "/" << name;
                    EXPECT_TRUE(sprites.contains(attachment->sprite))
                        << slotName << "/" << name << " names '" << attachment->sprite << "', not in the atlas";
                    ++checked;
                }
            }
        }
        EXPECT_GT(checked, 0);
    }
}

}  // namespace
