/*
 * Enters the component types of the mini games in the engine's ComponentRegistry, one template
 * call for each type.
 */
#include "game/minigames/MinigameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/minigames/Card.h"
#include "game/minigames/CardPet.h"
#include "game/minigames/EventPanel.h"
#include "game/minigames/GameDriveUI.h"
#include "game/minigames/GameMemoryUI.h"
#include "game/minigames/LineRunningEffect.h"
#include "game/minigames/LoopingBG.h"
#include "game/minigames/Map.h"
#include "game/minigames/MiniGameBanner.h"
#include "game/minigames/MiniGameUI.h"
#include "game/minigames/MinigameProcessBar.h"
#include "game/minigames/ObjectOnRoad.h"

namespace game {

// Register takes the component as a template argument, so its full class must be known here, which
// is why the header of each type is included above. A new mini game component needs both its
// include and its own line in this list before layouts can use it by name.
void RegisterMinigameComponents() {
    eng::ComponentRegistry::Register<MiniGameUI>();
    eng::ComponentRegistry::Register<GameMemoryUI>();
    eng::ComponentRegistry::Register<Card>();
    eng::ComponentRegistry::Register<MinigameProcessBar>();
    eng::ComponentRegistry::Register<MiniGameBanner>();
    eng::ComponentRegistry::Register<GameDriveUI>();
    eng::ComponentRegistry::Register<CardPet>();
    eng::ComponentRegistry::Register<EventPanel>();
    eng::ComponentRegistry::Register<LoopingBG>();
    eng::ComponentRegistry::Register<LineRunningEffect>();
    eng::ComponentRegistry::Register<Map>();
    eng::ComponentRegistry::Register<ObjectOnRoad>();
}

}  // namespace game
