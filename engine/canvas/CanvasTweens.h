#pragma once
// Tweens of canvas and sprite properties, linked to their objects.
#include "engine/tween/Tweens.h"

namespace eng {
class Image;
class RawImage;
class RectTransform;
class Slider;
class SpriteRenderer;
class UIDrawable;
}  // namespace eng

namespace eng::Tweens {

TweenHandle AnchorPos(RectTransform& rt, Vec2 end, float duration);
// Alpha of an image's or text's colour.
TweenHandle Fade(UIDrawable& d, float endAlpha, float duration);
TweenHandle Fade(SpriteRenderer& s, float endAlpha, float duration);
TweenHandle Color(UIDrawable& d, eng::Color end, float duration);
TweenHandle FillAmount(Image& image, float end, float duration);
TweenHandle Value(Slider& slider, float end, float duration);
// The x, y offset of a raw image's uv rect (scrolling backgrounds).
TweenHandle Offset(RawImage& image, Vec2 end, float duration);

}  // namespace eng::Tweens
