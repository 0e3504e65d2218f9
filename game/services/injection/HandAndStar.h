#pragma once
// A module played by holding: drag the hand onto a star and keep it there
// until the star turns; the first star done ends the module.
#include "game/services/injection/ActionModule.h"

namespace game {

class HandAndStar : public ActionModule {
public:
    static constexpr const char* kTypeName = "HandAndStar";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override { ActionModule::Reflect(r); }

    void Init() override;
    void Complete() override;
};

}  // namespace game
