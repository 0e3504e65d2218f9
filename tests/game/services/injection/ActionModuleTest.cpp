// The injection screen's level: its modules in turn, the touch controller's
// stamps, and the way back to the room.
#include <functional>

#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/services/framework/ServiceFixture.h"
#include "game/services/injection/GameControl.h"
#include "game/services/injection/Hand.h"
#include "game/services/injection/HandAndStar.h"
#include "game/services/injection/InjectionsUI.h"
#include "game/services/injection/Level.h"
#include "game/services/injection/MaskMode.h"
#include "game/services/injection/Star.h"
#include "game/ui/StaticClass.h"
#include "game/ui/TransitionGUI.h"

using namespace eng;
using game::ActionModule;
using game::StaticClass;

namespace service_test {
namespace {

// Plays the level by touch alone: items are pressed and dragged over targets, time is moved on,
// and then the level, its modules and the touch controller are read. The level runs three modules
// in order, a hand and star, a mask with two germs, and a second hand and star, and curOrderAction
// holds the index of the current one. Helpers that play a module expect the level to have reached
// it.
class InjectionTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        screen = Open<game::InjectionsUI>(StaticClass::InjectionsUI, {}, true);
        ASSERT_NE(screen, nullptr);
        level = screen->gameObject().GetComponentInChildren<game::Level>();
        control = game::GameControl::Ins();
        ASSERT_TRUE(level && control);
        // Gives the opened screen one frame before the level is started by hand.
        Frames(1);
        screen->PlayLevel();  // no transition overlay here: each module shows at once
    }
    // These accessors go by position in the level's lists, so a layout that reorders modules,
    // items or targets has to be matched here.
    game::HandAndStar& handAndStar() const { return *dynamic_cast<game::HandAndStar*>(level->listAction[0]); }
    game::MaskMode& mask() const { return *dynamic_cast<game::MaskMode*>(level->listAction[1]); }
    game::HandAndStar& jab() const { return *dynamic_cast<game::HandAndStar*>(level->listAction[2]); }
    game::Hand& glove() const { return *dynamic_cast<game::Hand*>(handAndStar().listItem[0]); }
    game::Star& star() const { return *dynamic_cast<game::Star*>(handAndStar().listTargetItem[0]); }
    game::Hand& swab() const { return *dynamic_cast<game::Hand*>(mask().listItem[0]); }
    game::Star& germ(int i) const { return *dynamic_cast<game::Star*>(mask().listTargetItem[static_cast<size_t>(i)]); }
    // The tweens running on a node or below it (ended as they are counted).
    static int TweensUnder(Transform& node) {
        int n = Tweens::KillTweensOf(node.gameObject().handle());
        for (Transform* child : node.children()) n += TweensUnder(*child);
        return n;
    }
    // Stamps are children of one parent node, so its child count is the number laid and not yet
    // cleared.
    int Stamps() const { return control->ToolLineParent->transform().childCount(); }
    // The true argument includes inactive objects, because BaseObject is switched off once the
    // spot is clean.
    SpriteRenderer& Grime() const { return *mask().BaseObject->GetComponentInChildren<SpriteRenderer>(true); }

    // Holds the item, by where a player grips it, with its test point on a
    // target until the target has turned and told its module.
    void HoldOn(const game::Hand& item, const game::Star& target) {
        const Vec2 grip = PointOf(item.gameObject());
        const Vec2 testPoint = PointOf(*item.PosRayCast);
        Press(item.gameObject());
        MoveTo(PointOf(target.gameObject()) + (grip - testPoint), 0.4f);
        // The cap of 600 frames makes a target that is never reached fail with its path instead of
        // hanging the run.
        for (int i = 0; i < 600 && !target.callOneTime; ++i) Frames(1);
        ASSERT_TRUE(target.callOneTime) << target.gameObject().Path() << " never turned";
        Release();
        // callOneTime is set when the turn begins, but the module hears of it only when the turn
        // ends, so callers can read the module's state after this wait.
        Seconds(game::Star::kTurnSeconds + 0.05);
    }
    void PlayHandAndStar() { HoldOn(glove(), star()); }
    void PlayMask() {
        // The swab cannot be picked up until it has slid in, so a press made sooner would miss it.
        Seconds(game::MaskMode::kSlideSeconds + 0.05);
        HoldOn(swab(), germ(0));
        HoldOn(swab(), germ(1));
        Seconds(game::MaskMode::kSlideSeconds + 0.05);
    }
    void PlayJab() {
        HoldOn(*dynamic_cast<game::Hand*>(jab().listItem[0]), *dynamic_cast<game::Star*>(jab().listTargetItem[0]));
    }

    game::InjectionsUI* screen = nullptr;
    game::Level* level = nullptr;
    game::GameControl* control = nullptr;
};

// All cases share one opened screen, and the loop at the end puts the level back to its start
// after each. A failed ASSERT inside a check leaves only that lambda, so the remaining cases still
// run.
TEST_F(InjectionTest, ItsEdgeCases) {
    struct Case {
        const char* what;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"a hand-and-star module ends at its first star, and the mask module comes in",
         [this] {
             // A second star that is never reached does not hold the module up.
             auto* spare = handAndStar().gameObject().AddComponent<game::Star>();
             // The list is changed before PlayLevel so that the module starts with two targets, of
             // which only the first is ever touched.
             handAndStar().listTargetItem.push_back(spare);
             screen->PlayLevel();
             EXPECT_TRUE(handAndStar().gameObject().activeSelf());
             EXPECT_FALSE(mask().gameObject().activeSelf());
             PlayHandAndStar();
             // Restores the layout's list for the cases that follow; the added component stays on
             // the object but is no longer a target.
             handAndStar().listTargetItem.pop_back();
             EXPECT_FALSE(spare->callOneTime);
             EXPECT_EQ(level->curOrderAction, 1);
             EXPECT_FALSE(handAndStar().gameObject().activeSelf());
             EXPECT_TRUE(mask().gameObject().activeSelf());
         }},
        {"a hand taken off the star and put back resumes the star's count",
         [this] {
             Press(glove().gameObject());
             MoveTo(PointOf(star().gameObject()), 0.3f);
             Seconds(0.9);
             MoveTo({100, 1700}, 0.3f);
             const float counted = star().timeCount;
             // The tolerance allows for the time the hand spends over the star while moving on and
             // off it.
             EXPECT_NEAR(counted, 0.9, 0.1);
             EXPECT_FALSE(star().haveSelected);
             Seconds(1);
             // Exact equality: a second away from the star neither adds to the count nor lets it
             // drain.
             EXPECT_EQ(star().timeCount, counted);
             MoveTo(PointOf(star().gameObject()), 0.3f);
             // Only the remainder is waited for. If timeWait were 2 and 0.9 had been counted, this
             // stops at 1.9 and the next step reaches 2.1; a count begun again from zero would not
             // be done by then.
             Seconds(star().timeWait - counted - 0.1);
             EXPECT_FALSE(star().callOneTime);
             Seconds(0.2);
             EXPECT_TRUE(star().callOneTime);
             Release();
         }},
        {"a mask module ends only when its last target is done, then clears the stamps",
         [this] {
             PlayHandAndStar();
             Seconds(game::MaskMode::kSlideSeconds + 0.05);
             EXPECT_TRUE(control->isDrawing);
             HoldOn(swab(), germ(0));
             // One of two targets is done, so the level stays on module 1.
             EXPECT_EQ(mask().count, 1);
             EXPECT_EQ(level->curOrderAction, 1);
             EXPECT_GT(Stamps(), 0);
             EXPECT_EQ(mask().MaskObject->resolvedTexture(), control->eraseTexture);
             HoldOn(swab(), germ(1));
             // The level's index moves on with the last germ, while the mask object stays active
             // until its fade and slide are over.
             EXPECT_EQ(level->curOrderAction, 2);
             EXPECT_FALSE(control->isDrawing);
             // The grime fades over what was rubbed clean, never back over it.
             EXPECT_GT(Stamps(), 0);
             EXPECT_LT(Grime().color.a, 1);
             Seconds(game::MaskMode::kCleanSeconds);
             // Stamps go only once the grime has faded out and its object is off; cleared sooner,
             // they would let the grime show again where it was rubbed.
             EXPECT_EQ(Stamps(), 0);
             EXPECT_FALSE(mask().BaseObject->activeSelf());
             Seconds(game::MaskMode::kSlideSeconds + 0.05);
             EXPECT_FALSE(mask().gameObject().activeSelf());
             EXPECT_TRUE(jab().gameObject().activeSelf());
         }},
        {"a turned germ pops away, a turned star stays, and the next play brings both back as they were",
         [this] {
             const Vec3 starSize = star().transform().localScale();
             PlayHandAndStar();
             EXPECT_EQ(star().transform().localScale(), starSize);
             const Vec3 germSize = germ(0).transform().localScale();
             Seconds(game::MaskMode::kSlideSeconds + 0.05);
             HoldOn(swab(), germ(0));
             // A popped germ is left at zero scale, so the replay below has to restore its size
             // and its angle.
             EXPECT_EQ(germ(0).transform().localScale(), (Vec3{0, 0, 0}));
             EXPECT_EQ(germ(1).transform().localScale(), germSize) << "the other germ waits for its own turn";
             EXPECT_EQ(Grime().color.a, 1) << "the spot stays grubby until its last germ is gone";
             HoldOn(swab(), germ(1));
             Seconds(game::MaskMode::kCleanSeconds);
             screen->PlayLevel();
             // The mask module has to be entered again before its germs and grime can be checked.
             PlayHandAndStar();
             EXPECT_TRUE(mask().BaseObject->activeSelf());
             EXPECT_EQ(Grime().color.a, 1);
             for (int i : {0, 1}) {
                 EXPECT_EQ(germ(i).transform().localScale(), germSize);
                 EXPECT_EQ(germ(i).transform().localEulerAngles().z, 0);
             }
         }},
        {"stamps are laid at least 0.2 apart, and a new touch goes on from the last one",
         [this] {
             // Set by hand because the level is still on its first module, where drawing is off.
             control->isDrawing = true;
             struct Step {
                 Vec3 at;
                 int stamps;
             };
             // Distance is measured from the last stamp, not from the last point. The first stamp
             // is at x = 1; 1.1 and 1.19 are too near, and 1.25 is 0.25 away and lays the second,
             // although it is only 0.06 from the point before it.
             const Step steps[] = {{{1, 0, 0}, 1},   {{1.1f, 0, 0}, 1}, {{1.19f, 0, 0}, 1},
                                   {{1.25f, 0, 0}, 2}, {{1.25f, 0.3f, 0}, 3}, {{1, 0.3f, 0}, 4}};
             for (const Step& s : steps) {
                 control->PlayDraw(s.at);
                 EXPECT_EQ(Stamps(), s.stamps) << s.at.x << ", " << s.at.y;
             }
             control->OnEndClick();
             // Only 0.1 from the stamp at (1, 0.3). Had the end of the touch cleared the last
             // position, this would lay a fifth.
             control->PlayDraw({1.1f, 0.3f, 0});
             EXPECT_EQ(Stamps(), 4);
         }},
        {"a finger still down from the last module moves nothing and rubs nothing",
         [this] {
             const Vec2 grip = PointOf(glove().gameObject()) - PointOf(*glove().PosRayCast);
             Press(glove().gameObject());
             MoveTo(PointOf(star().gameObject()) + grip, 0.4f);
             // The finger stays down through the count and the turn, so the module changes under a
             // touch that is still held.
             Seconds(star().timeWait + game::Star::kTurnSeconds + 0.1);
             ASSERT_TRUE(mask().gameObject().activeSelf());
             const Vec3 left = glove().transform().position();
             MoveTo(PointOf(germ(0).gameObject()), 0.5f);
             MoveTo(PointOf(germ(1).gameObject()), 0.5f);
             Release();
             EXPECT_EQ(Stamps(), 0);
             // The old item must not follow the finger after its module has ended, even though it
             // was never released.
             EXPECT_EQ(glove().transform().position(), left);
         }},
        {"a touch under the transition's cover picks nothing up and moves nothing",
         [this] {
             GameObject* overlay = GameObject::Create("TransitionGUI");
             auto* transition = overlay->AddComponent<game::TransitionGUI>();
             // The cover needs an Img object, built here because this fixture has no transition
             // overlay of its own.
             transition->Img = GameObject::Create("Img", &overlay->transform());
             transition->HideScreen();
             Frames(1);
             Press(glove().gameObject());
             EXPECT_FALSE(control->haveObjectSelected) << "taken under the shield";
             Release();
             // Picked up in sight, then covered: the drag under the cover leaves it where it was.
             transition->UnHideScreen();
             Press(glove().gameObject());
             EXPECT_TRUE(control->haveObjectSelected);
             const Vec3 before = glove().transform().position();
             transition->HideScreen();
             MoveTo(PointOf(star().gameObject()), 0.3f);
             EXPECT_EQ(glove().transform().position(), before);
             Release();
             // The release still gets through the cover, so the item is not left selected when the
             // screen is shown again.
             EXPECT_FALSE(control->haveObjectSelected);
             // Removed so that the cases after this one can pick things up.
             GameObject::Destroy(overlay);
             Frames(1);
         }},
        {"the swab comes to rest wholly on the screen, stick and all",
         [this] {
             PlayHandAndStar();
             Seconds(game::MaskMode::kSlideSeconds + 0.05);
             Vec2 view[4], swabCorners[4];
             screen->gameObject().GetComponent<RectTransform>()->GetWorldCorners(view);
             swab().gameObject().GetComponent<RectTransform>()->GetWorldCorners(swabCorners);
             // Each corner is tested because a tilted item can have any of them outermost; view
             // corners 0 and 2 serve as the lowest and highest bounds.
             for (const Vec2& c : swabCorners) {
                 EXPECT_GE(c.x, view[0].x);
                 EXPECT_LE(c.x, view[2].x);
                 EXPECT_GE(c.y, view[0].y);
                 EXPECT_LE(c.y, view[2].y);
             }
         }},
        {"the swab cannot be taken while it slides in",
         [this] {
             PlayHandAndStar();
             // Still within the slide; the 0.6 seconds added below take it past the end.
             Seconds(0.5);
             EXPECT_FALSE(swab().isEnableControl);
             Press(swab().gameObject());
             EXPECT_FALSE(control->haveObjectSelected);
             Release();
             Seconds(0.6);
             EXPECT_TRUE(swab().isEnableControl);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.check();
        // The next case plays the level from its start.
        screen->PlayLevel();
        // The stamp case turns drawing on by hand, and its stamps would otherwise count in the
        // next case.
        control->isDrawing = false;
        control->ClearToolStamps();
        Frames(1);
    }
}

TEST_F(InjectionTest, ThePlayedLevelEndsOnItsCardAndTheRoomComesBackWithNoAdvertAndNoEvent) {
    PlayHandAndStar();
    PlayMask();
    PlayJab();
    for (ActionModule* module : level->listAction) EXPECT_FALSE(module->gameObject().activeSelf());
    ASSERT_NE(screen->DonePanel, nullptr);
    EXPECT_TRUE(screen->DonePanel->activeSelf());
    EXPECT_TRUE(screen->gameObject().activeSelf());
    // The card stays up for kDoneSeconds with the screen still active, and only then does the room
    // take over.
    Seconds(game::InjectionsUI::kDoneSeconds + 0.05);
    EXPECT_TRUE(screens->IsScreenActive(StaticClass::GamePlayUI));
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_EQ(screens->LoadedScreen(StaticClass::InjectionsUI), screen) << "kept, not destroyed";
    EXPECT_EQ(ads->interstitials, 0);
    EXPECT_TRUE(analytics->events.empty());
}

// Each case brings the level to one moment, closes the screen there, looks for anything left over,
// then opens it again and plays the first module. The screen object is reused between openings, so
// state that was not reset would show up in the second play.
TEST_F(InjectionTest, ClosingAtAnyMomentLeavesNothingRunningAndTheNextPlayStartsClean) {
    struct Case {
        const char* moment;
        std::function<void()> reach;
    };
    const Case cases[] = {
        {"as the level starts", [] {}},
        {"while the star turns",
         [this] {
             Press(glove().gameObject());
             MoveTo(PointOf(star().gameObject()) + (PointOf(glove().gameObject()) - PointOf(*glove().PosRayCast)), 0.3f);
             while (!star().callOneTime) Frames(1);
             // Let go as soon as the star's time is up, without HoldOn's wait, so the close lands
             // in the middle of the turn.
             Release();
         }},
        {"while the swab slides in", [this] { PlayHandAndStar(); }},
        {"in the middle of a rub",
         [this] {
             PlayHandAndStar();
             Seconds(game::MaskMode::kSlideSeconds + 0.05);
             Press(swab().gameObject());
             // The drag goes up and to the left to lay stamps, and the asserts below confirm that
             // rubbing is still on.
             MoveTo(PointOf(swab().gameObject()) + Vec2{-300, 300}, 0.5f);
             Release();
             ASSERT_GT(Stamps(), 0);
             ASSERT_TRUE(control->isDrawing);
         }},
        {"while a germ pops",
         [this] {
             PlayHandAndStar();
             Seconds(game::MaskMode::kSlideSeconds + 0.05);
             Press(swab().gameObject());
             MoveTo(PointOf(germ(0).gameObject()) + (PointOf(swab().gameObject()) - PointOf(*swab().PosRayCast)), 0.3f);
             while (!germ(0).callOneTime) Frames(1);
             Release();
             // The untouched germ gives the full size to compare with. The loop runs until the
             // other is smaller than that, so the close falls in the shrinking part of the pop.
             const float full = germ(1).transform().localScale().x;
             for (int i = 0; i < 200 && germ(0).transform().localScale().x >= full; ++i) Frames(1);
             ASSERT_LT(germ(0).transform().localScale().x, full);
             // The module counts a germ only after its pop, so 0 shows that the pop has not
             // finished.
             ASSERT_EQ(mask().count, 0) << "still popping";
         }},
        {"while the rubbed spot fades clean",
         [this] {
             PlayHandAndStar();
             Seconds(game::MaskMode::kSlideSeconds + 0.05);
             HoldOn(swab(), germ(0));
             HoldOn(swab(), germ(1));
             // Both asserts prove the moment was reached: the spot is still there and its stamps
             // are not yet cleared.
             ASSERT_TRUE(mask().BaseObject->activeSelf());
             ASSERT_GT(Stamps(), 0);
         }},
        {"on the last card", [this] {
             PlayHandAndStar();
             PlayMask();
             PlayJab();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        c.reach();
        // Kept from before the close, because the cases stop at different modules.
        const int reached = level->curOrderAction;
        Click(*screen->CloseBtn);
        Frames(1);
        EXPECT_TRUE(screens->IsScreenActive(StaticClass::GamePlayUI));
        EXPECT_FALSE(screen->gameObject().activeSelf());
        // Taken soon after the close, before a leftover tween could run out unnoticed.
        EXPECT_EQ(TweensUnder(screen->transform()), 0) << "no slide, turn or pop of the closed screen";
        EXPECT_EQ(Stamps(), 0);
        EXPECT_FALSE(control->isDrawing);
        EXPECT_FALSE(control->haveObjectSelected);
        // Long enough for a star's turn or the last card's delay to have ended, so a callback that
        // outlived the close would have moved the level on by now.
        Seconds(game::Star::kTurnSeconds + game::InjectionsUI::kDoneSeconds);
        EXPECT_EQ(level->curOrderAction, reached) << "nothing moved the closed level on";
        EXPECT_EQ(ads->interstitials, 0);
        EXPECT_TRUE(analytics->events.empty());
        // The close brought the room up, so it is shut again before the injection screen is
        // reopened.
        screens->CloseUI(StaticClass::GamePlayUI);

        // Opened again, it plays from its start.
        ASSERT_EQ(Open<game::InjectionsUI>(StaticClass::InjectionsUI, {}, true), screen);
        screen->PlayLevel();
        Frames(1);
        EXPECT_TRUE(handAndStar().gameObject().activeSelf());
        EXPECT_FALSE(screen->DonePanel->activeSelf());
        EXPECT_EQ(star().timeCount, 0);
        // Leads into the mask module, where stamps, grime and germs left over from the closed play
        // would show.
        PlayHandAndStar();
        EXPECT_EQ(level->curOrderAction, 1);
        EXPECT_EQ(Stamps(), 0) << "the glove lays no stamps";
        EXPECT_EQ(Grime().color.a, 1) << "a grubby spot again";
        EXPECT_GT(germ(0).transform().localScale().x, 0);
        // The next case's steps start from the first module, while this one has ended on the
        // second.
        screen->PlayLevel();
        Frames(1);
    }
}

}  // namespace
}  // namespace service_test
