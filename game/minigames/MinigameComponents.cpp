#include "game/minigames/MinigameComponents.h"

#include "engine/core/ComponentRegistry.h"

namespace game {
void RegisterMinigameComponents() {
    // Each mini game screen and its pieces are registered here as they arrive.
}
}  // namespace game
