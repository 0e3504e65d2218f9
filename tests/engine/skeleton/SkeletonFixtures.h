/*
 * Supplies skeleton tests with one skeleton written as JSON and a ready-made set of objects to
 * play it on. LoadPet parses the text into shared, read-only data; Pet builds a Skeleton and an
 * AnimationState on that data and moves them on together with Step. Tests start animations on the
 * state, call Step, then read the outcome through Bone, Slot and Shown, which look things up by
 * name and show the pose as of the last Step.
 */
#pragma once
// A small pet skeleton used by the skeleton tests: a body with a head, eyes
// and a tail; body and pad skins; a looping walk (0.8 s), a one-shot jump
// (0.5 s), eye animations for track 1, two poses to cross-fade between and
// one animation per curve kind.
#include <gtest/gtest.h>

#include <memory>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"

namespace skeleton_test {

// Tests rely on these exact numbers and counts, so a change here reaches them. In the setup pose
// the offsets add up along the parents: head at 0.6 + 1.0 = 1.6, eyes at 1.8. The skins other than
// "default" are partial; "skin/cat", for one, has no pad or eyes. "lean_left" also keys the tail
// and the eye colour, which "lean_right" does not, so a fade between them meets properties that
// only one side sets. In "curves", the body's control points make time run evenly and the value go
// as its cube: 12.5 at 0.5 s.
inline constexpr const char* kPetJson = R"json({
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 0.6},
    {"name": "head", "parent": "body", "y": 1.0},
    {"name": "eyes", "parent": "head", "y": 0.2},
    {"name": "tail", "parent": "body", "x": -0.5, "rotation": 90}
  ],
  "slots": [
    {"name": "tail", "bone": "tail", "attachment": "tail"},
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "pad", "bone": "body", "attachment": "pad"},
    {"name": "eyes", "bone": "eyes", "attachment": "eyes_open", "color": "#FFFFFFFF"},
    {"name": "hat", "bone": "head", "attachment": null}
  ],
  "skins": {
    "default": {
      "tail": {"tail": {"sprite": "pets/base/tail"}},
      "body": {"body": {"sprite": "pets/base/body"}},
      "pad": {"pad": {"sprite": "pads/plain"}},
      "eyes": {"eyes_open": {"sprite": "pets/eyes/open", "y": 0.05},
               "eyes_closed": {"sprite": "pets/eyes/closed"}}
    },
    "skin/cat": {
      "tail": {"tail": {"sprite": "pets/cat/tail", "x": -0.2}},
      "body": {"body": {"sprite": "pets/cat/body"}}
    },
    "skin/dog": {"body": {"body": {"sprite": "pets/dog/body"}}},
    "pad/hearts": {"pad": {"pad": {"sprite": "pads/hearts"}}}
  },
  "animations": {
    "walk": {
      "bones": {
        "body": {"rotate": [{"time": 0, "value": 0}, {"time": 0.4, "value": 10}, {"time": 0.8, "value": 0}],
                 "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 0, "y": 0.2},
                               {"time": 0.8, "x": 0, "y": 0}]},
        "tail": {"rotate": [{"time": 0, "value": -15}, {"time": 0.4, "value": 15}, {"time": 0.8, "value": -15}]}
      },
      "slots": {"eyes": {"attachment": [{"time": 0, "name": "eyes_open"}]},
                "body": {"color": [{"time": 0, "color": "#FFEEDDFF"}]}}
    },
    "jump": {"bones": {"body": {"translate": [{"time": 0, "y": 0}, {"time": 0.5, "y": 1}]}}},
    "openteyes": {
      "bones": {"eyes": {"scale": [{"time": 0, "x": 1, "y": 0.5}, {"time": 0.2, "x": 1, "y": 1}]}},
      "slots": {"eyes": {"attachment": [{"time": 0, "name": "eyes_closed"}, {"time": 0.1, "name": "eyes_open"}]}}
    },
    "closeeyes": {"slots": {"eyes": {"attachment": [{"time": 0, "name": "eyes_open"}, {"time": 0.1, "name": "eyes_closed"}]}}},
    "eyeopening": {"slots": {"eyes": {"attachment": [{"time": 0, "name": "eyes_open"}]}}},
    "eyeclosing": {"slots": {"eyes": {"attachment": [{"time": 0, "name": "eyes_closed"}]}}},
    "lean_left": {
      "bones": {"body": {"rotate": [{"time": 0, "value": 20}]}, "tail": {"rotate": [{"time": 0, "value": 30}]}},
      "slots": {"eyes": {"color": [{"time": 0, "color": "#FF000080"}]}}
    },
    "lean_right": {"bones": {"body": {"rotate": [{"time": 0, "value": -20}]}}},
    "lean_back": {"bones": {"body": {"rotate": [{"time": 0, "value": 60}]}}},
    "curves": {
      "bones": {
        "body": {"rotate": [{"time": 0, "value": 0, "curve": [0.3333333, 0, 0.6666667, 0]}, {"time": 1, "value": 100}]},
        "tail": {"rotate": [{"time": 0, "value": 0, "curve": "stepped"}, {"time": 1, "value": 50}]},
        "head": {"rotate": [{"time": 0, "value": 0, "curve": [0.25, 0.1, 0.25, 1]}, {"time": 1, "value": 1}]},
        "eyes": {"rotate": [{"time": 0, "value": 0, "curve": "linear"}, {"time": 1, "value": 40}]},
        "root": {"rotate": [{"time": 0, "value": 0, "curve": [1, 0, 1, 0]}, {"time": 1, "value": 100}]}
      }
    }
  }
})json";

// Each call parses afresh, so no two tests share data. EXPECT is used because ASSERT can't return
// from a function that has a result; after a failed parse the caller therefore still gets
// result.data, which is null.
inline std::shared_ptr<const eng::SkeletonData> LoadPet() {
    eng::SkeletonLoadResult result = eng::SkeletonJson::Parse(kPetJson, "pet.json");
    EXPECT_TRUE(result) << result.error;
    return result.data;
}

// A skeleton with its animation state, advanced and posed as a frame does.
struct Pet {
    // Must stay the first member: members are initialised in the order they are declared, and both
    // objects below are built from it.
    std::shared_ptr<const eng::SkeletonData> data = LoadPet();
    eng::Skeleton skeleton{data};
    eng::AnimationState state{data};

    // The order matters. Apply poses the bones for the time Update has reached, and the world
    // transforms are worked out from those poses; run earlier, they would lag one step behind.
    void Step(float dt) {
        state.Update(dt);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransforms();
    }
    // The name must be one of the skeleton's bones, as the index found is used unchecked.
    const eng::BonePose& Bone(const char* name) const { return skeleton.Bone(data->FindBone(name)); }
    const eng::SlotPose& Slot(const char* name) const { return skeleton.Slot(data->FindSlot(name)); }
    // Gives the sprite path, not the attachment name: "pets/eyes/open" for "eyes_open". A slot
    // with no attachment to show gives an empty string.
    std::string Shown(const char* slot) const {
        const eng::Attachment* a = skeleton.SlotAttachment(data->FindSlot(slot));
        return a ? a->sprite : "";
    }
};

}  // namespace skeleton_test
