/*
 * Checks and plays a run of modules. Init shows the first one; from then on the modules drive the
 * level, raising curOrderAction and calling PlayActionModule as they end. Problem is meant to be
 * asked before Init, since it finds what would keep a module from being finished.
 */
#include "game/services/injection/Level.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tweens.h"
#include "game/services/injection/ActionModule.h"
#include "game/services/injection/GameControl.h"
#include "game/services/injection/Item.h"
#include "game/services/injection/MaskMode.h"
#include "game/services/injection/TargetItem.h"
#include "game/ui/TransitionGUI.h"

namespace game {
namespace {

// Returns the first fault found, led by the module's name, or an empty string. Only the first item
// is checked, while each target must be present.
std::string ModuleProblem(const ActionModule& module) {
    const std::string name = "module " + module.gameObject().name();
    if (module.listItem.empty() || module.listItem[0] == nullptr) return name + " has no item";
    if (module.listTargetItem.empty()) return name + " has no target";
    for (const TargetItem* target : module.listTargetItem)
        if (!target) return name + " lists a missing target";
    if (module.levelMode != LevelMode::MaskMode) return {};
    // levelMode is a reflected field, so it can say MaskMode on a module of another class; the
    // cast catches that.
    const auto* mask = dynamic_cast<const MaskMode*>(&module);
    if (!mask || mask->Pos.size() < 2 || !mask->Pos[0] || !mask->Pos[1]) return name + " needs its two places";
    if (!module.MaskObject) return name + " has no MaskObject";
    const GameControl* control = GameControl::Ins();
    if (!control) return name + " has no GameControl to draw its mask";
    // Without it the mask would show a texture nothing ever draws.
    if (!control->EraseCam) return name + " has no erase camera to draw its mask";
    return {};
}

}  // namespace

void Level::Reflect(eng::Reflector& r) {
    r.Field("listAction", listAction);
    r.State("curOrderAction", curOrderAction);
}

void Level::Init() {
    // Played again: what the last play left running must not move this one on.
    Stop();
    curOrderAction = 0;
    // Modules need this pointer to move the level on when they complete.
    for (ActionModule* module : listAction)
        if (module) module->levelContain = this;
    PlayActionModule(0);
}

void Level::PlayActionModule(int index) {
    // Captured beside `this` so that the callback can find out whether the level still exists
    // before it touches a member.
    const eng::Handle self = gameObject().handle();
    auto show = [this, self, index] {
        // The overlay outlives the screen: a level closed meanwhile is left alone.
        if (!eng::IsAlive(self) || !gameObject().activeInHierarchy()) return;
        for (size_t i = 0; i < listAction.size(); ++i) {
            ActionModule* module = listAction[i];
            if (!module) continue;
            const bool current = static_cast<int>(i) == index;
            module->gameObject().SetActive(current);
            if (current) module->Init();
        }
        // With three modules, index 3 matches none in the loop above, so all are hidden before
        // onOver is raised.
        if (index >= static_cast<int>(listAction.size())) onOver.Invoke();
    };
    if (TransitionGUI* transition = TransitionGUI::Ins())
        transition->ShowTransition(show, nullptr);
    else
        show();
}

// Touches tweens alone: curOrderAction and the modules' visibility stay as they are.
void Level::Stop() {
    for (ActionModule* module : listAction) {
        if (!module) continue;
        eng::Tweens::KillTweensOf(module->gameObject().handle());
        for (Item* item : module->listItem)
            if (item) eng::Tweens::KillTweensOf(item->gameObject().handle());
        for (TargetItem* target : module->listTargetItem)
            if (target) eng::Tweens::KillTweensOf(target->gameObject().handle());
    }
}

std::string Level::Problem() const {
    if (listAction.empty()) return "its Level has no module";
    for (const ActionModule* module : listAction) {
        if (!module) return "its Level lists a missing module";
        if (std::string problem = ModuleProblem(*module); !problem.empty()) return problem;
    }
    return {};
}

}  // namespace game
