#pragma once
// A flying currency icon of a balance bar: a plain UI image. The type only
// marks the template and the pooled copies.
#include "engine/canvas/Image.h"

namespace game {

class EffectCurrencyUI : public eng::Image {
public:
    static constexpr const char* kTypeName = "EffectCurrencyUI";
    const char* TypeName() const override { return kTypeName; }
};

}  // namespace game
