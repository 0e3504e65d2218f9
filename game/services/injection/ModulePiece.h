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
    // with the piece as the layout put it (place, turn and size), neither
    // held nor covered.
    virtual void Init();
    virtual void Selected() { haveSelected = true; }
    virtual void SelectedUpdate() {}
    virtual void DeSelected() { haveSelected = false; }

protected:
    // The shared fields, first in each piece's Reflect.
    void ReflectPiece(eng::Reflector& r);
    void Update() override;

private:
    // The pose the first play found it in.
    struct Pose {
        eng::Vec3 position, euler, scale;
    };
    Pose home_{};
    bool homeKnown_ = false;
};

}  // namespace game
