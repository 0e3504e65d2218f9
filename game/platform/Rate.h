#pragma once
// Marks the very first launch: on its first frame, stores "Rate" = 1 if it is
// still 0. Nothing reads the key (the rating prompt uses "rate").
#include "engine/core/Behaviour.h"

namespace game {

class Rate : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "Rate";
    const char* TypeName() const override { return kTypeName; }

    static constexpr const char* kPref = "Rate";

protected:
    void Start() override;
};

}  // namespace game
