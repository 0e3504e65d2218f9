/*
 * Registers the treatment screen's component types with the engine in one call; a further tool or
 * target for this screen needs its own line here to be registered along with them.
 */
#include "game/services/treatment/TreatmentComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/services/treatment/BandageTool.h"
#include "game/services/treatment/CharacterTreatmentUI.h"
#include "game/services/treatment/TreatmentUI.h"
#include "game/services/treatment/TypeMedicineTool.h"

namespace game {
void RegisterTreatmentComponents() {
    eng::ComponentRegistry::Register<TreatmentUI>();
    eng::ComponentRegistry::Register<CharacterTreatmentUI>();
    eng::ComponentRegistry::Register<TypeMedicineTool>();
    eng::ComponentRegistry::Register<BandageTool>();
}
}  // namespace game
