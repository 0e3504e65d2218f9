#pragma once
// The purchase dialog: a gift box bursts open on the new piece's picture,
// which grows in front of a glow amid sparkles and confetti; two seconds
// later the backdrop fades while the camera flies to the piece's place in the
// room, the piece is introduced there and the overlay comes back. Opened by
// GameManager.BuyFurniture with the FurnitureClass as its one argument.
#include "engine/core/Routine.h"
#include "game/data/FurnitureData.h"
#include "game/ui/BaseUIMenu.h"

namespace eng {
class GameObject;
class Image;
class ParticleSystem;
class SkeletonGraphic;
class TrackEntry;
}  // namespace eng

namespace game {

class BuyUI : public BaseUIMenu {
public:
    static constexpr const char* kTypeName = "BuyUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kBackdropAlpha = 0.7f;
    static constexpr float kPictureGrowSeconds = 0.5f;
    static constexpr float kGlowGrowSeconds = 0.2f;
    static constexpr float kGlowDelay = 0.2f;
    static constexpr float kShowSeconds = 2;
    static constexpr float kBackdropFadeSeconds = 0.5f;

    eng::Image* Panel = nullptr;
    eng::SkeletonGraphic* animbox = nullptr;
    eng::GameObject* ItemParent = nullptr;
    eng::ParticleSystem* particle = nullptr;
    eng::ParticleSystem* particle2 = nullptr;
    eng::GameObject* glow = nullptr;
    FurnitureClass furClass;

    // [FurnitureClass]
    void Init(const eng::BoxedArray& initParams) override;
    // Null (logged) when the box has no such animation.
    eng::TrackEntry* PlayAnimation(int trackIndex, const std::string& animName, bool IsLoop);

private:
    void Reveal();
    eng::Routine IEClose();
    void Finish();
};

}  // namespace game
