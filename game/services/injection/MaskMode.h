#pragma once
// A module played by rubbing: its item slides in from its parking place and
// may be moved once it is at work; the stamps its drag lays show through the
// mask image. Once every target is done what the base shows fades away (the
// spot is clean), the stamps are cleared, and the item slides back out before
// the level goes on.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/services/injection/ActionModule.h"

namespace eng {
class GameObject;
}

namespace game {

class MaskMode : public ActionModule {
public:
    static constexpr const char* kTypeName = "MaskMode";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kSlideSeconds = 1;
    static constexpr float kCleanSeconds = 0.4f;

    int count = 0;
    std::vector<eng::GameObject*> Pos;  // [0] parking place, [1] working place
    eng::GameObject* BaseObject = nullptr;

    void Init() override;
    void Complete() override;

private:
    // The base's drawings fade out; then the stamps go and the base hides.
    void CleanAway();
    // Each play shows the base as opaque as the layout made it.
    void RestoreBase();

    struct Drawing {
        eng::Handle object;
        eng::Color* color;
        float alpha;
    };
    std::vector<Drawing> drawings_;
    bool drawingsKnown_ = false;
};

}  // namespace game
