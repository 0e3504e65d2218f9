/*
 * Opens and shuts a target to tools through its collider, and shows its glow on UIManager's
 * events. Init and Preparing leave the collider off; Ready returns the pet to idle and ends in
 * Accept, which turns it on. The static helpers look up components on the tool they are given and
 * do nothing when it lacks them.
 */
#include "game/services/StandardTargetUI.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/audio/LoopingSound.h"
#include "game/services/CharacterUI.h"
#include "game/services/InteractiveObjectUI.h"
#include "game/services/UIManager.h"
#include "game/ui/StaticClass.h"

namespace game {

void StandardTargetUI::Init() {
    TargetTool::Init();
    SetColliderEnabled(false);
    if (UIManager* ui = UIManager::Ins()) {
        // Emptied first, so a target opened earlier stops answering and a repeated Init does not
        // leave two handlers.
        ui->OnGlowCharacter.Clear();
        ui->OnGlowCharacter.Add([this] { ObjectEnter(); }, gameObject().handle());
        ui->OffGlowCharacter.Clear();
        ui->OffGlowCharacter.Add([this] { ObjectExit(); }, gameObject().handle());
    }
}

void StandardTargetUI::Preparing() {
    SetColliderEnabled(false);
    ObjectExit();
}

void StandardTargetUI::Ready() {
    if (characterUI) characterUI->PlayAnimation(0, StaticClass::idle, true);
    Accept();
}

void StandardTargetUI::Accept() {
    SetColliderEnabled(true);
    ObjectExit();
}

void StandardTargetUI::ObjectEnter() {
    if (glow) glow->SetActive(true);
}

void StandardTargetUI::ObjectExit() {
    if (glow) glow->SetActive(false);
}

void StandardTargetUI::CompleteTool(eng::Transform& tool) {
    if (auto* t = tool.gameObject().GetComponent<InteractiveObjectUI>()) t->Complete();
}

void StandardTargetUI::LoopToolSound(eng::Transform& tool, int index, float every) {
    if (auto* t = tool.gameObject().GetComponent<InteractiveObjectUI>()) t->LoopSound(index, every);
}

void StandardTargetUI::StopToolSound(eng::Transform& tool) {
    // Stops the sound component directly, so the tool's Complete is not called and its step goes
    // on.
    if (auto* sound = tool.gameObject().GetComponent<LoopingSound>()) sound->Stop();
}

void StandardTargetUI::SetColliderEnabled(bool enabled) {
    if (boxCol) boxCol->SetEnabled(enabled);
}

}  // namespace game
