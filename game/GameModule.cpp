#include "game/GameModule.h"

#include "engine/core/ComponentRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/ButtonAudio.h"
#include "game/audio/ButtonCustom.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/StaticDataManager.h"
#include "game/economy/HackManager.h"
#include "game/platform/HandleAppsflyer.h"
#include "game/platform/HandleFireBase.h"
#include "game/platform/NotificationManager.h"

namespace game {
void RegisterGameModule() {
    eng::ComponentRegistry::Register<StaticDataManager>();
    eng::ComponentRegistry::Register<DynamicDataManager>();
    eng::ComponentRegistry::Register<HandleFireBase>();
    eng::ComponentRegistry::Register<HandleAppsflyer>();
    eng::ComponentRegistry::Register<NotificationManager>();
    eng::ComponentRegistry::Register<AudioManager>();
    eng::ComponentRegistry::Register<ButtonCustom>();
    eng::ComponentRegistry::Register<ButtonAudio>();
    eng::ComponentRegistry::Register<HackManager>();
}
}  // namespace game
