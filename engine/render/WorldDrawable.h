#pragma once
// Anything drawn in the world: sprites, 3D text, skeletons, particles. Each
// frame every camera takes the enabled ones on layers it sees, drops those
// outside its view, orders them by sorting order, then by y (lower on the
// screen in front), then by creation, and asks each to submit its triangles.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Camera.h"
#include "engine/core/DrawKey.h"

namespace eng {

class DrawList;

class WorldDrawable : public Behaviour {
public:
    int sortingOrder = 0;
    BlendMode blendMode = BlendMode::Alpha;

    // Triangles in world units.
    virtual void Submit(DrawList& list) = 0;
    // The world box the triangles fit in; false when unknown (never culled).
    virtual bool WorldBounds(WorldRect&) { return false; }

    uint64_t serial() const { return serial_; }
    DrawKey drawKey() const;
    static const std::vector<WorldDrawable*>& enabled() { return enabled_; }

protected:
    WorldDrawable();
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses list their own fields after these.
    void ReflectDrawable(Reflector& r);

private:
    uint64_t serial_;
    int slot_ = -1;
    static inline std::vector<WorldDrawable*> enabled_;
    static inline uint64_t nextSerial_ = 1;
};

}  // namespace eng
