#pragma once
// A germ on the scanner's screen: it shows the row it was drawn from and
// wobbles in place until its pill reaches it.
#include "engine/core/Behaviour.h"
#include "game/data/PillAndBacteriaData.h"

namespace eng {
class Image;
}

namespace game {

class Bacteria : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "Bacteria";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kShakeSeconds = 2;
    static constexpr float kShakeStrength = 10;

    PillAndBacteriaClass pillAndBacteriaClass;
    eng::Image* Img = nullptr;
    int ID = 0;

    // Hidden until the scan is over.
    void Init();
    void SetupData(const PillAndBacteriaClass& pb);
    void Appear();
};

}  // namespace game
