#pragma once
// How long a care screen or the result screen waits, idle, before the hint
// hand shows: the tuning value once the catalogues are in, else its default.
#include "game/data/StaticDataManager.h"

namespace game {

inline float HintDelaySeconds() {
    const StaticDataManager* data = StaticDataManager::Ins();
    return data ? data->staticGameData.timeAutoCallSuggestInUIService
                : StaticGameData{}.timeAutoCallSuggestInUIService;
}

}  // namespace game
