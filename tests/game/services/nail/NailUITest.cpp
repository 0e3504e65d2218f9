// Nail care in game time: the trim, the pad choice, the painting and what
// the pet keeps of it.
#include <cmath>

#include "engine/audio/AudioSource.h"

#include "engine/canvas/ScrollView.h"
#include "engine/render/Atlas.h"
#include "game/data/StaticGameData.h"
#include "game/services/VictoryTop.h"
#include "game/services/nail/Nail.h"
#include "game/services/nail/NailFixture.h"
#include "game/services/nail/PaintJarsToolUI.h"
#include "game/services/nail/ScrisorToolUI.h"

using namespace eng;
using game::StaticClass;

namespace service_test {
namespace {

// Read from a default-constructed StaticGameData, so the hint times below follow that default
// instead of repeating its number.
const double kHintSeconds = game::StaticGameData{}.timeAutoCallSuggestInUIService;

// Every moment is counted from the drop of the scissors, not from the previous wait, so the checks
// must run in ascending time. The table is in cutting order for that reason.
TEST_F(NailTest, TheClawsGoInTheOrder3_2_1_0EachTipTiltingAtTheFirstSnipAndFallingAtTheSecond) {
    OpenNail(cat);
    UseOnPet(scissors());
    struct Claw {
        int index;
        double firstSnip, secondSnip;  // seconds after the drop: the ends of the two moves
    };
    // The claw at place k of the table, counted from 0, tilts at 2k + 1 s and falls at 2k + 2 s:
    // claw 3 at 1 and 2 s, claw 0 at 7 and 8 s.
    const Claw claws[] = {{3, 1, 2}, {2, 3, 4}, {1, 5, 6}, {0, 7, 8}};
    for (const Claw& c : claws) {
        SCOPED_TRACE(c.index);
        Transform& tip = paw().nail[static_cast<size_t>(c.index)]->trans->transform();
        // Read at the start of the claw's own turn, before its first snip, since the later height
        // checks are relative to it.
        const float standingY = tip.localPosition().y;
        // The two waits bracket the snip. For claw 3 the tip is upright at 0.95 s and fully tilted
        // at 1.05 s, and its height has not changed yet.
        WaitSinceHit(c.firstSnip - 0.05);
        EXPECT_NEAR(tip.eulerAngles().z, 0, 1e-3);
        WaitSinceHit(c.firstSnip + 0.05);
        EXPECT_NEAR(tip.eulerAngles().z, game::Nail::kTipTilt, 1e-3);
        EXPECT_NEAR(tip.localPosition().y, standingY, 1e-3);
        WaitSinceHit(c.secondSnip + 0.5);
        // Half a second into the fall is still before the next claw's first check: claw 3 is
        // measured at 2.5 s and claw 2 from 2.95 s.
        EXPECT_LT(tip.localPosition().y, standingY - 20);  // on its way down
    }
    // The last claw is cut at 8 s, so one fall time later all of them have landed. They end at the
    // same kFallY whatever height they stood at.
    WaitSinceHit(8 + game::Nail::kFallSeconds + 0.05);
    for (game::Nail* claw : paw().nail) EXPECT_NEAR(claw->trans->transform().localPosition().y, game::Nail::kFallY, 1e-2);
}

// Gathers both scissor blades and the claw tips, then samples their corners against the screen's
// rectangle, first at rest and then during the cut. Sampling along the way matters because a piece
// could leave the screen and be back by the end.
TEST_F(NailTest, TheScissorsAndClawsStayOnTheScreenAtRestAndThroughTheWholeTrim) {
    OpenNail(cat);
    Vec2 screenCorners[4];
    // Corner 0 serves as the lower left bound and corner 2 as the upper right, which holds while
    // the screen itself is not rotated.
    screen->gameObject().GetComponent<RectTransform>()->GetWorldCorners(screenCorners);
    auto& scrisor = dynamic_cast<game::ScrisorToolUI&>(scissors());
    std::vector<const GameObject*> pieces = {&scrisor.ImgPiece1->gameObject(), &scrisor.ImgPiece2->gameObject()};
    for (const game::Nail* claw : paw().nail) pieces.push_back(claw->trans);
    // The argument only labels a failure. The lambda does not move time, so the caller has to
    // advance the clock first.
    auto expectOnScreen = [&](double at) {
        for (const GameObject* piece : pieces) {
            Vec2 c[4];
            piece->GetComponent<RectTransform>()->GetWorldCorners(c);
            // Blades and tips turn, so any of the four corners can be the outermost one. Testing
            // only two opposite corners would miss a rotated piece.
            for (const Vec2& corner : c) {
                EXPECT_GE(corner.x, screenCorners[0].x) << piece->name() << " at " << at << " s";
                EXPECT_LE(corner.x, screenCorners[2].x) << piece->name() << " at " << at << " s";
                EXPECT_GE(corner.y, screenCorners[0].y) << piece->name() << " at " << at << " s";
                EXPECT_LE(corner.y, screenCorners[2].y) << piece->name() << " at " << at << " s";
            }
        }
    };
    WaitReady(scissors(), 30);
    for (int i = 0; i < 20; ++i) {  // breathing at rest
        Seconds(0.1);
        expectOnScreen(0);
    }
    UseOnPet(scissors());
    // Steps of 0.1 s up to the end of the cut give about a hundred samples.
    for (double at = 0.1; at < kCutSeconds; at += 0.1) {
        WaitSinceHit(at);
        expectOnScreen(at);
        // EXPECT lets the test go on, so without this return one stray piece would be reported
        // again at each later sample.
        if (HasFailure()) return;
    }
}

TEST_F(NailTest, ThePanelSlidesIn10_5SecondsAfterTheDropAndItsHintTapsTheFirstDesign) {
    OpenNail(cat);
    UseOnPet(scissors());
    WaitSinceHit(kCutSeconds - 0.05);
    // Exact equality works here because the panel has not begun to move. Once it has slid in, a
    // tolerance is used instead.
    EXPECT_EQ(PanelX(), game::CharacterHandUI::kPanelOutX);
    EXPECT_FALSE(scissors().isCompleted);
    WaitSinceHit(kCutSeconds + 0.05);
    EXPECT_TRUE(scissors().isCompleted);
    WaitSinceHit(kCutSeconds + 1.05);
    EXPECT_NEAR(PanelX(), game::CharacterHandUI::kPanelInX, 0.5);
    EXPECT_FALSE(suggest->gameObject().activeSelf());
    // The hint's delay runs from the end of the cut at 10.5 s, not from the drop, so the two are
    // added.
    WaitSinceHit(kCutSeconds + kHintSeconds + 0.05);
    ASSERT_TRUE(suggest->gameObject().activeSelf());
    ExpectNear(suggest->hand->transform().position(), paw().listPadCur.front()->transform().position(), 0.02f);
}

TEST_F(NailTest, ThePanelInPlaceLeavesEveryToePadInSight) {
    OpenNail(cat);
    UseOnPet(scissors());
    WaitSinceHit(kCutSeconds + 1.05);
    Vec2 panel[4];
    paw().PickPadPanel->GetWorldCorners(panel);
    for (const game::Pad* pad : paw().pad) {
        Vec2 c[4];
        pad->gameObject().GetComponent<RectTransform>()->GetWorldCorners(c);
        // The toe's rim beside the pad shows too: a sixth of the pad's width.
        const float rim = (c[2].x - c[0].x) / 6;
        // Two upright rectangles are apart if one lies wholly left, right, below or above the
        // other. The rim widens the pad only sideways: a pad from x 100 to 160 has a rim of 10 and
        // counts as 90 to 170, so a panel starting at 165 overlaps it and one starting at 170 does
        // not.
        const bool apart = c[2].x + rim <= panel[0].x || panel[2].x <= c[0].x - rim || c[2].y <= panel[0].y ||
                           panel[2].y <= c[0].y;
        EXPECT_TRUE(apart) << pad->gameObject().Path() << " reaches " << c[2].x + rim << ", the panel starts at "
                           << panel[0].x;
    }
}

// Follows a design through its two stages: choosing puts it in padTmp, and the end of the painting
// puts it in padCurrent. The pad sprites change in between, one pad after another, so a sprite
// alone does not prove that the design is worn.
TEST_F(NailTest, AChosenDesignIsOnlyWornOnceItsPaintingEnds21_5SecondsAfterTheJarsDrop) {
    OpenNail(cat);
    Trim();
    Choose(1);  // stars
    EXPECT_EQ(paw().padTmp.id, "stars");
    EXPECT_EQ(PadSprite(0), "pads/hearts/hand_toe");  // still the cat's own design
    UseOnPet(jar());
    EXPECT_FALSE(CompleteShown());
    // Pads start 4 s apart from 1 s on, so pad 4 starts at 17 s and shows its new sprite by 19.5
    // s. The button and padCurrent still wait for 21.5 s.
    WaitSinceHit(kPaintSeconds - 0.05);
    EXPECT_FALSE(CompleteShown());
    EXPECT_TRUE(paw().padCurrent.id.empty());
    EXPECT_EQ(PadSprite(4), "pads/stars/hand_palm");  // the last pad has had its 2.5 s by 19.5 s
    WaitSinceHit(kPaintSeconds + 0.05);
    EXPECT_TRUE(CompleteShown());
    EXPECT_EQ(paw().padCurrent.id, "stars");
    // Pads 0 to 3 are toes and share one sprite; pad 4 is the palm and was checked above.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(PadSprite(i), "pads/stars/hand_toe");
}

TEST_F(NailTest, PaintingTwiceCarriesTheSecondDesignToTheResultScreenWhoseHintLedThereByTheCompleteButton) {
    OpenNail(cat);
    Trim();
    Paint(1);
    // Once a design is on, the panel's hint points at the way out.
    WaitSinceHit(kPaintSeconds + kHintSeconds + 0.1);
    ASSERT_TRUE(suggest->gameObject().activeSelf());
    ExpectNear(suggest->hand->transform().position(), paw().CompleteButton->transform().position(), 0.02f);
    // The second drop restarts the count that WaitSinceHit uses, so Paint waits through a whole
    // new painting.
    Paint(3);  // dots
    EXPECT_EQ(paw().padCurrent.id, "dots");
    Click(*paw().CompleteButton);
    Frames(2);
    ASSERT_TRUE(screens->IsScreenActive(StaticClass::VictoryTop));
    auto* result = dynamic_cast<game::VictoryTop*>(screens->LoadedScreen(StaticClass::VictoryTop));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->petSkinSave, (game::PetSkinSave{"cat", "dots"}));
    // Two paintings in one visit still send a single event.
    EXPECT_EQ(Sent("nail").size(), 1u);
}

TEST_F(NailTest, TheFirstDesignDressesTheJarAndEachDesignHasOneEntryInAListThatDoesNotScroll) {
    OpenNail(cat);
    const auto& designs = catalogue->padData.PadList;
    // An ASSERT, because the loop below indexes both lists with the same i.
    ASSERT_EQ(paw().listPadCur.size(), designs.size());
    for (size_t i = 0; i < designs.size(); ++i) EXPECT_EQ(paw().listPadCur[i]->thisPad.id, designs[i].id);
    EXPECT_FALSE(paw().PickPadPanel->gameObject().GetComponent<ScrollView>()->enabled());
    auto& paint = dynamic_cast<game::PaintJarsToolUI&>(jar());
    EXPECT_EQ(paint.ImgBody->sprite.ref, designs[0].sprPaintJars[1]);
    EXPECT_EQ(paint.ImgCore->sprite.ref, designs[0].sprPaintJars[2]);
    Trim();
    Choose(2);
    // The choice recolours the jar at once, before it is dropped on the paw.
    EXPECT_EQ(paint.ImgCore->sprite.ref, designs[2].sprPaintJars[2]);
}

TEST_F(NailTest, ADesignClickedWhileTheJarPaintsIsIgnored) {
    OpenNail(cat);
    Trim();
    Choose(1);
    UseOnPet(jar());
    // Within the panel's 1.5 s way out its entries can still be clicked.
    paw().listPadCur[4]->Btn->onClick.Invoke();
    // Waits for the whole painting, since a late click that replaced the design would only show in
    // padCurrent at the end. The click must not make the jar ready again either.
    WaitSinceHit(kPaintSeconds + 0.05);
    EXPECT_EQ(paw().padCurrent.id, "stars");
    EXPECT_FALSE(jar().IsReady);
}

TEST_F(NailTest, ThePadsShowThePetsDesignOrTheLayoutsWhenItsIdIsNoDesign) {
    struct Case {
        const char* pad;
        const char* toe;
    };
    const Case cases[] = {{"rainbow", "pads/rainbow/hand_toe"}, {"no such design", "services/nail/pad_toe"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pad);
        OpenNail({"cat", c.pad});
        EXPECT_EQ(PadSprite(0), c.toe);
        // Closes the screen and lets two frames pass, so the next case opens a new one for its own
        // pet.
        screen->CloseBtnOnClick();
        Frames(2);
    }
}

TEST_F(NailTest, EveryKindHoldsOutAPawInItsOwnFur) {
    for (const game::PetClass& kind : catalogue->petData.listPet) {
        SCOPED_TRACE(kind.id);
        OpenNail(kind.skin);
        const std::string fur = "services/nail/paw_" + kind.skin.skinName;
        EXPECT_EQ(paw().paw->sprite.name(), fur);
        EXPECT_NE(Atlas::FindSprite(fur), nullptr);
        screen->CloseBtnOnClick();
        Frames(2);
    }
}

TEST_F(NailTest, ThePaintSoundsForAllThreePassesOverAPadAndRestsBetweenPads) {
    AddAudio();
    OpenNail(cat);
    Trim();
    Choose(1);
    UseOnPet(jar());
    // Counts only sources under the jar that are playing this one clip, so other sounds on the
    // screen cannot satisfy the check.
    auto sounding = [this] {
        int n = 0;
        for (auto* s : jar().gameObject().GetComponentsInChildren<AudioSource>())
            n += s->isPlaying() && s->clip.name == "sfx_36" ? 1 : 0;
        return n;
    };
    // Pad 0's passes run from 1 s to 4 s after the drop, pad 1's from 5 s.
    for (double at : {1.2, 2.5, 3.8}) {
        // The three samples fall near the start, middle and end of pad 0's 3 s of passes, so a
        // sound that stopped after the first pass would be noticed.
        WaitSinceHit(at);
        EXPECT_GT(sounding(), 0) << at;
    }
    // 4.6 s lies in the gap between pad 0 ending at 4 s and pad 1 starting at 5 s.
    WaitSinceHit(4.6);
    EXPECT_EQ(sounding(), 0);
    WaitSinceHit(5.3);
    EXPECT_GT(sounding(), 0);
}

TEST_F(NailTest, LeavingWhileTheJarPaintsSendsTimeSkipAndLeavesNothingRunning) {
    OpenNail(cat);
    Trim();
    Choose(1);
    UseOnPet(jar());
    WaitSinceHit(5);
    screen->CloseBtnOnClick();
    Frames(2);
    EXPECT_EQ(GameObject::Find("Canvas/UI/Menu/NailUI"), nullptr);
    ASSERT_TRUE(OnlyValue("nail", "time_skip"));
    // Cleared after the close, so the error count covers only what happens once the screen is
    // gone.
    log.Clear();
    // Closing at 5 s leaves 16.5 s of painting undone. Waiting 30 s passes the moment at which a
    // surviving timer would act.
    Seconds(30);  // the painting's sequence and the panel's timer went with the screen
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
    EXPECT_FALSE(screens->IsScreenActive(StaticClass::VictoryTop));
}

}  // namespace
}  // namespace service_test
