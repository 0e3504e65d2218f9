#pragma once
// A placed piece of furniture: it pops in when placed, grows a little under a
// finger carrying a pet, glows while any pet is carried, and takes a pet to
// play on it. The playable kinds (Seat, RockingHorse, Trampoline) override
// Used with their play; Decor keeps the base, which has none, so decoration
// is never offered to pets (no touch collider, no wish, not public).
//
// Templates (content/prefabs/furniture): the root stands on the floor line
// with a trigger on "InteractiveObject" for drops; a child on "Obstacle"
// covers the piece's feet so the walkable grid leads pets around it; the
// entry and exit points stand on the floor in front of it. Back parts draw
// at sorting order -20 (glow -21), front parts at 0, so a pet drawn at -10
// sits between them.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TweenHandle.h"
#include "game/world/FurnitureState.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class Character;

class Furniture : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "Furniture";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kSelectScale = 1.1f;
    static constexpr float kSelectSeconds = 0.1f;

    std::string Id;
    FurnitureState state = FurnitureState::Free;
    std::vector<eng::GameObject*> PosInOut;  // entry and exit points on the floor
    eng::GameObject* ObjectParent = nullptr;  // where a playing pet sits
    eng::GameObject* glow = nullptr;

    virtual void Init();
    virtual void Create(const std::string& id);
    virtual void Selected();
    virtual void UnSelected();
    // pet: the pet's object.
    virtual void Used(eng::GameObject* pet);
    void ChangeState(FurnitureState s);

    // Whether the kind has a play (Decor and the plain base have none).
    virtual bool IsPlayable() const { return false; }

protected:
    // The common start of a play, after the base Used: the pet sits under
    // ObjectParent, busy, holding on with open eyes, and one exit is drawn.
    // None (logged; the pet goes back to its loop on the next frame) when the
    // piece cannot take it.
    struct Play {
        Character* pet;
        eng::Transform* exit;
    };
    std::optional<Play> BeginPlay(eng::GameObject* petObject);
    // The last step of every play: at `at`, jump to the exit (height 2.5) and
    // grow back to full size; the pet faces the exit, holds on, eyes open.
    void InsertJumpOff(eng::SequenceHandle& seq, float at, const Play& play);
    // Links the sequence to the piece and ends the play when it completes.
    void Run(eng::SequenceHandle& seq, const Play& play);
    // Draws the pet's body at `order` relative to the piece's parts.
    static void SetPetSortingOrder(Character& pet, int order);
    eng::Vec3 SeatPosition() const;

private:
    void EndPlay(Character& pet);
    void GiveBack(Character& pet);
    void ScaleTo(float scale, float seconds, eng::Ease ease);
};

}  // namespace game
