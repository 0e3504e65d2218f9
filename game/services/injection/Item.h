#pragma once
// Something the touch controller can pick up and drag, on a collider of the
// layer "Item"; only while isEnableControl is set.
#include "game/services/injection/ModulePiece.h"

namespace game {

class Item : public ModulePiece {
public:
    static constexpr const char* kTypeName = "Item";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    bool isEnableControl = true;
};

}  // namespace game
