/*
 * Reflects the object's kind as an enum named through kTypeObjectNames.
 */
#include "game/minigames/ObjectOnRoad.h"

#include "engine/core/Reflect.h"

namespace game {

void ObjectOnRoad::Reflect(eng::Reflector& r) { r.Enum("typeObject", typeObject, kTypeObjectNames); }

}  // namespace game
