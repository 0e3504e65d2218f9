/*
 * Submit resolves the sprite and passes it, with the world matrix, rect and colour, to the
 * ImageMesh builder that type selects. Reflect exposes the fields that steer this choice.
 */
#include "engine/canvas/Image.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/Sprite.h"

namespace eng {

void Image::Reflect(Reflector& r) {
    r.Field("sprite", sprite.ref, AssetKind::Sprite);
    ReflectDrawable(r);
    // Not "type": a layout's component entry already uses that key for the component's type.
    r.Enum("imageType", type, kTypeNames);
    r.Enum("fillMethod", fillMethod, kFillMethodNames);
    r.Field("fillOrigin", fillOrigin);
    r.Field("fillAmount", fillAmount);
    r.Field("fillClockwise", fillClockwise);
}

void Image::SetNativeSize() {
    // An unresolved sprite leaves the size as it was.
    if (const Sprite* s = sprite.Resolve()) rectTransform().SetSize({s->w, s->h});
}

void Image::Submit(DrawList& list) {
    const Sprite* s = sprite.Resolve();
    // A null sprite is fine only when no name was given; ImageMesh then draws plain colour.
    if (!s && !sprite.name().empty()) return;
    const Affine2& world = transform().worldMatrix();
    UIRect rect = rectTransform().rect();
    switch (type) {
        case Type::Simple:
            ImageMesh::Simple(list, world, rect, s, color);
            break;
        case Type::Sliced:
            // Sliced takes the sprite by reference and divides by its width and height, so a null
            // or zero-sized one goes to Simple.
            if (s && s->hasBorder() && s->w > 0 && s->h > 0)
                ImageMesh::Sliced(list, world, rect, *s, color);
            else
                ImageMesh::Simple(list, world, rect, s, color);
            break;
        case Type::Filled:
            ImageMesh::Filled(list, world, rect, s, color, fillMethod, fillOrigin, fillAmount, fillClockwise);
            break;
    }
}

}  // namespace eng
