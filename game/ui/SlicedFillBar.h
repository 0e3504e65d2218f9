#pragma once
// Shows its image's fill amount as width: the object spans that share of its
// parent from the left. A sliced bar so keeps its round ends at any progress,
// where a filled one would be cut square. The image draws Sliced; tweens and
// code set fillAmount as on any progress bar. Two bars that show one
// progress in turn each draw their share of it: span is the share a full
// bar reaches, atLeast what the bar shows from its first frame.
#include "engine/core/Behaviour.h"

namespace eng {
class Image;
}

namespace game {

class SlicedFillBar : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "SlicedFillBar";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    float span = 1;
    float atLeast = 0;

    // The share of the track drawn for a fill amount.
    float Shown(float fillAmount) const;

protected:
    void Awake() override;
    void LateUpdate() override { Apply(); }

private:
    void Apply();
    eng::Image* image_ = nullptr;
    float shown_ = -1;
};

}  // namespace game
