#pragma once
// Anything drawn inside a canvas: images, texts, and the UI renderers of
// skeletons and particles. The canvas draws them depth-first in sibling
// order. A raycast target takes touches wherever its rect is, whatever its
// opacity: an invisible shield blocks, transparent chrome stays usable.
#include "engine/canvas/RectTransform.h"
#include "engine/core/Behaviour.h"
#include "engine/render/BlendMode.h"

namespace eng {

class DrawList;

class UIDrawable : public Behaviour {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    BlendMode blendMode = BlendMode::Alpha;

    // Triangles in world units (the canvas sets the list's view).
    virtual void Submit(DrawList& list) = 0;
    // Whether a world point falls on this element (its rect by default).
    virtual bool HitTest(Vec2 worldPoint) const;

    RectTransform& rectTransform() const;
    void SetAlpha(float alpha) { color.a = alpha; }

protected:
    // Adds a RectTransform when the object has none.
    void Awake() override;
    void ReflectDrawable(Reflector& r);

private:
    mutable RectTransform* rect_ = nullptr;
};

}  // namespace eng
