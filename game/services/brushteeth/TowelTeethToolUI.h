#pragma once
// The towel that wipes the toothpaste foam off; the service's last tool.
#include "game/services/DragToolUI.h"

namespace game {

class CharacterBrushTeeth;

class TowelTeethToolUI : public DragToolUI {
public:
    static constexpr const char* kTypeName = "TowelTeethToolUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    CharacterBrushTeeth* target = nullptr;

protected:
    bool PlayOn(eng::GameObject& hit) override;
    void RaiseNextStep() override;
};

}  // namespace game
