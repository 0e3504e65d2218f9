#pragma once
// One pad of the nail care paw. A new design is laid on a second picture
// that fades in over the old one as the jar passes; once it is opaque the
// pad takes the design and the layer is cleared for the next one.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

namespace game {

class Pad : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "Pad";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    eng::Image* img = nullptr;
    eng::Image* img2 = nullptr;
    std::vector<eng::GameObject*> PosPaintJar;  // the painting path; the jar arrives at [0]

    // The pet's current design, at the picture's own size.
    void InitSetupPad(const eng::AssetRef& spr);
    // The design to paint next, still invisible.
    void SetupPad(const eng::AssetRef& spr);
    std::vector<eng::Vec3> GetPathPain() const;
    void PaintPad(float time);

protected:
    void Start() override;

private:
    void ClearLayer();
};

}  // namespace game
