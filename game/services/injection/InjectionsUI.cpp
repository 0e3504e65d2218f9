/*
 * Runs the injection screen around the Level found among its children. PlayLevel checks the level,
 * listens for its end and starts it; at that end ShowDone pops the panel in and, two seconds
 * later, leaves by the same path as the close button. Disabling the screen stops the tweens of
 * both the level and the panel.
 */
#include "game/services/injection/InjectionsUI.h"

#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/services/DebugTimeScale.h"
#include "game/services/injection/Level.h"
#include "game/ui/StaticClass.h"

namespace game {

void InjectionsUI::Reflect(eng::Reflector& r) {
    BaseUIMenu::Reflect(r);
    r.Field("CloseBtn", CloseBtn);
    r.Field("TimeScaleUp", TimeScaleUp);
    r.Field("TimeScaleDown", TimeScaleDown);
    r.Field("DonePanel", DonePanel);
}

void InjectionsUI::Start() {
    const eng::Handle owner = gameObject().handle();
    if (CloseBtn) CloseBtn->onClick.Add([this] { CloseBtnOnClick(); }, owner);
    if (TimeScaleUp) TimeScaleUp->onClick.Add([this] { UpTimeScale(); }, owner);
    if (TimeScaleDown) TimeScaleDown->onClick.Add([this] { DownTimeScale(); }, owner);
}

void InjectionsUI::OnDisable() {
    BaseUIMenu::OnDisable();
    if (Level* level = gameObject().GetComponentInChildren<Level>(true)) level->Stop();
    if (DonePanel) eng::Tweens::KillTweensOf(DonePanel->handle());
}

void InjectionsUI::UpTimeScale() { DebugTimeScale::Up(); }
void InjectionsUI::DownTimeScale() { DebugTimeScale::Down(); }

void InjectionsUI::PlayLevel() {
    Level* level = gameObject().GetComponentInChildren<Level>();
    // An empty string means the level can be played; a missing Level is reported the same way as a
    // faulty one.
    const std::string problem = level ? level->Problem() : "it holds no Level";
    if (!problem.empty()) {
        eng::Log::Error(std::string("UI/") + StaticClass::InjectionsUI + ": " + problem + "; back to the room");
        CloseBtnOnClick();
        return;
    }
    if (DonePanel) DonePanel->SetActive(false);
    // Cleared first, so that replaying leaves a single subscription; otherwise ShowDone would run
    // once for each play so far.
    level->onOver.Clear();
    level->onOver.Add([this] { ShowDone(); }, gameObject().handle());
    level->Init();
}

void InjectionsUI::ShowDone() {
    if (DonePanel) {
        DonePanel->SetActive(true);
        // Back to zero on each showing, since the last pop left the scale at 1.
        DonePanel->transform().SetLocalScale({0, 0, 0});
        eng::Tweens::Scale(DonePanel->transform(), 1.0f, kPopSeconds).SetEase(eng::Ease::OutBack);
    }
    Invoke("BackToRoom", kDoneSeconds, [this] { CloseBtnOnClick(); });
}

void InjectionsUI::CloseBtnOnClick() {
    BackToRoom();
    CloseSelf();
}

}  // namespace game
