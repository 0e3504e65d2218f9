#pragma once
// Draws the SkeletonAnimation on its object inside a canvas (the pet of a
// care screen, a gift box in a dialog). The object's scale sizes it.
#include <string>

#include "engine/canvas/UIDrawable.h"
#include "engine/skeleton/SkeletonMesh.h"

namespace eng {

class SkeletonGraphic : public UIDrawable {
public:
    static constexpr const char* kTypeName = "SkeletonGraphic";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;
    // Touches go to the target's collider or a rect of its own, not the pose.
    SkeletonGraphic() { raycastTarget = false; }
    void Submit(DrawList& list) override;

    // A prefix naming larger bakes of the images, for a skeleton shown
    // enlarged; empty draws the images as they are named.
    std::string spriteVariant;

private:
    SkeletonMesh mesh_;
};

}  // namespace eng
