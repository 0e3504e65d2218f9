/*
 * Enters the injection screen, its level, the module kinds, their pieces and the touch controller
 * in ComponentRegistry.
 */
#include "game/services/injection/InjectionComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/services/injection/ActionModule.h"
#include "game/services/injection/GameControl.h"
#include "game/services/injection/Hand.h"
#include "game/services/injection/HandAndStar.h"
#include "game/services/injection/InjectionsUI.h"
#include "game/services/injection/Item.h"
#include "game/services/injection/Level.h"
#include "game/services/injection/MaskMode.h"
#include "game/services/injection/Star.h"
#include "game/services/injection/TargetItem.h"

namespace game {

void RegisterInjectionComponents() {
    eng::ComponentRegistry::Register<InjectionsUI>();
    eng::ComponentRegistry::Register<Level>();
    // Registered beside its subclasses HandAndStar and MaskMode; its own Complete does nothing, so
    // a plain module does not move its level on.
    eng::ComponentRegistry::Register<ActionModule>();
    eng::ComponentRegistry::Register<HandAndStar>();
    eng::ComponentRegistry::Register<MaskMode>();
    // Also the base of Hand, but usable by itself as a draggable piece.
    eng::ComponentRegistry::Register<Item>();
    eng::ComponentRegistry::Register<TargetItem>();
    eng::ComponentRegistry::Register<Hand>();
    eng::ComponentRegistry::Register<Star>();
    eng::ComponentRegistry::Register<GameControl>();
}

}  // namespace game
