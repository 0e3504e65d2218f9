#pragma once
// The drive game's swipe area: every `threshold` screen pixels of drag is
// one lane change, up when the finger rose, down otherwise.
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

class GameDriveUI;

class EventPanel : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IDragHandler {
public:
    static constexpr const char* kTypeName = "EventPanel";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    GameDriveUI* gameDriveUI = nullptr;
    eng::Vec2 posTouch{};  // window pixels, y down
    float threshold = 5;

    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnDrag(const eng::PointerEvent& e) override;
    void CheckDirection(eng::Vec2 pointer);
};

}  // namespace game
