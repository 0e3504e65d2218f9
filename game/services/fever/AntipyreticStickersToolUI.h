#pragma once
// The fever-reducer sticker: pressed onto the pet's forehead, it brings the
// thermometer's column down; the service's last tool.
#include "game/services/DragToolUI.h"

namespace game {

class AntipyreticStickersToolUI : public DragToolUI {
public:
    static constexpr const char* kTypeName = "AntipyreticStickersToolUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override { ReflectStandard(r); }

protected:
    bool PlayOn(eng::GameObject& hit) override;
    void RaiseNextStep() override;
};

}  // namespace game
