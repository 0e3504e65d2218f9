#pragma once
// Base of every tool a player drags inside a screen: the brush, the shower,
// the food of the overlay. A service screen moves a tool through Init ->
// Preparing -> Ready -> Complete; the event system feeds it the finger.
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

class InteractiveObjectUI : public eng::Behaviour,
                            public eng::IPointerDownHandler,
                            public eng::IPointerUpHandler,
                            public eng::IDragHandler {
public:
    static constexpr const char* kTypeName = "InteractiveObjectUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    bool isCompleted = false;
    // Finger minus tool at the press, world units: the tool keeps its grip.
    eng::Vec3 offset{};

    // Hidden (scale 0) until its step pops it in.
    virtual void Init();
    virtual void Ready() {}
    virtual void Preparing() {}
    // Ends the tool's action; a sound looping for it stops too.
    virtual void Complete();

    // A long action sounds for its whole length: `sfxIndex` again and again
    // (every `every` seconds, back to back when 0) until Complete, or until
    // the tool is hidden or destroyed (see LoopingSound).
    void LoopSound(int sfxIndex, float every = 0);

    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override;
    void OnDrag(const eng::PointerEvent& e) override;

protected:
    // The finger in world space, through the room camera.
    static eng::Vec3 PointerWorld(const eng::PointerEvent& e);
};

}  // namespace game
