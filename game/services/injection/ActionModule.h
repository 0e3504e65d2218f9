#pragma once
// One activity of a level: its draggable items and its targets. A level
// shows one module at a time and Inits it behind the transition; the
// targets call Complete as they are done, and each kind of module decides
// when that ends it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/services/injection/LevelMode.h"

namespace eng {
class RawImage;
}

namespace game {

class Item;
class Level;
class TargetItem;

class ActionModule : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "ActionModule";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    LevelMode levelMode = LevelMode::MoveMode;
    eng::RawImage* MaskObject = nullptr;
    Level* levelContain = nullptr;
    std::vector<Item*> listItem;
    std::vector<TargetItem*> listTargetItem;

    virtual void Init();
    virtual void Complete() {}
};

}  // namespace game
