#pragma once
// The napkin of the feeding service: it wipes the crumbs off the pet's
// mouth, gets dirty doing it, and its fade raises the service's completion.
#include "game/services/DragToolUI.h"

namespace game {

class TowelFoodToolUI : public DragToolUI {
public:
    static constexpr const char* kTypeName = "TowelFoodToolUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kDirtySeconds = 1;

    eng::Image* ImgDir = nullptr;  // the dirt on it, transparent in the layout

    void UsingDirty();

protected:
    bool PlayOn(eng::GameObject& hit) override;
    void RaiseNextStep() override;
};

}  // namespace game
