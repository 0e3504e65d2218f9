/*
 * Registers the endoscopy service's four component types, the screen, scanner, germ and pill, with
 * the engine's component registry, one call for each type.
 */
#include "game/services/endoscopic/EndoscopicComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/services/endoscopic/Bacteria.h"
#include "game/services/endoscopic/EndoscopicUI.h"
#include "game/services/endoscopic/Pill.h"
#include "game/services/endoscopic/Scanner.h"

namespace game {
void RegisterEndoscopicComponents() {
    eng::ComponentRegistry::Register<EndoscopicUI>();
    eng::ComponentRegistry::Register<Scanner>();
    eng::ComponentRegistry::Register<Bacteria>();
    eng::ComponentRegistry::Register<Pill>();
}
}  // namespace game
