#include "game/services/injection/Level.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"
#include "game/services/injection/ActionModule.h"
#include "game/ui/TransitionGUI.h"

namespace game {

void Level::Reflect(eng::Reflector& r) {
    r.Field("listAction", listAction);
    r.State("curOrderAction", curOrderAction);
}

void Level::Init() {
    curOrderAction = 0;
    for (ActionModule* module : listAction)
        if (module) module->levelContain = this;
    PlayActionModule(0);
}

void Level::PlayActionModule(int index) {
    const eng::Handle self = gameObject().handle();
    auto show = [this, self, index] {
        // The overlay outlives the screen: a level closed meanwhile is left alone.
        if (!eng::IsAlive(self)) return;
        for (size_t i = 0; i < listAction.size(); ++i) {
            ActionModule* module = listAction[i];
            if (!module) continue;
            const bool current = static_cast<int>(i) == index;
            module->gameObject().SetActive(current);
            if (current) module->Init();
        }
    };
    if (TransitionGUI* transition = TransitionGUI::Ins())
        transition->ShowTransition(show, nullptr);
    else
        show();
}

}  // namespace game
