/*
 * Connects the title screen's buttons in Start and, at an opening, starts the music, fills the
 * balance bars and replays the pop of the furniture in Init. Leaving goes through CanvasManager:
 * the play button swaps this screen for the gameplay overlay, while the debug panel opens in front
 * of it.
 */
#include "game/economy/HomeUI.h"

#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SettingsPanel.h"
#include "game/economy/CurrencyBar.h"
#include "game/economy/HackManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/StaticClass.h"
#include "game/ui/TransitionGUI.h"

namespace game {
namespace {
// Invoke and CancelInvoke must get this same name, or letting go would not stop the pending call.
constexpr const char* kHoldCall = "OpentHackScreen";
constexpr int kHomeTrack = 0;
}  // namespace

void HomeUI::Reflect(eng::Reflector& r) {
    BaseUIMenu::Reflect(r);
    r.Field("PlayBtn", PlayBtn);
    r.Field("CoinsBar", CoinsBar);
    r.Field("HeartBar", HeartBar);
    r.Field("SettingBtn", SettingBtn);
    r.Field("SettingPanel", SettingPanel);
    r.Field("HackBtn", HackBtn);
    r.Field("hackHoldSeconds", hackHoldSeconds);
    r.Field("PopItems", PopItems);
    r.Field("popStagger", popStagger);
}

void HomeUI::Start() {
    if (PlayBtn) PlayBtn->onClick.Add([this] { PlayBtnOnClick(); }, handle());
    if (SettingBtn && SettingPanel) SettingBtn->onClick.Add([this] { SettingPanel->Open(); }, handle());
    // Hidden where the panel is not allowed, so a player never finds the paw.
    if (HackBtn && !HackManager::PanelAllowed()) HackBtn->gameObject().SetActive(false);
    // Pressing schedules the panel and letting go cancels it: with the default 1.5 seconds, a
    // press of 1 second opens nothing.
    if (HackBtn) {
        HackBtn->onPointerDown.Add([this] { Invoke(kHoldCall, hackHoldSeconds, [this] { OpentHackScreen(); }); },
                                   handle());
        HackBtn->onPointerUp.Add([this] { CancelInvoke(kHoldCall); }, handle());
    }
}

void HomeUI::Init(const eng::BoxedArray&) {
    if (AudioManager* audio = AudioManager::Ins()) audio->PlayBGMusic(kHomeTrack);
    bars_.Show(CoinsBar, HeartBar);
    PopIn();
}

void HomeUI::PopIn() {
    // Read at the first pop only, as a later opening may find items at scale 0 or halfway through
    // a tween. A null item still gets an entry, so that both lists keep the same indexes.
    if (restScales_.empty())
        for (eng::GameObject* item : PopItems) restScales_.push_back(item ? item->transform().localScale() : eng::Vec3{1, 1, 1});
    for (eng::TweenHandle& pop : pops_) pop.Kill();
    pops_.clear();
    // The delay follows the index: at the default stagger item 3 starts after 0.21 seconds, and a
    // null item leaves a gap in the rhythm.
    for (size_t i = 0; i < PopItems.size(); ++i) {
        if (!PopItems[i]) continue;
        eng::Transform& t = PopItems[i]->transform();
        t.SetLocalScale({0, 0, 0});
        pops_.push_back(eng::Tweens::Scale(t, restScales_[i], kPopSeconds)
                            .SetEase(eng::Ease::OutBack)
                            .SetDelay(popStagger * static_cast<float>(i))
                            .SetUpdate(true));
    }
}

void HomeUI::PlayBtnOnClick() {
    // The transition may run this later, so the handle is tested before the screen is touched
    // again.
    auto enterRoom = [this, self = handle()] {
        CanvasManager* canvas = CanvasManager::Ins();
        if (!eng::IsAlive(self) || !canvas) return;
        eng::BoxedArray args{false, false, kGamePlayButtonsDelay};
        if (canvas->OpenUI(StaticClass::GamePlayUI, args, CanvasManager::kInFront, true)) canvas->CloseUI(this);
    };
    if (TransitionGUI* transition = TransitionGUI::Ins())
        transition->ShowTransition(enterRoom, nullptr);
    else
        enterRoom();
}

void HomeUI::OpentHackScreen() {
    // Asked again here because this method is public and can be reached without the button that
    // Start hides.
    if (!HackManager::PanelAllowed()) return;
    if (CanvasManager* canvas = CanvasManager::Ins())
        canvas->OpenUI(StaticClass::HackScreen, {}, CanvasManager::kInFront, true);
}

}  // namespace game
