#pragma once
// The tuning values the room reads, or their defaults while no catalogue is
// loaded (a pet made before the data, or a test without it).
#include "game/data/StaticDataManager.h"
#include "game/data/StaticGameData.h"

namespace game {

inline const StaticGameData& RoomTuning() {
    static const StaticGameData defaults;
    const StaticDataManager* data = StaticDataManager::Ins();
    return data ? data->staticGameData : defaults;
}

}  // namespace game
