#pragma once
// One finger in the room: a pooled object that follows the finger in world
// space and decides what the finger does with what lies under it (pick up a
// pet, let a pet's request take the touch, collect a dropped item, or pan
// the room). A finger carrying a pet highlights the free piece of furniture
// under it; released there, the pet goes to play on that piece.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace game {

class CharacterControl;
class Furniture;

class TouchPoint : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "TouchPoint";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    int touchId = 0;
    CharacterControl* CharacterControlObject = nullptr;
    Furniture* furnitureObject = nullptr;  // the piece this finger highlights
    int objectMask = 1 << 8;  // the layer "InteractiveObject"
    int objectMaskUI = 0;

    void Began();
    void Moved();
    void Ended();
    // The finger left without a release the room could see (the device
    // cancelled it, or it lifted over the UI): a held pet is set down.
    void Abandon();

protected:
    // A touch point taken back while it still holds a pet lets go of it.
    void OnDisable() override;

private:
    void Highlight(Furniture* piece);
    // Lets go of the highlighted piece; one no longer Selected was taken meanwhile
    // and is left as it is.
    void ReleaseFurniture();
};

}  // namespace game
