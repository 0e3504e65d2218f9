#pragma once
// A value from 0 to 1 shown by a fill: fillRect stretches from the left to
// value of its parent's width, handleRect sits at value. Interactable, a
// press or drag along it sets the value.
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace eng {

class RectTransform;

class Slider : public Behaviour, public IPointerDownHandler, public IDragHandler {
public:
    static constexpr const char* kTypeName = "Slider";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;

    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    bool interactable = true;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);              // clamped; notifies on a change

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

protected:
    void OnEnable() override { Show(); }
    void Update() override;

private:
    void Show();
    void SetFromPointer(const PointerEvent& e);
    float value_ = 0;
    float shown_ = -1;
};

}  // namespace eng
