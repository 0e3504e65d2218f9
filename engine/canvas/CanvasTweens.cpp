/*
 * Builds tweens for UI and sprite properties out of the general To, which takes a getter, a
 * setter, an end value and a duration. Each function supplies the two lambdas for its property and
 * passes the handle through Linked. The lambdas hold plain references, so a tween must not run on
 * after its component is gone.
 */
#include "engine/canvas/CanvasTweens.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace eng::Tweens {
namespace {

// Ties the tween to the component's address and its object's handle, then returns it for further
// setup.
template <class C>
TweenHandle Linked(TweenHandle h, C& component) {
    h.SetTarget(&component, component.gameObject().handle());
    return h;
}

}  // namespace

TweenHandle AnchorPos(RectTransform& rt, Vec2 end, float duration) {
    return Linked(To([&rt] { return rt.anchoredPosition(); }, [&rt](Vec2 p) { rt.SetAnchoredPosition(p); }, end,
                     duration),
                  rt);
}

TweenHandle Fade(UIDrawable& d, float endAlpha, float duration) {
    return Linked(To([&d] { return d.color.a; }, [&d](float a) { d.color.a = a; }, endAlpha, duration), d);
}

TweenHandle Fade(SpriteRenderer& s, float endAlpha, float duration) {
    return Linked(To([&s] { return s.color.a; }, [&s](float a) { s.color.a = a; }, endAlpha, duration), s);
}

// Writes alpha along with the rest, so this and a Fade on the same drawable overwrite each other's
// alpha.
TweenHandle Color(UIDrawable& d, eng::Color end, float duration) {
    return Linked(To([&d] { return d.color; }, [&d](eng::Color c) { d.color = c; }, end, duration), d);
}

TweenHandle FillAmount(Image& image, float end, float duration) {
    return Linked(To([&image] { return image.fillAmount; }, [&image](float f) { image.fillAmount = f; }, end, duration),
                  image);
}

// Goes through SetValue, not a bare field.
TweenHandle Value(Slider& slider, float end, float duration) {
    return Linked(To([&slider] { return slider.value(); }, [&slider](float v) { slider.SetValue(v); }, end, duration),
                  slider);
}

// Only x and y change; the uv rect's size stays.
TweenHandle Offset(RawImage& image, Vec2 end, float duration) {
    return Linked(To([&image] { return Vec2{image.uvRect.x, image.uvRect.y}; },
                     [&image](Vec2 o) {
                         image.uvRect.x = o.x;
                         image.uvRect.y = o.y;
                     },
                     end, duration),
                  image);
}

}  // namespace eng::Tweens
