/*
 * Registers the feeding service's five component types with the engine's component registry, one
 * call for each type; a further component of this service needs its own call here to be registered
 * with them.
 */
#include "game/services/eat/EatComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/services/eat/CharacterEatUI.h"
#include "game/services/eat/DrinkToolUI.h"
#include "game/services/eat/EatUI.h"
#include "game/services/eat/FoodToolUI.h"
#include "game/services/eat/TowelFoodToolUI.h"

namespace game {
void RegisterEatComponents() {
    eng::ComponentRegistry::Register<EatUI>();
    eng::ComponentRegistry::Register<CharacterEatUI>();
    eng::ComponentRegistry::Register<FoodToolUI>();
    eng::ComponentRegistry::Register<DrinkToolUI>();
    eng::ComponentRegistry::Register<TowelFoodToolUI>();
}
}  // namespace game
