/*
 * Turns finger drags into lane changes. A press stores the starting point, and each drag event is
 * measured against it by CheckDirection.
 */
#include "game/minigames/EventPanel.h"

#include "engine/canvas/PointerEvent.h"
#include "engine/core/Reflect.h"
#include "game/minigames/GameDriveUI.h"

namespace game {

void EventPanel::Reflect(eng::Reflector& r) {
    r.Field("gameDriveUI", gameDriveUI);
    r.Field("posTouch", posTouch);
    r.Field("threshold", threshold);
}

void EventPanel::OnPointerDown(const eng::PointerEvent& e) { posTouch = e.screenPosition; }

void EventPanel::OnDrag(const eng::PointerEvent& e) { CheckDirection(e.screenPosition); }

void EventPanel::CheckDirection(eng::Vec2 pointer) {
    if ((pointer - posTouch).Length() < threshold) return;
    if (gameDriveUI) {
        // Window rows run down: a finger that rose has a smaller y.
        if (pointer.y < posTouch.y)
            gameDriveUI->CarUpLane();
        else
            gameDriveUI->CarDownLane();
    }
    // The next step is measured from here. With threshold 5, a drag from y 100 to 94 moves up a
    // lane, and the following change needs 5 more pixels from 94.
    posTouch = pointer;
}

}  // namespace game
