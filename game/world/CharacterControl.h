#pragma once
// A pet's touch and physics: picked up by a finger, it follows the finger
// each physics step (pans the room when carried to a side edge), and on
// release is set down, thrown with an impulse, or handed to furniture. Its
// state tells the rest of the room whether the pet is free to be used.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/physics/TriggerListener.h"
#include "game/world/CarrySway.h"
#include "game/world/CharacterState.h"

namespace eng {
class Camera;
class CapsuleCollider2D;
class CircleCollider2D;
class GameObject;
class Rigidbody2D;
}  // namespace eng

namespace game {

class Character;
class TouchPoint;

class CharacterControl : public eng::Behaviour, public eng::TriggerListener {
public:
    static constexpr const char* kTypeName = "CharacterControl";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    // A release's impulse is the finger's offset from the pet times this and throwForce.
    static constexpr float kThrowScale = 0.8f;
    // While carried, the pet closes this share of the gap to the finger each step.
    static constexpr float kFollowShare = 0.2f;
    // While panning, the camera closes this share of the gap to its stop each
    // step, but moves at most kPanStepMax world units.
    static constexpr float kPanShare = 0.1f;
    static constexpr float kPanStepMax = 0.1f;
    // A pet in flight slower than this (world units a second) for this many
    // fixed steps (half a second) has stopped in the air.
    static constexpr float kStillSpeed = 0.01f;
    static constexpr int kStillStepsToLand = 30;
    static constexpr int kPickUpSound = 12;

    Character* CharacterAI = nullptr;
    eng::GameObject* animObject = nullptr;
    CharacterState state = CharacterState::Free;
    TouchPoint* touchSelect = nullptr;
    eng::CircleCollider2D* circleColl2D = nullptr;
    eng::CapsuleCollider2D* capsuleColl2D = nullptr;
    eng::Rigidbody2D* rigid = nullptr;
    bool useYLimit = false;
    bool useXLimit = false;
    float yLimit = 0;
    float xLimit = 0;
    eng::Vec2 startPos;
    eng::Vec2 endPos;
    eng::Vec2 direction;

    void Began(TouchPoint* touchPoint);
    void Ended(bool isFree);
    // The finger went away without a proper release (the device cancelled the
    // touch, or it lifted over the UI): the pet is set down where it is.
    void ReleaseAsSetDown();
    void ChangeState(CharacterState s);
    // Free, and on the floor: a pet in flight takes no request, food or
    // errand until it has landed (a bubble's wait would pin it in the air).
    bool IsFree() const;
    // Thrown and not yet landed.
    bool InFlight() const;
    bool CheckSpeakBoxContent();
    void FallingObject();
    void PlayingFurniture();
    // A piece of furniture is done with the pet: it goes on and leaves a heart.
    void CompletePlayingFurniture();

    // The impulse of a release: the finger's offset scaled and clamped per axis.
    static eng::Vec2 ThrowImpulse(eng::Vec2 offset, float throwForce, float limitX, float limitY);

    void OnTriggerEnter2D(eng::Collider2D& other) override;

protected:
    void FixedUpdate() override;

private:
    void FollowFinger();
    // The carried pet's swing, and its settling once let go.
    void Swing(bool carried);
    // Kinematic, at rest, its loop running again.
    void SetDown();
    void Throw();
    // Kinematic where it is, its loop running again.
    void Land();
    // A thrown pet lands when it falls past the floor's height or stops in
    // the air for a while, as well as when it meets the floor.
    bool LandsWithoutTheFloor();
    void PanTowards(eng::Vec3 stop);
    // Riding with the camera as it pans to the room's end, or after a finger
    // that jumped off the screen, a carried pet would pass into a side wall
    // or over it and be thrown out of the room: it stays between the walls
    // and on the screen.
    void KeepInsideTheRoom(const eng::Camera& cam);
    void SetParentIfNot(eng::Transform* parent);
    eng::Transform* RoomRoot() const;

    CarrySway sway_;
    int stillSteps_ = 0;  // fixed steps in flight without moving
};

}  // namespace game
