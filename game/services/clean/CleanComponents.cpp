/*
 * Registers the bath's screen, pet, three tools and tub with the engine's component registry.
 * Registration goes type by type, so a new bath component needs its own line here.
 */
#include "game/services/clean/CleanComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/services/clean/Bathtub.h"
#include "game/services/clean/BrushToolUI.h"
#include "game/services/clean/CharacterTargetUI.h"
#include "game/services/clean/CleanUI.h"
#include "game/services/clean/ShowerToolUI.h"
#include "game/services/clean/TowelToolUI.h"

namespace game {
void RegisterCleanComponents() {
    eng::ComponentRegistry::Register<CleanUI>();
    eng::ComponentRegistry::Register<CharacterTargetUI>();
    eng::ComponentRegistry::Register<BrushToolUI>();
    eng::ComponentRegistry::Register<ShowerToolUI>();
    eng::ComponentRegistry::Register<TowelToolUI>();
    eng::ComponentRegistry::Register<Bathtub>();
}
}  // namespace game
