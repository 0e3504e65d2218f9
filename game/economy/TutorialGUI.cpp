/*
 * Plays a pointing lesson between two targets. Each public Play method packs its circles, targets,
 * hand and lead time into a Lesson; Begin checks it and starts RunLesson, which waits, places the
 * circles and loops the hand between them. The loop has no end of its own, so SkipBtnOnClick
 * finishes a lesson: it restores game time and hides the pieces.
 */
#include "game/economy/TutorialGUI.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/ShowIfSet.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"

namespace game {
namespace {

// Over the target in the plane, keeping the circle's own depth in the canvas.
void PlaceOver(eng::Transform& t, const eng::GameObject& target) {
    eng::Vec3 at = target.transform().position();
    t.SetPosition({at.x, at.y, t.position().z});
}

}  // namespace

void TutorialGUI::Reflect(eng::Reflector& r) {
    Singleton::Reflect(r);
    r.Field("LightCircleSeat", LightCircleSeat);
    r.Field("LightCircleCharacter", LightCircleCharacter);
    r.Field("LightCircleBrushTeethUI", LightCircleBrushTeethUI);
    r.Field("LightCircleCharacterUI", LightCircleCharacterUI);
    r.Field("panel", panel);
    r.Field("content", content);
    r.Field("hand", hand);
    r.Field("hand2", hand2);
    r.Field("SkipBtn", SkipBtn);
    // Only written out, as a view of the running state; reading must not try to set a live tween.
    if (!r.IsReading()) r.State("handLoop", handLoop_.IsActive());
}

void TutorialGUI::Start() {
    if (SkipBtn) SkipBtn->onClick.Add([this] { SkipBtnOnClick(); }, handle());
    eng::ShowIfSet(panel, false);
    eng::ShowIfSet(content, false);
    HideAll();
}

// The loop is killed before the hands are hidden, so nothing goes on moving them. Switching off
// the object itself comes last.
void TutorialGUI::HideAll() {
    handLoop_.Kill();
    for (eng::RectTransform* circle :
         {LightCircleSeat, LightCircleCharacter, LightCircleBrushTeethUI, LightCircleCharacterUI})
        eng::ShowIfSet(circle, false);
    eng::ShowIfSet(hand, false);
    eng::ShowIfSet(hand2, false);
    gameObject().SetActive(false);
}

void TutorialGUI::SkipBtnOnClick() {
    // Done for both lessons, though only the sleep one stops time; without it the room would stay
    // frozen after the overlay has gone.
    eng::Time::SetTimeScale(1);
    eng::ShowIfSet(content, false);
    HideAll();
}

void TutorialGUI::PlayTutorialSleep(eng::GameObject& seatPos, eng::GameObject& characterPos) {
    // The hand goes from the pet to the seat; the room waits for the player.
    Begin({kSleepLeadSeconds, true, LightCircleCharacter, &characterPos, LightCircleSeat, &seatPos, hand,
           characterPos.handle(), seatPos.handle()});
}

// Unlike the sleep lesson this one leaves game time running, and it uses the second hand and its
// own pair of circles.
void TutorialGUI::PlayTutorialBrushTeeth(eng::GameObject& brushTeethPos, eng::GameObject& characterPos) {
    Begin({kBrushTeethLeadSeconds, false, LightCircleBrushTeethUI, &brushTeethPos, LightCircleCharacterUI,
           &characterPos, hand2, brushTeethPos.handle(), characterPos.handle()});
}

void TutorialGUI::Begin(const Lesson& lesson) {
    // Checked before anything is shown, because RunLesson dereferences all three.
    if (!lesson.fromCircle || !lesson.toCircle || !lesson.hand) {
        eng::Log::Error("TutorialGUI: the lesson's circles or hand are not set in the layout");
        return;
    }
    // HideAll leaves this object switched off, so it is turned on before a routine is started on
    // it.
    gameObject().SetActive(true);
    transform().SetAsLastSibling();
    // A lesson still waiting or looping is ended first, or two would drive the same overlay.
    eng::RoutineScheduler::Stop(lesson_);
    handLoop_.Kill();
    lesson_ = StartCoroutine(RunLesson(lesson));
}

// The lesson is taken by value, so the routine keeps its own copy across the wait, after the
// caller's temporary has gone.
eng::Routine TutorialGUI::RunLesson(Lesson lesson) {
    eng::ShowIfSet(panel, true);
    co_await eng::WaitForSeconds(lesson.leadSeconds);
    // The targets are plain pointers and may have been destroyed during the lead time; the handles
    // tell before they are dereferenced.
    if (!eng::IsAlive(lesson.fromAlive) || !eng::IsAlive(lesson.toAlive)) {
        eng::Log::Warning("TutorialGUI: the lesson's targets are gone; the lesson ends");
        SkipBtnOnClick();
        co_return;
    }
    eng::ShowIfSet(lesson.fromCircle, true);
    eng::ShowIfSet(lesson.toCircle, true);
    eng::ShowIfSet(lesson.hand, true);
    eng::ShowIfSet(content, true);
    PlaceOver(lesson.fromCircle->transform(), *lesson.fromTarget);
    PlaceOver(lesson.toCircle->transform(), *lesson.toTarget);

    eng::Transform& hand = lesson.hand->transform();
    // Reads the circle's position, so the circles must already have been placed.
    hand.SetPosition(lesson.fromCircle->transform().position());
    hand.SetLocalScale({kHandStartScale, kHandStartScale, 1});
    auto* image = lesson.hand->GetComponent<eng::Image>();
    if (image) image->color = {1, 1, 1, 0};

    // One cycle: appear at the start circle, glide to the end one, fade away.
    handLoop_ = eng::Tweens::Sequence();
    // One cycle lasts 2.1 s: 0 to 0.3 appear, 0.3 to 1.8 glide, 1.8 to 2.1 fade. The jump back to
    // the start happens while the image is transparent.
    handLoop_.Insert(0, eng::Tweens::Scale(hand, {1, 1, 1}, 0.3f));
    handLoop_.Insert(0.3f, eng::Tweens::Move(hand, lesson.toCircle->transform().position(), 1.5f));
    handLoop_.Insert(1.8f, eng::Tweens::Scale(hand, {kHandStartScale, kHandStartScale, 1}, 0.3f));
    if (image) {
        handLoop_.Insert(0, eng::Tweens::Fade(*image, 1, 0.3f));
        handLoop_.Insert(1.8f, eng::Tweens::Fade(*image, 0, 0.3f));
    }
    handLoop_.SetEase(eng::Ease::Linear).SetLoops(eng::kLoopForever, eng::LoopType::Restart).SetUpdate(true);
    handLoop_.SetLink(lesson.hand->handle());

    // Comes after the lead wait, which counts game time and would never end if the room were
    // frozen first.
    if (lesson.freezeRoom) eng::Time::SetTimeScale(0);
}

}  // namespace game
