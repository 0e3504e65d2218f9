#pragma once
// The UI root: 1080 x 1920 reference units in front of the main camera,
// scaled to fit its view (1 unit = 0.01 world units at the room camera's
// half height of 9.6) and moving with it, so UI objects have world positions.
// Canvases draw after the world in increasing screenLayer: the game's UI at
// 0, overlays and adverts above. A canvas on a non-root object is laid out by
// its parent but draws (and takes touches) at its own screen layer.
#include <vector>

#include "engine/canvas/UIRect.h"
#include "engine/core/Affine2.h"
#include "engine/core/Behaviour.h"
#include "engine/render/ScreenLayer.h"

namespace eng {

class Transform;
class UIDrawable;
class RectTransform;

class Canvas : public Behaviour, public ScreenLayer {
public:
    static constexpr const char* kTypeName = "Canvas";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;

    int screenLayer = 0;

    int screenOrder() const override { return screenLayer; }
    // Follows the camera and lays out the tree.
    void PrepareLayer() override;
    // Lays out only what places t: its root canvas over the camera as it
    // stands now and each rect from there down to t, as the whole tree's
    // layout would. False when no enabled root canvas holds t.
    static bool LayOutBranch(Transform& t);
    void SubmitLayer(DrawList& list) override;

    bool isRoot() const;
    // World units to window pixels, as the canvas is drawn.
    Affine2 view() const;
    // Raycast targets under a window pixel, topmost first, appended to out.
    void Raycast(Vec2 screenPixels, std::vector<UIDrawable*>& out) const;

    // Enabled canvases, bottom first.
    static std::vector<Canvas*> InDrawOrder();
    // The canvas that draws an object (null outside every canvas).
    static Canvas* Of(const GameObject& object);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { FollowCamera(); }

private:
    void FollowCamera();
    void Layout(Transform& t, const UIRect* parentRect);
    // One object's rect in its parent's (the root's own without one), and a
    // grid's children placed in it; returns the rect its children lie in.
    static UIRect LayOutNode(GameObject& o, const UIRect* parentRect);
    void Draw(Transform& t, DrawList& list) const;
    void Collect(Transform& t, Vec2 world, std::vector<RectTransform*>& masks, std::vector<UIDrawable*>& hits) const;
    bool OwnsChild(const Transform& child) const;

    static inline std::vector<Canvas*> enabled_;
};

}  // namespace eng
