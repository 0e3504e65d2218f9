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
    if (!homeKnown_) {
        home_ = transform().localPosition();
        homeKnown_ = true;
    }
    transform().SetLocalPosition(home_);
}

void ModulePiece::Update() {
    if (haveSelected) SelectedUpdate();
}

}  // namespace game
