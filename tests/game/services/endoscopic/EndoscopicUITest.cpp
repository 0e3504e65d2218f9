// Endoscopy in game time: the scanner's entrance and scan, the germs drawn
// from the catalogue, the pills given in any order, and the ways out.
#include <algorithm>
#include <set>
#include <vector>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/audio/LoopingSound.h"
#include "game/data/StaticGameData.h"
#include "game/services/Clock.h"
#include "game/services/HeartProcessBar.h"
#include "game/services/endoscopic/EndoscopyFixture.h"

using namespace eng;
using game::StaticClass;

namespace service_test {
namespace {

// Each test opens the screen from its layout and plays it with injected touches, moving the game
// clock on frame by frame and reading the pieces in between. Seconds adds to the time already
// passed, while WaitSinceHit counts from the last drop, whose time GivePill records in hitTime, so
// successive waits after one drop don't add up. Timed steps are mostly checked just before and
// just after the moment they are due. A pill's drop closes the scanner's collider until that
// pill's flight is over, so tests that give several pills must wait between them.
const float kHintSeconds = game::StaticGameData{}.timeAutoCallSuggestInUIService;

// Draws from the catalogue for every seed and checks each against the rule
// itself: three times a uniform index into what is left of a copy, that row
// taken out; pill i and germ i get the i-th row drawn.
TEST_F(EndoscopyTest, EverySeedOf1To200DrawsThreeDifferentRowsByTheDrawWithoutReplacementRule) {
    // One open screen serves all the seeds, because SetupData can draw again without reopening it.
    OpenEndoscopy();
    const std::vector<game::PillAndBacteriaClass>& rows = catalogue->pillAndBacteriaData.PillAndBacteriaList;
    ASSERT_GE(rows.size(), 3u);
    std::set<std::vector<int>> seen;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        Random::InitState(seed);
        std::vector<game::PillAndBacteriaClass> left = rows;
        std::vector<int> expected;
        for (int i = 0; i < 3; ++i) {
            // The upper bound is the current size and is itself left out, so five rows give the
            // ranges 0 to 4, 0 to 3 and 0 to 2. Drawing from a fixed range would give other rows
            // for the same seed.
            const int at = Random::Range(0, static_cast<int>(left.size()));
            expected.push_back(left[static_cast<size_t>(at)].id);
            // Erasing moves the later rows down one place: after index 1 is taken from A, B, C, D,
            // index 1 means C.
            left.erase(left.begin() + at);
        }

        // Seeding again rewinds the generator the expected draw has just used. SetupData must make
        // the same three calls in the same order, with no other random call before or between
        // them, or the rows differ.
        Random::InitState(seed);
        screen->SetupData();
        std::vector<int> drawn;
        for (int i = 0; i < 3; ++i) {
            drawn.push_back(germ(i).ID);
            ASSERT_EQ(pill(i).ID, germ(i).ID) << "seed " << seed << ", pill " << i;
            ASSERT_EQ(germ(i).Img->sprite.name(), germ(i).pillAndBacteriaClass.sprBacteria.name);
            ASSERT_EQ(pill(i).Img->sprite.name(), pill(i).pillAndBacteriaClass.sprPill.name);
            ASSERT_EQ(pill(i).curEndos, screen);
        }
        ASSERT_EQ(drawn, expected) << "seed " << seed;
        ASSERT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 3u) << "seed " << seed;
        // The order counts here, so the same three rows in another order are a new entry. Four
        // rows allow only 4 x 3 x 2 = 24 such draws, so passing the check for more than 30 takes
        // at least five rows.
        seen.insert(drawn);
    }
    // Many different draws over 200 seeds: the draw really depends on the seed.
    EXPECT_GT(seen.size(), 30u);
}

TEST_F(EndoscopyTest, TheScannerSlidesInScansAndTheTrayBringsThePillsAt2_5BeforeTheGermsShowAt3_8) {
    OpenEndoscopy();
    EXPECT_EQ(scanner().transform().localPosition().x, game::EndoscopicUI::kScannerFromX);
    EXPECT_EQ(screen->medicineTray->transform().localScale().x, 0);
    Seconds(1.05);
    ExpectNear(scanner().transform().localPosition(), {0, game::EndoscopicUI::kScannerY, 0});
    // This waits 1.4 s and stops at 2.45 s, just before the tray is full; the next 0.1 s crosses
    // 2.5 s.
    Seconds(kPillsReady - 1.05 - 0.05);
    EXPECT_FALSE(scanner().boxCol->enabled());
    EXPECT_FALSE(pill(0).gameObject().activeSelf());
    EXPECT_FALSE(screen->clock->gameObject().activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(scanner().boxCol->enabled());
    EXPECT_TRUE(screen->clock->gameObject().activeSelf());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(pill(i).IsReady) << i;
        EXPECT_FALSE(germ(i).gameObject().activeSelf()) << i;
    }
    // The clock goes from 2.55 s to 3.75 s, so the scan is still flickering and the germs are
    // hidden. The next 0.1 s crosses 3.8 s.
    Seconds(kGermsShown - kPillsReady - 0.1);
    EXPECT_FALSE(germ(0).gameObject().activeSelf());
    EXPECT_LT(scanner().screenScanner->color.a, 1);
    Seconds(0.1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(germ(i).gameObject().activeSelf()) << i;
    EXPECT_EQ(scanner().screenScanner->color.a, 1);
}

TEST_F(EndoscopyTest, APillDroppedBesideTheScannerGoesBackToTheTrayAndCanBeGivenAfter) {
    OpenEndoscopy();
    Seconds(kGermsShown + 0.1);
    game::Pill& p = pill(1);
    // The place is read once the tray has finished growing and before the press, since the drag
    // moves the pill.
    const Vec3 home = p.transform().localPosition();
    Press(p.gameObject());
    MoveTo({950, 1200}, 0.3f);  // the floor right of the pet, clear of the scanner
    EXPECT_TRUE(scanner().glow->activeSelf());
    Release();
    EXPECT_FALSE(scanner().glow->activeSelf());
    // Release runs one frame, so the pill is still on its way back here and can't be picked up
    // until it arrives.
    EXPECT_FALSE(p.IsReady);
    Seconds(0.25);
    ExpectNear(p.transform().localPosition(), home, 0.5f);
    EXPECT_TRUE(p.IsReady);
    EXPECT_FALSE(p.isCompleted);
    EXPECT_EQ(screen->countCorrect, 0);
    // GivePill waits for IsReady and fails if the scanner doesn't take the pill, so this proves
    // the missed drop left nothing locked.
    GivePill(1);
    EXPECT_EQ(screen->countCorrect, 1);
}

TEST_F(EndoscopyTest, AGivenPillFliesToItsOwnGermAndBothShrinkAwayInTwoSeconds) {
    OpenEndoscopy();
    Seconds(kGermsShown + 0.1);
    GivePill(2);
    EXPECT_FALSE(scanner().boxCol->enabled());
    const Vec3 target = germ(2).transform().position();
    // One frame more than the 0.5 s flight, so that rounding to whole frames can't leave the pill
    // short of its germ.
    WaitSinceHit(0.5 + 1.0 / 60);
    EXPECT_LT(Vec3::Distance(pill(2).transform().position(), target), 0.15f);  // the germ wobbles by up to 10 each way
    EXPECT_NEAR(pill(2).transform().localScale().x, 0.7, 0.01);
    EXPECT_EQ(germ(2).transform().localScale().x, 1);
    WaitSinceHit(1.5);
    EXPECT_GT(germ(2).transform().localScale().x, 0);
    EXPECT_EQ(germ(0).transform().localScale().x, 1);
    // The pill counts as completed only at the end of the timeline, so it is checked at 1.95 s and
    // again at 2.05 s.
    WaitSinceHit(2 - 0.05);
    EXPECT_FALSE(pill(2).isCompleted);
    WaitSinceHit(2 + 0.05);
    EXPECT_EQ(pill(2).transform().localScale().x, 0);
    EXPECT_EQ(germ(2).transform().localScale().x, 0);
    EXPECT_TRUE(pill(2).isCompleted);
    EXPECT_TRUE(scanner().boxCol->enabled());
}

TEST_F(EndoscopyTest, DuringAPillsFlightAnotherPillOverTheScannerHasNoEffect) {
    OpenEndoscopy();
    Seconds(kGermsShown + 0.1);
    GivePill(0);
    game::Pill& other = pill(1);
    Press(other.gameObject());
    // The move takes 24 frames. With the press, the release and the 0.3 s after it, the test ends
    // about 0.75 s after the first drop, well inside the 2 s flight.
    MoveTo(PointOf(scanner().gameObject()), 0.4f);
    // A pill the scanner takes stops being picked, which is also how UseOn knows of a hit; still
    // being picked means it was refused.
    EXPECT_TRUE(other.IsPicked);
    Release();
    Seconds(0.3);
    EXPECT_TRUE(other.IsReady);
    EXPECT_EQ(screen->countCorrect, 1);
}

TEST_F(EndoscopyTest, APillGivenBeforeTheScanEndsShrinksItsGermOnTheSameTimeline) {
    OpenEndoscopy();
    Seconds(kPillsReady + 0.05);
    GivePill(0);  // at about 2.6 s: its germ shows only at 3.8 s
    // Guards the premise: with a later drop the germ might already be in sight, and the overlap of
    // scan and flight would go untested.
    ASSERT_LT(hitTime, kGermsShown - 0.2);
    EXPECT_FALSE(germ(0).gameObject().activeSelf());
    WaitSinceHit(2.05);
    EXPECT_TRUE(germ(0).gameObject().activeSelf());
    EXPECT_EQ(germ(0).transform().localScale().x, 0);
    EXPECT_TRUE(pill(0).isCompleted);
}

TEST_F(EndoscopyTest, TheHintLeadsFromTheFirstPillNotCompletedEvenWhileItFlies) {
    OpenEndoscopy();
    Seconds(kGermsShown + 0.1);
    GivePill(0);
    // At 1 s pill 0 is still flying and not completed, so the hint must start from where it is
    // now, not from pill 1.
    WaitSinceHit(1);
    screen->CallSuggest();
    ASSERT_TRUE(suggest->gameObject().activeSelf());
    ExpectNear(suggest->hand->transform().position(), pill(0).transform().position(), 0.02f);
    // After the flight the timer raised by the drop shows the next pill.
    while (SinceHit() < kHintSeconds + 0.5 && Vec3::Distance(suggest->hand->transform().position(),
                                                              pill(1).transform().position()) > 0.02f)
        Frames(1);
    // The loop also ends when its time runs out, so this check tells a hand that arrived from one
    // that never came.
    ExpectNear(suggest->hand->transform().position(), pill(1).transform().position(), 0.02f);
}

TEST_F(EndoscopyTest, TheResultScreenOpensTwoSecondsAfterTheThirdPillWithTheSecondsLeft) {
    OpenEndoscopy();
    for (int i : {2, 0}) {
        GivePill(i);
        // GivePill waits for the pill but not for the scanner, whose collider is back only 2 s
        // after the drop.
        WaitSinceHit(2.05);
    }
    GivePill(1);
    // Read straight after the drop, because the expected seconds left are worked out from the bar
    // at that moment.
    const float fillAtDrop = screen->heartProcessBar->FillImg->fillAmount;
    ExpectResultAfterDrop(2, fillAtDrop);
}

TEST_F(EndoscopyTest, LeavingMidScanSendsTimeSkipAndSilencesTheScanner) {
    AddAudio();
    OpenEndoscopy();
    Seconds(1.5);
    auto* hum = scanner().gameObject().GetComponent<game::LoopingSound>();
    ASSERT_NE(hum, nullptr);
    EXPECT_TRUE(hum->isPlaying);
    Click(*screen->CloseBtn);  // the scanner goes with the screen, and its hum with it
    EXPECT_TRUE(OnlyValue("endoscopic", "time_skip"));
    EXPECT_EQ(GameObject::Find("Canvas/UI/Menu/EndoscopicUI"), nullptr);
    // This runs to about 4.5 s, past the scan's end at 3.8 s, so a step left behind would have had
    // its turn.
    Seconds(3);
    EXPECT_EQ(Sent("endoscopic").size(), 1u);
}

TEST_F(EndoscopyTest, TheScanHumLastsTheWholeScan) {
    AddAudio();
    OpenEndoscopy();
    Seconds(1.05);
    auto* hum = scanner().gameObject().GetComponent<game::LoopingSound>();
    ASSERT_NE(hum, nullptr);
    Seconds(2.7);  // 3.75 s: the clip is 1 s, the scan 2.8 s
    EXPECT_TRUE(hum->isPlaying);
    Seconds(0.1);
    EXPECT_FALSE(hum->isPlaying);
}

TEST_F(EndoscopyTest, ACatalogueWithFewerThanThreeRowsIsNamedAndTheGameGoesBackToTheRoom) {
    // Three draws without replacement from two rows would leave nothing for the third, so the list
    // is cut before the screen opens.
    catalogue->pillAndBacteriaData.PillAndBacteriaList.resize(2);
    OpenEndoscopy();
    Frames(2);
    EXPECT_TRUE(log.Contains("PillAndBacterialData.json, which holds 2 rows"));
    EXPECT_EQ(GameObject::Find("Canvas/UI/Menu/EndoscopicUI"), nullptr);
    EXPECT_TRUE(screens->IsScreenActive(StaticClass::GamePlayUI));
}

TEST_F(EndoscopyTest, APillPictureCanDriftThroughTheScannerAndFade) {
    OpenEndoscopy();
    Seconds(1.1);  // the scanner is in
    const game::PillAndBacteriaClass& row = catalogue->pillAndBacteriaData.PillAndBacteriaList[3];
    scanner().PillImage->SetAlpha(1);
    scanner().PlayWithPill(row.sprPill);
    EXPECT_EQ(scanner().PillImage->sprite.name(), row.sprPill.name);
    // The picture is still opaque at 3.9 s, half faded at the path's last point at 5.05 s, and
    // gone at 6.05 s.
    Seconds(3.9);
    EXPECT_EQ(scanner().PillImage->color.a, 1);
    Seconds(1.15);
    ExpectNear(scanner().PillImage->transform().position(), scanner().posPath.back()->transform().position(), 0.01f);
    EXPECT_NEAR(scanner().PillImage->color.a, 0.5, 0.05);
    Seconds(1);
    EXPECT_EQ(scanner().PillImage->color.a, 0);
}

}  // namespace
}  // namespace service_test
