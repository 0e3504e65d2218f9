#pragma once
// A sprite in the UI over its rect: whole, nine-sliced (panels and buttons of
// any size, using the sprite's slice borders), or filled (horizontal,
// vertical, radial 360). No sprite draws a flat rectangle of its colour; a
// sprite that is missing draws nothing (and is logged, naming it).
#include <array>

#include "engine/canvas/ImageMesh.h"
#include "engine/canvas/UIDrawable.h"
#include "engine/render/SpriteRef.h"

namespace eng {

class Image : public UIDrawable {
public:
    static constexpr const char* kTypeName = "Image";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;

    enum class Type { Simple, Sliced, Filled };
    static constexpr std::array<const char*, 3> kTypeNames = {"Simple", "Sliced", "Filled"};
    static constexpr std::array<const char*, 3> kFillMethodNames = {"Horizontal", "Vertical", "Radial360"};

    SpriteRef sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;

    // Sizes the rect to the sprite's pixels (one canvas unit each).
    void SetNativeSize();
    void Submit(DrawList& list) override;
};

}  // namespace eng
