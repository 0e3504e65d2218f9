#pragma once
// While the banner advert shows at the bottom of the screen, every screen
// layer ends above it, so bottom-anchored controls (the shop button, the food
// bowl) stay clear of the strip and a tap on them never lands on the advert.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace game {

class BannerSafeArea : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "BannerSafeArea";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    // The banner strip's height, canvas units.
    float bannerHeight = 176;

protected:
    void Update() override;

private:
    float applied_ = 0;
};

}  // namespace game
