#pragma once
// The overlay's food item: the player drags it onto a free pet, which eats
// it; anywhere else it slides back to its place.
#include "engine/core/Math.h"
#include "engine/physics/Layers.h"
#include "game/services/InteractiveObjectUI.h"

namespace game {

class FoodObject : public InteractiveObjectUI {
public:
    static constexpr const char* kTypeName = "FoodObject";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kGrabScale = 1.2f;

    eng::Vec3 originPos;  // local position at start
    int objectMask = 1 << eng::Layers::kInteractiveObject;  // what the food can be dropped on

    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnDrag(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override;

protected:
    void Start() override;

private:
    void SlideBack();
};

}  // namespace game
