#pragma once
// The guided overlay with its two ready-made lessons: from a pet to a seat in
// the room (game time stops until the lesson is skipped) and from the
// toothbrush to the pet in the teeth-brushing screen. Nothing in play starts
// them; the debug panel can. The pointing hand loops on real time so it moves
// while the room is frozen.
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/tween/TweenHandle.h"
#include "game/app/Singleton.h"

namespace eng {
class Button;
class GameObject;
class RectTransform;
}  // namespace eng

namespace game {

class TutorialGUI : public Singleton<TutorialGUI> {
public:
    static constexpr const char* kTypeName = "TutorialGUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    // The backdrop alone shows this long before a lesson begins (game time).
    static constexpr float kSleepLeadSeconds = 2;
    static constexpr float kBrushTeethLeadSeconds = 3;
    static constexpr float kHandStartScale = 1.2f;

    eng::RectTransform* LightCircleSeat = nullptr;
    eng::RectTransform* LightCircleCharacter = nullptr;
    eng::RectTransform* LightCircleBrushTeethUI = nullptr;
    eng::RectTransform* LightCircleCharacterUI = nullptr;
    eng::GameObject* panel = nullptr;
    eng::GameObject* content = nullptr;
    eng::GameObject* hand = nullptr;
    eng::GameObject* hand2 = nullptr;
    eng::Button* SkipBtn = nullptr;

    void PlayTutorialSleep(eng::GameObject& seatPos, eng::GameObject& characterPos);
    void PlayTutorialBrushTeeth(eng::GameObject& brushTeethPos, eng::GameObject& characterPos);
    void SkipBtnOnClick();

    bool isLessonRunning() const { return handLoop_.IsActive(); }

protected:
    void Start() override;

private:
    struct Lesson {
        float leadSeconds;
        bool freezeRoom;
        eng::RectTransform* fromCircle;
        eng::GameObject* fromTarget;
        eng::RectTransform* toCircle;
        eng::GameObject* toTarget;
        eng::GameObject* hand;
        eng::Handle fromAlive, toAlive;
    };
    void Begin(const Lesson& lesson);
    eng::Routine RunLesson(Lesson lesson);
    void HideAll();

    eng::RoutineHandle lesson_;
    eng::SequenceHandle handLoop_;
};

}  // namespace game
