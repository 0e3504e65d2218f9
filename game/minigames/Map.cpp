/*
 * Holds a road's two marks and measures between them.
 */
#include "game/minigames/Map.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace game {

void Map::Reflect(eng::Reflector& r) {
    r.Field("startPos", startPos);
    r.Field("finishPos", finishPos);
}

float Map::GetDistance() const {
    // Zero means no usable length; GameDriveUI checks for it before dividing.
    if (!startPos || !finishPos) return 0;
    return (finishPos->transform().position().xy() - startPos->transform().position().xy()).Length();
}

}  // namespace game
