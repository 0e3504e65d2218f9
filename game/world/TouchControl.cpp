/*
 * Turns each frame's finger events into calls on pooled touch points and pans the camera for one
 * finger at a time. A finger going down gets a point that rides with the camera; its moves and
 * release are passed on through that point, and Forget then switches it off. TouchPoint::Began
 * decides whether the room may pan by setting isPanningEnable, while isPanning and touchPanning
 * record which finger is doing it. Camera moves made here end in HoldCameraInStops, which keeps
 * the view between the edge markers.
 */
#include "game/world/TouchControl.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/canvas/EventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/app/GameManager.h"
#include "game/ui/PoolController.h"
#include "game/world/TouchPoint.h"

namespace game {

void TouchControl::Reflect(eng::Reflector& r) {
    Singleton::Reflect(r);
    r.State("touches", static_cast<int>(touches.size()));
    r.State("isPanning", isPanning);
    r.State("touchPanning", touchPanning);
    r.Field("touchStart", touchStart);
    r.Field("groundZ", groundZ);
    r.State("isPanningEnable", isPanningEnable);
    r.Field("limitLeft", limitLeft);
    r.Field("limitRight", limitRight);
    r.Field("SpeedCam", SpeedCam);
    r.Field("ground", ground);
    r.Field("objectMask", objectMask);
}

void TouchControl::SetNewPosGround(float MaxY) {
    if (!ground) return;
    // A MaxY of -4.5 picks a height from -5 to -4.5, and one above -4 is cut to -4. A MaxY below
    // -5 turns the range round, which is why the ends are sorted before the draw.
    float a = kGroundLowest, b = std::min(MaxY, kGroundHighest);
    eng::Vec3 p = ground->transform().position();
    p.y = eng::Random::Range(std::min(a, b), std::max(a, b));
    ground->transform().SetPosition(p);
}

float TouchControl::GroundLine() const {
    // With no floor the line lies below every height, so nothing can reach it.
    if (!ground) return -std::numeric_limits<float>::infinity();
    const eng::Transform& t = ground->transform();
    const auto* box = ground->GetComponent<eng::BoxCollider2D>();
    if (!box) return t.position().y;
    // The top edge is half the height above the collider's centre. Going through TransformPoint
    // makes the floor's own scale and rotation count.
    return t.TransformPoint({box->offset.x, box->offset.y + box->size.y * 0.5f, 0}).y;
}

void TouchControl::Update() {
    GameManager* gm = GameManager::Ins();
    eng::Camera* cam = gm ? gm->Cam : nullptr;
    if (!cam) return;
    for (int i = 0; i < eng::Input::touchCount(); ++i) {
        const eng::Touch& touch = eng::Input::GetTouch(i);
        // Asked anew for each event, so a finger may start over the room and end over the UI. Its
        // moves over the UI are skipped, and a lift there counts as abandoned, not as a release.
        bool overUI = eng::EventSystem::IsPointerOverUI(touch.fingerId);
        switch (touch.phase) {
            case eng::TouchPhase::Began:
                OnBegan(touch, *cam, overUI);
                break;
            case eng::TouchPhase::Moved:
                if (!overUI) OnMoved(touch, *cam);
                break;
            case eng::TouchPhase::Ended:
                if (overUI)
                    OnAbandoned(touch);
                else
                    OnEnded(touch);
                break;
            case eng::TouchPhase::Canceled:
                OnAbandoned(touch);
                break;
            case eng::TouchPhase::Stationary:
                break;
        }
    }
}

void TouchControl::OnBegan(const eng::Touch& touch, eng::Camera& cam, bool overUI) {
    Forget(touch.fingerId);  // a finger never has two touch points
    PoolController* pool = PoolController::Ins();
    eng::GameObject* object = pool ? pool->GetTouchPoint() : nullptr;
    TouchPoint* point = object ? object->GetComponent<TouchPoint>() : nullptr;
    // Without a point the finger is not recorded, and its later events find nothing and are
    // ignored.
    if (!point) return;
    object->SetName("Touch" + std::to_string(touch.fingerId));
    // Riding with the camera, a finger held still over the room stays over
    // the same screen point while the room pans under it.
    object->transform().SetParent(&cam.transform());
    object->transform().SetPosition(FingerWorld(touch, cam));
    point->touchId = touch.fingerId;
    touches.emplace_back(touch.fingerId, point, false);
    // A finger that lands on the UI is tracked, but it neither picks anything up nor starts a pan.
    if (overUI) return;
    // This must come before the panning test, because it is what may set isPanningEnable.
    point->Began();
    // The first finger to pan keeps the pan; a second one cannot take it over until isPanning is
    // cleared.
    if (isPanningEnable && !isPanning) {
        isPanning = true;
        touchPanning = touch.fingerId;
        touchStart = FingerOnGround(touch, cam);
    }
}

void TouchControl::OnMoved(const eng::Touch& touch, eng::Camera& cam) {
    TouchLocation* location = Find(touch.fingerId);
    if (!location) return;
    location->touchPoint->transform().SetPosition(FingerWorld(touch, cam));
    // The touch point is a child of the camera, so it moves along with the pan and is still under
    // the finger when Moved looks for hits.
    if (isPanning && touchPanning == touch.fingerId) PanCamera(cam, FingerOnGround(touch, cam));
    location->touchPoint->Moved();
}

void TouchControl::PanCamera(eng::Camera& cam, eng::Vec3 fingerOnGround) {
    eng::Transform& camera = cam.transform();
    float follow = std::clamp(SpeedCam, 0.0f, 1.0f);
    // touchStart stays fixed through the drag. If it is at x 2 and the finger now reads 1.5, the
    // camera moves by 0.5, and through the moved camera the same finger reads 2 again. So the room
    // follows the finger without adding up the same shift twice. A SpeedCam below 1 covers only
    // part of the gap at each move.
    eng::Vec3 p = camera.position() +
                  eng::Vec3{touchStart.x - fingerOnGround.x, 0, touchStart.z - fingerOnGround.z} * follow;
    camera.SetPosition(p);
    HoldCameraInStops(camera);
}

float TouchControl::CameraLeftStop() const {
    // A marker at x -20 puts the stop at -11. With markers at 0 and 10 the left stop would be 9
    // and the right one 1, so both become 1. A missing marker leaves that side practically open.
    const float left = limitLeft ? limitLeft->transform().position().x + kCameraEdgeInset : -1e9f;
    // Markers closer than two insets: the right stop wins, as the clamp below has it.
    return std::min(left, CameraRightStop());
}

float TouchControl::CameraRightStop() const {
    return limitRight ? limitRight->transform().position().x - kCameraEdgeInset : 1e9f;
}

void TouchControl::HoldCameraInStops(eng::Transform& camera) const {
    const float x = camera.position().x;
    // Reaching a stop also sets y to 0 and z to kCameraZ; between the stops both are left as they
    // were.
    if (limitLeft && x <= CameraLeftStop()) camera.SetPosition({CameraLeftStop(), 0, kCameraZ});
    if (limitRight && x >= CameraRightStop()) camera.SetPosition({CameraRightStop(), 0, kCameraZ});
}

void TouchControl::PanTo(float x) {
    GameManager* gm = GameManager::Ins();
    if (!gm || !gm->Cam) return;
    eng::Transform& camera = gm->Cam->transform();
    eng::Vec3 p = camera.position();
    camera.SetPosition({x, p.y, p.z});
    HoldCameraInStops(camera);
}

void TouchControl::OnEnded(const eng::Touch& touch) {
    TouchLocation* location = Find(touch.fingerId);
    if (!location) return;
    // touchPanning keeps its value, since TouchPoint::Ended compares it next to decide whether to
    // clear isPanningEnable.
    if (isPanning && touchPanning == touch.fingerId) isPanning = false;
    location->touchPoint->Ended();
    // A count of 1 means this is the last finger, so all the pool's touch points can be switched
    // off.
    if (eng::Input::touchCount() == 1)
        if (PoolController* pool = PoolController::Ins()) pool->DisableAllTouch();
    // Comes after Ended: switching the point off runs its OnDisable, which would set a held pet
    // down instead of releasing it normally.
    Forget(touch.fingerId);
}

void TouchControl::OnAbandoned(const eng::Touch& touch) {
    TouchLocation* location = Find(touch.fingerId);
    if (!location) return;
    // Left panning, the room would stay locked to a finger that is gone.
    if (isPanning && touchPanning == touch.fingerId) {
        isPanning = false;
        isPanningEnable = false;
    }
    location->touchPoint->Abandon();
    Forget(touch.fingerId);
}

// Does nothing for an unknown finger, so OnBegan can call it before every new touch.
void TouchControl::Forget(int fingerId) {
    auto it = std::find_if(touches.begin(), touches.end(),
                           [fingerId](const TouchLocation& l) { return l.touchId == fingerId; });
    if (it == touches.end()) return;
    it->touchPoint->gameObject().SetActive(false);
    touches.erase(it);
}

// The pointer leads into the touches vector, so it must not be used after a finger is added or
// forgotten.
TouchLocation* TouchControl::Find(int fingerId) {
    for (TouchLocation& l : touches)
        if (l.touchId == fingerId) return &l;
    return nullptr;
}

eng::Vec3 TouchControl::FingerWorld(const eng::Touch& touch, eng::Camera& cam) const {
    // x and y come straight from the camera; z is simply overwritten, not projected onto the
    // plane.
    eng::Vec3 p = cam.ScreenToWorld(touch.position);
    p.z = 0;
    return p;
}

eng::Vec3 TouchControl::FingerOnGround(const eng::Touch& touch, eng::Camera& cam) const {
    eng::Vec3 p = cam.ScreenToWorld(touch.position);
    p.z = groundZ;
    return p;
}

}  // namespace game
