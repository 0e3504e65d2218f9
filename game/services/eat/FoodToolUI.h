#pragma once
// A food on the feeding shelf: one of its pictures, picked at opening. On the
// pet it is eaten; its short fade hands on nothing (the pet counts the items).
#include <vector>

#include "engine/core/Reflect.h"
#include "game/services/DragToolUI.h"

namespace game {

class FoodToolUI : public DragToolUI {
public:
    static constexpr const char* kTypeName = "FoodToolUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    std::vector<eng::AssetRef> spr;  // the foods it may be

    void Init() override;

protected:
    bool PlayOn(eng::GameObject& hit) override;
    void RaiseNextStep() override {}
    float FadeSeconds() const override { return 0.5f; }
    eng::Ease FadeEase() const override { return eng::kDefaultEase; }
};

}  // namespace game
