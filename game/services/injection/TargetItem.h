#pragma once
// A place an item is brought to, on a collider of the layer "TargetItem".
#include "game/services/injection/ModulePiece.h"

namespace game {

class TargetItem : public ModulePiece {
public:
    static constexpr const char* kTypeName = "TargetItem";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override { ReflectPiece(r); }
};

}  // namespace game
