#pragma once
// The hint hand: it drags from one node to another (which tool goes onto the
// pet) or taps one node (which button to press), over and over until closed.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "game/app/Singleton.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

namespace game {

class SuggestObject : public Singleton<SuggestObject> {
public:
    static constexpr const char* kTypeName = "SuggestObject";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kStartScale = 1.2f;
    static constexpr int kHintSound = 27;

    eng::GameObject* hand = nullptr;  // carries the hand's image
    eng::SequenceHandle tween;

    void SuggestDrag(eng::GameObject& trans1, eng::GameObject& trans2);
    void SuggestClick(eng::GameObject& trans);
    void CloseSuggest();

protected:
    void Start() override;

private:
    // A node the current hint points at; it may be destroyed while the hint shows.
    struct NodeRef {
        eng::GameObject* node = nullptr;
        eng::Handle handle;
        const eng::GameObject* Get() const { return eng::IsAlive(handle) ? node : nullptr; }
    };

    // The common opening; false while hints are switched off.
    bool Begin(eng::Vec3 at);
    eng::Image* HandImage() const;

    // Dumped as "from" and "to", so a script can follow the hint.
    NodeRef from_, to_;
};

}  // namespace game
