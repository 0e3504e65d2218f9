/*
 * Gives draggable tools their shared behaviour: hidden at first, a completion flag, a looping
 * sound and the grip offset taken at the press. The drag and release handlers here only log, so
 * moving the tool is left to overrides.
 */
#include "game/services/InteractiveObjectUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "game/app/GameManager.h"
#include "game/audio/LoopingSound.h"

namespace game {

void InteractiveObjectUI::Reflect(eng::Reflector& r) {
    r.State("isCompleted", isCompleted);
    if (!r.IsReading()) {
        r.State("offset.x", offset.x);
        r.State("offset.y", offset.y);
    }
}

void InteractiveObjectUI::Init() { transform().SetLocalScale({0, 0, 0}); }

void InteractiveObjectUI::Complete() {
    isCompleted = true;
    if (auto* sound = gameObject().GetComponent<LoopingSound>()) sound->Stop();
}

void InteractiveObjectUI::LoopSound(int sfxIndex, float every) { LoopingSound::On(gameObject()).Play(sfxIndex, every); }

eng::Vec3 InteractiveObjectUI::PointerWorld(const eng::PointerEvent& e) {
    GameManager* gm = GameManager::Ins();
    // Without a room camera the event's own world position is used. Either way z is flattened to
    // 0, the plane the offset is measured in.
    eng::Vec3 world = gm && gm->Cam ? gm->Cam->ScreenToWorld(e.screenPosition) : e.worldPosition;
    world.z = 0;
    return world;
}

void InteractiveObjectUI::OnPointerDown(const eng::PointerEvent& e) {
    eng::Log::Info("OnPointerDown");
    // A finger at (3, 2) on a tool at (1, 2) gives the offset (2, 0).
    offset = PointerWorld(e) - transform().position();
}

void InteractiveObjectUI::OnPointerUp(const eng::PointerEvent&) { eng::Log::Info("OnPointerUp"); }

void InteractiveObjectUI::OnDrag(const eng::PointerEvent&) { eng::Log::Info("OnDrag"); }

}  // namespace game
