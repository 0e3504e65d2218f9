/*
 * Plays the drag and click hints of SuggestObject on a headless canvas and samples the hand's
 * place, size and opacity, along with what a state dump reports. SetUp builds the hint, its hand
 * and three boxes to point at. In the timing tests the waits add up from the call that started the
 * hint, so their order matters. Closing the hint, or switching hints off beforehand, must leave
 * its object inactive and its tween stopped.
 */
#include "engine/assets/JsonDumpReflector.h"
#include "engine/canvas/Image.h"
#include "game/economy/HackManager.h"
#include "game/services/GameUIFixture.h"
#include "game/services/SuggestObject.h"

using namespace eng;
using game::SuggestObject;

namespace {

class SuggestObjectTest : public testing_support::GameUITest {
protected:
    void SetUp() override {
        GameUITest::SetUp();
        GameObject* hint = &Box("SuggestObject", {540, 960}, {1080, 1920})->gameObject();
        Image* handImage = Box("Hand", {0, 0}, {140, 176}, &hint->transform());
        handImage->raycastTarget = false;
        suggest = hint->AddComponent<SuggestObject>();
        // The hand is assigned before the first frame runs; the tests then start from a hint that
        // has already hidden itself.
        suggest->hand = &handImage->gameObject();
        from = &Box("Tool", {200, 1500}, {100, 100})->gameObject();
        to = &Box("Pet", {700, 900}, {100, 100})->gameObject();
        other = &Box("Shop", {950, 1600}, {100, 100})->gameObject();
        Frames(1);
    }
    Vec3 HandAt() const { return suggest->hand->transform().position(); }
    float HandScale() const { return suggest->hand->transform().localScale().x; }
    float HandAlpha() const { return suggest->hand->GetComponent<Image>()->color.a; }
    // What a script reading the dump learns: the hint's "from" and "to".
    std::pair<nlohmann::json, nlohmann::json> Points() const {
        JsonDumpReflector dump;
        suggest->Reflect(dump);
        return {dump.result()["from"], dump.result()["to"]};
    }

    SuggestObject* suggest = nullptr;
    GameObject *from = nullptr, *to = nullptr, *other = nullptr;
};

TEST_F(SuggestObjectTest, HiddenFromTheFirstFrameUntilAHintIsAskedFor) {
    EXPECT_EQ(SuggestObject::Ins(), suggest);
    EXPECT_FALSE(suggest->gameObject().activeSelf());
}

TEST_F(SuggestObjectTest, ADragHintGoesFromTheToolToThePetInCyclesOfTwoPointOneSeconds) {
    AddAudio();
    suggest->SuggestDrag(*from, *to);
    EXPECT_EQ(Sounding(SuggestObject::kHintSound), 1);
    EXPECT_TRUE(suggest->gameObject().activeSelf());
    // No frame has passed yet, so the call itself must place the hand at the tool, enlarged and
    // fully transparent.
    ExpectNear(HandAt(), from->transform().position());
    EXPECT_FLOAT_EQ(HandScale(), 1.2f);
    EXPECT_EQ(HandAlpha(), 0);
    // The cycle is 0.3 s to appear and shrink from 1.2 to 1, 1.5 s to travel and 0.3 s to fade,
    // which makes 2.1 s.
    Seconds(0.3);
    EXPECT_NEAR(HandScale(), 1, 1e-4);
    EXPECT_NEAR(HandAlpha(), 1, 1e-4);
    ExpectNear(HandAt(), from->transform().position());
    Seconds(1.5);
    ExpectNear(HandAt(), to->transform().position());
    EXPECT_NEAR(HandAlpha(), 1, 1e-4);
    Seconds(0.3);
    EXPECT_NEAR(HandAlpha(), 0, 1e-4);
    Frames(1);  // the next cycle starts over at the tool, big again
    ExpectNear(HandAt(), from->transform().position());
    // A frame of the new cycle may already have shrunk the hand a little, so this asks for more
    // than 1.15 and not exactly 1.2.
    EXPECT_GT(HandScale(), 1.15f);
}

TEST_F(SuggestObjectTest, ASecondHintRestartsTheHandFromItsOwnStart) {
    suggest->SuggestDrag(*from, *to);
    Seconds(1);
    suggest->SuggestDrag(*other, *to);
    ExpectNear(HandAt(), other->transform().position());
    EXPECT_FLOAT_EQ(HandScale(), 1.2f);
    // 0.3 s to appear plus 1.5 s of travel, counted from the second call. Had the first cycle kept
    // running, it would be at 2.8 s, or 0.7 s into its next round, with the hand still on the way.
    Seconds(1.8);
    ExpectNear(HandAt(), to->transform().position());
}

TEST_F(SuggestObjectTest, AClickHintTapsInPlaceInCyclesOfZeroPointEightSeconds) {
    suggest->SuggestClick(*other);
    Seconds(0.3);
    EXPECT_NEAR(HandAlpha(), 1, 1e-4);
    Seconds(0.5);
    EXPECT_NEAR(HandAlpha(), 0, 1e-4);
    ExpectNear(HandAt(), other->transform().position());
    // 1.3 s in all, which is 0.5 s into the second cycle of 0.8 s.
    Seconds(0.5);
    EXPECT_NEAR(HandAlpha(), 1, 0.1) << "shown again in the second cycle";
}

TEST_F(SuggestObjectTest, TheDebugPanelCanSwitchHintsOff) {
    GameObject::Create("HackManager")->AddComponent<game::HackManager>()->isOffSuggest = true;
    // Both kinds of hint are asked for, since each has its own entry point and either could miss
    // the switch.
    suggest->SuggestDrag(*from, *to);
    suggest->SuggestClick(*other);
    EXPECT_FALSE(suggest->gameObject().activeSelf());
    EXPECT_FALSE(suggest->tween.IsActive());
}

TEST_F(SuggestObjectTest, CloseSuggestHidesTheHandAndStopsIt) {
    suggest->SuggestDrag(*from, *to);
    Seconds(0.5);
    suggest->CloseSuggest();
    EXPECT_TRUE(log.Contains("close Suggest"));
    EXPECT_FALSE(suggest->gameObject().activeSelf());
    EXPECT_FALSE(suggest->tween.IsActive());
    // At 0.5 s the hand was already travelling, so a tween left alive would carry it away from
    // this spot within the next second.
    Vec3 at = HandAt();
    Seconds(1);
    ExpectNear(HandAt(), at);
}

TEST_F(SuggestObjectTest, TheDumpNamesTheNodesOfTheHintShowingAndNothingOnceItCloses) {
    using nlohmann::json;
    using Seen = std::pair<json, json>;
    EXPECT_EQ(Points(), Seen(nullptr, nullptr));
    suggest->SuggestDrag(*from, *to);
    EXPECT_EQ(Points(), Seen(from->Path(), to->Path()));
    suggest->SuggestClick(*other);
    // The drag before it had set an end point, so the click must clear that and not just replace
    // the start.
    EXPECT_EQ(Points(), Seen(other->Path(), nullptr)) << "a tap hint has no end point";
    suggest->CloseSuggest();
    EXPECT_EQ(Points(), Seen(nullptr, nullptr));

    GameObject::Create("HackManager")->AddComponent<game::HackManager>()->isOffSuggest = true;
    suggest->SuggestDrag(*from, *to);
    EXPECT_EQ(Points(), Seen(nullptr, nullptr)) << "no hint shows while hints are off";
}

TEST_F(SuggestObjectTest, ANodeDestroyedUnderTheHintDumpsAsNull) {
    suggest->SuggestDrag(*from, *to);
    GameObject::Destroy(to);
    // The hint is still up after this frame, so the start keeps its path and only the destroyed
    // end turns null.
    Frames(1);
    EXPECT_EQ(Points(), std::make_pair(nlohmann::json(from->Path()), nlohmann::json(nullptr)));
}

}  // namespace
