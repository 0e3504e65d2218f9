/*
 * Drives the animation state of a small test pet and checks completion callbacks, poses,
 * cross-fades and error handling. A test sets an animation on a track, may attach a listener to
 * the returned entry, and steps the pet, after which bones and slots show the new pose. Track 0
 * carries body animations and track 1 the eyes, played over them. Setting an animation replaces
 * the track's current entry, which then stops reporting completions, while its pose may still fade
 * out during the mix time. Later tests change tracks from inside a listener, while the update is
 * still running.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "SkeletonFixtures.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"

namespace {

using skeleton_test::Pet;

constexpr float kFrame = 1.0f / 60.0f;

// Runs `frames` frames and returns the game time of every completion of `entry`.
std::vector<double> CompletionTimes(Pet& pet, eng::TrackEntry* entry, int frames) {
    std::vector<double> times;
    // Declared outside the loop so that the listener can read which frame is being stepped.
    int frame = 0;
    // Dividing a whole frame count avoids summing up rounding errors, so callers can compare to
    // 1e-9: frame 48 gives 0.8.
    entry->OnComplete([&](eng::TrackEntry&) { times.push_back(frame / 60.0); });
    for (frame = 1; frame <= frames; ++frame) pet.Step(kFrame);
    return times;
}

TEST(AnimationState, LoopingWalkCompletesAtTheEndOfEveryLoop) {
    Pet pet;
    eng::TrackEntry* walk = pet.state.SetAnimation(0, "walk", true);
    ASSERT_TRUE(walk);
    std::vector<double> times = CompletionTimes(pet, walk, 150);  // 2.5 s
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 0.8, 1e-9);
    EXPECT_NEAR(times[1], 1.6, 1e-9);
    EXPECT_NEAR(times[2], 2.4, 1e-9);
    EXPECT_EQ(walk->Completions(), 3);
}

TEST(AnimationState, OneShotCompletesOnceAndHoldsItsLastFrame) {
    Pet pet;
    eng::TrackEntry* jump = pet.state.SetAnimation(0, "jump", false);
    std::vector<double> times = CompletionTimes(pet, jump, 150);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_NEAR(times[0], 0.5, 1e-9);
    // The jump ended at 0.5 s, and 2 s later its last pose must still be in place.
    EXPECT_FLOAT_EQ(pet.Bone("body").y, 0.6f + 1.0f);
}

TEST(AnimationState, LargeDeltaReportsEveryLoopEndItCrosses) {
    Pet pet;
    eng::TrackEntry* walk = pet.state.SetAnimation(0, "walk", true);
    std::vector<int64_t> counts;
    // The listener runs once for each loop end, with the count raised one at a time. A step of 2.5
    // s crosses 0.8, 1.6 and 2.4, so it sees 1, 2, 3 and not 3 three times.
    walk->OnComplete([&](eng::TrackEntry& e) { counts.push_back(e.Completions()); });
    pet.Step(2.5f);
    EXPECT_EQ(counts, (std::vector<int64_t>{1, 2, 3}));
    // What is left after the third loop: 2.5 - 3 * 0.8 = 0.1.
    EXPECT_NEAR(walk->AnimationTime(), 0.1f, 1e-5f);
}

TEST(AnimationState, TimeScaleSpeedsUpLoopsAndPose) {
    Pet pet;
    pet.state.SetTimeScale(2);
    eng::TrackEntry* walk = pet.state.SetAnimation(0, "walk", true);
    // 60 frames are 1 s of game time but 2 s of animation, enough for the loop ends at 0.8 and
    // 1.6.
    std::vector<double> times = CompletionTimes(pet, walk, 60);
    EXPECT_EQ(times.size(), 2u);  // at 0.4 s and 0.8 s
    EXPECT_NEAR(times[0], 0.4, 1e-9);

    pet.state.SetTimeScale(-1);  // counts as paused, never backwards
    float rotation = pet.Bone("body").rotation;
    pet.Step(0.1f);
    EXPECT_FLOAT_EQ(pet.Bone("body").rotation, rotation);
}

TEST(AnimationState, EyeTrackChangesOnlyTheEyeSlots) {
    Pet walking, blinking;
    walking.state.SetAnimation(0, "walk", true);
    blinking.state.SetAnimation(0, "walk", true);
    blinking.state.SetAnimation(1, "eyeclosing", true);
    for (int i = 0; i < 20; ++i) {
        walking.Step(kFrame);
        blinking.Step(kFrame);
    }
    EXPECT_EQ(walking.Shown("eyes"), "pets/eyes/open");
    EXPECT_EQ(blinking.Shown("eyes"), "pets/eyes/closed");
    const auto& data = *walking.data;
    for (size_t b = 0; b < data.Bones().size(); ++b) {
        SCOPED_TRACE(data.Bones()[b].name);
        // Compared bit for bit: a track that does not key a bone must not touch it, not even by a
        // rounding error.
        EXPECT_EQ(std::memcmp(&walking.skeleton.Bone(int(b)), &blinking.skeleton.Bone(int(b)), sizeof(eng::BonePose)), 0);
    }
    for (size_t s = 0; s < data.Slots().size(); ++s) {
        if (data.Slots()[s].name == "eyes") continue;
        SCOPED_TRACE(data.Slots()[s].name);
        EXPECT_EQ(walking.skeleton.Slot(int(s)).attachment, blinking.skeleton.Slot(int(s)).attachment);
        EXPECT_EQ(walking.skeleton.Slot(int(s)).color, blinking.skeleton.Slot(int(s)).color);
    }
    EXPECT_EQ(blinking.Slot("body").color, (eng::Color{1, 0xEE / 255.0f, 0xDD / 255.0f, 1}));  // from the walk
}

TEST(AnimationState, CrossFadeBlendsBetweenTheOldAndTheNewPose) {
    Pet pet;
    pet.state.SetDefaultMix(0.2f);
    pet.state.SetAnimation(0, "lean_left", true);
    pet.Step(0.5f);
    EXPECT_FLOAT_EQ(pet.Bone("body").rotation, 20);

    pet.state.SetAnimation(0, "lean_right", true);
    // Halfway from 20 to -20 is 0.
    pet.Step(0.1f);  // half the mix
    EXPECT_NEAR(pet.Bone("body").rotation, 0, 1e-4f);
    // Keyed only by the old animation: fades back towards the setup pose.
    EXPECT_NEAR(pet.Bone("tail").rotation, 90 + 15, 1e-4f);
    // The old animation holds green at 0 and alpha at 0x80 / 255 = 0.502. Halfway back to white
    // these are 0.5 and 0.751.
    EXPECT_NEAR(pet.Slot("eyes").color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(pet.Slot("eyes").color.a, (1 + 0x80 / 255.0f) / 2, 1e-4f);

    pet.Step(0.1f);  // mix over
    EXPECT_NEAR(pet.Bone("body").rotation, -20, 1e-4f);
    EXPECT_NEAR(pet.Bone("tail").rotation, 90, 1e-4f);
    EXPECT_EQ(pet.Slot("eyes").color, eng::Color::White());
}

TEST(AnimationState, DefaultMixIsShortAndZeroSwitchesAtOnce) {
    Pet pet;
    pet.state.SetAnimation(0, "lean_left", true);
    pet.Step(kFrame);
    pet.state.SetAnimation(0, "lean_right", true);
    pet.Step(0.075f);
    EXPECT_NEAR(pet.Bone("body").rotation, 0, 1e-3f) << "half of a 0.15 s fade";
    pet.Step(0.075f);
    EXPECT_NEAR(pet.Bone("body").rotation, -20, 1e-3f) << "the fade is over at 0.15 s";

    pet.state.SetDefaultMix(0);
    pet.state.SetAnimation(0, "lean_left", true);
    pet.Step(kFrame);
    EXPECT_FLOAT_EQ(pet.Bone("body").rotation, 20);
}

// Replacing an animation, even in the middle of a fade or twice in one frame,
// never moves a bone until time passes.
TEST(AnimationState, ReplacingAnAnimationNeverSnaps) {
    struct Case {
        const char* what;
        // The first entry only sets the stage. The later ones are checked as replacements, and a
        // time of 0 puts the next one in the same frame.
        std::vector<std::pair<const char*, float>> steps;  // animation set, then time advanced
    };
    const Case cases[] = {
        {"after a finished fade", {{"lean_left", 0.5f}, {"lean_right", 0.5f}, {"lean_back", 0}}},
        {"in the middle of a fade", {{"lean_left", 0.5f}, {"lean_right", 0.05f}, {"lean_back", 0}}},
        {"fade within a fade", {{"lean_left", 0.5f}, {"lean_right", 0.05f}, {"lean_back", 0.05f}, {"walk", 0}}},
        {"twice in one frame", {{"lean_left", 0.5f}, {"lean_right", 0.05f}, {"lean_back", 0}, {"walk", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pet pet;
        // The first animation on an empty track replaces nothing: it shows at once.
        pet.state.SetAnimation(0, c.steps[0].first, true);
        pet.Step(c.steps[0].second);
        for (size_t i = 1; i < c.steps.size(); ++i) {
            const auto& [animation, seconds] = c.steps[i];
            float body = pet.Bone("body").rotation, tail = pet.Bone("tail").rotation;
            ASSERT_TRUE(pet.state.SetAnimation(0, animation, true));
            // Poses the pet again without advancing time, so a new animation that showed at once
            // would be caught here.
            pet.Step(0);
            EXPECT_NEAR(pet.Bone("body").rotation, body, 1e-4f) << animation;
            EXPECT_NEAR(pet.Bone("tail").rotation, tail, 1e-4f) << animation;
            pet.Step(seconds);
        }
        // Every fade ends on the last animation alone.
        pet.Step(1.0f);
        // A pet that never faded serves as the reference. It is stepped to the same animation
        // time: a walk that has run for 1 s stands at 1.0 - 0.8 = 0.2.
        Pet alone;
        alone.state.SetAnimation(0, c.steps.back().first, true);
        alone.Step(pet.state.Current(0)->AnimationTime());
        EXPECT_NEAR(pet.Bone("body").rotation, alone.Bone("body").rotation, 1e-3f);
        EXPECT_NEAR(pet.Bone("tail").rotation, alone.Bone("tail").rotation, 1e-3f);
    }
}

TEST(AnimationState, CurvesAtSamplePoints) {
    struct Sample {
        const char* bone;
        float time;
        float rotation;
        float tolerance = 2e-4f;
    };
    // As a worked value, the root curve at 0.5 solves 1 - (1 - s)^3 = 0.5, so s = 0.2063 and y =
    // s^3 = 0.00878. Near its end the curve is very steep, hence the wider tolerance at 0.99.
    const Sample samples[] = {
        // [1/3, 0, 2/3, 0]: x runs linearly, y = t^3.
        {"body", 0.25f, 100 * 0.015625f},
        {"body", 0.5f, 100 * 0.125f},
        {"body", 0.9f, 100 * 0.729f},
        {"body", 1.0f, 100},
        // The common "ease" curve [0.25, 0.1, 0.25, 1] is 0.8024 of the way at half time.
        {"head", 0.5f, 0.8024034f},
        {"head", 0.0f, 0},
        // Stepped holds until the next key (over the setup rotation of 90).
        {"tail", 0.5f, 90},
        {"tail", 0.999f, 90},
        {"tail", 1.0f, 140},
        // Linear.
        {"eyes", 0.25f, 10},
        {"eyes", 0.75f, 30},
        // [1, 0, 1, 0]: x = 1 - (1 - s)^3 goes flat at the end, y = s^3.
        {"root", 0.5f, 100 * 0.0087799f, 1e-3f},
        {"root", 0.99f, 100 * 0.4829173f, 0.02f},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(std::string(s.bone) + " at " + std::to_string(s.time));
        Pet pet;
        // Not looped, so the samples at 1.0 read the last key and do not wrap to the first.
        pet.state.SetAnimation(0, "curves", false);
        pet.Step(s.time);
        EXPECT_NEAR(pet.Bone(s.bone).rotation, s.rotation, s.tolerance);
    }
}

TEST(AnimationState, MissingAnimationIsLoggedAndThePoseKept) {
    Pet pet;
    eng::TrackEntry* walk = pet.state.SetAnimation(0, "walk", true);
    pet.Step(0.3f);
    eng::BonePose before = pet.Bone("body");
    // Starts after the walk is set, so the two errors counted below belong to the two refused
    // calls: an unknown name and a negative track.
    eng::LogCapture log;

    EXPECT_EQ(pet.state.SetAnimation(0, "wlak", true), nullptr);
    EXPECT_EQ(pet.state.SetAnimation(-1, "walk", true), nullptr);
    pet.Step(0);

    EXPECT_EQ(pet.state.Current(0), walk);
    EXPECT_TRUE(walk->IsCurrent());
    EXPECT_EQ(std::memcmp(&before, &pet.Bone("body"), sizeof before), 0);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("no animation 'wlak'"));
    EXPECT_TRUE(log.Contains("'pet'"));
}

TEST(AnimationState, ApplyRefusesASkeletonOfOtherData) {
    Pet pet;
    auto other = eng::SkeletonJson::Parse(R"({"bones": [{"name": "root"}]})", "other.json");
    ASSERT_TRUE(other);
    // A skeleton built from different data has other bones and slots, so the indices in the pet's
    // animations would not fit it.
    eng::Skeleton stranger(other.data);
    pet.state.SetAnimation(0, "walk", true);
    eng::LogCapture log;
    pet.state.Apply(stranger);
    EXPECT_TRUE(log.Contains("'other'"));
}

// The eye chain the pets use: "openteyes" once, then "eyeopening" looped,
// set from the completion listener; with and without a cross-fade.
TEST(AnimationState, SetAnimationFromACompletionListenerIsSafe) {
    for (float mix : {0.0f, 0.15f}) {
        SCOPED_TRACE("mix " + std::to_string(mix));
        Pet pet;
        pet.state.SetDefaultMix(mix);
        pet.state.SetAnimation(1, "closeeyes", false);
        eng::TrackEntry* open = pet.state.SetAnimation(1, "openteyes", false);
        eng::TrackEntry* next = nullptr;
        int calls = 0;
        open->OnComplete([&](eng::TrackEntry& e) {
            ++calls;
            EXPECT_EQ(&e, open);
            // Replaces the entry whose listener is still running. The entry must stay usable until
            // the listener returns, as it is queried and given another listener below.
            next = pet.state.SetAnimation(1, "eyeopening", true);
            EXPECT_FALSE(e.IsCurrent());
            e.OnComplete([&](eng::TrackEntry&) { ++calls; });  // too late: replaced
        });
        for (int i = 0; i < 60; ++i) pet.Step(kFrame);
        EXPECT_EQ(calls, 1);
        ASSERT_TRUE(next);
        EXPECT_EQ(pet.state.Current(1), next);
        EXPECT_EQ(pet.Shown("eyes"), "pets/eyes/open");
    }
}

TEST(AnimationState, AReplacedEntryReportsNoMoreCompletions) {
    Pet pet;
    eng::TrackEntry* walk = pet.state.SetAnimation(0, "walk", true);
    int walkCalls = 0, jumpCalls = 0;
    walk->OnComplete([&](eng::TrackEntry&) {
        ++walkCalls;
        // The 1.7 s left of this step are not passed on to the jump, or its 0.5 s would be over
        // within the same update.
        pet.state.SetAnimation(0, "jump", false)->OnComplete([&](eng::TrackEntry&) { ++jumpCalls; });
    });
    pet.Step(2.5f);  // crosses three loop ends; the first replaces the walk
    EXPECT_EQ(walkCalls, 1);
    EXPECT_EQ(jumpCalls, 0);  // set during this update: starts on the next
    pet.Step(0.5f);
    EXPECT_EQ(jumpCalls, 1);

    // An interrupted one-shot never completes: its listener would undo what
    // replaced it.
    eng::TrackEntry* open = pet.state.SetAnimation(1, "openteyes", false);
    bool reopened = false;
    open->OnComplete([&](eng::TrackEntry&) { reopened = true; });
    pet.Step(0.05f);
    // Replaced after 0.05 s, before it has finished. The full second that follows would have
    // brought its completion if it were still tracked.
    pet.state.SetAnimation(1, "eyeclosing", true);
    pet.Step(1.0f);
    EXPECT_FALSE(reopened);
    EXPECT_EQ(pet.Shown("eyes"), "pets/eyes/closed");
}

TEST(AnimationState, ListenerMayRestartItsOwnAnimation) {
    Pet pet;
    int plays = 0;
    // The function captures itself by reference to be attached again, so it must outlive the steps
    // below.
    std::function<void(eng::TrackEntry&)> again = [&](eng::TrackEntry&) {
        if (++plays < 3) pet.state.SetAnimation(0, "jump", false)->OnComplete(again);
    };
    pet.state.SetDefaultMix(0);
    pet.state.SetAnimation(0, "jump", false)->OnComplete(again);
    // Three jumps of 0.5 s need 1.5 s. The 2 s run here would also show an unwanted fourth start
    // completing.
    for (int i = 0; i < 120; ++i) pet.Step(kFrame);
    EXPECT_EQ(plays, 3);
}

}  // namespace
