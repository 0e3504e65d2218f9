#include "game/services/injection/MaskMode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "game/services/injection/GameControl.h"
#include "game/services/injection/Item.h"
#include "game/services/injection/Level.h"

namespace game {

void MaskMode::Reflect(eng::Reflector& r) {
    ActionModule::Reflect(r);
    r.State("count", count);
    r.Field("Pos", Pos);
    r.Field("BaseObject", BaseObject);
}

void MaskMode::Init() {
    ActionModule::Init();
    count = 0;
    if (listItem.empty() || !listItem[0] || Pos.size() < 2 || !Pos[0] || !Pos[1]) {
        eng::Log::Error("MaskMode on " + gameObject().name() + " needs an item and its two places");
        return;
    }
    // Rubbing belongs to this module: it lays stamps from its start (its end
    // stops them), so what earlier modules dragged leaves the mask alone.
    if (GameControl* control = GameControl::Ins()) control->isDrawing = true;
    Item* item = listItem[0];
    item->isEnableControl = false;
    item->transform().SetPosition(Pos[0]->transform().position());
    eng::Tweens::Move(item->transform(), Pos[1]->transform().position(), kSlideSeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete([item] { item->isEnableControl = true; });
    if (BaseObject) BaseObject->SetActive(true);
}

void MaskMode::Complete() {
    ActionModule::Complete();
    ++count;
    if (count < static_cast<int>(listTargetItem.size())) return;
    if (!levelContain || listItem.empty() || !listItem[0] || Pos.empty() || !Pos[0]) return;
    ++levelContain->curOrderAction;
    Item* item = listItem[0];
    item->isEnableControl = false;
    if (GameControl* control = GameControl::Ins()) {
        control->isDrawing = false;
        control->ClearToolStamps();
    }
    if (BaseObject) BaseObject->SetActive(false);
    Level* level = levelContain;
    eng::Tweens::Move(item->transform(), Pos[0]->transform().position(), kSlideSeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete([level] { level->PlayActionModule(level->curOrderAction); });
}

}  // namespace game
