#include "game/economy/HackManager.h"

namespace game {

void HackManager::Reflect(eng::Reflector& r) {
    Singleton::Reflect(r);
    r.State("isOffUIGamePlay", isOffUIGamePlay);
    r.State("isOffPopcorn", isOffPopcorn);
    r.State("isOffSuggest", isOffSuggest);
}

}  // namespace game
