#pragma once
// The stretch of floor the pets may use: what the camera can show between its
// stops, less the columns the overlay's fixed controls (food bowl, club and
// shop buttons) cover at the room's two ends. Walk targets, spawn points,
// dropped items and furniture exits are kept inside it; the room's side walls
// stand at its edges, so a thrown pet bounces back in. When the edge markers
// move, the walls follow and pets left outside walk back in.
#include <span>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "game/app/Singleton.h"

namespace eng {
class GameObject;
}

namespace game {

class RoomBounds : public Singleton<RoomBounds> {
public:
    static constexpr const char* kTypeName = "RoomBounds";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    // The side walls: boxes on the obstacle layer that pets collide with.
    eng::GameObject* sideLeft = nullptr;
    eng::GameObject* sideRight = nullptr;
    // Canvas units at each side of the screen that the overlay keeps for its controls.
    float insetLeft = 0;
    float insetRight = 0;
    // A pet's centre stays this far inside the band, so all of it shows.
    float petHalfWidth = 0.9f;
    // Pets arriving together stand this far apart, in rows this far in front and behind.
    float spreadStep = 1.1f;
    float spreadRow = 0.8f;

    // The pets' x stays between these (world units).
    float Left() const;
    float Right() const;
    bool Contains(float x) const;
    // Into the band, and inset further from its edges when given.
    float Clamp(float x, float inset = 0) const;
    // Of the points, a random one inside the band, or else the one nearest to it.
    eng::GameObject* PickInside(std::span<eng::GameObject* const> points) const;
    // Whether a pet standing at x would be under the overlay's fixed controls
    // (food bowl, club and shop buttons) with the camera where it is now.
    bool UnderControls(float x) const;
    // A walk target clear of those controls: x itself, or its mirror about
    // `from` (the same distance the other way), or else the nearest clear point
    // inside the band; x when there is none.
    float ClearOfControls(float x, float from) const;
    // Where the index-th of count pets arriving together stands: side by side
    // in two staggered rows about `around`, shifted to the middle of the
    // screen the overlay leaves clear, and inside the band.
    eng::Vec3 SpreadPoint(eng::Vec3 around, int index, int count) const;
    // The walls to the band's edges; free pets outside it, or bound outside, turn back.
    void Refit();

protected:
    void Start() override;

private:
    struct Span {
        float from = 0, to = 0;
    };
    // The stretches of floor (pets' x) under the overlay's controls at the screen's
    // two sides, with the camera where it is now; false without a camera.
    bool ControlColumns(Span (&out)[2]) const;
    static float HalfViewWidth();
    static void PlaceWall(eng::GameObject* wall, float innerFace, float side);
};

}  // namespace game
