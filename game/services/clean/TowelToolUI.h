#pragma once
// The bath towel: rubs the pet dry, then raises the service's completion.
#include "game/services/DragToolUI.h"

namespace game {

class CharacterTargetUI;

class TowelToolUI : public DragToolUI {
public:
    static constexpr const char* kTypeName = "TowelToolUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    CharacterTargetUI* target = nullptr;

protected:
    bool Breathes() const override { return false; }
    bool PlayOn(eng::GameObject& hit) override;
    void RaiseNextStep() override;
};

}  // namespace game
