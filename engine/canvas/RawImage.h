#pragma once
// A whole texture (a render texture, a generated picture) over its rect.
// uvRect picks the part shown, [x, y, w, h] in 0..1 with y up; beyond 0..1
// the texture repeats, so moving x scrolls a background.
#include "engine/canvas/UIDrawable.h"
#include "engine/core/Reflect.h"

namespace eng {

class Texture;

struct UvRect {
    float x = 0, y = 0, w = 1, h = 1;
    bool operator==(const UvRect&) const = default;
};

class RawImage : public UIDrawable {
public:
    static constexpr const char* kTypeName = "RawImage";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;

    AssetRef texture{AssetKind::Texture, ""};
    UvRect uvRect;

    // Set in code; wins over the name.
    void SetTexture(const Texture* t) { texture_ = t; }
    const Texture* resolvedTexture() const;
    void Submit(DrawList& list) override;

private:
    const Texture* texture_ = nullptr;
};

}  // namespace eng
