/*
 * Holds the number of earlier launches in memory and stores one more for next time: the first
 * launch reports 0 and leaves 1 stored. CountThisLaunch is meant to run once per process, as a
 * second call would count again.
 */
#include "game/app/LaunchCount.h"

#include <limits>

#include "engine/platform/PrefStore.h"
#include "game/data/DynamicDataManager.h"

namespace game {
namespace {
int g_earlierLaunches = 0;
}

void LaunchCount::CountThisLaunch() {
    eng::PrefStore& store = DynamicDataManager::Store();
    g_earlierLaunches = store.GetInt(kPrefKey, 0);
    // At the largest int the stored count stays put, since adding one would overflow.
    if (g_earlierLaunches < std::numeric_limits<int>::max()) store.SetInt(kPrefKey, g_earlierLaunches + 1);
}

int LaunchCount::OpenGameCount() { return g_earlierLaunches; }

}  // namespace game
