// The shipped pet skeleton (content/skeletons/pet.json) against what the game asks of it
// and against the baked atlas: names the behaviour code plays, skins that combine into a
// complete pet for every kind and design, sprites that exist, and a setup pose that stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"

namespace {

const char* const kKinds[] = {"cat", "dog", "bunny", "bear", "panda", "fox"};
const char* const kDesigns[] = {"hearts", "stars", "stripes", "dots", "rainbow", "flowers"};
// Played on track 0; they may move bones only.
const char* const kBodyAnimations[] = {"idle",       "walk",     "hold",        "idle_waving", "idle_basic_jump",
                                       "idle_laughing", "eat",  "sleep",       "ride horse",  "jump pad",
                                       "brush teeth", "sleepy", "idle_eat"};
// Played on track 1 over any body animation; they may key the eyes' picture only.
const char* const kEyeAnimations[] = {"eyeopening", "eyeclosing", "closeeyes", "openteyes", "eyessleepy"};
const char* const kPadSlots[] = {"pad_fl", "pad_fr", "pad_bl", "pad_br"};
// Things a pet holds for one animation: empty in the setup pose, the same picture for every
// kind (from the default skin), shown and put away again by the animation that uses them.
const char* const kPropSlots[] = {"toothbrush", "food"};

struct AtlasSprite {
    float w = 0, h = 0, pivotX = 0.5f, pivotY = 0.5f;
};

class PetSkeletonContent : public ::testing::Test {
protected:
    // Loaded once: every test reads the same shipped files.
    static void SetUpTestSuite() {
        const std::string content = PH_CONTENT_DIR;
        eng::SkeletonLoadResult result = eng::SkeletonJson::LoadFile(content + "/skeletons/pet.json");
        loadError_ = result.error;
        data_ = result.data;

        std::ifstream in(content + "/atlas/atlas.json");
        nlohmann::json atlas = nlohmann::json::parse(in, nullptr, false);
        if (atlas.is_discarded() || !atlas.contains("sprites")) return;
        for (const auto& [name, s] : atlas["sprites"].items())
            atlas_[name] = {s.at("w").get<float>(), s.at("h").get<float>(), s.at("pivot").at(0).get<float>(),
                            s.at("pivot").at(1).get<float>()};
    }

    void SetUp() override {
        ASSERT_TRUE(data_) << loadError_;
        ASSERT_FALSE(atlas_.empty()) << "no sprites in " << PH_CONTENT_DIR << "/atlas/atlas.json";
    }

    static const eng::SkeletonData& Data() { return *data_; }
    static const std::shared_ptr<const eng::SkeletonData>& Shared() { return data_; }
    static const std::map<std::string, AtlasSprite>& Atlas() { return atlas_; }

    // Every attachment name a slot can be asked to show: its setup attachment and every
    // name an animation keys for it.
    static std::map<int, std::set<int>> NamesShownPerSlot() {
        std::map<int, std::set<int>> names;
        const auto& slots = Data().Slots();
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i].setup.attachment >= 0) names[int(i)].insert(slots[i].setup.attachment);
        for (const auto& [name, animation] : Data().Animations())
            for (const eng::Timeline& t : animation.Timelines())
                if (t.kind == eng::TimelineKind::Attachment)
                    for (const eng::Keyframe& k : t.keys)
                        if (k.attachment >= 0) names[t.target].insert(k.attachment);
        return names;
    }

    static std::string SlotName(int slot) { return Data().Slots()[size_t(slot)].name; }
    static bool IsProp(int slot) {
        return std::any_of(std::begin(kPropSlots), std::end(kPropSlots),
                           [slot](const char* name) { return SlotName(slot) == name; });
    }

private:
    static inline std::string loadError_;
    static inline std::shared_ptr<const eng::SkeletonData> data_;
    static inline std::map<std::string, AtlasSprite> atlas_;
};

TEST_F(PetSkeletonContent, HasEveryAnimationTheGamePlays) {
    for (const char* name : kBodyAnimations) EXPECT_TRUE(Data().FindAnimation(name)) << name;
    for (const char* name : kEyeAnimations) EXPECT_TRUE(Data().FindAnimation(name)) << name;
}

TEST_F(PetSkeletonContent, EatLastsAsLongAsTheRoomKeepsAnEatingPetBusy) {
    const eng::Animation* eat = Data().FindAnimation("eat");
    ASSERT_TRUE(eat);
    EXPECT_NEAR(eat->Duration(), 4.133f, 1e-4f);
}

TEST_F(PetSkeletonContent, EyeAnimationsKeyOnlyTheEyesPicture) {
    const int eyes = Data().FindSlot("eyes");
    ASSERT_GE(eyes, 0);
    for (const char* name : kEyeAnimations) {
        const eng::Animation* animation = Data().FindAnimation(name);
        ASSERT_TRUE(animation) << name;
        EXPECT_FALSE(animation->Timelines().empty()) << name;
        for (const eng::Timeline& t : animation->Timelines()) {
            if (t.kind == eng::TimelineKind::Color) {
                ADD_FAILURE() << name << " keys the colour of slot " << SlotName(t.target);
                continue;
            }
            if (t.kind != eng::TimelineKind::Attachment) {
                ADD_FAILURE() << name << " moves bone " << Data().Bones()[size_t(t.target)].name;
                continue;
            }
            EXPECT_EQ(t.target, eyes) << name << " keys slot " << SlotName(t.target);
        }
    }
}

TEST_F(PetSkeletonContent, BodyAnimationsMoveBonesOnlyAndLoopWithoutAJump) {
    for (const char* name : kBodyAnimations) {
        const eng::Animation* animation = Data().FindAnimation(name);
        ASSERT_TRUE(animation) << name;
        EXPECT_GT(animation->Duration(), 0) << name;
        for (const eng::Timeline& t : animation->Timelines()) {
            const bool bone = t.kind == eng::TimelineKind::Rotate || t.kind == eng::TimelineKind::Translate ||
                              t.kind == eng::TimelineKind::Scale;
            if (!bone && t.kind == eng::TimelineKind::Attachment && IsProp(t.target)) {
                // What the animation takes up it puts away by its end.
                EXPECT_LT(t.keys.back().attachment, 0) << name << " leaves " << SlotName(t.target) << " showing";
                continue;
            }
            EXPECT_TRUE(bone) << name << " keys slot " << SlotName(t.target);
            if (!bone) continue;
            const std::string where = std::string(name) + " / " + Data().Bones()[size_t(t.target)].name;
            // A loop wraps from its last pose to its first, and the one-shot "eat" ends where it
            // began: the two must match, over the whole length, or the pet twitches.
            EXPECT_EQ(t.keys.front().time, 0) << where;
            EXPECT_FLOAT_EQ(t.keys.back().time, animation->Duration()) << where;
            for (int v = 0; v < 2; ++v) EXPECT_NEAR(t.keys.front().value[v], t.keys.back().value[v], 1e-4f) << where;
        }
    }
}

TEST_F(PetSkeletonContent, EveryKindWithEveryDesignIsACompletePetOfItsOwnPictures) {
    const auto shown = NamesShownPerSlot();
    std::set<int> padSlots;
    for (const char* slot : kPadSlots) {
        ASSERT_GE(Data().FindSlot(slot), 0) << slot;
        padSlots.insert(Data().FindSlot(slot));
    }
    for (const char* kind : kKinds) {
        for (const char* design : kDesigns) {
            // As the room dresses a pet: the pad skin, then the body skin.
            eng::Skeleton pet(Shared());
            ASSERT_TRUE(pet.CombineSkins("character-base", {std::string("pad/") + design, std::string("skin/") + kind}))
                << kind << " + " << design;
            ASSERT_TRUE(pet.SetSkin("character-base"));
            const eng::Skin& skin = *pet.CurrentSkin();
            for (const auto& [slot, names] : shown)
                for (int name : names) {
                    if (IsProp(slot)) continue;
                    const std::string where = std::string(kind) + " + " + design + ": " + SlotName(slot) + " / " +
                                              Data().AttachmentName(name);
                    // Found in the combined skin itself: falling back on the default skin
                    // would dress the pet in the cat's parts.
                    const eng::Attachment* a = skin.Find(slot, name);
                    ASSERT_TRUE(a) << where;
                    const std::string owner = padSlots.count(slot) ? std::string("pads/") + design + "/"
                                                                   : std::string("pets/") + kind + "/";
                    EXPECT_EQ(a->sprite.rfind(owner, 0), 0u) << where << " shows " << a->sprite;
                }
        }
    }
}

TEST_F(PetSkeletonContent, EverySkinShowsOnlyBakedSpritesInSlotsThatCanShowThem) {
    const auto shown = NamesShownPerSlot();
    ASSERT_TRUE(Data().DefaultSkin());
    for (const auto& [skinName, skin] : Data().Skins()) {
        size_t reachable = 0;
        for (const auto& [slot, names] : shown)
            for (int name : names)
                if (const eng::Attachment* a = skin.Find(slot, name)) {
                    ++reachable;
                    EXPECT_TRUE(Atlas().count(a->sprite)) << skinName << ": " << SlotName(slot) << " shows '"
                                                          << a->sprite << "', which is not in the atlas";
                }
        // An attachment under a name no slot ever shows is a misspelling that draws nothing.
        EXPECT_EQ(reachable, skin.Size()) << skinName;
    }
    // The default skin alone draws a whole pet, so a skeleton never shows holes.
    for (const auto& [slot, names] : shown)
        for (int name : names)
            EXPECT_TRUE(Data().DefaultSkin()->Find(slot, name)) << "default: " << SlotName(slot) << " / "
                                                                << Data().AttachmentName(name);
}

struct Box {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    void Add(eng::Vec2 p) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
    void Add(const Box& b) { Add(eng::Vec2{b.left, b.bottom}), Add(eng::Vec2{b.right, b.top}); }
    bool Overlaps(const Box& b) const { return left < b.right && b.left < right && bottom < b.top && b.bottom < top; }
    bool HoldsCentreOf(const Box& b) const {
        const float x = (b.left + b.right) / 2, y = (b.bottom + b.top) / 2;
        return x > left && x < right && y > bottom && y < top;
    }
};

// Each kind in its own pad design, in the setup pose, placed with the atlas's sizes and
// pivots: a wrong pivot flings a part off the pet, which these bounds catch.
TEST_F(PetSkeletonContent, EveryKindStandsOnTheGroundAboutTwoAndAHalfUnitsTallWithItsPartsJoined) {
    const std::map<std::string, std::string> defaultPads = {{"cat", "hearts"}, {"dog", "dots"},  {"bunny", "flowers"},
                                                            {"bear", "stars"}, {"panda", "stripes"}, {"fox", "rainbow"}};
    struct Joint {
        const char* part;
        const char* to;
        bool inside;  // its centre within the other's bounds, else overlapping them
    };
    const Joint joints[] = {{"head", "body", false},  {"ear_l", "head", false}, {"ear_r", "head", false},
                            {"eyes", "head", true},   {"mouth", "head", true},  {"paw_fl", "body", false},
                            {"paw_fr", "body", false}, {"paw_bl", "body", false}, {"paw_br", "body", false},
                            {"tail", "body", false},  {"pad_fl", "paw_fl", true}, {"pad_fr", "paw_fr", true},
                            {"pad_bl", "paw_bl", true}, {"pad_br", "paw_br", true}};
    for (const auto& [kind, design] : defaultPads) {
        eng::Skeleton pet(Shared());
        ASSERT_TRUE(pet.CombineSkins("character-base", {"pad/" + design, "skin/" + kind}));
        ASSERT_TRUE(pet.SetSkin("character-base"));
        pet.SetToSetupPose();
        pet.UpdateWorldTransforms();
        std::vector<eng::DrawItem> items;
        pet.CollectDrawItems(items);
        ASSERT_EQ(items.size(), Data().Slots().size() - std::size(kPropSlots)) << kind << ": a slot draws nothing";

        std::map<std::string, Box> boxes;
        Box all, withoutEars;
        for (const eng::DrawItem& item : items) {
            auto sprite = Atlas().find(std::string(item.sprite));
            ASSERT_NE(sprite, Atlas().end()) << item.sprite;
            const AtlasSprite& s = sprite->second;
            // Sprites are 100 px per unit, placed by their pivot.
            const float x0 = -s.pivotX * s.w / 100, y0 = -s.pivotY * s.h / 100;
            Box box;
            for (eng::Vec2 corner : {eng::Vec2{x0, y0}, eng::Vec2{x0 + s.w / 100, y0}, eng::Vec2{x0, y0 + s.h / 100},
                                     eng::Vec2{x0 + s.w / 100, y0 + s.h / 100}})
                box.Add(item.world.Apply(corner));
            const std::string& slot = Data().Slots()[size_t(item.slot)].name;
            boxes[slot] = box;
            all.Add(box);
            if (slot != "ear_l" && slot != "ear_r") withoutEars.Add(box);
        }
        EXPECT_NEAR(all.bottom, 0, 0.06f) << kind << " does not stand on its origin";
        EXPECT_NEAR(withoutEars.top - withoutEars.bottom, 2.2f, 0.25f) << kind << " (without its ears)";
        EXPECT_LE(all.top, 3.1f) << kind;
        EXPECT_NEAR((all.left + all.right) / 2, 0, 0.2f) << kind << " is not centred on its origin";
        for (const Joint& j : joints) {
            const Box& part = boxes[j.part];
            const Box& other = boxes[j.to];
            if (j.inside)
                EXPECT_TRUE(other.HoldsCentreOf(part)) << kind << ": " << j.part << " sits outside " << j.to;
            else
                EXPECT_TRUE(part.Overlaps(other)) << kind << ": " << j.part << " is not joined to " << j.to;
        }
    }
}

}  // namespace
