/*
 * Enters four component types in the engine's registry through one call, so a caller needs only
 * this function and not the headers of the screen, the target and the tools.
 */
#include "game/services/brushteeth/BrushTeethComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/services/brushteeth/BrushTeethToolUI.h"
#include "game/services/brushteeth/BrushTeethUI.h"
#include "game/services/brushteeth/CharacterBrushTeeth.h"
#include "game/services/brushteeth/TowelTeethToolUI.h"

namespace game {
void RegisterBrushTeethComponents() {
    eng::ComponentRegistry::Register<BrushTeethUI>();
    eng::ComponentRegistry::Register<CharacterBrushTeeth>();
    eng::ComponentRegistry::Register<BrushTeethToolUI>();
    eng::ComponentRegistry::Register<TowelTeethToolUI>();
}
}  // namespace game
