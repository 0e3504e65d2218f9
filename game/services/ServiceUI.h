#pragma once
// The skeleton every care screen shares: it dresses the pet from the opening
// argument, moves the tools and the target through their states, pops in
// the first tool and starts the clock and heart bar with it, runs the hint
// timer, and leaves either by the close button (back to the room, "time_skip")
// or by the last tool's completion (to the result screen, "time_comp").
//
// A service supplies its event name, its step handlers (registered in
// GameManager's slots) and its first step; the screen is created for one
// opening and destroys itself when it closes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Reflect.h"
#include "engine/core/RoutineScheduler.h"
#include "game/data/PetSkinSave.h"
#include "game/ui/BaseUIMenu.h"

namespace eng {
class Button;
}

namespace game {

class Clock;
class GameManager;
class HeartProcessBar;
class InteractiveObjectUI;
class TargetTool;

class ServiceUI : public BaseUIMenu {
public:
    static constexpr float kPopInSeconds = 0.3f;

    eng::Button* CloseBtn = nullptr;
    eng::Button* TimeScaleUp = nullptr;
    eng::Button* TimeScaleDown = nullptr;
    std::vector<InteractiveObjectUI*> Tool;
    TargetTool* Character = nullptr;
    float perfectTimePlay = 20;
    Clock* clock = nullptr;
    HeartProcessBar* heartProcessBar = nullptr;
    PetSkinSave petSkinSave;
    eng::AssetRef spritePanel{eng::AssetKind::Sprite, ""};
    eng::RoutineHandle hintRoutine;

    // initParams[0]: the pet's PetSkinSave.
    void Init(const eng::BoxedArray& initParams) override;
    // Destroys the screen: it lives for one opening.
    void Close() override;

    void CloseBtnOnClick();
    // The service's end, raised through GameManager.AcCompleteUI.
    void CompeteGame();
    // The first tool not completed yet, in step order; null when all are.
    InteractiveObjectUI* GetToolCurrent() const;
    void CallSuggest();
    eng::Routine WaitCallSuggest();
    void CheckHack();

    // "clean", "eat", ...: sent with "time_skip" or "time_comp".
    virtual const char* ServiceEventName() const = 0;

protected:
    // The fields in their order; a service with the same fields reflects this
    // alone. Services that differ name the target field their way or list
    // their own fields just before spritePanel.
    void ReflectService(eng::Reflector& r, const char* targetField = "Character",
                        const std::function<void(eng::Reflector&)>& beforePanel = {});
    void Start() override;

    // The opening's first part, before the slots are taken: dresses the pet
    // from the look and moves every tool, then the target, to Init. A screen
    // whose pet is not its target runs its own opening here.
    virtual void InitPieces();
    // Runs after the screen has closed and before the result screen opens
    // (a service that changed the pet's look saves it here).
    virtual void BeforeResult() {}
    // A screen listing the fields in its own order adds these two run-time
    // entries where its table has them.
    void ReflectPetSkinSave(eng::Reflector& r);
    void ReflectHintRoutine(eng::Reflector& r);

    // What the layout lacks for the service to run (said in the error), or
    // nothing. A screen that lacks something opens no step: on its first
    // frame it goes back to the room, which frees the pet. By default: the
    // target, ToolCount tools, and what the target itself lacks.
    virtual std::string LayoutFault() const;
    // How many tools the service needs; any number when negative.
    virtual int ToolCount() const { return -1; }

    // Empties each step slot the service uses and puts its handler in.
    virtual void RegisterSteps(GameManager& gm) = 0;
    // Run once at opening, before the clock and the bar are set up.
    virtual void SetupFirstStep() = 0;

    // The first tool's pop-in after `delay`; at its end `beforeReady` runs
    // (a target that waited for the tool), the tool is ready and the clock
    // and the bar start and show: the time runs from there.
    void PopInFirstTool(InteractiveObjectUI& tool, float delay, std::function<void()> beforeReady = {});
    // The clock and the bar start and show: the service's time runs from here.
    void StartClockAndBar();
    // Whether the target of a later step takes the tool just after it is
    // ready (most do) or just before.
    enum class TargetReady { AfterTool, BeforeTool };
    // A later step: the target and the tool go to Preparing, the tool pops
    // in with no delay and the hint timer restarts; at the pop-in's end the
    // tool and the target get ready.
    void OfferTool(TargetTool& target, InteractiveObjectUI& tool, TargetReady order = TargetReady::AfterTool);
    // The same, with `takeTool` in place of the target's Ready, after the tool's.
    void OfferTool(TargetTool& target, InteractiveObjectUI& tool, std::function<void()> takeTool);
    static void RaiseActionSuggest();
    // Empties a step slot and puts this screen's handler in.
    void TakeSlot(eng::Event<>& slot, std::function<void()> handler);
    // Tool `index` of the step order, or null (logged, with the service's
    // tool names for the reader) when the layout lacks it.
    InteractiveObjectUI* ToolAt(size_t index, const char* toolNames) const;

private:
    // `before` and `after` run around the tool's Ready at the pop-in's end.
    void OfferTool(TargetTool& target, InteractiveObjectUI& tool, std::function<void()> before,
                   std::function<void()> after);
    void StartHint();
    void StopHint();
    // Seconds on the bar (fill 1 = the whole allowed time).
    float BarSeconds(bool left) const;
    void LeaveBroken();
    bool closed_ = false;
    std::string fault_;
};

}  // namespace game
