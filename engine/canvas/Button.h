#pragma once
// A tappable control: a click when the finger goes up over the button that
// took the down. The down and up hooks give pressed looks; a drag that a
// scroll view takes over ends the press without a click.
#include <vector>

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace eng {

class Button : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    static constexpr const char* kTypeName = "Button";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;

    bool interactable = true;
    Event<> onClick;
    Event<> onPointerDown;
    Event<> onPointerUp;

    bool pressed() const { return pressed_; }
    // The buttons enabled and active now, in the order they came on: kept as
    // they change, so what looks for buttons every frame walks no tree.
    static const std::vector<Button*>& enabledButtons() { return enabled_; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool pressed_ = false;
    static inline std::vector<Button*> enabled_;
};

}  // namespace eng
