#pragma once
// The swipe lesson: a full-screen panel in the overlay that invites the
// player to swipe across the room. A touch closes it once it has been up for
// kGuardSeconds of game time (so the tap that bought the furniture cannot
// dismiss it unread); closing records "firstswipescreen" and brings the
// overlay back with its mini game button popping in.
#include <string>

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

class SwipeScreen : public eng::Behaviour, public eng::IPointerDownHandler {
public:
    static constexpr const char* kTypeName = "SwipeScreen";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    inline static const std::string FirstSwipeScreenKey = "firstswipescreen";
    static constexpr float kGuardSeconds = 2;

    bool enableClose = false;

    void OnPointerDown(const eng::PointerEvent& e) override;

protected:
    void OnEnable() override;

private:
    eng::Routine WaitEnableClose();
};

}  // namespace game
