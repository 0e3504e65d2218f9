#include "game/platform/Rate.h"

#include "engine/platform/PrefStore.h"
#include "game/data/DynamicDataManager.h"

namespace game {

void Rate::Start() {
    // The start-up scene runs before the progress manager exists: go to the store itself.
    eng::PrefStore& store = DynamicDataManager::Store();
    if (store.GetInt(kPref, 0) != 0) return;
    store.SetInt(kPref, 1);
    DynamicDataManager::OnPrefChanged.InvokeIfAny(kPref, 1);
}

}  // namespace game
