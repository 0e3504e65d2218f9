/*
 * Lets a module be played again from the same layout pose, and calls SelectedUpdate only in the
 * frames in which a piece is selected.
 */
#include "game/services/injection/ModulePiece.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/services/injection/ActionModule.h"

namespace game {

void ModulePiece::ReflectPiece(eng::Reflector& r) {
    r.Field("actionModuleContain", actionModuleContain);
    r.State("haveSelected", haveSelected);
}

void ModulePiece::Init() {
    haveSelected = false;
    eng::Transform& t = transform();
    // Read once, on the first Init: read again, it would take wherever the last play left the
    // piece.
    if (!homeKnown_) {
        home_ = {t.localPosition(), t.localEulerAngles(), t.localScale()};
        homeKnown_ = true;
    }
    t.SetLocalPosition(home_.position);
    t.SetLocalEulerAngles(home_.euler);
    t.SetLocalScale(home_.scale);
}

void ModulePiece::Update() {
    if (haveSelected) SelectedUpdate();
}

}  // namespace game
