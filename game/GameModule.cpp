#include "game/GameModule.h"

#include "engine/core/ComponentRegistry.h"
#include "game/platform/HandleAppsflyer.h"
#include "game/platform/HandleFireBase.h"
#include "game/platform/NotificationManager.h"

namespace game {
void RegisterGameModule() {
    eng::ComponentRegistry::Register<HandleFireBase>();
    eng::ComponentRegistry::Register<HandleAppsflyer>();
    eng::ComponentRegistry::Register<NotificationManager>();
}
}  // namespace game
