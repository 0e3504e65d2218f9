#pragma once
// What items and targets share: the module that plays them, whether they are
// selected now (held, or under an item), and an update every frame while
// they are.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

class ActionModule;

class ModulePiece : public eng::Behaviour {
public:
    ActionModule* actionModuleContain = nullptr;
    bool haveSelected = false;

    // A module may be played again (the screen is kept): each play starts
    // with the piece where the layout put it, neither held nor covered.
    virtual void Init();
    virtual void Selected() { haveSelected = true; }
    virtual void SelectedUpdate() {}
    virtual void DeSelected() { haveSelected = false; }

protected:
    // The shared fields, first in each piece's Reflect.
    void ReflectPiece(eng::Reflector& r);
    void Update() override;

private:
    eng::Vec3 home_{};  // where the first play found it
    bool homeKnown_ = false;
};

}  // namespace game
