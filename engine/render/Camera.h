#pragma once
// An orthographic camera on an ordinary object (it may have children). It
// shows orthographicSize world units above and below its position, through the
// 9:16 viewport of the window, or over the whole of its target texture.
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/render/Screen.h"

namespace eng {

class RenderTexture;

struct WorldRect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    static constexpr WorldRect Empty() { return {1, 1, -1, -1}; }
    bool empty() const { return xMin > xMax || yMin > yMax; }
    bool Overlaps(const WorldRect& o) const {
        return !empty() && !o.empty() && xMin <= o.xMax && o.xMin <= xMax && yMin <= o.yMax && o.yMin <= yMax;
    }
};

class Camera : public Component {
public:
    static constexpr const char* kTypeName = "Camera";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;

    float orthographicSize = 9.6f;  // half height, world units
    Color backgroundColor{0.53f, 0.81f, 0.92f, 1};
    int depth = 0;          // cameras draw in increasing depth
    int cullingMask = -1;   // bit per object layer
    AssetRef targetTexture{AssetKind::Texture, ""};  // a render texture by name

    // The first enabled camera drawing to the screen, in order of enabling.
    static Camera* main();
    static const std::vector<Camera*>& all() { return cameras_; }

    // Set in code; wins over the name.
    void SetTargetTexture(RenderTexture* texture) { target_ = texture; }
    RenderTexture* target() const;

    Viewport viewport() const;
    WorldRect viewBounds() const;
    Affine2 WorldToPixel() const;
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screenPixels) const;  // on the plane z = 0
    bool Sees(int layer) const { return (cullingMask & (1 << (layer & 31))) != 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderTexture* target_ = nullptr;
    static inline std::vector<Camera*> cameras_;
};

}  // namespace eng
