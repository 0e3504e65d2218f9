/*
 * Checks how SkeletonJson turns text or a file into skeleton data, and how it reports input it
 * refuses. The good path reads the shared pet fixture and compares the indices, default values,
 * skins and durations that come out. The bad path is driven by a table: one loop parses each row
 * and compares the reported file, field path and message with what the row expects. The last tests
 * cover null attachment names and loading from disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/skeleton/SkeletonJson.h"
#include "SkeletonFixtures.h"

namespace {

using eng::SkeletonJson;

TEST(SkeletonJson, ReadsBonesSlotsSkinsAndAnimations) {
    auto data = skeleton_test::LoadPet();
    ASSERT_TRUE(data);
    // The name comes from the file name given to the parser, "pet.json", without its extension;
    // the JSON itself holds none.
    EXPECT_EQ(data->Name(), "pet");

    ASSERT_EQ(data->Bones().size(), 5u);
    const eng::BoneData& tail = data->Bones()[size_t(data->FindBone("tail"))];
    EXPECT_EQ(tail.parent, data->FindBone("body"));
    EXPECT_FLOAT_EQ(tail.setup.x, -0.5f);
    EXPECT_FLOAT_EQ(tail.setup.rotation, 90);
    EXPECT_FLOAT_EQ(tail.setup.scaleX, 1);  // absent -> 1
    // -1 stands for "none", here for the root's parent and below for the hat's null attachment.
    EXPECT_EQ(data->Bones()[0].parent, -1);

    ASSERT_EQ(data->Slots().size(), 5u);
    EXPECT_EQ(data->Slots()[0].name, "tail");  // array order is draw order
    EXPECT_EQ(data->Slots()[size_t(data->FindSlot("hat"))].setup.attachment, -1);
    // The setup pose stores an attachment as an index into the data's names, so it is turned back
    // into text to compare.
    EXPECT_EQ(data->AttachmentName(data->Slots()[size_t(data->FindSlot("eyes"))].setup.attachment), "eyes_open");

    const eng::Skin* cat = data->FindSkin("skin/cat");
    ASSERT_TRUE(cat);
    const eng::Attachment* catTail = cat->Find(data->FindSlot("tail"), data->FindAttachmentName("tail"));
    ASSERT_TRUE(catTail);
    EXPECT_EQ(catTail->sprite, "pets/cat/tail");
    EXPECT_FLOAT_EQ(catTail->x, -0.2f);
    // Find looks in this skin alone: "default" has a pad, yet the cat skin answers null.
    EXPECT_EQ(cat->Find(data->FindSlot("pad"), data->FindAttachmentName("pad")), nullptr);

    ASSERT_TRUE(data->FindAnimation("walk"));
    EXPECT_FLOAT_EQ(data->FindAnimation("walk")->Duration(), 0.8f);
    EXPECT_FLOAT_EQ(data->FindAnimation("jump")->Duration(), 0.5f);
    // Duration is the time of the last key, so a single key at 0 gives a pose with no length.
    EXPECT_FLOAT_EQ(data->FindAnimation("eyeopening")->Duration(), 0);
    // Each animated property is a timeline of its own: body rotate and translate, tail rotate,
    // eyes attachment and body colour.
    EXPECT_EQ(data->FindAnimation("walk")->Timelines().size(), 5u);
}

// The field has to match exactly, while the problem only has to occur somewhere in the message, so
// wording around it can change freely.
struct BadFile {
    const char* what;
    const char* json;
    const char* field;    // expected field path, "" for the file as a whole
    const char* problem;  // a fragment of the message
};

// A valid skeleton with one slot "s" showing attachment "a" on bone "body".
#define PH_BONES R"("bones": [{"name": "root"}, {"name": "body", "parent": "root"}])"
#define PH_SLOTS R"("slots": [{"name": "s", "bone": "body", "attachment": "a"}])"
// "b" is not shown by any slot. "c" is deliberately in no skin, and rows below use it as the
// unknown attachment.
#define PH_SKINS R"("skins": {"default": {"s": {"a": {"sprite": "x/a"}, "b": {"sprite": "x/b"}}}})"
// Leaves the outermost brace open so that a row can add "animations"; the row must close it.
#define PH_VALID "{" PH_BONES "," PH_SLOTS "," PH_SKINS
// The argument must be a string literal, since it is joined to its neighbours at compile time. The
// five closing braces end body, bones, anim, animations and the document.
#define PH_BODY_ROTATE(keys) PH_VALID R"(, "animations": {"anim": {"bones": {"body": {"rotate": )" keys "}}}}}"

// Each row should break one rule only, or the parser might report another fault first. Paths use
// an index for array items and the name for object members, as in "bones[1].parent" and
// "skins.default.s.a.sprite". Only the first bone may lack a parent, and a parent must stand
// before its children, which lets bones be worked through in array order. In the row with control
// 1.5, index 2 is the second control point's time, which has to stay within 0 to 1. Faults in the
// JSON syntax carry no field, and a number too large for a double counts as one.
const BadFile kBadFiles[] = {
    {"not JSON", "{\"bones\": [", "", "not valid JSON"},
    {"number beyond any double", PH_BODY_ROTATE(R"([{"time": 1e999}])"), "", "not valid JSON"},
    {"document not an object", "[]", "(document)", "expected an object"},
    {"no bones", "{}", "bones", "missing"},
    {"empty bones", R"({"bones": []})", "bones", "empty"},
    {"unknown top-level key", R"({"bones": [{"name": "root"}], "bone": []})", "bone", "unknown key"},
    {"bone without name", R"({"bones": [{"name": "root"}, {"parent": "root"}]})", "bones[1].name", "missing"},
    {"bone name not a string", R"({"bones": [{"name": 3}]})", "bones[0].name", "expected a string"},
    {"unknown bone parent", R"({"bones": [{"name": "root"}, {"name": "body", "parent": "hips"}]})",
     "bones[1].parent", "unknown bone 'hips'"},
    {"parent after child",
     R"({"bones": [{"name": "root"}, {"name": "head", "parent": "body"}, {"name": "body", "parent": "root"}]})",
     "bones[1].parent", "must come before"},
    {"second root", R"({"bones": [{"name": "root"}, {"name": "body"}]})", "bones[1].parent", "missing"},
    {"duplicate bone", R"({"bones": [{"name": "root"}, {"name": "root", "parent": "root"}]})", "bones[1].name",
     "duplicate"},
    {"bone number of wrong type", R"({"bones": [{"name": "root", "x": "1"}]})", "bones[0].x", "expected a number"},
    {"unknown bone key", R"({"bones": [{"name": "root", "angle": 1}]})", "bones[0].angle", "unknown key"},
    {"slot on unknown bone", R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "arm"}]})",
     "slots[0].bone", "unknown bone 'arm'"},
    {"slot without name", R"({"bones": [{"name": "root"}], "slots": [{"bone": "root"}]})", "slots[0].name", "missing"},
    {"duplicate slot",
     R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}, {"name": "s", "bone": "root"}]})",
     "slots[1].name", "duplicate"},
    {"slot attachment in no skin", "{" PH_BONES R"(, "slots": [{"name": "s", "bone": "body", "attachment": "c"}]})",
     "slots[0].attachment", "no skin has attachment 'c'"},
    {"bad slot colour", R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "color": "red"}]})",
     "slots[0].color", "bad colour"},
    {"skin on unknown slot", "{" PH_BONES "," PH_SLOTS R"(, "skins": {"default": {"t": {}}}})", "skins.default.t",
     "unknown slot 't'"},
    {"attachment without sprite", "{" PH_BONES "," PH_SLOTS R"(, "skins": {"default": {"s": {"a": {"x": 1}}}}})",
     "skins.default.s.a.sprite", "missing"},
    {"unknown attachment key",
     "{" PH_BONES "," PH_SLOTS R"(, "skins": {"default": {"s": {"a": {"sprite": "x", "pivot": 1}}}}})",
     "skins.default.s.a.pivot", "unknown key"},
    {"animation on unknown bone", PH_VALID R"(, "animations": {"anim": {"bones": {"arm": {}}}}})",
     "animations.anim.bones.arm", "unknown bone 'arm'"},
    {"animation on unknown slot", PH_VALID R"(, "animations": {"anim": {"slots": {"t": {}}}}})",
     "animations.anim.slots.t", "unknown slot 't'"},
    {"unknown timeline", PH_VALID R"(, "animations": {"anim": {"bones": {"body": {"shear": []}}}}})",
     "animations.anim.bones.body.shear", "unknown key"},
    {"timeline not an array", PH_BODY_ROTATE("{}"), "animations.anim.bones.body.rotate", "expected an array"},
    {"timeline without keys", PH_BODY_ROTATE("[]"), "animations.anim.bones.body.rotate", "no keys"},
    {"key without time", PH_BODY_ROTATE(R"([{"value": 1}])"), "animations.anim.bones.body.rotate[0].time", "missing"},
    {"negative time", PH_BODY_ROTATE(R"([{"time": -1}])"), "animations.anim.bones.body.rotate[0].time", "negative"},
    {"keys out of order", PH_BODY_ROTATE(R"([{"time": 0.5}, {"time": 0.2}])"),
     "animations.anim.bones.body.rotate[1].time", "out of time order"},
    {"value of wrong type", PH_BODY_ROTATE(R"([{"time": 0, "value": true}])"),
     "animations.anim.bones.body.rotate[0].value", "expected a number"},
    {"unknown curve name", PH_BODY_ROTATE(R"([{"time": 0, "curve": "bouncy"}])"),
     "animations.anim.bones.body.rotate[0].curve", "bad curve 'bouncy'"},
    {"bezier of three numbers", PH_BODY_ROTATE(R"([{"time": 0, "curve": [0.1, 0.2, 0.3]}])"),
     "animations.anim.bones.body.rotate[0].curve", "bad curve"},
    {"bezier control out of range", PH_BODY_ROTATE(R"([{"time": 0, "curve": [0.1, 0.2, 1.5, 1]}])"),
     "animations.anim.bones.body.rotate[0].curve[2]", "0 to 1"},
    {"curve of wrong type", PH_BODY_ROTATE(R"([{"time": 0, "curve": 1}])"),
     "animations.anim.bones.body.rotate[0].curve", "bad curve"},
    {"attachment key to unknown attachment",
     PH_VALID R"(, "animations": {"anim": {"slots": {"s": {"attachment": [{"time": 0, "name": "c"}]}}}}})",
     "animations.anim.slots.s.attachment[0].name", "no skin has attachment 'c'"},
    {"attachment key without name",
     PH_VALID R"(, "animations": {"anim": {"slots": {"s": {"attachment": [{"time": 0}]}}}}})",
     "animations.anim.slots.s.attachment[0].name", "missing"},
    {"bad colour key",
     PH_VALID R"(, "animations": {"anim": {"slots": {"s": {"color": [{"time": 0, "color": "#12345"}]}}}}})",
     "animations.anim.slots.s.color[0].color", "bad colour"},
};

TEST(SkeletonJson, MalformedFilesNameTheFileAndTheField) {
    for (const BadFile& bad : kBadFiles) {
        // Adds the row's description to any failure, as all rows share the same checks.
        SCOPED_TRACE(bad.what);
        eng::SkeletonLoadResult result = SkeletonJson::Parse(bad.json, "content/skeletons/bad.json");
        EXPECT_FALSE(result);
        EXPECT_EQ(result.data, nullptr);
        EXPECT_EQ(result.file, "content/skeletons/bad.json");
        EXPECT_EQ(result.field, bad.field) << result.error;
        // With a field the message starts like "content/skeletons/bad.json: bones: "; without one,
        // the field and its colon drop out.
        std::string prefix = std::string("content/skeletons/bad.json: ") + (*bad.field ? std::string(bad.field) + ": " : "");
        // Searching backwards from position 0 can match only at the very start, so this is a
        // "starts with" test.
        EXPECT_EQ(result.error.rfind(prefix, 0), 0u) << result.error;
        EXPECT_NE(result.error.find(bad.problem), std::string::npos) << result.error;
    }
}

// A null name is a valid key that hides the slot's attachment and is stored as -1. Leaving the
// name out is an error, as the table above shows.
TEST(SkeletonJson, NullAttachmentsAreAllowed) {
    auto result = SkeletonJson::Parse(
        PH_VALID R"(, "animations": {"anim": {"slots": {"s": {"attachment": [{"time": 0, "name": null}]}}}}})", "ok.json");
    ASSERT_TRUE(result) << result.error;
    // The animation has one timeline with one key, so both indices are 0.
    EXPECT_EQ(result.data->FindAnimation("anim")->Timelines()[0].keys[0].attachment, -1);
}

TEST(SkeletonJson, LoadsFromFileAndReportsAMissingOne) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "ph_skeleton_json_test";
    // Succeeds as well when the folder is already there from an earlier run.
    std::filesystem::create_directories(dir);
    std::filesystem::path file = dir / "cat.json";
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // LoadFile reads it.
    std::ofstream(file) << skeleton_test::kPetJson;

    auto loaded = SkeletonJson::LoadFile(file.string());
    ASSERT_TRUE(loaded) << loaded.error;
    // The text is the pet's, but the name follows the file, "cat.json".
    EXPECT_EQ(loaded.data->Name(), "cat");

    std::string missing = (dir / "nope.json").string();
    auto failed = SkeletonJson::LoadFile(missing);
    EXPECT_FALSE(failed);
    // A file that can't be read is reported in the same form as a bad one, starting with the path
    // exactly as it was passed in.
    EXPECT_EQ(failed.error.rfind(missing + ": ", 0), 0u) << failed.error;
    std::filesystem::remove_all(dir);
}

}  // namespace
