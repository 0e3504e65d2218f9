#include "game/GameModule.h"

#include "engine/core/ComponentRegistry.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/StaticDataManager.h"
#include "game/platform/AdvertView.h"
#include "game/platform/HandleAppsflyer.h"
#include "game/platform/HandleFireBase.h"
#include "game/platform/MAX_Manager.h"
#include "game/platform/NotificationManager.h"

namespace game {
void RegisterGameModule() {
    eng::ComponentRegistry::Register<StaticDataManager>();
    eng::ComponentRegistry::Register<DynamicDataManager>();
    eng::ComponentRegistry::Register<HandleFireBase>();
    eng::ComponentRegistry::Register<HandleAppsflyer>();
    eng::ComponentRegistry::Register<NotificationManager>();
    eng::ComponentRegistry::Register<MAX_Manager>();
    eng::ComponentRegistry::Register<AdvertView>();
}
}  // namespace game
