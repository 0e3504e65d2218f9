/*
 * Plays each kind of furniture with a real pet and checks the course of it in game time. A test
 * places a piece, makes a pet and hands it over with Used, or sends it there with
 * GoToPlayingFurniture; the piece then takes the pet as its child, goes to Playing and runs its
 * animation. At the end the piece is Free and the pet is back under the room with its own loop.
 * Times are measured by stepping single frames, so they are compared with a tolerance of one and a
 * half frames.
 */
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "FurnitureFixture.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "game/world/Character.h"
#include "game/world/CharacterControl.h"
#include "game/world/Seat.h"
#include "game/world/Timer.h"
#include "game/world/Trampoline.h"

using namespace eng;
using furniture_test::FurnitureFixture;
using game::Character;
using game::CharacterState;
using game::Furniture;
using game::FurnitureState;

namespace {

class FurniturePlayTest : public FurnitureFixture {
protected:
    // Makes a pet in the room with a fixed skin and starts it, which leaves it free to be used.
    // Returns null when the prefab cannot be made.
    Character* MakePet(Vec3 at) {
        GameObject* object = Assets::Instantiate({AssetKind::Prefab, "world/Pet"}, &game->Map->transform());
        if (!object) return nullptr;
        object->transform().SetPosition(at);
        Character* pet = object->GetComponent<Character>();
        pet->SetupSkin({"cat", "hearts"});
        pet->Init();
        return pet;
    }
    static CharacterState StateOf(Character* pet) { return pet->characterControl->state; }
    static int SortingOf(Character* pet) {
        return pet->anim->gameObject().GetComponent<SkeletonRenderer>()->sortingOrder;
    }
    // The order of every picture of the pet (body, shadow).
    static std::vector<int> OrdersOf(Character* pet) {
        // Inactive children are included, so two calls on the same pet give lists of equal length
        // and order that can be compared entry by entry, even if a picture was hidden in between.
        std::vector<int> orders;
        for (WorldDrawable* d : pet->gameObject().GetComponentsInChildren<WorldDrawable>(true))
            orders.push_back(d->sortingOrder);
        return orders;
    }
    // Frames until `done` holds (at most `limit` seconds); the game time it took.
    double TimeUntil(const std::function<bool()>& done, double limit) {
        // `done` is asked before the first frame and then once after each, so it may also gather
        // values on the way. When the limit is reached the result is about `limit`, not an error;
        // callers have to compare the time or the state themselves.
        double start = Time::timeAsDouble();
        while (!done() && Time::timeAsDouble() - start < limit) Frames(1);
        return Time::timeAsDouble() - start;
    }
    bool IsAtAnExit(Character* pet, Furniture* piece) const {
        for (GameObject* p : piece->PosInOut)
            if (Vec3::Distance(p->transform().position(), pet->transform().position()) < 0.01f) return true;
        return false;
    }
};

}  // namespace

TEST_F(FurniturePlayTest, ASeatPlayLastsSecondPlusThreePointSevenWithACountdown) {
    auto* seat = dynamic_cast<game::Seat*>(Place("fur_cushion"));
    ASSERT_NE(seat, nullptr);
    // The times below are built on this 5: the countdown runs from 5 to 1, the bar takes 5 + 2
    // seconds and the whole play 5 + 3.7.
    ASSERT_EQ(seat->second, 5);
    Character* pet = MakePet(seat->PosInOut[0]->transform().position());
    ASSERT_NE(pet, nullptr);
    TextMesh* text = seat->timer->countDownText;
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(seat->timer->gameObject().activeSelf());

    const std::vector<int> ordersBefore = OrdersOf(pet);
    seat->Used(&pet->gameObject());
    const double start = Time::timeAsDouble();
    EXPECT_EQ(seat->state, FurnitureState::Playing);
    EXPECT_EQ(StateOf(pet), CharacterState::Playing);
    EXPECT_EQ(pet->transform().parent(), &seat->ObjectParent->transform());

    // Each number the timer shows, when it first showed it, and when it hid.
    std::vector<std::pair<std::string, double>> shown;
    double hiddenAt = -1, sortedBehindAt = -1, endedAt = -1;
    std::vector<int> ordersAsleep;
    bool timerWasShown = false;
    float barAtHalf = -1;
    // Watches for 10 s, past the expected end at 8.7, and notes the first moment of each event. A
    // value of -1 means that it has not happened yet.
    while (Time::timeAsDouble() - start < 10) {
        Frames(1);
        double t = Time::timeAsDouble() - start;
        bool visible = seat->timer->gameObject().activeInHierarchy();
        // Adds an entry only when the number changes, so each one is listed once with the time it
        // first appeared.
        if (visible && (shown.empty() || shown.back().first != text->text)) shown.push_back({text->text, t});
        if (visible) timerWasShown = true;
        // The timer is also hidden before the countdown, so hiding only counts once it has been
        // seen.
        if (timerWasShown && !visible && hiddenAt < 0) hiddenAt = t;
        if (SortingOf(pet) == game::Seat::kBehindFrontOrder && sortedBehindAt < 0) {
            sortedBehindAt = t;
            ordersAsleep = OrdersOf(pet);
        }
        // The bar starts with the countdown at 1.2 s and runs for 7 s, so it is half empty 3.5 s
        // later, at 4.7 s.
        if (barAtHalf < 0 && t >= 1.2 + 3.5) barAtHalf = seat->timeBar->transform().localScale().x;
        if (seat->state == FurnitureState::Free && endedAt < 0) endedAt = t;
    }
    const double frame = 1.0 / 60;
    ASSERT_EQ(shown.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(shown[i].first, std::to_string(5 - i));
        // 5 appears at 1.2 s, 4 at 2.2 s and so on to 1 at 5.2 s; the timer then hides at 6.2 s.
        EXPECT_NEAR(shown[i].second, 1.2 + i, 1.5 * frame) << shown[i].first;
    }
    EXPECT_NEAR(hiddenAt, shown.back().second + 1, 1.5 * frame) << "hides one second after showing 1";
    EXPECT_NEAR(sortedBehindAt, 1, 1.5 * frame) << "behind the front roll once it has landed";
    EXPECT_NEAR(barAtHalf, seat->sizeX * 0.5f, 0.02f) << "the bar empties over second + 2 s";
    EXPECT_NEAR(endedAt, 5 + 3.7, 1.5 * frame);

    EXPECT_EQ(StateOf(pet), CharacterState::Free);
    EXPECT_EQ(pet->transform().parent(), &game->Map->transform());
    EXPECT_EQ(SortingOf(pet), 0);
    // Every picture has to return to its own order, not just the body, or the pet would be drawn
    // wrongly against other things after its nap.
    EXPECT_EQ(OrdersOf(pet), ordersBefore);
    // All pictures are moved by the same amount, which keeps their order among themselves.
    for (size_t i = 0; i < ordersAsleep.size(); ++i)
        EXPECT_EQ(ordersAsleep[i], ordersBefore[i] + game::Seat::kBehindFrontOrder) << "the shadow stays behind the body";
    EXPECT_FLOAT_EQ(pet->transform().localScale().x, 1);
    EXPECT_TRUE(IsAtAnExit(pet, seat));
}

TEST_F(FurniturePlayTest, TheRockingHorseRocksUnderThePetForSixSeconds) {
    Furniture* horse = Place("fur_rocking_horse");
    ASSERT_NE(horse, nullptr);
    Character* pet = MakePet(horse->PosInOut[1]->transform().position());
    horse->Used(&pet->gameObject());

    // The horse leans to +4 degrees at 1.5 s and to -4 one second later, so the two checks see
    // both ends of a swing.
    Seconds(1.5);
    EXPECT_NEAR(horse->transform().localEulerAngles().z, 4, 0.2f);
    EXPECT_NEAR(pet->transform().localScale().x, 0.8f, 0.01f);
    Seconds(1);
    EXPECT_NEAR(horse->transform().localEulerAngles().z, -4, 0.2f);
    double rest = TimeUntil([&] { return horse->state == FurnitureState::Free; }, 5);
    // 2.5 s have passed before the wait begins, so the rest should come to about 3.5 s and the
    // whole ride to 6.
    EXPECT_NEAR(2.5 + rest, 6, 1.5 / 60);
    EXPECT_FLOAT_EQ(horse->transform().localEulerAngles().z, 0);
    EXPECT_EQ(StateOf(pet), CharacterState::Free);
    EXPECT_TRUE(IsAtAnExit(pet, horse));
}

TEST_F(FurniturePlayTest, TheTrampolinesNearRimLiesOverItsMatAndUnderThePetOnIt) {
    auto* trampoline = dynamic_cast<game::Trampoline*>(Place("fur_trampoline"));
    ASSERT_NE(trampoline, nullptr);
    Character* pet = MakePet(trampoline->PosInOut[0]->transform().position());
    // Takes the object's own sprite if it has one, else the first skeleton below it, as for the
    // pet. INT_MIN stands for an object with neither and lies below any real order.
    auto order = [](const GameObject& o) {
        if (auto* sprite = o.GetComponent<SpriteRenderer>()) return sprite->sortingOrder;
        auto* skeleton = o.GetComponentInChildren<SkeletonRenderer>();
        return skeleton ? skeleton->sortingOrder : INT_MIN;
    };
    Transform* rim = trampoline->transform().Find("RimFront");
    ASSERT_NE(rim, nullptr);
    // The mat swells past the hole when a pet lands: the rim's near half hides its edge.
    EXPECT_GT(order(rim->gameObject()), order(*trampoline->TrampolineImage));
    EXPECT_LT(order(rim->gameObject()), order(pet->gameObject()));
}

TEST_F(FurniturePlayTest, TheTrampolineMatSquashesAndGivesUnderFourLandingsInFiveSeconds) {
    auto* trampoline = dynamic_cast<game::Trampoline*>(Place("fur_trampoline"));
    ASSERT_NE(trampoline, nullptr);
    Character* pet = MakePet(trampoline->PosInOut[0]->transform().position());
    trampoline->Used(&pet->gameObject());
    Transform& mat = trampoline->TrampolineImage->transform();

    Transform& anim = pet->characterControl->animObject->transform();
    const float matRest = mat.localPosition().y;
    int squashes = 0, dips = 0;
    bool squashed = false, dipped = false, spun = false;
    float highest = -100, drift = 0;
    // The predicate doubles as the recorder: it runs once a frame and watches the mat and the pet
    // until the trampoline is free again.
    double ended = TimeUntil(
        [&] {
            bool now = mat.localScale().x > 1.05f;
            // Counts only the step from flat to squashed. A squash lasts several frames and would
            // otherwise be counted in each of them; the dips below work the same way.
            if (now && !squashed) ++squashes;
            squashed = now;
            // The mat gives under every landing and springs back.
            bool down = mat.localPosition().y < matRest - 0.1f;
            if (down && !dipped) ++dips;
            dipped = down;
            highest = std::max(highest, pet->transform().position().y);
            // A somersault turns round the middle of the body, which stays put.
            const Vec3 middle{0, 1.2f, 0};
            // Past 90 degrees the pet is clearly turning over and not just tilting. `drift`
            // compares one and the same body point through the turning child and through the pet's
            // root; it stays near 0 only if the turn goes round that point.
            spun |= std::abs(anim.localEulerAngles().z) > 90;
            drift = std::max(drift, Vec3::Distance(anim.TransformPoint(middle), pet->transform().TransformPoint(middle)));
            return trampoline->state == FurnitureState::Free;
        },
        7);
    EXPECT_NEAR(ended, 5, 1.5 / 60);
    EXPECT_EQ(squashes, 4);
    EXPECT_EQ(dips, 4);
    EXPECT_FLOAT_EQ(mat.localScale().x, 1);
    EXPECT_FLOAT_EQ(mat.localPosition().y, matRest);
    // The peak is 3 units, and half a unit is left as slack.
    EXPECT_GT(highest, trampoline->ObjectParent->transform().position().y + 2.5f) << "bounces 3 units high";
    EXPECT_FLOAT_EQ(anim.localEulerAngles().z, 0) << "every spin ends upright";
    EXPECT_EQ(anim.localPosition(), (Vec3{0, 0, 0}));
    EXPECT_LT(drift, 0.01f);
    EXPECT_TRUE(spun) << "with this seed at least one of the three bounces spins";
    EXPECT_EQ(StateOf(pet), CharacterState::Free);
}

TEST_F(FurniturePlayTest, APieceWithoutExitsGivesThePetBackToItsLoop) {
    Furniture* sofa = Place("fur_sofa");
    ASSERT_NE(sofa, nullptr);
    // With no way out there is nowhere to put the pet after the play, so the piece has to refuse
    // it and say so in the log.
    sofa->PosInOut.clear();
    Character* pet = MakePet({sofa->transform().position().x, -7, 0});
    // As a drop does: the piece takes the pet, then the release makes it busy.
    sofa->Used(&pet->gameObject());
    // This comes after Used and would overwrite a pet freed at once. The pet must therefore be
    // given back a little later, which is why its state is read only after three frames, while the
    // sofa is free immediately.
    pet->characterControl->ChangeState(CharacterState::Playing);
    EXPECT_EQ(sofa->state, FurnitureState::Free);
    Frames(3);
    EXPECT_EQ(StateOf(pet), CharacterState::Free);
    EXPECT_TRUE(pet->CharacterTween.IsActive()) << "its own loop runs again";
    EXPECT_EQ(pet->transform().parent(), &game->Map->transform());
    bool reported = false;
    for (auto& e : log.entries())
        reported |= e.level == LogLevel::Error && e.text.find("PosInOut") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(FurniturePlayTest, TheSecondOfTwoPetsWishingForOneSeatGoesBackToItsOwnLoop) {
    Furniture* seat = Place("fur_cushion");
    ASSERT_NE(seat, nullptr);
    const Vec3 entry = seat->PosInOut[0]->transform().position();
    // The first stands at one entry point; the second has a long way to either.
    Character* first = MakePet(entry);
    // Six units to the left of the entry point, so the first pet has taken the seat long before
    // this one arrives.
    Character* second = MakePet(entry - Vec3{6, 0, 0});
    first->GoToPlayingFurniture(seat);
    second->GoToPlayingFurniture(seat);
    EXPECT_EQ(StateOf(second), CharacterState::Playing) << "busy while it walks to its wish";

    // Being freed is the end of the second pet's errand. More than 3 s shows that it walked there
    // and was turned away on arrival, and less than the limit of 8 shows that it did not stay busy
    // for good.
    double walked = TimeUntil([&] { return StateOf(second) == CharacterState::Free; }, 8);
    EXPECT_GT(walked, 3) << "it went all the way";
    EXPECT_LT(walked, 8);
    // The latecomer must not disturb the play: the seat still holds the first pet, and the second
    // never became its child.
    EXPECT_EQ(seat->state, FurnitureState::Playing);
    EXPECT_EQ(first->transform().parent(), &seat->ObjectParent->transform());
    EXPECT_EQ(StateOf(first), CharacterState::Playing);
    EXPECT_EQ(second->transform().parent(), &game->Map->transform()) << "not on the seat";
    Frames(3);
    EXPECT_TRUE(second->CharacterTween.IsActive()) << "its own loop runs again";
}
