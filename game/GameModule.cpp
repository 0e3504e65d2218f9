#include "game/GameModule.h"

#include "engine/core/ComponentRegistry.h"
#include "game/app/GameManager.h"
#include "game/app/IdleScene.h"
#include "game/app/InternetPopup.h"
#include "game/app/LoadingScene.h"
#include "game/app/LoadingUI.h"
#include "game/app/Settingwifi.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/StaticDataManager.h"
#include "game/platform/HandleAppsflyer.h"
#include "game/platform/HandleFireBase.h"
#include "game/platform/NotificationManager.h"
#include "game/ui/BaseUIMenu.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/PoolController.h"
#include "game/ui/RotateAnim.h"
#include "game/ui/ScaleEffect.h"
#include "game/ui/SlicedFillBar.h"
#include "game/ui/TransitionGUI.h"
#include "game/world/Timer.h"

namespace game {
void RegisterGameModule() {
    eng::ComponentRegistry::Register<StaticDataManager>();
    eng::ComponentRegistry::Register<DynamicDataManager>();
    eng::ComponentRegistry::Register<HandleFireBase>();
    eng::ComponentRegistry::Register<HandleAppsflyer>();
    eng::ComponentRegistry::Register<NotificationManager>();

    eng::ComponentRegistry::Register<GameManager>();
    eng::ComponentRegistry::Register<IdleScene>();
    eng::ComponentRegistry::Register<LoadingScene>();
    eng::ComponentRegistry::Register<LoadingUI>();
    eng::ComponentRegistry::Register<InternetPopup>();
    eng::ComponentRegistry::Register<Settingwifi>();

    eng::ComponentRegistry::Register<BaseUIMenu>();
    eng::ComponentRegistry::Register<CanvasManager>();
    eng::ComponentRegistry::Register<TransitionGUI>();
    eng::ComponentRegistry::Register<PoolController>();
    eng::ComponentRegistry::Register<RotateAnim>();
    eng::ComponentRegistry::Register<ScaleEffect>();
    eng::ComponentRegistry::Register<SlicedFillBar>();

    eng::ComponentRegistry::Register<Timer>();
}
}  // namespace game
