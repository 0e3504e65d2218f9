/*
 * Readies a module's items and targets for play and, for a mask module, connects its mask image to
 * the erase texture.
 */
#include "game/services/injection/ActionModule.h"

#include "engine/canvas/RawImage.h"
#include "engine/render/RenderTexture.h"
#include "engine/core/Reflect.h"
#include "game/services/injection/GameControl.h"
#include "game/services/injection/Item.h"
#include "game/services/injection/Level.h"
#include "game/services/injection/TargetItem.h"

namespace game {

void ActionModule::Reflect(eng::Reflector& r) {
    r.Enum("levelMode", levelMode, kLevelModeNames);
    r.Field("MaskObject", MaskObject);
    r.Field("levelContain", levelContain);
    r.Field("listItem", listItem);
    r.Field("listTargetItem", listTargetItem);
}

void ActionModule::Init() {
    for (Item* item : listItem) {
        if (!item) continue;
        // The back pointer is set before the item's Init, so that Init can already reach its
        // module; the targets below follow the same order.
        item->actionModuleContain = this;
        item->Init();
    }
    for (TargetItem* target : listTargetItem) {
        if (!target) continue;
        target->actionModuleContain = this;
        target->Init();
    }
    // GameControl creates eraseTexture in its Start; before that the pointer is null.
    if (levelMode == LevelMode::MaskMode && MaskObject)
        if (GameControl* control = GameControl::Ins()) MaskObject->SetTexture(control->eraseTexture);
}

}  // namespace game
