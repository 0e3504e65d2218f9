#pragma once
// Reads the fingers every frame and gives each one a touch point; one finger
// that went down on nothing in particular drags the room sideways (the camera
// pans between the edge markers).
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "game/app/Singleton.h"
#include "game/world/TouchLocation.h"

namespace eng {
class Camera;
class GameObject;
struct Touch;
}  // namespace eng

namespace game {

class TouchControl : public Singleton<TouchControl> {
public:
    static constexpr const char* kTypeName = "TouchControl";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    // The floor a thrown pet lands on is drawn between these heights.
    static constexpr float kGroundLowest = -5;
    static constexpr float kGroundHighest = -4;
    // The camera stays this far inside the edge markers, at this depth.
    static constexpr float kCameraEdgeInset = 9;
    static constexpr float kCameraZ = -10;

    std::vector<TouchLocation> touches;
    bool isPanning = false;
    int touchPanning = 0;
    eng::Vec3 touchStart;
    float groundZ = 0;
    bool isPanningEnable = false;
    eng::GameObject* limitLeft = nullptr;
    eng::GameObject* limitRight = nullptr;
    float SpeedCam = 1;
    eng::GameObject* ground = nullptr;
    int objectMask = 0;

    void SetNewPosGround(float MaxY);
    // The height at which a falling pet meets the floor: the top of the
    // floor's collider (the floor itself when it has none).
    float GroundLine() const;
    // The camera's x stays between these (kCameraEdgeInset inside the markers;
    // both the right one when the markers stand closer than that).
    float CameraLeftStop() const;
    float CameraRightStop() const;
    // The camera to x at once, held between its stops, as a swipe would leave it.
    void PanTo(float x);

protected:
    void Update() override;

private:
    void OnBegan(const eng::Touch& touch, eng::Camera& cam, bool overUI);
    void OnMoved(const eng::Touch& touch, eng::Camera& cam);
    void OnEnded(const eng::Touch& touch);
    // Cancelled, or lifted over the UI: the room never saw a release.
    void OnAbandoned(const eng::Touch& touch);
    void PanCamera(eng::Camera& cam, eng::Vec3 fingerOnGround);
    // Puts the camera back between its stops when it went past one.
    void HoldCameraInStops(eng::Transform& camera) const;
    // Returns the finger's touch point to the pool and forgets the finger.
    void Forget(int fingerId);
    TouchLocation* Find(int fingerId);
    // The finger in the room, on the plane z = 0 / z = groundZ.
    eng::Vec3 FingerWorld(const eng::Touch& touch, eng::Camera& cam) const;
    eng::Vec3 FingerOnGround(const eng::Touch& touch, eng::Camera& cam) const;
};

}  // namespace game
