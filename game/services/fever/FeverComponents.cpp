/*
 * Puts the four component types of fever care into ComponentRegistry, one templated call per type;
 * a further component for this screen needs its own line in the function below.
 */
#include "game/services/fever/FeverComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/services/fever/AntipyreticStickersToolUI.h"
#include "game/services/fever/CharacterFeverUI.h"
#include "game/services/fever/FeverUI.h"
#include "game/services/fever/ThermometerToolUI.h"

namespace game {
void RegisterFeverComponents() {
    eng::ComponentRegistry::Register<FeverUI>();
    eng::ComponentRegistry::Register<CharacterFeverUI>();
    eng::ComponentRegistry::Register<ThermometerToolUI>();
    eng::ComponentRegistry::Register<AntipyreticStickersToolUI>();
}
}  // namespace game
