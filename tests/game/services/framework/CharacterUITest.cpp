// The pet of a screen wears one pet's look: its body skin and pad skin
// combined, or the skeleton's default look when it cannot show that look.
#include <string>

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/services/CharacterUI.h"
#include "game/services/GameUIFixture.h"

using namespace eng;

namespace {

class CharacterUITest : public testing_support::GameUITest {
protected:
    void SetUp() override {
        GameUITest::SetUp();
        // Fields first, as a layout sets them, then awake.
        GameObject* o = GameObject::Create("Pet", root());
        o->SetActive(false);
        anim = o->AddComponent<SkeletonAnimation>();
        anim->skeletonData.name = "pet";
        pet = o->AddComponent<game::CharacterUI>();
        pet->CharAnim = anim;
        o->SetActive(true);
    }
    // The picture a slot shows now.
    std::string Shown(const char* slot) const {
        const Skeleton& s = *anim->skeleton();
        const Attachment* a = s.SlotAttachment(s.Data().FindSlot(slot));
        return a ? a->sprite : "";
    }

    SkeletonAnimation* anim = nullptr;
    game::CharacterUI* pet = nullptr;
};

struct LookCase {
    game::PetSkinSave look;
    const char* body;  // what the body slot shows
    const char* pad;
    const char* warning;  // "" when the look is shown
};

TEST_F(CharacterUITest, ShowsTheLooksBodyAndPadsOrTheDefaultPetWithAWarning) {
    const LookCase cases[] = {
        {{"dog", "stars"}, "pets/dog/body", "pads/stars/pad", ""},
        {{"fox", "flowers"}, "pets/fox/body", "pads/flowers/pad", ""},
        {{"dragon", "stars"}, "pets/cat/body", "pads/hearts/pad", "no skin \"skin/dragon\""},
        {{"dog", "glitter"}, "pets/cat/body", "pads/hearts/pad", "no skin \"pad/glitter\""},
        {{"", ""}, "pets/cat/body", "pads/hearts/pad", "no skin \"pad/\""},
    };
    for (const LookCase& c : cases) {
        log.Clear();
        pet->SetUpSkin(c.look);
        const std::string label = c.look.ToJson();
        EXPECT_EQ(pet->petSkinSave, c.look) << label;
        EXPECT_EQ(Shown("body"), c.body) << label;
        EXPECT_EQ(Shown("pad_fl"), c.pad) << label;
        if (*c.warning) {
            EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1) << label;
            EXPECT_TRUE(log.Contains(c.warning)) << label;
        } else {
            EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0) << label;
            EXPECT_EQ(anim->skeleton()->CurrentSkin()->Name(), game::CharacterUI::kCombinedSkin) << label;
        }
    }
}

TEST_F(CharacterUITest, PlaysOnTheTrackItIsToldAndReportsAMissingAnimation) {
    TrackEntry* entry = pet->PlayAnimation(0, "intro_path", false);
    ASSERT_NE(entry, nullptr);
    int done = 0;
    entry->OnComplete([&](TrackEntry&) { ++done; });
    Seconds(entry->GetAnimation().Duration() + 0.05);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(pet->PlayAnimation(0, "no such dance", true), nullptr);
    EXPECT_GE(log.CountLevel(LogLevel::Error) + log.CountLevel(LogLevel::Warning), 1);
}

}  // namespace
