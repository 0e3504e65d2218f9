/*
 * Adds the isEnableControl switch to what ReflectPiece already exposes.
 */
#include "game/services/injection/Item.h"

#include "engine/core/Reflect.h"

namespace game {

void Item::Reflect(eng::Reflector& r) {
    ReflectPiece(r);
    r.Field("isEnableControl", isEnableControl);
}

}  // namespace game
