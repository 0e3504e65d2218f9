/*
 * Ends its module at the first Complete, without counting targets: the level's index is raised
 * first, then the module at the new index is played.
 */
#include "game/services/injection/HandAndStar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/injection/Level.h"

namespace game {

void HandAndStar::Init() {
    ActionModule::Init();
    eng::Log::Info("Init " + gameObject().name());
}

void HandAndStar::Complete() {
    ActionModule::Complete();
    if (!levelContain) return;
    ++levelContain->curOrderAction;
    levelContain->PlayActionModule(levelContain->curOrderAction);
}

}  // namespace game
