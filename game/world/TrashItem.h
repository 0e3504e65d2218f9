#pragma once
// An item lying on the room's floor, from the pool: litter (worth a coin) or
// a heart. Touching it flies one unit into the overlay's matching bar.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class TrashItem : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "TrashItem";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kFlightSeconds = 0.5f;
    static constexpr int kPickupSound = 18;

    eng::SpriteRenderer* spriteImg = nullptr;
    std::vector<eng::AssetRef> sprTrash;  // looks of a litter item
    std::vector<eng::AssetRef> sprHeart;  // looks of a heart item
    bool isCoin = true;

    // Litter (true) or a heart, with one of its looks.
    void Setup(bool iscoin);
    void Pickup();
};

}  // namespace game
