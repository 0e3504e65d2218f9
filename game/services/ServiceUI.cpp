/*
 * Carries a care screen from its opening to its exit. Init checks the layout, prepares the pet,
 * tools and target, takes the shared event slots and sets up the first step; the clock and bar
 * wait until StartClockAndBar. Later steps go through OfferTool, which also raises the hint event
 * that starts the idle wait. CloseBtnOnClick and CompeteGame are the two normal exits, and closed_
 * lets just one of them run. A layout fault skips all steps and leaves from Start.
 */
#include "game/services/ServiceUI.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/ShowIfSet.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/app/GameManager.h"
#include "game/economy/HackManager.h"
#include "game/platform/AdsManager.h"
#include "game/platform/HandleFireBase.h"
#include "game/services/CharacterUI.h"
#include "game/services/Clock.h"
#include "game/services/DebugTimeScale.h"
#include "game/services/HeartProcessBar.h"
#include "game/services/HintDelay.h"
#include "game/services/InteractiveObjectUI.h"
#include "game/services/SuggestObject.h"
#include "game/services/TargetTool.h"
#include "game/services/UIManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/PopIn.h"
#include "game/ui/StaticClass.h"

namespace game {
void ServiceUI::ReflectService(eng::Reflector& r, const char* targetField,
                               const std::function<void(eng::Reflector&)>& beforePanel) {
    BaseUIMenu::Reflect(r);
    r.Field("CloseBtn", CloseBtn);
    r.Field("TimeScaleUp", TimeScaleUp);
    r.Field("TimeScaleDown", TimeScaleDown);
    r.Field("Tool", Tool);
    r.Field(targetField, Character);
    r.Field("perfectTimePlay", perfectTimePlay);
    r.Field("clock", clock);
    r.Field("heartProcessBar", heartProcessBar);
    ReflectPetSkinSave(r);
    if (beforePanel) beforePanel(r);
    r.Field("spritePanel", spritePanel, eng::AssetKind::Sprite);
    ReflectHintRoutine(r);
}

void ServiceUI::ReflectPetSkinSave(eng::Reflector& r) {
    // Written out as run-time state only; when reading, the look is left alone, because it comes
    // from the opening argument.
    if (!r.IsReading()) r.State("petSkinSave", petSkinSave.ToJson());
}

void ServiceUI::ReflectHintRoutine(eng::Reflector& r) {
    r.State("hintRoutine", eng::RoutineScheduler::IsRunning(hintRoutine));
}

void ServiceUI::Start() {
    // Init has found a fault and returned before taking any slot, so the screen leaves here and
    // its buttons are never wired.
    if (!fault_.empty()) {
        LeaveBroken();
        return;
    }
    if (CloseBtn) CloseBtn->onClick.Add([this] { CloseBtnOnClick(); }, gameObject().handle());
    if (TimeScaleUp) TimeScaleUp->onClick.Add(DebugTimeScale::Up, gameObject().handle());
    if (TimeScaleDown) TimeScaleDown->onClick.Add(DebugTimeScale::Down, gameObject().handle());
}

void ServiceUI::Init(const eng::BoxedArray& initParams) {
    BaseUIMenu::Init(initParams);
    if (const PetSkinSave* look = eng::Unbox<PetSkinSave>(initParams, 0))
        petSkinSave = *look;
    else
        eng::Log::Error(std::string(TypeName()) + " opened without the pet's look; it shows the default pet");
    // Checked before anything below runs, so the steps can rely on the target and tools being
    // there.
    fault_ = LayoutFault();
    if (!fault_.empty()) {
        eng::Log::Error("content/ui/" + std::string(TypeName()) + ".json: " + fault_ + "; back to the room");
        return;
    }
    InitPieces();

    const eng::Handle owner = gameObject().handle();
    if (GameManager* gm = GameManager::Ins()) {
        RegisterSteps(*gm);
        // Taken after RegisterSteps, so this screen's ending is the one handler left in the slot
        // even if a service touched it.
        TakeSlot(gm->AcCompleteUI, [this] { CompeteGame(); });
    }
    if (UIManager* ui = UIManager::Ins()) {
        // Both hint events are emptied first, so a hint request reaches this screen alone and not
        // one opened earlier.
        ui->ActionSuggest.Clear();
        ui->ActionSuggest.Add([this] { StartHint(); }, owner);
        ui->DestroyActionSuggest.Clear();
        ui->DestroyActionSuggest.Add([this] { StopHint(); }, owner);
    }

    SetupFirstStep();

    // Set up now but not started: PopInFirstTool starts them when its pop-in ends, by which time
    // they hold their allowed time. Until then both stay hidden.
    if (clock) clock->Setup(perfectTimePlay);
    if (heartProcessBar) heartProcessBar->SetupHeartProcess(perfectTimePlay);
    eng::ShowIfSet(clock, false);
    eng::ShowIfSet(heartProcessBar, false);
    CheckHack();
}

std::string ServiceUI::LayoutFault() const {
    if (!Character) return "no target";
    const int tools = static_cast<int>(Tool.size());
    // A service that needs 3 tools and finds 2 reports "needs 3 tools, has 2". A negative
    // ToolCount skips this test, but empty entries in the list are still reported below.
    if (ToolCount() >= 0 && tools != ToolCount())
        return "needs " + std::to_string(ToolCount()) + " tools, has " + std::to_string(tools);
    for (int i = 0; i < tools; ++i)
        if (!Tool[static_cast<size_t>(i)]) return "tool " + std::to_string(i) + " is missing";
    return Character->LayoutFault();
}

void ServiceUI::InitPieces() {
    // The pet is dressed first, then the tools are initialised, and the target last, so the
    // target's Init can count on both.
    if (Character)
        if (CharacterUI* pet = Character->GetCharacterUI()) pet->SetUpSkin(petSkinSave);
    for (InteractiveObjectUI* tool : Tool)
        if (tool) tool->Init();
    if (Character) Character->Init();
}

void ServiceUI::PopInFirstTool(InteractiveObjectUI& tool, float delay, std::function<void()> beforeReady) {
    // With a delay of 0.5 the tool starts growing at 0.5 s and is ready at 0.8 s, which is also
    // when the time starts to run. Waiting time before that costs the player nothing.
    eng::TweenHandle pop = eng::Tweens::Scale(tool.transform(), 1.0f, kPopInSeconds)
                               .SetEase(eng::Ease::OutBack)
                               .OnComplete([this, &tool, beforeReady = std::move(beforeReady)] {
                                   if (beforeReady) beforeReady();
                                   tool.Ready();
                                   StartClockAndBar();
                               });
    eng::Tweens::Sequence().SetLink(gameObject().handle()).Insert(delay, pop);
}

void ServiceUI::StartClockAndBar() {
    // The clock and the bar are handled separately, so a layout with only one of them still works.
    if (clock) {
        clock->PlayClock();
        PopIn(*clock, kPopInSeconds);
    }
    if (heartProcessBar) {
        heartProcessBar->PlayHeartProcess();
        PopIn(*heartProcessBar, kPopInSeconds);
    }
}

void ServiceUI::OfferTool(TargetTool& target, InteractiveObjectUI& tool, TargetReady order) {
    // Holds the target by reference and runs at the end of the pop-in, so the target must still
    // exist then.
    std::function<void()> ready = [&target] { target.Ready(); };
    if (order == TargetReady::BeforeTool)
        OfferTool(target, tool, std::move(ready), {});
    else
        OfferTool(target, tool, {}, std::move(ready));
}

void ServiceUI::OfferTool(TargetTool& target, InteractiveObjectUI& tool, std::function<void()> takeTool) {
    OfferTool(target, tool, {}, std::move(takeTool));
}

void ServiceUI::OfferTool(TargetTool& target, InteractiveObjectUI& tool, std::function<void()> before,
                          std::function<void()> after) {
    // Both are in Preparing before the tool starts to grow; neither gets Ready until the growth
    // has finished.
    target.Preparing();
    tool.Preparing();
    eng::Tweens::Scale(tool.transform(), 1.0f, kPopInSeconds)
        .SetEase(eng::Ease::OutBack)
        .OnComplete([&tool, before = std::move(before), after = std::move(after)] {
            if (before) before();
            tool.Ready();
            if (after) after();
        });
    // Raised while the tool is still popping in, so the hint delay includes those 0.3 s.
    RaiseActionSuggest();
}

void ServiceUI::TakeSlot(eng::Event<>& slot, std::function<void()> handler) {
    // Clearing first leaves a single handler, so a step cannot also run the handler of an earlier
    // screen.
    slot.Clear();
    slot.Add(std::move(handler), gameObject().handle());
}

InteractiveObjectUI* ServiceUI::ToolAt(size_t index, const char* toolNames) const {
    // An index past the end and an empty entry are treated alike: both are logged and give null,
    // which the caller has to check.
    if (index < Tool.size() && Tool[index]) return Tool[index];
    eng::Log::Error(std::string(TypeName()) + " has no tool " + std::to_string(index) + " (" + toolNames + ")");
    return nullptr;
}

void ServiceUI::RaiseActionSuggest() {
    if (UIManager* ui = UIManager::Ins()) ui->ActionSuggest.InvokeIfAny();
}

void ServiceUI::StartHint() { hintRoutine = StartCoroutine(WaitCallSuggest()); }

void ServiceUI::StopHint() {
    // Cancels the wait and also closes a hand already on show, since the hint may be in either
    // state.
    StopCoroutine(hintRoutine);
    if (SuggestObject* hand = SuggestObject::Ins()) hand->CloseSuggest();
}

eng::Routine ServiceUI::WaitCallSuggest() {
    // The delay is read when the wait begins, so a later change of the tuning value affects only
    // the next wait.
    co_await eng::WaitForSeconds(HintDelaySeconds());
    CallSuggest();
}

InteractiveObjectUI* ServiceUI::GetToolCurrent() const {
    for (InteractiveObjectUI* tool : Tool)
        if (tool && !tool->isCompleted) return tool;
    return nullptr;
}

void ServiceUI::CallSuggest() {
    InteractiveObjectUI* tool = GetToolCurrent();
    SuggestObject* hand = SuggestObject::Ins();
    // When every tool is completed there is nothing to point at, and the hint is silently dropped.
    if (!tool || !hand || !Character) return;
    hand->SuggestDrag(tool->gameObject(), Character->gameObject());
}

float ServiceUI::BarSeconds(bool left) const {
    // A missing bar or fill counts as full. With 20 s allowed and a fill of 0.25, the time left is
    // 0.2 * 25 = 5 s and the time used 0.2 * 75 = 15 s.
    float fill = heartProcessBar && heartProcessBar->FillImg ? heartProcessBar->FillImg->fillAmount : 1.0f;
    return perfectTimePlay / 100 * ((left ? fill : 1 - fill) * 100);
}

void ServiceUI::CloseBtnOnClick() {
    // Once gone, neither way out may run again (a tool's last fade can end in the same frame).
    if (closed_) return;
    BackToRoom();
    // Raised before Close, while this screen's StopHint can still cancel the wait and put the hand
    // away.
    if (UIManager* ui = UIManager::Ins()) ui->DestroyActionSuggest.InvokeIfAny();
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial(false);
    if (HandleFireBase* analytics = HandleFireBase::Instance())
        analytics->LogEventWithParameterString(ServiceEventName(), "time_skip",
                                               eng::NumberText::Format(BarSeconds(false)));
    Close();
}

void ServiceUI::CompeteGame() {
    if (closed_) return;
    if (HandleFireBase* analytics = HandleFireBase::Instance())
        analytics->LogEventWithParameterString(ServiceEventName(), "time_comp",
                                               eng::NumberText::Format(BarSeconds(true)));
    // Copied out before Close, because the result screen needs the hearts and fill after this
    // screen has gone. Without a bar the result is no hearts and an empty fill.
    std::array<bool, HeartProcessBar::kHearts> result{false, false, false};
    float fill = 0;
    if (heartProcessBar) {
        result = heartProcessBar->result;
        if (heartProcessBar->FillImg) fill = heartProcessBar->FillImg->fillAmount;
    }
    Close();
    // Comes before the result screen opens, so a look changed here in petSkinSave is the one
    // passed on.
    BeforeResult();
    if (CanvasManager* canvas = CanvasManager::Ins())
        canvas->OpenUI(StaticClass::VictoryTop, {result, petSkinSave, spritePanel, fill}, CanvasManager::kInFront, true);
}

void ServiceUI::LeaveBroken() {
    // Neither an advert nor an analytics event goes with this exit, as the service never began.
    BackToRoom();
    Close();
}

void ServiceUI::Close() {
    // Set first, so a close click or a completion arriving later finds the screen closed and
    // returns.
    closed_ = true;
    BaseUIMenu::Close();
    eng::GameObject::Destroy(&gameObject());
}

void ServiceUI::CheckHack() {
    const HackManager* hack = HackManager::Ins();
    // Only the close button's image turns transparent; its object stays active. Without a
    // HackManager it is fully visible.
    const float alpha = hack && hack->isOffUIGamePlay ? 0.0f : 1.0f;
    if (CloseBtn)
        if (auto* image = CloseBtn->gameObject().GetComponent<eng::Image>()) image->SetAlpha(alpha);
}

}  // namespace game
