/*
 * Fills both prefab lists from required keys; a reference of another asset kind is reported as a
 * problem.
 */
#include "game/data/MinigameDriveData.h"

#include "game/data/JsonObjectReader.h"

namespace game {

void MinigameDriveData::Read(JsonObjectReader& r, MinigameDriveData& out) {
    r.Field("listMap", out.listMap, eng::AssetKind::Prefab);
    r.Field("listDecor", out.listDecor, eng::AssetKind::Prefab);
}

}  // namespace game
