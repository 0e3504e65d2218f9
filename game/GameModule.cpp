#include "game/GameModule.h"

namespace game {
void RegisterGameModule() {}
}  // namespace game
