#include "game/GameModule.h"

#include "engine/core/ComponentRegistry.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/StaticDataManager.h"

namespace game {
void RegisterGameModule() {
    eng::ComponentRegistry::Register<StaticDataManager>();
    eng::ComponentRegistry::Register<DynamicDataManager>();
}
}  // namespace game
