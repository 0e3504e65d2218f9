/*
 * Registers the shared service components with the engine's component registry, one call for each
 * type.
 */
#include "game/services/ServiceComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/services/CharacterUI.h"
#include "game/services/Clock.h"
#include "game/services/FoodObject.h"
#include "game/services/GamePlayUI.h"
#include "game/services/HeartProcessBar.h"
#include "game/services/SideBubble.h"
#include "game/services/SuggestObject.h"
#include "game/services/UIManager.h"
#include "game/services/VictoryTop.h"

namespace game {
// A new shared component needs its header included above and a line here. ServiceUI cannot be
// listed itself: it has pure virtual methods, so only the screens derived from it can be created.
void RegisterServiceComponents() {
    eng::ComponentRegistry::Register<UIManager>();
    eng::ComponentRegistry::Register<Clock>();
    eng::ComponentRegistry::Register<HeartProcessBar>();
    eng::ComponentRegistry::Register<SuggestObject>();
    eng::ComponentRegistry::Register<GamePlayUI>();
    eng::ComponentRegistry::Register<FoodObject>();
    eng::ComponentRegistry::Register<SideBubble>();
    eng::ComponentRegistry::Register<CharacterUI>();
    eng::ComponentRegistry::Register<VictoryTop>();
}
}  // namespace game
