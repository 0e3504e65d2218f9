/*
 * Registers the seven component types of the nail care screen with the engine's registry in one
 * call.
 */
#include "game/services/nail/NailComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/services/nail/CharacterHandUI.h"
#include "game/services/nail/Nail.h"
#include "game/services/nail/NailUI.h"
#include "game/services/nail/Pad.h"
#include "game/services/nail/PadItem.h"
#include "game/services/nail/PaintJarsToolUI.h"
#include "game/services/nail/ScrisorToolUI.h"

namespace game {

void RegisterNailComponents() {
    // Registration goes by C++ type, so a new component of this screen needs its own line here and
    // its header included above.
    eng::ComponentRegistry::Register<NailUI>();
    eng::ComponentRegistry::Register<CharacterHandUI>();
    eng::ComponentRegistry::Register<Nail>();
    eng::ComponentRegistry::Register<Pad>();
    eng::ComponentRegistry::Register<PadItem>();
    eng::ComponentRegistry::Register<ScrisorToolUI>();
    eng::ComponentRegistry::Register<PaintJarsToolUI>();
}

}  // namespace game
